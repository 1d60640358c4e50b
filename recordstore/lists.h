// Lists of names for the choice lists of the set-up screens, and two lookups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// One entry of a choice list: the text shown and the record it stands for
// (0 for an entry such as "All Styles" that stands for none).
struct ListItem {
    std::string text;
    std::int32_t record = 0;
    friend bool operator==(const ListItem&, const ListItem&) = default;
};
using ItemList = std::vector<ListItem>;

// Each filler clears the list and adds names in record order, trimmed; the
// screen then selects the first item (when there is one). A mode outside the
// ones listed leaves the list empty. Each leaves the last record of its kind
// in that kind's shared buffer.

// Mode 1: every label name.
void fillLabelList(Game& g, Byte mode, ItemList& list);
// Mode 1: every style name; mode 2: "All Styles" first, then every style name.
void fillStyleList(Game& g, Byte mode, ItemList& list);
// Mode 1: every city name; mode 2: the cities of `country`.
void fillCityList(Game& g, Byte mode, Byte country, ItemList& list);
// Mode 1: every nationality word; mode 2: every country name; mode 3: the
// names of the countries of continent `continent` that have at least one city.
void fillCountryList(Game& g, Byte mode, std::string_view continent, ItemList& list);

// True when some city belongs to the country in the country buffer.
bool countryHasCities(Game& g);

// 8 x UK + 10 x North America + 7 x Europe + 5 x Oceania + 3 x Other of the
// band in the band buffer (the world figure before its division by 33).
Long bandRegionScore(const Game& g);

}  // namespace vm
