// Staff routines the label model calls.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Adds points to territory 0-4 of the staff member in the staff buffer (any
// other territory adds nothing) and writes the staff record at its id.
void addStaffPoints(Game& g, Byte territory, Integer points);

}  // namespace vm
