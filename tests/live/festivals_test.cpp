// Festival editions: their dates, venues and booking days, the booking of a
// bill, and the player's acts invited to it and joining it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/schedule.h"
#include "live/festivals.h"
#include "live_world.h"
#include "recordstore/news.h"
#include "support/fulldays.h"

using namespace vm;
using namespace vm::livetest;

namespace {

// Builds festivals, editions and bills straight into the store and drives the scheduling, booking
// and lineup calls; the helpers share the world's buffers, so each call that reads a buffer must
// come after the helper that loads it.
class Festivals : public LiveWorld {
protected:
    // A festival with a venue list, its gigs on the given dates (weeks and
    // weekdays worked out from each date).
    Integer festival(const char* name, Byte status, Byte bill, std::vector<Date> dates, std::vector<Integer> venues,
                     Byte style = 0) {
        FestivalRecord f;
        f.name = name;
        f.status = status;
        f.festivalValue = bill;
        f.styleId = style;
        f.fixedVenues = -1;
        f.gigCount = static_cast<Byte>(dates.size());
        for (std::size_t k = 0; k < dates.size(); ++k) {
            // Each date becomes whole weeks counted from 1 January of its own year plus a weekday;
            // the test at 215 shows that week 26, weekday 1 in 2005 gives back 3 July.
            const int days = daysBetween(dateSerial(yearOf(dates[k]), 1, 1), dates[k]);
            f.gigWeeks[k] = static_cast<Byte>(days / 7);
            f.gigWeekdays[k] = static_cast<Byte>(weekday(dates[k]));
            // Gigs past the end of the venue list reuse its last venue, so one venue is enough for
            // a festival of several gigs.
            f.venueIds[k] = venues[std::min(k, venues.size() - 1)];
        }
        return static_cast<Integer>(append(f));
    }
    Date inDays(int days) { return addDays(dateOnly(g().gameDate), days); }

