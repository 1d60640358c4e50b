/*
 * Drives the recording of a disc from booking to completion. bookStudio books two sessions per
 * track on open days from two weeks on, sets a planned end date and pays the studio. Each session
 * runs progressRecording, which may record one track. Once the planned end date is reached with
 * tracks still missing, each session held or skipped books one more through scheduleNextSession,
 * paid singly. The last track runs completeRecording. For a rival it plans the release (and a
 * single from an album); for the player it pays the advance and posts the notice. It then sets an
 * album's band state to 3.
 */
#include "production/recording.h"

#include <algorithm>
#include <string>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "industry/rivalrecording.h"
#include "industry/rivalreleases.h"
#include "production/business.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"
#include "talent/retirement.h"

namespace vm {

namespace {

// Studio time of the disc's band: its label pays (growing the band's
// recoupable costs) and the studio's owner, if any, is paid the same.
void payStudio(Game& g, Currency cost) {
    const Integer owner = g.buf.business.ownerLabelId;
    addBandMoney(g, cost, kLedgerStudioFees);
    if (owner > 0 && g.store.tryRead(kLabelFile, owner, g.buf.label)) addLabelIncome(g, cost, kLedgerBusinessIncome);
}

// The player's band has finished recording the disc (the band in the buffer).
void postCompletionNews(Game& g, const DiscRecord& disc) {
    const std::string n = g.buf.band.name.str();
    const std::string kind = discKindWord(disc.discType);
    const std::string they = actWord(g, kActHeSheThey, false);
    const std::string ending = actWord(g, kActVerbEnding, false);
    const std::string their = actWord(g, kActHisHerTheir, false);
    const std::string have = actWord(g, kActHasHave, false);
    std::string text = n + " " + have + " informed you " + they + " " + have + " finished recording the new " + kind + ".";
    if (disc.discType == 0) text += " As a result the second installment of " + their + " advance has been paid.";
    addNews(g, g.gameDate, n + " complete" + ending + " the recording of " + their + " new " + kind + ".", text,
            kNewsNotice, 0, 0, false,
            "As recording is now complete you can set a release date for the disc, to do this go into " + possessive(n) +
                " discography and select the relevant disc (" + disc.title.str() +
                "). You will notice a button in the sidebar marked disc options, upon clicking this you will have "
                "the option to set a release date.");
}

// The last track of the disc in the buffer is in (its band in the band buffer).
void completeRecording(Game& g) {
    // A copy, because the buffers are reloaded below. Its ids and type decide every later step.
    const DiscRecord disc = g.buf.disc;
    const bool album = disc.discType == 0;
    if (g.buf.band.labelId != g.player.labelId) {
        computerPlanRelease(g);
        g.store.read(kDiscFile, disc.id, g.buf.disc);
        g.store.read(kBandFile, disc.bandId, g.buf.band);
        // Both buffers are reread first, as planning the release may have written them. A band
        // with no label id above 0 gets no single.
        if (album && g.buf.band.labelId > 0) computerCreateSingle(g);
    } else {
        if (album) payAdvanceInstallment(g);
        postCompletionNews(g, disc);
    }
    // Afresh: the steps above may have written the band.
    g.store.read(kBandFile, disc.bandId, g.buf.band);
    // The band is written back even for a single, and retirementChance runs only after the write.
    if (album) g.buf.band.albumState = 3;
    g.store.write(kBandFile, disc.bandId, g.buf.band);
    if (album) retirementChance(g);
}

}  // namespace

void bookStudio(Game& g) {
    DiscRecord& disc = g.buf.disc;
    // Two sessions per track, counting at most kMaxTracks tracks. Example: 10 tracks give 20
    // sessions; no tracks give none, and the loop below never runs.
    const Byte sessions = static_cast<Byte>(2 * std::min<int>(disc.trackCount, DiscRecord::kMaxTracks));
    const Currency cost = getStudioCost(g, sessions);

    ScheduleEntry session;
    session.entryType = kRecordingSession;
    session.bandId = disc.bandId;
    session.labelId = disc.labelId;
    session.discId = disc.id;
    session.businessId = g.buf.business.id;
    const Date today = g.gameDate;
    int booked = 0;
    // Days start at today + 14. A day where bandEntryOn reports nonzero is passed over, as is a
    // day already full. The loop has no bound and runs until every session is placed.
    for (int k = 1; booked < sessions; ++k) {
        session.date = addDays(today, 13 + k);
        if (bandEntryOn(g, 1, session.date) != 0) continue;
        if (addScheduleEntry(g, session)) ++booked;  // a day already full is passed over
    }

    // The end date assumes no day was passed over: 20 sessions give today + 33, even if the last
    // session falls later.
    disc.plannedEndDate = addDays(today, 13 + sessions);
    g.store.write(kDiscFile, disc.id, disc);

    // A band that cannot be read ends the booking before the studio is paid, though the sessions
    // stay booked.
    if (!g.store.tryRead(kBandFile, disc.bandId, g.buf.band)) return;
    if (disc.discType == 0) {
        g.buf.band.albumProgress = disc.id;
        g.buf.band.albumState = 2;
        g.store.write(kBandFile, g.buf.band.id, g.buf.band);
    }
    payStudio(g, cost);
}

void scheduleNextSession(Game& g, Long entryNo) {
    ScheduleEntry session;
    g.store.read(kScheduleFile, static_cast<std::int32_t>(entryNo), session);
    // The entry is reread as a template: the same band, disc and studio on the next free day.
    // Later days are tried while the add fails.
    session.date = nextFreeDay(g, g.gameDate);
    while (!addScheduleEntry(g, session)) session.date = nextFreeDay(g, addDays(session.date, 1));

    // The planned end moves to this session, so if it is held and leaves the disc unfinished, it
    // books the next one.
    g.buf.disc.plannedEndDate = session.date;
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    payStudio(g, getStudioCost(g, 1));
}

void progressRecording(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kDiscFile, entry.discId, g.buf.disc) || !readDiscBand(g)) return;
    DiscRecord& disc = g.buf.disc;
    if (disc.tracksRecorded >= disc.trackCount) return;  // complete: an idle session, paid at booking

    g.store.read(kBusinessFile, static_cast<std::int32_t>(entry.businessId), g.buf.business);
    // Example: professionalism 70 records a track when the draw is below 70. A failed roll records
    // nothing, but the session is still spent.
    if (g.rng.below(100) < g.buf.band.professionalism) {
        disc.tracksRecorded = static_cast<Byte>(disc.tracksRecorded + 1);
        g.store.write(kDiscFile, disc.id, disc);
        if (disc.tracksRecorded == disc.trackCount) {
            completeRecording(g);
            return;
        }
    }
    // Before the planned end, the sessions already booked remain. From then on, each unfinished
    // session books one more.
    if (!(g.gameDate < disc.plannedEndDate)) scheduleNextSession(g, entry.ownId);
}

void recordingSessionSkipped(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kDiscFile, entry.discId, g.buf.disc) || !readDiscBand(g)) return;
    const DiscRecord& disc = g.buf.disc;
    // Rebooks only under the same conditions as a held session: tracks still missing and the
    // planned end reached.
    if (disc.tracksRecorded >= disc.trackCount || g.gameDate < disc.plannedEndDate) return;
    g.store.read(kBusinessFile, static_cast<std::int32_t>(entry.businessId), g.buf.business);
    scheduleNextSession(g, entry.ownId);
}

void registerRecordingHandlers(Dispatcher& d) {
    d.on(kRecordingSession, progressRecording);
    d.onSkipped(kRecordingSession, recordingSessionSkipped);
}

}  // namespace vm
