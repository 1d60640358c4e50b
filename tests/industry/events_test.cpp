// The world-event engine and the stages' actions: the day's roll, actor
// choice, stage planning, chain walks, news, actions, effects, trials,
// deaths and follow-ups, on a small fixture of artists, bands and events.
#include "industry/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/schedule.h"
#include "game/handlers.h"
#include "industry/eventactions.h"
#include "recordstore/dates.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class EventsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        g().rng.seed(7);
        JobRecord job;
        job.title = "Drummer";
        appendRecord(g(), kJobFile, job);
        StyleRecord style;
        style.name = "Dream Pop";
        appendRecord(g(), kStyleFile, style);
        LabelRecord rival;
        rival.name = "Far Shore Music";
        rival.departments[1].rating = 0;
        rivalLabel = appendRecord(g(), kLabelFile, rival);
        ownLabel = g().player.labelId;
        baseNews = records<NewsItem>(kNewsFile).size();
    }

    Integer rivalLabel = 0, ownLabel = 0;
    std::size_t baseNews = 0;

    Integer addArtist(const char* fore, const char* sur, bool male, Integer band = 0, Byte fame = 10) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.isMale = male;
        a.bandId = band;
        a.jobId = 1;
        a.styleId = 1;
        a.age = 30;
        a.energy = 50;
        a.reputation = {fame, fame, fame, fame, fame};
        a.ability = 50;
        a.professionalism = 100;
        return appendRecord(g(), kArtistFile, a);
    }

    Integer addBand(const char* name, Integer label, std::vector<Integer> members, Byte fame = 10) {
        BandRecord b;
        b.name = name;
        b.labelId = label;
        b.styleId = 1;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        b.reputation = {fame, fame, fame, fame, fame};
        b.retirementDate = notSetDate();
        const Integer id = appendRecord(g(), kBandFile, b);
        for (Integer m : members) {
            ArtistRecord a;
            g().store.read(kArtistFile, m, a);
            a.bandId = id;
            g().store.write(kArtistFile, m, a);
        }
        return id;
    }

    static EventRecord event(Byte actors, Byte category, const char* headline = "<an1> news") {
        EventRecord e;
        e.eventKind = actors;
        e.actionKind = category;
        e.headline = headline;
        e.text = "Text about <an1>.";
        for (auto& a : e.actors) a.criteria2[0] = -1;  // any artist
        return e;
    }

    Integer addEvent(EventRecord e) { return appendRecord(g(), kEventFile, e); }

    ArtistRecord artist(Integer id) {
        ArtistRecord a;
        g().store.read(kArtistFile, id, a);
        return a;
    }
    BandRecord band(Integer id) {
        BandRecord b;
        g().store.read(kBandFile, id, b);
        return b;
    }

    // The type-12 entries filed, in record order.
    std::vector<ScheduleEntry> stages() {
        std::vector<ScheduleEntry> out;
        for (const auto& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == 12) out.push_back(e);
        return out;
    }

    // Files a stage of `eventId` for today and runs it as the day's schedule would.
    void runStage(Integer eventId, Integer first, Integer second = 0, Long chain = 0) {
        ScheduleEntry e;
        e.entryType = 12;
        e.date = g().gameDate;
        e.artistId = first;
        e.replacementArtistId = second;
        e.eventId = eventId;
        e.chainId = chain;
        ASSERT_TRUE(addScheduleEntry(g(), e));
        g().buf.schedule = e;
        g().runningDaySchedule = true;
        eventStageDue(g());
        g().runningDaySchedule = false;
    }

    // The news written since the game started.
    std::size_t newsCount() { return records<NewsItem>(kNewsFile).size() - baseNews; }
};

// ---- the engine ----

TEST_F(EventsTest, TheRollDrawsRootsOnlyFromTwoRollsAndStartsThemByTheirChance) {
    const Integer a = addArtist("Ada", "Fenn", false);
    (void)a;
    EventRecord always = event(1, 2);
    always.isRoot = true;
    always.probability = 100;
    const Integer root = addEvent(always);
    addEvent(event(1, 2));  // a stage, drawn and passed over
    for (Byte rolls : {Byte{0}, Byte{1}}) {
        g().eventRolls = rolls;
        performDaysEvents(g());
        EXPECT_TRUE(stages().empty()) << int(rolls);
    }
    g().eventRolls = 2;
    performDaysEvents(g());
    ASSERT_EQ(stages().size(), 1u);
    EXPECT_EQ(stages()[0].eventId, root);
    EXPECT_EQ(stages()[0].date, addDays(g().gameDate, 1));
    EXPECT_EQ(stages()[0].chainId, 0);
    EXPECT_EQ(stages()[0].replacementArtistId, 0);  // one actor: no second

    // A chance of 0 never starts.
    EventRecord never = always;
    never.probability = 0;
    g().store.write(kEventFile, root, [&] { never.id = root; return never; }());
    g().eventRolls = 20;
    performDaysEvents(g());
    EXPECT_EQ(stages().size(), 1u);  // and the roll ends: no root can start
}

