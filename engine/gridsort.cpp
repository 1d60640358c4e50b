/*
 * Helpers behind the browse grids: building columns from code tables, reading a row's record
 * number back, and sorting rows. headerClick steps the sort pair kept on the game, and
 * applyGridSort hands that pair to sortGridRows. Because the pair lives on the game, a second
 * click on the same column finds the previous column and flips the direction.
 */
#include "engine/gridsort.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "recordstore/game.h"

namespace vm {

// Linear scan, so the first line with the code wins; an unknown code returns an empty caption with
// width 0.
GridColumn columnOf(std::span<const CodedColumn> table, std::uint8_t code) {
    for (const CodedColumn& c : table)
        if (c.code == code) return {c.header, c.width};
    return {};
}

std::int32_t rowRecord(const BrowseGrid& grid, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= grid.rows.size()) return 0;
    const auto& cells = grid.rows[static_cast<std::size_t>(row)];
    const auto id = static_cast<std::size_t>(grid.idColumn());
    if (id >= cells.size()) return 0;
    const std::string& text = cells[id];
    std::int32_t n = 0;
    // The whole cell must parse: "12a" or an empty cell gives 0, the same value as a row outside
    // the grid.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size()) return 0;
    return n;
}

void headerClick(Game& g, int column) {
    if (column == g.sortColumn) {
        // Toggles 1 and 2 (3 - 1 = 2, 3 - 2 = 1); any other stored order, such as 0 giving 3, is
        // reset to ascending.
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
    // A trailing "%" is dropped; otherwise everything from the first space on must be spaces or
    // letters, so "1,000 per day" keeps "1,000" while "5 x2" is not a number.
    if (s.back() == '%') {
        s.remove_suffix(1);
    } else if (const auto space = s.find(' '); space != std::string_view::npos) {
        for (char c : s.substr(space))
            if (c != ' ' && !std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        s = s.substr(0, space);
    }
    if (s.empty()) return std::nullopt;
    std::string digits;
    // Commas are removed wherever they stand, so "1,2,3" reads as 123.
    for (char c : s)
        if (c != ',') digits += c;
    double v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return v;
}

}  // namespace

int compareGridCells(std::string_view a, std::string_view b) {
    auto na = asNumber(a), nb = asNumber(b);
    if (na && nb) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    // A mixed pair falls back to a byte-wise, case-sensitive text compare, so a number and a word
    // compare as text.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void sortGridRows(BrowseGrid& grid, int column, int order) {
    const auto c = static_cast<std::size_t>(column);
    const bool ascending = order != 2;
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const auto& a, const auto& b) {
        const std::string_view x = c < a.size() ? std::string_view(a[c]) : std::string_view();
        const std::string_view y = c < b.size() ? std::string_view(b[c]) : std::string_view();
        const int cmp = compareGridCells(x, y);
        return ascending ? cmp < 0 : cmp > 0;
    });
}

void applyGridSort(Game& g, BrowseGrid& grid) { sortGridRows(grid, g.sortColumn, g.sortOrder); }

}  // namespace vm
