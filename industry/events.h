// World events: every day a few event templates that can begin a chain (the
// roots) are drawn; a root that starts finds its actors among the world's
// artists by the criteria of its actor slots and plans its first stage. Each
// stage is a schedule entry (type 12) linked to the entry of the stage
// before it, naming the first actor and the second actor (0 when the chain
// has none). The two actors are held in g.buf.eventActors.
#pragma once

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// The day codes of scheduleEventStage besides a follow-up slot 0 to 9.
inline constexpr Byte kStageTomorrow = 100;
inline constexpr Byte kStageAfterTrial = 101;  // the trial delay of the crime in the crime buffer
inline constexpr Byte kStageToday = 102;

// ScheduleEntry.role of a stage that rests on a move (an action or a death)
// an earlier stage of its chain was to make and did not, not being news:
// the stage tells nothing and changes nothing, and what it plans rests on
// that move too.
inline constexpr Integer kStageOnMoveNotMade = 1;

// Draws an artist this many times at most for one actor slot.
inline constexpr int kActorDraws = 1000;
// The event category of a death and of a band event.
inline constexpr Byte kEventDeath = 3;
inline constexpr Byte kEventReplacementChoice = 8;
inline constexpr Byte kEventBandEvent = 10;

// The day's roll: eventRolls - 1 roots are drawn (none for 0 or 1), and each
// starts with its chance in percent (chooseEventActors). A file without a
// root of chance above 0 is drawn from not at all.
void performDaysEvents(Game& g);

// The event in the event buffer starts: each actor slot draws up to 1000
// artists for one that has not retired, is not flagged for the event's
// category, meets the slot's criteria and, in slot 1, is not the first actor.
// When every slot has its actor the first stage is planned for tomorrow;
// otherwise nothing is planned and nothing flagged. An event of one actor
// leaves the second actor empty.
void chooseEventActors(Game& g);

// Whether the artist in the artist buffer meets every criterion of actor
// slot `slot` (0 or 1) of the event in the event buffer. In slot 0 the
// criteria that compare with the first actor count as met. May leave the
// artist's band in the band buffer.
bool actorMeetsCriteria(Game& g, Byte slot);

// Plans the event in the event buffer as a stage of the two actors: dated
// by `delayCode` (kStageTomorrow, kStageAfterTrial, kStageToday, or a
// follow-up slot 0 to 9 of `delaySource`, a day within that slot's range),
// linked to the entry `chainLink` (0 for a root). The actors are flagged for
// the event's category and stored (the second only for an event of two
// actors). Returns the entry's record number, 0 when the schedule refused it.
Long scheduleEventStage(Game& g, Byte delayCode, const EventRecord& delaySource, Long chainLink);

// The root of the chain of the entry in the schedule buffer, starting from
// the event in the event buffer and walking the chain links back. An event
// with no id (id 0) when the walk meets a link that names no entry, or runs
// longer than any chain can. The shared buffers are left as they were.
EventRecord rootEventOf(Game& g);
// The same walk from a given stage event and the link of its entry.
EventRecord rootEventFrom(Game& g, const EventRecord& stage, Long chainLink);

// Exchanges the two event actors.
void swapEventActors(Game& g);

}  // namespace vm
