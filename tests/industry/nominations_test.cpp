// Award nominations: the blend, the best-first list, and each kind's
// candidates, filters and scores, as one table of awards over a small world.
#include "industry/nominations.h"

#include <gtest/gtest.h>

#include <functional>

#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// The first argument is the percentage taken from the second and the rest from the third: 50 % of
// 71 and 60 is 65.5, which rounds to even 66; 64.5 rounds down to 64.
TEST(NomineeScore, BlendsToTheNearestEvenHalf) {
    EXPECT_EQ(blendNomineeScore(50, 71, 60), 66);  // 65.5
    EXPECT_EQ(blendNomineeScore(50, 70, 59), 64);  // 64.5
    EXPECT_EQ(blendNomineeScore(100, 80, 0), 80);
    EXPECT_EQ(blendNomineeScore(0, 80, 30), 30);
    EXPECT_EQ(blendNomineeScore(30, 100, 100), 100);
}

// The first argument is the number of places in use. Trace: "a" 50 gives [1]; "zero" is refused;
// "b" 70 gives [3,1]; "c" 50 goes behind the earlier 50, giving [3,1,4]; "d" 50 equals the last
// place of the full list and stays out; "e" 60 gives [3,6,1], dropping "c". Places past the three
// used stay 0.
TEST(NomineeList, BestFirstEqualScoresKeepTheirOrderAndAFullListKeepsItsOwn) {
    NomineeList l;
    resetNominees(l);
    insertNominee(l, 3, 50, 1, "a");
    insertNominee(l, 3, 0, 2, "zero");  // never enters
    insertNominee(l, 3, 70, 3, "b");
    insertNominee(l, 3, 50, 4, "c");    // behind the earlier 50
    insertNominee(l, 3, 50, 5, "d");    // equal to the last place of a full list
    insertNominee(l, 3, 60, 6, "e");    // pushes the last one out
    std::vector<Long> ids;
    for (const auto& p : l.places) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<Long>{3, 6, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.places[1].caption, "e");
    // Whether a score would enter, as insertNominee decides it.
    EXPECT_FALSE(nomineeEnters(l, 3, 50));
    EXPECT_TRUE(nomineeEnters(l, 3, 51));
    EXPECT_TRUE(nomineeEnters(l, 4, 1));
    // Resetting clears ids and captions, and a score of 0 stays out even of an empty list.
    resetNominees(l);
    EXPECT_FALSE(nomineeEnters(l, 3, 0));
    EXPECT_EQ(l.places[0].id, 0);
    EXPECT_EQ(l.places[0].caption, "");
}

