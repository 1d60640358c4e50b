// Act scores, the gig's rating, the acts' gig careers and the popularity and
// points they gain or lose at a gig.
#include <gtest/gtest.h>

#include "live/scores.h"
#include "live_world.h"
#include "recordstore/numbers.h"

using namespace vm;
using namespace vm::livetest;

namespace {

// Stages single gigs and checks how they are scored and what the acts gain from them. Each helper
// puts a gig, its tour or festival, and its venue into the shared buffers of `g()`. A test then
// calls `rateGigPerformances`, `applyGigPopularity` or `gigMarketUpdate`, and reads the band and
// gig records back from the store. Seeding `g().rng` right before rating lets `spread` replay the
// draws that the singing score is expected to use. Every helper call makes a new tour or festival,
// so cases inside one test never share a gig.
class Scores : public LiveWorld {
protected:
    // A gig of a new tour of `head` in London, in the gig buffer, with the
    // tour and venue in theirs.
    void tourGig(Integer head, Long attendance = 3000) {
        tour(head);
        book(londonHall, 10);
        // The attendance is written back so the stored gig and the buffered gig agree on the crowd
        // size that the rating and popularity code will see.
        g().buf.gig.attendance = attendance;
        g().store.write(kGigFile, g().buf.gig.id, g().buf.gig);
        g().store.read(kVenueFile, londonHall, g().buf.venue);
    }
    // A festival edition in London of status `status` and `places` places
    // whose bill holds the acts; its one gig in the gig buffer.
    void festivalGig(Byte status, Byte places, const std::vector<Integer>& acts, Byte styleOfFestival = 0) {
        FestivalRecord f;
        f.name = "Meadowlight";
        f.status = status;
        f.festivalValue = places;
        f.styleId = styleOfFestival;
        f.gigCount = 1;
        // `append` returns the new record number, and the festival is read back so the buffer
        // holds the stored record rather than the local copy.
        const Integer fest = static_cast<Integer>(append(f));
        g().buf.festival = get<FestivalRecord>(fest);
        TourRecord t;
        t.festivalId = fest;
        // One less than the bill's length, so a bill of a single act stores 0.
        t.actCount = static_cast<Byte>(acts.size() - 1);
        const Integer tourNo = static_cast<Integer>(append(t));
        GigRecord gig;
        for (std::size_t k = 0; k < acts.size(); ++k) gig.bandIds[k] = acts[k];
        gig.venueId = londonHall;
        gig.tourId = tourNo;
        gig.date = addDays(g().gameDate, 10);
        gig.attendance = 30000;
        const Long gigNo = append(gig);
        // The tour is read again after the gig is appended, so the gig list is written onto the
        // stored tour and not onto the stale local copy.
        t = get<TourRecord>(tourNo);
        t.gigCount = 1;
        t.gigIds[0] = gigNo;
        g().store.write(kTourFile, tourNo, t);
        g().buf.tour = t;
        g().buf.gig = get<GigRecord>(static_cast<std::int32_t>(gigNo));
        g().store.read(kVenueFile, londonHall, g().buf.venue);
    }
    // The performance score a base gets from the next two draws of a seed.
    static Integer spread(std::uint64_t seed, Byte base) {
        // The score is the base, plus the whole part of base/10 times the first draw, less the
        // whole part of base/10 times the second, clamped to 0..100. For base 80 with draws 0.5
        // and 0.25 it is 80 + 4 - 2 = 82, and any pair of draws stays within 72..88.
        Random r(seed);
        const double r1 = r.rnd(), r2 = r.rnd();
        Integer s = static_cast<Integer>(base + static_cast<int>(intPart(base / 10.0 * r1)) -
                                         static_cast<int>(intPart(base / 10.0 * r2)));
        return clampInteger(s, 0, 100);
    }
    // Points and popularity progress in the United Kingdom.
    std::pair<Long, Integer> ukGains(Integer bandId) {
        const BandRecord b = get<BandRecord>(bandId);
        // Index 0 of both arrays is taken as the United Kingdom, the territory whose gains these
        // tests compare.
        return {b.points[0], b.reputationProgress[0]};
    }
};

TEST_F(Scores, ThePerformanceComesFromLiveAbove70ElseFromAbility) {
    struct Case {
        Byte live, ability, base;
    };
    // Live 60 is not above 70, so ability 75 is the base; live 71 is above 70 and is the base
    // itself; live 70 is not above 70, so ability 40 is used.
    for (const Case& c : {Case{60, 75, 75}, Case{71, 30, 71}, Case{70, 40, 40}}) {
        const Integer head = act("Glass Orchard", 4, player, 50, hush);
        edit(head, [&](BandRecord& b) {
            b.live = c.live;
            b.ability = c.ability;
        });
        tourGig(head);
        // Seed 11 is also what `spread` replays, so the expected score depends on the rating
        // taking its first two draws for the singing score.
        g().rng.seed(11);
        rateGigPerformances(g(), 1);
        const GigRecord gig = get<GigRecord>(g().buf.gig.id);
        EXPECT_EQ(gig.singingScores[0], spread(11, c.base)) << int(c.live);
        // A style of singing alone: the overall score is the performance score.
        EXPECT_EQ(gig.actScores[0], gig.singingScores[0]);
        EXPECT_EQ(gig.rating, gig.actScores[0]);
        EXPECT_EQ(gig.gigValue1, gig.singingScores[0]);
        EXPECT_EQ(gig.gigValue2, gig.dancingScores[0]);
    }
}

TEST_F(Scores, ScoresSpreadByATenthAndWeighTheStageShowOnTour) {
    const Integer head = act("Glass Orchard", 4, player, 50, pulse);
    edit(head, [](BandRecord& b) {
        b.live = 80;
        b.dancing = 40;
    });
    // Each seed books a fresh gig on a new tour for the same act, so the act's career grows by one
    // rated gig per pass.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        tourGig(head);
        g().buf.tour.content = 1;  // stage show counts 80
        g().rng.seed(seed);
        rateGigPerformances(g(), 1);
        const GigRecord gig = get<GigRecord>(g().buf.gig.id);
        // Live 80 spreads by a tenth, to 72..88; dancing 40 spreads to 36..44.
        EXPECT_GE(gig.singingScores[0], 72);
        EXPECT_LE(gig.singingScores[0], 88);
        EXPECT_GE(gig.dancingScores[0], 36);
        EXPECT_LE(gig.dancingScores[0], 44);
        // 60 : 20 : 20 of performance, dance and show.
        EXPECT_EQ(gig.actScores[0], toInteger((gig.singingScores[0] * 60 + gig.dancingScores[0] * 20 + 80 * 20) / 100.0));
    }
    // Each gig rated counts once in the act's career.
    const BandRecord b = get<BandRecord>(head);
    // Thirty passes give thirty rated gigs.
    EXPECT_EQ(b.gigCount, 30);
    EXPECT_GT(b.averageGigRating, 60.0f);
}

