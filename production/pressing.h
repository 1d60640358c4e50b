// Pressing runs and distribution charges. A run ordered at a manufacturing
// plant is a series of weekly schedule entries (type 25): each week the
// plant's output is shared among the territories with copies still to press
// and moved into their stock; the player hears when the last copy is
// pressed. A week before each release day an entry of type 26 asks the
// player to choose distribution firms for the territories released that day,
// or gives a rival's disc its firms at once; the distribution of those
// territories is then charged by the copies in stock.
#pragma once

#include "recordstore/codec.h"

namespace vm {

class Dispatcher;

struct Game;

// The most weeks one pressing run takes.
inline constexpr int kMostPressingWeeks = 100;

// Writes the weekly entries of a pressing run of the disc buffer's disc at
// the plant in the business buffer: `days`, the estimated length of the run,
// makes days / 7 + 1 weeks (to the nearest whole number, halves to even),
// kept within 1 to 100, dated today + 7, + 14, ...; a week whose day is full
// goes on the next day with room. False when a week found no day with room:
// the weeks already written are cancelled, so no run is left half booked.
bool schedulePressing(Game& g, Integer days);

// True when a pressing run of the disc has weeks still to come.
bool pressingBooked(Game& g, Integer discId);

// Schedule type 25, the entry in the schedule buffer: one week of the run.
// The week's output (seven days of the plant's capacity) is split equally
// among the territories still to press; a territory that needs less than its
// share finishes and passes the rest on evenly to the territories after it
// (output left at the last territory is lost). The disc is written every
// week. The player's disc tells the player the week its last copy is
// pressed; copies still unpressed after the last week stay to press.
void reportPressingProgress(Game& g);

// Schedule type 26, the entry in the schedule buffer: its date becomes the
// coming release day (today + 7). The player's disc asks for distributors in
// a notice that must be answered before the game goes on; a rival's disc is
// given a firm for each territory released that day and charged at once.
void warnDistributorRequired(Game& g);

// Charges the distribution of the disc buffer's disc for the territories
// released exactly six days on (the player's disc, whose distributors are
// confirmed the day after its notice) or seven days on (a rival's): each
// territory's firm charges for the copies in stock and its owner, if any, is
// paid (ledger 111); the total is charged through the band buffer's band
// (ledger 107, also growing its recoupable costs), even when it is 0. A
// territory without a firm costs nothing and pays no one.
void chargeDistribution(Game& g);

// Registers the handlers of the schedule types of this file: a pressing week finished, a distributor required.
void registerPressingHandlers(Dispatcher& d);

}  // namespace vm
