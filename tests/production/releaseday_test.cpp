// Release day and the routines around a release: the territory list and
// description, territory hype, the first-week estimate, the count of
// released songs.
#include "production/releaseday.h"

#include <gtest/gtest.h>

#include "production/salesestimates.h"
#include "recordstore/numbers.h"
#include "support/discworld.h"

namespace vm {
namespace {

class ReleaseDayTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        bandNo = addBand(player);
        discNo = addDisc(0, bandNo);
    }
    Integer bandNo = 0;
    Integer discNo = 0;
};

TEST_F(ReleaseDayTest, TerritoryListAndDescription) {
    const Date d = dateSerial(2004, 9, 20);
    g().buf.schedule.date = d;
    g().buf.disc = disc(discNo);
    struct Case {
        std::array<int, 5> on;  // 1 released that day, 2 another day, 0 not released
        const char* list;
    } cases[] = {
        {{1, 1, 1, 1, 1}, "worldwide"},   {{1, 0, 1, 2, 0}, "Uk,Europe"},
        {{1, 1, 1, 0, 0}, "Uk,US,Europe"}, {{0, 0, 0, 0, 1}, "Other Territories"},
        {{2, 2, 2, 2, 2}, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t t = 0; t < 5; ++t)
            g().buf.disc.releaseDates[t] = c.on[t] == 1 ? d : c.on[t] == 2 ? addDays(d, 7) : notSetDate();
        EXPECT_EQ(getTerritoryList(g()), c.list);
        g().buf.disc.discType = 0;
        EXPECT_EQ(getReleaseDescription(g()), std::string("Blue Hours(album) released (") + c.list + ")");
    }
    g().buf.disc.discType = 1;
    EXPECT_EQ(getReleaseDescription(g()), "Blue Hours(single) released ()");
}

TEST_F(ReleaseDayTest, TerritoryHypeAddsTheMarketingBonus) {
    struct Case {
        Byte marketing, popularity, hype;
    } cases[] = {{0, 40, 40}, {14, 40, 40}, {15, 40, 41}, {50, 40, 46}, {70, 40, 52},
                 {90, 40, 60}, {100, 40, 65}, {100, 95, 100}, {100, 0, 25}, {0, 0, 0}};
    for (const Case& c : cases) {
        g().buf.label.departments[kMarketing].rating = c.marketing;
        EXPECT_EQ(getTerritoryHype(g(), c.popularity), c.hype) << int(c.marketing) << " / " << int(c.popularity);
    }
}

// Commerciality 60, quality 80, a style quality value of 50, a look of 40,
// ability 70, hype 50, potential 40, popularity 50 and a style popularity of
// 60 in the United Kingdom: 8179 for an album, a fifth for a single.
TEST_F(ReleaseDayTest, FirstWeekSalesOfTheWorkedExample) {
    DiscRecord d = disc(discNo);
    d.commerciality = 60;
    d.quality = 80;
    d.hype[0] = 50;
    d.potential[0] = 40;
    g().buf.disc = d;
    EXPECT_EQ(firstWeekSalesBeforeScatter(g(), 0), 8179);
    EXPECT_EQ(g().buf.band.id, bandNo);

    // The scatter moves it by at most a tenth; a single sells a fifth of the
    // album's scattered figure.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        g().rng.seed(seed);
        g().buf.disc.discType = 0;
        const Long album = estimateFirstWeekSales(g(), 0);
        EXPECT_GE(album, 8179 - 817);
        EXPECT_LE(album, 8179 + 817);
        g().rng.seed(seed);
        g().buf.disc.discType = 1;
        EXPECT_EQ(estimateFirstWeekSales(g(), 0), toLong(album / 5.0));
    }

    // A band without members has a look of 0 rather than no figure:
    // b = 35, c = 45, h = 22.
    BandRecord b = band(bandNo);
    b.memberCount = 0;
    save(b);
    g().buf.disc.discType = 0;
    EXPECT_EQ(firstWeekSalesBeforeScatter(g(), 0), 3837);
}

// The estimate that sizes distribution firms takes the hype the band's
// popularity and its own label's marketing give, and leaves the disc's
// stored hype alone.
TEST_F(ReleaseDayTest, TerritorySalesEstimateUsesTheTerritoryHype) {
    setMarketing(player, 100);
    DiscRecord d = disc(discNo);
    d.commerciality = 60;
    d.quality = 80;
    d.potential[0] = 40;
    d.hype[0] = 3;
    g().buf.disc = d;
    g().buf.label = label(rival);  // whatever label was read last
    g().rng.seed(5);
    const Long estimate = estimateTerritorySales(g(), 0);
    EXPECT_EQ(g().buf.disc.hype[0], 3);
    EXPECT_EQ(g().buf.label.id, player);
    g().buf.disc.hype[0] = 75;  // 50 + 25
    g().rng.seed(5);
    Long expected = estimateFirstWeekSales(g(), 0);
    EXPECT_EQ(estimate, roundToStep(expected));
}

TEST_F(ReleaseDayTest, CountReleasedSongs) {
    auto song = [&](bool released) {
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.bandId = bandNo;
        if (released) s.territoryDiscIds[3] = 9;
        g().store.write(kSongFile, s.id, s);
        return s.id;
    };
    DiscRecord d = disc(discNo);
    d.trackCount = 0;
    g().buf.disc = d;
    EXPECT_EQ(countReleasedSongs(g()), 0);
    d.songIds[0] = song(true);
    d.songIds[1] = song(false);
    d.songIds[2] = song(true);
    d.songIds[3] = song(true);  // beyond the track count
    d.trackCount = 3;
    g().buf.disc = d;
    EXPECT_EQ(countReleasedSongs(g()), 2);
}

}  // namespace
}  // namespace vm