// Countries 2 to 4 are France (continent "E"), Japan and Atlantis, and city 2 Paris lies in
// France; Atlantis has no territory, so a ceremony hosted there finds neither popularity nor
// release dates.
class NominationsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        // Country 1 England (the host), city 1 London come with the world.
        addCountry("France", "E");
        addCountry("Japan", "A");
        addCountry("Atlantis", "X");  // no territory
        CityRecord paris;
        paris.name = "Paris";
        paris.countryId = 2;
        appendRecord(g(), kCityFile, paris);  // city 2

        // Artists 1-11 (bands named by number, made below).
        artist("Ann", "Lead", false, 1, 80, 1, 10);
        artist("Ben", "Strings", true, 2, 60, 1, 10);
        artist("Cal", "Beat", true, 5, 40, 1, 10);
        artist("Sam", "Solo", true, 12, 60, 2, 10);
        artist("Dee", "One", false, 1, 50, 3, 10);
        artist("Eve", "Two", false, 4, 30, 3, 10);
        artist("Fay", "Drift", false, 12, 70, 4, 10);
        // Gus has no band, so his own UK popularity of 70 stands in for a band's.
        const Integer free = artist("Gus", "Free", true, 12, 90, 0, 10);
        const Integer retired = artist("Hal", "Done", true, 12, 100, 0, 10);
        artist("Ivy", "Past", false, 1, 100, 5, 10);
        artist("Jo", "Past", true, 2, 100, 5, 10);
        ArtistRecord a;
        g().store.read(kArtistFile, free, a);
        a.reputation[0] = 70;  // his own popularity in the UK
        g().store.write(kArtistFile, free, a);
        g().store.read(kArtistFile, retired, a);
        a.retired = true;
        g().store.write(kArtistFile, retired, a);

        // Bands: home (city, or country when the flag is set), age, ability, live, controversy, UK popularity.
        band("Rivers", {1, 2, 3}, false, 1, 5, 70, 60, 20, 50);
        // Sam Solo's home is country 2 itself; Two Of Us lives in Paris, also in France; Nowhere
        // has home 0 and so no country.
        band("Sam Solo", {4}, true, 2, 1, 60, 90, 80, 60);
        band("Two Of Us", {5, 6}, false, 2, 1, 70, 40, 30, 50);
        band("Nowhere", {7}, false, 0, 0, 90, 10, 50, 40);
        const Integer gone = band("Gone", {10, 11}, false, 1, 9, 100, 100, 10, 100);
        BandRecord b;
        g().store.read(kBandFile, gone, b);
        b.retired = true;
        g().store.write(kBandFile, gone, b);

        // Discs: band, type, UK release day, quality, commerciality, sales.
        const Date today = g().gameDate;  // 5 August 2004
        // A year to the day before today still counts; "A Day Too Early" falls one day outside,
        // and "Out Today" does not count yet.
        disc("Year To The Day", 1, 0, dateSerial(2003, 8, 5), 80, 61, 150000);
        disc("Out Today", 2, 0, today, 90, 90, 0);
        disc("Spring", 3, 0, dateSerial(2004, 3, 1), 50, 50, 50000);
        disc("Summer Single", 1, 1, dateSerial(2004, 6, 1), 70, 70, 0);
        disc("A Day Too Early", 4, 0, dateSerial(2003, 8, 4), 100, 100, 0);
    }

    void addCountry(const char* name, const char* continent) {
        CountryRecord c;
        c.name = name;
        c.continent = continent;
        appendRecord(g(), kCountryFile, c);
    }
    Integer artist(const char* fore, const char* sur, bool male, Byte job, Byte ability, Integer band, Byte contro) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.isMale = male;
        a.jobId = job;
        a.ability = ability;
        a.charisma = ability;
        a.bandId = band;
        a.controversy = contro;
        return appendRecord(g(), kArtistFile, a);
    }
    Integer band(const char* name, std::vector<Integer> members, bool homeIsCountry, Integer home, Byte age,
                 Byte ability, Byte live, Byte controversy, Byte ukPopularity) {
        BandRecord b;
        b.name = name;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        b.homeIsCountry = homeIsCountry;
        b.homeId = home;
        b.age = age;
        b.ability = ability;
        b.live = live;
        b.controversy = controversy;
        b.reputation[0] = ukPopularity;
        return appendRecord(g(), kBandFile, b);
    }
    void disc(const char* title, Integer band, Byte type, Date ukRelease, Byte quality, Byte commerciality, Long sales) {
        DiscRecord d;
        d.title = title;
        d.bandId = band;
        d.discType = type;
        // Only the UK date is set, every other release date stays unset.
        d.releaseDates.fill(notSetDate());
        d.releaseDates[0] = ukRelease;
        d.quality = quality;
        d.commerciality = commerciality;
        d.yearSales[0] = sales;
        appendRecord(g(), kDiscFile, d);
    }

    // Nominates one award of an edition hosted in `host` and reads it back.
    AwardRecord nominate(const AwardRecord& templ, Byte host) {
        const Integer award = appendRecord(g(), kAwardFile, templ);
        CeremonyRecord c;
        c.name = "Test Awards";
        c.countryId = host;
        c.awardIds[0] = award;
        g().buf.schedule = ScheduleEntry{};
        g().buf.schedule.entryType = 14;
        g().buf.schedule.ceremonyId = appendRecord(g(), kCeremonyFile, c);
        makeNominations(g());
        AwardRecord out;
        g().store.read(kAwardFile, award, out);
        return out;
    }
};

