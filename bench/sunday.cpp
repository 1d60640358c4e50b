// A heavy Sunday: the weekly sales and chart run over a large synthetic
// world, written into a scratch folder with the game's own record codecs.
// 3,000 chart entries over the ten charts (a tenth never sold), 10,000
// discs, 600 bands of four members whose albums have 12 tracks, 49 labels
// and a shortlist of 1,000 records; the run is timed with everything it
// calls. The same world with 10,000 entries shows how the time grows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/driver.h"
#include "production/business.h"
#include "production/chartrun.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/random.h"
#include "bench/brief.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using namespace vm;

// The two charts' sizes aside, the world's sizes are fixed here; the ids written later run from 1
// to each count, and the random picks of bands and labels rely on that range.
constexpr int kLabels = 49;
constexpr int kBands = 600;
constexpr int kMembers = 4;
constexpr int kDiscs = 10000;
constexpr int kAlbumTracks = 12;
constexpr int kSingleTracks = 3;
constexpr int kShortlist = 1000;
constexpr int kFirms = 24;

std::unique_ptr<Game> buildWorld(const fs::path& folder, int entries) {
    writeEmptyWorld(folder / "prog");
    auto game = makeHeadlessGame(folder / "prog", folder / "user");
    startHeadlessGame(*game);
    Game& g = *game;
    // A constant seed, so each run builds its world from the same draws.
    Random r(20041231);

    StyleRecord style;
    style.id = 1;
    style.name = "Indie";
    style.qualityValue = 50;
    style.popularity = {60, 55, 50, 45, 40};
    g.store.write(kStyleFile, 1, style);

    // The loop ends only because each write of record l.id moves the next free label number on, so
    // labels 1 to 49 are written, matching the r.between(1, kLabels) picks below.
    while (nextRecord(g, kLabelFile) <= kLabels) {
        LabelRecord l;
        l.id = static_cast<Integer>(nextRecord(g, kLabelFile));
        l.name = "Label " + std::to_string(l.id);
        l.cash = Currency::fromUnits(5000000);
        l.departments[kMarketing].rating = static_cast<Byte>(r.between(10, 90));
        g.store.write(kLabelFile, l.id, l);
    }

    std::vector<Integer> firms;
    for (int i = 0; i < kFirms; ++i) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g, kBusinessFile));
        b.name = "Firm " + std::to_string(i);
        b.businessType = kDistributionFirm;
        // The first four firms get a quality of 2 and the rest 30 to 100; every third firm (i = 0,
        // 3, ..., 21, so 8 of the 24) belongs to a random label, the others to none.
        b.quality = static_cast<Byte>(i < 4 ? 2 : r.between(30, 100));
        b.ownerLabelId = static_cast<Integer>(i % 3 == 0 ? r.between(1, kLabels) : 0);
        b.openFlag = -1;
        g.store.write(kBusinessFile, b.id, b);
        firms.push_back(b.id);
    }

    for (int i = 0; i < kBands; ++i) {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(g, kBandFile));
        b.name = "Band " + std::to_string(b.id);
        b.labelId = static_cast<Integer>(r.between(1, kLabels));
        b.styleId = 1;
        b.ability = static_cast<Byte>(r.between(40, 95));
        for (Byte& p : b.reputation) p = static_cast<Byte>(r.between(20, 90));
        b.royalty = static_cast<Byte>(r.between(8, 16));
        b.advancesPaid = Currency::fromUnits(r.between(0, 400000));
        b.retirementDate = notSetDate();
        b.memberCount = kMembers;
        // Four members at a share of 25 each make up 100.
        for (int m = 0; m < kMembers; ++m) {
            ArtistRecord a;
            a.id = static_cast<Integer>(nextRecord(g, kArtistFile));
            a.forename = "Member";
            a.surname = std::to_string(a.id);
            a.bandId = b.id;
            a.lookMatch = static_cast<Byte>(r.between(20, 90));
            a.royaltyShare = 25;
            a.energy = 100;
            g.store.write(kArtistFile, a.id, a);
            b.memberIds[static_cast<std::size_t>(m)] = a.id;
        }
        g.store.write(kBandFile, b.id, b);
    }

    const Date released = dateSerial(2004, 5, 3);
    for (int i = 0; i < kDiscs; ++i) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g, kDiscFile));
        d.title = "Disc " + std::to_string(d.id);
        d.picture = "none.jpg";
        // Seven discs in ten are albums (type 0) of 12 tracks and three are singles (type 1) of 3,
        // so 7,000 × 12 + 3,000 × 3 = 93,000 songs are written.
        d.discType = static_cast<Byte>(i % 10 < 7 ? 0 : 1);
        d.bandId = static_cast<Integer>(r.between(1, kBands));
        BandRecord b;
        // The band is read back for its label and for its member ids, from which each song's
        // writer is drawn.
        g.store.read(kBandFile, d.bandId, b);
        d.labelId = b.labelId;
        d.quality = static_cast<Byte>(r.between(30, 95));
        d.commerciality = static_cast<Byte>(r.between(30, 95));
        d.trackCount = static_cast<Byte>(d.discType == 0 ? kAlbumTracks : kSingleTracks);
        d.tracksRecorded = d.trackCount;
        for (int k = 0; k < d.trackCount; ++k) {
            SongRecord s;
            s.id = nextRecord(g, kSongFile);
            s.title = "Song " + std::to_string(s.id);
            s.bandId = d.bandId;
            s.writerId = b.memberIds[static_cast<std::size_t>(r.below(kMembers))];
            // Only album songs point back to their disc; single tracks keep disc 0.
            s.discId = d.discType == 0 ? d.id : 0;
            g.store.write(kSongFile, static_cast<std::int32_t>(s.id), s);
            d.songIds[static_cast<std::size_t>(k)] = s.id;
        }
        // Each disc gets the same release date in all five territories, with a random distributor
        // per territory.
        for (std::size_t t = 0; t < 5; ++t) {
            d.releaseDates[t] = released;
            d.distributorIds[t] = firms[static_cast<std::size_t>(r.below(kFirms))];
            d.hype[t] = static_cast<Byte>(r.between(5, 80));
            d.potential[t] = static_cast<Byte>(r.between(5, 80));
        }
        g.store.write(kDiscFile, d.id, d);
    }

    // The chart entries, a tenth of them never sold (no stock, no sales yet).
    for (int n = 0; n < entries; ++n) {
        // Entries go round the ten charts in turn; c % 5 is the territory and c / 5 the disc type,
        // so charts 0 to 4 take albums and 5 to 9 singles. For n = 7, c = 7, territory 2, a
        // single.
        const int c = n % 10;
        const std::size_t t = static_cast<std::size_t>(c % 5);
        DiscRecord d;
        // Random discs are read until one of the chart's type turns up, which needs both types in
        // the world.
        do {
            g.store.read(kDiscFile, r.between(1, kDiscs), d);
        } while (d.discType != c / 5);
        // n % 10 == 3 picks chart 3 only, so every third-chart entry is the never-sold tenth.
        const bool neverSold = n % 10 == 3;
        d.totalSales[t] = neverSold ? 0 : r.between(1000, 2000000);
        d.weeklySales[t] = neverSold ? 0 : r.between(100, 200000);
        d.yearSales[t] = d.totalSales[t];
        d.stock[t] = neverSold ? 0 : r.between(0, 3000000);
        g.store.write(kDiscFile, d.id, d);
        // The chart file is opened for chart c before its next entry number is taken, so each
        // chart numbers its entries apart.
        openChartFile(g, c);
        ChartEntryRecord e;
        e.entryNo = nextRecord(g, kChartFile);
        e.discId = d.id;
        e.territory = static_cast<Byte>(t);
        e.hypeAtEntry = d.hype[t];
        g.store.write(kChartFile, static_cast<std::int32_t>(e.entryNo), e);
        closeChartFile(g);
    }

    for (int i = 0; i < kShortlist; ++i) {
        ShortlistRecord s;
        s.id = nextRecord(g, kShortlistFile);
        s.bandId = static_cast<Integer>(r.between(1, kBands));
        s.labelId = static_cast<Integer>(r.between(1, kLabels));
        g.store.write(kShortlistFile, static_cast<std::int32_t>(s.id), s);
    }
    // The setup's buffered writes go out before any timing starts.
    g.store.flushAll();
    g.gameDate = dateSerial(2004, 8, 8);  // a Sunday
    return game;
}

void BM_HeavySunday(benchmark::State& state) {
    TempDir folder;
    // The world is built once; each iteration reworks the same discs, so later runs start from the
    // sales the earlier ones left.
    auto game = buildWorld(folder.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        calculateWeeklySales(*game);
        // Moving the date a week on, untimed, makes every iteration another Sunday.
        state.PauseTiming();
        game->gameDate = addDays(game->gameDate, 7);
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    // The game's files are closed here, while the scratch folder (declared first, so destroyed
    // last) still exists.
    game->store.closeAll();
}
// The two arguments give the 3,000 and 10,000 entry worlds through state.range(0).
BENCHMARK(BM_HeavySunday)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(5));

}  // namespace

// The benchmark library supplies main.
BENCHMARK_MAIN();