TEST_F(Scores, AtAFestivalTheStyleWeightsAreSharedOutAndAStyleOfNoWeightsCountsThePerformance) {
    StyleRecord noDance;
    noDance.name = "Drone";
    noDance.singingWeight = 40;
    const Byte drone = addStyle(noDance);
    StyleRecord none;
    none.name = "Static";
    const Byte blank = addStyle(none);
    for (Byte style : {drone, blank}) {
        const Integer a = act("Glass Orchard", 4, player, 50, style);
        edit(a, [](BandRecord& b) {
            b.dancing = 90;
            b.live = 30;
            b.ability = 30;
        });
        festivalGig(80, 1, {a});
        g().rng.seed(5);
        rateGigPerformances(g(), 1);
        const GigRecord gig = get<GigRecord>(g().buf.gig.id);
        EXPECT_EQ(gig.actScores[0], gig.singingScores[0]) << int(style);
        // A base of 30 can rise by at most a tenth, so the score is 33 or less.
        EXPECT_LE(gig.actScores[0], 33);
    }
}

TEST_F(Scores, AFestivalRatingWeighsTheBillAndCountsEmptyPlacesAsNothing) {
    const Integer a = act("Glass Orchard", 4, player), b = act("Tin Kestrel", 2, 0);
    festivalGig(80, 4, {a, b});
    rateGigPerformances(g(), 2);
    const GigRecord gig = get<GigRecord>(g().buf.gig.id);
    // Weights 4, 3, 2, 1 over four places; two acts played.
    EXPECT_EQ(gig.rating, toLong((4.0 * gig.actScores[0] + 3.0 * gig.actScores[1]) / 10.0));
    // Weights 4 + 3 of the 10 count, so the rating is at most 0.7 of the larger act score; the
    // expectation needs that to fall below the smaller one.
    EXPECT_LT(gig.rating, std::min(gig.actScores[0], gig.actScores[1]));
    EXPECT_EQ(gig.gigValue1, toLong((4.0 * gig.singingScores[0] + 3.0 * gig.singingScores[1]) / 10.0));
}

