// Arranging a tour of one of the player's bands: the choice of its area, the
// assistant's automatic arrangement, the provisions, the sponsors offering
// to back it, and every way out of the flow.
#pragma once

#include <array>
#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"
#include "recordstore/lists.h"

namespace vm {

struct Game;

// The area screen's choices: 0 national, 1 continental, 2 global; the
// continent code last chosen and the nation shown.
struct TourAreaChoice {
    Byte areaKind = 0;
    std::string continentCode = "E";
    std::string nation = "England";
};

// "Please choose the area you would like <band> to tour :-"
std::string arrangeTourText(Game& g);
// The question over the nation or continent list (empty for a global tour),
// with the act's "them", "him" or "her".
std::string tourAreaCaption(Game& g, Byte areaKind);
// The countries with cities on the continent.
ItemList tourNations(Game& g, std::string_view continentCode);
// Auto works only for Europe, North America and Oceania.
bool tourAutoEnabled(std::string_view continentCode);

// Makes the tour of the band buffer's band for the chosen area; returns its
// record number (the tour buffer holds it).
Integer createChosenTour(Game& g, const TourAreaChoice& choice);

// Confirm: the tour is made and the venue list opens for its area in its
// default order. The caller disables the side bar and hides its context button.
NextScreen arrangeTourConfirm(Game& g, const TourAreaChoice& choice);

// Auto: the tour is made and arranged by the assistant. Either the suggested
// schedule goes to the player, or the screen stays with a message and the
// side bar is enabled again.
struct TourAutoResult {
    NextScreen next;      // the suggested schedule, when arranged
    std::string message;  // why not, otherwise
    bool enableSidebar = false;
};
TourAutoResult arrangeTourAuto(Game& g, const TourAreaChoice& choice);

// Cancel on the area screen: back to the band's details, the tour's screens
// forgotten; their way back leads to the label, whose act it is.
NextScreen arrangeTourCancel();

// The assistant's messages; each draws the assistant's pronoun.
std::string insufficientVenuesText(Game& g);
std::string retirementText(Game& g);
// No gig of the tour could go on or before the last day the schedule plans.
std::string pastPlannedDaysText(Game& g);

// ---- provisions ----
// The three provision lists, their lines in level order.
inline constexpr std::array<const char*, 5> kShowContent = {"Extravagant", "Elaborate", "Average", "Understated",
                                                            "Basic"};
inline constexpr std::array<const char*, 5> kTourHospitality = {"Excessive", "Indulgent", "Average", "Basic", "None"};
inline constexpr std::array<const char*, 5> kTourAccommodation = {"Decadent", "Chic", "Upmarket", "Average",
                                                                  "Basic"};
inline constexpr std::array<const char*, 4> kSupportOptions = {"Own Label Only", "Unsigned Only", "All Interested",
                                                               "No Support"};

// The lines chosen (-1: none chosen) and the support option.
struct ProvisionsChoice {
    int content = -1;
    int hospitality = -1;
    int accommodation = -1;
    int support = 0;
};

// Reads the tour being arranged; Confirm is enabled once a sponsor (or none)
// was chosen, on every tour alike.
bool provisionsConfirmEnabled(Game& g);
// Confirm: stores the levels ("Average" where none is chosen) and goes on to
// the summary or to the support-act chooser (whose supportChoice is
// `support`).
NextScreen confirmProvisions(Game& g, const ProvisionsChoice& choice);
// Cancel: the sponsor is dropped. After hand booking (criteria 0) back to the
// venue list with the gigs kept; after Auto the tour is undone.
struct ProvisionsCancel {
    NextScreen next;
    bool enableSidebar = false;
};
ProvisionsCancel cancelProvisions(Game& g, Byte criteria);

// ---- sponsors ----
// The sponsors that may back the tour being arranged, best offer first:
// name, the offer for the whole tour in the display currency, the offer in
// pounds (hidden), and the product's record number. `listed` is 0 when the
// grid shows its single "None" row.
struct SponsorGrid {
    BrowseGrid grid;
    int listed = 0;
};
SponsorGrid fillSponsorGrid(Game& g);
// What the provisions screen still wants before its Confirm, in words (empty
// when Confirm is enabled): a sponsor from the list, or its "None" row.
std::string provisionsMissing(Game& g, const SponsorGrid& sponsors);
// A row was chosen: the product's confirmation, or with "None" no sponsor and
// back to the provisions.
NextScreen chooseSponsor(Game& g, const SponsorGrid& sponsors, int row);
// A header click: "Offer" sorts by the plain pound offer.
void sortSponsorGrid(Game& g, SponsorGrid& sponsors, int header);

}  // namespace vm
