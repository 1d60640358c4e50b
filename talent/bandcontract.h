// The contract offer screen: what the band in the band buffer demands, the
// five terms the player steps through (money in the display currency), and
// what OK writes: the player's offer, dated with the band's answer day (a
// week on when nobody has made an offer yet, and then the answer is filed),
// and the band on the player's shortlist. Texts are UTF-8.
#pragma once

#include <string>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The terms on the screen. Advances are whole amounts of the display currency.
struct BandContractTerms {
    Integer bandId = 0;
    Long initialAdvance = 0;
    Long subsequentAdvance = 0;  // for each further option
    Byte subsequentOptions = 3;  // 1 to 5
    Byte optionMonths = 18;      // 12 or 18
    Byte royalty = 10;           // per cent, 5 to 30
    Long pendingOffer = 0;       // the player's offer being changed; 0 for a new offer

    bool operator==(const BandContractTerms&) const = default;
};

struct BandContractForm {
    std::string title;    // "Offer <band> Contract"
    std::string demands;  // what the band asks, in a sentence
    BandContractTerms terms;
    // Why no offer can be made or changed now (the band's answer day has
    // come); empty when OK may be pressed.
    std::string refusal;
    // A word on the terms as they start (an advance held to the top of the
    // steps); OK may still be pressed. Empty when there is nothing to say.
    std::string note;
};

// What the screen starts from every time it is shown: the player's pending
// offer to the band buffer's band when there is one, else the band's demands;
// an advance above largestOfferedAmount starts there, with a note saying so.
BandContractForm bandContractForm(Game& g);

// The terms the step buttons change.
enum class ContractTerm { InitialAdvance, OptionLength, SubsequentAdvances, SubsequentOptions, Royalty };
// One step of a term: advances by the money step of the amount (never below
// 0, nor above largestOfferedAmount); the option length between 12 and 18
// months; the options within 1 to 5; the royalty within 5 to 30 per cent.
void stepContractTerm(const Game& g, BandContractTerms& t, ContractTerm term, bool up);
// Whether that step would change the terms (a step button at its limit is
// greyed).
bool contractTermCanStep(const Game& g, const BandContractTerms& t, ContractTerm term, bool up);

// The value texts: "£110,000", "18 months", "3", "12%".
std::string contractAmountText(const Game& g, Long shown);
std::string optionLengthText(Byte months);
std::string royaltyText(Byte royalty);

// The largest advance the screen offers, in the display currency: the
// largest amount on its money step whose whole pounds, as OK stores them,
// are at most kMostContractAdvance (£28,000,000, $49,500,000, €41,000,000),
// so that every list of bands keeps a band signed at it.
Long largestOfferedAmount(const Game& g);

// Why the player's offer to the band buffer's band can no longer be changed
// or withdrawn (`action` "changed" or "withdrawn"): the band's answer day has
// come. Empty while it may; empty too when the player has no offer to it.
std::string lockedOfferReason(Game& g, const char* action);

struct BandContractOutcome {
    std::string refusal;  // set when nothing was written
    NextScreen next;      // the band details screen
};
// OK: writes the player's offer (a changed offer keeps its record and its
// date), files the band's answer when the band had no live offer, and puts
// the band on the player's shortlist (the band and the player's label are
// left in their buffers). The terms are held to what the screen offers:
// advances 0 to largestOfferedAmount, 1 to 5 options of 12 or 18 months, a
// royalty of 5 to 30 per cent. Refused, writing nothing, when the answer day
// has come, when the band cannot be found, or when the answer day is full.
BandContractOutcome confirmBandContract(Game& g, const BandContractTerms& t);
// Cancel: back to the band details screen; nothing is written.
NextScreen cancelBandContract();

}  // namespace vm
