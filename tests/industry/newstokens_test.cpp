// News template tokens: every token of the table on a small fixture of
// actors, bands, labels and a crime chain, and the template scanner.
#include "industry/newstokens.h"

#include <gtest/gtest.h>

#include "industry/events.h"
#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Builds one country, city, job, style and label, two bands and three artists, and puts actors 1
// and 2 into the event buffer for the token tests.
class NewsTokensTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        CountryRecord country;
        country.name = "Norland";
        const Integer countryId = appendRecord(g(), kCountryFile, country);
        CityRecord city;
        city.name = "Harbourton";
        city.countryId = static_cast<Byte>(countryId);
        const Integer cityId = appendRecord(g(), kCityFile, city);
        JobRecord job;
        job.name = "Drums";
        job.title = "drummer";
        const Integer jobId = appendRecord(g(), kJobFile, job);
        StyleRecord style;
        style.name = "Dream Pop";
        const Integer styleId = appendRecord(g(), kStyleFile, style);
        LabelRecord label;
        label.name = "Quiet Harbour Records";
        const Integer labelId = appendRecord(g(), kLabelFile, label);

        // 1: a member of a signed band of three; 2: a solo act without a label.
        BandRecord b;
        b.name = "Copper Tide";
        b.labelId = labelId;
        b.memberCount = 3;
        const Integer bandId = appendRecord(g(), kBandFile, b);
        BandRecord solo;
        solo.name = "Ada Fenn";
        solo.memberCount = 1;
        const Integer soloId = appendRecord(g(), kBandFile, solo);

        // Actor 1 belongs to the signed band of three, so the band tokens read "Copper Tide" and
        // its label; a birth city is set, so <ac1> names the city.
        first = artist("Mara", "Quill", "", false, bandId);
        first.birthCityId = cityId;
        // Actor 2 has a nickname, so <an2> gives "Starling" rather than the full name; birth city
        // 0 with a country set makes <ac2> give "Norland".
        second = artist("Ada", "Fenn", "Starling", true, soloId);
        second.birthCityId = 0;
        second.birthCountryId = static_cast<Byte>(countryId);
        second.age = 41;
        // The record number is stored on the fixture's copy after it is written, so the copies
        // placed in eventActors below carry their numbers.
        first.id = appendRecord(g(), kArtistFile, first);
        second.id = appendRecord(g(), kArtistFile, second);
        // No band (0), so this artist gives the neutral band words when swapped in as actor 1.
        free = artist("Tom", "Wick", "", true, 0);
        free.id = appendRecord(g(), kArtistFile, free);

        g().player.forename = "Rosa";
        g().player.surname = "Vane";
        g().player.labelName = "Vane Sounds";
        // The buffer holds copies: later edits to first or second do not reach it, so tests change
        // eventActors directly.
        g().buf.eventActors = {first, second};
        (void)jobId;
        (void)styleId;
        // Band record numbers kept so a test can read either band into buf.band.
        soloBand = soloId;
        signedBand = bandId;
    }
    Integer soloBand = 0, signedBand = 0;

    // Every artist shares job 1 and style 1, so <aj> and <as> give "drummer" and "Dream Pop" for
    // both actors.
    static ArtistRecord artist(const char* fore, const char* sur, const char* nick, bool male, Integer band) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.nickname = nick;
        a.isMale = male;
        a.bandId = band;
        a.jobId = 1;  // the first job and style of the fixture
        a.styleId = 1;
        a.age = 27;
        return a;
    }

    // Expands a whole template; newsTokenText is used instead where one token is checked alone.
    std::string x(const std::string& t) { return expandNewsTemplate(g(), t); }

    ArtistRecord first, second, free;
};

TEST_F(NewsTokensTest, EveryActorTokenNamesItsActor) {
    struct Case {
        const char* token;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"<an>", "Mara Quill", "Starling"},  // nickname when set
        {"<afn>", "Mara", "Ada"},
        {"<asn>", "Quill", "Fenn"},
        {"<ahs>", "she", "he"},
        {"<ahh>", "her", "him"},
        {"<ahha>", "her", "his"},
        {"<aa>", "27", "41"},
        {"<as>", "Dream Pop", "Dream Pop"},
        {"<aj>", "drummer", "drummer"},
        {"<ac>", "Harbourton", "Norland"},  // no birth city: the country
        {"<ast>", "a member of Copper Tide", "a member of Ada Fenn"},
        {"<al>", "Quiet Harbour Records", "unsigned"},
        {"<ab>", "Copper Tide artist", "soloist"},
        {"<abr>", "Copper Tide drummer", "drummer"},
        {"<abn>", "Copper Tide", "Ada Fenn"},
    };
    for (const Case& c : cases) {
        std::string t = c.token;
        // Each table token is turned into both actor forms by replacing its closing ">": "<ahha>"
        // becomes "<ahha1>" and "<ahha2>".
        const std::string one = t.substr(0, t.size() - 1) + "1>", two = t.substr(0, t.size() - 1) + "2>";
        EXPECT_EQ(newsTokenText(g(), one), c.first) << one;
        EXPECT_EQ(newsTokenText(g(), two), c.second) << two;
    }
}

