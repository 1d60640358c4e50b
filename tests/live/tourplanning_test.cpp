// Arranging a player's tour: the area screen's decisions, the venue list and
// details, provisions, the sponsor grid and every way out of the flow.
#include <gtest/gtest.h>

#include "engine/confirmcodes.h"
#include "game/menus.h"
#include "live/tourplanning.h"
#include "live/venuebrowse.h"
#include "live_world.h"
#include "recordstore/dates.h"
#include "recordstore/money.h"
#include "recordstore/territories.h"

using namespace vm;
using namespace vm::livetest;

namespace {

// Drives a player's tour planning through the same calls the planning screens make. Each call
// either returns a `NextScreen`, naming the screen that follows with its criteria or confirmation
// code, or fills a grid the test reads column by column. State carries from call to call in `g()`:
// the band, tour, venue and product buffers, the `venueDefaultOrder` flag and `venueSortColumn`,
// and the tour records in the store. The helpers build the venue grid the way the browse screen
// does, change a venue's status in the store, and append sponsor products that any controversy
// level up to 100 allows.
class TourPlanning : public LiveWorld {
protected:
    std::vector<std::string> column(const BrowseGrid& grid, std::size_t c) {
        std::vector<std::string> out;
        // A row shorter than `c` gives an empty string, so the result always has one entry per
        // row.
        for (const auto& row : grid.rows) out.push_back(c < row.size() ? row[c] : "");
        return out;
    }
    BrowseGrid venueList(int criteria) {
        // The setup turns the criteria into a mode, a filter and codes, and the grid is filled
        // from those, as the browse screen would do.
        const VenueBrowseSetup s = venueBrowseSetup(g(), criteria);
        return fillVenueGrid(g(), s.mode, s.filter, s.codes);
    }
    void setStatus(Integer venueId, Byte status) {
        VenueRecord v = get<VenueRecord>(venueId);
        v.status = status;
        g().store.write(kVenueFile, venueId, v);
    }
    Integer product(const char* name, Byte level, const char* region = "") {
        ProductRecord p;
        p.name = name;
        p.level = level;
        p.region = region;
        p.controversyMax = 100;
        // Returns the new record number; `controversyMax` of 100 keeps a band's controversy from
        // ruling the product out.
        return static_cast<Integer>(append(p));
    }
};

TEST_F(TourPlanning, TheAreaQuestionsSpeakOfTheAct) {
    struct Case {
        int members;
        const char* word;
    };
    // A solo act is spoken of as "her" and a band of four as "them".
    for (const Case& c : {Case{1, "her"}, Case{4, "them"}}) {
        act("Glass Orchard", c.members, player);
        EXPECT_EQ(arrangeTourText(g()), "Please choose the area you would like Glass Orchard to tour :-");
        EXPECT_EQ(tourAreaCaption(g(), 0), std::string("Please choose the nation you would like ") + c.word + " to tour :-");
        EXPECT_EQ(tourAreaCaption(g(), 1), std::string("Please choose the continent you would like ") + c.word + " to tour :-");
        // Area kind 2, the whole world, has no caption.
        EXPECT_EQ(tourAreaCaption(g(), 2), "");
    }
    // Automatic touring is expected to be allowed only for Europe, Oceania and North America.
    for (std::string_view word : kContinentCaptions)
        EXPECT_EQ(tourAutoEnabled(continentCodeOf(word)), word == "Europe" || word == "Oceania" || word == "North America")
            << word;
    const ItemList europe = tourNations(g(), "E");
    ASSERT_EQ(europe.size(), 3u);
    EXPECT_EQ(europe[0].text, "England");
}

TEST_F(TourPlanning, ConfirmMakesTheTourAndOpensTheVenuesOfItsArea) {
    const Integer band = act("Glass Orchard", 4, player);
    struct Case {
        Byte kind;
        int criteria;
        Byte country;
        const char* region;
    };
    // Kind 0 gives criteria 2, country 1 and no region. Kind 1 gives criteria 3 and takes its
    // region from `continentCode` "N". Kind 2 gives criteria 4 with region "X".
    for (const Case& c : {Case{0, 2, 1, ""}, Case{1, 3, 0, "N"}, Case{2, 4, 0, "X"}}) {
        g().buf.band = get<BandRecord>(band);
        // Cleared first, so the check below shows that confirming sets it.
        g().venueDefaultOrder = false;
        TourAreaChoice choice;
        choice.areaKind = c.kind;
        choice.continentCode = "N";
        const NextScreen n = arrangeTourConfirm(g(), choice);
        EXPECT_EQ(n.screen, ScreenId::frmVenueBrowse);
        EXPECT_EQ(n.criteria, c.criteria);
        EXPECT_TRUE(n.hideExtra);
        EXPECT_TRUE(g().venueDefaultOrder);
        // The tour just made is the last record of the tour file.
        const TourRecord t = get<TourRecord>(nextRecord(g(), kTourFile) - 1);
        EXPECT_EQ(t.headlineBandId, band);
        EXPECT_EQ(t.countryId, c.country);
        EXPECT_EQ(t.region.str(), c.region);
        // A fresh tour has product -1; choosing "None" or undoing hand booking sets it to 0.
        EXPECT_EQ(t.productId, -1);
    }
}

// The band is 50 everywhere: a venue of status 50 may be booked, 51 not.
TEST_F(TourPlanning, TheVenueListOfATour) {
    act("Glass Orchard", 4, player, 50);
    setStatus(londonHall, 50);
    // One above the band's 50, so the Leeds venue is kept off every tour list.
    setStatus(leedsHall, 51);
    setStatus(parisHall, 50);
    VenueRecord hidden = get<VenueRecord>(glasgowHall);
    // An `extra` of -1 keeps this venue out of every list here, including the plain search.
    hidden.extra = -1;
    g().store.write(kVenueFile, glasgowHall, hidden);

    struct Case {
        const char* what;
        TourAreaChoice choice;
        std::vector<std::string> headers;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"England only", {0, "E", "England"}, {"Name", "City", "Capacity"}, {"Lantern Hall", "Cellar Club"}},
        {"Europe, Scotland and France with it", {1, "E", ""}, {"Name", "City", "Country", "Capacity"},
         {"Lantern Hall", "Cellar Club", "Salle Verre"}},
        {"the world", {2, "E", ""}, {"Name", "City", "Country", "Continent", "Capacity"},
         {"Lantern Hall", "Cellar Club", "Salle Verre", "Harbour Dome"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g().venueDefaultOrder = false;
        g().venueSortColumn = -1;
        const NextScreen n = arrangeTourConfirm(g(), c.choice);
        // Confirming sets the default order, which sorts by city; it is cleared again so the names
        // can be compared in record order.
        g().venueDefaultOrder = false;  // record order, to compare
        const BrowseGrid grid = venueList(n.criteria);
        EXPECT_EQ(grid.headers, c.headers);
        EXPECT_EQ(column(grid, 0), c.names);
        if (c.choice.areaKind == 2) {
            EXPECT_EQ(column(grid, 3), (std::vector<std::string>{"Europe", "Europe", "Europe", "North America"}));
            EXPECT_EQ(column(grid, 4), (std::vector<std::string>{"6000", "800", "5000", "20000"}));
        }
        // No gig has been booked, so the tour cannot be finalised yet.
        EXPECT_FALSE(venueFinaliseEnabled(g()));
        // Undoes the tour between cases, so each case starts from the area screen.
        cancelVenueBooking(g());
    }
}

TEST_F(TourPlanning, AVenueSearchListsEveryBrowsedVenueAndKeepsItsOrder) {
    act("Glass Orchard", 4, player, 0);  // popular nowhere: a search does not mind
    VenueRecord hidden = get<VenueRecord>(glasgowHall);
    hidden.extra = -1;
    g().store.write(kVenueFile, glasgowHall, hidden);
    setStatus(parisHall, 100);
    // A search after a tour was booked is still a plain search.
    tour(get<BandRecord>(g().buf.band.id).id);
    book(londonHall, 10);

    // Opening the search from the menu is expected to return the same item as the menu lookup
    // alone, and to set the default order.
    EXPECT_EQ(findMenuItem(g(), 4), findMenuItem(4));
    EXPECT_TRUE(g().venueDefaultOrder);
    BrowseGrid grid = venueList(1);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "City", "Country", "Continent", "Capacity"}));
    // By city while the default order holds.
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"Leeds", "London", "London", "Paris", "Toronto"}));

    // A header click, the details and back: the click's order stays.
    sortVenueGrid(g(), grid, 4);
    // Clicking the capacity header twice sorts ascending and then reverses, so the 20,000 Harbour
    // Dome comes first.
    sortVenueGrid(g(), grid, 4);
    EXPECT_EQ(column(grid, 0).front(), "Harbour Dome");
    // Opening details clears the default order, so the click's sort survives the trip back, and
    // loads the chosen row's venue into the buffer.
    const NextScreen details = openVenueDetails(g(), grid, 0, kVenueSearch);
    EXPECT_EQ(details.screen, ScreenId::frmVenueDetails);
    EXPECT_EQ(details.criteria, kVenueSearch);
    EXPECT_TRUE(details.rememberLast);
    EXPECT_FALSE(g().venueDefaultOrder);
    EXPECT_EQ(g().buf.venue.id, torontoHall);
    const VenueDetailsView v = venueDetailsView(g(), kVenueSearch);
    EXPECT_FALSE(v.booking);
    EXPECT_EQ(v.name, "Harbour Dome");
    EXPECT_EQ(v.city, "Toronto");
    EXPECT_EQ(v.country, "Canada");
    EXPECT_EQ(v.continent, "North America");
    EXPECT_EQ(v.status, "0%");
    EXPECT_EQ(v.capacity, "20,000");
    EXPECT_EQ(v.type, "Open Air Arena");
    grid = venueList(1);
    // Back from the details, the grid keeps the capacity order, largest first.
    EXPECT_EQ(column(grid, 4), (std::vector<std::string>{"20000", "6000", "5000", "3000", "800"}));

    // Opened again from the menu: by city; a venue's details and back with
    // no click between: the rows stand where they stood.
    findMenuItem(g(), 4);
    grid = venueList(1);
    const std::vector<std::string> shown = column(grid, 0);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"Leeds", "London", "London", "Paris", "Toronto"}));
    openVenueDetails(g(), grid, 2, kVenueSearch);
    EXPECT_EQ(column(venueList(1), 0), shown);
    // Row 9 is past the five listed rows, so nothing opens.
    EXPECT_EQ(openVenueDetails(g(), grid, 9, kVenueSearch), NextScreen::none());
}

