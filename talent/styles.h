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

// The same walk over any holder of the styles: `parentOf(style, parent)`
// gives a style's parent style, false when the style cannot be read.
template <class ParentOf>
bool styleWithinBy(Byte ancestor, Byte style, ParentOf&& parentOf) {
    // A damaged chain that loops is cut off after every style was seen once.
    for (int seen = 0; style != 0 && seen < 256; ++seen) {
        Byte parent = 0;
        if (!parentOf(style, parent)) return false;
        if (style == ancestor) return true;
        style = parent;
    }
    return false;
}

// The world popularity of the style in the style buffer: the mean of its
// world figure (the weighted territory popularity / 33) and its world bonus,
// each to the nearest whole number with halves to the even neighbour.
Integer styleWorldPopularity(Game& g);

}  // namespace vm
