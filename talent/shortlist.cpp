/*
 * Keeps the shortlist file of band and label pairs. The band buffer and label buffer name the
 * pair, and the band's byBand index lists the entries to check, each read into g.buf.shortlist,
 * which is overwritten as a result. An entry is cleared in place by zeroing its band and label.
 * tidyShortlist later drops cleared entries and entries whose band is gone, and renumbers the
 * rest. considerForShortlist decides from style, controversy, size and a random roll whether a
 * label adds an unsigned band.
 */
#include "talent/shortlist.h"

#include <vector>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"
#include "talent/popularity.h"
#include "talent/styles.h"

namespace vm {

namespace {

bool holdsPair(const ShortlistRecord& s, const Game& g) {
    return s.bandId == g.buf.band.id && s.labelId == g.buf.label.id;
}

}  // namespace

void addToShortlist(Game& g) {
    // A band id of 0 or below, or a pair already listed, adds nothing. isOnShortlist overwrites
    // the shortlist buffer, and the fields are set again below.
    if (g.buf.band.id <= 0 || isOnShortlist(g)) return;
    ShortlistRecord& s = g.buf.shortlist;
    s.id = nextRecord(g, kShortlistFile);
    s.bandId = g.buf.band.id;
    s.labelId = g.buf.label.id;
    g.store.write(kShortlistFile, s.id, s);
}

bool isOnShortlist(Game& g) {
    // The index can still list entries that no longer hold this pair, for example cleared ones, so
    // each entry read is checked against both ids.
    for (const std::int32_t r : g.byBand.shortlist.records(g.store, g.buf.band.id)) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        if (holdsPair(g.buf.shortlist, g)) return true;
    }
    return false;
}

void removeFromShortlist(Game& g) {
    for (const std::int32_t r : g.byBand.shortlist.records(g.store, g.buf.band.id)) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        if (holdsPair(g.buf.shortlist, g)) {
            g.buf.shortlist.id = r;  // cleared where it stands
            clearShortlistEntry(g);
            return;
        }
    }
}

// The record stays in the file with band 0 and label 0. tidyShortlist counts band 0 as gone and
// drops it.
void clearShortlistEntry(Game& g) {
    ShortlistRecord& s = g.buf.shortlist;
    s.bandId = 0;
    s.labelId = 0;
    g.store.write(kShortlistFile, s.id, s);
}

void purgeShortlistOnSigning(Game& g) {
    const Integer band = g.buf.band.id, signedTo = g.buf.band.labelId;
    // A copy: clearing an entry changes the band's list.
    const std::vector<std::int32_t> entries = g.byBand.shortlist.records(g.store, band);
    for (const std::int32_t r : entries) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        ShortlistRecord& s = g.buf.shortlist;
        if (s.bandId != band) continue;
        s.id = r;  // cleared where it stands
        // Entries for labels other than the player's are cleared, and so is the player's entry
        // when the band signed to the player's label. For example, with the player at label 3 and
        // the band signing to label 5, the label 3 entry is kept while entries for 5 and 7 are
        // cleared.
        if (s.labelId != g.player.labelId || s.labelId == signedTo) clearShortlistEntry(g);
    }
}

void tidyShortlist(Game& g) {
    const Long n = nextRecord(g, kShortlistFile);
    std::vector<ShortlistRecord> live;
    bool changed = false;
    ShortlistRecord s;
    // A band that has retired (or that no record holds) can never be approached.
    const RecordFile& bands = g.store.file(kBandFile);
    const long retiredAt = fieldOffset<BandRecord>("retired");
    const auto gone = [&](Integer band) {
        // A band counts as gone when its id is outside 1 up to the band file's next record, or
        // when its retired field, read straight from the band file, is non-zero.
        return band < 1 || band >= bands.nextRecord() || bands.readField<std::int16_t>(band, retiredAt) != 0;
    };
    for (Long r = 1; r < n; ++r) {
        g.store.read(kShortlistFile, r, s);
        if (gone(s.bandId) || s.labelId < 1) {
            changed = true;
            continue;
        }
        // The entries kept are numbered from 1 in file order. If entries 1, 2 and 3 are read and 2
        // is dropped, entry 3 becomes id 2 and the file is marked as changed.
        const Long id = static_cast<Long>(live.size()) + 1;
        changed = changed || s.id != id;
        s.id = id;
        live.push_back(s);
    }
    // The file is rewritten only when an entry was dropped or renumbered.
    if (changed) compactFile(g, kShortlistFile, live);
}

bool considerForShortlist(Game& g, bool force) {
    const BandRecord& b = g.buf.band;
    const LabelRecord& l = g.buf.label;
    bool interested = false;
    // Only an unsigned band can interest the label. A label style of 0 accepts any style.
    if (b.labelId == 0) interested = l.styleId == 0 || styleWithin(g, l.styleId, b.styleId);
    Byte market = 0;
    if (interested) {
        market = strongestMarket(g);
        interested = bandInLabelRange(g);
    }
    // force skips the early return and the size test. A band that already failed the style or
    // controversy test is still not added and false is returned.
    if (!force) {
        if (!interested) return false;
        interested = bandSizeFitsLabel(b.reputation[market], l.reputation[market]);
    }
    if (interested) {
        const int r = g.rng.below(100);
        // Without force, only a roll above 50 adds the band. interested is returned either way,
        // whether the band was added or not.
        if (force || r > 50) addToShortlist(g);
    }
    return interested;
}

bool bandInLabelRange(Game& g) {
    const Byte c = g.buf.band.controversy;
    return g.buf.label.controversyMin <= c && c <= g.buf.label.controversyMax;
}

bool bandSizeFitsLabel(Byte bandPopularity, Byte labelReputation) {
    // A band fits a label whose reputation is above its own and at most twice its own. For a label
    // reputation of 60, popularity 30-59 fits, while 29 and 60 do not.
    if (bandPopularity >= labelReputation) return false;
    return labelReputation / 2.0 <= bandPopularity;
}

std::vector<std::string> fillInterestedLabelsBox(Game& g) {
    std::vector<std::string> names;
    for (const std::int32_t r : g.byBand.shortlist.records(g.store, g.buf.band.id)) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        const ShortlistRecord s = g.buf.shortlist;
        if (s.bandId != g.buf.band.id || s.labelId <= 0) continue;
        // Label names come through the label buffer, which is overwritten. Entries whose label
        // cannot be read are skipped, and an empty result becomes a single "None".
        if (g.store.tryRead(kLabelFile, s.labelId, g.buf.label)) names.push_back(shownText(g.buf.label.name));
    }
    if (names.empty()) names.push_back("None");
    return names;
}

}  // namespace vm
