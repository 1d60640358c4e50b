// Gig days played through the daily turn: a tour of the player's band with a
// support act, and a festival gig.
#include <gtest/gtest.h>

#include "engine/schedule.h"
#include "live/gigday.h"
#include "live_world.h"
#include "recordstore/news.h"
#include "recordstore/wording.h"
#include "talent/contracts.h"
#include "talent/retirement.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class GigDay : public LiveWorld {
protected:
    // A festival edition of one gig at the Toronto dome on the day, with the
    // bill, its gig day filed; returns the edition.
    Integer festivalOn(int day, std::vector<Integer> acts) {
        FestivalRecord f;
        f.name = "Meadowlight";
        f.status = 50;
        f.festivalValue = 5;
        f.gigCount = 1;
        TourRecord t;
        t.festivalId = static_cast<Integer>(append(f));
        t.gigCount = 1;
        t.actCount = static_cast<Byte>(acts.size() - 1);
        t.id = static_cast<Integer>(append(t));
        GigRecord gig;
        for (std::size_t k = 0; k < acts.size(); ++k) gig.bandIds[k] = acts[k];
        gig.venueId = torontoHall;
        gig.tourId = t.id;
        gig.date = addDays(g().gameDate, day);
        t.gigIds[0] = append(gig);
        g().store.write(kTourFile, t.id, t);
        ScheduleEntry e;
        e.entryType = kGigDay;
        e.refId = t.gigIds[0];
        e.date = gig.date;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return t.id;
    }
    std::vector<Integer> billOf(Long gigNo) {
        std::vector<Integer> out;
        for (Integer b : get<GigRecord>(static_cast<std::int32_t>(gigNo)).bandIds)
            if (b != 0) out.push_back(b);
        return out;
    }
    void retire(Integer bandId) {
        g().store.read(kBandFile, bandId, g().buf.band);
        bandRetires(g(), 1);
    }
};

