// Live routines that other rooms call and that belong to no subject file of
// their own: whether a band has a gig booked before its disc's release.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// True when the band buffer's band has a gig day booked on some day after
// today up to and including the disc buffer's latest release date; false at
// once when that date is today or earlier, or not set.
bool gigBookedBeforeRelease(Game& g);

}  // namespace vm
