// A band's popularity: its first draw from its home, the questions asked of
// it, and the member questions.
#include "talent/popularity.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "production/charts.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"
#include "talent/styles.h"

namespace vm {
namespace {

class PopularityTest : public HeadlessGameTest {
protected:
    void country(Integer id, const char* name, const char* continent) {
        CountryRecord c;
        c.id = id;
        c.name = name;
        c.continent = continent;
        g().store.write(kCountryFile, id, c);
    }
    void artist(Integer id, Byte controversy, Byte songwriter, Byte potential) {
        ArtistRecord a;
        a.id = id;
        a.controversy = controversy;
        a.songwriter = songwriter;
        a.hiddenStat2 = potential;
        g().store.write(kArtistFile, id, a);
    }
};

// A band signed to the player's label with one member (artist 1) and an
// album on the United Kingdom album chart; a rival's album on the same chart.
class MarketStepTest : public PopularityTest {
protected:
    void SetUp() override {
        PopularityTest::SetUp();
        JobRecord job;  // a job that passes the band's changes on unscaled
        job.id = 1;
        job.prominence = 3;
        g().store.write(kJobFile, 1, job);
        player = g().player.labelId;
        rival = static_cast<Integer>(nextRecord(g(), kLabelFile));
        LabelRecord r;
        r.id = rival;
        g().store.write(kLabelFile, rival, r);
        disc(1, player, 1);
        disc(2, rival, 1);
        for (Integer d : {1, 2}) {
            g().store.read(kDiscFile, d, g().buf.disc);
            addDiscToChart(g(), 0);
        }
    }
    void disc(Integer id, Integer label, Integer band) {
        DiscRecord d;
        d.id = id;
        d.labelId = label;
        d.bandId = band;
        d.hype.fill(50);
        g().store.write(kDiscFile, id, d);
    }
    // Band `id` with one member (artist `id`) at popularity 50 everywhere.
    void band(Integer id, Integer label, Byte popularity, Integer progress, Byte t = 0) {
        BandRecord b;
        b.id = id;
        b.labelId = label;
        b.memberCount = 1;
        b.memberIds[0] = id;
        b.reputation.fill(50);
        b.reputation[t] = popularity;
        b.reputationProgress[t] = progress;
        g().store.write(kBandFile, id, b);
        g().buf.band = b;
        ArtistRecord a;
        a.id = id;
        a.bandId = id;
        a.jobId = 1;
        a.reputation.fill(50);
        g().store.write(kArtistFile, id, a);
    }
    template <class R> R stored(int file, Integer id) {
        R r;
        g().store.read(file, id, r);
        return r;
    }
    Integer player = 0, rival = 0;
};

TEST_F(MarketStepTest, ProgressRaisesAndWearsPopularity) {
    struct Case {
        const char* what;
        Byte popularity;
        Integer progress, points;
        Byte popularityAfter;
        Integer progressAfter, change;
    };
    const Case cases[] = {
        {"steps of 4 and 2", 10, 0, 20, 16, 10, 6},
        {"2.5 steps 2, then 1", 20, 0, 25, 23, 5, 3},
        {"a deficit is cancelled first", 10, -30, 10, 10, 10, 0},
        {"a step counted at 100", 100, 90, 20, 100, 30, 1},
        {"a fall below -100", 60, -99, -1, 59, -59, -1},
        {"-100 is no fall", 60, -98, -1, 60, -100, 0},
        {"after a fall at most -80", 90, -99, -1, 89, -80, -1},
        {"2 stays 2 but the loss is passed on", 2, -99, -1, 2, -2, -1},
        {"a popularity of 0 divides as 1", 0, 0, 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        band(1, player, c.popularity, c.progress);
        g().buf.label = LabelRecord{};  // whatever label a caller left loaded
        Integer points = c.points;
        updateMarketPopularity(g(), points, 0, true);
        EXPECT_EQ(points, 2 * c.points) << c.what;
        const auto b = stored<BandRecord>(kBandFile, 1);
        EXPECT_EQ(b.reputation[0], c.popularityAfter) << c.what;
        EXPECT_EQ(b.reputationProgress[0], c.progressAfter) << c.what;
        EXPECT_EQ(stored<ArtistRecord>(kArtistFile, 1).reputation[0], 50 + c.change) << c.what;
        EXPECT_EQ(stored<DiscRecord>(kDiscFile, 1).hype[0], 50 + c.change) << c.what;
        EXPECT_EQ(stored<DiscRecord>(kDiscFile, 2).hype[0], 50) << c.what;  // a rival's disc
        for (Integer d : {1, 2}) {  // put the hype back for the next case
            auto disc = stored<DiscRecord>(kDiscFile, d);
            disc.hype[0] = 50;
            g().store.write(kDiscFile, d, disc);
        }
    }

    // Points too many for the 16-bit counter are doubled within its range, so
    // a huge loss cannot wrap round into a gain.
    struct Huge { Integer points, doubled; Byte popularityAfter; Integer progressAfter; };
    for (const Huge& c : {Huge{20000, 32767, 57, 43}, Huge{-20000, -32768, 49, -49}}) {
        band(1, player, 50, 0);
        Integer points = c.points;
        updateMarketPopularity(g(), points, 0, true);
        EXPECT_EQ(points, c.doubled);
        const auto b = stored<BandRecord>(kBandFile, 1);
        EXPECT_EQ(b.reputation[0], c.popularityAfter) << c.points;
        EXPECT_EQ(b.reputationProgress[0], c.progressAfter) << c.points;
    }
}

TEST_F(MarketStepTest, AStepReachesTheBandsOwnLabelsChartedAlbumsOnly) {
    // Other Territories have no chart.
    band(1, player, 10, 0, 4);
    Integer points = 20;
    updateMarketPopularity(g(), points, 4, true);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).reputation[4], 16);
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, 1).hype[4], 50);

    // An unsigned band's step reaches no disc, whatever label is loaded.
    band(1, 0, 60, -99);
    g().store.read(kLabelFile, player, g().buf.label);
    points = -1;
    updateMarketPopularity(g(), points, 0, true);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).reputation[0], 59);
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, 1).hype[0], 50);

    // The label gains with the band and ignores its losses.
    band(1, player, 10, 0);
    const auto before = stored<LabelRecord>(kLabelFile, player);
    points = 20;
    updateMarketPopularity(g(), points, 0, true);
    EXPECT_EQ(stored<LabelRecord>(kLabelFile, player).reputationProgress[0], before.reputationProgress[0] + 6);
}

