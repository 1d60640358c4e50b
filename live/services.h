// Gig, tour, festival, venue and media routines that the turn, the
// dispatcher, the new game and the shell call. Routines whose full rules are
// not written yet do nothing, or return a neutral value, and are filled in
// here when the live code is built.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handler of the media appearance (17); the gig day, the tour
// invitation and the festival booking register with their subjects.
void registerLiveHandlers(Dispatcher& d);

// True when the band buffer's band has a gig day booked on some day after
// today up to and including the disc buffer's latest release date; false at
// once when that date is today or earlier, or not set.
bool gigBookedBeforeRelease(Game& g);

// ---- schedule handlers ----
void mediaAppearance(Game& g);  // 17

}  // namespace vm
