// The style tree (every style below its parent style) and a style's world
// popularity.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// True when `style` is `ancestor` or lies anywhere below it. Leaves the last
// style read in the style buffer. A damaged parent chain that loops ends the
// search with false.
bool styleWithin(Game& g, Byte ancestor, Byte style);

// The world popularity of the style in the style buffer: the mean of its
// world figure (the weighted territory popularity / 33) and its world bonus,
// each to the nearest whole number with halves to the even neighbour.
Integer styleWorldPopularity(Game& g);

}  // namespace vm