    // The edition of a festival (the latest), or a blank tour.
    TourRecord edition(Integer fest) {
        // Later matches overwrite earlier ones, so the last edition in file order is returned;
        // with no match the default record has id 0 and festivalId 0, which the tests use to mean
        // no edition was made.
        TourRecord found;
        for (const TourRecord& t : records<TourRecord>(kTourFile))
            if (t.festivalId == fest) found = t;
        return found;
    }
    std::vector<GigRecord> gigsOf(const TourRecord& t) {
        std::vector<GigRecord> out;
        // Only the first gigCount ids are read; the places after them are not gig ids.
        for (int k = 0; k < t.gigCount; ++k) out.push_back(get<GigRecord>(t.gigIds[static_cast<std::size_t>(k)]));
        return out;
    }
    // The filled places of the first gig's bill (every gig must hold the same).
    std::vector<Integer> bill(const TourRecord& t) {
        const auto gigs = gigsOf(t);
        std::vector<Integer> out;
        // Zero marks an empty place and is skipped, so an edition whose bill was never filled
        // gives an empty list.
        for (Integer b : gigs.front().bandIds)
            if (b != 0) out.push_back(b);
        // Compares the whole bandIds array, empty places and order included, so a change to one
        // gig's bill alone fails here.
        for (const GigRecord& gig : gigs) EXPECT_EQ(gig.bandIds, gigs.front().bandIds);
        return out;
    }
    std::vector<ScheduleEntry> entriesOfType(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const ScheduleEntry& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    // Runs the booking of an edition as the dispatcher would.
    void runBooking(const TourRecord& t) {
        ScheduleEntry e;
        e.entryType = kFestivalBooking;
        // The booking entry points at the edition's first gig rather than at the tour.
        e.refId = t.gigIds[0];
        e.date = g().gameDate;
        // runFestivalBooking takes its entry from the schedule buffer, so the buffer must be set
        // before the call.
        g().buf.schedule = e;
        runFestivalBooking(g());
    }
    // A Yes to the invitation of an act to the edition at `slot`, with the
    // buffers loaded as the news screen loads them.
    void accept(Integer act, const TourRecord& t, Byte slot) {
        g().store.read(kBandFile, act, g().buf.band);
        g().store.read(kGigFile, static_cast<std::int32_t>(t.gigIds[0]), g().buf.gig);
        g().store.read(kTourFile, t.id, g().buf.tour);
        g().store.read(kFestivalFile, t.festivalId, g().buf.festival);
        // The slot is zero-based: slot 0 is the place the invitation text calls 1st on the bill.
        changeFestivalLineup(g(), slot);
    }
    // An edition written straight into the files with the given bill.
    TourRecord editionWithBill(Integer fest, std::vector<Date> dates, std::vector<Integer> acts) {
        TourRecord t;
        t.festivalId = fest;
        t.gigCount = static_cast<Byte>(dates.size());
        // actCount holds one less than the number of acts placed, as the booking tests expect
        // (nine places give 8); an empty bill gives 0.
        t.actCount = static_cast<Byte>(acts.empty() ? 0 : acts.size() - 1);
        // The tour is appended first so its id exists for each gig's tourId; it is written again
        // at 204 once gigIds are filled in.
        t.id = static_cast<Integer>(append(t));
        for (std::size_t k = 0; k < dates.size(); ++k) {
            GigRecord gig;
            gig.tourId = t.id;
            gig.venueId = londonHall;
            gig.date = dates[k];
            // Acts fill the bill from its first place in the order given; later places stay 0.
            for (std::size_t i = 0; i < acts.size(); ++i) gig.bandIds[i] = acts[i];
            t.gigIds[k] = append(gig);
            ScheduleEntry e;
            e.entryType = kGigDay;
            e.refId = t.gigIds[k];
            e.date = dates[k];
            // Every gig gets a gig-day entry, and a failed add fails the test, so callers must
            // pick days with room.
            EXPECT_TRUE(addScheduleEntry(g(), e));
        }
        g().store.write(kTourFile, t.id, t);
        return t;
    }
    std::vector<NewsItem> newsAbout(const std::string& words) {
        std::vector<NewsItem> out;
        for (const NewsItem& n : news())
            if (n.headline.str().find(words) != std::string::npos) out.push_back(n);
        return out;
    }
};

// The last argument is the earliest date a gig may take: the first call passes 1900 so nothing
// holds it back, and the second passes the first gig's date.
TEST_F(Festivals, GigDatesFollowWeeksAndWeekdaysAndNeverGoBack) {
    FestivalRecord f;
    f.gigWeeks[0] = 26;
    f.gigWeekdays[0] = 1;
    f.gigWeeks[1] = 26;
    f.gigWeekdays[1] = 7;
    const Date first = festivalGigDate(f, 0, 2005, dateSerial(1900, 1, 1));
    EXPECT_EQ(first, dateSerial(2005, 7, 3));
    EXPECT_EQ(festivalGigDate(f, 1, 2005, first), dateSerial(2005, 7, 9));
}

// Today is 5 August 2004 (the new game) or 31 December 2004.
TEST_F(Festivals, AnEditionNeedsItsFirstGigAMonthAwayAndABookingDayAhead) {
    struct Case {
        Date today;
        Date firstGig;
        bool edition;
        bool booking;
    };
    const Date newGame = dateOnly(g().gameDate);
    const Date yearEnd = dateSerial(2004, 12, 31);
    // The first gig must lie at least 31 days ahead (5 August to 5 September is 31), and the
    // booking, sixty days before it, is made only when that falls after today: 4 October is 60
    // days away, so its booking day is today and is skipped, while 5 October gives 61.
    const std::vector<Case> cases = {
        {newGame, dateSerial(2004, 9, 4), false, false},  // before 5 September: skipped
        {newGame, dateSerial(2004, 9, 5), true, false},   // 31 days: an edition, no booking
        {newGame, addDays(newGame, 40), true, false},
        {newGame, dateSerial(2004, 10, 4), true, false},  // 60 days: the booking day would be today
        {newGame, dateSerial(2004, 10, 5), true, true},
        {yearEnd, dateSerial(2005, 1, 30), false, false},  // within January's first 30 days
        {yearEnd, dateSerial(2005, 1, 31), true, false},
        {yearEnd, dateSerial(2005, 3, 2), true, true},
    };
    Integer previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(shortDate(c.firstGig));
        // Every festival is scheduled each time: the previous case's is dropped.
        if (previous != 0) {
            FestivalRecord off = get<FestivalRecord>(previous);
            // With no gigs the old record gives no edition on the next call, so each case's counts
            // come only from its own festival.
            off.gigCount = 0;
            g().store.write(kFestivalFile, previous, off);
        }
        g().gameDate = c.today;
        const Integer fest = festival("Kestrel Fields", 50, 3, {c.firstGig, addDays(c.firstGig, 1)}, {londonHall});
        previous = fest;
        // Counts are taken before the call so only the entries and gigs it adds are checked.
        const std::size_t bookings = entriesOfType(kFestivalBooking).size();
        const Long gigsBefore = nextRecord(g(), kGigFile);
        // The year passed is that of the first gig, which for the year-end cases is the year after
        // today.
        scheduleFestivals(g(), static_cast<Integer>(yearOf(c.firstGig)));
        const TourRecord t = edition(fest);
        EXPECT_EQ(t.id != 0, c.edition);
        EXPECT_EQ(entriesOfType(kFestivalBooking).size() - bookings, c.booking ? 1u : 0u);
        if (!c.edition) {
            // A skipped festival must leave no gig behind, not just no tour.
            EXPECT_EQ(nextRecord(g(), kGigFile), gigsBefore);
            continue;
        }
        ASSERT_EQ(t.gigCount, 2);
        const auto gigs = gigsOf(t);
        EXPECT_EQ(gigs[0].date, c.firstGig);
        EXPECT_EQ(gigs[1].date, addDays(c.firstGig, 1));
        EXPECT_EQ(gigs[1].venueId, londonHall);
        // Before the booking runs the bill is empty, so actCount stays 0.
        EXPECT_EQ(t.actCount, 0);
        // Each gig has its gig day; the booking lies sixty days before the first.
        readDaySchedule(g(), c.firstGig);
        const int listed = dayEntryCount(g().buf.daySchedule);
        ASSERT_GT(listed, 0);
        // The gig-day entry is expected last in its day's list, after whatever the day already
        // held.
        EXPECT_EQ(get<ScheduleEntry>(g().buf.daySchedule.entryIds[static_cast<std::size_t>(listed - 1)]).refId,
                  gigs[0].id);
        if (c.booking) {
            EXPECT_EQ(entriesOfType(kFestivalBooking).back().date, addDays(c.firstGig, -60));
        }
    }
}

TEST_F(Festivals, DrawnVenuesComeFromTheFestivalsPlaceAndSize) {
    FestivalRecord f;
    f.status = 80;
    g().buf.festival = f;
    g().buf.tour = TourRecord{};
    g().buf.tour.festivalId = 1;
    // The window comes from the festival's status alone here; other fields of the record stay at
    // their defaults.
    CapacityWindow w = festivalVenueWindow(g());
    EXPECT_EQ(w.smallest, 50000);
    EXPECT_EQ(w.largest, 113328);
    g().buf.festival.status = 40;
    w = festivalVenueWindow(g());
    EXPECT_EQ(w.smallest, 6450);
    EXPECT_EQ(w.largest, 10750);

    // Status 40 takes 6,450 to 10,750 places: of France only this one fits.
    const Integer parisBig = venue("Parc Ouest", 9000, paris);
    venue("Parc Est", 12000, paris);
    venue("Glasgow Green", 9000, glasgow);
    f.name = "Vauclair";
    f.status = 40;
    f.festivalValue = 3;
    f.gigCount = 2;
    f.gigWeeks = {45, 46};
    f.gigWeekdays = {7, 7};
    f.countryId = static_cast<Byte>(france);
    // The festival has no venue ids, so its venues are drawn from the country's venues inside the
    // window.
    const Integer inFrance = static_cast<Integer>(append(f));
    // Europe by continent: the Scottish and French venues of that size.
    f.countryId = 0;
    f.region = "E";
    f.oneVenue = -1;
    // The record is reused, so this and the next festival keep the French one's status, gig count,
    // weeks and weekdays.
    const Integer inEurope = static_cast<Integer>(append(f));
    // No venue of Canada holds 6,450 to 10,750: no edition at all.
    f.countryId = static_cast<Byte>(canada);
    // Reset so the Canadian festival is checked with one venue per gig as before.
    f.oneVenue = 0;
    const Integer inCanada = static_cast<Integer>(append(f));

    const Long toursBefore = nextRecord(g(), kTourFile);
    const std::size_t entriesBefore = records<ScheduleEntry>(kScheduleFile).size();
    scheduleFestivals(g(), 2004);
    for (const GigRecord& gig : gigsOf(edition(inFrance))) EXPECT_EQ(gig.venueId, parisBig);
    const auto europe = gigsOf(edition(inEurope));
    ASSERT_EQ(europe.size(), 2u);
    EXPECT_EQ(europe[0].venueId, europe[1].venueId);  // one venue serves both gigs
    EXPECT_EQ(get<VenueRecord>(europe[0].venueId).capacity, 9000);
    EXPECT_EQ(edition(inCanada).id, 0);
    // Only the French and European festivals make editions; the Canadian one, with no venue in the
    // window, adds nothing.
    EXPECT_EQ(nextRecord(g(), kTourFile), toursBefore + 2);
    EXPECT_EQ(records<ScheduleEntry>(kScheduleFile).size(), entriesBefore + 6);  // 4 gig days, 2 bookings
}

TEST_F(Festivals, TheTerritoryAndTheAreaNameFollowTheVenues) {
    struct Case {
        Integer fixed, one;
        std::vector<Integer> venues;
        Byte country;
        const char* region;
        Byte territory;
        std::string area;
        std::string place;
    };
    const Integer parisB = venue("Salle Pierre", 700, paris);
    const std::vector<Case> cases = {
        {-1, 0, {londonHall, leedsHall}, 0, "", 0, "England", "England"},
        {-1, 0, {parisHall, parisB}, 0, "", 2, "France", "France"},
        {-1, 0, {londonHall, parisHall}, 0, "", 2, "Europe", "Europe"},
        {-1, 0, {londonHall, torontoHall}, 0, "", 5, "Various", "Various"},
        {-1, -1, {torontoHall, londonHall}, 0, "", 1, "Canada", "Canada"},
        {0, -1, {torontoHall}, static_cast<Byte>(france), "", 1, "Canada", "France"},
        {0, 0, {}, 0, "N", 1, "North America", "North America"},
        {0, 0, {}, 0, "O", 3, "Oceania", "Oceania"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area + " / " + c.place);
        FestivalRecord f;
        f.fixedVenues = c.fixed;
        f.oneVenue = c.one;
        // At least one gig is kept even for the cases with no venues.
        f.gigCount = static_cast<Byte>(std::max<std::size_t>(c.venues.size(), 1));
        for (std::size_t k = 0; k < c.venues.size(); ++k) f.venueIds[k] = c.venues[k];
        f.countryId = c.country;
        f.region = c.region;
        g().buf.festival = f;
        EXPECT_EQ(festivalTerritory(g()), c.territory);
        EXPECT_EQ(festivalAreaName(g()), c.area);
        EXPECT_EQ(festivalPlaceName(g()), c.place);
    }
}

TEST_F(Festivals, TheBillTakesTheMostPopularFreeActsUnderAFallingCap) {
    // Popularity 91 down to 76; a second act of 88 loses to the first (the
    // lower record); the act of 86 is busy on the second gig day; an act of
    // 90 has retired.
    std::vector<Integer> byPop(100, 0);
    // Popularity 86 is left out of the loop and given to the busy act at 380, so byPop has no
    // entry for it.
    for (int p = 91; p >= 76; --p)
        if (p != 86) byPop[static_cast<std::size_t>(p)] = act(("Act " + std::to_string(p)).c_str(), 2, 0, static_cast<Byte>(p));
    const Integer twin88 = act("Twin", 2, 0, 88);
    const Integer busy86 = act("Busy", 2, 0, 86);
    const Integer retired = act("Gone", 2, 0, 90);
    // A retired act of 90 must not take the first place even though it ties with the act chosen
    // for it.
    edit(retired, [](BandRecord& b) { b.retired = true; });
    const Integer fest = festival("Highmoor", 90, 9, {inDays(70), inDays(71)}, {londonHall});
    scheduleFestivals(g(), 2004);
    TourRecord t = edition(fest);
    // The busy act's record is loaded into the band buffer before its entry is added.
    g().store.read(kBandFile, busy86, g().buf.band);
    ScheduleEntry rec;
    rec.entryType = kRecordingSession;
    rec.bandId = busy86;
    // The session lands on the second gig day only; a clash on any gig day is enough to keep an
    // act off the bill.
    rec.date = inDays(71);
    ASSERT_TRUE(addScheduleEntry(g(), rec));

    runBooking(t);
    t = edition(fest);
    // Nine places because the festival's bill value is 9; 91 is above the starting cap of 90, and
    // 89, 87, 83 and 81 are passed over as the cap falls.
    const std::vector<Integer> expected = {byPop[90], byPop[88], byPop[85], byPop[84], byPop[82],
                                           byPop[80], byPop[79], byPop[78], byPop[77]};
    EXPECT_EQ(bill(t), expected);
    // Nine acts placed, so actCount is eight.
    EXPECT_EQ(t.actCount, 8);
    (void)twin88;
}

TEST_F(Festivals, TheStyleMustBeTheFestivalsOrBelowIt) {
    StyleRecord s;
    s.name = "Pulse Minor";
    // Pulse Minor sits below pulse and Pulse Least below Pulse Minor, a chain two levels deep.
    s.parentStyleId = pulse;
    const Byte minor = addStyle(s);
    s.name = "Pulse Least";
    s.parentStyleId = minor;
    const Byte least = addStyle(s);
    const Integer parent = act("Parent", 2, 0, 60, pulse);
    const Integer sub = act("Sub", 2, 0, 50, minor);
    const Integer subsub = act("SubSub", 2, 0, 40, least);
    const Integer other = act("Other", 2, 0, 55, hush);

    const Integer styled = festival("Minor Days", 80, 5, {inDays(70)}, {londonHall}, minor);
    const Integer open = festival("All Days", 80, 5, {inDays(75)}, {londonHall});
    scheduleFestivals(g(), 2004);
    runBooking(edition(styled));
    runBooking(edition(open));
    // The festival styled Pulse Minor takes its own style and the one below it, but not pulse
    // above it nor the unrelated hush act.
    EXPECT_EQ(bill(edition(styled)), (std::vector<Integer>{sub, subsub}));
    // With no style every act qualifies, listed by popularity: 60, 55, 50, 40.
    EXPECT_EQ(bill(edition(open)), (std::vector<Integer>{parent, other, sub, subsub}));
}

// A full day takes no entry: the gig moves to the next day with room, the
// gigs after it keep after it, and the edition still plays. An edition one
// of whose gigs no day of the month after its own can take is not made at
// all: an edition is whole or nothing.
TEST_F(Festivals, AGigOnAFullDayMovesToTheNextDayWithRoomOrTheEditionIsNotMade) {
    const Integer head = act("Amber Vale", 2, 0, 45);
    const Integer fest = festival("Kestrel Fields", 50, 3, {inDays(40), inDays(41), inDays(80)}, {londonHall});
    // Day 40 alone is full, so the first gig moves to day 41 and the second, due on 41, must move
    // to 42 to stay after it.
    fillScheduleDays(g(), inDays(40), 1);
    // Days 80 to 84 are full, so the third gig lands on day 85.
    fillScheduleDays(g(), inDays(80), 5);
    scheduleFestivals(g(), 2004);
    TourRecord t = edition(fest);
    ASSERT_EQ(t.gigCount, 3);
    const auto gigs = gigsOf(t);
    for (std::size_t k = 0; k < gigs.size(); ++k) {
        EXPECT_EQ(gigs[k].date, inDays(k < 2 ? 41 + static_cast<int>(k) : 85));
        readDaySchedule(g(), gigs[k].date);
        // The moved gig's gig-day entry is the first entry of its new day.
        const ScheduleEntry e = get<ScheduleEntry>(g().buf.daySchedule.entryIds[0]);
        EXPECT_EQ(e.entryType, kGigDay);
        EXPECT_EQ(e.refId, gigs[k].id);
    }

    runBooking(t);
    g().gameDate = inDays(41);
    // Two days from day 41 cover both moved gigs, which then have a rating and add two gigs to the
    // act's count.
    runDays(g(), 2);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_GT(get<GigRecord>(static_cast<std::int32_t>(gigs[k].id)).rating, 0);
    EXPECT_EQ(get<BandRecord>(head).gigCount, 2);

    // The last of three gigs on a month of full days: no tour, gig or entry of it is written.
    const Integer crowded = festival("Stonecrop", 50, 3, {inDays(60), inDays(61), inDays(100)}, {leedsHall});
    // Thirty-two full days from day 100 leave no day with room in the month after it, so the whole
    // edition is refused.
    fillScheduleDays(g(), inDays(100), 32);
    const auto tours = nextRecord(g(), kTourFile), gigFiles = nextRecord(g(), kGigFile);
    const auto entries = nextRecord(g(), kScheduleFile);
    const long refused = g().scheduleTally.refusedFullDay;
    scheduleFestivals(g(), 2004);
    // The refusal is counted once for the edition, not once per gig.
    EXPECT_EQ(g().scheduleTally.refusedFullDay, refused + 1);
    EXPECT_EQ(edition(crowded).festivalId, 0);
    EXPECT_EQ(nextRecord(g(), kTourFile), tours);
    EXPECT_EQ(nextRecord(g(), kGigFile), gigFiles);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), entries);
}

