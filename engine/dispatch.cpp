#include "engine/dispatch.h"

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

Dispatcher::Dispatcher() : membersAvailable([](Game&) { return true; }) {}

void Dispatcher::on(Byte type, Handler h) { handlers_[type] = std::move(h); }

void Dispatcher::run(Game& g, Byte type) const {
    if (handlers_[type]) handlers_[type](g);
}

void Dispatcher::onSkipped(Byte type, Handler h) { skipped_[type] = std::move(h); }

void Dispatcher::runSkipped(Game& g, Byte type) const {
    if (skipped_[type]) skipped_[type](g);
}

namespace {

// Reads the band of the entry in the schedule buffer into the band buffer.
void readEntryBand(Game& g) { g.store.read(kBandFile, g.buf.schedule.bandId, g.buf.band); }

// Runs the entry in the schedule buffer through the handler of its type,
// when the conditions of that type hold.
void runEntry(Game& g, const Dispatcher& d) {
    const Byte type = g.buf.schedule.entryType;
    switch (type) {
        case kBandAnswersOffers:
        case kSigningCompletes:
            readEntryBand(g);
            if (!g.buf.band.retired) d.run(g, type);
            break;
        case kMediaAppearance:
            if (g.buf.schedule.bandId <= 0) break;
            [[fallthrough]];
        case kRecordingSession:
            readEntryBand(g);
            if (g.buf.band.retired) break;
            if (d.membersAvailable(g))
                d.run(g, type);
            else
                d.runSkipped(g, type);
            break;
        case kGigDay:
            if (gigDayCheck(g, d)) d.run(g, type);
            break;
        case kTravelDay:
        case kRestDay:
        case kFestivalLineupQuestion:
        case kCancelledEntry:
            break;
        default:
            d.run(g, type);
    }
}

}  // namespace

void checkDaysSchedule(Game& g, const Dispatcher& d) {
    const Date today = g.gameDate;
    // While the entries run, an entry dated today goes to tomorrow (schedule store).
    struct RunningDay {
        Game& g;
        explicit RunningDay(Game& game) : g(game) { g.runningDaySchedule = true; }
        ~RunningDay() { g.runningDaySchedule = false; }
        RunningDay(const RunningDay&) = delete;
        RunningDay& operator=(const RunningDay&) = delete;
    } running(g);
    readDaySchedule(g, today);
    // The count is taken once, so no day runs without end whatever the
    // handlers add.
    const int n = dayEntryCount(g.buf.daySchedule);
    for (int i = 0; i < n; ++i) {
        const Long entryNo = g.buf.daySchedule.entryIds[static_cast<std::size_t>(i)];
        if (entryNo < 1) continue;  // a damaged slot names no entry
        g.store.read(kScheduleFile, entryNo, g.buf.schedule);
        runEntry(g, d);
        // The energy rule applies to the entry that ran, even when its handler
        // used the schedule buffer to write further entries.
        g.store.read(kScheduleFile, entryNo, g.buf.schedule);
        d.runAfterEntry(g);
        // A handler that added an entry has used the day-record buffer.
        readDaySchedule(g, today);
    }
}

bool gigDayCheck(Game& g, const Dispatcher& d) {
    g.store.read(kGigFile, g.buf.schedule.refId, g.buf.gig);
    g.store.read(kTourFile, g.buf.gig.tourId, g.buf.tour);
    if (g.buf.gig.bandIds[0] == 0) return false;
    if (g.buf.tour.festivalId == 0 && g.buf.tour.headlineBandId == 0) return false;
    if (g.buf.schedule.bandId > 0) {
        g.store.read(kBandFile, g.buf.schedule.bandId, g.buf.band);
        if (g.buf.band.retired) return false;
    } else {
        // A gig day that names no band (a festival's day) goes ahead on the
        // gig and tour conditions alone: the band buffer holds an unrelated band.
        return true;
    }
    return d.membersAvailable(g);
}

}  // namespace vm
