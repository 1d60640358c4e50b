// Saving and loading a world of realistic size, against copying the same
// files with std::filesystem::copy_file. The world is made up in a temp folder:
// about 60 MB of records over the 47 files of the set and three year files,
// each record one a load accepts. Then the same for the working set of a game
// played ten years on the shipped world (BM_YearTen*, about 85 MB in 59
// files): the setup plays it once with its checks off, about 12 s on one
// core (one year in a brief run, bench/brief.h), unless VM_YEARTEN_USER names a
// folder holding a save made earlier in slot 1 (tools/longgame,
// scripts/year-ten-save.sh), whose files are copied in instead. Targets: a
// load within 1.5 times BM_YearTenCopyFresh; a save, which must put every
// file on disk, within 1.5 times BM_YearTenCopyFreshSynced.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/durable.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/saveload.h"
#include "recordstore/slotcheck.h"
#include "recordstore/worldfiles.h"
#include "game/driver.h"
#include "game/scenario.h"
#include "bench/brief.h"
#include "support/tempdir.h"
#include "support/worldset.h"

namespace fs = std::filesystem;
using namespace vm;

namespace {

int recordsOf(const std::string& name) {
    if (name == "artist") return 32000;  // artist ids are 16-bit
    if (name == "band") return 12000;
    if (name == "news") return 12000;
    if (name == "song") return 60000;
    if (name == "disc") return 20000;
    if (name == "schedule") return 120000;
    if (name == "staff") return 8000;
    if (name == "gig") return 10000;
    if (name.rfind("chart", 0) == 0 && name.size() == 6) return 2000;
    return 500;
}

// Decodes each record of `data` as an R, gives it `fill` (with its record
// number) and encodes it back.
template <class R, class Fill>
void refill(std::vector<unsigned char>& data, Fill fill) {
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    R r;
    for (std::size_t i = 0; i * len < data.size(); ++i) {
        decodeRecord(r, data.data() + i * len);
        fill(r, static_cast<long>(i + 1));
        encodeRecord(r, data.data() + i * len);
    }
}

// The records of file `name`: each sound as the tests' world set writes it
// (WorldSet::soundRecordBytes, kept to what a load checks by the save and
// load tests), then the references a world of this size spreads over its
// records: bands of two members each, discs and songs of many bands, and
// schedule entries naming many artists.
void soundRecords(const std::string& name, std::vector<unsigned char>& data) {
    const int len = recordLengthOfName(name);
    for (std::size_t i = 0; i * static_cast<std::size_t>(len) < data.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        std::vector<unsigned char> rec = WorldSet::soundRecordBytes(name, n);
        if (rec.empty()) rec = WorldSet::recordBytes(name, n, len);
        std::copy(rec.begin(), rec.end(), data.begin() + static_cast<std::ptrdiff_t>(i) * len);
    }
    const long bands = recordsOf("band"), artists = recordsOf("artist");
    if (name == "band")
        refill<BandRecord>(data, [&](BandRecord& b, long n) {
            b.memberCount = 2;
            b.memberIds = {static_cast<Integer>(1 + (2 * n) % artists), static_cast<Integer>(1 + (2 * n + 1) % artists)};
        });
    else if (name == "disc")
        refill<DiscRecord>(data, [&](DiscRecord& d, long n) { d.bandId = static_cast<Integer>(1 + n % bands); });
    else if (name == "song")
        refill<SongRecord>(data, [&](SongRecord& s, long n) { s.bandId = static_cast<Integer>(1 + n % bands); });
    else if (name == "schedule")
        refill<ScheduleEntry>(data, [&](ScheduleEntry& e, long n) {
            e.entryType = 16;  // an artist's birthday
            e.artistId = static_cast<Integer>(1 + n % artists);
        });
}

struct BenchWorld {
    fs::path root;
    std::unique_ptr<Game> game;
    std::vector<std::pair<fs::path, fs::path>> copies;  // working file -> copy target
    std::uintmax_t bytes = 0;

