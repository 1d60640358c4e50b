// eventrun <programDir> <userDir> [years] [seed] [passive]: a new game on the
// world in <programDir>/Data played for `years` (default 2) with a fixed seed
// (default 1) by a player who answers as the passive player does and, unless
// "passive" is given, keeps every band on the label's shortlist, so that
// every stage about a band is news and acts. It tells how the world events
// ran: the chains started by each root and the stages each chain reached,
// the roots that never started with their yearly chance, what the fines
// cost the fined acts' labels, and the checks of every turn (no artist in
// two active bands' line-ups; every news item reads as finished text).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/driver.h"
#include "game/scenario.h"
#include "game/turn.h"
#include "game/worldprep.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "engine/schedule.h"
#include "talent/shortlist.h"

namespace vm {
namespace {

// Shortlists for the player every band made since band `from`; returns the next band to look at.
std::int32_t shortlistBands(Game& g, std::int32_t from) {
    const std::int32_t next = nextRecord(g, kBandFile);
    for (std::int32_t n = std::max(from, 1); n < next; ++n) {
        g.store.read(kBandFile, n, g.buf.band);
        if (g.buf.band.retired) continue;
        g.store.read(kLabelFile, g.player.labelId, g.buf.label);
        addToShortlist(g);
    }
    return next;
}

// A fine due today: the label that pays it and its other costs this year before the turn.
struct FineDue {
    Integer label = 0;
    Currency before;
    Currency fine;
};

int run(const std::filesystem::path& program, const std::filesystem::path& user, int years, std::uint64_t seed,
        bool passive) {
    auto game = makeHeadlessGame(program, user);
    Game& g = *game;
    g.rng.seed(seed);
    startHeadlessGame(g);
    const auto events = g.store.readAll<EventRecord>(kEventFile);
    const auto eventNamed = [&](const std::string& headline) -> Integer {
        for (const auto& e : events)
            if (e.headline.str() == headline) return e.id;
        return 0;
    };
    const Integer fined = eventNamed("<an1> fined");
    std::int32_t nextBand = passive ? 0 : shortlistBands(g, 1);
    const Date start = g.gameDate;
    const Date end = addYears(start, years);

    int lineUpTurns = 0, newsFaults = 0, finesChecked = 0, finesRight = 0;
    std::vector<std::string> firstFaults;
    std::int32_t newsChecked = 1;
    while (g.gameDate < end) {
        answerAsPassivePlayer(g);
        // The fines due today, and what their labels have booked as other costs.
        std::vector<FineDue> fines;
        readDaySchedule(g, g.gameDate);
        for (int i = 0; i < dayEntryCount(g.buf.daySchedule); ++i) {
            ScheduleEntry e;
            if (!g.store.tryRead(kScheduleFile, g.buf.daySchedule.entryIds[static_cast<std::size_t>(i)], e)) continue;
            if (e.entryType != kWorldEventStage || e.eventId != fined) continue;
            ArtistRecord a;
            BandRecord b;
            LabelRecord l;
            if (!g.store.tryRead(kArtistFile, e.artistId, a) || a.bandId <= 0 || !g.store.tryRead(kBandFile, a.bandId, b) ||
                b.labelId <= 0 || !g.store.tryRead(kLabelFile, b.labelId, l))
                continue;
            fines.push_back({b.labelId, l.ledgers[kLedgerThisYear].slots[13],
                             Currency::fromUnits(events[static_cast<std::size_t>(fined - 1)].actors[0].effectValues[0])});
        }
        const bool yearRolls = monthOf(g.gameDate) == 12 && dayOf(g.gameDate) == 31;
        advanceDay(g);
        for (const FineDue& f : fines) {
            if (yearRolls) continue;
            LabelRecord l;
            g.store.read(kLabelFile, f.label, l);
            ++finesChecked;
            const Currency paid = l.ledgers[kLedgerThisYear].slots[13] - f.before;
            if (paid.raw >= f.fine.raw) ++finesRight;
            std::printf("fine: label %d booked %.0f of other costs the turn its act was fined %.0f\n", f.label,
                        paid.toDouble(), f.fine.toDouble());
        }
        const auto lineUps = checkLineUps(g);
        if (!lineUps.empty()) {
            ++lineUpTurns;
            if (firstFaults.size() < 5) firstFaults.push_back(formatDate(g.gameDate, "yyyy-mm-dd") + ": " + lineUps.front());
        }
        const auto texts = checkNewsTexts(g, newsChecked);
        newsFaults += static_cast<int>(texts.size());
        for (const auto& t : texts)
            if (firstFaults.size() < 10) firstFaults.push_back(t);
        newsChecked = nextRecord(g, kNewsFile);
        if (!passive && dayOf(g.gameDate) == 2) nextBand = shortlistBands(g, nextBand);
    }

    // The stages that ran, and those that were news (and so acted).
    const auto entries = g.store.readAll<ScheduleEntry>(kScheduleFile);
    std::set<Long> told;
    int eventNews = 0;
    for (const auto& n : g.store.readAll<NewsItem>(kNewsFile))
        if (n.refId > 0 && n.refValue > 0) {
            told.insert(n.refId);
            ++eventNews;
        }
    std::map<Integer, int> ran, news, started, finished;
    // The root entry of each stage's chain, and the chains with a stage still to come.
    const auto rootOf = [&](const ScheduleEntry& e) {
        Long at = e.ownId;
        for (int step = 0; step < 1000; ++step) {
            const ScheduleEntry& s = entries[static_cast<std::size_t>(at - 1)];
            if (s.chainId <= 0) return at;
            at = s.chainId;
        }
        return at;
    };
    std::set<Long> open;
    int handDownsTold = 0;
    for (const auto& e : entries) {
        if ((e.entryType == kArtistLeavesBand || e.entryType == kBandRetires) && e.eventId != 0 && e.date < g.gameDate)
            ++handDownsTold;
        if (e.entryType != kWorldEventStage) continue;
        if (!(e.date < g.gameDate)) {
            open.insert(rootOf(e));
            continue;
        }
        ++ran[e.eventId];
        if (told.count(e.ownId)) ++news[e.eventId];
        if (e.chainId == 0) ++started[e.eventId];
    }
    for (const auto& e : entries)
        if (e.entryType == kWorldEventStage && e.chainId == 0 && e.date < g.gameDate && !open.count(e.ownId))
            ++finished[e.eventId];
    int replacementsForTheDead = 0, retiredForTheDead = 0;
    for (const auto& n : g.store.readAll<NewsItem>(kNewsFile)) {
        if (n.headline.str().find(" announce replacement for ") != std::string::npos) ++replacementsForTheDead;
        if (n.headline.str().find(" announce retirement.") != std::string::npos) ++retiredForTheDead;
    }
    std::printf("\n%s, %d years, seed %llu: %d event news items, %zu stages due\n",
                passive ? "passive player" : "every band shortlisted", years, static_cast<unsigned long long>(seed),
                eventNews, static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const ScheduleEntry& e) {
                    return e.entryType == kWorldEventStage && e.date < g.gameDate;
                })));
    long roots = 0;
    for (const auto& e : events)
        if (e.isRoot) ++roots;
    const int draws = std::max(g.eventRolls - 1, 0);
    std::printf("roots (chains started; the yearly chance of a start with %d root draws a day):\n", draws);
    for (const auto& e : events) {
        if (!e.isRoot) continue;
        const double chance = 365.0 * draws * e.probability / 100.0 / static_cast<double>(roots);
        std::printf("  %2d %-45s %3d started (%3d news, %3d chains ended), %5.1f a year expected%s\n", e.id,
                    e.headline.str().c_str(), started[e.id], news[e.id], finished[e.id], chance,
                    started[e.id] == 0 ? "  NEVER STARTED" : "");
    }
    std::printf("stages (due / news; a stage that is not news changes nothing):\n");
    for (const auto& e : events)
        if (!e.isRoot && ran[e.id] > 0)
            std::printf("  %2d %-45s %3d / %3d\n", e.id, e.headline.str().c_str(), ran[e.id], news[e.id]);
    std::printf("deaths in bands: %d replacements announced, %d bands retired for want of one; hand-down news "
                "entries run: %d\n",
                replacementsForTheDead, retiredForTheDead, handDownsTold);
    std::printf("fines checked %d, each booked at least the fine: %d\n", finesChecked, finesRight);
    std::printf("turns with an artist in two active bands: %d; news faults: %d\n", lineUpTurns, newsFaults);
    for (const auto& f : firstFaults) std::printf("  %s\n", f.c_str());
    closeAllFiles(g);
    return lineUpTurns == 0 && newsFaults == 0 && finesRight == finesChecked ? 0 : 1;
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::cerr << "usage: eventrun <programDir> <userDir> [years] [seed] [passive]\n";
        return 2;
    }
    const int years = argc > 3 ? std::atoi(argv[3]) : 2;
    const std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    const bool passive = argc > 5 && std::string(argv[5]) == "passive";
    if (years < 1) {
        std::cerr << "years must be 1 or more\n";
        return 2;
    }
    return vm::run(argv[1], argv[2], years, seed, passive);
}