// The question to a player's act goes on the next day with room; an act that
// no day can ask takes no place, is not counted and leaves the cap as it was.
TEST_F(Festivals, AnInvitationOnAFullDayMovesOrTheActIsNotCountedNorLowersTheCap) {
    const Integer mine = act("Glass Orchard", 4, player, 70);
    const Integer a = act("Amber Vale", 2, 0, 60), b = act("Brine", 2, 0, 50);
    const Integer fest = festival("Lowmarsh", 80, 3, {inDays(70)}, {londonHall});
    scheduleFestivals(g(), 2004);
    // Day 1 is full, so the question that would go on day 1 goes on day 2.
    fillScheduleDays(g(), inDays(1), 1);
    runBooking(edition(fest));
    auto questions = entriesOfType(kFestivalLineupQuestion);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].bandId, mine);
    EXPECT_EQ(questions[0].date, inDays(2));
    EXPECT_EQ(newsAbout("invited to play at Lowmarsh").size(), 1u);

    const Integer later = festival("Highmoor", 80, 3, {inDays(75)}, {leedsHall});
    scheduleFestivals(g(), 2004);
    // Days 1 to 40 are full, so the Highmoor question finds no day and is not asked.
    fillScheduleDays(g(), inDays(1), 40);
    runBooking(edition(later));
    EXPECT_EQ(entriesOfType(kFestivalLineupQuestion).size(), 1u);
    EXPECT_EQ(newsAbout("invited to play at Highmoor").size(), 0u);
    const TourRecord t = edition(later);
    EXPECT_EQ(bill(t), (std::vector<Integer>{a, b}));
    // Two places filled give actCount 1; the unasked player's act is not counted.
    EXPECT_EQ(t.actCount, 1);

    // Nor does the cap fall for it: at status 90 the act of 89 still takes
    // the first place under the cap of 90, and the cap then falls to 88.
    const Integer star = act("Bright Shoal", 2, player, 90);
    const Integer x = act("Cinder Reach", 2, 0, 89), y = act("Dune Hollow", 2, 0, 87);
    // Days 1 to 40 are still full, so the player's act of 90 cannot be asked and takes neither a
    // place nor the cap.
    const Integer top = festival("Greyfell", 90, 2, {inDays(80)}, {glasgowHall});
    scheduleFestivals(g(), 2004);
    runBooking(edition(top));
    EXPECT_EQ(bill(edition(top)), (std::vector<Integer>{x, y}));
    EXPECT_TRUE(newsAbout("invited to play at Greyfell").empty());
    (void)star;
}

