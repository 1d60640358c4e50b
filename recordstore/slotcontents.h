// The list of a save slot's files with their lengths, written by the save
// beside the slot's files (contents.sgN) and checked by the load: a file cut
// short, or left out, is found even where none of its records can tell (a
// year file or a chart file cut to whole records). A slot saved without a
// list loads without this check.
//
// The list is tied to the save it was written with: it names the slot's
// variables file (svar.sgN, which every save writes anew) with its length and
// checksum, and ends with a checksum of its own lines. A version of the game
// that writes no list can save over a slot and leave the list of the save
// before beside the new files; such a list is not this save's, and the slot
// loads as one without a list; so does a list beside a variables file
// changed since the save (the two cannot be told apart). Damage to the list
// is found as the list's.
// Only the variables file and the list are read for this, never the slot's
// big files.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

struct Game;

// The list's file of the slot of that extension ("sg3": contents.sg3).
std::filesystem::path slotContentsPath(const Game& g, std::string_view ext);

// The list's bytes for a slot whose variables file `variables` is written
// with `variablesBytes` and whose other files are copies of others: pairs of
// the slot's file and the file copied into it, whose length it takes. A
// heading line, the variables file's name, length and checksum, one line per
// copied file with its name and its length in bytes, and the checksum of the
// lines before it. A file that cannot be sized raises DataError.
std::vector<unsigned char> slotContents(
    const std::filesystem::path& variables, std::span<const unsigned char> variablesBytes,
    std::span<const std::pair<std::filesystem::path, std::filesystem::path>> copies);

// Checks the slot's files (the first of each pair: the files a load reads)
// against the slot's list when it has one: each must be listed with the
// length it holds, and the list must name no other. Raises DataError naming
// the file that differs, or naming the list when it is damaged or what stands
// under its name is not a file. A whole list that is not this save's (it
// names other variables) is passed over: the slot is then one without a
// list, and the notice for the player saying so is returned.
//
// The list as the earlier versions wrote it (the lines of the files alone,
// tied to no save) cannot tell a list left by another save from a file cut
// short: where it agrees with the slot's files it has checked them, and where
// it does not it is passed over with the same notice.
[[nodiscard]] std::optional<std::string> checkSlotContents(
    const Game& g, std::string_view ext, const std::filesystem::path& variables,
    std::span<const std::pair<std::filesystem::path, std::filesystem::path>> files);

}  // namespace vm
