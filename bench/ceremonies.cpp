// A nominations day on the starting world: every award of the ceremony
// edition with the most awards gets its nominees, reading the world's
// artists, bands and discs once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/driver.h"
#include "industry/nominations.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

namespace {

void BM_NominationsDay(benchmark::State& state) {
    TempDir dir;
    auto g = vm::makeHeadlessGame(VM_PROGRAM_DIR, dir.path() / "user");
    vm::startHeadlessGame(*g);
    // The edition with the most awards.
    vm::Integer best = 0;
    int most = -1;
    vm::CeremonyRecord c;
    for (std::int32_t n = 1; n < vm::nextRecord(*g, vm::kCeremonyFile); ++n) {
        g->store.read(vm::kCeremonyFile, n, c);
        if (c.seriesId != 0) continue;
        int awards = 0;
        for (auto id : c.awardIds) awards += id != 0;
        if (awards > most) {
            most = awards;
            best = c.id;
        }
    }
    if (best == 0) {
        state.SkipWithError("the world holds no ceremony");
        return;
    }
    for (auto _ : state) {
        g->buf.schedule = vm::ScheduleEntry{};
        g->buf.schedule.entryType = 14;
        g->buf.schedule.ceremonyId = best;
        vm::makeNominations(*g);
    }
    state.counters["awards"] = most;
    state.counters["bands"] = vm::nextRecord(*g, vm::kBandFile) - 1;
    state.counters["discs"] = vm::nextRecord(*g, vm::kDiscFile) - 1;
}
BENCHMARK(BM_NominationsDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
