// Game years of daily turns on the starting world, played by the headless
// driver's new label after the whole new-game preparation: the first year,
// and the tenth after nine untimed ones. Each gives the time of each turn
// (median, worst and the day of the worst) and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/driver.h"
#include "game/handlers.h"
#include "game/scenario.h"
#include "engine/schedule.h"
#include "engine/dispatch.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "talent/lookreports.h"
#include "talent/scouting.h"
#include "bench/brief.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

double peakMemoryMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A new game on the built world; on a world of empty files when the world
// has not been built (the figure is then that of the turn machinery alone).
std::unique_ptr<vm::Game> startGame(const fs::path& folder, const vm::HeadlessStart& start, bool& builtWorld) {
    builtWorld = true;
    try {
        auto g = vm::makeHeadlessGame(VM_PROGRAM_DIR, folder / "user");
        vm::startHeadlessGame(*g, start);
        return g;
    } catch (const vm::DataError&) {
        builtWorld = false;
    }
    vm::writeEmptyWorld(folder / "prog");
    auto g = vm::makeHeadlessGame(folder / "prog", folder / "user2");
    vm::startHeadlessGame(*g, start);
    return g;
}

// The CPU time this thread has used, in milliseconds: a turn's wall time
// less this is time spent waiting (for the disk, or for a busy machine).
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The times of `days` turns (wall and CPU), the date (yyyymmdd) of the
// slowest, and the most CPU time any one turn took and on what day.
struct TurnTimes {
    std::vector<double> ms;
    double worstDay = 0, worstCpuMs = -1, worstCpuDay = 0, worstTurnCpuMs = 0;
    static double dayNumber(vm::Date date) {
        return vm::yearOf(date) * 10000.0 + vm::monthOf(date) * 100.0 + vm::dayOf(date);
    }
    void run(vm::Game& g, int days) {
        double worst = -1;
        for (int day = 0; day < days; ++day) {
            const vm::Date date = g.gameDate;
            const double c0 = threadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            vm::advanceDay(g);
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = threadCpuMs() - c0;
            ms.push_back(t);
            if (t > worst) {
                worst = t;
                worstDay = dayNumber(date);
                worstTurnCpuMs = cpu;
            }
            if (cpu > worstCpuMs) {
                worstCpuMs = cpu;
                worstCpuDay = dayNumber(date);
            }
        }
    }
    void report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        state.counters["turn_median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
        state.counters["turn_worst_ms"] = ms.empty() ? 0.0 : ms.back();
        state.counters["worst_turn_on"] = worstDay;
        // The CPU time of the slowest turn, and the most CPU any turn took.
        state.counters["worst_turn_cpu_ms"] = worstTurnCpuMs;
        state.counters["turn_most_cpu_ms"] = std::max(worstCpuMs, 0.0);
        state.counters["most_cpu_on"] = worstCpuDay;
    }
    // The days in full, for the label (the counters print in millions).
    std::string days() const {
        return ", slowest turn on " + std::to_string(static_cast<long>(worstDay)) + ", most CPU on " +
               std::to_string(static_cast<long>(worstCpuDay));
    }
};

void BM_GameYear(benchmark::State& state) {
    const vm::HeadlessStart start;
    TurnTimes times;
    bool builtWorld = true;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = startGame(folder.path(), start, builtWorld);
        state.ResumeTiming();
        times.run(*g, 365);
        state.PauseTiming();
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files") + times.days());
}
BENCHMARK(BM_GameYear)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(3));

// The heaviest work of the 1st of the month: every label's Marketing
// department scores every look for every member of its bands, then every
// label runs its talent search (target: under 50 ms together).
void BM_FirstOfTheMonthReports(benchmark::State& state) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    TempDir folder;
    auto g = startGame(folder.path(), start, builtWorld);
    for (auto _ : state) {
        vm::deliverMarketingReports(*g);
        vm::deliverScoutingReports(*g);
    }
    state.counters["built_world"] = builtWorld ? 1 : 0;
    g->store.closeAll();
}
BENCHMARK(BM_FirstOfTheMonthReports)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(12));

