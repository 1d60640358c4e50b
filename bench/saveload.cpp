// Saving and loading a world of realistic size, against copying the same
// files with std::filesystem::copy_file. The world is made up in a temp folder:
// about 60 MB of records over the 47 files of the set and three year files.
// Then the same for the working set of a game played ten years on the shipped
// world (BM_YearTen*, about 80 MB in 59 files): the setup plays it once with
// its checks off, about 25 s on one core, unless VM_YEARTEN_USER names a
// folder holding a save made earlier in slot 1 (tools/longgame,
// scripts/year-ten-save.sh), whose files are copied in instead. Targets: a
// load within 1.5 times BM_YearTenCopyFresh; a save, which must put every
// file on disk, within 1.5 times BM_YearTenCopyFreshSynced.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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
#include "support/tempdir.h"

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

struct SetId {
    long id;
    template <class T> void operator()(const char* name, T& v) {
        if constexpr (std::is_integral_v<T>)
            if (std::string_view(name) == "id") v = static_cast<T>(id);
    }
};

// Blank records numbered from 1, each given its id and then `fill`.
template <class R, class Fill>
void blankRecords(std::vector<unsigned char>& data, Fill fill) {
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    for (std::size_t i = 0; i * len < data.size(); ++i) {
        R r{};
        SetId id{static_cast<long>(i + 1)};
        r.fields(id);
        fill(r, static_cast<long>(i + 1));
        encodeRecord(r, data.data() + i * len);
    }
}

void soundRecords(const std::string& name, std::vector<unsigned char>& data) {
    const auto none = [](auto&, long) {};
    const long bands = recordsOf("band"), artists = recordsOf("artist"), discs = recordsOf("disc");
    if (name == "artist") blankRecords<ArtistRecord>(data, none);
    else if (name == "band")
        blankRecords<BandRecord>(data, [&](BandRecord& b, long n) {
            b.memberCount = 2;
            b.memberIds = {static_cast<Integer>(1 + (2 * n) % artists), static_cast<Integer>(1 + (2 * n + 1) % artists)};
        });
    else if (name == "label") blankRecords<LabelRecord>(data, none);
    else if (name == "tour") blankRecords<TourRecord>(data, none);
    else if (name == "gig") blankRecords<GigRecord>(data, none);
    else if (name == "staff") blankRecords<StaffRecord>(data, none);
    else if (name == "disc") blankRecords<DiscRecord>(data, [&](DiscRecord& d, long n) { d.bandId = static_cast<Integer>(1 + n % bands); });
    else if (name == "song") blankRecords<SongRecord>(data, [&](SongRecord& s, long n) { s.bandId = static_cast<Integer>(1 + n % bands); });
    else if (name == "offer") blankRecords<ContractOffer>(data, none);
    else if (name == "shortlist") blankRecords<ShortlistRecord>(data, none);
    else if (name == "schedule")
        blankRecords<ScheduleEntry>(data, [&](ScheduleEntry& e, long n) {
            e.entryType = 16;
            e.artistId = static_cast<Integer>(1 + n % artists);
            e.ownId = n;
        });
    else if (name == "event") blankRecords<EventRecord>(data, [](EventRecord& e, long) { e.eventKind = 1; });
    else if (name.rfind("chart", 0) == 0 && name.size() == 6)
        blankRecords<ChartEntryRecord>(data, [&](ChartEntryRecord& e, long n) { e.discId = static_cast<Integer>(1 + n % discs); });
    else
        forEachWorldSetFile([&]<class R>(const char* base) {
            if (name == base) blankRecords<R>(data, none);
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
            for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 131u + name.size());
            // The records a load checks are sound: ids their record numbers,
            // references to records that exist, values within their ranges.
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
        const std::string failed = makeLongGameSave(VM_PROGRAM_DIR, user, 10, std::getenv("VM_YEARTEN_USER"));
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
