// Tours: booking gigs with their travel and rest days, dates and bills,
// cancelling, and the support invitation.
#include <gtest/gtest.h>

#include "engine/schedule.h"
#include "game/handlers.h"
#include "live/tours.h"
#include "live_world.h"
#include "recordstore/dates.h"
#include "recordstore/news.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class Tours : public LiveWorld {};

TEST_F(Tours, TheFirstGigWritesOnlyItsGigDayAndKeepsTheTravelPassed) {
    const Integer star = act("Glass Orchard", 4, player);
    const Integer t = tour(star);
    EXPECT_EQ(g().buf.tour.productId, -1);
    EXPECT_EQ(g().buf.tour.gigCount, 0);

    EXPECT_EQ(book(londonHall, 10, 3), 3);
    const GigRecord gig = g().buf.gig;
    EXPECT_EQ(gig.bandIds[0], star);
    EXPECT_EQ(gig.bandIds[1], 0);
    EXPECT_EQ(gig.venueId, londonHall);
    EXPECT_EQ(gig.tourId, t);
    EXPECT_EQ(gig.attendance + gig.rating + gig.profit + gig.actScores[0], 0);
    EXPECT_EQ(get<TourRecord>(t).gigIds[0], gig.id);
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(listedOn(d).empty()) << d;
    EXPECT_EQ(listedOn(10), (std::vector<Listed>{{kGigDay, star, gig.id}}));
}

// After a first gig in London on day 10: the next gig's travel and rest
// days, by venue, travel passed and day.
TEST_F(Tours, TravelAndRestDaysFollowThePreviousGig) {
    struct Case {
        const char* what;
        Integer venue;
        Byte travel;
        int day;
        std::vector<Byte> between;  // types listed on days 11 .. day - 1
        Byte rest;
    };
    const Integer star = act("Glass Orchard", 4, player);
    const std::vector<Case> cases = {
        {"same city, the next day", londonClub, 1, 1, {}, 0},
        {"same country, three days after", leedsHall, 2, 3, {kTravelDay, kTravelDay}, 0},
        {"same country, five days after", leedsHall, 2, 5, {kTravelDay, kTravelDay, kRestDay, kRestDay}, 2},
    };
    int base = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tour(star);
        book(londonHall, base);
        const Long first = g().buf.gig.id;
        EXPECT_EQ(book(c.venue, base + c.day, c.travel), c.rest);
        const Long second = g().buf.gig.id;
        if (c.day == 1) {
            // A gig on the last travel day shares its day with it.
            EXPECT_EQ(listedOn(base + 1), (std::vector<Listed>{{kTravelDay, star, first}, {kGigDay, star, second}}));
        } else {
            for (std::size_t i = 0; i < c.between.size(); ++i)
                EXPECT_EQ(listedOn(base + 1 + static_cast<int>(i)), (std::vector<Listed>{{c.between[i], star, first}}));
            EXPECT_EQ(listedOn(base + c.day), (std::vector<Listed>{{kGigDay, star, second}}));
        }
        base += 20;
    }
}

TEST_F(Tours, ALaterGigTakesOverTheSupportActsOfThePreviousOne) {
    const Integer star = act("Glass Orchard", 4, player);
    const Integer a = act("Tin Kestrel", 2, 0);
    tour(star);
    book(londonHall, 10);
    addSupport({a});
    book(leedsHall, 13, 2);
    EXPECT_EQ(g().buf.gig.bandIds[0], star);
    EXPECT_EQ(g().buf.gig.bandIds[1], a);
    EXPECT_EQ(g().buf.gig.venueId, leedsHall);
}

TEST_F(Tours, NextGigDateOfAnEmptyTourIsSixWeeksOutOrOneInModeThree) {
    const Integer star = act("Glass Orchard", 4, player);
    tour(star);
    Byte travel = 9;
    EXPECT_EQ(nextTourGigDate(g(), travel, 0), addDays(g().gameDate, 42));
    EXPECT_EQ(travel, 0);
    EXPECT_EQ(nextTourGigDate(g(), travel, 3), addDays(g().gameDate, 7));
    // With a gig in Glasgow booked: the day of its travel to the next venue.
    book(glasgowHall, 10);
    g().store.read(kVenueFile, parisHall, g().buf.venue);
    EXPECT_EQ(nextTourGigDate(g(), travel, 0), addDays(g().gameDate, 13));
    EXPECT_EQ(travel, 3);  // Scotland to France: two countries of one continent
}