TEST_F(Festivals, ThePlayersActIsInvitedAndJoinsTheBillAtTheOfferedPlace) {
    const Integer mine = act("Glass Orchard", 4, player, 70);
    const Integer a = act("Amber Vale", 2, 0, 60), b = act("Brine", 2, 0, 50), c = act("Cinder", 2, 0, 40);
    const Integer fest = festival("Lowmarsh", 80, 3, {inDays(70)}, {londonHall});
    scheduleFestivals(g(), 2004);
    TourRecord t = edition(fest);
    runBooking(t);
    t = edition(fest);
    // The player's act of 70 would rank first, but until it accepts the bill holds only the
    // computer acts.
    EXPECT_EQ(bill(t), (std::vector<Integer>{a, b, c}));
    EXPECT_EQ(t.actCount, 2);

    const auto questions = entriesOfType(kFestivalLineupQuestion);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].bandId, mine);
    // A lone question, not part of a chain, has chainId 0.
    EXPECT_EQ(questions[0].chainId, 0);
    EXPECT_EQ(questions[0].refId, t.gigIds[0]);
    // With every day free the question goes on the day after today.
    EXPECT_EQ(questions[0].date, inDays(1));
    const auto invitations = newsAbout("invited to play at Lowmarsh");
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].headline.str(), "Glass Orchard invited to play at Lowmarsh");
    EXPECT_EQ(invitations[0].text.str(),
              "Glass Orchard have been invited to play at the next Lowmarsh. If you choose to accept this offer the "
              "band will appear 1st on the bill and will play 1 gig on " +
                  shortDate(inDays(70)) + ". Do you want to accept the offer?");
    EXPECT_EQ(invitations[0].category, kNewsQuestion);
    // The news item's refId links it to its schedule question through the question's ownId.
    EXPECT_EQ(invitations[0].refId, questions[0].ownId);

    accept(mine, t, 0);
    t = edition(fest);
    // Accepting at the first place shifts a and b down and pushes Cinder, the last, off the
    // three-place bill.
    EXPECT_EQ(bill(t), (std::vector<Integer>{mine, a, b}));
    EXPECT_EQ(t.actCount, 2);
    EXPECT_TRUE(newsAbout("removed from").empty());  // Cinder is not the player's
}