TEST_F(EventsTest, ActorsAreNeverFlaggedTwiceForARootNorTheSameArtistTwice) {
    const Integer ada = addArtist("Ada", "Fenn", false);
    const Integer tom = addArtist("Tom", "Wick", true);
    EventRecord pair = event(2, 4);
    pair.isRoot = true;
    g().buf.event = pair;
    g().buf.event.id = addEvent(pair);
    chooseEventActors(g());
    ASSERT_EQ(stages().size(), 1u);
    const ScheduleEntry s = stages()[0];
    EXPECT_NE(s.artistId, s.replacementArtistId);
    EXPECT_TRUE(std::set<Integer>({s.artistId, s.replacementArtistId}) == std::set<Integer>({ada, tom}));
    EXPECT_TRUE(artist(ada).eventFlags[4]);
    EXPECT_TRUE(artist(tom).eventFlags[4]);

    // Both flagged for category 4: no actor for a second root of it, nothing planned.
    chooseEventActors(g());
    EXPECT_EQ(stages().size(), 1u);

    // A second slot that stays empty plans nothing and flags nobody.
    EventRecord women = event(2, 5);
    women.actors[1].criterion2 = 2;  // a woman
    women.actors[0].criterion2 = 2;
    g().buf.event = women;
    g().buf.event.id = addEvent(women);
    chooseEventActors(g());
    EXPECT_EQ(stages().size(), 1u);
    EXPECT_FALSE(artist(ada).eventFlags[5]);
}

TEST_F(EventsTest, CriteriaTable) {
    const Integer lead = addArtist("Lead", "One", true);
    const Integer mate = addArtist("Mate", "Two", false);
    const Integer third = addArtist("Third", "Three", true);
    const Integer other = addArtist("Other", "Four", false);
    const Integer free = addArtist("Free", "Five", true);
    const Integer trio = addBand("Trio", 0, {lead, mate, third});
    addBand("Signed", rivalLabel, {other});
    (void)trio;
    g().buf.eventActors[0] = artist(lead);
    struct Case {
        const char* what;
        Byte slot;
        std::function<void(EventActorRecord&)> set;
        Integer artistId;
        bool meets;
    };
    const Case cases[] = {
        {"any artist", 1, [](EventActorRecord&) {}, free, true},
        {"unsigned band member", 1, [](EventActorRecord& c) { c.criteria2[0] = 0; }, mate, true},
        {"unsigned band: a free artist fails", 1, [](EventActorRecord& c) { c.criteria2[0] = 0; }, free, false},
        {"unsigned band: a signed one fails", 1, [](EventActorRecord& c) { c.criteria2[0] = 0; }, other, false},
        {"another band than the first's", 1, [](EventActorRecord& c) { c.criteria2[0] = -2; }, mate, false},
        {"another band: other", 1, [](EventActorRecord& c) { c.criteria2[0] = -2; }, other, true},
        {"first's band of three", 1, [](EventActorRecord& c) { c.criteria2[0] = -3; }, mate, true},
        {"band of three: solo fails", 1, [](EventActorRecord& c) { c.criteria2[0] = -3; }, other, false},
        {"same gender", 1, [](EventActorRecord& c) { c.criterion2 = 3; }, mate, false},
        {"other gender", 1, [](EventActorRecord& c) { c.criterion2 = 4; }, mate, true},
        {"first-actor criteria hold in slot 0", 0, [](EventActorRecord& c) { c.criterion2 = 3; c.criteria1[4] = -1; }, mate, true},
        {"label of Signed", 1, [&](EventActorRecord& c) { c.criteria1[2] = rivalLabel; }, other, true},
        {"label -1: no band", 1, [](EventActorRecord& c) { c.criteria1[2] = -1; }, free, true},
        {"label -1: unsigned band fails", 1, [](EventActorRecord& c) { c.criteria1[2] = -1; }, mate, false},
        {"label -2", 1, [](EventActorRecord& c) { c.criteria1[2] = -2; }, mate, true},
        {"age at least 30", 1, [](EventActorRecord& c) { c.criteria1[3] = 30; }, mate, true},
        {"age at most 29", 1, [](EventActorRecord& c) { c.criteria1[3] = -29; }, mate, false},
        {"job other than the first's", 1, [](EventActorRecord& c) { c.criteria1[4] = -1; }, mate, false},
        {"the first's job", 1, [](EventActorRecord& c) { c.criteria1[4] = -2; }, mate, true},
        {"related style", 1, [](EventActorRecord& c) { c.criteria1[0] = -2; }, mate, true},
        {"unrelated style", 1, [](EventActorRecord& c) { c.criteria1[0] = -1; }, mate, false},
        {"fame at least 11", 1, [](EventActorRecord& c) { c.criteria1[1] = 11; }, mate, false},
        {"no busy entry today", 1, [](EventActorRecord& c) { c.criterion = 4; }, mate, true},
        {"a gig today", 1, [](EventActorRecord& c) { c.criterion = 2; }, mate, false},
        {"band's day: no band fails", 1, [](EventActorRecord& c) { c.criterion = 4; }, free, false},
    };
    for (const Case& c : cases) {
        EventRecord e = event(2, 2);
        c.set(e.actors[c.slot]);
        g().buf.event = e;
        g().store.read(kArtistFile, c.artistId, g().buf.artist);
        EXPECT_EQ(actorMeetsCriteria(g(), c.slot), c.meets) << c.what;
    }
}

