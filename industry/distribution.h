// Distribution firms for a disc's territories: the test of a firm, the choice
// of one for a territory (the rivals' firms, the player's proposals, the
// discs of a new world and release day all use it) and the rivals' firms a
// week before a release day.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// True when the business buffer holds an open distribution firm whose daily
// capacity is above `units`.
bool distributorCanHandle(const Game& g, Long units);

// A distribution firm for territory 0-4 of the disc buffer's disc, able to
// carry two sevenths of the territory's first-week estimate a day: the first
// such firm of the disc's own label, in record order; otherwise businesses
// drawn at random until one can, and after 1000 draws the next distribution
// firm drawn whatever it can carry. 0 when the world has no distribution
// firm at all (callers take 0 as no firm). Reads the disc's band and label
// into their buffers; the disc in the buffer is left as it was.
Integer chooseDistributor(Game& g, Byte territory);

// A rival's disc a week before a release day (the schedule buffer's date is
// the release day): every territory released that day gets a firm from
// chooseDistributor, the disc is written, and the distribution is charged.
void assignReleaseDistributors(Game& g);

}  // namespace vm
