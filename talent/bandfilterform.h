// The band filter screen's working values: the band search criteria as the
// player edits them (advances in the display currency), loaded from the
// shared criteria, stepped and chosen through the value lists, and stored
// back only by OK. The screen never reads a band.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/bandfilter.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The lower or the upper end of a range.
enum class Bound { Min, Max };

// What the filter screen shows: one text per box.
struct BandFilterTexts {
    std::string style;  // the style's name, empty for any style
    std::string advanceMin, advanceMax;   // "£25,000,000"
    std::string royaltyMin, royaltyMax;   // "100%"
    std::string gigMin, gigMax;           // "100%"
    std::string ageMin, ageMax;           // "50 years"
    std::array<std::string, 5> reputationMin, reputationMax;  // territory order
    std::string name;
};

struct BandFilterForm {
    Byte style = 0;           // 0 any
    Integer labelChoice = -1; // -1 any label, 0 unsigned bands only
    Currency advanceMin;      // in the display currency
    Currency advanceMax = Currency::fromDouble(kFilterAdvanceCeiling);
    Byte royaltyMin = 0, royaltyMax = 100;
    Single gigMin = 0.0f, gigMax = 100.0f;
    Byte ageMin = 0, ageMax = 50;
    std::array<Byte, 10> reputation{0, 100, 0, 100, 0, 100, 0, 100, 0, 100};  // (min, max) by territory
    std::string name;         // as typed (UTF-8)

    // Copies the working values into the shared criteria (g.bandFilter), the
    // advances divided by the display rate. The exclusion and the support-act
    // and shortlist switches are left as they are.
    void updateFilter(Game& g) const;
    // The reverse: the shared criteria into the working values, the advances
    // multiplied by the display rate.
    void loadFilter(const Game& g);
    // The reset criteria, as a new game first opens the form with: any style
    // and label, advances 0 to 50,000,000 in the display currency,
    // percentages 0 to 100, ages 0 to 50, no name.
    void Reset();
    // Why OK cannot store the typed name (a character the records cannot
    // hold); empty when it can.
    std::string nameRefusal() const;

    // A value chosen from a list: the digits of its text ("£250,000",
    // "40%"); the age takes the number its text starts with ("20 years").
    void chooseAdvance(Bound b, std::string_view text);
    void chooseRoyalty(Bound b, std::string_view text);
    void chooseGigRating(Bound b, std::string_view text);
    void chooseAge(Bound b, std::string_view text);
    void chooseReputation(int territory, Bound b, std::string_view text);
    // The Inc and Dec buttons: advances move one money step (never below 0),
    // ages by 1 within 0 to 50, percentages by 1 within 0 to 100.
    void stepAdvance(Bound b, bool up);
    void stepRoyalty(Bound b, bool up);
    void stepGigRating(Bound b, bool up);
    void stepAge(Bound b, bool up);
    void stepReputation(int territory, Bound b, bool up);
    // "Unsigned Only?" ticked: unsigned bands only; unticked: any label.
    void setUnsignedOnly(bool ticked);
    // The name option "Any" (0) forgets the typed name; "Specific :" (1) keeps it.
    void chooseNameOption(int index);
    // The style option "Any" (0) sets any style; "Specific :" (1) changes nothing.
    void chooseStyleOption(int index);
};

// The texts of the working values, the style read by its record number.
BandFilterTexts bandFilterTexts(Game& g, const BandFilterForm& f);

// The value lists, the same for the lower and the upper end.
// Ages: "0 years" .. "50 years" by tens.
std::vector<std::string> filterAgeLadder();
// Royalty, gig rating and reputation: "0%" .. "100%" by tens.
std::vector<std::string> filterPercentLadder();
// Advances: the display currency's symbol with 0 to 25,000,000 (amounts in
// that currency, whatever it is).
std::vector<std::string> filterAdvanceLadder(const Game& g);

}  // namespace vm
