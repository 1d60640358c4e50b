/*
 * Keeps, for each band id, the record numbers of the discs whose band field holds it, in ascending
 * order. The index is rebuilt from every record when the disc file's serial differs from the one
 * it was built for; otherwise discsOf first moves only the records that takeNoted hands back.
 * bandOf_ remembers each record's last seen band, so a record is moved from its old band's list to
 * its new one's.
 */
#include "recordstore/discindex.h"

#include <algorithm>

#include "recordstore/recordfile.h"
#include "recordstore/records.h"

namespace vm {

namespace {

long bandAt() {
    static const long at = fieldOffset<DiscRecord>("bandId");
    return at;
}

const std::vector<std::int32_t> kNone;

}  // namespace

void DiscIndex::rebuild(RecordFile& discs) {
    serial_ = discs.serial();
    // Slot 0 stands for no record, and band 0 means none, so a record not yet read sits in no
    // list.
    bandOf_.assign(1, 0);
    byBand_.clear();
    // Registers the band field's offset and width with the file; takeNoted in discsOf then yields
    // only the records update needs to look at again.
    discs.noteChangesTo(static_cast<std::size_t>(bandAt()), sizeof(Integer));
    const std::int32_t n = discs.nextRecord();
    for (std::int32_t r = 1; r < n; ++r) update(discs, r);
}

void DiscIndex::update(RecordFile& discs, std::int32_t record) {
    if (record < 1) return;
    if (bandOf_.size() <= static_cast<std::size_t>(record)) bandOf_.resize(static_cast<std::size_t>(record) + 1, 0);
    const Integer now = discs.readField<Integer>(record, bandAt());
    Integer& was = bandOf_[static_cast<std::size_t>(record)];
    // A record whose band is unchanged keeps its place. Moving record 5 from band 3 to band 7
    // erases it from 3's list and inserts it in order into 7's.
    if (now == was) return;
    if (was != 0) {
        auto& list = byBand_[was];
        list.erase(std::remove(list.begin(), list.end(), record), list.end());
    }
    if (now != 0) {
        auto& list = byBand_[now];
        list.insert(std::upper_bound(list.begin(), list.end(), record), record);
    }
    was = now;
}

const std::vector<std::int32_t>& DiscIndex::discsOf(RecordFile& discs, Integer bandId) {
    if (serial_ != discs.serial()) {
        rebuild(discs);
    } else {
        for (std::int32_t r : discs.takeNoted()) update(discs, r);
    }
    const auto it = byBand_.find(bandId);
    return it == byBand_.end() ? kNone : it->second;
}

}  // namespace vm