TEST_F(TourPlanning, BookGoesToTheDateChooserUntilTheTourIsFull) {
    const Integer band = act("Glass Orchard", 4, player, 100);
    tour(band);
    g().store.read(kVenueFile, londonHall, g().buf.venue);
    // With room left on the tour, the date chooser opens with the venue and band still in their
    // buffers.
    EXPECT_EQ(bookVenue(g()), NextScreen::to(ScreenId::frmChooseDate, 1));
    EXPECT_EQ(g().buf.venue.id, londonHall);
    EXPECT_EQ(g().buf.band.id, band);
    TourRecord t = g().buf.tour;
    // Forty gigs make the tour full, and booking then asks the player to confirm.
    t.gigCount = 40;
    g().store.write(kTourFile, t.id, t);
    EXPECT_EQ(bookVenue(g()), NextScreen::to(ScreenId::frmConfirm, kConfirmTourFull));
}

TEST_F(TourPlanning, SponsorsBestOfferFirstInTheDisplayCurrency) {
    const Integer band = act("Glass Orchard", 4, player, 60);
    tour(band, 0, "E");
    book(londonHall, 10);
    book(leedsHall, 13, 2);
    const Integer small = product("Brightfizz", 10, "E");      // 470 a gig
    const Integer big = product("Northway Motors", 50, "E");   // 12,950 a gig
    // Its region "N" does not match the tour's "E", so it is not listed.
    product("Far Cola", 10, "N");                              // another area
    product("Gold Leaf", 70, "E");                             // needs 70
    g().prefs.currencySymbol = "$";
    g().prefs.exchangeRate = 1.77f;
    SponsorGrid s = fillSponsorGrid(g());
    EXPECT_EQ(s.listed, 2);
    // Column 3 holds the product id used to pick the chosen row.
    EXPECT_EQ(s.grid.idColumn(), 3);
    EXPECT_EQ(column(s.grid, 0), (std::vector<std::string>{"Northway Motors", "Brightfizz"}));
    // The pound value is for the two booked gigs: 12,950 × 2 = 25,900 and 470 × 2 = 940.
    EXPECT_EQ(column(s.grid, 2), (std::vector<std::string>{"25900", "940"}));
    // The offer is what the confirmation names: 12,950 a gig is $22,921 a gig.
    EXPECT_EQ(column(s.grid, 1), (std::vector<std::string>{"$45,842", "$1,664"}));
    // "Offer" sorts by the pound value: ascending, then reversed.
    sortSponsorGrid(g(), s, 1);
    EXPECT_EQ(column(s.grid, 0), (std::vector<std::string>{"Brightfizz", "Northway Motors"}));
    sortSponsorGrid(g(), s, 1);
    EXPECT_EQ(column(s.grid, 0), (std::vector<std::string>{"Northway Motors", "Brightfizz"}));

    // After the two sorts, row 1 is Brightfizz, so the buffer takes the small product.
    EXPECT_EQ(chooseSponsor(g(), s, 1), NextScreen::to(ScreenId::frmConfirm, kConfirmSponsor));
    EXPECT_EQ(g().buf.product.id, small);
    // Row 5 does not exist, so no screen follows.
    EXPECT_EQ(chooseSponsor(g(), s, 5), NextScreen::none());
    (void)big;
}