    BenchWorld() {
        std::string tmpl = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        Folders f;
        f.program = root / "program";
        f.user = root / "user";
        fs::create_directories(f.program / "Data");
        fs::create_directories(f.user);
        game = std::make_unique<Game>(f);
        Game& g = *game;

        for (const auto& name : worldSetNames()) {
            const int len = recordLengthOfName(name);
            std::vector<unsigned char> data(static_cast<std::size_t>(len) * static_cast<std::size_t>(recordsOf(name)));
            soundRecords(name, data);
            writeWholeFile(g.folders.world(name, "wrk"), data);
        }
        for (int y = 2004; y <= 2006; ++y)
            writeWholeFile(g.folders.world(std::to_string(y), "wrk"), std::vector<unsigned char>(366u * 4004u, 0));
        writeWholeFile(f.user / "prefs.gam", std::vector<unsigned char>(static_cast<std::size_t>(PreferencesRecord::kLength), 0));
        loadPreferences(g);
        g.startYear = 2004;
        g.lastScheduleYear = 2006;
        g.gameDate = dateSerial(2006, 3, 1);
        g.player.labelId = 1;
        openAllFiles(g, "wrk");

        for (const auto& name : worldSetNames())
            copies.emplace_back(g.folders.world(name, "wrk"), g.folders.world(name, "sg9"));
        for (int y = 2004; y <= 2006; ++y)
            copies.emplace_back(g.folders.world(std::to_string(y), "wrk"), g.folders.world(std::to_string(y), "sg9"));
        for (const auto& c : copies) bytes += fs::file_size(c.first);
        saveCurrentGame(g, 1, "Bench");  // a slot to load from
    }
    ~BenchWorld() {
        game.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

BenchWorld& world() {
    static BenchWorld w;
    return w;
}

void BM_PlainCopy(benchmark::State& state) {
    BenchWorld& w = world();
    for (auto _ : state)
        for (const auto& c : w.copies) fs::copy_file(c.first, c.second, fs::copy_options::overwrite_existing);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

// A fresh copy of each file: the target removed, then the file copied.
void copyFresh(const std::vector<std::pair<fs::path, fs::path>>& copies) {
    for (const auto& c : copies) {
        fs::remove(c.second);
        fs::copy_file(c.first, c.second);
    }
}

// The copies put on disk as a save must be: each file synced, then the folder.
void putCopiesOnDisk(const std::vector<std::pair<fs::path, fs::path>>& copies, const fs::path& folder) {
    for (const auto& c : copies) syncFile(FileChanges{}, c.second);
    syncFolder(FileChanges{}, folder);
}

// The same copy into names that do not exist yet (the old copies removed
// first, inside the timing). On ext4, copying over an existing file forces its
// data out to disk at close (the replace-by-truncate safeguard), so the plain
// copy above pays for a disk write that this one does not.
void BM_PlainCopyFresh(benchmark::State& state) {
    BenchWorld& w = world();
    for (auto _ : state) {
        copyFresh(w.copies);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

// The fresh copy put on disk as a save must be: each file synced, then the
// folder. What a save that survives a power cut is measured against.
void BM_PlainCopyFreshSynced(benchmark::State& state) {
    BenchWorld& w = world();
    for (auto _ : state) {
        copyFresh(w.copies);
        putCopiesOnDisk(w.copies, w.game->folders.user);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

void BM_Save(benchmark::State& state) {
    BenchWorld& w = world();
    for (auto _ : state) saveCurrentGame(*w.game, 2, "Bench");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

// A day's play changes a band record before the save.
void BM_SaveAfterChange(benchmark::State& state) {
    BenchWorld& w = world();
    std::vector<unsigned char> rec(static_cast<std::size_t>(recordLengthOf(kBandFile)), 1);
    for (auto _ : state) {
        ++rec[0];
        w.game->store.file(kBandFile).writeRaw(5, rec.data());
        saveCurrentGame(*w.game, 2, "Bench");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

// Loading includes looking for an interrupted save to finish first.
void BM_Load(benchmark::State& state) {
    BenchWorld& w = world();
    for (auto _ : state) loadSavedGame(*w.game, 1);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
}

// ---- the working set of a game played ten years ----

struct YearTenWorld {
    TempDir dir;
    std::unique_ptr<Game> game;
    std::vector<std::pair<fs::path, fs::path>> copies;  // working file -> copy target
    std::uintmax_t bytes = 0;
    double setupSeconds = 0;

    YearTenWorld() {
        const auto t0 = std::chrono::steady_clock::now();
        const fs::path user = dir.path() / "user";
        const std::string failed = makeLongGameSave(VM_PROGRAM_DIR, user, vm::bench::yearsToPlay(10), std::getenv("VM_YEARTEN_USER"));
        if (!failed.empty()) {
            std::fprintf(stderr, "the ten-year game failed: %s\n", failed.c_str());
            std::abort();
        }
        game = makeHeadlessGame(VM_PROGRAM_DIR, user);
        loadPreferences(*game);
        loadSavedGame(*game, 1);
        Game& g = *game;
        for (const auto& name : worldSetNames())
            copies.emplace_back(g.folders.world(name, "wrk"), g.folders.world(name, "sg9"));
        for (int y = g.startYear; y <= g.lastScheduleYear; ++y)
            copies.emplace_back(g.folders.world(std::to_string(y), "wrk"), g.folders.world(std::to_string(y), "sg9"));
        for (const auto& c : copies) bytes += fs::file_size(c.first);
        setupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    ~YearTenWorld() { closeAllFiles(*game); }
};

YearTenWorld& yearTen() {
    static YearTenWorld w;
    return w;
}

void yearTenCounters(benchmark::State& state, const YearTenWorld& w) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(w.bytes));
    state.counters["MiB"] = static_cast<double>(w.bytes) / (1024.0 * 1024.0);
    state.counters["files"] = static_cast<double>(w.copies.size());
    state.counters["setup_s"] = w.setupSeconds;
}

// What a load is measured against: the same files copied to names that do
// not exist yet.
void BM_YearTenCopyFresh(benchmark::State& state) {
    YearTenWorld& w = yearTen();
    for (auto _ : state) {
        copyFresh(w.copies);
    }
    yearTenCounters(state, w);
}

// What a save is measured against: the fresh copy put on disk, each file
// synced, then the folder.
void BM_YearTenCopyFreshSynced(benchmark::State& state) {
    YearTenWorld& w = yearTen();
    for (auto _ : state) {
        copyFresh(w.copies);
        putCopiesOnDisk(w.copies, w.game->folders.user);
    }
    yearTenCounters(state, w);
}

void BM_YearTenSave(benchmark::State& state) {
    YearTenWorld& w = yearTen();
    for (auto _ : state) saveCurrentGame(*w.game, 2, "Bench");
    yearTenCounters(state, w);
}

void BM_YearTenLoad(benchmark::State& state) {
    YearTenWorld& w = yearTen();
    for (auto _ : state) loadSavedGame(*w.game, 1);
    yearTenCounters(state, w);
}

// The checks a load makes of the slot's records, alone, on one thread, over
// its files in the page cache: what the load's two workers add to reading
// and writing the files.
void BM_YearTenSlotCheck(benchmark::State& state) {
    YearTenWorld& w = yearTen();
    std::vector<int> years;
    for (int y = w.game->startYear; y <= w.game->lastScheduleYear; ++y) years.push_back(y);
    for (auto _ : state) checkSlotRecords(*w.game, slotExtension(1), years);
    yearTenCounters(state, w);
}

}  // namespace

BENCHMARK(BM_YearTenCopyFresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YearTenCopyFreshSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YearTenSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YearTenLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YearTenSlotCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCopyFresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCopyFreshSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAfterChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
