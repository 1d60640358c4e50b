// The records of a file grouped by the value of one 16-bit field (a band's
// shortlist entries, offers or discs), so that a question about one band
// reads only that band's records. The index follows the file by itself: it
// catches up on the writes made since it last looked, whoever made them;
// after a longer run of writes than the file remembers it compares each
// record's field with the key it knows; it reads the file afresh after a
// reopen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

// The texts of one text field of a file's records (trimmed, as the game
// compares them), counted, so that "does a record hold this text" reads no
// record. The index follows the file by itself: it catches up on the writes
// made since it last looked and, when the file made more than it remembers,
// compares each record's field with the bytes it last saw (plain memory
// comparisons, the texts that changed counted again); it reads the file
// afresh after a reopen.
class TextIndex {
public:
    TextIndex(int fileNo, long textOffset, std::size_t width) : fileNo_(fileNo), offset_(textOffset), width_(width) {}

    // Whether the field of some record, trimmed, is `text`; false when the file is not open.
    bool holds(const RecordStore& store, std::string_view text) { return count(store, text) > 0; }
    // The number of records whose field, trimmed, is `text`; 0 when the file is not open.
    int count(const RecordStore& store, std::string_view text);

private:
    void rebuild(const RecordFile& f);
    void recheck(const RecordFile& f, std::int32_t n);
    void tally(std::string_view field, int by);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    int fileNo_;
    long offset_;
    std::size_t width_;
    std::uint64_t identity_ = 0;
    std::uint64_t seen_ = 0;
    std::vector<char> fields_;  // each record's field as last seen, record n at (n - 1) x width
    std::vector<char> now_;     // a field as it stands
    std::unordered_map<std::string, int, Hash, std::equal_to<>> counts_;
};

}  // namespace vm
