// The discs of each band: the record numbers of every band's discs, kept in
// step with the disc file so that a band's discs are found without walking
// the whole file.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

class RecordFile;

class DiscIndex {
public:
    // The record numbers of the band's discs in the open disc file, in
    // record order. A disc given to another band, or a file opened afresh,
    // is taken into account at the next call.
    const std::vector<std::int32_t>& discsOf(RecordFile& discs, Integer bandId);

private:
    void rebuild(RecordFile& discs);
    void update(RecordFile& discs, std::int32_t record);

    std::uint64_t serial_ = 0;
    std::vector<Integer> bandOf_;  // by record number
    std::unordered_map<Integer, std::vector<std::int32_t>> byBand_;
};

}  // namespace vm
