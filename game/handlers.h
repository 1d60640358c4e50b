// The standard dispatcher: every schedule type handled by the routine of the
// subsystem that owns it, and the energy rule after every entry.
#pragma once

#include "engine/dispatch.h"

namespace vm {

struct Game;

// A dispatcher with the handlers of every subsystem registered.
Dispatcher standardDispatcher();

// Runs every entry listed for the game date through the standard dispatcher.
void checkDaysSchedule(Game& g);

// Whether the gig-day entry in the schedule buffer goes ahead, by the
// standard dispatcher's members test.
bool gigDayCheck(Game& g);

}  // namespace vm