TEST_F(NominationsTest, EachKindItsCandidatesFiltersAndScores) {
    struct Case {
        const char* what;
        std::function<void(AwardRecord&)> set;
        std::vector<Integer> ids;  // the places filled, best first
        int firstScore = -1;
        Byte host = 1;
    };
    // Band scores blend ability with UK popularity at weight 50: Rivers 70 and 50 give 60, Nowhere
    // 90 and 40 give 65.
    auto bands = [](AwardRecord& a) { a.awardType = 2; };
    auto albums = [](AwardRecord& a) { a.awardType = 0; };
    // Artist scores blend ability (charisma is set equal) with the band's popularity: Gus 90 and
    // 70 give 80, Ann 80 and 50 give 65, Sam 60, then Ben and Fay tie at 55 and keep record order.
    auto artists = [](AwardRecord& a) { a.awardType = 1; };
    // Band scores with weight 50: Rivers 60, Sam Solo 60, Two Of Us 60, Nowhere 65; Gone has retired.
    const Case cases[] = {
        {"bands, ties in record order, fewer than the places", bands, {4, 1, 2, 3}, 65},
        {"a candidate equal to a full list's last place stays out", [&](AwardRecord& a) { bands(a); a.nomineeCount = 3; }, {4, 1, 2}},
        {"no rule for bands' criterion 1", [&](AwardRecord& a) { bands(a); a.criterion = 1; }, {}},
        {"nation code 0 matches no country", [&](AwardRecord& a) { bands(a); a.nationCode = 0; }, {}},
        {"nation code of a country", [&](AwardRecord& a) { bands(a); a.nationCode = 2; }, {2, 3}},
        {"the host country; a band without a home has none", [&](AwardRecord& a) { bands(a); a.nationCode = -2; }, {1}},
        {"abroad; a band without a home is not abroad either", [&](AwardRecord& a) { bands(a); a.nationCode = -3; }, {2, 3}},
        {"the host's continent", [&](AwardRecord& a) { bands(a); a.nationCode = -4; }, {1, 2, 3}},
        {"another negative code sets no nation test", [&](AwardRecord& a) { bands(a); a.nationCode = -7; }, {4, 1, 2, 3}},
        {"newcomers: active under two years", [&](AwardRecord& a) { bands(a); a.criterion = 4; }, {4, 2, 3}},
        {"live", [&](AwardRecord& a) { bands(a); a.criterion = 6; }, {2, 1, 3, 4}, 75},
        {"a gender filter tests only solo acts", [&](AwardRecord& a) { bands(a); a.awardValue1 = 1; }, {1, 2, 3}},
        {"solo acts", [&](AwardRecord& a) { bands(a); a.memberKind = 1; }, {4, 2}},
        {"every act whose member count is not 1", [&](AwardRecord& a) { bands(a); a.memberKind = 2; }, {1, 3}},
        {"duos", [&](AwardRecord& a) { bands(a); a.memberKind = 3; }, {3}},
        {"a controversy range", [&](AwardRecord& a) { bands(a); a.controversyMin = 25; a.controversyMax = 60; }, {4, 3}},
        {"popularity alone", [&](AwardRecord& a) { bands(a); a.weight = 0; }, {2, 1, 3, 4}, 60},
        {"a host without a territory gives no popularity", [&](AwardRecord& a) { bands(a); a.weight = 0; }, {}, -1, 4},
        // Albums released in the UK within the year before today: Year To The Day 60, Spring 50.
        {"albums within the year, one released today not yet", albums, {1, 3}, 60},
        {"a disc award tests every member", [&](AwardRecord& a) { albums(a); a.awardValue1 = 2; }, {3}},
        {"a commerciality range", [&](AwardRecord& a) { albums(a); a.filterValue1 = 55; }, {1}},
        {"sales: 150,000 score 2, 50,000 score 0", [&](AwardRecord& a) { albums(a); a.criterion = 1; }, {1}, 2},
        {"albums of newcomers", [&](AwardRecord& a) { albums(a); a.criterion = 4; }, {3}},
        {"singles", [](AwardRecord& a) { a.awardType = 4; }, {4}},
        {"no release dates outside the territories", albums, {}, -1, 4},
        {"no rule for discs' criterion 2", [&](AwardRecord& a) { albums(a); a.criterion = 2; }, {}},
        // Artists: the free artist counts his own popularity (70); the
        // retired one and the members of the retired band are passed over.
        {"artists", artists, {8, 1, 4, 2, 7}, 80},
        {"a job", [&](AwardRecord& a) { artists(a); a.awardValue2 = 5; }, {3}},
        {"women only", [&](AwardRecord& a) { artists(a); a.awardValue1 = 2; }, {1, 7, 5, 6}},
        {"no rule for artists' criterion 6", [&](AwardRecord& a) { artists(a); a.criterion = 6; }, {}},
        {"labels get no nominees", [](AwardRecord& a) { a.awardType = 3; }, {}},
    };
    // The defaults let every candidate pass: five places, nation code -1, controversy 0 to 100,
    // and filterValue2 100 as the top of the range that filterValue1 = 55 narrows from below.
    for (const Case& c : cases) {
        AwardRecord a;
        a.name = "Test";
        a.weight = 50;
        a.nomineeCount = 5;
        a.nationCode = -1;
        a.controversyMax = 100;
        a.filterValue2 = 100;
        // The cases show awardValue1 1 keeps men and 2 keeps women: Nowhere's only member Fay
        // drops under 1, and Rivers fails 2 because Ben and Cal are men.
        c.set(a);
        const AwardRecord out = nominate(a, c.host);
        std::vector<Integer> ids;
        for (int p = 0; p < out.nomineeCount; ++p) {
            if (out.nomineeIds[static_cast<std::size_t>(p)] != 0) ids.push_back(out.nomineeIds[static_cast<std::size_t>(p)]);
        }
        EXPECT_EQ(ids, c.ids) << c.what;
        if (c.firstScore >= 0) {
            EXPECT_EQ(out.nomineeScores[0], c.firstScore) << c.what;
        }
        // The places left over are empty.
        for (std::size_t p = ids.size(); p < out.nomineeCount; ++p) {
            EXPECT_EQ(out.nomineeIds[p], 0) << c.what;
            EXPECT_EQ(out.nomineeScores[p], 0) << c.what;
            EXPECT_TRUE(out.nomineeTexts[p].blank()) << c.what;
        }
    }
}

// Captions are the artist's full name, the disc title or the band name; two places take Gus (80)
// and Ann (65).
TEST_F(NominationsTest, CaptionsNameTheNominees) {
    AwardRecord a;
    a.awardType = 1;
    a.weight = 50;
    a.nomineeCount = 2;
    a.nationCode = -1;
    a.controversyMax = 100;
    AwardRecord out = nominate(a, 1);
    EXPECT_EQ(out.nomineeTexts[0].str(), "Gus Free");
    EXPECT_EQ(out.nomineeTexts[1].str(), "Ann Lead");
    a.awardType = 0;
    a.filterValue2 = 100;
    out = nominate(a, 1);
    EXPECT_EQ(out.nomineeTexts[0].str(), "Year To The Day");
    a.awardType = 2;
    out = nominate(a, 1);
    EXPECT_EQ(out.nomineeTexts[0].str(), "Nowhere");
}

}  // namespace
}  // namespace vm