TEST_F(Scores, TheBestGigIsTheHeadlinedOneWithStrictlyTheLargestCrowd) {
    const Integer head = act("Glass Orchard", 4, player);
    tourGig(head, 3000);
    rateGigPerformances(g(), 1);
    const Long first = g().buf.gig.id;
    EXPECT_EQ(get<BandRecord>(head).bestGigId, first);
    // An equal crowd of 3000 does not replace the best gig, and only a crowd of 3001 does.
    tourGig(head, 3000);
    rateGigPerformances(g(), 1);
    EXPECT_EQ(get<BandRecord>(head).bestGigId, first);
    tourGig(head, 3001);
    rateGigPerformances(g(), 1);
    EXPECT_EQ(get<BandRecord>(head).bestGigId, g().buf.gig.id);
}

TEST_F(Scores, PopularityAndPointsFollowTheScoreTheCrowdAndThePlace) {
    struct Case {
        const char* what;
        Byte score;
        Long attendance;
        Byte place;
        Integer change;  // points rise by twice this, the progress by twice as well
    };
    const std::vector<Case> cases = {
        {"headliner, 80 before 3,000", 80, 3000, 0, 3},
        {"support act, 80 before 3,000", 80, 3000, 1, 2},
        {"a score of 50", 50, 3000, 0, 0},
        {"20 before 500", 20, 500, 0, -2},
        {"80 before 100,000", 80, 100000, 0, 9},
        {"80 before 100,001", 80, 100001, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer head = act("Glass Orchard", 4, player, 50);
        tourGig(head, c.attendance);
        // The score is set only at the place under test, so the other places keep their values.
        g().buf.gig.actScores[c.place] = c.score;
        const auto before = ukGains(head);
        applyGigPopularity(g(), c.place);
        const auto after = ukGains(head);
        EXPECT_EQ(after.first - before.first, 2 * c.change);
        EXPECT_EQ(after.second - before.second, 2 * c.change);
    }
}

TEST_F(Scores, AFestivalWeighsEachPlaceLessDownTheBill) {
    struct Case {
        Byte status, place, score;
        Integer change;
    };
    // Status 90: weights 90, 88, 86, 84. Status 3: 3, 2, 1, 0 and no lower.
    for (const Case& c : {Case{90, 3, 70, 34}, Case{90, 0, 70, 36}, Case{3, 5, 100, 0}, Case{3, 2, 100, 1}}) {
        const Integer a = act("Glass Orchard", 4, player, 50);
        festivalGig(c.status, 10, {a});
        g().buf.gig.actScores[c.place] = c.score;
        const auto before = ukGains(a);
        applyGigPopularity(g(), c.place);
        // Status 90 at place 3 has weight 84 and status 3 at place 5 has weight 0; each case
        // expects its `change` in points, doubled.
        EXPECT_EQ(ukGains(a).first - before.first, 2 * c.change) << int(c.status) << " " << int(c.place);
    }
}

TEST_F(Scores, MeetingTheFansRaisesPopularityWithoutPoints) {
    const Integer a = act("Glass Orchard", 4, player, 50);
    // The venue buffer is set to Paris, so the market update applies to a gig in France.
    g().store.read(kVenueFile, parisHall, g().buf.venue);
    const BandRecord before = get<BandRecord>(a);
    gigMarketUpdate(g());
    const BandRecord after = get<BandRecord>(a);
    // France is Europe: 20, doubled, in territory 2.
    EXPECT_EQ(after.reputationProgress[2] - before.reputationProgress[2], 40);
    EXPECT_EQ(after.points, before.points);
}

}  // namespace
