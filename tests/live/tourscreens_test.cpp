// What the tour, gig and festival screens show: the lists, every figure and
// the "N/A" of a figure that does not exist yet.
#include <gtest/gtest.h>

#include "live/festivalbrowse.h"
#include "live/festivals.h"
#include "live/tourdetails.h"
#include "live_world.h"
#include "recordstore/money.h"

using namespace vm;
using namespace vm::livetest;

namespace {

// One gig handed to tourOf: a negative daysFromToday makes it already played, so its rating counts
// toward the tour's average. Attendance, rating and profit default to 0, and venue 0 falls back to
// londonHall.
struct PlayedGig {
    int daysFromToday;
    Long attendance = 0;
    Byte rating = 0;
    Long profit = 0;
    Integer venue = 0;
};

// Tests what the screens show for tours, gigs and festivals. Instead of booking through the game,
// these helpers write records straight into the store, so each test can set exact attendances,
// ratings and dates, including ones in the past.
class TourScreens : public LiveWorld {
protected:
    // A tour (or, with a festival, an edition) of gigs written straight into
    // the files; `bill` stands on every gig.
    TourRecord tourOf(std::vector<Integer> bill, std::vector<PlayedGig> gigs, Integer festivalId = 0) {
        // A festival edition has no headliner, country 0 and content 0. Only a plain tour takes
        // bill[0] as headliner, England (country 1) as its area and content 2, which the screens
        // show as "Average".
        TourRecord t;
        t.festivalId = festivalId;
        t.headlineBandId = festivalId == 0 && !bill.empty() ? bill[0] : 0;
        t.countryId = festivalId == 0 ? 1 : 0;
        t.content = festivalId == 0 ? 2 : 0;
        // actCount counts support acts only: a bill {a, b} gives 1, and an empty bill gives 0
        // rather than wrapping below zero.
        t.actCount = static_cast<Byte>(bill.empty() ? 0 : bill.size() - 1);
        t.gigCount = static_cast<Byte>(gigs.size());
        // The tour is appended first because every gig needs t.id. The record is written again at
        // the end, once gigIds and averageRating are known.
        t.id = static_cast<Integer>(append(t));
        double ratings = 0;
        int played = 0;
        for (std::size_t k = 0; k < gigs.size(); ++k) {
            GigRecord gig;
            gig.tourId = t.id;
            gig.venueId = gigs[k].venue ? gigs[k].venue : londonHall;
            gig.date = addDays(g().gameDate, gigs[k].daysFromToday);
            gig.attendance = gigs[k].attendance;
            gig.rating = gigs[k].rating;
            gig.profit = gigs[k].profit;
            // Fixed scores are set so gigDetails shows "71%" singing and "64%" dancing whatever
            // the gig.
            gig.singingScores[0] = 71;
            gig.dancingScores[0] = 64;
            // Every gig carries the same bill in the same order, headliner first.
            for (std::size_t i = 0; i < bill.size(); ++i) gig.bandIds[i] = bill[i];
            t.gigIds[k] = append(gig);
            // Only gigs dated before today count as played. For ratings 40, 80 and 80 with one gig
            // ahead, the average is 200 / 3, shown as "66.67%".
            if (gigs[k].daysFromToday < 0) {
                ratings += gigs[k].rating;
                ++played;
            }
        }
        // With no played gig, averageRating keeps the record's default.
        if (played > 0) t.averageRating = static_cast<float>(ratings / played);
        g().store.write(kTourFile, t.id, t);
        return t;
    }
    // fixed and one are passed through unchanged to fixedVenues and oneVenue. Status 70 shows as
    // "70%". gigCount is at least 1, so "Drawn Wide", with no venues, still reads "1 gig".
    Integer festival(const char* name, Byte style, std::vector<Integer> venues, Integer fixed = -1, Integer one = 0,
                     Byte country = 0, const char* region = "") {
        FestivalRecord f;
        f.name = name;
        f.status = 70;
        f.festivalValue = 5;
        f.styleId = style;
        f.fixedVenues = fixed;
        f.oneVenue = one;
        f.gigCount = static_cast<Byte>(std::max<std::size_t>(venues.size(), 1));
        for (std::size_t k = 0; k < venues.size(); ++k) f.venueIds[k] = venues[k];
        f.countryId = country;
        f.region = region;
        return static_cast<Integer>(append(f));
    }
    // Gives the short date of today plus d days, in the same form the screens print.
    std::string day(int d) { return shortDate(addDays(g().gameDate, d)); }
};

// Rows come out in the order the festivals were appended, and each row's record is its festival
// id. The list shows style 0 as "All" while the details show "Any". The place comes from the
// venues: one country names it, one continent names that, and venues on different continents give
// "Various". oneVenue -1 takes the first venue's country, and fixedVenues 0 uses the festival's
// own country or region.
TEST_F(TourScreens, TheFestivalListAndAFestivalsDetails) {
    // A second Paris venue keeps "Pulse Days" in France across three gigs, with one venue
    // repeated.
    const Integer parisB = venue("Salle Pierre", 700, paris);
    struct Case {
        Integer id;
        std::string style, place, detailsStyle, length;
    };
    const std::vector<Case> cases = {
        {festival("Any Fair", 0, {londonHall}), "All", "England", "Any", "1 gig"},
        {festival("Pulse Days", pulse, {parisHall, parisB, parisHall}), "Pulse", "France", "Pulse", "3 gigs"},
        {festival("Two Lands", 0, {londonHall, parisHall}), "All", "Europe", "Any", "2 gigs"},
        {festival("Far Apart", 0, {londonHall, torontoHall}), "All", "Various", "Any", "2 gigs"},
        {festival("One Dome", 0, {torontoHall, londonHall}, -1, -1), "All", "Canada", "Any", "2 gigs"},
        {festival("Drawn Here", 0, {torontoHall}, 0, -1, static_cast<Byte>(france)), "All", "France", "Any", "1 gig"},
        {festival("Drawn Wide", 0, {}, 0, 0, 0, "N"), "All", "North America", "Any", "1 gig"},
    };
    const BrowseGrid list = fillFestivalGrid(g());
    EXPECT_EQ(list.headers, (std::vector<std::string>{"Name", "Style", "Country"}));
    EXPECT_EQ(list.widths, (std::vector<int>{3000, 2000, 2500}));
    ASSERT_EQ(list.rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(list.rows[i][0]);
        EXPECT_EQ(list.rows[i][1], c.style);
        EXPECT_EQ(list.rows[i][2], c.place);
        EXPECT_EQ(rowRecord(list, static_cast<int>(i)), c.id);
        // Opening a row loads that festival, so festivalDetails then describes it.
        EXPECT_EQ(openFestivalDetails(g(), list, static_cast<int>(i)), NextScreen::to(ScreenId::frmFestivalDetails));
        const FestivalDetails d = festivalDetails(g());
        EXPECT_EQ(d.title, list.rows[i][0]);
        EXPECT_EQ(d.area, c.place);
        EXPECT_EQ(d.status, "70%");
        EXPECT_EQ(d.style, c.detailsStyle);
        EXPECT_EQ(d.length, c.length);
        EXPECT_TRUE(d.editions.rows.empty());
    }
    // Both a row past the end and an empty grid open nothing.
    EXPECT_EQ(openFestivalDetails(g(), list, 99), NextScreen::none());
    EXPECT_EQ(openFestivalDetails(g(), BrowseGrid{}, 0), NextScreen::none());
}

TEST_F(TourScreens, AFestivalsEditionsNewestFirstAndAnEditionBeforeAndAfterItsBooking) {
    const Integer a = act("Amber Vale", 2, 0), b = act("Brine", 2, 0, 50, hush);
    const Integer fest = festival("Lowmarsh", 0, {londonHall, leedsHall});
    // Last year's, played; this year's still unbooked; next year's.
    const TourRecord past = tourOf({a, b}, {{-370, 900, 60, 0}, {-369, 1500, 70, 0, leedsHall}}, fest);
    // -5 + 40 puts this edition's first gig 35 days ahead, matching day(35) below. An empty bill
    // means no lineup has been announced.
    const TourRecord ahead = tourOf({}, {{-5 + 40, 0, 0, 0}, {36, 0, 0, 0, leedsHall}}, fest);
    const TourRecord later = tourOf({}, {{400, 0, 0, 0}, {401, 0, 0, 0}}, fest);
    g().store.read(kFestivalFile, fest, g().buf.festival);
    const FestivalDetails d = festivalDetails(g());
    // Editions are listed newest first by date: days 400, 35 and then -370.
    ASSERT_EQ(d.editions.rows.size(), 3u);
    EXPECT_EQ(d.editions.headers, (std::vector<std::string>{"Name", "Date", ""}));
    EXPECT_EQ(rowRecord(d.editions, 0), later.id);
    EXPECT_EQ(rowRecord(d.editions, 1), ahead.id);
    EXPECT_EQ(rowRecord(d.editions, 2), past.id);
    // An edition is named by its festival plus the year of its first gig.
    EXPECT_EQ(d.editions.rows[2][0], "Lowmarsh " + std::to_string(yearOf(addDays(g().gameDate, -370))));
    EXPECT_EQ(d.editions.rows[2][1], day(-370) + " to " + day(-369));

    // Not yet announced: every figure "N/A", the dates still shown.
    EXPECT_EQ(openHistoricalFestivalDetails(g(), d.editions, 1), NextScreen::to(ScreenId::frmHistoricalFestivalDetails));
    EditionDetails e = editionDetails(g());
    EXPECT_EQ(e.title, "Lowmarsh 2004");
    EXPECT_EQ(e.date, day(35) + " to " + day(36));
    EXPECT_EQ(e.lineupCaption, "Lineup :- (not yet announced)");
    EXPECT_FALSE(e.showLineup);
    // An unannounced edition has no played gig, so every figure is "N/A" while its dates still
    // show.
    for (const std::string& s : {e.highestAttendance, e.lowestAttendance, e.averageAttendance, e.highestRating,
                                 e.lowestRating, e.averageRating})
        EXPECT_EQ(s, "N/A");

    // Played: the figures and the whole bill in bill order.
    openHistoricalFestivalDetails(g(), d.editions, 2);
    e = editionDetails(g());
    EXPECT_EQ(e.lineupCaption, "Lineup :-");
    ASSERT_TRUE(e.showLineup);
    ASSERT_EQ(e.lineup.rows.size(), 2u);
    EXPECT_EQ(e.lineup.headers, (std::vector<std::string>{"Pos", "Name", "Style"}));
    EXPECT_EQ(e.lineup.rows[0][1], "Amber Vale");
    EXPECT_EQ(e.lineup.rows[1][1], "Brine");
    // Attendances 900 and 1,500 give an average of 1,200, and ratings 60 and 70 give "65.00%".
    // leedsHall shows as Aire Rooms and londonHall as Lantern Hall.
    EXPECT_EQ(e.highestAttendance, "1,500 at Aire Rooms (" + day(-369) + ")");
    EXPECT_EQ(e.lowestAttendance, "900 at Lantern Hall (" + day(-370) + ")");
    EXPECT_EQ(e.averageAttendance, "1,200");
    EXPECT_EQ(e.highestRating, "70% at Aire Rooms (" + day(-369) + ")");
    EXPECT_EQ(e.lowestRating, "60% at Lantern Hall (" + day(-370) + ")");
    EXPECT_EQ(e.averageRating, "65.00%");
    EXPECT_EQ(openHistoricalFestivalDetails(g(), BrowseGrid{}, 0), NextScreen::none());
}

// The list holds only tours with at least one gig whose bill includes the band. Rows run newest
// first, and a hidden last cell holds the tour id. Role reads "Headlining", "Supporting" plus the
// headliner, or "Playing" plus the festival name.
TEST_F(TourScreens, ABandsTourListGivesAreaDatesAndRole) {
    const Integer me = act("Glass Orchard", 4, player), other = act("Tin Kestrel", 2, 0);
    const Integer fest = festival("Lowmarsh", 0, {parisHall});
    const TourRecord own = tourOf({me}, {{-30, 800, 50, 100}, {-28, 900, 55, 100}});
    const TourRecord support = tourOf({other, me}, {{10, 0, 0, 0}});
    const TourRecord edition = tourOf({other, me}, {{50, 0, 0, 0}}, fest);
    tourOf({other}, {{60, 0, 0, 0}});  // not the band's
    TourRecord empty;
    empty.headlineBandId = me;
    append(empty);  // no gigs: never listed
    g().store.read(kBandFile, me, g().buf.band);
    const BrowseGrid grid = fillTourGrid(g(), kTourGridBand);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Area", "Date", "Role"}));
    EXPECT_EQ(grid.widths, (std::vector<int>{1500, 3000, 4000}));
    const std::vector<std::vector<std::string>> expected = {
        {"France", day(50) + " to " + day(50), "Playing Lowmarsh", std::to_string(edition.id)},
        {"England", day(10) + " to " + day(10), "Supporting Tin Kestrel", std::to_string(support.id)},
        {"England", day(-30) + " to " + day(-28), "Headlining", std::to_string(own.id)},
    };
    EXPECT_EQ(grid.rows, expected);
    // Filling the grid leaves the band buffer on the band it was asked about.
    EXPECT_EQ(g().buf.band.id, me);

    // The edition from the band's list: no area of its own, level 0, no sponsor.
    EXPECT_EQ(openTourDetails(g(), grid, 0, 1), NextScreen::to(ScreenId::frmTourDetails, 1));
    const TourDetails d = tourDetails(g(), 1);
    EXPECT_EQ(d.area, "");
    // Content 0, the value tourOf gives an edition, shows as "Extravagant".
    EXPECT_EQ(d.content, "Extravagant");
    EXPECT_EQ(d.sponsor, "None");
    EXPECT_EQ(d.date, day(50) + " to " + day(50));
    EXPECT_EQ(tourDetails(g(), 2).sponsor, "N/A");
    EXPECT_EQ(tourDetailsBack(1), NextScreen::to(ScreenId::frmBandDetails));
    EXPECT_EQ(tourDetailsBack(2), NextScreen::to(ScreenId::frmFestivalDetails));
    EXPECT_EQ(openTourDetails(g(), BrowseGrid{}, 0, 1), NextScreen::none());
}

// Both gigs lie ahead, so no figure exists yet and every field reads "N/A". The gig grid also
// shows "N/A" for an unplayed gig's attendance and rating.
TEST_F(TourScreens, ATourAheadShowsNoFigures) {
    const Integer me = act("Glass Orchard", 4, player);
    g().buf.tour = tourOf({me}, {{3, 0, 0, 0}, {5, 0, 0, 0, leedsHall}});
    const TourDetails d = tourDetails(g(), 1);
    for (const std::string& s : {d.totalIncome, d.averageIncome, d.highestIncome, d.lowestIncome, d.averageAttendance,
                                 d.highestAttendance, d.lowestAttendance, d.averageRating, d.highestRating,
                                 d.lowestRating})
        EXPECT_EQ(s, "N/A");
    EXPECT_EQ(d.area, "England");
    EXPECT_EQ(d.content, "Average");
    const BrowseGrid gigs = fillGigGrid(g());
    EXPECT_EQ(gigs.rows[1], (std::vector<std::string>{day(5), "Aire Rooms", "N/A", "N/A",
                                                       std::to_string(g().buf.tour.gigIds[1])}));
}

TEST_F(TourScreens, PlayedGigsGiveTheirHighestLowestAndAverage) {
    const Integer me = act("Glass Orchard", 4, player);
    // 900, 1,500 and 1,500: the second is the highest, the first the lowest.
    g().buf.tour = tourOf({me}, {{-9, 900, 40, -200}, {-8, 1500, 80, 700, leedsHall}, {-7, 1500, 80, 700}, {4}});
    TourDetails d = tourDetails(g(), 1);
    EXPECT_EQ(d.highestAttendance, "1,500 at Aire Rooms (" + day(-8) + ")");
    EXPECT_EQ(d.lowestAttendance, "900 at Lantern Hall (" + day(-9) + ")");
    EXPECT_EQ(d.averageAttendance, "1,300");
    EXPECT_EQ(d.highestRating, "80% at Aire Rooms (" + day(-8) + ")");
    EXPECT_EQ(d.lowestRating, "40% at Lantern Hall (" + day(-9) + ")");
    EXPECT_EQ(d.highestIncome, formatMoney(g(), 700.0) + " at Aire Rooms (" + day(-8) + ")");
    EXPECT_EQ(d.lowestIncome, formatMoney(g(), -200.0) + " at Lantern Hall (" + day(-9) + ")");
    EXPECT_EQ(d.totalIncome, formatMoney(g(), 1200.0));
    EXPECT_EQ(d.averageIncome, formatMoney(g(), 400.0));
    EXPECT_EQ(d.averageRating, "66.67%");

    // Attendance 0 is never the highest and shows an empty cell; when every
    // played gig drew nobody, neither highest nor average exists.
    g().buf.tour = tourOf({me}, {{-3, 0, 10, 0}, {-2, 0, 20, 0}});
    d = tourDetails(g(), 1);
    EXPECT_EQ(d.highestAttendance, "N/A");
    EXPECT_EQ(d.averageAttendance, "N/A");
    EXPECT_EQ(d.lowestAttendance, "0 at Lantern Hall (" + day(-3) + ")");
    EXPECT_EQ(fillGigGrid(g()).rows[0][2], "");
    EXPECT_EQ(fillGigGrid(g()).rows[0][3], "10%");
}

TEST_F(TourScreens, AGigsDetails) {
    const Integer me = act("Glass Orchard", 4, player), s1 = act("Tin Kestrel", 2, 0), s2 = act("Brine", 2, 0);
    const Integer stadium = venue("Meadow Bowl", 15000, glasgow);
    const Integer open = venue("Open Field", 0, glasgow);
    // The stadium's capacity of 15,000 makes 12,000 an 80% share. The open field's capacity of 0
    // gives no share. The gig on day 6 is unplayed.
    g().buf.tour = tourOf({me, s1, s2}, {{-4, 12000, 77, 3500, stadium}, {-3, 12000, 70, 0, open}, {6}});
    const BrowseGrid gigs = fillGigGrid(g());
    EXPECT_EQ(gigs.headers, (std::vector<std::string>{"Date", "Venue", "Attendance", "Rating"}));
    EXPECT_EQ(gigs.rows[0][2], "12,000");
    ASSERT_EQ(openGigDetails(g(), gigs, 0), NextScreen::to(ScreenId::frmGigDetails));
    g().store.read(kBandFile, me, g().buf.band);
    // gigDetails reads the opened gig together with the band in the buffer, which is why the band
    // is loaded first. Support counts the two acts after the headliner, and the bands list shows
    // just those two.
    GigDetails d = gigDetails(g());
    EXPECT_EQ(d.venue, "Meadow Bowl, Glasgow, Scotland");
    EXPECT_EQ(d.date, day(-4));
    EXPECT_EQ(d.attendance, "12,000 (80%)");
    EXPECT_EQ(d.quality, "77%");
    EXPECT_EQ(d.singing, "71%");
    EXPECT_EQ(d.dancing, "64%");  // the band's style rates dancing (weight 20)
    EXPECT_EQ(d.profit, formatMoney(g(), 3500.0));
    EXPECT_EQ(d.support, "2");
    ASSERT_TRUE(d.showBands);
    ASSERT_EQ(d.bands.rows.size(), 2u);
    EXPECT_EQ(g().buf.band.id, me);

    // A venue of capacity 0 shows no share; a style without dancing no dance score.
    openGigDetails(g(), gigs, 1);
    // Switching the band to a style without dancing turns the dance score into "N/A".
    edit(me, [&](BandRecord& b) { b.styleId = hush; });
    g().store.read(kBandFile, me, g().buf.band);
    d = gigDetails(g());
    EXPECT_EQ(d.attendance, "12,000");
    EXPECT_EQ(d.dancing, "N/A");

    openGigDetails(g(), gigs, 2);
    d = gigDetails(g());
    // An unplayed gig has none of these figures.
    for (const std::string& s : {d.attendance, d.quality, d.singing, d.dancing, d.profit}) EXPECT_EQ(s, "N/A");

    // A tour without support acts shows no list.
    g().buf.tour = tourOf({me}, {{-1, 100, 50, 0}});
    // The gig is read straight into the buffer, with no grid, before its details are asked for.
    g().store.read(kGigFile, static_cast<std::int32_t>(g().buf.tour.gigIds[0]), g().buf.gig);
    d = gigDetails(g());
    EXPECT_EQ(d.support, "0");
    EXPECT_FALSE(d.showBands);
    // An empty grid opens no gig.
    EXPECT_EQ(openGigDetails(g(), BrowseGrid{}, 0), NextScreen::none());
}

}  // namespace
