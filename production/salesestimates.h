// Sales estimates of a disc before it is pressed and distributed.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The first-week sales estimate of the disc buffer's disc in territory 0-4,
// rounded to its money step, as if its hype there were the territory hype
// the band's popularity and the label's marketing give. Reads the disc's
// band and label into their buffers (so the marketing is the disc's own
// label's); the disc in the buffer is left as it was. Distribution firms are
// sized by it: a firm must carry two sevenths of it a day.
Long estimateTerritorySales(Game& g, Byte territory);

}  // namespace vm
