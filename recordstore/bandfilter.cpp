#include "recordstore/bandfilter.h"

#include <cmath>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/saveload.h"

namespace vm {

void resetFilterCriteria(Game& g, BandFilterRecord& c) {
    c = BandFilterRecord{};
    // The display rate as the preferences file holds it now (the start screen
    // resets the criteria before anything else has read the preferences). A
    // file that cannot be read leaves the preferences in memory as they are.
    try {
        readPreferences(g);
    } catch (const DataError&) {
    }
    c.advanceMin = Currency{};
    c.advanceMax = Currency::fromDouble(fromDisplay(g, kFilterAdvanceCeiling));
}

}  // namespace vm
