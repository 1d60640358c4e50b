// A busy media day: 200 appearances booked for one day (interviews, live
// performances and articles, a quarter of them by the player's bands, who
// are reviewed in the news) on a world of 600 bands of four members, 10,000
// discs and 60 outlets, written into a scratch folder with the game's own
// record codecs. The day's schedule is run with everything it calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "game/driver.h"
#include "game/handlers.h"
#include "live/media.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/random.h"
#include "bench/brief.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using namespace vm;

constexpr int kBands = 600;
constexpr int kMembers = 4;
constexpr int kDiscs = 10000;
constexpr int kOutlets = 60;
constexpr int kAppearances = 200;

// Builds the benchmark world in `folder`, with an empty world under "prog" and the game under
// "user". The fixed seed makes every run build the same bands, discs and appearances.
std::unique_ptr<Game> buildWorld(const fs::path& folder) {
    writeEmptyWorld(folder / "prog");
    auto game = makeHeadlessGame(folder / "prog", folder / "user");
    startHeadlessGame(*game);
    Game& g = *game;
    Random r(20040806);

    // Country ids 1 to 5, the range the outlets' countryId (i % 5 + 1) draws from.
    const char* countries[][2] = {{"England", "E"}, {"France", "E"}, {"Canada", "N"}, {"Australia", "O"}, {"Japan", "A"}};
    for (int i = 0; i < 5; ++i) {
        CountryRecord c;
        c.id = static_cast<Integer>(i + 1);
        c.name = countries[i][0];
        c.continent = countries[i][1];
        g.store.write(kCountryFile, c.id, c);
    }
    StyleRecord style;
    style.id = 1;
    style.name = "Indie";
    style.singingWeight = 60;
    style.dancingWeight = 40;
    g.store.write(kStyleFile, 1, style);

    for (int i = 0; i < kBands; ++i) {
        BandRecord b;
        // Ids come from nextRecord, so they follow any records the empty world already holds.
        b.id = static_cast<Integer>(nextRecord(g, kBandFile));
        b.name = "Band " + std::to_string(b.id);
        // Every fourth band (i % 4 == 0, so 150 of 600) belongs to the player's label; these are
        // the bands whose appearances get reviews.
        b.labelId = i % 4 == 0 ? g.player.labelId : 0;
        b.styleId = 1;
        b.ability = static_cast<Byte>(r.between(40, 95));
        b.live = static_cast<Byte>(r.between(40, 95));
        b.dancing = static_cast<Byte>(r.between(20, 90));
        b.charisma = static_cast<Byte>(r.between(40, 95));
        for (Byte& p : b.reputation) p = static_cast<Byte>(r.between(20, 90));
        b.retirementDate = notSetDate();
        b.memberCount = kMembers;
        // Each member is written with its own id before the band, so memberIds holds ids of
        // records that already exist.
        for (int m = 0; m < kMembers; ++m) {
            ArtistRecord a;
            a.id = static_cast<Integer>(nextRecord(g, kArtistFile));
            a.forename = "Member";
            a.surname = std::to_string(a.id);
            a.isMale = m % 2 == 0;
            a.bandId = b.id;
            a.charisma = b.charisma;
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
        // With i % 10 < 7, seven discs in ten are type 0 and three are type 1.
        d.discType = static_cast<Byte>(i % 10 < 7 ? 0 : 1);
        d.bandId = static_cast<Integer>(r.between(1, kBands));
        for (std::size_t t = 0; t < 5; ++t) {
            d.releaseDates[t] = addDays(released, -r.below(700));
            d.potential[t] = static_cast<Byte>(r.between(5, 80));
        }
        g.store.write(kDiscFile, d.id, d);
    }

    for (int i = 0; i < kOutlets; ++i) {
        MediaRecord m;
        m.id = static_cast<Integer>(i + 1);
        m.name = "Outlet " + std::to_string(m.id);
        // Outlet ids are i + 1, so (mediaId - 1) % 4 at the appearance equals this mediaType, and
        // types 0 and 1 are the ones treated there as print.
        m.mediaType = static_cast<Byte>(i % 4);
        m.scope = static_cast<Byte>(i % 3);
        m.countryId = static_cast<Byte>(i % 5 + 1);
        m.controversyMax = 100;
        m.promotionBytes = {10, 40, 10, 50, 60, 0, 0, 0, 0, 10, 30, 20, 70};
        g.store.write(kMediaFile, m.id, m);
    }

    const Date day = dateSerial(2004, 8, 20);
    // Every appearance falls on the same day, with a random band and outlet.
    for (int i = 0; i < kAppearances; ++i) {
        ScheduleEntry e;
        e.entryType = kMediaAppearance;
        e.date = day;
        e.bandId = static_cast<Integer>(r.between(1, kBands));
        e.mediaId = static_cast<Integer>(r.between(1, kOutlets));
        const bool print = (e.mediaId - 1) % 4 < 2;
        // Print outlets get kind 3 plus r.below(2); all other outlets get r.below(3).
        e.appearanceKind = static_cast<Byte>(print ? 3 + r.below(2) : r.below(3));
        e.appearanceKind2 = static_cast<Byte>(r.below(3));
        e.ownId = nextRecord(g, kScheduleFile);
        addScheduleEntry(g, e);
    }
    // Everything written is flushed before the game date is set to the appearance day, so the
    // schedule check finds all 200 entries.
    g.store.flushAll();
    g.gameDate = day;
    return game;
}

void BM_MediaDay(benchmark::State& state) {
    TempDir folder;
    // The world is built once, outside the timed loop.
    auto game = buildWorld(folder.path());
    const Dispatcher d = standardDispatcher();
    // The news count before the loop, from which the reviews per run are worked out.
    const auto newsBefore = nextRecord(*game, kNewsFile);
    for (auto _ : state) {
        checkDaysSchedule(*game, d);
        // Every member rested again, so each run has the same appearances to make.
        state.PauseTiming();
        ArtistRecord a;
        // Every artist's energy goes back to 100 with timing paused, so the next run makes the
        // same appearances.
        for (std::int32_t n = 1; n < nextRecord(*game, kArtistFile); ++n) {
            game->store.read(kArtistFile, n, a);
            a.energy = 100;
            game->store.write(kArtistFile, n, a);
        }
        state.ResumeTiming();
    }
    state.counters["appearances"] = kAppearances;
    // The reviews written per run: the player's share of the appearances.
    state.counters["reviews"] =
        static_cast<double>(nextRecord(*game, kNewsFile) - newsBefore) / static_cast<double>(state.iterations());
    game->store.closeAll();
}
// Ten iterations, or one in a brief run.
BENCHMARK(BM_MediaDay)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(10));

}  // namespace

BENCHMARK_MAIN();
