/*
 * Maps continent codes and country names to the five territory numbers, gives the names and
 * adjectives of continent codes, orders markets outwards from a home territory, and reduces five
 * per-territory values to one weighted world figure. worldFigure builds on weightedTerritorySum,
 * and marketsFromHome on territoryOfCountry, so the numbering 0 to 4 is shared by all of them.
 */
#include "recordstore/territories.h"

#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

// Example: values {100, 50, 0, 20, 10} give 800 + 500 + 0 + 100 + 30 = 1430.
Long weightedTerritorySum(const std::array<Byte, 5>& values) {
    Long sum = 0;
    for (std::size_t t = 0; t < 5; ++t) sum += kTerritoryWeights[t] * values[t];
    return sum;
}

Byte worldFigure(const std::array<Byte, 5>& values) {
    // 33 is the sum of the five weights, so equal values in every territory come back unchanged:
    // all 60 give 1980 / 33 = 60.
    return toByte(static_cast<double>(weightedTerritorySum(values)) / 33.0);
}

// Only "E" looks at the name, which must match exactly, so a name with blanks or another spelling
// falls to Europe (2).
int territoryOfCountry(std::string_view continent, std::string_view name) {
    if (continent == "E") {
        const bool uk = name == "England" || name == "Scotland" || name == "Wales" || name == "Northern Ireland";
        return uk ? 0 : 2;
    }
    if (continent == "N") return 1;
    if (continent == "O") return 3;
    if (continent == "S" || continent == "F" || continent == "A") return 4;
    return -1;
}

std::string_view continentName(std::string_view code) {
    if (code == "E") return "Europe";
    if (code == "N") return "North America";
    if (code == "S") return "South America";
    if (code == "O") return "Oceania";
    if (code == "F") return "Africa";
    if (code == "A") return "Asia";
    return "";
}

std::string_view continentAdjective(std::string_view code) {
    if (code == "E") return "European";
    if (code == "N") return "North American";
    if (code == "S") return "South American";
    if (code == "O") return "Oceanic";
    if (code == "F") return "African";
    if (code == "A") return "Asian";
    return "";
}

std::optional<std::array<int, 5>> marketsFromHome(std::string_view continent, std::string_view name) {
    // The enumerators take 0 to 4 in territory order, so each case label matches a value of
    // territoryOfCountry and its -1 falls to default.
    enum { UK, NA, EU, OC, OT };
    switch (territoryOfCountry(continent, name)) {
        case UK: return std::array<int, 5>{UK, EU, NA, OC, OT};
        case EU: return std::array<int, 5>{EU, UK, NA, OC, OT};
        case NA: return std::array<int, 5>{NA, UK, OC, EU, OT};
        case OC: return std::array<int, 5>{OC, NA, UK, EU, OT};
        case OT: return std::array<int, 5>{OT, OC, EU, UK, NA};
        default: return std::nullopt;
    }
}

// Unlike the other lookups, the caption is trimmed first, so " Europe " gives "E"; the returned
// views point at literals, not at the temporary trimmed copy.
std::string_view continentCodeOf(std::string_view caption) {
    const std::string t = trimmed(caption);
    if (t == "Europe") return "E";
    if (t == "Asia") return "A";
    if (t == "Oceania") return "O";
    if (t == "North America") return "N";
    if (t == "South America") return "S";
    if (t == "Africa") return "F";
    return {};
}

}  // namespace vm