TEST_F(Festivals, AThreeGigInvitationGivesTheDatesAndASoloArtistsName) {
    const Integer solo = act("Mara Quill", 1, player, 70);
    const Integer fest = festival("Three Rivers", 80, 3, {inDays(70), inDays(71), inDays(72)}, {londonHall});
    scheduleFestivals(g(), 2004);
    runBooking(edition(fest));
    const auto invitations = newsAbout("invited to play at Three Rivers");
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].text.str(),
              "Mara Quill has been invited to play at the next Three Rivers. If you choose to accept this offer Nell "
              "will appear 1st on the bill and will play 3 gigs from " +
                  shortDate(inDays(70)) + " to " + shortDate(inDays(72)) + ". Do you want to accept the offer?");
    (void)solo;
}

TEST_F(Festivals, AnActPushedOffAFullBillLeavesEveryGigAndThePlayerIsTold) {
    const Integer a = act("Amber Vale", 2, 0), b = act("Brine", 2, 0), c = act("Cinder", 2, player);
    const Integer p = act("Pale Harbour", 2, player);
    const Integer fest = festival("Saltings", 80, 3, {inDays(70)}, {londonHall});
    // The bill is set up on three gigs, so the act pushed off must be removed from each of them;
    // bill() checks they still match.
    TourRecord t = editionWithBill(fest, {inDays(70), inDays(71), inDays(73)}, {a, b, c});
    // Slot 1 puts the new act second, between a and b, and pushes Cinder, the last, off.
    accept(p, t, 1);
    t = get<TourRecord>(t.id);
    EXPECT_EQ(bill(t), (std::vector<Integer>{a, p, b}));
    EXPECT_EQ(t.actCount, 2);
    // Cinder no longer plays or counts as busy on the festival's days.
    g().store.read(kBandFile, c, g().buf.band);
    // After removal Cinder has no entry left on a festival day.
    EXPECT_EQ(bandEntryOn(g(), 1, inDays(71)), 0);
    const auto removed = newsAbout("Cinder removed from Saltings");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].text.str(),
              "The organisers of this year's Saltings have informed you that as a result of a change in the lineup "
              "the services of Cinder are no longer required.");
    // The removal news carries today's date even though the gigs lie weeks ahead.
    EXPECT_EQ(removed[0].date, inDays(0)) << "never dated after the game date";
}

