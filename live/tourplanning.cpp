// Arranging a player's tour: area, the assistant's arrangement, provisions and sponsors.
#include "live/tourplanning.h"

#include "engine/confirmcodes.h"
#include "engine/schedule.h"
#include "industry/tourarrangement.h"
#include "live/gigday.h"
#include "live/tours.h"
#include "live/venuebrowse.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/find.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// The assistant's pronoun, one draw.
std::string assistantPronoun(Game& g) {
    // Takes one draw from g.rng on each call, so each message built below consumes exactly one
    // draw.
    return static_cast<int>(g.rng.rnd() * 100.0) <= 50 ? "she" : "he";
}

// The line chosen, or the level of the list's "Average" when none is.
Byte levelOf(int chosen, Byte average) {
    // Any index outside 0 to 4, such as -1 for no selection or 7, gives the list's average level.
    return chosen >= 0 && chosen <= 4 ? static_cast<Byte>(chosen) : average;
}

}  // namespace

std::string arrangeTourText(Game& g) {
    return "Please choose the area you would like " + shownText(g.buf.band.name) + " to tour :-";
}

// Any kind other than 0 or 1 is a global tour and has no caption.
std::string tourAreaCaption(Game& g, Byte areaKind) {
    if (areaKind == 0) return "Please choose the nation you would like " + actWord(g, kActHimHerThem, false) + " to tour :-";
    if (areaKind == 1)
        return "Please choose the continent you would like " + actWord(g, kActHimHerThem, false) + " to tour :-";
    return {};
}

ItemList tourNations(Game& g, std::string_view continentCode) {
    ItemList list;
    fillCountryList(g, 3, continentCode, list);
    return list;
}

// Only continent codes "E", "N" and "O" allow automatic arrangement; any other code, including an
// empty one, does not.
bool tourAutoEnabled(std::string_view continentCode) {
    return continentCode == "E" || continentCode == "N" || continentCode == "O";
}

// The band buffer is restored after the name lookup so the tour is created for the same band. A
// continent tour carries its code as the region, and a global tour carries "X", which tourAreaName
// shows as "Global". The result is the id in the tour buffer after creation.
Integer createChosenTour(Game& g, const TourAreaChoice& choice) {
    const BandRecord band = g.buf.band;
    if (choice.areaKind == 0) {
        const std::int32_t country = findIdByName(g, static_cast<Byte>(kCountryFile), choice.nation);
        g.buf.band = band;
        createTour(g, static_cast<Byte>(country), "");
    } else {
        createTour(g, 0, choice.areaKind == 1 ? choice.continentCode : std::string("X"));
    }
    return g.buf.tour.id;
}

// The venue browse opens with criteria 2, 3 or 4 for a nation, continent or global tour, and in
// the default venue order.
NextScreen arrangeTourConfirm(Game& g, const TourAreaChoice& choice) {
    createChosenTour(g, choice);
    g.venueDefaultOrder = true;
    NextScreen n = NextScreen::to(ScreenId::frmVenueBrowse, choice.areaKind + 2);
    n.hideExtra = true;
    return n;
}

// Returns to the band's details under the label's details and ends the arranging flow.
NextScreen arrangeTourCancel() {
    NextScreen n = NextScreen::to(ScreenId::frmBandDetails);
    n.parent = ScreenId::frmLabelDetails;
    n.endsFlow = true;
    return n;
}

std::string insufficientVenuesText(Game& g) {
    const std::string p = assistantPronoun(g);
    return "Your assistant has informed you that " + p + " has been unable to find enough venues in the specified area which " +
           p + " feels are suitable for " + shownText(g.buf.band.name) + " to play.";
}

std::string retirementText(Game& g) {
    const std::string p = assistantPronoun(g);
    return "Your assistant has informed you " + p + " feels there is insufficient time before " +
           possessive(shownText(g.buf.band.name)) + " retirement to book a tour.";
}

std::string pastPlannedDaysText(Game& g) {
    const std::string p = assistantPronoun(g);
    return "Your assistant has informed you " + p + " has been unable to book a tour for " +
           shownText(g.buf.band.name) + ": " + midSentence(bookingLimitText(lastPlannedDay(g))) + ".";
}

// The band is copied after the tour is created; each failure puts it back so its message names the
// band, and re-enables the sidebar.
TourAutoResult arrangeTourAuto(Game& g, const TourAreaChoice& choice) {
    TourAutoResult r;
    const Integer tourNo = createChosenTour(g, choice);
    const BandRecord band = g.buf.band;
    switch (arrangeTour(g, 2)) {
    case TourOutcome::Arranged: r.next = NextScreen::to(ScreenId::frmConfirm, kConfirmSuggestedTour); break;
    case TourOutcome::TooFewVenues:
        g.buf.band = band;
        r.message = insufficientVenuesText(g);
        // The abandoned tour keeps its record, with no headliner.
        if (g.store.tryRead(kTourFile, tourNo, g.buf.tour)) {
            g.buf.tour.headlineBandId = 0;
            g.store.write(kTourFile, tourNo, g.buf.tour);
        }
        r.enableSidebar = true;
        break;
    case TourOutcome::Retirement:
        g.buf.band = band;
        r.message = retirementText(g);
        r.enableSidebar = true;
        break;
    case TourOutcome::PastPlannedDays:
        g.buf.band = band;
        r.message = pastPlannedDaysText(g);
        r.enableSidebar = true;
        break;
    }
    return r;
}

