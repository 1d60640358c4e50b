#include "production/salesestimates.h"

#include <algorithm>

#include "production/releaseday.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

Long estimateTerritorySales(Game& g, Byte territory) {
    const std::size_t t = std::min<std::size_t>(territory, 4);
    DiscRecord& disc = g.buf.disc;
    g.store.read(kBandFile, disc.bandId, g.buf.band);
    g.store.read(kLabelFile, disc.labelId, g.buf.label);
    const Byte kept = disc.hype[t];
    disc.hype[t] = getTerritoryHype(g, g.buf.band.reputation[t]);
    Long e = estimateFirstWeekSales(g, static_cast<Byte>(t));
    disc.hype[t] = kept;
    return roundToStep(e);
}

}  // namespace vm
