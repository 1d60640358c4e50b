// A new game on the built world: the world preparation with a new label (200
// new bands with their members, 100 new staff, every record's start-of-game
// values, charts, ceremonies and festivals). The copy of the shipped files
// into the working set is not timed. Target: under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/driver.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "recordstore/filetable.h"
#include "bench/brief.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

void BM_NewGame(benchmark::State& state) {
    if (!fs::exists(fs::path(VM_PROGRAM_DIR) / "Data" / "label.gam")) {
        state.SkipWithError("the world is not built");
        return;
    }
    // The headless driver's player and label, started the way the driver
    // starts them, but with the copy of the world left out of the timing.
    const vm::HeadlessStart start;
    const vm::PlayerDetails& player = start.player;
    const vm::NewLabelChoice& label = start.label;
    std::int64_t bands = 0, artists = 0, staff = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir folder;
        auto g = vm::makeHeadlessGame(VM_PROGRAM_DIR, folder.path() / "user");
        vm::openNewGame(*g);
        vm::acceptPlayerDetails(*g, player);
        state.ResumeTiming();
        const std::string problem = vm::startGameWithNewLabel(*g, player, label);
        state.PauseTiming();
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
            break;
        }
        bands = vm::nextRecord(*g, vm::kBandFile) - 1;
        artists = vm::nextRecord(*g, vm::kArtistFile) - 1;
        staff = vm::nextRecord(*g, vm::kStaffFile) - 1;
        g->store.closeAll();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["bands"] = static_cast<double>(bands);
    state.counters["artists"] = static_cast<double>(artists);
    state.counters["staff"] = static_cast<double>(staff);
    state.SetLabel(start.describe());
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(5));

}  // namespace

BENCHMARK_MAIN();