TEST_F(EventsTest, StagesAreDatedByTheirCodeAndTheChainWalksBackToItsRoot) {
    const Integer ada = addArtist("Ada", "Fenn", false);
    g().buf.eventActors = {artist(ada), ArtistRecord{}};
    EventRecord root = event(1, 2);
    root.isRoot = true;
    root.followUpIds[0] = 2;
    root.delayLow[0] = 12;
    root.delayHigh[0] = 12;
    root.id = addEvent(root);
    EventRecord second = event(1, 2);
    second.id = addEvent(second);
    EventRecord third = event(1, 2);
    third.id = addEvent(third);

    g().buf.event = root;
    const Long r = scheduleEventStage(g(), kStageTomorrow, root, 55);
    g().buf.event = second;
    const Long s = scheduleEventStage(g(), 0, root, r);
    g().buf.crime.daysToTrial = 9;
    g().buf.event = third;
    const Long t = scheduleEventStage(g(), kStageAfterTrial, root, s);
    const auto all = stages();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].chainId, 0);  // a root has no link
    EXPECT_EQ(all[1].date, addDays(g().gameDate, 12));
    EXPECT_EQ(all[1].chainId, r);
    EXPECT_EQ(all[2].date, addDays(g().gameDate, 9));
    EXPECT_EQ(all[2].chainId, s);

    g().store.read(kScheduleFile, static_cast<std::int32_t>(t), g().buf.schedule);
    g().buf.event = third;
    EXPECT_EQ(rootEventOf(g()).id, root.id);
    EXPECT_EQ(g().buf.event.id, third.id);  // the shared buffers stay
    EXPECT_EQ(g().buf.schedule.ownId, t);
    g().buf.event = root;
    EXPECT_EQ(rootEventOf(g()).id, root.id);
    // A link that names no entry ends the walk with no root.
    g().buf.event = third;
    g().buf.schedule.chainId = 999;
    EXPECT_EQ(rootEventOf(g()).id, 0);
}

// ---- stages ----

TEST_F(EventsTest, OnlyNewsworthyStagesWriteNewsAndActButEveryStageLeadsOn) {
    const Integer nobody = addArtist("No", "Body", true);
    const Integer star = addArtist("Big", "Star", false, 0, 95);
    const Integer rivalMember = addArtist("Rival", "Member", true, 0, 95);
    const Integer ownMember = addArtist("Own", "Member", true);
    addBand("Rival Act", rivalLabel, {rivalMember});
    addBand("Own Act", ownLabel, {ownMember});
    EventRecord next = event(1, 10);
    const Integer nextId = addEvent(next);
    EventRecord press = event(1, 2);
    press.stageValue2 = 4;
    press.stageValue1 = 1;
    press.followUpIds[0] = nextId;
    press.followUpRollMax[0] = 99;
    press.delayLow[0] = press.delayHigh[0] = 3;
    press.actors[0].effectKinds[0] = 6;
    press.actors[0].effectValues[0] = 10;
    const Integer pressId = addEvent(press);

    runStage(pressId, nobody);
    EXPECT_EQ(newsCount(), 0u);
    EXPECT_EQ(artist(nobody).morale, 0);  // no effect either
    EXPECT_EQ(stages().size(), 2u);  // but the next stage is planned

    runStage(pressId, rivalMember);  // famous, with a rival label: a notice
    ASSERT_EQ(newsCount(), 1u);
    EXPECT_EQ(records<NewsItem>(kNewsFile).back().category, kNewsNotice);
    EXPECT_EQ(artist(rivalMember).morale, 10);

    runStage(pressId, ownMember);  // the player's act: the press event
    ASSERT_EQ(newsCount(), 2u);
    const NewsItem item = records<NewsItem>(kNewsFile).back();
    EXPECT_EQ(item.category, kNewsPress);
    EXPECT_EQ(item.refValue, pressId);
    EXPECT_EQ(item.headline.str(), "Own Member news");

    // Only the second actor is famous: the type still follows the first's band.
    EventRecord pair = press;
    pair.eventKind = 2;
    const Integer pairId = addEvent(pair);
    runStage(pairId, ownMember, star);
    EXPECT_EQ(records<NewsItem>(kNewsFile).back().category, kNewsPress);
    runStage(pairId, nobody, star);
    EXPECT_EQ(records<NewsItem>(kNewsFile).back().category, kNewsNotice);
}

