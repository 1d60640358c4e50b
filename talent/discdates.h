// Questions about a band's discs and their release dates, and the earliest
// date on which a band's next disc may come out in a territory.
//
// Release-date codes: 1 United Kingdom .. 5 Other Territories, 100 any
// territory. The disc questions work on the disc buffer, the others on the
// band buffer.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The disc's release date in the territory of the code, or with 100 its
// latest release date anywhere; 1 January 1900 when it has none.
Date releaseDateInMarket(Game& g, Byte code);
// The disc's release date in the territory of the code, or with 100 its
// first release date anywhere; 1 January 1900 when it has none.
Date discFirstReleaseDate(Game& g, Byte code);
// The band's disc of that kind (0 album, 1 single) released last anywhere,
// a tie going to the later record; when none of that kind is released, the
// last such disc of the file; 0 when the band has none. Leaves the last disc
// of the file in the disc buffer.
Integer latestDisc(Game& g, Byte kind);
// The latest release date of the band's discs of that kind in the territory
// of the code (100: anywhere); 1 January 1900 when there is none. Leaves the
// last disc of the file in the disc buffer.
Date latestDiscDate(Game& g, Byte code, Byte kind);
// The earliest release date in territory 0-4 for the next disc of the kind
// of the disc buffer: at least 42 days from today, at least 180 days (an
// album) or 45 days (a single) after the band's last disc of that kind
// there, on a Monday on which the band is free. Leaves the last disc of the
// file in the disc buffer.
Date earliestReleaseDate(Game& g, Byte territory);

}  // namespace vm
