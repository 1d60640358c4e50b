// A busy gig day on the starting world: 100 tour gigs of one to four acts
// (ten headlined by the player's acts, so reviews are written) and one
// festival gig of 30 acts, all on one day, run by the day's schedule.
// Target: under 25 ms for the day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/dispatch.h"
#include "game/driver.h"
#include "engine/schedule.h"
#include "game/handlers.h"
#include "industry/tourarrangement.h"
#include "live/festivals.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "bench/brief.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<vm::Game> startGame(const fs::path& folder, bool& builtWorld) {
    builtWorld = true;
    try {
        auto g = vm::makeHeadlessGame(VM_PROGRAM_DIR, folder / "user");
        vm::startHeadlessGame(*g);
        return g;
    } catch (const vm::DataError&) {
        builtWorld = false;
    }
    vm::writeEmptyWorld(folder / "prog");
    auto g = vm::makeHeadlessGame(folder / "prog", folder / "user2");
    vm::startHeadlessGame(*g);
    return g;
}

// Bands that can play: not retired, with members.
std::vector<vm::Integer> playingBands(vm::Game& g) {
    std::vector<vm::Integer> out;
    vm::BandRecord b;
    for (std::int32_t n = 1; n < vm::nextRecord(g, vm::kBandFile); ++n) {
        g.store.read(vm::kBandFile, n, b);
        if (!b.retired && b.memberCount > 0) out.push_back(b.id);
    }
    return out;
}

// Books the day's gigs: 100 tours of one gig each, with 0 to 3 support acts,
// and a festival edition of one gig with 30 acts. Each act plays once.
void bookDay(vm::Game& g, vm::Date day, const std::vector<vm::Integer>& bands, std::size_t& next) {
    const vm::Integer venues = static_cast<vm::Integer>(vm::nextRecord(g, vm::kVenueFile) - 1);
    auto take = [&]() { return bands[next++ % bands.size()]; };
    for (int i = 0; i < 100; ++i) {
        g.store.read(vm::kBandFile, take(), g.buf.band);
        if (i < 10 && g.buf.band.labelId != g.player.labelId) {
            g.buf.band.labelId = g.player.labelId;
            g.store.write(vm::kBandFile, g.buf.band.id, g.buf.band);
        }
        vm::createTour(g, 1, "");
        g.buf.tour.content = g.buf.tour.hospitality = g.buf.tour.accommodation = 2;
        if (venues > 0) g.store.read(vm::kVenueFile, 1 + i % venues, g.buf.venue);
        vm::Byte travel = 0;
        vm::bookGig(g, day, travel);
        const int supports = i % 4;
        for (int k = 1; k <= supports; ++k) g.buf.gig.bandIds[static_cast<std::size_t>(k)] = take();
        g.store.write(vm::kGigFile, g.buf.gig.id, g.buf.gig);
        g.buf.tour.actCount = static_cast<vm::Byte>(supports);
        g.store.write(vm::kTourFile, g.buf.tour.id, g.buf.tour);
    }
    vm::FestivalRecord f;
    f.name = "Benchmark Fields";
    f.status = 80;
    f.festivalValue = 30;
    f.gigCount = 1;
    f.id = static_cast<vm::Integer>(vm::nextRecord(g, vm::kFestivalFile));
    g.store.write(vm::kFestivalFile, f.id, f);
    vm::TourRecord t;
    t.id = static_cast<vm::Integer>(vm::nextRecord(g, vm::kTourFile));
    t.festivalId = f.id;
    t.actCount = 29;
    vm::GigRecord gig;
    gig.id = vm::nextRecord(g, vm::kGigFile);
    for (int k = 0; k < 30; ++k) gig.bandIds[static_cast<std::size_t>(k)] = take();
    gig.venueId = 1;
    gig.tourId = t.id;
    gig.date = day;
    g.store.write(vm::kGigFile, gig.id, gig);
    t.gigCount = 1;
    t.gigIds[0] = gig.id;
    g.store.write(vm::kTourFile, t.id, t);
    vm::ScheduleEntry e;
    e.entryType = vm::kGigDay;
    e.date = day;
    e.refId = gig.id;
    vm::addScheduleEntry(g, e);
}

