// A band's popularity: its first draw from its home, the questions asked of
// it, and the member questions.
#include "talent/popularity.h"

#include <gtest/gtest.h>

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
