#include "talent/styles.h"

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"

namespace vm {

bool styleWithin(Game& g, Byte ancestor, Byte style) {
    // Each style is read into the style buffer, where the last one stays.
    return styleWithinBy(ancestor, style, [&](Byte s, Byte& parent) {
        if (!g.store.tryRead(kStyleFile, s, g.buf.style)) return false;
        parent = g.buf.style.parentStyleId;
        return true;
    });
}

Integer styleWorldPopularity(Game& g) {
    const StyleRecord& s = g.buf.style;
    return toInteger((static_cast<double>(worldFigure(s.popularity)) + s.worldBonus) / 2.0);
}

}  // namespace vm
