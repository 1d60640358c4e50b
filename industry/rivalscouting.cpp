#include "industry/rivalscouting.h"

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "talent/shortlist.h"

namespace vm {

void computerCheckBands(Game& g) {
    const std::int32_t n = nextRecord(g, kLabelFile);
    for (std::int32_t r = 1; r < n; ++r) {
        g.store.read(kLabelFile, r, g.buf.label);
        if (g.buf.label.id == g.player.labelId) continue;
        computerCheckBandsForLabel(g);
    }
}

void computerCheckBandsForLabel(Game& g) {
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    static const long kRetiredAt = fieldOffset<BandRecord>("retired");
    const RecordFile& bands = g.store.file(kBandFile);
    const std::int32_t n = bands.nextRecord();
    for (std::int32_t r = 1; r < n; ++r) {
        // A signed band never interests a label and costs no draw: it is
        // passed over without reading it whole.
        if (bands.readField<Integer>(r, kRetiredAt) != 0 || bands.readField<Integer>(r, kLabelAt) != 0) continue;
        g.store.read(kBandFile, r, g.buf.band);
        considerForShortlist(g, false);
    }
}

}  // namespace vm
