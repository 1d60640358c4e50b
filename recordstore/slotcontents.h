// The list of a save slot's files with their lengths, written by the save
// beside the slot's files (contents.sgN) and checked by the load: a file cut
// short, or left out, is found even where none of its records can tell (a
// year file or a chart file cut to whole records). A slot saved without a
// list loads without this check.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

struct Game;

// The list's file of the slot of that extension ("sg3": contents.sg3).
std::filesystem::path slotContentsPath(const Game& g, std::string_view ext);

// The list's bytes for a slot whose files are copies of others: pairs of the
// slot's file and the file copied into it, whose length it takes. One line
// per file, its name and its length in bytes. A file that cannot be sized
// raises DataError.
std::vector<unsigned char> slotContents(std::span<const std::pair<std::filesystem::path, std::filesystem::path>> copies);

// Checks the slot's files (the first of each pair: the files a load reads)
// against the slot's list when it has one: each must be listed with the
// length it holds, and the list must name no other. Raises DataError naming
// the file that differs (or the list, when it cannot be read).
void checkSlotContents(const Game& g, std::string_view ext,
                       std::span<const std::pair<std::filesystem::path, std::filesystem::path>> files);

}  // namespace vm