// The tenth game year, once nine years of retirements, splits and new bands,
// birthdays and songs have grown the world: the nine years are played
// untimed, then the tenth is timed turn by turn.
void BM_TenthYear(benchmark::State& state) {
    const vm::HeadlessStart start;
    TurnTimes times;
    bool builtWorld = true;
    std::int32_t bands = 0, artists = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = startGame(folder.path(), start, builtWorld);
        const vm::Date tenth = vm::addYears(g->gameDate, vm::bench::yearsToPlay(9));
        vm::runDays(*g, vm::daysBetween(g->gameDate, tenth));
        state.ResumeTiming();
        times.run(*g, vm::daysBetween(g->gameDate, vm::addYears(g->gameDate, 1)));
        state.PauseTiming();
        bands = vm::nextRecord(*g, vm::kBandFile) - 1;
        artists = vm::nextRecord(*g, vm::kArtistFile) - 1;
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["bands"] = bands;
    state.counters["artists"] = artists;
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files") + ", tenth year" + times.days());
}
BENCHMARK(BM_TenthYear)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(1));

// A busy late-December day: 200 entries on 28 December, each of which files
// a follow-up a week on, in the next year (as recording, release and tour
// handlers do late in a year). Target: well under 50 ms for the day.
void BM_LateDecemberDay(benchmark::State& state) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    vm::Dispatcher d;
    d.on(vm::kTravelDay, [](vm::Game& g) {
        vm::ScheduleEntry next = g.buf.schedule;
        next.ownId = 0;
        next.entryType = vm::kRestDay;
        next.date = vm::addDays(next.date, 7);
        vm::addScheduleEntry(g, next);
    });
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = startGame(folder.path(), start, builtWorld);
        g->gameDate = vm::dateSerial(2004, 12, 28);
        for (int i = 0; i < 200; ++i) {
            vm::ScheduleEntry e;
            e.entryType = vm::kTravelDay;
            e.date = g->gameDate;
            vm::addScheduleEntry(*g, e);
        }
        g->store.flushAll();
        state.ResumeTiming();
        vm::checkDaysSchedule(*g, d);
        state.PauseTiming();
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    state.SetLabel(start.describe() + ", 200 entries on 28 December filing follow-ups into January");
}
BENCHMARK(BM_LateDecemberDay)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(5));

// ---- the rival labels' weekdays ----
namespace rivals {

// The slowest turn of each weekday of a year of play (1 Sunday .. 7
// Saturday), in milliseconds of wall time, and the CPU time of the whole
// year (the wall time of a busy machine includes its waits).
struct WeekdayWorst {
    std::array<double, 8> ms{};
    double total = 0, worst = 0, cpu = 0;
    void run(vm::Game& g, int days) {
        const double c0 = threadCpuMs();
        for (int day = 0; day < days; ++day) {
            const int wd = vm::weekday(g.gameDate);
            const auto t0 = std::chrono::steady_clock::now();
            vm::advanceDay(g);
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ms[static_cast<std::size_t>(wd)] = std::max(ms[static_cast<std::size_t>(wd)], t);
            worst = std::max(worst, t);
            total += t;
        }
        cpu = threadCpuMs() - c0;
    }
};

// How far each style's album-title pool is taken by the titles of the discs:
// the largest share used (per cent) and the number of styles whose pool is
// used up.
void albumPoolUse(vm::Game& g, benchmark::State& state) {
    std::set<std::string> titles;
    for (std::int32_t n = 1; n < vm::nextRecord(g, vm::kDiscFile); ++n) {
        vm::DiscRecord d;
        g.store.read(vm::kDiscFile, n, d);
        titles.insert(d.title.str());
    }
    std::map<int, std::pair<int, int>> pools;  // style: (titles, used)
    for (std::int32_t n = 1; n < vm::nextRecord(g, vm::kNewAlbumFile); ++n) {
        vm::AlbumNameRecord a;
        g.store.read(vm::kNewAlbumFile, n, a);
        auto& p = pools[a.styleId];
        ++p.first;
        if (titles.contains(a.title.str())) ++p.second;
    }
    double most = 0;
    int mostStyle = 0, usedUp = 0;
    for (const auto& [style, p] : pools) {
        const double share = p.first > 0 ? 100.0 * p.second / p.first : 0.0;
        if (share > most) most = share, mostStyle = style;
        if (p.second >= p.first) ++usedUp;
    }
    state.counters["album_pool_most_used_pct"] = most;
    state.counters["album_pool_most_used_style"] = mostStyle;
    state.counters["album_pools_used_up"] = usedUp;
}

// A year of play on the prepared world with every rival label scouting,
// offering, deciding and recording: the year's total, the worst turn, and
// the worst Sunday (scouting) and Monday (offers and albums). Targets: under
// 1 s a game year, no turn over 50 ms.
void BM_RivalYear(benchmark::State& state) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    WeekdayWorst w;
    std::int32_t offers = 0, shortlist = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = startGame(folder.path(), start, builtWorld);
        w = WeekdayWorst{};
        state.ResumeTiming();
        w.run(*g, 365);
        state.PauseTiming();
        offers = vm::nextRecord(*g, vm::kOfferFile) - 1;
        shortlist = vm::nextRecord(*g, vm::kShortlistFile) - 1;
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["year_ms"] = w.total;
    state.counters["year_cpu_ms"] = w.cpu;
    state.counters["turn_worst_ms"] = w.worst;
    state.counters["worst_sunday_ms"] = w.ms[1];
    state.counters["worst_monday_ms"] = w.ms[2];
    state.counters["worst_tuesday_ms"] = w.ms[3];
    state.counters["offers"] = offers;
    state.counters["shortlist"] = shortlist;
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files") + ", rivals acting");
}
BENCHMARK(BM_RivalYear)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(3));

