// The shipped world (its list of files is recordstore/worldfiles.h): the checks that
// every assumption the game makes of it holds (ids equal record numbers,
// references point at existing records, values in range, draws that can
// always end, trees without cycles, dates that fall where the calendar needs
// them). The world builder writes the files of the list; the world checker
// and the tests run the checks on a built Data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/codec.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/worldfiles.h"

namespace vm {

// One broken assumption: the file (e.g. "city.gam"), the record number (0 for
// the file as a whole), the field ("" for the record as a whole) and what is
// wrong.
struct WorldViolation {
    std::string file;
    long record = 0;
    std::string field;
    std::string message;
};

// "file record field: message".
std::string formatViolation(const WorldViolation& v);

// Loads every file of the world from dataDir and checks it. Never throws on
// bad data: a missing or damaged file is a violation like any other.
std::vector<WorldViolation> checkWorld(const std::filesystem::path& dataDir);

// Every record of the world file `base`.gam in dataDir, for the rules that
// look at one kind beside others; none when the file is missing or not made
// of whole records (the general pass reports those).
template <class R>
std::vector<R> loadWorldRecords(const std::filesystem::path& dataDir, const std::string& base) {
    std::vector<R> out;
    std::error_code ec;
    const std::filesystem::path p = dataDir / (base + ".gam");
    if (!std::filesystem::exists(p, ec)) return out;
    std::vector<unsigned char> bytes;
    try {
        bytes = readWholeFile(p);
    } catch (const std::exception&) {
        return out;
    }
    const auto len = static_cast<std::size_t>(R::kLength);
    if (bytes.size() % len != 0) return out;
    out.resize(bytes.size() / len);
    for (std::size_t i = 0; i < out.size(); ++i) decodeRecord(out[i], bytes.data() + i * len);
    return out;
}

}  // namespace vm