TEST_F(Tours, LastGigOfBandLooksAtEachTourLastGigAndKeepsTheLowerTourOnATie) {
    const Integer star = act("Glass Orchard", 4, player);
    const Integer other = act("Tin Kestrel", 2, 0);
    g().store.read(kBandFile, star, g().buf.band);
    EXPECT_EQ(lastGigOfBand(g()), 0);

    tour(star);
    book(londonHall, 10);
    book(leedsHall, 20, 2);
    const Long firstTourLast = g().buf.gig.id;
    // A support place on another tour whose last gig falls on the same day.
    tour(other);
    book(parisHall, 5);
    book(parisHall, 20, 1);
    addSupport({star});
    g().store.read(kBandFile, star, g().buf.band);
    EXPECT_EQ(lastGigOfBand(g()), firstTourLast);
    // A later last gig as a support act wins.
    book(parisHall, 25, 1);
    const Long later = g().buf.gig.id;
    g().store.read(kBandFile, star, g().buf.band);
    EXPECT_EQ(lastGigOfBand(g()), later);
}

TEST_F(Tours, RemovingASupportActClosesTheGapOnEveryGig) {
    const Integer h = act("Glass Orchard", 4, player);
    const Integer a = act("Tin Kestrel", 2, 0), b = act("Fen Lanterns", 3, 0), c = act("Rook Parade", 1, 0);
    struct Case {
        Integer removed;
        std::vector<Integer> left;
    };
    int day = 10;
    for (const Case& k : {Case{a, {b, c}}, Case{b, {a, c}}, Case{c, {a, b}}}) {
        SCOPED_TRACE(k.removed);
        tour(h);
        book(londonHall, day);
        book(leedsHall, day + 3, 2);
        addSupport({a, b, c});
        const TourRecord t = g().buf.tour;
        g().store.read(kBandFile, k.removed, g().buf.band);
        removeBandFromTour(g());
        for (int i = 0; i < 2; ++i) {
            const GigRecord gig = get<GigRecord>(t.gigIds[static_cast<std::size_t>(i)]);
            EXPECT_EQ(std::vector<Integer>(gig.bandIds.begin(), gig.bandIds.begin() + 4),
                      (std::vector<Integer>{h, k.left[0], k.left[1], 0}));
        }
        day += 10;
    }
}

TEST_F(Tours, BillMembershipAndFreeDaysFollowTheBill) {
    const Integer h = act("Glass Orchard", 4, player);
    const Integer a = act("Tin Kestrel", 2, 0), outsider = act("Rook Parade", 1, 0);
    tour(h);
    // A tour without gigs: only its headliner is on its bill.
    g().store.read(kBandFile, a, g().buf.band);
    EXPECT_FALSE(isBandOnTourBill(g()));
    book(londonHall, 10);
    addSupport({a});
    const TourRecord t = g().buf.tour;
    for (auto [who, on] : {std::pair{h, true}, std::pair{a, true}, std::pair{outsider, false}}) {
        g().store.read(kBandFile, who, g().buf.band);
        g().buf.tour = t;
        EXPECT_EQ(isBandOnTourBill(g()), on) << who;
    }
    // One gig: its single day is the one asked about.
    g().store.read(kBandFile, outsider, g().buf.band);
    g().buf.tour = t;
    EXPECT_TRUE(bandFreeForTour(g()));
    g().store.read(kBandFile, a, g().buf.band);
    g().buf.tour = t;
    EXPECT_FALSE(bandFreeForTour(g()));
    // The date range names the first and last gig in the short date form.
    g().buf.tour = t;
    EXPECT_EQ(tourDateRange(g()), "15/08/2004 to 15/08/2004");
}

