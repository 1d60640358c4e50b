// The world builder: compiles the text sources of data/ into the shipped
// record files of Data/ with the game's own record codec.
//
// A kind comes from <base>.tsv (flat: a header of field names, one row per
// record) or <base>.json (an array of objects keyed by field names); with
// neither, its file is written empty. Fields are assigned by the names their
// record kinds declare, so the builder knows no kind in particular. Every
// mistake is reported as "data/<file>:<line>: <field>: <message>", the field
// named by its whole path ("departments.0.rating"): an unknown field, a value
// that is not of the field's kind or does not fit it (a whole number out of
// range, an amount with more than four decimals, a number a Single cannot
// hold, a Boolean given for a number, a number given for a date), text wider
// than its field or with a character Windows-1252 cannot hold, a date that
// does not exist, a table row with more or fewer cells than its header, and a
// source that holds no records.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vm {

struct BuiltWorld {
    // Every mistake found; nothing is to be written unless this is empty.
    std::vector<std::string> errors;
    // File name ("city.gam") -> its bytes.
    std::map<std::string, std::vector<unsigned char>> files;
};

// Builds every file of the world from the sources in the folder.
BuiltWorld buildWorld(const std::filesystem::path& sourceDir);

}  // namespace vm