void BM_GigDay(benchmark::State& state) {
    bool builtWorld = true;
    TempDir folder;
    auto g = startGame(folder.path(), builtWorld);
    const std::vector<vm::Integer> bands = playingBands(*g);
    const vm::Dispatcher d = vm::standardDispatcher();
    if (bands.empty()) {
        state.SkipWithError("the world has no bands to play");
        return;
    }
    std::size_t next = 0;
    vm::Date day = vm::addDays(g->gameDate, 30);
    for (auto _ : state) {
        state.PauseTiming();
        day = vm::addDays(day, 1);
        bookDay(*g, day, bands, next);
        g->gameDate = day;
        state.ResumeTiming();
        vm::checkDaysSchedule(*g, d);
    }
    // How many of the last day's gigs went ahead, and how many acts were scored.
    int played = 0, acts = 0;
    vm::GigRecord gig;
    for (std::int32_t n = vm::nextRecord(*g, vm::kGigFile) - 101; n < vm::nextRecord(*g, vm::kGigFile); ++n) {
        if (n < 1 || !g->store.tryRead(vm::kGigFile, n, gig) || gig.attendance == 0) continue;
        ++played;
        for (int k = 0; k < vm::GigRecord::kMaxActs && gig.bandIds[static_cast<std::size_t>(k)] != 0; ++k) ++acts;
    }
    state.counters["gigs_played"] = played;
    state.counters["acts_scored"] = acts;
    state.counters["bands"] = static_cast<double>(bands.size());
    state.counters["built_world"] = builtWorld ? 1 : 0;
    g->store.closeAll();
}
BENCHMARK(BM_GigDay)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(20));

// One rival's supporting tour (mode 1) with its support search, on the
// starting world after a year of busy gig days has filled the schedule: each
// iteration arranges a tour for the next band of a rival label.
// Target: under 3 ms for one arrangement.
void BM_RivalTour(benchmark::State& state) {
    bool builtWorld = true;
    TempDir folder;
    auto g = startGame(folder.path(), builtWorld);
    const std::vector<vm::Integer> bands = playingBands(*g);
    if (bands.empty()) {
        state.SkipWithError("the world has no bands to tour");
        return;
    }
    // A year of schedule: ten gigs every day, with up to three support acts.
    std::size_t next = 0;
    const vm::Date start = vm::addDays(g->gameDate, 1);
    const vm::Integer venues = static_cast<vm::Integer>(vm::nextRecord(*g, vm::kVenueFile) - 1);
    for (int d = 0; d < 365; ++d) {
        for (int i = 0; i < 10; ++i) {
            g->store.read(vm::kBandFile, bands[next++ % bands.size()], g->buf.band);
            vm::createTour(*g, 1, "");
            if (venues > 0) g->store.read(vm::kVenueFile, 1 + (d + i) % venues, g->buf.venue);
            vm::Byte travel = 0;
            if (!vm::bookGig(*g, vm::addDays(start, d), travel)) continue;
            const int supports = i % 4;
            for (int s = 1; s <= supports; ++s)
                g->buf.gig.bandIds[static_cast<std::size_t>(s)] = bands[next++ % bands.size()];
            g->store.write(vm::kGigFile, g->buf.gig.id, g->buf.gig);
            g->buf.tour.actCount = static_cast<vm::Byte>(supports);
            g->store.write(vm::kTourFile, g->buf.tour.id, g->buf.tour);
        }
    }
    std::vector<vm::Integer> rivals;
    vm::BandRecord b;
    for (vm::Integer id : bands) {
        g->store.read(vm::kBandFile, id, b);
        if (b.labelId != 0 && b.labelId != g->player.labelId) rivals.push_back(id);
    }
    if (rivals.empty()) {
        state.SkipWithError("the world has no rival bands");
        return;
    }
    std::size_t k = 0;
    int arranged = 0, gigs = 0, supports = 0;
    for (auto _ : state) {
        g->store.read(vm::kBandFile, rivals[k++ % rivals.size()], g->buf.band);
        if (vm::arrangeTour(*g, 1) == vm::TourOutcome::Arranged) {
            ++arranged;
            gigs += g->buf.tour.gigCount;
            supports += g->buf.tour.actCount;
        }
    }
    state.counters["arranged"] = arranged;
    state.counters["gigs"] = gigs;
    state.counters["support_acts"] = supports;
    state.counters["built_world"] = builtWorld ? 1 : 0;
    g->store.closeAll();
}
BENCHMARK(BM_RivalTour)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(50));