// A stage that was to make a move (an action or a death) and was not news
// made none: the stages after it, which tell of that move, tell nothing and
// change nothing when they come, however newsworthy their actors are by
// then, yet the chain goes on as planned. After a move made, or a stage
// with no move to make, they tell as usual.
TEST_F(EventsTest, TheStagesAfterAMoveNotMadeTellNothing) {
    EventRecord last = event(2, 2, "<an1> and after");
    last.actors[0].effectKinds[0] = 6;
    last.actors[0].effectValues[0] = 10;
    const Integer lastId = addEvent(last);
    EventRecord next = last;
    next.headline = "<an1> settles in";
    next.stageValue1 = 1;
    next.followUpIds[0] = lastId;
    next.followUpRollMax[0] = 99;
    next.delayLow[0] = next.delayHigh[0] = 5;
    const Integer nextId = addEvent(next);
    struct Case {
        const char* what;
        const char* action;
        Byte category;
        bool newsAtFirst;
        bool told;
    } cases[] = {
        {"a replacement not made", "replace", 2, false, false},
        {"a marriage not made", "marriage", 2, false, false},
        {"a split not made", "retire", 10, false, false},
        {"a death not made", "", kEventDeath, false, false},
        {"no move to make", "", 2, false, true},
        {"a replacement made", "replace", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Byte fame = c.newsAtFirst ? 95 : 10;
        const Integer first = addArtist("Dan", "Hale", true, 0, fame), mate = addArtist("Mate", "One", true);
        const Integer second = addArtist("Lou", "Marr", false, 0, fame), other = addArtist("Mate", "Two", true);
        addBand("First Band", rivalLabel, {first, mate});
        addBand("Second Band", rivalLabel, {second, other});
        EventRecord move = event(2, c.category);
        move.action = c.action;
        move.stageValue1 = 1;
        move.followUpIds[0] = nextId;
        move.followUpRollMax[0] = 99;
        move.delayLow[0] = move.delayHigh[0] = 30;
        const Integer moveId = addEvent(move);
        const Date start = g().gameDate;
        runStage(moveId, first, second);
        EXPECT_EQ(newsCount() > 0, c.newsAtFirst);
        // Both actors are news by the time the next stages come.
        for (const Integer a : {first, second}) {
            ArtistRecord r = artist(a);
            r.reputation = {95, 95, 95, 95, 95};
            g().store.write(kArtistFile, a, r);
        }
        Long link = 0;
        for (const auto& e : stages())
            if (e.eventId == moveId) link = e.ownId;
        for (const Integer stageEvent : {nextId, lastId}) {
            const auto all = stages();
            const auto planned = std::find_if(all.begin(), all.end(), [&](const ScheduleEntry& e) {
                return e.chainId == link && e.eventId == stageEvent;
            });
            ASSERT_NE(planned, all.end());
            EXPECT_EQ(planned->date, addDays(g().gameDate, stageEvent == nextId ? 30 : 5));
            const std::size_t news = newsCount();
            const Byte morale = artist(planned->artistId).morale;
            g().gameDate = planned->date;
            g().buf.schedule = *planned;
            g().runningDaySchedule = true;
            eventStageDue(g());
            g().runningDaySchedule = false;
            EXPECT_EQ(newsCount() - news, c.told ? 1u : 0u);
            EXPECT_EQ(artist(planned->artistId).morale, c.told ? morale + 10 : morale);
            link = planned->ownId;
        }
        g().gameDate = start;
        baseNews = records<NewsItem>(kNewsFile).size();
    }
}

TEST_F(EventsTest, EffectsAreClampedAndMoneyGoesThroughTheBand) {
    const Integer a = addArtist("Ada", "Fenn", false, 0, 95);
    const Integer m = addArtist("Mo", "Lane", true, 0, 95);
    const Integer b = addBand("Lane", rivalLabel, {m});
    ArtistRecord out = artist(a);
    out.energy = -5;  // out of action
    g().store.write(kArtistFile, a, out);
    struct Case {
        Byte kind;
        Long amount;
    };
    EventRecord e = event(1, 2);
    e.actors[0].effectKinds = {2, 4, 1};
    e.actors[0].effectValues = {-200, 30, -500};
    const Integer down = addEvent(e);
    runStage(down, a);
    EXPECT_EQ(artist(a).reputation, (std::array<Byte, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(artist(a).energy, 25);
    out = artist(a);
    out.energy = -5;
    out.reputation = {95, 95, 95, 95, 95};
    g().store.write(kArtistFile, a, out);
    e.actors[0].effectKinds = {4, 0, 0};
    e.actors[0].effectValues = {-10, 0, 0};
    runStage(addEvent(e), a);
    EXPECT_EQ(artist(a).energy, 0);  // out of action: kept at 0 or more

    e.actors[0].effectKinds = {2, 3, 7};
    e.actors[0].effectValues = {200, 250, -300};
    const Integer up = addEvent(e);
    runStage(up, m);
    EXPECT_EQ(artist(m).reputation, (std::array<Byte, 5>{100, 100, 100, 100, 100}));
    EXPECT_EQ(artist(m).controversy, 100);
    EXPECT_EQ(artist(m).visual, 0);
    e.actors[0].effectKinds = {1, 0, 0};
    e.actors[0].effectValues = {2500, 0, 0};
    const Integer money = addEvent(e);
    const auto labelCash = [&] {
        LabelRecord l;
        g().store.read(kLabelFile, rivalLabel, l);
        return l.cash;
    };
    const Currency before = labelCash();
    runStage(money, m);
    // A positive amount is money the act's label pays (a fine), a negative one money it gains.
    EXPECT_EQ(band(b).advancesPaid, Currency::fromUnits(2500));
    EXPECT_EQ(before - labelCash(), Currency::fromUnits(2500));
}

TEST_F(EventsTest, MarriageReplaceAndRetireActions) {
    const Integer he = addArtist("Sam", "Reed", true, 0, 95);
    const Integer him = addArtist("Joe", "Marsh", true, 0, 95);
    const Integer she = addArtist("Kit", "Lowe", false, 0, 95);
    EventRecord wed = event(2, 2);
    wed.action = "marriage";
    const Integer wedId = addEvent(wed);
    runStage(wedId, he, him);  // two men: the second takes the first's name
    EXPECT_EQ(artist(him).surname.str(), "Reed");
    runStage(wedId, she, he);  // a woman takes her partner's name
    EXPECT_EQ(artist(she).surname.str(), "Reed");
    // Without a second actor a marriage does nothing.
    const Integer lone = addArtist("Lone", "Wolf", false, 0, 95);
    runStage(wedId, lone);
    EXPECT_EQ(artist(lone).surname.str(), "Wolf");

    // "replace": the second actor takes the first's place; one from another
    // band leaves it at once, as a member who dies would, and the next day
    // tells of it.
    const Integer a1 = addArtist("A", "One", true, 0, 95), a2 = addArtist("A", "Two", true);
    const Integer b1 = addArtist("B", "One", true), b2 = addArtist("B", "Two", true);
    const Integer bandA = addBand("Band A", ownLabel, {a1, a2});
    const Integer bandB = addBand("Band B", rivalLabel, {b1, b2});
    EventRecord replace = event(2, 2);
    replace.action = "replace";
    const Integer replaceId = addEvent(replace);
    runStage(replaceId, a1, b1);
    EXPECT_EQ(band(bandA).memberIds[0], b1);
    EXPECT_EQ(artist(b1).bandId, bandA);
    EXPECT_EQ(artist(a1).bandId, 0);
    const BandRecord left = band(bandB);
    EXPECT_TRUE(left.retired || std::find(left.memberIds.begin(), left.memberIds.end(), b1) == left.memberIds.end());
    // Band B's news of it follows tomorrow.
    bool leaving = false;
    for (const auto& e : records<ScheduleEntry>(kScheduleFile))
        if (e.entryType == 31 && e.artistId == b1 && e.bandId == bandB) {
            leaving = true;
            EXPECT_EQ(e.date, addDays(g().gameDate, 1));
        }
    EXPECT_TRUE(leaving);
    // Without a second actor, or a band for the first, nothing is replaced.
    runStage(replaceId, a2);
    EXPECT_EQ(band(bandA).memberIds[1], a2);
    runStage(replaceId, a1, a2);  // a1 has no band now
    EXPECT_EQ(artist(a2).bandId, bandA);

    EventRecord retire = event(1, 2);
    retire.action = "retire";
    const Integer retireId = addEvent(retire);
    runStage(retireId, b1);
    EXPECT_TRUE(band(bandA).retired);
    EXPECT_EQ(artist(a2).bandId, 0);
}

TEST_F(EventsTest, TheTrialFollowsTheLawyersAgainstTheCourt) {
    const Integer star = addArtist("Big", "Star", false, 0, 95);
    EventRecord cleared = event(1, 2), convicted = event(1, 2);
    const Integer clearedId = addEvent(cleared), convictedId = addEvent(convicted);
    CrimeRecord crime;
    crime.name = "speeding";
    crime.daysToTrial = 8;
    crime.severity = 250;  // beyond 100: the court's base stays at 0
    crime.outcomeEventIds = {clearedId, convictedId};
    appendRecord(g(), kCrimeFile, crime);
    EventRecord root = event(1, 1);
    root.isRoot = true;
    root.action = "1";
    const Integer rootId = addEvent(root);
    EventRecord verdict = event(1, 2);
    verdict.action = "verdict";
    const Integer verdictId = addEvent(verdict);

    // No label: the lawyers score 0 and the court (at least 0) prevails.
    g().buf.eventActors = {artist(star), ArtistRecord{}};
    g().buf.event = root;
    g().buf.event.id = rootId;
    const Long charge = scheduleEventStage(g(), kStageTomorrow, root, 0);
    runStage(verdictId, star, 0, charge);
    auto all = stages();
    EXPECT_EQ(all.back().eventId, convictedId);
    EXPECT_EQ(all.back().date, addDays(g().gameDate, 8));

    // Lawyers of rating 90 beat a court of 100 - 250 held at 0.
    const Integer member = addArtist("Mo", "Lane", true, 0, 95);
    addBand("Lane", rivalLabel, {member});
    LabelRecord rival;
    g().store.read(kLabelFile, rivalLabel, rival);
    rival.departments[1].rating = 90;
    g().store.write(kLabelFile, rivalLabel, rival);
    runStage(verdictId, member, 0, charge);
    EXPECT_EQ(stages().back().eventId, clearedId);
}

TEST_F(EventsTest, FollowUpsByCategoryAndOverlappingSlots) {
    const Integer ada = addArtist("Ada", "Fenn", false);
    const Integer tom = addArtist("Tom", "Wick", true);
    EventRecord always = event(1, 10);
    EventRecord womenOnly = event(1, 2);
    womenOnly.actors[0].criterion2 = 2;
    EventRecord menOnly = event(1, 2);
    menOnly.actors[0].criterion2 = 1;
    EventRecord never = event(1, 7);
    const Integer alwaysId = addEvent(always), womenId = addEvent(womenOnly), menId = addEvent(menOnly),
                  neverId = addEvent(never);
    EventRecord swap = event(2, 0);
    swap.actors[0].criterion2 = 1;  // the new first actor must be a man
    const Integer swapId = addEvent(swap);
    EventRecord stage = event(2, 2);
    const std::array<Integer, 5> ids{alwaysId, womenId, menId, neverId, swapId};
    stage.stageValue1 = 6;
    for (std::size_t i = 0; i < 5; ++i) {
        stage.followUpIds[i] = ids[i];
        stage.followUpRollMax[i] = 99;
        stage.delayLow[i] = stage.delayHigh[i] = static_cast<Integer>(i + 1);
    }
    // A slot whose range the draw can never reach.
    stage.followUpIds[5] = alwaysId;
    stage.followUpConditions[5] = 99;
    stage.followUpRollMax[5] = 99;
    g().rng.seed(1);  // a draw below 99
    const Integer stageId = addEvent(stage);
    runStage(stageId, ada, tom);
    std::vector<std::pair<Integer, Integer>> planned;
    for (const auto& s : stages())
        if (s.eventId != stageId) planned.push_back({s.eventId, s.artistId});
    const std::vector<std::pair<Integer, Integer>> want{{alwaysId, ada}, {womenId, ada}, {swapId, tom}};
    EXPECT_EQ(planned, want);
}

TEST_F(EventsTest, AOneActorChainHasNoSecondActorUntilAReplacementIsNamed) {
    // A stale actor from an earlier event must not ride along.
    const Integer stale = addArtist("Old", "News", true, 0, 95);
    const Integer lead = addArtist("Lead", "One", true), mate = addArtist("Mate", "Two", true),
                  third = addArtist("Third", "Three", true);
    const Integer spare = addArtist("Spare", "Hand", true);
    const Integer trio = addBand("Trio", ownLabel, {lead, mate, third});
    g().buf.eventActors[1] = artist(stale);

    EventRecord replaced = event(2, 2, "<an2> replaces <an1>");
    replaced.action = "replace";
    const Integer replacedId = addEvent(replaced);
    EventRecord split = event(1, 10, "<abn1> split");
    split.action = "retire";
    const Integer splitId = addEvent(split);
    EventRecord choice = event(1, 8);
    choice.stageValue1 = 2;
    choice.followUpIds = {replacedId, splitId};
    choice.followUpRollMax = {50, 99};
    choice.followUpConditions = {0, 51};
    const Integer choiceId = addEvent(choice);
    EventRecord quits = event(1, 6, "<an1> quits; <an2>");
    quits.isRoot = true;
    quits.probability = 100;
    quits.actors[0].criteria2[0] = -3;
    quits.stageValue1 = 1;
    quits.followUpIds[0] = choiceId;
    quits.followUpRollMax[0] = 99;
    quits.delayLow[0] = quits.delayHigh[0] = 2;
    const Integer quitsId = addEvent(quits);

    g().buf.event = quits;
    g().buf.event.id = quitsId;
    g().buf.eventActors[0] = artist(lead);
    scheduleEventStage(g(), kStageTomorrow, quits, 0);
    g().buf.eventActors[1] = artist(stale);
    // As the roll leaves it: a one-actor root empties the second actor.
    g().buf.event = quits;
    g().buf.event.id = quitsId;
    for (Integer i = 0; i < 4; ++i) {
        g().store.read(kArtistFile, lead, g().buf.artist);
    }
    const ScheduleEntry first = stages()[0];
    EXPECT_EQ(first.replacementArtistId, stale);  // written before by hand above
    // Run a quits stage naming no second actor: its second-actor tokens are empty.
    runStage(quitsId, lead);
    const NewsItem item = records<NewsItem>(kNewsFile).back();
    EXPECT_EQ(item.headline.str(), "Lead One quits;");
    // The choice finds the spare (same job and style, free) and names him.
    const ScheduleEntry next = stages().back();
    EXPECT_EQ(next.eventId, replacedId);
    EXPECT_EQ(next.replacementArtistId, spare);
    runStage(replacedId, lead, spare);
    EXPECT_EQ(band(trio).memberIds[0], spare);
    EXPECT_EQ(artist(spare).bandId, trio);
}

TEST_F(EventsTest, ChooseActorsEmptiesTheSecondActorOfAOneActorRoot) {
    const Integer ada = addArtist("Ada", "Fenn", false);
    const Integer stale = addArtist("Old", "News", true);
    g().buf.eventActors[1] = artist(stale);
    EventRecord root = event(1, 2);
    root.isRoot = true;
    root.actors[0].criterion2 = 2;
    g().buf.event = root;
    g().buf.event.id = addEvent(root);
    chooseEventActors(g());
    ASSERT_EQ(stages().size(), 1u);
    EXPECT_EQ(stages()[0].artistId, ada);
    EXPECT_EQ(stages()[0].replacementArtistId, 0);
    EXPECT_EQ(g().buf.eventActors[1].id, 0);
}

TEST_F(EventsTest, ADeathHandsTheBandDownOrRetiresIt) {
    const Integer solo = addArtist("Solo", "Star", false, 0, 95);
    const Integer soloBand = addBand("Solo Star", rivalLabel, {solo});
    EventRecord death = event(1, 3);
    const Integer deathId = addEvent(death);
    const std::size_t before = newsCount();
    runStage(deathId, solo);
    EXPECT_TRUE(artist(solo).retired);
    EXPECT_TRUE(band(soloBand).retired);
    EXPECT_EQ(newsCount(), before + 1);  // the stage's own news, no retirement notice

    // No replacement possible (another job): the band retires with a notice.
    const Integer d1 = addArtist("Dee", "One", true, 0, 95);
    const Integer d2 = addArtist("Dee", "Two", true);
    ArtistRecord other = artist(d2);
    other.jobId = 2;
    g().store.write(kArtistFile, d2, other);
    const Integer duo = addBand("The Dees", rivalLabel, {d1, d2});
    runStage(deathId, d1);
    EXPECT_TRUE(band(duo).retired);
    EXPECT_EQ(records<NewsItem>(kNewsFile).back().headline.str(), "The Dees announce retirement.");

    // A replacement from another band: he joins at once, his old band hands
    // his place down in the next turn.
    const Integer e1 = addArtist("Eve", "One", false, 0, 95), e2 = addArtist("Eve", "Two", false);
    const Integer r = addArtist("Ray", "Rook", true), f2 = addArtist("Fay", "Two", false);
    ArtistRecord ej = artist(e2), fj = artist(f2);
    ej.jobId = fj.jobId = 2;
    g().store.write(kArtistFile, e2, ej);
    g().store.write(kArtistFile, f2, fj);
    const Integer bandE = addBand("Eves", rivalLabel, {e1, e2});
    const Integer bandF = addBand("Fays", rivalLabel, {r, f2});
    runStage(deathId, e1);
    EXPECT_EQ(band(bandE).memberIds[0], r);
    EXPECT_EQ(artist(r).bandId, bandE);
    EXPECT_EQ(records<NewsItem>(kNewsFile).back().headline.str(), "Eves announce replacement for Eve One");
    EXPECT_NE(records<NewsItem>(kNewsFile).back().text.str().find("will be joining the band. The 30 year old"),
              std::string::npos);
    bool handDown = false;
    for (const auto& e : records<ScheduleEntry>(kScheduleFile))
        if (e.entryType == 31 && e.artistId == r && e.bandId == bandF) handDown = true;
    EXPECT_TRUE(handDown);
}

// A death's hand-down settles every line-up in the turn of the death: the
// replacement's old band takes its own replacement (never one of the bereaved
// band), splits, or, a solo act, retires; the next turn tells of it.
TEST_F(EventsTest, ADeathsHandDownSettlesTheLineUpsAtOnceAndKeepsTheBereavedBandWhole) {
    EventRecord death = event(1, 3);
    const Integer deathId = addEvent(death);
    const auto withAbility = [&](Integer id, Byte ability) {
        ArtistRecord a = artist(id);
        a.ability = ability;
        g().store.write(kArtistFile, id, a);
        return id;
    };
    // Artists listed by two active bands, or naming a band that does not list them.
    const auto lineUpFaults = [&] {
        std::map<Integer, int> listed;
        std::string faults;
        for (const auto& b : records<BandRecord>(kBandFile)) {
            if (b.retired) continue;
            for (int k = 0; k < b.memberCount; ++k)
                if (++listed[b.memberIds[static_cast<std::size_t>(k)]] == 2)
                    faults += "artist " + std::to_string(b.memberIds[static_cast<std::size_t>(k)]) + " in two bands; ";
        }
        for (const auto& a : records<ArtistRecord>(kArtistFile))
            if (!a.retired && a.bandId > 0 && listed[a.id] == 0) faults += "artist " + std::to_string(a.id) + " unlisted; ";
        return faults;
    };
    const auto otherJob = [&](const char* fore) {
        const Integer id = addArtist(fore, "Keys", true);
        ArtistRecord a = artist(id);
        a.jobId = 2;
        g().store.write(kArtistFile, id, a);
        return id;
    };
    enum class Left { TakesNextBest, Splits, SoloRetires };
    for (Left left : {Left::TakesNextBest, Left::Splits, Left::SoloRetires}) {
        SCOPED_TRACE(static_cast<int>(left));
        // The dead member's best replacement is Ray (ability 60); Ray's own
        // best would be Zed, who stays with the bereaved band; Wes is next.
        const Integer dead = withAbility(addArtist("Ada", "Gone", false), 50);
        const Integer zed = withAbility(addArtist("Zed", "Stays", true), 58);
        const Integer ray = withAbility(addArtist("Ray", "Moves", true), 60);
        const Integer bees = addBand("Bees", ownLabel, {dead, zed});
        const Integer dees = left == Left::SoloRetires ? addBand("Ray Moves", rivalLabel, {ray})
                                                       : addBand("Dees", rivalLabel, {ray, otherJob("Xan")});
        const Integer wes = left == Left::TakesNextBest ? withAbility(addArtist("Wes", "Free", true), 52) : 0;
        runStage(deathId, dead);

        EXPECT_EQ(band(bees).memberIds[0], ray);
        EXPECT_EQ(band(bees).memberIds[1], zed);
        EXPECT_EQ(artist(zed).bandId, bees);
        EXPECT_EQ(artist(ray).bandId, bees);
        EXPECT_EQ(band(dees).retired, left != Left::TakesNextBest);
        if (wes != 0) {
            EXPECT_EQ(band(dees).memberIds[0], wes);
            EXPECT_EQ(artist(wes).bandId, dees);
        }
        EXPECT_EQ(lineUpFaults(), "");

        // The next turn tells of it, and moves no one.
        const std::size_t before = newsCount();
        g().gameDate = addDays(g().gameDate, 1);
        checkDaysSchedule(g());
        EXPECT_EQ(lineUpFaults(), "");
        ASSERT_EQ(newsCount(), before + 1);
        const NewsItem told = records<NewsItem>(kNewsFile).back();
        switch (left) {
            case Left::TakesNextBest:
                EXPECT_EQ(told.headline.str(), "Ray Moves leaves Dees.");
                EXPECT_NE(told.text.str().find("unveiled today as Wes Free. Wes announced he was very much looking "
                                               "forward to being a part of Dees."),
                          std::string::npos);
                break;
            case Left::Splits:
                EXPECT_EQ(told.headline.str(), "Dees call it a day.");
                EXPECT_NE(told.text.str().find("replacement for Ray Moves, they are going to retire"), std::string::npos);
                break;
            case Left::SoloRetires:
                EXPECT_EQ(told.headline.str(), "Ray Moves retire.");
                break;
        }
        // Take the fixture's acts out of later cases.
        for (Integer id : {ray, zed, wes}) {
            if (id == 0) continue;
            ArtistRecord a = artist(id);
            a.retired = true;
            g().store.write(kArtistFile, id, a);
        }
        BandRecord b = band(bees);
        b.retired = true;
        g().store.write(kBandFile, bees, b);
    }
}

TEST_F(EventsTest, AStageLapsesWhenItsActorsCanNoLongerTakePart) {
    const Integer lead = addArtist("Lead", "One", true, 0, 95), mate = addArtist("Mate", "Two", true, 0, 95);
    const Integer trio = addBand("Trio", rivalLabel, {lead, mate});
    EventRecord bandEvent = event(1, 10);
    const Integer bandEventId = addEvent(bandEvent);
    // The first actor has left his band before the day: no news.
    ArtistRecord left = artist(lead);
    left.bandId = 0;
    g().store.write(kArtistFile, lead, left);
    runStage(bandEventId, lead);
    EXPECT_EQ(newsCount(), 0u);
    // A second actor named by the entry who has no band stops it too.
    const Integer free = addArtist("Free", "Hand", true);
    runStage(bandEventId, mate, free);
    EXPECT_EQ(newsCount(), 0u);
    runStage(bandEventId, mate);
    EXPECT_EQ(newsCount(), 1u);
    // A retired first actor, or a retired second actor of a two-actor event.
    EventRecord pair = event(2, 2);
    const Integer pairId = addEvent(pair);
    ArtistRecord gone = artist(free);
    gone.retired = true;
    g().store.write(kArtistFile, free, gone);
    runStage(pairId, mate, free);
    runStage(pairId, free, mate);
    EXPECT_EQ(newsCount(), 1u);
    (void)trio;
}

TEST_F(EventsTest, FollowUpsTestTheFirstActorAsTheStageLeftHim) {
    // After "retire" the first actor is free: a follow-up for band members is
    // not taken, whoever the retirement left in the artist buffer.
    const Integer lead = addArtist("Lead", "One", true, 0, 95), mate = addArtist("Mate", "Two", true);
    addBand("Trio", rivalLabel, {lead, mate});
    EventRecord membersOnly = event(1, 2);
    membersOnly.actors[0].criteria2[0] = 1;
    EventRecord freeOnly = event(1, 2);
    freeOnly.actors[0].criteria1[2] = -1;  // no band, or a band with a label
    freeOnly.actors[0].criteria2[0] = -1;
    const Integer membersId = addEvent(membersOnly), freeId = addEvent(freeOnly);
    EventRecord retire = event(1, 10);
    retire.action = "retire";
    retire.stageValue1 = 2;
    retire.followUpIds = {membersId, freeId};
    retire.followUpRollMax = {99, 99};
    retire.delayLow = retire.delayHigh = {5, 5};
    const Integer retireId = addEvent(retire);
    runStage(retireId, lead);
    EXPECT_EQ(artist(lead).bandId, 0);
    std::vector<Integer> planned;
    for (const auto& s : stages())
        if (s.eventId != retireId) planned.push_back(s.eventId);
    EXPECT_EQ(planned, std::vector<Integer>{freeId});
}

TEST_F(EventsTest, ADeathsHandDownThatComesBackOnItselfEnds) {
    // Three of one job and style: the dead member's best replacement is Ray;
    // Ray's in his own band is Cy, and Cy's would be Ray again.
    const Integer dead = addArtist("Ada", "Gone", false, 0, 95);
    const Integer ray = addArtist("Ray", "Next", true), cy = addArtist("Cy", "After", true);
    const Integer z = addArtist("Zed", "Stays", true), x = addArtist("Xan", "Stays", true),
                  y = addArtist("Yul", "Stays", true);
    for (Integer other : {z, x, y}) {
        ArtistRecord a = artist(other);
        a.jobId = 2;
        g().store.write(kArtistFile, other, a);
    }
    const Integer bandB = addBand("Bees", rivalLabel, {dead, z});
    const Integer bandD = addBand("Dees", rivalLabel, {ray, x});
    const Integer bandE = addBand("Ees", rivalLabel, {cy, y});
    EventRecord death = event(1, 3);
    runStage(addEvent(death), dead);
    EXPECT_EQ(band(bandB).memberIds[0], ray);
    std::vector<ScheduleEntry> handDown;
    for (const auto& e : records<ScheduleEntry>(kScheduleFile))
        if (e.entryType == 31) handDown.push_back(e);
    ASSERT_EQ(handDown.size(), 2u);
    EXPECT_EQ(handDown[0].artistId, ray);
    EXPECT_EQ(handDown[0].bandId, bandD);
    EXPECT_EQ(handDown[0].replacementArtistId, cy);
    EXPECT_EQ(handDown[0].refId, bandE);  // the band Cy is taken from
    EXPECT_EQ(handDown[1].artistId, cy);
    EXPECT_EQ(handDown[1].replacementArtistId, 0);  // Ray again: the line ends
}

}  // namespace
}  // namespace vm
