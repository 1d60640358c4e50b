// The range each field of the game's records keeps to in play, for the check
// of a saved game: percentages and ratings from 0 to 100, codes within their
// lists, counts within the arrays they count, dates within the game's span,
// money within what a Long of pounds holds (not below 0 where play never
// takes it there), and counts of copies within what any game sells. A value
// beyond its field's range was put there outside the game.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace vm {

// No count of copies a game keeps (a disc's, an act's or a label's sales,
// stock and pressings, a chart's weekly shares) comes near a billion; a
// count below it can take any week's sales without overflowing.
inline constexpr long long kMostCopies = 1'000'000'000;

// Checks every field with a range of records first..last (numbered from 1)
// of the world-set file `base` ("band", "chart3"), whose bytes from record 1
// on are `bytes`. Raises DataError naming `file` with the record, the field,
// its value and its range. Kinds without ranges pass.
void checkFieldRanges(const std::filesystem::path& file, std::string_view base, std::span<const unsigned char> bytes,
                      long first, long last);

}  // namespace vm