TEST_F(TourPlanning, NoSponsorIsANoneRowThatKeepsTheCriteria) {
    // Popularity 5 is below the level 50 product, so only the "None" row is listed.
    const Integer band = act("Glass Orchard", 4, player, 5);
    tour(band, 0, "E");
    book(londonHall, 10);
    product("Northway Motors", 50, "E");
    // Provisions cannot be confirmed before a sponsor choice has been made.
    EXPECT_FALSE(provisionsConfirmEnabled(g()));
    const SponsorGrid s = fillSponsorGrid(g());
    EXPECT_EQ(s.listed, 0);
    ASSERT_EQ(s.grid.rows.size(), 1u);
    EXPECT_EQ(s.grid.rows[0][0], "None");
    EXPECT_EQ(s.grid.rows[0][1], "0");
    const NextScreen n = chooseSponsor(g(), s, 0);
    EXPECT_EQ(n.screen, ScreenId::frmChooseProvisions);
    // The "None" row leaves the provisions screen's criteria as they were.
    EXPECT_FALSE(n.setCriteria);
    EXPECT_EQ(get<TourRecord>(g().buf.tour.id).productId, 0);
    EXPECT_TRUE(provisionsConfirmEnabled(g()));
}

TEST_F(TourPlanning, ProvisionsAndTheirWaysOut) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    const Integer t = tour(band, 0, "E");
    book(londonHall, 10);
    book(leedsHall, 13, 2);
    struct Case {
        ProvisionsChoice choice;
        Byte content, hospitality, accommodation;
        NextScreen next;
    };
    // The support-act chooser is opened for this tour and its headliner.
    NextScreen chooser = NextScreen::to(ScreenId::frmBandBrowse, 2);
    chooser.subject.tourId = t;
    chooser.subject.bandId = band;
    // A default choice stores levels 2, 2 and 3 and opens the support-act chooser. The choice {0,
    // 4, 1, 3} stores 0, 4 and 1 and goes to the tour summary.
    for (const Case& c : {Case{{}, 2, 2, 3, chooser},
                          Case{{0, 4, 1, 3}, 0, 4, 1, NextScreen::to(ScreenId::frmConfirm, kConfirmTourSummary)}}) {
        EXPECT_EQ(confirmProvisions(g(), c.choice), c.next);
        const TourRecord r = get<TourRecord>(t);
        EXPECT_EQ(r.content, c.content);
        EXPECT_EQ(r.hospitality, c.hospitality);
        EXPECT_EQ(r.accommodation, c.accommodation);
    }
    // After hand booking: back to the venues, the gigs kept, no sponsor.
    ProvisionsCancel back = cancelProvisions(g(), 0);
    EXPECT_EQ(back.next, NextScreen::to(ScreenId::frmVenueBrowse));
    EXPECT_FALSE(back.enableSidebar);
    TourRecord r = get<TourRecord>(t);
    EXPECT_EQ(r.headlineBandId, band);
    EXPECT_EQ(r.gigCount, 2);
    EXPECT_EQ(r.productId, 0);
    EXPECT_EQ(listedOn(10).size(), 1u);
    // After Auto: the tour is undone.
    back = cancelProvisions(g(), 1);
    EXPECT_EQ(back.next, NextScreen::to(ScreenId::frmArrangeTour));
    EXPECT_TRUE(back.enableSidebar);
    EXPECT_EQ(get<TourRecord>(t).headlineBandId, 0);
    EXPECT_EQ(listedOn(10), (std::vector<Listed>{{0, band, r.gigIds[0]}}));
}

TEST_F(TourPlanning, AutoWithTooFewVenuesTellsThePlayerAndLeavesNoTour) {
    const Integer band = act("Glass Orchard", 4, player, 50);
    // The seed fixes the draws, but the assistant's pronoun may differ, so either message is
    // accepted.
    g().rng.seed(7);
    TourAreaChoice choice;
    choice.areaKind = 1;
    const TourAutoResult r = arrangeTourAuto(g(), choice);
    EXPECT_EQ(r.next, NextScreen::none());
    EXPECT_TRUE(r.enableSidebar);
    EXPECT_TRUE(r.message == "Your assistant has informed you that she has been unable to find enough venues in the "
                             "specified area which she feels are suitable for Glass Orchard to play." ||
                r.message == "Your assistant has informed you that he has been unable to find enough venues in the "
                             "specified area which he feels are suitable for Glass Orchard to play.")
        << r.message;
    // The failed automatic attempt leaves its tour record with no headliner and no gigs.
    const TourRecord t = get<TourRecord>(nextRecord(g(), kTourFile) - 1);
    EXPECT_EQ(t.headlineBandId, 0);
    EXPECT_EQ(t.gigCount, 0);
    (void)band;
}

}  // namespace
