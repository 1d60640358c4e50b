// New artists and bands, checked over many seeded draws on a small world.
#include "talent/generation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/schedule.h"
#include "recordstore/numbers.h"
#include "talent/looks.h"
#include "talent/retirement.h"
#include "talent_world.h"

namespace vm {
namespace {

class GenerationTest : public talenttest::TalentWorld {
protected:
    void SetUp() override {
        TalentWorld::SetUp();
        england = country("England");
        france = country("France");
        brazil = country("Brazil", "S");
        iceland = country("Iceland");
        london = city("London", england, 60);
        leeds = city("Leeds", england, 40);
        paris = city("Paris", france);
        recife = city("Recife", brazil);
        reykjavik = city("Reykjavik", iceland, 10);
        vocals = static_cast<Byte>(job("Vocals", 2));
        guitar = static_cast<Byte>(job("Guitar", 3));
        bass = static_cast<Byte>(job("Bass", 4));
        drums = static_cast<Byte>(job("Drums", 4));
        singer = static_cast<Byte>(job("Singer", 1));
        rock = addStyle(style("Rock"));
        StyleRecord s = style("Ballads");
        s.memberCounts = {1, 1, 1};
        s.genValue1 = singer;
        ballads = addStyle(s);
        addStyle(style("Legend"));
        for (Byte c = 1; c <= 4; ++c) {
            const std::string n = std::to_string(c);
            forename(("Anna" + n).c_str(), false, {c});
            forename(("Bo" + n).c_str(), true, {c});
            surname(("Smith" + n).c_str(), {c});
        }
        forename("Zed", true, {1, 2, 3, 4});  // never drawn
        surname("Zed", {1, 2, 3, 4});
        nationLink(england, france, 50);
        nationLink(iceland, brazil, 0);
        look("Anyone", 0);
        g().gameDate = dateSerial(2004, 8, 5);
    }

    // A new band of the style in the band buffer, home in a country, with its members made.
    BandRecord makeBand(Byte styleId, Integer homeCountry, Byte members) {
        newBandInBuffer(styleId, homeCountry, members);
        createArtist(g(), members, true);
        return get<BandRecord>(g().buf.band.id);
    }

    Integer england = 0, france = 0, brazil = 0, iceland = 0, london = 0, leeds = 0, paris = 0, recife = 0, reykjavik = 0;
    Byte vocals = 0, guitar = 0, bass = 0, drums = 0, singer = 0, rock = 0, ballads = 0;
};

TEST_F(GenerationTest, BandMembersComeWhole) {
    std::map<Integer, int> countries;
    int songwriters = 0;
    for (int i = 0; i < 100; ++i) {
        const BandRecord b = makeBand(rock, england, 4);
        const auto members = membersOf(b);
        int writers = 0;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const ArtistRecord& a = members[k];
            SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(k));
            EXPECT_EQ(a.id, b.memberIds[k]);
            EXPECT_EQ(a.bandId, b.id);
            EXPECT_EQ(a.styleId, rock);
            EXPECT_EQ(a.jobId, (std::array<Byte, 4>{vocals, guitar, bass, drums})[k]);
            EXPECT_EQ(a.birthCityId, 0);
            ++countries[a.birthCountryId];
            EXPECT_EQ(a.forename.str(), (a.isMale ? "Bo" : "Anna") + std::to_string(a.birthCountryId));
            EXPECT_EQ(a.surname.str(), "Smith" + std::to_string(a.birthCountryId));
            EXPECT_GE(a.age, 17);
            EXPECT_LE(a.age, 25);
            // Born on or before today's day of the year (a day later in a
            // common year than in this leap year), as old as the age says.
            ASSERT_TRUE(isDateSet(a.birthDate));
            EXPECT_LE(a.birthDate, dateSerial(2004 - a.age, 8, 6));
            EXPECT_GT(a.birthDate, dateSerial(2003 - a.age, 8, 5));
            EXPECT_LE(a.ability, 100);
            EXPECT_GE(a.hiddenStat1, a.ability);
            EXPECT_LE(a.hiddenStat1, 100);
            EXPECT_EQ(a.hiddenStat2, a.hiddenStat1);
            EXPECT_GE(a.professionalism, 70);
            EXPECT_EQ(a.energy, 100);
            EXPECT_EQ(a.morale, 100);
            EXPECT_EQ(a.lookId, 1);
            EXPECT_TRUE(a.imageChangeAllowed);
            EXPECT_EQ(a.picture.str(), "none.jpg");
            if (a.songwriter != 0) ++writers;
        }
        // The band's songwriters share the writing.
        for (const ArtistRecord& a : members) {
            if (a.songwriter == 0) {
                EXPECT_EQ(a.songwritingSkill, 0);
                continue;
            }
            EXPECT_EQ(a.songwritingSkill, toByte(static_cast<double>(a.professionalism) / writers));
            EXPECT_EQ(a.creativity, 100);
        }
        songwriters += writers;
    }
    // 70 in 100 are born in the band's country, the others in a linked one.
    EXPECT_EQ(countries.size(), 2u);
    EXPECT_GT(countries[england], 250);
    EXPECT_LT(countries[england], 310);
    EXPECT_GT(songwriters, 0);
    // A member whose birthday of this year is still to come has it filed, once.
    std::map<Integer, int> filed;
    for (const ScheduleEntry& e : records<ScheduleEntry>(ScheduleEntry::kFile)) {
        EXPECT_EQ(e.entryType, kArtistBirthday);
        const ArtistRecord a = get<ArtistRecord>(e.artistId);
        const Ymd born = toYmd(a.birthDate);
        EXPECT_EQ(e.date, dateSerial(2004, born.month, born.day));
        EXPECT_LT(g().gameDate, e.date);
        ++filed[e.artistId];
    }
    EXPECT_GT(filed.size(), 0u);
    for (const auto& [artist, times] : filed) EXPECT_EQ(times, 1) << artist;
    int due = 0;
    for (const ArtistRecord& a : records<ArtistRecord>(ArtistRecord::kFile))
        due += g().gameDate < dateSerial(2004, toYmd(a.birthDate).month, toYmd(a.birthDate).day);
    EXPECT_EQ(static_cast<int>(filed.size()), due);
}

