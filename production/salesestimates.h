// Sales estimates of a disc before it is pressed and distributed: its whole
// run in a territory (the weekly sales rule run forward from a first week
// until a week sells fewer than 500), the lift a popular band gives the
// pressing quantity, the preparation of each territory before pressing, and
// the first week that sizes distribution firms. Each estimate scatters as
// the weekly sales do, so it varies from call to call.
#pragma once

#include <array>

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

// The sales of the disc buffer's disc in territory 0-4 over its whole run,
// rounded to its money step and then raised by half. Mode -1 starts from the
// first-week estimate; any other mode from the disc's last weekly sales
// there, mode 0 leaving that week out of the total. The hype falls by a
// fifth each week from `hype`. Reads the disc's band (and, for mode -1, its
// style and members) into their buffers; the label buffer must hold the
// disc's label.
Long getSalesPotential(Game& g, Byte territory, Byte hype, Integer mode);

// A popular band sells more than the estimate: the amount is multiplied by
// 1.1 from a popularity of 50, 1.25 from 71, 1.4 from 81 and 1.5 from 91 to
// 100 (to the nearest whole number); below 50 it is left alone. Written back.
Long getQuantityMultiplier(Long& amount, Byte popularity);

// The pressing estimate of each territory whose entry is 1 (the others are
// left alone): the territory's potential and hype become the territory hype
// of the band's popularity (in the disc buffer, not written), and the entry
// the whole-run estimate from that hype, lifted by the band's popularity.
// Expects the disc's band and label in their buffers.
void prepareDiscForPressing(Game& g, std::array<Long, 5>& quantities);

}  // namespace vm
