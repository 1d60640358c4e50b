// The stages of world-event chains when they fall due: the stage's news, its
// action (a trial's verdict, a member replaced, a band retiring, a marriage),
// its effects on the actors, a death and its hand-down of band members, and
// the choice of the next stages.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handler of world-event stages (schedule type 12).
void registerEventHandlers(Dispatcher& d);

// The due stage in the schedule buffer: its event and actors are read (the
// second actor empty when the entry names none) and the stage runs, unless
// the first actor has retired, the second actor of a two-actor event has
// retired, or a band event's actors are no longer in bands.
void eventStageDue(Game& g);

// Runs the stage (entry in the schedule buffer, event in the event buffer,
// actors in g.buf.eventActors): when an actor is newsworthy (world fame above
// 90, or his band's fame above 90, or his band shortlisted by or signed to
// the player's label) the news is written, the action performed, the effects
// applied and a death handled; the next stages are chosen in any case. A
// stage that rests on a move not made (kStageOnMoveNotMade) does none of it
// but choose the next stages; so do the next stages of a stage that was to
// make a move (an action or a death) and was not news.
void runEventStage(Game& g);

// Chooses and plans the next stages of the event in the event buffer, linked
// to the entry `chainLink`, from one follow-up draw. The follow-ups that test
// the first actor read him afresh from the artist file.
void chooseFollowUpEvent(Game& g, Long chainLink);

// Applies the effects of the event in the event buffer to its actors' stored
// records: money through the band (ledger 107), popularity, controversy,
// energy, songwriting, morale and visual appeal, each kept within 0 to 100.
void applyEventEffects(Game& g);

// The trial of the chain's crime: the lawyer's score (the Finance and Law
// rating of the first actor's label, 0 without one) against the court's (100
// less the crime's severity, within 0 to 100) decides which outcome stage is
// planned, the crime's trial delay after today.
void crimeVerdict(Game& g);

// The first actor's death (the artist held as the first event actor; the
// stage's event in the event buffer): he retires; his band retires silently
// when he was its only member, or takes a replacement or, without one,
// retires with a notice. A replacement from another band joins at once and
// that band hands his place down in the same turn, taking no one from the
// bereaved band (its notices follow the next day).
void eventActorDies(Game& g);

}  // namespace vm
