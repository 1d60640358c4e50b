// Two years of the shipped world, headless, with half of the artists made
// famous so that many stages are news: chains run and lead on, a crime goes
// from the charge through the verdict to its outcome, a death hands members
// down (its news in the next turn), and the line-ups and day lists stay sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/schedule.h"
#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
const fs::path kProgram = VM_PROGRAM_DIR;

// Artists listed by two bands that have not retired.
std::string doubleListed(Game& g) {
    std::map<Integer, Integer> listedBy;
    std::string out;
    for (const auto& b : g.store.readAll<BandRecord>(kBandFile)) {
        if (b.retired) continue;
        for (int k = 0; k < std::min<int>(b.memberCount, BandRecord::kMaxMembers); ++k) {
            const Integer m = b.memberIds[static_cast<std::size_t>(k)];
            if (listedBy.count(m))
                out += "artist " + std::to_string(m) + " in bands " + std::to_string(listedBy[m]) + " and " +
                       std::to_string(b.id) + "; ";
            listedBy[m] = b.id;
        }
    }
    return out;
}

TEST(EventYears, ChainsRunCrimesReachTheirOutcomeAndDeathsHandMembersDown) {
    if (!shippedWorldBuilt("event.gam"))
        GTEST_SKIP() << "the shipped world is not built";
    TempDir dir;
    // A death with a replacement from another band: that band's hand-down is
    // settled at once and its news filed for the next day.
    const auto handedDown = [](Game& g) {
        const auto entries = g.store.readAll<ScheduleEntry>(kScheduleFile);
        for (const auto& n : g.store.readAll<NewsItem>(kNewsFile)) {
            if (n.headline.str().find(" announce replacement for ") == std::string::npos) continue;
            for (const auto& e : entries)
                if ((e.entryType == 31 || e.entryType == 28) && e.date == addDays(n.date, 1)) return true;
        }
        return false;
    };
    // Two years of a game whose seed brings a death whose replacement leaves
    // a band (such a death is rare: the first seeds are tried in turn).
    std::unique_ptr<Game> game;
    std::string lineUps;
    Date start;
    bool handDown = false;
    for (std::uint64_t seed = 1; seed <= 8 && !handDown; ++seed) {
        game = makeHeadlessGame(kProgram, dir.path() / ("user" + std::to_string(seed)));
        Game& g = *game;
        g.rng.seed(seed);
        startHeadlessGame(g);
        ASSERT_GE(g.eventRolls, 2);
        for (auto a : g.store.readAll<ArtistRecord>(kArtistFile)) {
            if (a.id % 2 != 0) continue;
            a.reputation = {96, 96, 96, 96, 96};
            g.store.write(kArtistFile, a.id, a);
        }
        start = g.gameDate;
        lineUps.clear();
        for (int month = 0; month < 24; ++month) {
            runDays(g, 30);
            if (lineUps.empty()) lineUps = doubleListed(g);
        }
        EXPECT_EQ(lineUps, "") << "seed " << seed;
        handDown = handedDown(g);
    }
    EXPECT_TRUE(handDown);
    Game& g = *game;

    const auto entries = g.store.readAll<ScheduleEntry>(kScheduleFile);
    const auto events = g.store.readAll<EventRecord>(kEventFile);
    const auto crimes = g.store.readAll<CrimeRecord>(kCrimeFile);
    std::set<Integer> outcomes;
    for (const auto& c : crimes) outcomes.insert(c.outcomeEventIds.begin(), c.outcomeEventIds.end());
    auto eventOf = [&](const ScheduleEntry& e) -> const EventRecord& { return events[static_cast<std::size_t>(e.eventId - 1)]; };

    std::size_t stagesRun = 0, chained = 0;
    bool crimeToOutcome = false;
    for (const auto& e : entries) {
        if (e.entryType != 12 || e.eventId < 1 || e.eventId > static_cast<Integer>(events.size())) continue;
        if (e.date < g.gameDate) ++stagesRun;
        if (e.chainId == 0) continue;
        ++chained;
        const ScheduleEntry& prev = entries[static_cast<std::size_t>(e.chainId - 1)];
        if (eventOf(prev).action.str() == "verdict" && outcomes.count(e.eventId)) {
            const ScheduleEntry& charge = entries[static_cast<std::size_t>(prev.chainId - 1)];
            if (eventOf(charge).isRoot && !eventOf(charge).action.blank()) crimeToOutcome = true;
        }
    }
    EXPECT_GT(stagesRun, 400u);
    EXPECT_GT(chained, 50u);
    EXPECT_TRUE(crimeToOutcome);

    // Event news only for stages that ran newsworthy: fewer items than stages.
    std::size_t eventNews = 0;
    for (const auto& n : g.store.readAll<NewsItem>(kNewsFile))
        if (n.refValue > 0 && n.refId > 0 && entries[static_cast<std::size_t>(n.refId - 1)].entryType == 12) ++eventNews;
    EXPECT_GT(eventNews, 0u);
    EXPECT_LT(eventNews, stagesRun);



    // No day lists more entries than it can hold.
    int busiest = 0;
    for (Date d = start; d < g.gameDate; d = addDays(d, 1)) {
        readDaySchedule(g, d);
        busiest = std::max(busiest, dayEntryCount(g.buf.daySchedule));
    }
    EXPECT_LT(busiest, DaySchedule::kSlots);
}

}  // namespace
}  // namespace vm