// The tenth year with the rivals acting, after nine untimed ones: the worst
// Sunday and Monday once the offer file and the shortlist have grown, and
// how far each style's album-title pool is used by then.
void BM_RivalTenthYear(benchmark::State& state) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    WeekdayWorst w;
    std::int32_t offers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = startGame(folder.path(), start, builtWorld);
        vm::runDays(*g, vm::daysBetween(g->gameDate, vm::addYears(g->gameDate, vm::bench::yearsToPlay(9))));
        w = WeekdayWorst{};
        state.ResumeTiming();
        w.run(*g, 365);
        state.PauseTiming();
        offers = vm::nextRecord(*g, vm::kOfferFile) - 1;
        albumPoolUse(*g, state);
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["year_ms"] = w.total;
    state.counters["year_cpu_ms"] = w.cpu;
    state.counters["turn_worst_ms"] = w.worst;
    state.counters["worst_sunday_ms"] = w.ms[1];
    state.counters["worst_monday_ms"] = w.ms[2];
    state.counters["offers"] = offers;
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files") + ", rivals acting, tenth year");
}
BENCHMARK(BM_RivalTenthYear)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(1));

}  // namespace rivals

}  // namespace

BENCHMARK_MAIN();

// Ten game years from a new game on the built world, played as the scenario
// test plays them (a passive player answering what must be answered, a save
// and load after year five) without its checks. Reports each year's time,
// the slowest turn with its day and what it ran, the turn that took the most
// CPU time with its day, and the peak memory. Targets, on one core: every
// year under 0.6 s, no turn over 25 ms of CPU.
void BM_TenYears(benchmark::State& state) {
    std::vector<vm::ScenarioYear> years;
    for (auto _ : state) {
        TempDir folder;
        vm::ScenarioSettings s;
        s.checkInvariants = false;
        s.years = vm::bench::yearsToPlay(s.years);
        s.saveAndLoadAfterYear = std::min(s.saveAndLoadAfterYear, s.years);
        const vm::ScenarioResult r = vm::playScenario(VM_PROGRAM_DIR, folder.path() / "user", s);
        if (!r.violations.empty()) {
            state.SkipWithError(r.violations.front().c_str());
            return;
        }
        years = r.years;
    }
    double worst = 0, slowestYear = 0, mostCpu = 0;
    vm::Date mostCpuOn;
    std::string worstTurn;
    for (const vm::ScenarioYear& y : years) {
        state.counters["year" + std::to_string(y.year) + "_s"] = y.seconds;
        slowestYear = std::max(slowestYear, y.seconds);
        if (y.slowestTurnSeconds > worst) {
            worst = y.slowestTurnSeconds;
            worstTurn = y.summary();
        }
        if (y.mostCpuTurnSeconds > mostCpu) {
            mostCpu = y.mostCpuTurnSeconds;
            mostCpuOn = y.mostCpuTurnDate;
        }
    }
    state.counters["slowest_year_s"] = slowestYear;
    state.counters["worst_turn_ms"] = worst * 1000;
    // The most CPU time any turn took (a busy machine's waits left out), and its day.
    state.counters["turn_most_cpu_ms"] = mostCpu * 1000;
    state.counters["most_cpu_on"] = TurnTimes::dayNumber(mostCpuOn);
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.SetLabel("most CPU on " + std::to_string(static_cast<long>(TurnTimes::dayNumber(mostCpuOn))) + "; " + worstTurn);
}
BENCHMARK(BM_TenYears)->Unit(benchmark::kSecond)->Iterations(vm::bench::iterations(1));