TEST_F(GenerationTest, SoloActKeepsItsCountryAndTheSoloJob) {
    for (int i = 0; i < 100; ++i) {
        const BandRecord b = makeBand(ballads, brazil, 1);
        const ArtistRecord a = get<ArtistRecord>(b.memberIds[0]);
        EXPECT_EQ(a.birthCountryId, brazil);
        EXPECT_EQ(a.jobId, singer);
    }
}

TEST_F(GenerationTest, GenderFollowsTheStyleRule) {
    struct Case {
        Byte rule;
        int lowMen, highMen;
    };
    for (const Case& c : {Case{0, 430, 590}, Case{1, 1000, 1000}, Case{2, 0, 0}, Case{9, 0, 0}}) {
        SCOPED_TRACE(c.rule);
        StyleRecord s = get<StyleRecord>(rock);
        s.genValue3 = c.rule;
        g().store.write(StyleRecord::kFile, rock, s);
        int men = 0;
        for (int i = 0; i < 250; ++i)
            for (const ArtistRecord& a : membersOf(makeBand(rock, england, 4))) men += a.isMale ? 1 : 0;
        EXPECT_GE(men, c.lowMen);
        EXPECT_LE(men, c.highMen);
    }
}

TEST_F(GenerationTest, BrokenDataStillEndsEveryDraw) {
    // Iceland's only link has chance 0: members keep the band's country.
    for (int i = 0; i < 30; ++i)
        for (const ArtistRecord& a : membersOf(makeBand(rock, iceland, 4))) EXPECT_EQ(a.birthCountryId, iceland);

    // A position without a job takes the solo job; a career length of 0 or
    // a short one leaves every value within 100.
    StyleRecord s = get<StyleRecord>(rock);
    s.jobChances = {1, 2, 0, 4, 0, 0, 0};
    s.genValue1 = singer;
    s.careerLength = 0;
    s.statBases = {100, 100, 100, 100, 100, 100, 100, 100};
    g().store.write(StyleRecord::kFile, rock, s);
    for (int i = 0; i < 30; ++i) {
        const auto members = membersOf(makeBand(rock, england, 4));
        EXPECT_EQ(members[2].jobId, singer);
        for (const ArtistRecord& a : members) {
            EXPECT_LE(a.ability, 100);
            EXPECT_LE(a.hiddenStat1, 100);
        }
    }

}

class NamePoolTest : public talenttest::TalentWorld {};

