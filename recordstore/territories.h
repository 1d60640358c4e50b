// The five territories of the game, always in this order: 0 United Kingdom,
// 1 North America, 2 Europe, 3 Oceania, 4 Other Territories. The territory of
// a country, the markets ordered outwards from a home country, and the world
// figure of five per-territory values.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

inline constexpr int kTerritoryCount = 5;

// Weights of the territories in a world figure.
inline constexpr std::array<Long, 5> kTerritoryWeights = {8, 10, 7, 5, 3};

// 8 x UK + 10 x North America + 7 x Europe + 5 x Oceania + 3 x Other
// (0 to 3300 for values of 0 to 100).
Long weightedTerritorySum(const std::array<Byte, 5>& values);
// The world figure: the weighted sum / 33 to the nearest whole number, a half
// going to the even neighbour.
Byte worldFigure(const std::array<Byte, 5>& values);

// The territory of a country from its continent code and trimmed name: "E"
// with "England", "Scotland", "Wales" or "Northern Ireland" is the United
// Kingdom, any other "E" Europe, "N" North America, "O" Oceania, "S", "F" and
// "A" Other Territories; -1 for any other continent code.
int territoryOfCountry(std::string_view continent, std::string_view name);

// The name of a continent code: "E" Europe, "N" North America, "S" South
// America, "O" Oceania, "F" Africa, "A" Asia; empty for any other code.
std::string_view continentName(std::string_view code);
// The adjective of a continent code, capitalised as a name is: "European",
// "North American", "Oceanic", ...; empty for any other code.
std::string_view continentAdjective(std::string_view code);
// The continents as the continent lists show them, in their order.
inline constexpr std::array<std::string_view, 6> kContinentCaptions = {
    "Africa", "Asia", "Europe", "North America", "Oceania", "South America"};
// The one-letter continent code of a caption (blanks at either end ignored);
// empty for any other text.
std::string_view continentCodeOf(std::string_view caption);

// The five territories ordered from a home country outwards (home first);
// nothing for a continent code that maps to no territory.
std::optional<std::array<int, 5>> marketsFromHome(std::string_view continent, std::string_view name);

}  // namespace vm
