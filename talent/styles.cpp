#include "talent/styles.h"

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"

namespace vm {

bool styleWithin(Game& g, Byte ancestor, Byte style) {
    // A damaged chain that loops is cut off after every style was seen once.
    for (int seen = 0; style != 0 && seen < 256; ++seen) {
        if (!g.store.tryRead(kStyleFile, style, g.buf.style)) return false;
        if (g.buf.style.id == ancestor) return true;
        style = g.buf.style.parentStyleId;
    }
    return false;
}

Integer styleWorldPopularity(Game& g) {
    const StyleRecord& s = g.buf.style;
    return toInteger((static_cast<double>(worldFigure(s.popularity)) + s.worldBonus) / 2.0);
}

}  // namespace vm