TEST_F(NamePoolTest, OnlyWomensNamesLeftToDraw) {
    // A man is named from the first forename rather than drawing for ever.
    country("England");
    forename("Anna", false, {1});
    forename("Beth", false, {1});
    surname("Smith", {1});
    g().buf.artist = ArtistRecord{};
    g().buf.artist.isMale = true;
    g().buf.artist.birthCountryId = 1;
    generateName(g(), 1);
    EXPECT_EQ(g().buf.artist.forename.str(), "Anna");
    EXPECT_EQ(g().buf.artist.surname.str(), "Smith");
}

TEST_F(NamePoolTest, NoNamesAtAllGiveABlankName) {
    g().buf.artist = ArtistRecord{};
    g().buf.artist.forename = "Old";
    generateName(g(), 1);
    EXPECT_TRUE(g().buf.artist.forename.blank());
    EXPECT_TRUE(g().buf.artist.surname.blank());
}

TEST_F(GenerationTest, MembersShareTheBandsPopularityByJob) {
    BandRecord b = makeBand(rock, england, 3);
    const Byte jobs[3] = {singer, guitar, static_cast<Byte>(job("Dancer", 5))};
    for (int k = 0; k < 3; ++k) {
        ArtistRecord a = get<ArtistRecord>(b.memberIds[static_cast<std::size_t>(k)]);
        a.jobId = jobs[k];
        g().store.write(ArtistRecord::kFile, a.id, a);
    }
    b.reputation = {100, 40, 20, 10, 2};
    g().buf.band = b;
    setMemberPopularityByJob(g(), false);
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[0]).reputation, (std::array<Byte, 5>{}));
    setMemberPopularityByJob(g(), true);
    // Weights 5, 3 and 1 over 4, halves to even, at most 100.
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[0]).reputation, (std::array<Byte, 5>{100, 50, 25, 12, 2}));
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[1]).reputation, (std::array<Byte, 5>{75, 30, 15, 8, 2}));
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[2]).reputation, (std::array<Byte, 5>{25, 10, 5, 2, 0}));

    // Royalty shares: 70 per cent by the same weights.
    setMemberShares(g());
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[0]).royaltyShare, 39);
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[1]).royaltyShare, 23);
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[2]).royaltyShare, 8);

    // A prominence outside 1-5 counts as the nearest end of that range.
    JobRecord odd = get<JobRecord>(guitar);
    odd.prominence = 0;
    g().store.write(JobRecord::kFile, guitar, odd);
    odd = get<JobRecord>(jobs[2]);
    odd.prominence = 9;
    g().store.write(JobRecord::kFile, jobs[2], odd);
    setMemberShares(g());  // weights 5, 5, 1
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[0]).royaltyShare, 32);
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[1]).royaltyShare, 32);
    EXPECT_EQ(get<ArtistRecord>(b.memberIds[2]).royaltyShare, 6);
}

TEST_F(GenerationTest, MemberCountsStayWithinTheLineUp) {
    struct Case {
        std::array<Byte, 3> counts;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {{5, 4, 3}, {3, 4}},
        {{1, 1, 1}, {1}},
        {{6, 4, 1}, {2, 3, 4, 5}},
        {{9, 8, 8}, {7}},  // more members than line-up positions
        {{0, 0, 0}, {1}},  // a band of none
    };
    for (const Case& c : cases) {
        g().buf.style.memberCounts = c.counts;
        std::map<int, int> seen;
        for (int i = 0; i < 1000; ++i) ++seen[pickMemberCount(g())];
        for (const auto& [m, n] : seen) EXPECT_TRUE(c.allowed.count(m)) << m;
        if (c.counts == std::array<Byte, 3>{5, 4, 3}) {
            // 51 in 100 take the usual four at once, half of the rest too.
            EXPECT_GT(seen[4], 715);
            EXPECT_LT(seen[4], 795);
        }
    }
}