// A festival booking day: a 39-place bill of three gigs chosen from 3,000
// bands on a world whose schedule holds the new game's year, with another
// edition booked on the same days. Target: under 10 ms a booking.
void BM_FestivalBooking(benchmark::State& state) {
    bool builtWorld = true;
    TempDir folder;
    auto g = startGame(folder.path(), builtWorld);
    const std::int32_t shipped = vm::nextRecord(*g, vm::kBandFile) - 1;
    if (shipped < 1) {
        state.SkipWithError("the world has no bands");
        return;
    }
    // Copies of the shipped bands (popularity spread) until there are 3,000.
    vm::BandRecord b;
    for (std::int32_t n = shipped + 1; n <= 3000; ++n) {
        g->store.read(vm::kBandFile, 1 + (n - 1) % shipped, b);
        b.id = static_cast<vm::Integer>(n);
        b.labelId = b.labelId == g->player.labelId ? 0 : b.labelId;
        for (auto& r : b.reputation) r = static_cast<vm::Byte>((r + n) % 100);
        g->store.write(vm::kBandFile, n, b);
    }
    vm::FestivalRecord f;
    f.name = "Benchmark Fields";
    f.status = 100;
    f.festivalValue = 39;
    f.gigCount = 3;
    f.fixedVenues = -1;
    f.venueIds = {};
    f.venueIds[0] = f.venueIds[1] = f.venueIds[2] = 1;
    f.id = static_cast<vm::Integer>(vm::nextRecord(*g, vm::kFestivalFile));
    g->store.write(vm::kFestivalFile, f.id, f);
    auto edition = [&](vm::Date first) {
        vm::TourRecord t;
        t.id = static_cast<vm::Integer>(vm::nextRecord(*g, vm::kTourFile));
        t.festivalId = f.id;
        t.gigCount = 3;
        for (int k = 0; k < 3; ++k) {
            vm::GigRecord gig;
            gig.id = vm::nextRecord(*g, vm::kGigFile);
            gig.venueId = 1;
            gig.tourId = t.id;
            gig.date = vm::addDays(first, k);
            g->store.write(vm::kGigFile, gig.id, gig);
            t.gigIds[static_cast<std::size_t>(k)] = gig.id;
            vm::ScheduleEntry e;
            e.entryType = vm::kGigDay;
            e.date = gig.date;
            e.refId = gig.id;
            vm::addScheduleEntry(*g, e);
        }
        g->store.write(vm::kTourFile, t.id, t);
        vm::ScheduleEntry e;
        e.entryType = vm::kFestivalBooking;
        e.refId = t.gigIds[0];
        e.date = g->gameDate;
        return e;
    };
    vm::Date day = vm::addDays(g->gameDate, 90);
    long placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        day = vm::addDays(day, 3);
        g->buf.schedule = edition(day);
        vm::runFestivalBooking(*g);  // the other edition of those days
        const vm::ScheduleEntry booking = edition(day);
        g->buf.schedule = booking;
        state.ResumeTiming();
        vm::runFestivalBooking(*g);
        state.PauseTiming();
        placed = g->buf.tour.actCount + 1;
        state.ResumeTiming();
    }
    state.counters["acts_placed"] = static_cast<double>(placed);
    state.counters["built_world"] = builtWorld ? 1 : 0;
    g->store.closeAll();
}
BENCHMARK(BM_FestivalBooking)->Unit(benchmark::kMillisecond)->Iterations(vm::bench::iterations(20));

}  // namespace

BENCHMARK_MAIN();
