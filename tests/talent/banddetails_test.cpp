// The band details screen's figures and its tour-booking mode.
#include <gtest/gtest.h>

#include "game/currency.h"
#include "talent/banddetails.h"
#include "talent/bandbrowse.h"
#include "talent/retirement.h"
#include "talent/shortlist.h"
#include "recordstore/dates.h"
#include "browse_world.h"

using namespace vm;

namespace {

// Tests the band details view by writing one unsigned band, Signal Harbour, along with countries,
// a city, venues, gigs, discs and artists, into a BrowseWorld game, then asking bandDetailsView
// for its formatted strings. view() re-reads the band into the band buffer before each call,
// because the view works from that buffer. edit() reads, changes and writes the band on file, so a
// later view sees the change. TourBooking adds a headliner on the player's label with a three-gig
// tour, and checks that booking and unbooking support acts rewrites every gig's bill alike and
// leaves the headliner in the buffer.
class BandDetails : public BrowseWorld {
protected:
    void SetUp() override {
        BrowseWorld::SetUp();
        addStyles();
        CountryRecord england;
        england.name = "England";
        // append returns the new record number, used as the country id; the city stores it as a
        // Byte.
        englandNo = static_cast<Integer>(append(england));
        CountryRecord france;
        france.name = "France";
        franceNo = static_cast<Integer>(append(france));
        CityRecord leeds;
        leeds.name = "Leeds";
        leeds.countryId = static_cast<Byte>(englandNo);
        leedsNo = static_cast<Integer>(append(leeds));
        bandNo = addBand("Signal Harbour");
    }
    BandDetailsView view() {
        g().store.read(kBandFile, bandNo, g().buf.band);
        return bandDetailsView(g());
    }
    // Taking a plain function pointer keeps the edits capture-free; each lambda below only sets
    // band fields.
    void edit(void (*f)(BandRecord&)) {
        BandRecord b = band(bandNo);
        f(b);
        putBand(b);
    }
    Integer bandNo = 0, englandNo = 0, franceNo = 0, leedsNo = 0;
};

TEST_F(BandDetails, AgeAndWhereTheBandWasFormed) {
    struct Case {
        Byte age;
        bool isCountry;
        Integer home;
        const char* age_;
        const char* formed;
        const char* manufactured;
    };
    const Case cases[] = {
        {0, false, 0, "0 years", "2004", "No"},
        {1, false, leedsNo, "1 year", "2003 in Leeds, England", "No"},
        {6, true, franceNo, "6 years", "1998 in France", "Yes"},
    };
    for (const Case& k : cases) {
        BandRecord b = band(bandNo);
        b.age = k.age;
        b.homeIsCountry = k.isCountry;
        b.homeId = k.home;
        putBand(b);
        const BandOverview o = view().overview;
        EXPECT_EQ(o.age, k.age_);
        EXPECT_EQ(o.formed, k.formed);
        EXPECT_EQ(o.manufactured, k.manufactured);
        EXPECT_EQ(o.style, "Rock");
        EXPECT_EQ(o.label, "Unsigned");
    }
}

// The year formed stays put as the years pass and the band grows older on
// each 31 December, with no load to set a current year.
TEST_F(BandDetails, TheYearFormedStaysPutAsTheGameYearsPass) {
    edit([](BandRecord& b) { b.age = 13; });
    g().gameDate = dateSerial(2004, 8, 5);
    // Aged 13 in 2004, the band was formed in 2004 - 13 = 1991.
    EXPECT_EQ(view().overview.formed, "1991");
    for (int year = 2004; year < 2007; ++year) {
        g().gameDate = dateSerial(year, 12, 30);
        EXPECT_EQ(view().overview.formed, "1991") << year;
        g().gameDate = dateSerial(year, 12, 31);
        // Each 31 December adds a year to the age and a year to the game date together, so the
        // difference, and so the year formed, stays 1991.
        increaseBandAges(g());
        EXPECT_EQ(view().overview.formed, "1991") << year;
    }
    g().gameDate = dateSerial(2007, 6, 1);
    // Three birthdays, at the ends of 2004, 2005 and 2006, take the age from 13 to 16.
    EXPECT_EQ(view().overview.age, "16 years");
    EXPECT_EQ(view().overview.formed, "1991");
}

TEST_F(BandDetails, AnUnsignedBandsContractAndItsInterestedLabels) {
    edit([](BandRecord& b) {
        b.askedInitialAdvance = Currency{};
        b.askedSubsequentAdvance = Currency::fromUnits(325000);
        // Two further options at 325,000 each are shown as "2 at £325,000".
        b.furtherOptions = 2;
        b.grossIncome = Currency::fromUnits(1000);
        b.advancesPaid = Currency::fromUnits(4000);
    });
    BandContract c = view().contract;
    EXPECT_EQ(c.royalty, "12%");
    EXPECT_EQ(c.initialAdvance, "\xC2\xA3") << "nothing asked shows the bare symbol";
    EXPECT_EQ(c.additionalAdvances, "2 at \xC2\xA3" "325,000");
    // With the band's months left untouched the figure reads N/A; once 7 is set below, it shows as
    // the number.
    EXPECT_EQ(c.monthsRemaining, "N/A");
    EXPECT_EQ(c.grossIncome, "\xC2\xA3" "1,000");
    // Net income is gross less advances paid: 1,000 - 4,000 = -3,000, with the minus sign before
    // the pound sign.
    EXPECT_EQ(c.netIncome, "-\xC2\xA3" "3,000");
    EXPECT_EQ(c.interested, (std::vector<std::string>{"None"}));
    EXPECT_TRUE(c.offers.empty());

    const Integer rival = addLabel("Amber Sound");
    g().store.read(kBandFile, bandNo, g().buf.band);
    g().store.read(kLabelFile, rival, g().buf.label);
    // The rival puts the band on its shortlist, which makes it appear among the interested labels,
    // and a contract offer on file makes it appear among the offers.
    addToShortlist(g());
    ContractOffer offer;
    offer.bandId = bandNo;
    offer.labelId = rival;
    append(offer);
    edit([](BandRecord& b) { b.optionMonthsLeft = 7; });
    c = view().contract;
    EXPECT_EQ(c.interested, (std::vector<std::string>{"Amber Sound"}));
    EXPECT_EQ(c.offers, (std::vector<std::string>{"Amber Sound"}));
    EXPECT_EQ(c.monthsRemaining, "7");
    EXPECT_EQ(g().buf.band.id, bandNo) << "the band stays in the buffer";
}

TEST_F(BandDetails, GigsSalesAndPoints) {
    // No gigs: every gig figure is empty.
    BandStats s = view().stats;
    EXPECT_EQ(s.averageGig, "");
    EXPECT_EQ(s.highestGig, "");
    EXPECT_EQ(s.highestGigVenue, "");

    // Gigs but no best gig recorded: the average only.
    edit([](BandRecord& b) {
        b.gigCount = 4;
        b.averageGigRating = 62.5f;
    });
    s = view().stats;
    // The average is shown to two decimals, followed by the gig count in brackets.
    EXPECT_EQ(s.averageGig, "62.50% (4)");
    EXPECT_EQ(s.highestGig, "");

    VenueRecord venue;
    venue.name = "The Lamp Room";
    venue.cityId = leedsNo;
    GigRecord gig;
    gig.venueId = static_cast<Integer>(append(venue));
    gig.attendance = 12500;
    const Long gigNo = append(gig);
    BandRecord best = band(bandNo);
    // bestGigId points at the appended gig, whose venue leads to Leeds and then to England.
    best.bestGigId = gigNo;
    putBand(best);
    edit([](BandRecord& b) {
        b.sales = {100, 1, 200, 2, 300, 3, 400, 4, 5000, 50};  // singles and albums of the five territories
        b.points = {1000, 2000, 0, 0, 5};
        b.albumChartCounts[0 + 4 * 1] = 3;  // UK album chart, top 10
    });
    const BandDetailsView v = view();
    EXPECT_EQ(v.stats.highestGig, "12,500");
    // The venue and city strings carry their own trailing commas.
    EXPECT_EQ(v.stats.highestGigVenue, "The Lamp Room,");
    EXPECT_EQ(v.stats.highestGigCity, "Leeds,");
    EXPECT_EQ(v.stats.highestGigCountry, "England");
    EXPECT_EQ(v.stats.points[1], "2,000");
    // Index 5 is the total of the five points figures: 1,000 + 2,000 + 0 + 0 + 5 = 3,005.
    EXPECT_EQ(v.stats.points[5], "3,005");
    EXPECT_EQ(v.stats.chartHistory[0][1], "3");
    EXPECT_EQ(v.records.singleSales[3], "400");
    // Singles sit at the even sales indices, 100 + 200 + 300 + 400 + 5,000 = 6,000; the fifth
    // territory's 5,000 shows only in the total.
    EXPECT_EQ(v.records.singleSales[4], "6,000") << "the total includes the other territories";
    // Albums at the odd indices sum to 1 + 2 + 3 + 4 + 50 = 60.
    EXPECT_EQ(v.records.albumSales[4], "60");
    EXPECT_EQ(v.records.biggestSingle, "");
}

TEST_F(BandDetails, BestSellersAndMembers) {
    DiscRecord disc;
    disc.title = "Low Tide";
    disc.totalSales = {50000, 40000, 10000, 0, 1};
    append(disc);
    edit([](BandRecord& b) {
        // Id 1 is the disc appended just above, so both best-seller fields name Low Tide.
        b.bestWeekSingleId = 1;
        b.bestWeekSingleSales = 12345;
        b.biggestAlbumId = 1;
    });
    addArtist("Tamsin", "Oake", bandNo);
    addArtist("Rafe", "Colley", bandNo);
    addArtist("Free", "Agent");
    const BandDetailsView v = view();
    EXPECT_EQ(v.records.mostWeeklySingles, "12,345 (Low Tide)");
    EXPECT_EQ(v.records.mostWeeklyAlbums, "");
    // The biggest album's figure is the disc's sales summed over all five entries: 50,000 + 40,000
    // + 10,000 + 0 + 1 = 100,001.
    EXPECT_EQ(v.records.biggestAlbum, "Low Tide(100,001 )");

    const BrowseGrid members = bandMembersGrid(g());
    EXPECT_EQ(members.headers, (std::vector<std::string>{"Name", "Age", "Job", "Nationality"}));
    EXPECT_EQ(column(members, 0), (std::vector<std::string>{"Tamsin Oake", "Rafe Colley"})) << "by age, then record order";
    EXPECT_EQ(g().buf.band.id, bandNo);
    EXPECT_EQ(bandDiscGrid(g()).headers,
              (std::vector<std::string>{"Name", "Disc Type", "Label", "Release Date", ""}));
    // Sorting the visible Release Date column (3) is redirected to column 4, the header-less
    // column after it.
    EXPECT_EQ(bandDiscSortColumn(3), 4);
    EXPECT_EQ(bandTourGrid(g()).headers, (std::vector<std::string>{"Area", "Date", "Role"}));
}

// ---- tour booking ----

class TourBooking : public BandDetails {
protected:
    void SetUp() override {
        BandDetails::SetUp();
        headliner = addBand("Headliners", g().player.labelId, 1, {50, 50, 50, 50, 50});
        planTour(headliner, {dateSerial(2004, 9, 1), dateSerial(2004, 9, 2), dateSerial(2004, 9, 4)});
    }
    // The tour's bill as every gig holds it; false when the gigs differ.
    std::vector<Integer> bill() {
        std::vector<Integer> first;
        for (int i = 0; i < g().buf.tour.gigCount; ++i) {
            GigRecord gig;
            g().store.read(kGigFile, static_cast<std::int32_t>(g().buf.tour.gigIds[static_cast<std::size_t>(i)]), gig);
            // Seven bill slots are compared: the headliner and five support acts fill six, and the
            // full-bill test shows the seventh staying 0.
            std::vector<Integer> acts(gig.bandIds.begin(), gig.bandIds.begin() + 7);
            if (i == 0) first = acts;
            EXPECT_EQ(acts, first) << "gig " << i;
        }
        return first;
    }
    void book(Integer bandNo, bool add) {
        g().store.read(kBandFile, bandNo, g().buf.band);
        // Before adding, the band must not be on the bill yet; before removing, it must be.
        EXPECT_EQ(bandBookedOnTour(g()), !add);
        bookSupportAct(g(), add);
        EXPECT_EQ(g().buf.band.id, headliner) << "the way back leads to the chooser of the headliner";
    }
    Integer headliner = 0;
};

TEST_F(TourBooking, BookAndUnbookKeepEveryGigsBillInOrder) {
    std::vector<Integer> acts;
    for (const char* name : {"A", "B", "C"}) acts.push_back(addBand(name));
    for (Integer a : acts) book(a, true);
    EXPECT_EQ(g().buf.tour.actCount, 3);
    EXPECT_EQ(bill(), (std::vector<Integer>{headliner, acts[0], acts[1], acts[2], 0, 0, 0}));

    // Removing the middle act moves C up into its slot and leaves the freed slot at the end as 0.
    book(acts[1], false);
    EXPECT_EQ(g().buf.tour.actCount, 2);
    EXPECT_EQ(bill(), (std::vector<Integer>{headliner, acts[0], acts[2], 0, 0, 0, 0}));
    TourRecord onFile;
    g().store.read(kTourFile, g().buf.tour.id, onFile);
    EXPECT_EQ(onFile.actCount, 2) << "the tour is written";
}

TEST_F(TourBooking, AFullBillTakesNoSixthAct) {
    std::vector<Integer> acts;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) acts.push_back(addBand(name));
    for (int i = 0; i < 5; ++i) book(acts[static_cast<std::size_t>(i)], true);
    // The sixth booking is refused: actCount stays at kMaxSupportActs and no gig's bill changes.
    book(acts[5], true);
    EXPECT_EQ(g().buf.tour.actCount, kMaxSupportActs);
    EXPECT_EQ(bill(), (std::vector<Integer>{headliner, acts[0], acts[1], acts[2], acts[3], acts[4], 0}));
    g().store.read(kBandFile, acts[5], g().buf.band);
    EXPECT_FALSE(bandBookedOnTour(g()));

    // Back without booking: the headliner returns to the buffer too.
    leaveTourBooking(g());
    EXPECT_EQ(g().buf.band.id, headliner);
    // With a parent screen, the way back leads there and hides the extra panel.
    const NextScreen back = bandDetailsBack(g(), ScreenId::frmBandBrowse);
    EXPECT_EQ(back.screen, ScreenId::frmBandBrowse);
    EXPECT_TRUE(back.hideExtra);
    EXPECT_EQ(g().buf.label.id, g().player.labelId) << "the band's label is read on the way back";
    // With no parent screen, the result asks for a plain step back instead.
    EXPECT_TRUE(bandDetailsBack(g(), ScreenId::None).goBack);
}

}  // namespace