TEST_F(GenerationTest, HomeDrawsFollowTheChancesAndEnd) {
    // A one-city country always yields that city.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pickCity(g(), static_cast<Byte>(iceland)), reykjavik);
    // Of two cities only the first is ever drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pickCity(g(), static_cast<Byte>(england)), london);
    // Only the undrawable last city can be taken: it is, rather than no end.
    CityRecord c = get<CityRecord>(london);
    c.chance = 0;
    g().store.write(CityRecord::kFile, london, c);
    EXPECT_EQ(pickCity(g(), static_cast<Byte>(england)), leeds);
    c = get<CityRecord>(leeds);
    c.chance = 0;
    g().store.write(CityRecord::kFile, leeds, c);
    EXPECT_EQ(pickCity(g(), static_cast<Byte>(england)), 0);
    EXPECT_EQ(pickCity(g(), 9), 0);  // a country without cities

    // A style's homes: its links, weighted, the last of two or more never drawn.
    styleHome(rock, static_cast<Byte>(brazil), 100);
    styleHome(ballads, static_cast<Byte>(france), 100);
    styleHome(rock, static_cast<Byte>(iceland), 100);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(pickHome(g(), true, rock), brazil);
        EXPECT_EQ(pickHome(g(), true, ballads), france);
    }
    EXPECT_EQ(pickHome(g(), false, ballads), paris);  // France's one city
    EXPECT_EQ(pickHome(g(), true, 3), 0);         // a style without homes
}

TEST_F(GenerationTest, BandNamesRepeatOnlyOnceThePoolIsDrained) {
    bandName("Tin Orchard", rock);
    bandName("Slow Comet", ballads);
    bandName("Paper Lungs", rock);
    bandName("Never Drawn", rock);  // the last record
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        newBandInBuffer(rock, england, 2);
        g().buf.band.name = pickBandName(g());
        g().store.write(BandRecord::kFile, g().buf.band.id, g().buf.band);
        names.push_back(g().buf.band.name.str());
    }
    EXPECT_EQ((std::set<std::string>{names[0], names[1]}), (std::set<std::string>{"Tin Orchard", "Paper Lungs"}));
    // The pool of the style is drained: the 1000th draw is taken as it is.
    EXPECT_NE(names[2], "Never Drawn");
    EXPECT_NE(names[3], "Never Drawn");
}

// A band being named counts as it stands in the buffer, not as its record
// was stored: its stored name is free to draw again, the buffer's is not.
TEST_F(GenerationTest, ABandsOwnNameIsTheOneItHoldsNow) {
    bandName("Tin Orchard", rock);
    bandName("Paper Lungs", rock);
    bandName("Never Drawn", rock);  // the last record
    newBandInBuffer(rock, england, 2);
    g().buf.band.name = "Tin Orchard";
    g().store.write(BandRecord::kFile, g().buf.band.id, g().buf.band);
    g().buf.band.name = "Paper Lungs";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pickBandName(g()), "Tin Orchard");
}

TEST_F(GenerationTest, EmptyNamePoolNamesTheBandAfterItsFirstMember) {
    const BandRecord b = makeBand(rock, england, 3);
    g().buf.band = b;
    const ArtistRecord first = get<ArtistRecord>(b.memberIds[0]);
    EXPECT_EQ(pickBandName(g()), first.forename.str() + " " + first.surname.str());
}


// ---- whole bands ----

class BandGenerationTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        styleHome(rock, static_cast<Byte>(england), 100);
        styleHome(ballads, static_cast<Byte>(brazil), 100);
        for (const char* n : {"Tin Orchard", "Paper Lungs", "Quiet Engines", "Slow Comet", "Glass Harbour"})
            bandName(n, rock);
        bandName("Never Drawn", rock);
    }
    void setStyle(Byte id, const std::function<void(StyleRecord&)>& f) {
        StyleRecord s = get<StyleRecord>(id);
        f(s);
        g().store.write(StyleRecord::kFile, id, s);
    }
};

// Members made during play are as old as their date of birth says on every
// later day: a birthday still to come in the year they are made is filed.
TEST_F(BandGenerationTest, MembersMadeInPlayKeepTheirAgeWithTheirBirthDate) {
    runDays(g(), 168);  // 5 August 2004 to 20 January 2005
    ASSERT_EQ(g().gameDate, dateSerial(2005, 1, 20));
    std::vector<Integer> members;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(createBand(g()));
        for (const ArtistRecord& a : membersOf(g().buf.band)) members.push_back(a.id);
    }
    int laterInTheYear = 0;
    for (Integer m : members) laterInTheYear += toYmd(get<ArtistRecord>(m).birthDate).month >= 7;
    ASSERT_GT(laterInTheYear, 0);
    for (const Date day : {dateSerial(2005, 7, 31), dateSerial(2006, 1, 1), dateSerial(2007, 1, 1)}) {
        runDays(g(), static_cast<int>(daysBetween(g().gameDate, day)));
        ASSERT_EQ(g().gameDate, day);
        for (Integer m : members) {
            const ArtistRecord a = get<ArtistRecord>(m);
            EXPECT_EQ(a.age, ageOn(a.birthDate, day)) << m << " born " << formatDate(a.birthDate, "yyyy-mm-dd") << " on "
                                                      << formatDate(day, "yyyy-mm-dd");
        }
    }
}

