/*
 * Keeps two in-memory indexes of a record file current, and each query first catches them up with
 * the file. The index is rebuilt when the file's identity changed or the file now has fewer
 * records than the index knows. Otherwise only the writes since the stored change count are
 * replayed. If the file cannot list those writes, every known record is compared instead.
 * RecordIndex keeps one key per record (keyOf_) and ascending record lists per key. TextIndex
 * keeps each record's raw field bytes and a count per trimmed text.
 */
#include "recordstore/recordindex.h"

#include <algorithm>
#include <cstring>

#include "recordstore/recordfile.h"
#include "recordstore/recordstore.h"

namespace vm {

const std::vector<std::int32_t>& RecordIndex::records(const RecordStore& store, Integer key) {
    if (!store.isOpen(fileNo_)) return none_;
    const RecordFile& f = store.file(fileNo_);
    // nextRecord() - 1 is the record count: with 10 keys known and nextRecord() 8, 7 < 10 forces a
    // rebuild.
    if (f.identity() != identity_ || f.nextRecord() - 1 < static_cast<std::int32_t>(keyOf_.size()))
        rebuild(f);
    else if (!f.forEachWriteSince(seen_, [&](std::int32_t n) { follow(f, n); }))
        recheck(f);
    // Stored only after catching up, so the next call replays just the writes made after this one.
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
        // With 80 known records the limit is 80 / 8 + 16 = 26, so the 27th changed key switches to
        // a full rebuild.
        if (++moved > known / 8 + 16) {
            rebuild(f);
            return;
        }
        remove(n, was);
        place(n, key);
        was = key;
    }
    // Records appended past the known ones are added by following the last record, which appends
    // every record before it.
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
    // The loop above guarantees n is within keyOf_, so this slot exists.
    Integer& known = keyOf_[static_cast<std::size_t>(n - 1)];
    const Integer key = f.readField<Integer>(n, keyOffset_);
    if (key == known) return;
    remove(n, known);
    place(n, key);
    known = key;
}

void RecordIndex::place(std::int32_t n, Integer key) {
    auto& list = groups_[key];
    // lower_bound keeps each group ascending, as records() promises its callers.
    list.insert(std::lower_bound(list.begin(), list.end(), n), n);
}

void RecordIndex::remove(std::int32_t n, Integer key) {
    auto& list = groups_[key];
    const auto it = std::lower_bound(list.begin(), list.end(), n);
    // Only erases when n is actually present, so removing an absent record is harmless.
    if (it != list.end() && *it == n) list.erase(it);
}

int TextIndex::count(const RecordStore& store, std::string_view text) {
    if (!store.isOpen(fileNo_)) return 0;
    const RecordFile& f = store.file(fileNo_);
    const auto known = static_cast<std::int32_t>(fields_.size() / width_);
    if (f.identity() != identity_ || f.nextRecord() - 1 < known) {
        rebuild(f);
    } else if (f.changes() != seen_) {
        // A false return means the file no longer remembers every write since seen_, so all known
        // records are compared.
        if (!f.forEachWriteSince(seen_, [&](std::int32_t n) { recheck(f, n); }))
            for (std::int32_t n = 1; n <= known; ++n) recheck(f, n);
        // Records added at the end (or written beyond it, with the empty ones before).
        for (std::int32_t n = static_cast<std::int32_t>(fields_.size() / width_) + 1; n < f.nextRecord(); ++n) recheck(f, n);
    }
    seen_ = f.changes();
    const auto it = counts_.find(text);
    return it == counts_.end() ? 0 : it->second;
}

void TextIndex::rebuild(const RecordFile& f) {
    identity_ = f.identity();
    fields_.clear();
    counts_.clear();
    for (std::int32_t n = 1; n < f.nextRecord(); ++n) recheck(f, n);
}

void TextIndex::recheck(const RecordFile& f, std::int32_t n) {
    // Byte offset of record n's slot; with width 32, record 3 starts at 64.
    const std::size_t at = static_cast<std::size_t>(n - 1) * width_;
    if (at >= fields_.size()) {
        // A record not seen before: the records up to it are taken as they stand.
        const std::size_t from = fields_.size();
        // Grows fields_ to cover n; the loop then reads and counts every new slot, including any
        // empty records before n.
        fields_.resize(at + width_);
        for (std::size_t k = from; k < fields_.size(); k += width_) {
            f.readBytes(static_cast<std::int32_t>(k / width_ + 1), static_cast<std::size_t>(offset_), fields_.data() + k, width_);
            tally(std::string_view(fields_.data() + k, width_), 1);
        }
        return;
    }
    now_.resize(width_);
    f.readBytes(n, static_cast<std::size_t>(offset_), now_.data(), width_);
    char* was = fields_.data() + at;
    // Unchanged bytes leave the counts as they are.
    if (std::memcmp(now_.data(), was, width_) == 0) return;
    tally(std::string_view(was, width_), -1);
    std::memcpy(was, now_.data(), width_);
    tally(std::string_view(was, width_), 1);
}

void TextIndex::tally(std::string_view field, int by) {
    const std::string_view text = trimmedView(field);
    auto it = counts_.find(text);
    // The transparent hash and equal_to<> let the lookup use a string_view, so a std::string is
    // built only for a new text.
    if (it == counts_.end()) it = counts_.emplace(std::string(text), 0).first;
    it->second += by;
    // Zero counts are erased, so holds() is false and the map keeps no stale texts.
    if (it->second == 0) counts_.erase(it);
}

}  // namespace vm
