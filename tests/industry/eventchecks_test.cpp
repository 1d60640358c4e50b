// The world checker's rules for event chains: a sound set of chains passes,
// and each broken rule is reported on the event (or crime) that breaks it.
#include "game/worldcheck_events.h"

#include <gtest/gtest.h>

#include <functional>

namespace vm {
namespace {

EventRecord stage(Byte actors, Byte category, const char* text = "<an1> news") {
    EventRecord e;
    e.eventKind = actors;
    e.actionKind = category;
    e.headline = text;
    e.text = text;
    for (auto& a : e.actors) a.criteria2[0] = -1;
    return e;
}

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
    std::vector<EventRecord> ev;
    std::vector<CrimeRecord> crimes;
    Chains() {
        EventRecord crimeRoot = stage(1, 1, "<an1> charged with <acn>");
        crimeRoot.isRoot = true;
        crimeRoot.probability = 2;
        crimeRoot.action = "1";
        follow(crimeRoot, 2);
        EventRecord verdict = stage(1, 2, "<an1> on trial for <acv> days");
        verdict.action = "verdict";
        EventRecord quits = stage(1, 6);
        quits.isRoot = true;
        quits.probability = 3;
        quits.actors[0].criteria2[0] = -3;
        follow(quits, 6);
        EventRecord choice = stage(1, 8);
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
        ev = {crimeRoot, verdict, stage(1, 2), stage(1, 2), quits, choice, replace, retire, pair, wedding, reply, death};
        for (std::size_t i = 0; i < ev.size(); ++i) ev[i].id = static_cast<Integer>(i + 1);
        CrimeRecord c;
        c.name = "speeding";
        c.daysToTrial = 7;
        c.outcomeEventIds = {3, 4};
        crimes = {c};
    }
    std::vector<WorldViolation> check() const {
        std::vector<WorldViolation> out;
        checkEventChains(ev, crimes, out);
        return out;
    }
};

std::string listed(const std::vector<WorldViolation>& vs) {
    std::string s;
    for (const auto& v : vs) s += formatViolation(v) + "\n";
    return s;
}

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
    };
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

TEST(EventChecks, ChainsAYearFollowTheRollsAndChances) {
    const Chains c;
    const auto lines = eventChainsAYear(c.ev, 4000);
    // 19 root draws a day over 4 roots: a root of chance p starts 365 x 19 x p / 100 / 4 chains.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "category 1: 34.7 chains a year");
    EXPECT_EQ(lines[1], "category 3: 17.3 chains a year");
}

}  // namespace
}  // namespace vm
