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

}  // namespace vm
