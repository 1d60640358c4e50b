/*
 * Every rival label scouts the same list of unsigned, unretired bands, which is built once from
 * single fields of each band record. Each label other than the player's is read into the label
 * buffer in record order. scout checks each candidate against the label's controversy range, size
 * and style without reading the whole band. Only a band that passes is read into the band buffer
 * and put to considerForShortlist.
 */
#include "industry/rivalscouting.h"

#include <array>
#include <vector>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "talent/shortlist.h"
#include "talent/styles.h"

namespace vm {

namespace {

// The label in the label buffer considers the candidates. A band that
// cannot interest it is passed over unread, as considerForShortlist would
// pass it over without a draw; the others are read and considered.
void scout(Game& g, const std::vector<ScoutedBand>& candidates) {
    // A copy of the label, so the checks keep using this label even if considerForShortlist
    // changes the label buffer.
    const LabelRecord label = g.buf.label;
    for (const ScoutedBand& c : candidates) {
        if (!bandCanInterestLabel(g, label, c)) continue;
        g.store.read(kBandFile, c.record, g.buf.band);
        considerForShortlist(g, false);
    }
}

}  // namespace

std::vector<ScoutedBand> unsignedBands(Game& g) {
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    static const long kRetiredAt = fieldOffset<BandRecord>("retired");
    static const long kStyleAt = fieldOffset<BandRecord>("styleId");
    static const long kControversyAt = fieldOffset<BandRecord>("controversy");
    static const long kPopularityAt = fieldOffset<BandRecord>("reputation");
    std::vector<ScoutedBand> out;
    const RecordFile& bands = g.store.file(kBandFile);
    const std::int32_t n = bands.nextRecord();
    for (std::int32_t r = 1; r < n; ++r) {
        // A nonzero retired flag or label id rules the band out.
        if (bands.readField<Integer>(r, kRetiredAt) != 0 || bands.readField<Integer>(r, kLabelAt) != 0) continue;
        ScoutedBand c{r, bands.readField<Byte>(r, kStyleAt), bands.readField<Byte>(r, kControversyAt), {}};
        // Copies the five popularity bytes straight from the record's reputation field.
        bands.readBytes(r, static_cast<std::size_t>(kPopularityAt), c.popularity.data(), c.popularity.size());
        out.push_back(c);
    }
    return out;
}

bool bandCanInterestLabel(Game& g, const LabelRecord& label, const ScoutedBand& band) {
    if (band.controversy < label.controversyMin || band.controversy > label.controversyMax) return false;
    std::size_t best = 0;  // the strongest market, a tie keeping the earlier one
    for (std::size_t t = 1; t < 5; ++t)
        if (band.popularity[t] > band.popularity[best]) best = t;
    // Compares the band's popularity and the label's reputation in the band's strongest market.
    if (!bandSizeFitsLabel(band.popularity[best], label.reputation[best])) return false;
    // A label with style 0 accepts any style.
    return label.styleId == 0 || styleWithin(g, label.styleId, band.styleId);
}

void computerCheckBands(Game& g) {
    const std::vector<ScoutedBand> candidates = unsignedBands(g);
    const std::int32_t n = nextRecord(g, kLabelFile);
    for (std::int32_t r = 1; r < n; ++r) {
        g.store.read(kLabelFile, r, g.buf.label);
        // Matching on the record's id, not the record number, leaves out the player's label.
        if (g.buf.label.id == g.player.labelId) continue;
        scout(g, candidates);
    }
}

void computerCheckBandsForLabel(Game& g) { scout(g, unsignedBands(g)); }

}  // namespace vm
