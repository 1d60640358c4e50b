// The crowd a gig draws: the estimate, the festival figures, the gig day's
// spread and the venue's cap.
#include <gtest/gtest.h>

#include "live/gigday.h"
#include "live_world.h"
#include "recordstore/lists.h"
#include "recordstore/numbers.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class Attendance : public LiveWorld {
protected:
    // The estimate for a band with popularity p in every territory.
    Long estimate(Byte p, Byte mode = 1) {
        const Integer id = act("Glass Orchard", 4, player, p);
        g().store.read(kBandFile, id, g().buf.band);
        Byte level = p;
        Integer weighted = toInteger(static_cast<double>(bandRegionScore(g())) / 7.0);
        return gigAttendance(g(), mode, level, weighted);
    }
    void festivalEdition(Byte status) {
        FestivalRecord f;
        f.status = status;
        f.festivalValue = 10;
        f.name = "Meadowlight";
        g().buf.festival = f;
        g().buf.tour = TourRecord{};
        g().buf.tour.festivalId = 1;
    }
};

TEST_F(Attendance, EstimatesFollowThePopularity) {
    // Popularity 20 draws fewer than 10: the curve dips before it climbs.
    const std::vector<std::pair<Byte, Long>> cases = {{0, 250},     {10, 450},    {20, 262},    {30, 1470},
                                                      {50, 9316},   {70, 28682},  {100, 100372}};
    for (auto [p, expected] : cases) EXPECT_EQ(estimate(p), expected) << int(p);
}

TEST_F(Attendance, AFestivalTakesItsFiguresFromTheFestivalAndCountsDouble) {
    for (auto [status, expected] : {std::pair<Byte, Long>{50, 18728}, std::pair<Byte, Long>{80, 90662}}) {
        festivalEdition(status);
        Byte level = 0;
        Integer popularity = -1;
        EXPECT_EQ(gigAttendance(g(), 3, level, popularity), expected) << int(status);
        EXPECT_EQ(level, status);
        EXPECT_EQ(popularity, status);
    }
    // Mode 1 ignores the festival: a plain estimate of the figures passed.
    Byte level = 0;
    Integer popularity = 0;
    EXPECT_EQ(gigAttendance(g(), 1, level, popularity), 250);
}

TEST_F(Attendance, AFestivalOfStatusAbove100CountsAs100) {
    // 101 - w5 would reach 0 and below: the fifth is held at 100.
    festivalEdition(200);
    Byte level = 0;
    Integer popularity = -1;
    const Long n = gigAttendance(g(), 3, level, popularity);
    EXPECT_EQ(popularity, 100);
    EXPECT_GT(n, 0);
}

TEST_F(Attendance, TheGigDaySpreadsTheCrowdAndTheVenueCapsIt) {
    g().buf.tour = TourRecord{};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // 9,316 before the spread, in a hall of 20,000: at most a tenth either way.
        g().rng.seed(seed);
        g().store.read(kVenueFile, torontoHall, g().buf.venue);
        const Long spread = estimate(50, 0);
        EXPECT_GE(spread, 9316 - 931);
        EXPECT_LE(spread, 9316 + 931);
        // The same crowd in a club of 800: the capacity less up to a fiftieth.
        g().rng.seed(seed);
        g().store.read(kVenueFile, londonClub, g().buf.venue);
        const Long capped = estimate(50, 0);
        EXPECT_LE(capped, 800);
        EXPECT_GE(capped, 800 - 16);
    }
    // Three draws when capped, two otherwise: the next draw tells them apart.
    g().rng.seed(3);
    g().store.read(kVenueFile, londonClub, g().buf.venue);
    estimate(50, 0);
    const double afterCap = g().rng.rnd();
    g().rng.seed(3);
    g().rng.rnd();
    g().rng.rnd();
    g().rng.rnd();
    EXPECT_EQ(afterCap, g().rng.rnd());
}

}  // namespace
