#include "recordstore/recordindex.h"

#include <algorithm>

#include "recordstore/recordfile.h"
#include "recordstore/recordstore.h"

namespace vm {

const std::vector<std::int32_t>& RecordIndex::records(const RecordStore& store, Integer key) {
    if (!store.isOpen(fileNo_)) return none_;
    const RecordFile& f = store.file(fileNo_);
    if (f.identity() != identity_ || f.nextRecord() - 1 < static_cast<std::int32_t>(keyOf_.size()))
        rebuild(f);
    else if (!f.forEachWriteSince(seen_, [&](std::int32_t n) { follow(f, n); }))
        recheck(f);
    seen_ = f.changes();
    const auto it = groups_.find(key);
    return it == groups_.end() ? none_ : it->second;
}

void RecordIndex::rebuild(const RecordFile& f) {
    identity_ = f.identity();
    keyOf_.clear();
    groups_.clear();
    const std::int32_t next = f.nextRecord();
    keyOf_.reserve(static_cast<std::size_t>(next));
    for (std::int32_t n = 1; n < next; ++n) {
        const Integer key = f.readField<Integer>(n, keyOffset_);
        keyOf_.push_back(key);
        groups_[key].push_back(n);
    }
}

void RecordIndex::recheck(const RecordFile& f) {
    // More writes than the file remembers: every record's key is compared
    // with the one known, and the few that changed are moved; past a few,
    // the index is made afresh.
    const auto known = static_cast<std::int32_t>(keyOf_.size());
    std::int32_t moved = 0;
    for (std::int32_t n = 1; n <= known; ++n) {
        Integer& was = keyOf_[static_cast<std::size_t>(n - 1)];
        const Integer key = f.readField<Integer>(n, keyOffset_);
        if (key == was) continue;
        if (++moved > known / 8 + 16) {
            rebuild(f);
            return;
        }
        remove(n, was);
        place(n, key);
        was = key;
    }
    if (f.nextRecord() > known + 1) follow(f, f.nextRecord() - 1);
}

void RecordIndex::follow(const RecordFile& f, std::int32_t n) {
    // A write beyond the end adds every record up to it.
    while (static_cast<std::int32_t>(keyOf_.size()) < n) {
        const auto m = static_cast<std::int32_t>(keyOf_.size()) + 1;
        const Integer key = f.readField<Integer>(m, keyOffset_);
        keyOf_.push_back(key);
        groups_[key].push_back(m);
    }
    Integer& known = keyOf_[static_cast<std::size_t>(n - 1)];
    const Integer key = f.readField<Integer>(n, keyOffset_);
    if (key == known) return;
    remove(n, known);
    place(n, key);
    known = key;
}

void RecordIndex::place(std::int32_t n, Integer key) {
    auto& list = groups_[key];
    list.insert(std::lower_bound(list.begin(), list.end(), n), n);
}

void RecordIndex::remove(std::int32_t n, Integer key) {
    auto& list = groups_[key];
    const auto it = std::lower_bound(list.begin(), list.end(), n);
    if (it != list.end() && *it == n) list.erase(it);
}

}  // namespace vm
