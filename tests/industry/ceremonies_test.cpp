// Award ceremonies: the yearly editions and their days, the invitation, the
// ceremony day's winners and achievements, and the show's opening.
#include "industry/ceremonies.h"

#include <gtest/gtest.h>

#include "engine/dispatch.h"
#include "game/newsreply.h"
#include "engine/shellhooks.h"
#include "industry/ceremonybrowse.h"
#include "recordstore/dates.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

struct ShowWatch : ShellHooks {
    int ceremonies = 0;
    void refreshStatusBar() override {}
    std::string currentScreenTitle() const override { return {}; }
    void showNewsInbox() override {}
    void showCeremonyScreen() override { ++ceremonies; }
    void showNewsReader(Long) override {}
};

TEST(CeremonyDate, WeekRuleAndDayOfYear) {
    struct Case {
        Byte week, weekday;
        Integer day;
        int year;
        Date expected;
    };
    const Case cases[] = {
        {7, 4, 0, 2005, dateSerial(2005, 2, 17)},   // 1 Jan + 7 weeks is Saturday 19 February
        {7, 0, 0, 2005, dateSerial(2005, 2, 13)},   // that week's Sunday
        {0, 0, 60, 2005, dateSerial(2005, 3, 1)},
        {0, 0, 1, 2005, dateSerial(2005, 1, 1)},
        {0, 0, 0, 2005, dateSerial(2004, 12, 31)},  // day 0: the last day of the year before
    };
    for (const Case& c : cases) {
        CeremonyRecord r;
        r.weekNumber = c.week;
        r.weekday = c.weekday;
        r.dayNumber = c.day;
        EXPECT_EQ(ceremonyDate(r, c.year), c.expected) << int(c.week) << " " << int(c.weekday) << " " << c.day;
    }
}

class CeremoniesTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        g().shell = &watch;
    }
    void TearDown() override { g().shell = nullptr; }

    Integer addAward(const char* name, Byte type) {
        AwardRecord a;
        a.name = name;
        a.awardType = type;
        a.nomineeCount = 3;
        return appendRecord(g(), kAwardFile, a);
    }
    // A template dated by the week rule, holding the awards given.
    Integer addTemplate(const char* name, Byte week, Byte weekday, Byte nominationWeeks, std::vector<Integer> awards) {
        CeremonyRecord c;
        c.name = name;
        c.seriesId = -1;
        c.weekNumber = week;
        c.weekday = weekday;
        c.nominationWeeks = nominationWeeks;
        c.countryId = 1;
        for (std::size_t i = 0; i < awards.size(); ++i) c.awardIds[i] = awards[i];
        return appendRecord(g(), kCeremonyFile, c);
    }
    std::vector<ScheduleEntry> entriesOf(Integer edition) {
        std::vector<ScheduleEntry> out;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.ceremonyId == edition && e.entryType != 0) out.push_back(e);
        return out;
    }
    ShowWatch watch;
};

TEST_F(CeremoniesTest, EditionsCopyTheirTemplatesAndPlanOnlyTheDaysStillToCome) {
    const Integer a1 = addAward("Album of the Year", 0), a2 = addAward("Best Group", 2);
    const Integer winter = addTemplate("Frost Awards", 7, 4, 4, {a1});      // February: already past
    const Integer autumn = addTemplate("Ember Awards", 40, 5, 4, {a2, a1});  // October
    scheduleCeremonies(g(), 2004);

    const auto ceremonies = records<CeremonyRecord>(kCeremonyFile);
    ASSERT_EQ(ceremonies.size(), 4u);
    // The templates stay as they were; the editions follow them in order.
    EXPECT_EQ(ceremonies[0].seriesId, -1);
    EXPECT_EQ(ceremonies[1].seriesId, -1);
    const CeremonyRecord& frost = ceremonies[2];
    const CeremonyRecord& ember = ceremonies[3];
    EXPECT_EQ(frost.id, 3);
    EXPECT_EQ(frost.seriesId, 0);
    EXPECT_EQ(frost.name.str(), "Frost Awards");
    EXPECT_EQ(frost.date, dateSerial(2004, 2, 19));
    EXPECT_EQ(ember.id, 4);
    EXPECT_EQ(ember.date, dateSerial(2004, 10, 8));
    EXPECT_FALSE(ember.attending);
    // Each edition has its own copies of the awards, in the same slots.
    const auto awards = records<AwardRecord>(kAwardFile);
    ASSERT_EQ(awards.size(), 5u);
    EXPECT_EQ(frost.awardIds[0], 3);
    EXPECT_EQ(ember.awardIds[0], 4);
    EXPECT_EQ(ember.awardIds[1], 5);
    EXPECT_EQ(ember.awardIds[2], 0);
    EXPECT_EQ(awards[3].name.str(), "Best Group");
    EXPECT_EQ(awards[3].id, 4);
    EXPECT_EQ(awards[3].winner, 0);

    // An edition before the start date never comes: no day of it is planned,
    // and it stays "Not yet announced".
    EXPECT_TRUE(entriesOf(frost.id).empty());
    g().buf.ceremony = frost;
    EXPECT_EQ(awardNominees(g(), 0).winner, "Not yet announced");
    const auto days = entriesOf(ember.id);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].entryType, 13);
    EXPECT_EQ(days[0].date, dateSerial(2004, 10, 8));
    EXPECT_EQ(days[1].entryType, 21);
    EXPECT_EQ(days[1].date, dateSerial(2004, 9, 17));
    EXPECT_EQ(days[2].entryType, 14);
    EXPECT_EQ(days[2].date, dateSerial(2004, 9, 10));

    // The next year's editions come from the templates only.
    scheduleCeremonies(g(), 2005);
    EXPECT_EQ(records<CeremonyRecord>(kCeremonyFile).size(), 6u);
    (void)winter;
    (void)autumn;
}