TEST_F(Tours, CancellingStopsEveryGigTravelAndRestDayButKeepsThemListed) {
    const Integer h = act("Glass Orchard", 4, player);
    const Integer a = act("Tin Kestrel", 2, 0);
    const Integer t = tour(h);
    book(londonHall, 10);
    book(leedsHall, 15, 2);
    book(glasgowHall, 18, 3);  // on the last of its travel days
    addSupport({a});
    cancelTour(g());

    const TourRecord after = get<TourRecord>(t);
    EXPECT_EQ(after.headlineBandId, 0);
    EXPECT_EQ(after.gigCount, 3);
    int listed = 0;
    for (int d = 10; d <= 18; ++d)
        for (const Listed& e : listedOn(d)) {
            EXPECT_EQ(e.type, 0) << d;
            ++listed;
        }
    EXPECT_EQ(listed, 10);  // three gig days, five travel days, two rest days
    for (int i = 0; i < 3; ++i) {
        const GigRecord gig = get<GigRecord>(after.gigIds[static_cast<std::size_t>(i)]);
        EXPECT_EQ(gig.bandIds[0], 0);
        EXPECT_EQ(gig.bandIds[1], 0);
    }
    // The days are free again, and nothing runs on them.
    for (Integer who : {h, a}) {
        g().store.read(kBandFile, who, g().buf.band);
        EXPECT_EQ(bandEntryOn(g(), 1, addDays(g().gameDate, 15)), 0);
    }
    // A band of the same energy with no tour at all: the cancelled days cost nothing.
    const Integer control = act("Still Water", 4, player);
    for (Integer who : {h, control}) edit(who, [](BandRecord&) {});
    runDays(g(), 21);
    EXPECT_EQ(get<GigRecord>(after.gigIds[0]).attendance, 0);
    EXPECT_EQ(get<BandRecord>(h).gigCount, 0);
    EXPECT_EQ(energies(h), energies(control));
}

TEST_F(Tours, CancellingATourWithoutGigsOnlyClearsItsHeadliner) {
    const Integer h = act("Glass Orchard", 4, player);
    const Integer t = tour(h);
    const Long entries = nextRecord(g(), kScheduleFile);
    cancelTour(g());
    EXPECT_EQ(get<TourRecord>(t).headlineBandId, 0);
    EXPECT_EQ(get<TourRecord>(t).productId, -1);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), entries);
}

TEST_F(Tours, BookingIsRefusedWholeWhenADayIsFull) {
    const Integer h = act("Glass Orchard", 4, player);
    tour(h);
    book(londonHall, 10);
    // Fill day 12, a travel day of the next booking.
    ScheduleEntry filler;
    filler.entryType = kImageReport;
    filler.date = addDays(g().gameDate, 12);
    std::vector<ScheduleEntry> many(DaySchedule::kSlots, filler);
    ASSERT_EQ(addScheduleEntries(g(), many), static_cast<std::size_t>(DaySchedule::kSlots));
    const Long entries = nextRecord(g(), kScheduleFile);
    const Long gigs = nextRecord(g(), kGigFile);
    g().store.read(kVenueFile, leedsHall, g().buf.venue);
    Byte travel = 2;
    EXPECT_FALSE(bookGig(g(), addDays(g().gameDate, 14), travel));
    EXPECT_EQ(travel, 2);
    EXPECT_EQ(g().buf.tour.gigCount, 1);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), entries);
    EXPECT_EQ(nextRecord(g(), kGigFile), gigs);
}

