// The range each field of the game's records keeps to in play, for the check
// of a saved game: percentages and ratings from 0 to 100, codes within their
// lists, counts within the arrays they count, dates within the game's span,
// money within what a Long of pounds holds (not below 0 where play never
// takes it there), and counts of copies within what any game sells. A value
// beyond its field's range was put there outside the game.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "recordstore/records.h"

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

// A value of a world event's actor slot outside its field's range: the
// field ("actors.1.criteria2"), the value and the range.
struct ActorFault {
    std::string field;
    long long value, lo, hi;
};

// The first value of actor slot `slot` (0 or 1) outside its range. A
// threshold runs from -100 to 100 (below 0: at most its size); the style,
// label and job criteria name one of `styles`, `labels` and `jobs` records,
// or 0 for any, or a code below 0 (-1 and -2: of another or the same as the
// first actor's; a label's -1 signed, -2 unsigned); the band rule is a code
// from -3 to 1; the condition bytes codes 0 to 4; an effect's kind one of
// EventEffect, its amount within -100 to 100, or for money within what a
// Long of pounds holds. Nothing when every value holds.
std::optional<ActorFault> eventActorFault(const EventActorRecord& a, int slot, long styles, long labels, long jobs);

}  // namespace vm