TEST_F(MarketStepTest, WearReachesOnlyTheMembersStillInTheBand) {
    // Band 2 has retired; its second member has since joined band 1.
    band(2, 0, 60, -99);
    BandRecord& b = g().buf.band;
    b.retired = true;
    b.memberCount = 2;
    b.memberIds[1] = 3;
    g().store.write(kBandFile, 2, b);
    ArtistRecord moved;
    moved.id = 3;
    moved.bandId = 1;
    moved.reputation.fill(50);
    g().store.write(kArtistFile, 3, moved);

    dropBandHype(g());
    EXPECT_EQ(stored<BandRecord>(kBandFile, 2).reputation[0], 59);  // retired bands wear too
    EXPECT_EQ(stored<ArtistRecord>(kArtistFile, 2).reputation[0], 49);
    EXPECT_EQ(stored<ArtistRecord>(kArtistFile, 3).reputation[0], 50);
}

TEST_F(PopularityTest, AFreshBandWearsAwayOnWednesdays) {
    // First points lost, counted in Wednesdays from the start of the game:
    // the 21st at popularity 60, the 6th at 90.
    BandRecord& b = g().buf.band;
    b = BandRecord{};
    b.id = 1;
    b.reputation = {60, 90, 100, 2, 0};
    negateMarketChanges(g());
    g().store.write(kBandFile, 1, b);
    const BandRecord start = b;
    std::array<int, 5> firstLoss{};
    int wednesdays = 0;
    while (wednesdays < 25) {
        if (weekday(g().gameDate) == 4) ++wednesdays;
        runDays(g(), 1);
        BandRecord now;
        g().store.read(kBandFile, 1, now);
        for (std::size_t t = 0; t < 3; ++t)
            if (firstLoss[t] == 0 && now.reputation[t] < start.reputation[t]) firstLoss[t] = wednesdays;
    }
    EXPECT_EQ(firstLoss[0], 21);
    EXPECT_EQ(firstLoss[1], 6);
    EXPECT_EQ(firstLoss[2], 1);  // at 100 progress starts at -100: the first Wednesday passes it
}

