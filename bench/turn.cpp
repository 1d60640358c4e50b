// Game years of daily turns on the starting world, played by the headless
// driver's new label after the whole new-game preparation: the first year,
// and the tenth after nine untimed ones. Each gives the time of each turn
// (median, worst and the day of the worst) and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/driver.h"
#include "engine/schedule.h"
#include "engine/dispatch.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "talent/lookreports.h"
#include "talent/scouting.h"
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
BENCHMARK(BM_GameYear)->Unit(benchmark::kMillisecond)->Iterations(3);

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
BENCHMARK(BM_FirstOfTheMonthReports)->Unit(benchmark::kMillisecond)->Iterations(12);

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
        const vm::Date tenth = vm::addYears(g->gameDate, 9);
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
BENCHMARK(BM_TenthYear)->Unit(benchmark::kMillisecond)->Iterations(1);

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
BENCHMARK(BM_LateDecemberDay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