TEST_F(BandGenerationTest, NewBandsComeWithMembersValuesPopularityAndTerms) {
    std::map<Byte, int> styles;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(createBand(g()));
        const BandRecord b = get<BandRecord>(i + 1);
        EXPECT_EQ(b.id, i + 1);
        EXPECT_EQ(g().buf.band.id, b.id);  // left in the band buffer
        ++styles[b.styleId];
        EXPECT_FALSE(b.homeIsCountry);  // no manufactured acts in either style
        const auto members = membersOf(b);
        if (b.styleId == rock) {
            EXPECT_EQ(b.homeId, london);
            EXPECT_TRUE(b.memberCount == 3 || b.memberCount == 4);
        } else {
            EXPECT_EQ(b.homeId, recife);
            ASSERT_EQ(b.memberCount, 1);
            EXPECT_EQ(b.name.str(), members[0].forename.str() + " " + members[0].surname.str());
        }
        int ability = 0;
        Byte charisma = 0;
        for (const ArtistRecord& a : members) {
            EXPECT_EQ(a.bandId, b.id);
            ability += a.ability;
            charisma = std::max(charisma, a.charisma);
            EXPECT_EQ(a.reputation[0], std::min(100, static_cast<int>(toByte(b.reputation[0] *
                                                    (6 - get<JobRecord>(a.jobId).prominence) / 4.0))));
        }
        EXPECT_EQ(b.ability, toByte(static_cast<double>(ability) / b.memberCount));
        EXPECT_EQ(b.charisma, charisma);
        EXPECT_FALSE(b.name.blank());
        EXPECT_EQ(b.picture.str(), "none.jpg");
        EXPECT_FALSE(isDateSet(b.retirementDate));
        EXPECT_FALSE(b.retired);
        EXPECT_EQ(b.labelId, 0);
        // Popularity from an English home: the United Kingdom first.
        EXPECT_GT(b.reputation[0] + b.reputation[1] + b.reputation[2], 0);
        EXPECT_GE(b.askedInitialAdvance, Currency::fromUnits(60000));
        EXPECT_EQ(b.askedSubsequentAdvance, b.askedInitialAdvance);
        EXPECT_EQ(b.contractAdvance, b.askedInitialAdvance);
        EXPECT_GE(b.royalty, 9);
        EXPECT_EQ(b.optionMonths, 18);
        EXPECT_EQ(b.furtherOptions, 3);
        EXPECT_EQ(b.initialOptionAlbums, 1);
        EXPECT_EQ(b.reputationProgress, (std::array<Integer, 5>{}));
    }
    EXPECT_EQ(styles.size(), 2u);  // Legend, the last style, never
    // Five names of the style for the rock bands: none taken twice until all are.
    std::map<std::string, int> names;
    for (const auto& b : records<BandRecord>(BandRecord::kFile))
        if (b.styleId == rock) ++names[b.name.str()];
    EXPECT_EQ(names.count("Never Drawn"), 0u);
    EXPECT_EQ(names.size(), 5u);
}

TEST_F(BandGenerationTest, HomeIsACountryByTheStylesChance) {
    for (Byte chance : {0, 100}) {
        setStyle(rock, [&](StyleRecord& s) { s.bandValue = chance; });
        setStyle(ballads, [&](StyleRecord& s) { s.bandValue = chance; });
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(createBand(g()));
            const BandRecord& b = g().buf.band;
            EXPECT_EQ(static_cast<bool>(b.homeIsCountry), chance == 100);
            if (chance == 100) {
                EXPECT_EQ(b.homeId, b.styleId == rock ? england : brazil);
            }
        }
    }
}

TEST_F(BandGenerationTest, StylesNearAWorldPopularityOf25AreSeldomDrawn) {
    setStyle(rock, [](StyleRecord& s) {
        s.popularity = {25, 25, 25, 25, 25};
        s.worldBonus = 25;  // world popularity 25: taken only on a second draw of 0
    });
    setStyle(ballads, [](StyleRecord& s) { s.worldBonus = 100; });  // world popularity 75
    std::map<Byte, int> drawn;
    for (int i = 0; i < 1000; ++i) ++drawn[pickBandStyle(g())];
    EXPECT_LT(drawn[rock], 40);
    EXPECT_EQ(drawn[rock] + drawn[ballads], 1000);
    EXPECT_EQ(g().buf.style.id, ballads);
}