// Needs a tour being arranged. A negative productId keeps Confirm disabled, while 0 (no sponsor,
// as cancelProvisions and chooseSponsor set) allows it.
bool provisionsConfirmEnabled(Game& g) { return readTourBeingArranged(g) && g.buf.tour.productId >= 0; }

// The levels are stored on the tour first, written only when it has an id; support index 3 or more
// skips choosing support acts.
NextScreen confirmProvisions(Game& g, const ProvisionsChoice& choice) {
    readTourBeingArranged(g);
    TourRecord& tour = g.buf.tour;
    tour.content = levelOf(choice.content, 2);
    tour.hospitality = levelOf(choice.hospitality, 2);
    tour.accommodation = levelOf(choice.accommodation, 3);
    if (tour.id > 0) g.store.write(kTourFile, tour.id, tour);
    if (choice.support >= 3) return NextScreen::to(ScreenId::frmConfirm, kConfirmTourSummary);
    // The chooser books on every gig of this tour, the first gig's bill read first.
    if (tour.gigCount > 0) g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
    // The band browse in mode 2 is given the tour and its headliner as its subject.
    NextScreen n = NextScreen::to(ScreenId::frmBandBrowse, 2);
    n.subject.tourId = tour.id;
    n.subject.bandId = tour.headlineBandId;
    return n;
}

// Without a tour being arranged, this returns to the area choice. With criteria 0 the tour
// survives and the venue browse reopens; otherwise the sponsor is cleared and the whole tour is
// cancelled.
ProvisionsCancel cancelProvisions(Game& g, Byte criteria) {
    ProvisionsCancel r;
    if (!readTourBeingArranged(g)) {
        r.next = NextScreen::to(ScreenId::frmArrangeTour);
        r.enableSidebar = true;
        return r;
    }
    TourRecord& tour = g.buf.tour;
    tour.productId = 0;
    g.store.write(kTourFile, tour.id, tour);
    if (criteria == 0) {
        r.next = NextScreen::to(ScreenId::frmVenueBrowse);
        return r;
    }
    // cancelTour takes the headliner off and writes the tour.
    cancelTour(g);
    r.enableSidebar = true;
    r.next = NextScreen::to(ScreenId::frmArrangeTour);
    return r;
}

// Each product allowed at the tour's market popularity is listed. For example, 12 gigs at a price
// of 5,000 put 60,000 in the hidden column, while the shown Offer comes from sponsorOffer.
SponsorGrid fillSponsorGrid(Game& g) {
    SponsorGrid s;
    // The plain offer is a hidden column; the product's number the last.
    s.grid.headers = {"Name", "Offer", ""};
    s.grid.widths = {3500, 1500, 0};
    readTourBeingArranged(g);
    const Byte level = tourMarketPopularity(g);
    const std::int32_t products = nextRecord(g, kProductFile);
    for (std::int32_t n = 1; n < products; ++n) {
        if (!g.store.tryRead(kProductFile, n, g.buf.product) || !productAllowedOnTour(g, level)) continue;
        const Long price = productPrice(g);
        const Long offer = static_cast<Long>(g.buf.tour.gigCount) * price;
        s.grid.rows.push_back({shownText(g.buf.product.name), sponsorOffer(g, price, g.buf.tour.gigCount).total,
                               std::to_string(offer), std::to_string(n)});
        ++s.listed;
    }
    // The "None" row leaves listed at 0, which chooseSponsor and provisionsMissing rely on.
    if (s.listed == 0) s.grid.rows.push_back({"None", "0", "", ""});
    // The best offer first, whatever the display currency.
    sortGridRows(s.grid, 2, 2);
    return s;
}

std::string provisionsMissing(Game& g, const SponsorGrid& sponsors) {
    // An empty hint means Confirm is enabled.
    if (provisionsConfirmEnabled(g)) return {};
    if (sponsors.listed == 0) return "No sponsor is interested: choose None in the list to go on without one.";
    return "Choose a sponsor from the list to go on.";
}

NextScreen chooseSponsor(Game& g, const SponsorGrid& sponsors, int row) {
    // With no sponsor listed, the only row is "None": it clears the sponsor, writes the tour when
    // it has an id, and redraws this screen.
    if (row < 0 || static_cast<std::size_t>(row) >= sponsors.grid.rows.size()) return NextScreen::none();
    readTourBeingArranged(g);
    if (sponsors.listed > 0) {
        const std::int32_t productNo = rowRecord(sponsors.grid, row);
        if (productNo < 1 || !g.store.tryRead(kProductFile, productNo, g.buf.product)) return NextScreen::none();
        return NextScreen::to(ScreenId::frmConfirm, kConfirmSponsor);
    }
    g.buf.tour.productId = 0;
    if (g.buf.tour.id > 0) g.store.write(kTourFile, g.buf.tour.id, g.buf.tour);
    NextScreen n = NextScreen::to(ScreenId::frmChooseProvisions);
    n.reshow = true;
    return n;
}

void sortSponsorGrid(Game& g, SponsorGrid& sponsors, int header) {
    // A click on the shown Offer column (1) sorts by column 2, the plain amount, so offers compare
    // as numbers rather than as formatted money.
    headerClick(g, header == 1 ? 2 : header);
    applyGridSort(g, sponsors.grid);
}

}  // namespace vm
