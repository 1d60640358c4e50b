// A game year of daily turns on the starting world, played by the headless
// driver's new label after the whole new-game preparation: the time of each
// turn (median and worst) and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/driver.h"
#include "recordstore/errors.h"
#include "talent/lookreports.h"
#include "talent/scouting.h"

namespace {

namespace fs = std::filesystem;

struct ScratchFolder {
    ScratchFolder() {
        std::string tmpl = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        const char* p = mkdtemp(tmpl.data());
        path = p ? fs::path(p) : fs::temp_directory_path() / "velmora-bench";
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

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

void BM_GameYear(benchmark::State& state) {
    const vm::HeadlessStart start;
    std::vector<double> turnMs;
    bool builtWorld = true;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder;
        auto g = startGame(folder.path, start, builtWorld);
        state.ResumeTiming();
        for (int day = 0; day < 365; ++day) {
            const auto t0 = std::chrono::steady_clock::now();
            vm::advanceDay(*g);
            turnMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.PauseTiming();
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    std::sort(turnMs.begin(), turnMs.end());
    state.counters["turn_median_ms"] = turnMs.empty() ? 0.0 : turnMs[turnMs.size() / 2];
    state.counters["turn_worst_ms"] = turnMs.empty() ? 0.0 : turnMs.back();
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["built_world"] = builtWorld ? 1 : 0;
    state.SetLabel(start.describe() + (builtWorld ? ", built world" : ", world of empty files"));
}
BENCHMARK(BM_GameYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The heaviest work of the 1st of the month: every label's Marketing
// department scores every look for every member of its bands, then every
// label runs its talent search (target: under 50 ms together).
void BM_FirstOfTheMonthReports(benchmark::State& state) {
    const vm::HeadlessStart start;
    bool builtWorld = true;
    ScratchFolder folder;
    auto g = startGame(folder.path, start, builtWorld);
    for (auto _ : state) {
        vm::deliverMarketingReports(*g);
        vm::deliverScoutingReports(*g);
    }
    state.counters["built_world"] = builtWorld ? 1 : 0;
    g->store.closeAll();
}
BENCHMARK(BM_FirstOfTheMonthReports)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