class BandLimitsTest : public talenttest::TalentWorld {};

TEST_F(BandLimitsTest, NoDrawableStyleMeansNoBand) {
    EXPECT_EQ(pickBandStyle(g()), 0);  // no styles at all
    EXPECT_FALSE(createBand(g()));
    addStyle(style("Legend"));
    addStyle(style("Rock"));  // the last style is never drawn
    EXPECT_EQ(pickBandStyle(g()), 0);
    g().buf.band.name = "Kept";
    EXPECT_FALSE(createBand(g()));
    EXPECT_EQ(nextRecord(g(), BandRecord::kFile), 1);
    EXPECT_EQ(nextRecord(g(), ArtistRecord::kFile), 1);
    EXPECT_EQ(g().buf.band.name.str(), "Kept");
}

TEST_F(BandLimitsTest, ABrokenWorldStillGivesBandsAndEnds) {
    // One style, no homes, no jobs, no names, no looks: the band still
    // comes, homeless and named after its member, with every draw ended.
    StyleRecord s = style("Rock");
    s.memberCounts = {0, 0, 0};
    s.jobChances = {};
    s.genValue1 = 0;
    s.careerLength = 0;
    addStyle(s);
    ASSERT_TRUE(createBand(g()));
    const BandRecord b = get<BandRecord>(1);
    EXPECT_EQ(b.memberCount, 1);
    EXPECT_EQ(b.homeId, 0);
    const ArtistRecord a = get<ArtistRecord>(1);
    EXPECT_EQ(a.bandId, 1);
    EXPECT_EQ(a.lookId, 0);  // there is no look to give
    EXPECT_GE(b.askedInitialAdvance, Currency::fromUnits(60000));
}

TEST_F(BandLimitsTest, IdsStopAtTheSixteenBitLimit) {
    StyleRecord s = style("Rock");
    s.memberCounts = {4, 4, 4};
    addStyle(s);
    addStyle(style("Legend"));
    // Members of a four-piece would pass the artist limit: no band.
    g().store.write(ArtistRecord::kFile, kLastActId - 3, ArtistRecord{});
    EXPECT_FALSE(createBand(g()));
    EXPECT_EQ(nextRecord(g(), BandRecord::kFile), 1);
    EXPECT_EQ(nextRecord(g(), ArtistRecord::kFile), kLastActId - 2);
    // Exactly room for four: the artist file cut back to kLastActId - 4 records.
    const std::filesystem::path artists = g().store.file(ArtistRecord::kFile).path();
    g().store.close(ArtistRecord::kFile);
    std::filesystem::resize_file(artists, static_cast<std::uintmax_t>(kLastActId - 4) * ArtistRecord::kLength);
    g().store.open(ArtistRecord::kFile, artists, ArtistRecord::kLength);
    EXPECT_TRUE(createBand(g()));
    EXPECT_EQ(nextRecord(g(), ArtistRecord::kFile), kLastActId + 1);
    // The band file full.
    g().store.write(BandRecord::kFile, kLastActId, BandRecord{});
    EXPECT_FALSE(createBand(g()));
    EXPECT_EQ(nextRecord(g(), BandRecord::kFile), kLastActId + 1);
}

