// What bands ask of their label and what the player's Artist and Repertoire
// department says about them: the band's three request slots (shown as the
// band's feelings), the Thursday check that clears a time-off request once
// the band has its energy back, and the report on the 5th of odd months on
// the player's bands left idle.
//
// The slot operations work on the band in the band buffer.
#pragma once

#include <string>

#include "recordstore/records.h"

namespace vm {

struct Game;

// The one request the game knows is kRequestTimeOff (recordstore/records_acts.h).

// The first empty slot receives the code and the band is written; with no
// empty slot nothing happens. A code may be held twice.
void addRequest(Game& g, Byte code);
// Empties every slot holding the code, writing the band; true when one did.
bool removeRequest(Game& g, Byte code);
bool hasFreeRequestSlot(Game& g);
bool hasRequest(Game& g, Byte code);
// What a request says, for the artist in the artist buffer ("Requested time
// off from her busy schedule."); empty for a code the game does not know.
std::string requestText(Game& g, Byte code);

// Thursday: every band that asked for time off and whose members average
// 50 energy or more has the request cleared; a band of the player's thanks
// the player for the break.
void checkBandEnergy(Game& g);

// The days in a row, counting back from today, on which the band in the
// band buffer has had nothing to do; the game's first day never counts, so
// on that day every band has 0. Counting stops at `atMost`.
Integer daysInactive(Game& g, Integer atMost = 32767);

// The 5th of odd months: the player's A&R department lists up to ten of the
// player's bands idle for more than 60 days, noting those that have no
// songwriter and are not working on an album. Nothing is posted when no
// band is idle.
void checkPlayerControlledBands(Game& g);

}  // namespace vm