TEST_F(CeremoniesTest, EditionsMadeOnNewYearsEveMissTheDaysAlreadyPast) {
    const Integer a = addAward("Album of the Year", 0);
    CeremonyRecord c;
    c.name = "Thaw Awards";
    c.seriesId = -1;
    c.dayNumber = 10;  // 10 January
    c.nominationWeeks = 2;
    c.countryId = 1;
    c.awardIds[0] = a;
    appendRecord(g(), kCeremonyFile, c);
    g().gameDate = dateSerial(2005, 12, 31);
    scheduleCeremonies(g(), 2006);
    const auto days = entriesOf(2);
    ASSERT_EQ(days.size(), 1u);  // no invitation, no nominations
    EXPECT_EQ(days[0].entryType, 13);
    EXPECT_EQ(days[0].date, dateSerial(2006, 1, 10));
}

TEST_F(CeremoniesTest, TheInvitationAsksAndYesMakesThePlayerAttend) {
    addTemplate("Ember Awards", 40, 5, 4, {addAward("Best Group", 2)});
    scheduleCeremonies(g(), 2004);
    const auto days = entriesOf(2);
    ASSERT_EQ(days.size(), 3u);
    g().buf.schedule = days[1];
    const auto before = records<NewsItem>(kNewsFile).size();
    sendCeremonyInvitation(g());
    const auto news = records<NewsItem>(kNewsFile);
    ASSERT_EQ(news.size(), before + 1);
    const NewsItem& n = news.back();
    EXPECT_EQ(n.headline.str(), "Invitation to Ember Awards");
    EXPECT_EQ(n.text.str(),
              "You have been invited to attend this year's Ember Awards ceremony on 08/10/2004. Do you want to "
              "accept the invitation?");
    EXPECT_EQ(n.category, kNewsQuestion);
    EXPECT_EQ(n.refId, days[1].ownId);
    EXPECT_FALSE(n.mustAnswer);

    const auto record = static_cast<Long>(news.size());
    EXPECT_FALSE(records<CeremonyRecord>(kCeremonyFile)[1].attending);
    replyPrimary(g(), record);
    EXPECT_TRUE(records<CeremonyRecord>(kCeremonyFile)[1].attending);
}

// An award is written back at the record it was read from, whatever its id
// field holds (damaged outside the game): not at record 0, not far past the file.
TEST_F(CeremoniesTest, AnAwardIsDecidedWhereItWasRead) {
    const Integer award = addAward("Best Duo", 2);
    addTemplate("Ember Awards", 40, 5, 4, {award});
    scheduleCeremonies(g(), 2004);
    const CeremonyRecord edition = records<CeremonyRecord>(kCeremonyFile).back();
    const std::int32_t slot = edition.awardIds[0];
    const auto awards = records<AwardRecord>(kAwardFile).size();
    for (const Integer id : {Integer{0}, Integer{30000}}) {
        AwardRecord a;
        g().store.read(kAwardFile, slot, a);
        a.id = id;
        a.winner = 0;
        g().store.write(kAwardFile, slot, a);
        Dispatcher d13;
        registerCeremonyHandlers(d13);
        g().buf.schedule = entriesOf(edition.id)[0];
        EXPECT_NO_THROW(d13.run(g(), 13)) << id;
        EXPECT_EQ(records<AwardRecord>(kAwardFile).size(), awards) << id;
        g().store.read(kAwardFile, slot, a);
        EXPECT_EQ(a.winner, 1) << id;
    }
}