TEST_F(Festivals, AnActOnOneBillCannotJoinAnotherOnTheSameDay) {
    const Integer solo = act("Mara Quill", 1, player);
    const Integer x = act("Amber Vale", 2, 0);
    const Integer first = festival("North Strand", 80, 3, {inDays(70)}, {londonHall});
    const Integer second = festival("South Strand", 80, 3, {inDays(70)}, {leedsHall});
    const TourRecord t1 = editionWithBill(first, {inDays(70)}, {x});
    const TourRecord t2 = editionWithBill(second, {inDays(70)}, {});
    // Accepted at slot 1 of a bill whose second place is free, so the bill becomes x then the solo
    // act.
    accept(solo, t1, 1);
    EXPECT_EQ(bill(get<TourRecord>(t1.id)), (std::vector<Integer>{x, solo}));
    accept(solo, t2, 0);
    // The second acceptance is refused because the act already plays another festival on the same
    // day, so the second bill stays empty.
    EXPECT_TRUE(bill(get<TourRecord>(t2.id)).empty());
    const auto refused = newsAbout("Mara Quill cannot appear at South Strand");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text.str(),
              "Mara Quill has informed you that she is no longer free to appear at this year's South Strand");
    // A refusal is posted as a notice, not a question, and uses "she" for this solo act.
    EXPECT_EQ(refused[0].category, kNewsNotice);
}