// A gig goes no further ahead than the schedule plans: one on its last day is
// filed with its travel and rest days; one a day later, first gig or next,
// is refused whole, so no gig is counted that would never take place.
TEST_F(Tours, NoGigIsBookedPastTheLastPlannedDay) {
    const Date last = dateSerial(2004 + kScheduleYearsAhead, 12, 31);
    const Integer h = act("Glass Orchard", 4, player);
    const int toLast = daysBetween(g().gameDate, last);
    tour(h);
    const Long entries = nextRecord(g(), kScheduleFile);
    const Long gigs = nextRecord(g(), kGigFile);
    g().store.read(kVenueFile, londonHall, g().buf.venue);
    Byte travel = 0;
    EXPECT_FALSE(bookGig(g(), addDays(last, 1), travel));
    EXPECT_EQ(g().buf.tour.gigCount, 0);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), entries);
    EXPECT_EQ(nextRecord(g(), kGigFile), gigs);

    book(londonHall, toLast - 3);
    const Long first = g().buf.gig.id;
    g().store.read(kVenueFile, leedsHall, g().buf.venue);
    travel = 2;
    EXPECT_FALSE(bookGig(g(), addDays(last, 1), travel));
    EXPECT_EQ(g().buf.tour.gigCount, 1);
    EXPECT_TRUE(listedOn(toLast - 2).empty());
    EXPECT_EQ(nextRecord(g(), kGigFile), gigs + 1);

    EXPECT_EQ(book(leedsHall, toLast, 2), 0);
    for (int d : {toLast - 2, toLast - 1}) EXPECT_EQ(listedOn(d), (std::vector<Listed>{{kTravelDay, h, first}})) << d;
    EXPECT_EQ(listedOn(toLast), (std::vector<Listed>{{kGigDay, h, g().buf.gig.id}}));
}

TEST_F(Tours, TheInvitationNamesTheAreaTheDatesAndTheGigCount) {
    // A solo headliner: the words agree with her.
    const Integer h = act("Mira Solenne", 1, rivalLabel());
    const Integer guest = act("Glass Orchard", 4, player);
    struct Case {
        Byte country;
        const char* region;
        const char* area;
    };
    // An area is named with its capital, as a nationality is; a global tour is no area's name.
    for (const Case& c : {Case{static_cast<Byte>(france), "", "French"}, Case{0, "E", "European"},
                          Case{0, "A", "Asian"}, Case{0, "O", "Oceanic"}, Case{0, "N", "North American"},
                          Case{0, "S", "South American"}, Case{0, "F", "African"}, Case{0, "X", "global"}}) {
        SCOPED_TRACE(c.area);
        tour(h, c.country, c.region);
        book(parisHall, 20);
        book(parisHall, 22, 1);
        ScheduleEntry e;
        e.entryType = kTourSupportInvitation;
        e.bandId = guest;
        e.refId = g().buf.gig.id;
        const Long entry = fileToday(e);
        const std::int32_t before = nextRecord(g(), kNewsFile);
        checkDaysSchedule(g());
        ASSERT_EQ(nextRecord(g(), kNewsFile), before + 1);
        const NewsItem item = get<NewsItem>(before);
        EXPECT_EQ(item.headline.str(), "Glass Orchard invited to tour with Mira Solenne");
        EXPECT_EQ(item.text.str(), std::string("Mira Solenne has invited Glass Orchard to support her on her forthcoming ") +
                                       c.area +
                                       " tour. The tour takes place from 25/08/2004 to 27/08/2004 and will consist of 2 "
                                       "gigs. Allow Glass Orchard to play the tour?");
        EXPECT_EQ(item.category, kNewsQuestion);
        EXPECT_EQ(item.refId, entry);
        EXPECT_FALSE(item.mustAnswer);
        cancelTour(g());
    }
}

}  // namespace

namespace {

TEST_F(Tours, TheTourAreaPicksTheMarketOrTheWorldFigure) {
    const Integer band = act("Glass Orchard", 4, player);
    edit(band, [](BandRecord& b) { b.reputation = {10, 20, 30, 40, 50}; });
    struct Case {
        Integer country;
        const char* region;
        Byte popularity;
    };
    // UK, Europe, North America, Oceania, and (80 + 200 + 210 + 200 + 150) / 33 for the world.
    for (const Case& c : {Case{1, "", 10}, Case{france, "", 30}, Case{0, "N", 20}, Case{0, "O", 40}, Case{0, "X", 25}}) {
        tour(band, c.country, c.region);
        EXPECT_EQ(tourMarketPopularity(g()), c.popularity) << c.country << c.region;
    }
}

}  // namespace