TEST_F(NewsTokensTest, AnActorWithoutABandOrWithoutAnActorGivesTheNeutralWords) {
    g().buf.eventActors[0] = free;
    // Resets the band buffer so <bn> can only show the name set here; the bandless actor 1 leaves
    // it as "Left Alone" while <abn1> gives nothing.
    g().buf.band = BandRecord{};
    g().buf.band.name = "Left Alone";
    EXPECT_EQ(x("<ast1>|<al1>|<ab1>|<abr1>|<abn1>|<bn>"), "independent|unsigned|independent artist|independent drummer||Left Alone");
    // An empty second actor (a chain without one) gives nothing at all, and
    // reads no record 0.
    g().buf.eventActors[1] = ArtistRecord{};
    // Every bracket pair stays empty, even for tokens such as <ab2> and <al2> that give "soloist"
    // or "unsigned" for a real actor.
    EXPECT_EQ(x("[<an2>][<ahs2>][<aa2>][<ab2>][<al2>][<ast2>][<ac2>]"), "[][][][][][][]");
}

TEST_F(NewsTokensTest, BandAndPlayerTokensAndActorBandsLeftInTheBuffer) {
    // Solo band (one member): the band pronoun tokens take the singular first person and <bl>
    // gives "unsigned".
    g().store.read(kBandFile, soloBand, g().buf.band);
    EXPECT_EQ(x("<biw> <baa> <bmo> <bmu> <bl>"), "I am my me unsigned");
    g().store.read(kBandFile, signedBand, g().buf.band);
    EXPECT_EQ(x("<biw> <baa> <bmo> <bmu> <bl>"), "we are our us Quiet Harbour Records");
    // An actor-band token leaves the actor's band for a later <bn>.
    EXPECT_EQ(x("<bn>, <ast2>, <bn>"), "Copper Tide, a member of Ada Fenn, Ada Fenn");
    EXPECT_EQ(x("<pn> of <pl>"), "Rosa Vane of Vane Sounds");
    StaffRecord boss;
    boss.isMale = false;
    // <phs> follows the player's staffId to the staff record, whose isMale false gives "she".
    g().player.staffId = appendRecord(g(), kStaffFile, boss);
    EXPECT_EQ(x("<phs>"), "she");
}

TEST_F(NewsTokensTest, TheScannerReplacesTokensInOrderAndDropsUnknownOnes) {
    EXPECT_EQ(x("No tokens here > at all."), "No tokens here > at all.");
    EXPECT_EQ(x("<an1> and <an2>"), "Mara Quill and Starling");
    // An uppercase token is unknown like "<nope>" and is removed outright, leaving both
    // surrounding spaces.
    EXPECT_EQ(x("a <AN1> b <nope> c"), "a  b  c");
    // An unclosed "<" keeps the rest as it stands.
    EXPECT_EQ(x("<afn1> said <an1"), "Mara said <an1");
    EXPECT_EQ(x(""), "");
}

TEST_F(NewsTokensTest, ChainTokensReadThePreviousStageTheCurrentStageAndTheCrime) {
    CrimeRecord crime;
    crime.name = "shoplifting";
    crime.daysToTrial = 14;
    appendRecord(g(), kCrimeFile, crime);
    EventRecord root, charge, plain;
    root.isRoot = true;
    root.action = "1";
    charge.action = "verdict";
    charge.text32 = "a suspended sentence";
    plain.isRoot = true;
    plain.action = "went fishing";
    const Integer rootId = appendRecord(g(), kEventFile, root);
    const Integer chargeId = appendRecord(g(), kEventFile, charge);
    const Integer plainId = appendRecord(g(), kEventFile, plain);
    // The chain's first stage is written at schedule record 1, the number the current entry's
    // chainId names.
    ScheduleEntry first;
    first.entryType = 12;
    first.eventId = rootId;
    first.ownId = 1;
    g().store.write(kScheduleFile, 1, first);
    ScheduleEntry second;
    second.entryType = 12;
    second.eventId = chargeId;
    second.chainId = 1;
    g().buf.schedule = second;
    // buf.event holds an unrelated event; the checks below show expansion neither reads nor
    // replaces it nor changes the schedule buffer.
    g().buf.event = plain;  // the shared event buffer is not what the tokens read
    // <acn> and <acv> give the name and days to trial of the crime appended above, reached through
    // the chain's root; <ap1> gives the previous stage's action and <ap2> the current stage's
    // text32.
    EXPECT_EQ(x("<acn>/<acv>/<ap1>/<ap2>"), "shoplifting/14/1/a suspended sentence");
    EXPECT_EQ(g().buf.event.id, plain.id);
    EXPECT_EQ(g().buf.schedule.chainId, 1);

    // A chain whose root is no crime has empty crime tokens; so has a link
    // that names no entry.
    ScheduleEntry other;
    other.eventId = chargeId;
    other.chainId = 2;
    ScheduleEntry plainEntry;
    plainEntry.eventId = plainId;
    plainEntry.ownId = 2;
    g().store.write(kScheduleFile, 2, plainEntry);
    // chainId 2 leads to the entry for the "went fishing" root: <ap1> gives its action while the
    // crime tokens stay empty.
    g().buf.schedule = other;
    EXPECT_EQ(x("[<acn>][<acv>]<ap1>"), "[][]went fishing");
    // No schedule entry was written at 99, so the previous stage is empty as well.
    other.chainId = 99;
    g().buf.schedule = other;
    EXPECT_EQ(x("[<acn>][<ap1>]"), "[][]");
}

}  // namespace
}  // namespace vm
