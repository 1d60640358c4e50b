/*
 * Keeps the grid sort state in the Game: one column, and order 1 or 2. It compares cell texts as
 * numbers when both read as numbers, and as plain text otherwise.
 */
#include "game/gridsort.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "recordstore/game.h"

namespace vm {

void headerClick(Game& g, int column) {
    if (column == g.sortColumn) {
        // Orders 1 and 2 swap places (3−1=2, 3−2=1). Any other value, such as 0 (which gives 3),
        // is reset to 1.
        g.sortOrder = static_cast<Byte>(3 - g.sortOrder);
        if (g.sortOrder != 1 && g.sortOrder != 2) g.sortOrder = 1;
    } else {
        g.sortColumn = static_cast<Byte>(column);
        g.sortOrder = 1;
    }
}

namespace {

// A cell's number: digits with thousands commas, optionally followed by a
// unit, "%" or a space and words ("72%", "1,000 per day").
std::optional<double> asNumber(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    // A trailing percent sign is dropped, so "72%" reads as 72.
    if (s.back() == '%') {
        s.remove_suffix(1);
    } else if (const auto space = s.find(' '); space != std::string_view::npos) {
        // Everything after the first space may be only spaces and letters. "1,000 per day" keeps
        // "1,000", while "5 - 6" is not a number.
        for (char c : s.substr(space))
            if (c != ' ' && !std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        s = s.substr(0, space);
    }
    if (s.empty()) return std::nullopt;
    std::string digits;
    // Commas are removed wherever they stand, with no check on grouping, so "1,2,3" reads as 123.
    for (char c : s)
        if (c != ',') digits += c;
    double v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole remaining text must parse, so "12abc" is not a number.
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return v;
}

}  // namespace

int compareGridCells(std::string_view a, std::string_view b) {
    auto na = asNumber(a), nb = asNumber(b);
    if (na && nb) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    // If either side is not a number, both original texts are compared byte by byte, untrimmed.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace vm