// At the artist id limit the world still renews itself: a band that gives
// up is replaced by a band of free artists, each member taken once, and no
// active band is left short of members.
TEST_F(BandGenerationTest, AtTheIdLimitABandIsFormedFromFreeArtists) {
    createArtist(g(), 12, false, 0, rock);
    createArtist(g(), 3, false, 0, ballads);
    ASSERT_TRUE(createBand(g()));
    const Integer first = g().buf.band.id;
    g().store.write(ArtistRecord::kFile, kLastActId, ArtistRecord{});  // the artist file full
    const std::int32_t artists = nextRecord(g(), ArtistRecord::kFile);

    const auto activeBands = [&] {
        std::vector<BandRecord> out;
        for (const BandRecord& b : records<BandRecord>(BandRecord::kFile))
            if (!b.retired) out.push_back(b);
        return out;
    };
    const auto expectWhole = [&] {
        std::set<Integer> taken;
        for (const BandRecord& b : activeBands()) {
            EXPECT_GE(b.memberCount, 1) << b.id;
            for (int k = 0; k < b.memberCount; ++k) {
                const ArtistRecord a = get<ArtistRecord>(b.memberIds[static_cast<std::size_t>(k)]);
                EXPECT_EQ(a.bandId, b.id) << b.id;
                EXPECT_EQ(a.styleId, b.styleId) << b.id;
                EXPECT_TRUE(taken.insert(a.id).second) << a.id << " in two bands";
            }
        }
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(createBand(g())) << i;
    expectWhole();
    EXPECT_EQ(nextRecord(g(), ArtistRecord::kFile), artists);  // no artist written past the limit

    // The first band gives up on the 20th: a band of free artists takes its place.
    BandRecord b = get<BandRecord>(first);
    b.monthsUnsigned = 9;
    g().store.write(BandRecord::kFile, first, b);
    const std::size_t active = activeBands().size();
    updateBandTimeWithoutADeal(g());
    EXPECT_TRUE(get<BandRecord>(first).retired);
    EXPECT_EQ(activeBands().size(), active);
    expectWhole();
    EXPECT_EQ(nextRecord(g(), ArtistRecord::kFile), artists);
}

// ---- free artists ----

TEST_F(BandGenerationTest, FreeArtistsAreBornInAHomeOfTheStyleAsked) {
    styleHome(ballads, static_cast<Byte>(iceland), 100);  // the last link of two: never drawn
    setStyle(ballads, [&](StyleRecord& s) { s.jobChances = {singer, 0, 0, 0, 0, 0, 0}; });
    const std::int32_t before = nextRecord(g(), ArtistRecord::kFile);
    createArtist(g(), 40, false);
    ASSERT_EQ(nextRecord(g(), ArtistRecord::kFile), before + 40);
    for (std::int32_t n = before; n < before + 40; ++n) {
        SCOPED_TRACE(n);
        const ArtistRecord a = get<ArtistRecord>(n);
        EXPECT_EQ(a.bandId, 0);
        // One style drawn for the call; its home drawn from that style's links.
        EXPECT_EQ(a.styleId, get<ArtistRecord>(before).styleId);
        if (a.styleId == rock) {
            EXPECT_EQ(a.birthCityId, london);
            EXPECT_EQ(a.birthCountryId, england);
        } else {
            EXPECT_EQ(a.birthCityId, 4);  // Recife
            EXPECT_EQ(a.birthCountryId, brazil);
        }
        // No band potential: ability and both potentials are 8 + age.
        EXPECT_EQ(a.ability, 8 + a.age);
        EXPECT_EQ(a.hiddenStat1, a.ability);
        EXPECT_EQ(a.hiddenStat2, a.ability);
        EXPECT_TRUE(isDateSet(a.birthDate));
        // Line-up positions 1-4 hold jobs for rock, the first alone for ballads.
        if (a.styleId == rock) {
            EXPECT_TRUE(a.jobId >= 1 && a.jobId <= 4) << int(a.jobId);
        } else {
            EXPECT_EQ(a.jobId, singer);
        }
    }

    // A replacement for a member of a rock band is born where rock bands come from.
    setStyle(rock, [](StyleRecord& s) { s.name = "Legend"; });  // only ballads can be drawn
    createArtist(g(), 5, false, rock);
    for (std::int32_t n = before + 40; n < before + 45; ++n) {
        const ArtistRecord a = get<ArtistRecord>(n);
        EXPECT_EQ(a.styleId, ballads);
        EXPECT_EQ(a.birthCityId, london);
        EXPECT_EQ(a.jobId, singer);
    }
    // A caller may name the free artists' style (the draw would give ballads).
    createArtist(g(), 2, false, 0, rock);
    for (std::int32_t n = before + 45; n < before + 47; ++n) {
        const ArtistRecord a = get<ArtistRecord>(n);
        EXPECT_EQ(a.styleId, rock);
        EXPECT_TRUE(a.jobId >= 1 && a.jobId <= 4) << int(a.jobId);
    }

    // A style without any line-up job gives the solo job rather than drawing for ever.
    setStyle(ballads, [](StyleRecord& s) {
        s.jobChances = {};
        s.genValue1 = 5;
    });
    createArtist(g(), 1, false);
    EXPECT_EQ(get<ArtistRecord>(before + 47).jobId, 5);
}

}  // namespace
}  // namespace vm