TEST_F(Festivals, ABookingOfThePlayersActsAloneCountsTheActsItPlaces) {
    // Every act found is the player's: the bill stays empty and counts 0; each
    // acceptance then counts the bill as it stands.
    const Integer p1 = act("Glass Orchard", 2, player, 70), p2 = act("Pale Harbour", 2, player, 60);
    const Integer fest = festival("Quiet Acre", 80, 3, {inDays(70)}, {londonHall});
    scheduleFestivals(g(), 2004);
    runBooking(edition(fest));
    TourRecord t = edition(fest);
    EXPECT_TRUE(bill(t).empty());
    EXPECT_EQ(t.actCount, 0);
    // Each of the player's two acts is asked, one question each.
    EXPECT_EQ(entriesOfType(kFestivalLineupQuestion).size(), 2u);
    accept(p1, t, 0);
    t = edition(fest);
    // One act placed counts as 0, matching the rule that actCount is the number placed less one.
    EXPECT_EQ(t.actCount, 0);
    accept(p2, t, 1);
    t = edition(fest);
    EXPECT_EQ(bill(t), (std::vector<Integer>{p1, p2}));
    // Two acts placed give actCount 1.
    EXPECT_EQ(t.actCount, 1);
}

TEST_F(Festivals, ABookingInvitesEveryOneOfManyPlayersActsOnce) {
    std::vector<Integer> mine;
    // Forty-five acts of the player, all of popularity 30.
    for (int i = 0; i < 45; ++i) mine.push_back(act(("Mine " + std::to_string(i)).c_str(), 2, player, 30));
    const Integer a = act("Amber Vale", 2, 0, 10);
    const Integer fest = festival("Long Meadow", 80, 3, {inDays(70)}, {londonHall});
    scheduleFestivals(g(), 2004);
    runBooking(edition(fest));
    const auto questions = entriesOfType(kFestivalLineupQuestion);
    ASSERT_EQ(questions.size(), 45u);
    std::vector<Integer> asked;
    for (const ScheduleEntry& e : questions) asked.push_back(e.bandId);
    // Each act is asked once, in the order the acts were made.
    EXPECT_EQ(asked, mine);
    // None of the player's acts takes a place until it accepts, so the single computer act is the
    // whole bill.
    EXPECT_EQ(bill(edition(fest)), (std::vector<Integer>{a}));
}

}  // namespace
