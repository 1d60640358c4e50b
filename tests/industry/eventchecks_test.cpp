// The world checker's rules for event chains: a sound set of chains passes,
// and each broken rule is reported on the event (or crime) that breaks it.
#include "game/worldcheck_events.h"

#include <gtest/gtest.h>

#include <functional>

namespace vm {
namespace {

// Builds one chain stage with the given actor count and category, using the same text for headline
// and text. Every actor's criteria2[0] starts at -1; the breaks below show that this value leaves
// band membership unrequired, since setting it on the death root is reported as a death of an
// artist who need not be in a band.
EventRecord stage(Byte actors, Byte category, const char* text = "<an1> news") {
    EventRecord e;
    e.eventKind = actors;
    e.actionKind = category;
    e.headline = text;
    e.text = text;
    for (auto& a : e.actors) a.criteria2[0] = -1;
    return e;
}

// Adds one follow-up at the next free place: stageValue1 counts the follow-ups and is advanced
// here, so calls fill places 0, 1, 2 in order. Each follow-up waits exactly 3, and its roll window
// low..high defaults to 0..99, which takes every roll.
void follow(EventRecord& e, Integer next, Byte low = 0, Byte high = 99) {
    const std::size_t k = e.stageValue1++;
    e.followUpIds[k] = next;
    e.delayLow[k] = e.delayHigh[k] = 3;
    e.followUpConditions[k] = low;
    e.followUpRollMax[k] = high;
}

// 1 crime root -> 2 verdict -> crime outcomes 3, 4; 5 a band root (quits) ->
// 6 replacement choice -> 7 replace (found) / 8 retire (none); 9 a pair root
// -> 10 marriage -> 11 swap reply; 12 a death root of a band member.
struct Chains {
    // Events in id order: after construction ev[i] holds id i + 1, and every follow-up id refers
    // to that numbering.
    std::vector<EventRecord> ev;
    // The single crime, whose outcome events are 3 and 4.
    std::vector<CrimeRecord> crimes;
    // Builds the sound set of chains pictured above. The ids are assigned only after the vector is
    // filled, so the numbers passed to follow must match each event's position in the initializer
    // list.
    Chains() {
        EventRecord crimeRoot = stage(1, 1, "<an1> charged with <acn>");
        crimeRoot.isRoot = true;
        crimeRoot.probability = 2;
        // The action of a crime root names the crime by number; with only one crime, the break
        // that sets "7" names none.
        crimeRoot.action = "1";
        follow(crimeRoot, 2);
        EventRecord verdict = stage(1, 2, "<an1> on trial for <acv> days");
        verdict.action = "verdict";
        EventRecord quits = stage(1, 6);
        quits.isRoot = true;
        quits.probability = 3;
        // The quitting root requires its first actor in a band. The break that clears this is
        // reported on the retirement, event 8, two stages further on, so rules reach down the
        // chain.
        quits.actors[0].criteria2[0] = -3;
        follow(quits, 6);
        EventRecord choice = stage(1, 8);
        // Rolls of 0 to 50 lead to the replacement and 51 to 99 to the retirement, so together the
        // two windows cover every roll once.
        follow(choice, 7, 0, 50);
        follow(choice, 8, 51, 99);
        EventRecord replace = stage(2, 2, "<an2> replaces <an1>");
        replace.action = "replace";
        EventRecord retire = stage(1, 10);
        retire.action = "retire";
        EventRecord pair = stage(2, 4, "<an1> and <an2>");
        pair.isRoot = true;
        pair.probability = 4;
        pair.actors[1].criterion2 = 4;
        follow(pair, 10);
        EventRecord wedding = stage(2, 2);
        wedding.action = "marriage";
        follow(wedding, 11);
        EventRecord reply = stage(2, 0, "<an1> answers <an2>");
        EventRecord death = stage(1, 3);
        death.isRoot = true;
        death.probability = 1;
        death.actors[0].criteria2[0] = 1;
        // The two bare category-2 stages at positions 3 and 4 are the crime outcomes; the reply at
        // 11 has no follow-up.
        ev = {crimeRoot, verdict, stage(1, 2), stage(1, 2), quits, choice, replace, retire, pair, wedding, reply, death};
        for (std::size_t i = 0; i < ev.size(); ++i) ev[i].id = static_cast<Integer>(i + 1);
        CrimeRecord c;
        c.name = "speeding";
        c.daysToTrial = 7;
        c.outcomeEventIds = {3, 4};
        crimes = {c};
    }
    // Runs the checker on a copy of the chains and collects what it reports; the sound set yields
    // nothing.
    std::vector<WorldViolation> check() const {
        std::vector<WorldViolation> out;
        checkEventChains(ev, crimes, out);
        return out;
    }
};

// Sets the first effect of the first actor to kind 1 with the given amount. The breaks report
// -5000 on a crime outcome as a fine the label gains, and +20000 on category 7 as good fortune the
// label pays.
void money(EventRecord& e, Long amount) {
    e.actors[0].effectKinds[0] = 1;
    e.actors[0].effectValues[0] = amount;
}

// Joins the formatted violations, one per line, so that no violations gives "". This serves both
// the pass check and the failure messages.
std::string listed(const std::vector<WorldViolation>& vs) {
    std::string s;
    for (const auto& v : vs) s += formatViolation(v) + "\n";
    return s;
}

// Each break is applied to fresh chains, so one rule's report never hides another's.
TEST(EventChecks, SoundChainsPassAndEachBrokenRuleIsReported) {
    EXPECT_EQ(listed(Chains().check()), "");
    struct Break {
        const char* what;
        std::function<void(Chains&)> apply;
        std::string file;
        long record;
        std::string field;
    };
    const std::vector<Break> breaks = {
        {"a crime root naming no crime", [](Chains& c) { c.ev[0].action = "7"; }, "event.gam", 1, "action"},
        {"a crime outcome that is a root", [](Chains& c) { c.ev[2].isRoot = true; }, "crime.gam", 1, "outcomeEventIds"},
        {"a verdict outside a crime chain", [](Chains& c) { c.ev[9].action = "verdict"; }, "event.gam", 10, "action"},
        {"a crime token outside a crime chain", [](Chains& c) { c.ev[10].text = "<acn>"; }, "event.gam", 11, "text"},
        {"a stage that leads back to itself", [](Chains& c) { follow(c.ev[2], 1 + 0); follow(c.ev[0], 1); },
         "event.gam", 1, "followUpIds"},
        {"a retirement where the first actor need not be in a band",
         [](Chains& c) { c.ev[4].actors[0].criteria2[0] = -1; }, "event.gam", 8, "action"},
        {"a death of an artist who need not be in a band", [](Chains& c) { c.ev[11].actors[0].criteria2[0] = -1; },
         "event.gam", 12, "action"},
        {"a marriage without a second actor", [](Chains& c) { c.ev[8].eventKind = 1; c.ev[8].headline = "x"; c.ev[8].text = "x"; },
         "event.gam", 10, "action"},
        {"a second actor's token without one", [](Chains& c) { c.ev[1].text = "<an2> testifies"; }, "event.gam", 2, "text"},
        {"the roles swapping without a second actor", [](Chains& c) { follow(c.ev[11], 11); c.ev[10].headline = "x"; c.ev[10].text = "x"; },
         "event.gam", 11, "actionKind"},
        {"a first-actor criterion in the first slot", [](Chains& c) { c.ev[3].actors[0].criterion2 = 3; }, "event.gam", 4,
         "actors.0.criterion2"},
        {"a first-actor style criterion in the first slot", [](Chains& c) { c.ev[3].actors[0].criteria1[0] = -2; },
         "event.gam", 4, "actors.0.criteria1"},
        {"a fine that the label gains", [](Chains& c) { money(c.ev[3], -5000); }, "event.gam", 4, "actors.0.effectValues"},
        {"good fortune that the label pays", [](Chains& c) { c.ev[10].actionKind = 7; money(c.ev[10], 20000); },
         "event.gam", 11, "actors.0.effectValues"},
        {"a pronoun beginning a sentence", [](Chains& c) { c.ev[1].text = "<an1> was bailed. <ahs1> is at home."; },
         "event.gam", 2, "text"},
        {"a band phrase beginning the headline", [](Chains& c) { c.ev[3].headline = "<ab1> <an1> fined"; }, "event.gam",
         4, "headline"},
        {"a crime's name beginning a press response",
         [](Chains& c) { c.ev[1].responses[0] = "We regret it. <acn> is no small matter."; }, "event.gam", 2, "responses"},
        {"a name made possessive with 's", [](Chains& c) { c.ev[8].text = "<an1>'s new love is <an2>."; }, "event.gam", 9,
         "text"},
    };
    // Other violations may come with the expected one; the check asks only that some violation
    // names the given file, record and field.
    for (const Break& b : breaks) {
        Chains c;
        b.apply(c);
        const auto found = c.check();
        bool hit = false;
        for (const auto& v : found)
            if (v.file == b.file && v.record == b.record && v.field == b.field) hit = true;
        EXPECT_TRUE(hit) << b.what << ": got\n" << listed(found);
    }
}

// Worked number for the crime root, chance 2: 365 x 19 x 2 / 100 / 4 = 34.675, shown as 34.7. The
// death root, chance 1, gives 17.3375, shown as 17.3.
TEST(EventChecks, ChainsAYearFollowTheRollsAndChances) {
    const Chains c;
    const auto lines = eventChainsAYear(c.ev, 4000);
    // 19 root draws a day over 4 roots: a root of chance p starts 365 x 19 x p / 100 / 4 chains.
    ASSERT_EQ(lines.size(), 4u);
    // The lines follow category order (1, 3, 4, 6), not record order: the death root is record 12,
    // yet its line comes second.
    EXPECT_EQ(lines[0], "category 1: 34.7 chains a year");
    EXPECT_EQ(lines[1], "category 3: 17.3 chains a year");
    // A root no one can start is drawn all the same and starts none.
    std::vector<bool> canStart(c.ev.size(), true);
    // The death root still counts among the 4 roots being drawn, so the crime root keeps 34.7
    // while the death root drops to 0.0.
    canStart[11] = false;  // the death
    const auto some = eventChainsAYear(c.ev, 4000, canStart);
    EXPECT_EQ(some[0], "category 1: 34.7 chains a year");
    EXPECT_EQ(some[1], "category 3: 0.0 chains a year");
}

// Every root needs shipped artists to start it: counted by the same criteria
// the game chooses actors by, a band's day met by any member.
TEST(EventChecks, RootsThatNoShippedArtistCanStartAreRefused) {
    // Every artist has style 1 so that style never rules anyone out; id, gender, band, age and
    // morale are what the cases test.
    const auto artist = [](Integer id, bool male, Integer band, Byte age, Byte morale) {
        ArtistRecord a;
        a.id = id;
        a.isMale = male;
        a.bandId = band;
        a.age = age;
        a.morale = morale;
        a.styleId = 1;
        return a;
    };
    BandRecord trio;
    trio.id = 1;
    trio.memberCount = 3;
    trio.memberIds = {1, 2, 3};
    trio.styleId = 1;
    StyleRecord style;
    style.id = 1;
    // Three members aged 30 to 50 of morale 90, 55 and 40, and a free man of 70.
    const std::vector<ArtistRecord> artists = {artist(1, true, 1, 30, 90), artist(2, false, 1, 50, 55),
                                               artist(3, true, 1, 35, 40), artist(4, true, 0, 70, 100)};
    // A root of the given actor count, with band membership unrequired for every actor until a
    // case sets it.
    const auto root = [](Byte actors) {
        EventRecord e;
        e.isRoot = true;
        e.eventKind = actors;
        for (auto& a : e.actors) a.criteria2[0] = -1;
        return e;
    };
    // first and second are the expected numbers of artists able to fill each actor slot.
    struct Case {
        const char* what;
        EventRecord e;
        long first, second;
    };
    std::vector<Case> cases;
    // Requiring band membership plus criteria1[3] = 45 leaves only the member aged 50; raising it
    // to 60 leaves no member, because the free man of 70 is outside any band.
    EventRecord hospital = root(1);
    hospital.actors[0].criteria2[0] = 1;
    hospital.actors[0].criteria1[3] = 45;
    cases.push_back({"a member of 45 or over", hospital, 1, 1});
    hospital.actors[0].criteria1[3] = 60;
    cases.push_back({"a member of 60 or over: the man of 70 has no band", hospital, 0, 0});
    EventRecord tension = root(1);
    tension.actors[0].criteria2[0] = -3;
    // Morale 55 and 40 fall at or under 60, but neither falls at or under 30.
    tension.actors[0].criteria2[7] = -60;
    cases.push_back({"a member of a band of three of morale 60 or less", tension, 2, 2});
    tension.actors[0].criteria2[7] = -30;
    cases.push_back({"morale 30 or less", tension, 0, 0});
    EventRecord onTour = root(1);
    // The travel day counts all three members; the bandless man is not counted.
    onTour.actors[0].criterion = 3;
    cases.push_back({"a travel day, which play brings to any member", onTour, 3, 3});
    EventRecord pair = root(2);
    pair.actors[1].criterion2 = 3;  // the first actor's gender
    pair.actors[1].criteria2[0] = -3;  // in the first actor's band
    // Only artist 2 is a woman, so the first slot counts 1. With the same-gender rule there is no
    // second woman in her band (0); with 4 set, her two bandmates, both men, count 2.
    pair.actors[0].criterion2 = 2;
    cases.push_back({"a woman and a woman of her band", pair, 1, 0});
    pair.actors[1].criterion2 = 4;
    cases.push_back({"a woman and a man of her band", pair, 1, 2});

    std::vector<EventRecord> events;
    for (const Case& c : cases) events.push_back(c.e);
    // One count per event in input order; root is the event's 1-based position.
    const auto counts = countRootActors(events, artists, {trio}, {style});
    ASSERT_EQ(counts.size(), cases.size());
    std::vector<WorldViolation> refused;
    // Only roots that cannot start are refused, in input order, so refusals are matched to the
    // cases with a running index.
    checkRootActors(counts, refused);
    std::size_t next = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(counts[i].root, static_cast<long>(i + 1));
        EXPECT_EQ(counts[i].first, cases[i].first);
        EXPECT_EQ(counts[i].second, cases[i].second);
        if (counts[i].canStart()) continue;
        ASSERT_LT(next, refused.size());
        EXPECT_EQ(refused[next].record, static_cast<long>(i + 1));
        // A root with no possible first actor is refused on actors.0; otherwise the lack is the
        // second actor and the field is actors.1.
        EXPECT_EQ(refused[next++].field, cases[i].first == 0 ? "actors.0" : "actors.1");
    }
    // Every refusal must belong to a case that cannot start, so none is left over.
    EXPECT_EQ(next, refused.size());
}

}  // namespace
}  // namespace vm