TEST_F(GigDay, AThreeGigTourIsPlayedPaidRatedAndReviewed) {
    const Integer head = act("Glass Orchard", 4, player, 50);
    const Integer support = act("Tin Kestrel", 2, 0, 30);
    const Integer t = tour(head);
    book(londonHall, 2);
    const Byte rest = book(leedsHall, 7, 2);
    EXPECT_EQ(rest, 2);
    book(glasgowHall, 12, 3);
    addSupport({support});
    TourRecord booked = get<TourRecord>(t);
    booked.content = booked.hospitality = booked.accommodation = 2;
    g().store.write(kTourFile, t, booked);

    // Travel and rest days keep both bands busy.
    for (Integer who : {head, support}) {
        g().store.read(kBandFile, who, g().buf.band);
        for (int d : {2, 3, 5, 8, 11, 12}) EXPECT_NE(bandEntryOn(g(), 1, addDays(g().gameDate, d)), 0) << who << " " << d;
        EXPECT_EQ(bandEntryOn(g(), 1, addDays(g().gameDate, 13)), 0);
    }

    const std::int32_t firstNews = nextRecord(g(), kNewsFile);
    const LabelRecord labelBefore = get<LabelRecord>(player);
    runDays(g(), 13);

    double ratings = 0;
    for (int i = 0; i < 3; ++i) {
        const GigRecord gig = get<GigRecord>(booked.gigIds[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(i);
        EXPECT_GT(gig.attendance, 0);
        EXPECT_NE(gig.profit, 0);
        EXPECT_GT(gig.actScores[0], 0);
        EXPECT_GT(gig.actScores[1], 0);
        EXPECT_EQ(gig.rating, gig.actScores[0]);
        ratings += gig.rating;
    }
    EXPECT_FLOAT_EQ(get<TourRecord>(t).averageRating, static_cast<float>(ratings / 3));
    for (Integer who : {head, support}) EXPECT_EQ(get<BandRecord>(who).gigCount, 3);
    EXPECT_NE(get<BandRecord>(head).bestGigId, 0);
    EXPECT_EQ(get<BandRecord>(support).bestGigId, 0);
    // The headliner's popularity moved with its scores; points follow.
    EXPECT_NE(get<BandRecord>(head).points, BandRecord{}.points);

    // One review per gig, in the news of each gig day.
    int reviews = 0;
    for (std::int32_t n = firstNews; n < nextRecord(g(), kNewsFile); ++n) {
        const NewsItem item = get<NewsItem>(n);
        if (item.headline.str().rfind("Glass Orchard ", 0) == 0 && item.category == kNewsNotice) ++reviews;
    }
    EXPECT_EQ(reviews, 3);
    // The takings went to the members or the label.
    const LabelRecord labelAfter = get<LabelRecord>(player);
    const auto& before = labelBefore.ledgers[kLedgerThisMonth].slots;
    const auto& after = labelAfter.ledgers[kLedgerThisMonth].slots;
    const bool moved = get<ArtistRecord>(get<BandRecord>(head).memberIds[0]).earnings != 0 || before != after;
    EXPECT_TRUE(moved);
    EXPECT_NE(get<ArtistRecord>(get<BandRecord>(support).memberIds[0]).earnings, 0);
}

TEST_F(GigDay, AFestivalGigCountsItsCrowdAndChangesNoMoney) {
    const Integer a = act("Glass Orchard", 4, player, 60), b = act("Tin Kestrel", 2, 0, 40);
    FestivalRecord f;
    f.name = "Meadowlight";
    f.status = 50;
    f.festivalValue = 3;
    f.gigCount = 1;
    const Integer fest = static_cast<Integer>(append(f));
    TourRecord t;
    t.festivalId = fest;
    t.actCount = 1;
    const Integer tourNo = static_cast<Integer>(append(t));
    GigRecord gig;
    gig.bandIds[0] = a;
    gig.bandIds[1] = b;
    gig.venueId = torontoHall;
    gig.tourId = tourNo;
    gig.date = addDays(g().gameDate, 1);
    const Long gigNo = append(gig);
    t = get<TourRecord>(tourNo);
    t.gigCount = 1;
    t.gigIds[0] = gigNo;
    g().store.write(kTourFile, tourNo, t);
    ScheduleEntry e;
    e.entryType = kGigDay;
    e.refId = gigNo;
    e.date = addDays(g().gameDate, 1);
    ASSERT_TRUE(addScheduleEntry(g(), e));

    const LabelRecord before = get<LabelRecord>(player);
    const std::int32_t firstNews = nextRecord(g(), kNewsFile);
    runDays(g(), 2);
    const GigRecord played = get<GigRecord>(static_cast<std::int32_t>(gigNo));
    EXPECT_GE(played.attendance, 18728 - 1872);
    EXPECT_LE(played.attendance, 18728 + 1872);
    EXPECT_EQ(played.profit, 0);
    EXPECT_GT(played.rating, 0);
    // Nothing recouped from the acts, no loss paid for them.
    const LabelRecord after = get<LabelRecord>(player);
    const auto& slots = after.ledgers[kLedgerThisMonth].slots;
    EXPECT_EQ(slots[112 - 108], before.ledgers[kLedgerThisMonth].slots[112 - 108]);
    EXPECT_EQ(slots[107 - 94], before.ledgers[kLedgerThisMonth].slots[107 - 94]);
    for (Integer who : {a, b}) {
        EXPECT_EQ(get<BandRecord>(who).advancesPaid.raw, 0);
        EXPECT_EQ(get<ArtistRecord>(get<BandRecord>(who).memberIds[0]).earnings, 0);
        EXPECT_EQ(get<BandRecord>(who).gigCount, 1);
    }
    // The edition's last gig, with the player's act on the bill: one festival review.
    int reviews = 0;
    for (std::int32_t n = firstNews; n < nextRecord(g(), kNewsFile); ++n)
        reviews += get<NewsItem>(n).headline.str().find("Meadowlight") != std::string::npos;
    EXPECT_EQ(reviews, 1);
}

// An act that retires leaves the bills of the days to come, a tour's support
// places and a festival's places closing up; the gigs it played keep their
// bill, and the gigs to come play without it.
TEST_F(GigDay, ARetiredActLeavesTheBillsToComeAndPlaysNoMore) {
    const Integer head = act("Glass Orchard", 4, 0, 50);
    const Integer leaving = act("Tin Kestrel", 2, 0, 30), stays = act("Pale Vane", 2, 0, 30);
    const Integer x = act("Ash Lantern", 3, 0, 40), y = act("Reed Hollow", 3, 0, 40);
    const Integer t = tour(head);
    book(londonHall, 2);
    book(leedsHall, 7, 2);
    book(glasgowHall, 12, 3);
    addSupport({leaving, stays});
    const Integer fest = festivalOn(14, {leaving, x, y});

    runDays(g(), 3);  // the first gig is played with both support acts
    retire(leaving);
    const TourRecord booked = get<TourRecord>(t);
    EXPECT_EQ(booked.actCount, 1);
    EXPECT_EQ(billOf(booked.gigIds[0]), (std::vector<Integer>{head, leaving, stays}));
    for (int i : {1, 2}) EXPECT_EQ(billOf(booked.gigIds[static_cast<std::size_t>(i)]), (std::vector<Integer>{head, stays}));
    const TourRecord edition = get<TourRecord>(fest);
    EXPECT_EQ(billOf(edition.gigIds[0]), (std::vector<Integer>{x, y}));
    EXPECT_EQ(edition.actCount, 1);

    runDays(g(), 12);
    EXPECT_EQ(get<BandRecord>(leaving).gigCount, 1);
    EXPECT_EQ(get<BandRecord>(stays).gigCount, 3);
    for (Integer who : {x, y}) EXPECT_EQ(get<BandRecord>(who).gigCount, 1);
    EXPECT_GT(get<GigRecord>(static_cast<std::int32_t>(edition.gigIds[0])).rating, 0);
}

// A headliner that retires takes its gigs to come with it: they are
// cancelled, the support acts are free on those days, the gigs played keep
// their bills and figures, and the player hears of his act's lost dates.
TEST_F(GigDay, ARetiredHeadlinersGigsToComeAreCancelledAndItsSupportActsFreed) {
    struct Case {
        const char* headliner;
        int members;
        int daysBeforeRetiring;  // the tour plays on days 2, 7 and 10
        int gigsPlayed;
        const char* body;
    } cases[] = {
        {"Glass Orchard", 4, 3, 1,
         "Following the retirement of Glass Orchard, the remaining 2 gigs of their tour have been cancelled. "
         "Tin Kestrel are no longer booked to support them and are free on those dates."},
        {"Mira Holt", 1, 8, 2,
         "Following the retirement of Mira Holt, the last gig of her tour has been cancelled. "
         "Tin Kestrel are no longer booked to support her and are free on that date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headliner);
        const Integer head = act(c.headliner, c.members, 0, 50);
        const Integer ours = act("Tin Kestrel", 2, player, 30), theirs = act("Pale Vane", 2, 0, 30);
        edit(ours, [](BandRecord& b) { b.optionMonthsLeft = kNoCountdown; });  // no breach ends the deal meanwhile
        const Integer t = tour(head);
        book(londonHall, 2);
        book(leedsHall, 7, 2);
        book(glasgowHall, 10, 3);  // on the last of its three travel days
        addSupport({ours, theirs});
        const Date lastGig = addDays(g().gameDate, 10);

        runDays(g(), c.daysBeforeRetiring);
        const std::int32_t newsFrom = nextRecord(g(), kNewsFile);
        retire(head);
        const TourRecord after = get<TourRecord>(t);
        EXPECT_EQ(after.headlineBandId, 0);
        for (int i = 0; i < 3; ++i) {
            const GigRecord gig = get<GigRecord>(after.gigIds[static_cast<std::size_t>(i)]);
            if (i < c.gigsPlayed) {
                EXPECT_EQ(billOf(gig.id), (std::vector<Integer>{head, ours, theirs})) << i;
                EXPECT_GT(gig.attendance, 0) << i;
            } else {
                EXPECT_TRUE(billOf(gig.id).empty()) << i;
            }
        }
        // Free from tomorrow to the tour's last day: gig, travel and rest days alike.
        for (Integer who : {ours, theirs}) {
            g().store.read(kBandFile, who, g().buf.band);
            for (Date d = addDays(g().gameDate, 1); d <= lastGig; d = addDays(d, 1))
                EXPECT_EQ(bandEntryOn(g(), 1, d), 0) << who << " " << shortDate(d);
        }
        // One notice, for the player's act only.
        ASSERT_EQ(nextRecord(g(), kNewsFile) - newsFrom, 1);
        const NewsItem told = get<NewsItem>(newsFrom);
        EXPECT_EQ(told.headline.str(), possessive(c.headliner) + " tour cancelled");
        EXPECT_EQ(told.text.str(), c.body);
        EXPECT_EQ(told.category, kNewsNotice);

        runDays(g(), 11 - c.daysBeforeRetiring);
        for (Integer who : {ours, theirs}) EXPECT_EQ(get<BandRecord>(who).gigCount, c.gigsPlayed);
    }
}

// An act that retires on its gig day, before the gig, is dropped by the gig
// day itself: the gig plays without it, and the tour's later gigs too.
TEST_F(GigDay, AnActRetiredOnTheDayOfItsGigDoesNotPlayIt) {
    const Integer head = act("Glass Orchard", 4, 0, 50);
    const Integer leaving = act("Tin Kestrel", 2, 0, 30), stays = act("Pale Vane", 2, 0, 30);
    const Integer gone = act("Ash Lantern", 3, 0, 40), x = act("Reed Hollow", 3, 0, 40);
    const Integer t = tour(head);
    book(londonHall, 0);
    book(leedsHall, 5, 2);
    addSupport({leaving, stays});
    const Integer fest = festivalOn(0, {gone, x});
    // Today's gigs are not touched by the retirement: they may have been played already.
    retire(leaving);
    retire(gone);
    const TourRecord booked = get<TourRecord>(t);
    EXPECT_EQ(billOf(booked.gigIds[0]), (std::vector<Integer>{head, leaving, stays}));

    runDays(g(), 6);
    for (Integer who : {leaving, gone}) EXPECT_EQ(get<BandRecord>(who).gigCount, 0);
    EXPECT_EQ(get<BandRecord>(stays).gigCount, 2);
    EXPECT_EQ(get<BandRecord>(x).gigCount, 1);
    for (std::size_t i : {0u, 1u}) EXPECT_EQ(billOf(booked.gigIds[i]), (std::vector<Integer>{head, stays}));
    EXPECT_EQ(get<TourRecord>(t).actCount, 1);
    const TourRecord edition = get<TourRecord>(fest);
    EXPECT_EQ(billOf(edition.gigIds[0]), (std::vector<Integer>{x}));
    EXPECT_EQ(edition.actCount, 0);
}

}  // namespace