TEST_F(CeremoniesTest, TheCeremonyDayDecidesEveryAwardAndRewardsTheWinners) {
    // A band of two, a disc of theirs, an artist without a band, a label.
    ArtistRecord m1, m2, loner;
    m1.forename = "Ada";
    m2.forename = "Bo";
    loner.forename = "Cy";
    const Integer a1 = appendRecord(g(), kArtistFile, m1);
    const Integer a2 = appendRecord(g(), kArtistFile, m2);
    const Integer solo = appendRecord(g(), kArtistFile, loner);
    BandRecord b;
    b.name = "Copper Tide";
    b.memberCount = 2;
    b.memberIds = {a1, a2};
    const Integer band = appendRecord(g(), kBandFile, b);
    for (Integer id : {a1, a2}) {
        g().store.read(kArtistFile, id, g().buf.artist);
        g().buf.artist.bandId = band;
        g().store.write(kArtistFile, id, g().buf.artist);
    }
    DiscRecord d;
    d.title = "Low Sun";
    d.bandId = band;
    const Integer disc = appendRecord(g(), kDiscFile, d);
    const auto label = records<LabelRecord>(kLabelFile).size();

    const Integer album = addAward("Album of the Year", 0);
    const Integer member = addAward("Best Drummer", 1);
    const Integer loneWolf = addAward("Best Newcomer", 1);
    const Integer labelAward = addAward("Label of the Year", 3);
    const Integer empty = addAward("Best Duo", 2);
    addTemplate("Ember Awards", 40, 5, 4, {album, member, loneWolf, labelAward, empty});
    scheduleCeremonies(g(), 2004);
    const CeremonyRecord edition = records<CeremonyRecord>(kCeremonyFile).back();
    auto setFirst = [&](int slot, Integer id) {
        AwardRecord a;
        g().store.read(kAwardFile, edition.awardIds[static_cast<std::size_t>(slot)], a);
        a.nomineeIds[0] = id;
        g().store.write(kAwardFile, a.id, a);
    };
    setFirst(0, disc);
    setFirst(1, a2);
    setFirst(2, solo);
    setFirst(3, static_cast<Integer>(label));  // the player's own label

    const auto before = records<AchievementRecord>(kAchieveFile).size();
    const auto newsBefore = records<NewsItem>(kNewsFile).size();
    Dispatcher d13;
    registerCeremonyHandlers(d13);
    g().buf.schedule = entriesOf(edition.id)[0];
    d13.run(g(), 13);

    for (Integer slot = 0; slot < 5; ++slot) {
        AwardRecord a;
        g().store.read(kAwardFile, edition.awardIds[static_cast<std::size_t>(slot)], a);
        EXPECT_EQ(a.winner, 1) << slot;  // also without nominees
    }
    const auto all = records<AchievementRecord>(kAchieveFile);
    std::vector<std::string> texts;
    for (std::size_t i = before; i < all.size(); ++i)
        if (all[i].subjectKind != kAchievementArtist) texts.push_back(all[i].text.str());
    // The album's band and the drummer's band; nothing for the artist without
    // a band or for the award without nominees.
    EXPECT_EQ(texts, (std::vector<std::string>{"Winner of Album of the Year award. (Ember Awards)",
                                               "Winner of Best Drummer award. (Ember Awards)",
                                               "Winner of Label of the Year award. (Ember Awards)"}));
    EXPECT_EQ(all[before].subjectId, band);
    EXPECT_EQ(all.size() - before, 3u + 2u + 2u);  // each band award also goes to both members
    // The ceremony day writes no news, and without an accepted invitation no show opens.
    EXPECT_EQ(records<NewsItem>(kNewsFile).size(), newsBefore);
    EXPECT_EQ(watch.ceremonies, 0);

    // Accepted: the show opens with the edition in the ceremony buffer.
    CeremonyRecord attended = edition;
    attended.attending = true;
    g().store.write(kCeremonyFile, attended.id, attended);
    g().buf.schedule = entriesOf(edition.id)[0];
    showCeremony(g());
    EXPECT_EQ(watch.ceremonies, 1);
    EXPECT_EQ(g().buf.ceremony.id, edition.id);

    // An edition whose first slot is empty has nothing to show.
    attended.awardIds[0] = 0;
    g().store.write(kCeremonyFile, attended.id, attended);
    showCeremony(g());
    EXPECT_EQ(watch.ceremonies, 1);
}

}  // namespace
}  // namespace vm
