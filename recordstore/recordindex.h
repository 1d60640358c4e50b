// The records of a file grouped by the value of one 16-bit field (a band's
// shortlist entries, offers or discs), so that a question about one band
// reads only that band's records. The index follows the file by itself: it
// catches up on the writes made since it last looked, whoever made them;
// after a longer run of writes than the file remembers it compares each
// record's field with the key it knows; it reads the file afresh after a
// reopen.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

class RecordStore;
class RecordFile;

class RecordIndex {
public:
    RecordIndex(int fileNo, long keyOffset) : fileNo_(fileNo), keyOffset_(keyOffset) {}

    // The record numbers, ascending, of the records whose field holds `key`;
    // none when the file is not open. The list is valid until the next call.
    const std::vector<std::int32_t>& records(const RecordStore& store, Integer key);

private:
    void rebuild(const RecordFile& f);
    void recheck(const RecordFile& f);
    void follow(const RecordFile& f, std::int32_t n);
    void place(std::int32_t n, Integer key);
    void remove(std::int32_t n, Integer key);

    int fileNo_;
    long keyOffset_;
    std::uint64_t identity_ = 0;
    std::uint64_t seen_ = 0;
    std::vector<Integer> keyOf_;  // by record number - 1
    std::unordered_map<Integer, std::vector<std::int32_t>> groups_;
    std::vector<std::int32_t> none_;
};

}  // namespace vm
