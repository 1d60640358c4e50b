// Recording a disc in a studio: booking and paying every session at once,
// one session a day on the band's free days from two weeks ahead, then each
// session (a schedule entry of type 7) records one more track with a chance
// equal to the band's professionalism. When the last track is in, the
// player is told (an album pays the band the second third of its advance),
// an album waits for its release dates, and a rival label plans the release.
// While tracks remain on or after the planned end, one more paid session is
// booked on the band's next free day, as often as needed.
#pragma once

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// Books and pays the recording of the disc buffer's disc at the studio in the
// business buffer; the band buffer holds the disc's band (its free days are
// the ones booked). Twice as many sessions as tracks, one a day from today +
// 14 on, skipping the band's busy days; the planned end is today + 13 +
// sessions whatever was skipped. An album becomes the band's recording
// (album state 2). The band's label pays the studio (ledger 104, also
// growing the band's recoupable costs) and the studio's owner, if any, is
// paid the same (111). Writes the disc and the band.
void bookStudio(Game& g);

// One more paid session, a copy of schedule entry `entryNo` dated the band's
// next free day from today (tomorrow or later, since today holds the
// running session); the disc's planned end moves to that day and the disc is
// written. Expects the disc, the studio (business buffer) and the band of the
// running session in their buffers.
void scheduleNextSession(Game& g, Long entryNo);

// Schedule type 7, the session's entry in the schedule buffer: records one
// more track when a draw from 0 to 99 is below the band's professionalism;
// the last track completes the recording. A complete disc's remaining
// sessions are idle.
void progressRecording(Game& g);

// A session skipped because a member of the band is out of action: when the
// recording is unfinished and today is on or after its planned end, the next
// session is booked as a failed session would, so the recording never stalls.
void recordingSessionSkipped(Game& g);

// Registers the handlers of the schedule types of this file: a recording session, and what a skipped one does.
void registerRecordingHandlers(Dispatcher& d);

}  // namespace vm