TEST_F(PopularityTest, ANewBandIsBestKnownAtHome) {
    country(1, "Wales", "E");
    country(2, "France", "E");
    country(3, "Brazil", "S");
    country(4, "Canada", "N");
    country(5, "New Zealand", "O");
    country(6, "Nowhere", "X");
    CityRecord toronto;
    toronto.id = 1;
    toronto.countryId = 4;
    g().store.write(kCityFile, 1, toronto);

    struct Case {
        bool isCountry;
        Integer home;
        std::array<int, 5> order;  // territories from home outwards
    };
    const Case cases[] = {
        {true, 1, {0, 2, 1, 3, 4}},
        {true, 2, {2, 0, 1, 3, 4}},
        {true, 3, {4, 3, 2, 0, 1}},
        {false, 1, {1, 0, 3, 2, 4}},  // a city in Canada
        {true, 5, {3, 1, 0, 2, 4}},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            BandRecord& b = g().buf.band;
            b = BandRecord{};
            b.ability = 100;
            b.homeIsCountry = c.isCountry;
            b.homeId = c.home;
            orderMarketsByHome(g());
            const auto at = [&](int i) { return b.reputation[static_cast<std::size_t>(c.order[static_cast<std::size_t>(i)])]; };
            // Ability 100: about 100/7 at home, 100/10 next, 100/20 last.
            EXPECT_GE(at(0), 13);
            EXPECT_LE(at(0), 15);
            EXPECT_GE(at(1), 9);
            EXPECT_LE(at(1), 12);
            EXPECT_GE(at(4), 4);
            EXPECT_LE(at(4), 5);
        }
    }
    // A home in no territory, or no home at all, changes nothing.
    for (Integer home : {6, 40}) {
        g().buf.band.homeIsCountry = true;
        g().buf.band.homeId = home;
        g().buf.band.reputation = {1, 2, 3, 4, 5};
        orderMarketsByHome(g());
        EXPECT_EQ(g().buf.band.reputation, (std::array<Byte, 5>{1, 2, 3, 4, 5}));
    }
}

TEST_F(PopularityTest, QuestionsAskedOfABandsPopularity) {
    BandRecord& b = g().buf.band;
    b.reputation = {40, 40, 10, 70, 70};
    EXPECT_EQ(strongestMarket(g()), 3);  // a tie keeps the earlier territory
    b.reputation = {40, 40, 10, 20, 5};
    EXPECT_EQ(strongestMarket(g()), 0);
    b.reputation = {};
    EXPECT_EQ(strongestMarket(g()), 0);

    b.reputation = {10, 20, 30, 40, 50};
    EXPECT_EQ(bandMarketPopularity(g(), 4), 50);
    EXPECT_EQ(bandMarketPopularity(g(), 5), 0);
    EXPECT_EQ(bandFameRating(g()), 25);  // (80 + 200 + 210 + 200 + 150) / 33 = 25.45
    b.reputation = {0, 0, 0, 0, 11};
    EXPECT_EQ(bandFameRating(g()), 1);  // 33 / 33

    b.reputation = {10, 20, 30, 40, 50};
    struct Case { const char* name; const char* continent; Byte popularity; };
    const Case cases[] = {{"Northern Ireland", "E", 10}, {"Spain", "E", 30}, {"Chile", "S", 50},
                          {"Japan", "A", 50},           {"Kenya", "F", 50}, {"Fiji", "O", 40},
                          {"Mexico", "N", 20},          {"Atlantis", "Z", 0}};
    for (const Case& c : cases) {
        g().buf.country.name = c.name;
        g().buf.country.continent = c.continent;
        EXPECT_EQ(countryPopularity(g()), c.popularity) << c.name;
    }

    negateMarketChanges(g());
    EXPECT_EQ(b.reputationProgress, (std::array<Integer, 5>{-10, -20, -30, -40, -50}));
}

TEST_F(PopularityTest, MemberQuestions) {
    artist(1, 0, 0, 60);
    artist(2, 0, 1, 71);
    artist(3, 0, 1, 80);
    BandRecord& b = g().buf.band;
    b.memberCount = 3;
    b.memberIds = {1, 2, 3};
    mostControversialMember(g());
    EXPECT_EQ(g().buf.artist.id, 1);  // nobody controversial: the first member
    artist(2, 30, 1, 71);
    artist(3, 30, 1, 80);
    mostControversialMember(g());
    EXPECT_EQ(g().buf.artist.id, 2);  // the first of the highest
    EXPECT_EQ(countSongwriters(g()), 2);
    EXPECT_EQ(averageMemberHiddenStat2(g()), 70);  // 211 / 3 = 70.3
    b.memberCount = 2;
    EXPECT_EQ(averageMemberHiddenStat2(g()), 66);  // 131 / 2 = 65.5, to the even 66
    b.memberCount = 0;
    EXPECT_EQ(averageMemberHiddenStat2(g()), 0);
    EXPECT_EQ(countSongwriters(g()), 0);
}

TEST_F(PopularityTest, AStylesWorldPopularity) {
    struct Case { std::array<Byte, 5> popularity; Byte bonus; Integer world; };
    const Case cases[] = {
        {{50, 50, 50, 50, 50}, 10, 30},
        {{0, 0, 0, 0, 11}, 2, 2},  // (1 + 2) / 2 = 1.5, to the even 2
        {{0, 0, 0, 0, 11}, 0, 0},  // 0.5 to the even 0
        {{100, 100, 100, 100, 100}, 100, 100},
    };
    for (const Case& c : cases) {
        g().buf.style.popularity = c.popularity;
        g().buf.style.worldBonus = c.bonus;
        EXPECT_EQ(styleWorldPopularity(g()), c.world);
    }
}

}  // namespace
}  // namespace vm
