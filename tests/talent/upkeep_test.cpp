// The artists' upkeep: daily energy and creativity, the monthly development
// of every band member and the band's ability that follows.
#include "talent/upkeep.h"

#include <gtest/gtest.h>

#include "acts_world.h"

namespace vm {
namespace {

class UpkeepTest : public talenttest::ActsWorld {};

TEST_F(UpkeepTest, EnergyAndCreativityDayByDay) {
    ArtistRecord out = someone("Ada", "Vale");
    out.energy = -3;
    out.songwriter = 70;
    out.creativity = 50;
    const Integer outId = addArtist(out);
    ArtistRecord tired = someone("Ben", "Vale");
    tired.energy = 40;
    tired.professionalism = 70;  // 1 + 70/32 = 3.19: 3 a day
    tired.songwriter = 70;
    tired.creativity = 99;
    tired.retired = true;  // retired artists recover too
    const Integer tiredId = addArtist(tired);
    ArtistRecord keen = someone("Cy", "Vale");
    keen.energy = 98;
    keen.professionalism = 99;  // 4.09: 4 a day, stopping at 100
    keen.creativity = 10;       // no songwriter: creativity stays
    const Integer keenId = addArtist(keen);

    const std::vector<std::array<int, 2>> expectOut = {{-2, 50}, {-1, 50}, {100, 50}, {100, 53}};
    const std::vector<std::array<int, 2>> expectTired = {{43, 100}, {46, 100}, {49, 100}, {52, 100}};
    for (std::size_t day = 0; day < 4; ++day) {
        increaseArtistEnergy(g());
        EXPECT_EQ(artist(outId).energy, expectOut[day][0]) << day;
        EXPECT_EQ(artist(outId).creativity, expectOut[day][1]) << day;
        EXPECT_EQ(artist(tiredId).energy, expectTired[day][0]) << day;
        EXPECT_EQ(artist(tiredId).creativity, expectTired[day][1]) << day;
        EXPECT_EQ(artist(keenId).energy, 100);
        EXPECT_EQ(artist(keenId).creativity, 10);
    }
}

class DevelopmentTest : public UpkeepTest {
protected:
    // The development of one member of a band of the given age, the style's
    // career length set first.
    ArtistRecord develop(Byte bandAge, Byte career, ArtistRecord a) {
        StyleRecord s = get<StyleRecord>(rock);
        s.careerLength = career;
        g().store.write(kStyleFile, rock, s);
        a.id = static_cast<Integer>(nextRecord(g(), kArtistFile));
        put(a);
        g().buf.band = BandRecord{};
        g().buf.band.age = bandAge;
        g().buf.artist = a;
        monthlyArtistDevelopment(g());
        return artist(a.id);
    }
    ArtistRecord member(Byte ability, Byte potential, Integer carried = 0) {
        ArtistRecord a = someone("Ada", "Vale");
        a.ability = ability;
        a.hiddenStat2 = potential;
        a.developmentPoints = carried;
        return a;
    }
};

TEST_F(DevelopmentTest, PotentialDeclinesPastHalfTheCareer) {
    struct Case {
        Byte age, career, potential;
        int expected;
    };
    const Case cases[] = {
        {10, 20, 60, 60},  // ratio 50: no decline
        {11, 20, 60, 59},  // 55: (50 - 20) / 2 = 15, / 12 = 1.25 -> 1 point
        {6, 2, 60, 58},    // 300: 24 / 12 = 2 points a month
        {6, 2, 21, 20},    // never below 20
        {26, 51, 60, 60},  // ratio 51, a career of 51 declines by 0
        {90, 80, 60, 60},  // a career above 50 would raise it: unchanged
    };
    for (const Case& c : cases) {
        const ArtistRecord a = develop(c.age, c.career, member(c.potential, c.potential));
        EXPECT_EQ(a.hiddenStat2, c.expected) << int(c.age) << " " << int(c.career);
    }
}

TEST_F(DevelopmentTest, AbilityMovesTowardsThePotentialInCarriedHundredths) {
    // Gap 24 over a career of 20: 24 / 2 x 10 / 20 / 12 x 100 = 50 hundredths a month.
    ArtistRecord a = develop(0, 20, member(50, 74));
    EXPECT_EQ(a.ability, 50);
    EXPECT_EQ(a.developmentPoints, 50);
    a = develop(0, 20, member(50, 74, 50));
    EXPECT_EQ(a.ability, 51);
    EXPECT_EQ(a.developmentPoints, 0);
    // At the potential nothing is gained; the carry still counts.
    a = develop(0, 20, member(60, 60, 30));
    EXPECT_EQ(a.ability, 60);
    EXPECT_EQ(a.developmentPoints, 30);
    a = develop(0, 20, member(60, 60, -100));
    EXPECT_EQ(a.ability, 59);
    EXPECT_EQ(a.developmentPoints, 0);
    // Above the potential the ability falls.
    a = develop(0, 20, member(80, 56, -60));  // -50 more: -110
    EXPECT_EQ(a.ability, 79);
    EXPECT_EQ(a.developmentPoints, -10);
    // A career length of 0 counts as 1 rather than dividing by it.
    a = develop(0, 0, member(50, 62));  // 12 / 2 x 10 / 1 / 12 x 100 = 500
    EXPECT_EQ(a.ability, 55);
}

TEST_F(DevelopmentTest, TheFifteenthDevelopsEachBandsOwnMembersOnce) {
    // Each carries 50 hundredths and gains 50 this month: one point.
    const Integer a1 = addArtist(member(40, 64, 50));
    const Integer a2 = addArtist(member(60, 84, 50));
    const Integer mover = addArtist(member(20, 44, 50));
    const Integer oldBand = addBand("Old Friends", {mover});
    const Integer b = addBand("Night Owls", {a1, a2, mover});  // the mover is now theirs
    BandRecord old = band(oldBand);
    old.memberIds[0] = mover;  // still listed in its old band
    old.ability = 99;
    put(old);
    const Integer empty = addBand("Nobody", {});
    BandRecord e = band(empty);
    e.ability = 33;
    put(e);
    const Integer gone = addArtist(member(10, 34, 50));
    const Integer retired = addBand("Long Gone", {gone});
    BandRecord r = band(retired);
    r.retired = true;
    r.ability = 10;
    put(r);

    bandPotentialCalculations(g());
    EXPECT_EQ(artist(a1).ability, 41);
    EXPECT_EQ(artist(a2).ability, 61);
    EXPECT_EQ(artist(mover).ability, 21);
    EXPECT_EQ(artist(mover).developmentPoints, 0);  // once, not twice (48 more)
    EXPECT_EQ(band(b).ability, 41);        // (41 + 61 + 21) / 3
    EXPECT_EQ(band(oldBand).ability, 99);  // no member of its own left
    EXPECT_EQ(band(empty).ability, 33);
    EXPECT_EQ(artist(gone).ability, 10);   // a retired band develops nobody
    EXPECT_EQ(band(retired).ability, 10);
}

}  // namespace
}  // namespace vm