// ---- the rival labels' releases ----
namespace releases {

// Ten bands of rival labels, each with an album whose last track is
// recorded today (the first ten in record order, the player's and retired
// bands left out): the albums and their songs are written and the sessions
// filed. Returns the entries the schedule file held before.
std::int32_t tenAlbumsFinishToday(vm::Game& game) {
    const std::int32_t before = vm::nextRecord(game, vm::kScheduleFile);
    int made = 0;
    for (std::int32_t n = 1; n < vm::nextRecord(game, vm::kBandFile) && made < 10; ++n) {
        vm::BandRecord b;
        game.store.read(vm::kBandFile, n, b);
        if (b.labelId <= 0 || b.labelId == game.player.labelId || b.retired != 0 || b.memberCount == 0) continue;
        b.professionalism = 100;
        game.store.write(vm::kBandFile, n, b);
        vm::DiscRecord d;
        d.id = static_cast<vm::Integer>(vm::nextRecord(game, vm::kDiscFile));
        d.title = "Bench Album";
        d.picture = "none.jpg";
        d.bandId = b.id;
        d.labelId = b.labelId;
        d.quality = d.commerciality = 70;
        d.trackCount = 10;
        d.tracksRecorded = 9;
        d.plannedEndDate = vm::addDays(game.gameDate, 1);
        for (vm::Date& r : d.releaseDates) r = vm::notSetDate();
        for (int k = 0; k < 10; ++k) {
            vm::SongRecord s;
            s.id = vm::nextRecord(game, vm::kSongFile);
            s.title = "Bench Song";
            s.bandId = b.id;
            s.discId = d.id;
            s.quality = s.commerciality = static_cast<vm::Byte>(60 + k);
            game.store.write(vm::kSongFile, static_cast<std::int32_t>(s.id), s);
            d.songIds[static_cast<std::size_t>(k)] = s.id;
        }
        game.store.write(vm::kDiscFile, d.id, d);
        vm::ScheduleEntry e;
        e.entryType = vm::kRecordingSession;
        e.date = game.gameDate;
        e.bandId = b.id;
        e.labelId = b.labelId;
        e.discId = d.id;
        e.businessId = 1;
        vm::addScheduleEntry(game, e);
        ++made;
    }
    return before;
}

// The day's schedule with ten rival albums finishing, after `years` untimed
// years of play: every release is planned (territories, dates, pressing,
// tour, promotion, first single) inside the day's schedule, on a world as
// grown as those years make it.
void tenRivalAlbumsFinish(benchmark::State& state, int years, const std::string& what) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    std::int32_t entriesAdded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The folder goes with the game, untimed: deleting a long game's files takes longer than the day.
        auto folder = std::make_unique<TempDir>();
        auto g = startGame(folder->path(), start, builtWorld);
        vm::Game& game = *g;
        const int played = vm::bench::yearsToPlay(years);
        if (played > 0) vm::runDays(game, vm::daysBetween(game.gameDate, vm::addYears(game.gameDate, played)));
        const std::int32_t before = tenAlbumsFinishToday(game);
        game.store.flushAll();
        state.ResumeTiming();
        vm::checkDaysSchedule(game);
        state.PauseTiming();
        entriesAdded = vm::nextRecord(game, vm::kScheduleFile) - before;
        g->store.closeAll();
        g.reset();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["entries_written"] = entriesAdded;
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files") + what);
}

// On the starting world. Target: under 50 ms for the day.
void BM_TenRivalAlbumsFinish(benchmark::State& state) {
    tenRivalAlbumsFinish(state, 0, ", ten rival albums finish recording");
}
BENCHMARK(BM_TenRivalAlbumsFinish)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(5));

// On the world of the tenth year, nine years of tours, releases and new
// bands on: each plan's busy-band answers, free Mondays and outlets are
// asked of a full schedule. Target: well under 25 ms for the day.
void BM_TenRivalAlbumsFinishTenthYear(benchmark::State& state) {
    tenRivalAlbumsFinish(state, 9, ", ten rival albums finish recording in the tenth year");
}
BENCHMARK(BM_TenRivalAlbumsFinishTenthYear)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(3));

}  // namespace releases
