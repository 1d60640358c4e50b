// Gig days played through the daily turn: a tour of the player's band with a
// support act, and a festival gig.
#include <gtest/gtest.h>

#include "engine/schedule.h"
#include "live/gigday.h"
#include "live_world.h"
#include "recordstore/news.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class GigDay : public LiveWorld {};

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

}  // namespace
