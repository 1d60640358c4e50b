#include "recordstore/bandfilter.h"

#include <cmath>

#include "recordstore/errors.h"
#include "recordstore/game.h"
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
    // The rate is a 4-byte float; widen it as stored. A preferences record that
    // never held a currency (rate 0) would otherwise divide by zero.
    double rate = static_cast<double>(g.prefs.exchangeRate);
    if (!std::isfinite(rate) || rate <= 0.0) rate = 1.0;
    c.advanceMin = Currency{};
    c.advanceMax = Currency::fromDouble(kFilterAdvanceCeiling / rate);
}

}  // namespace vm
