// The business grid: studios, manufacturing plants and distribution firms in
// one kind of grid, shown by a label's facility list, the business search and
// the chooser through which the player picks the studio, plant or firm for a
// disc. The caller picks the columns by code and the rows by a filter; a row
// click opens the business's details, a header click sorts.
#pragma once

#include <array>
#include <string>

#include "engine/labelbrowse.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Column codes of a business grid.
enum BusinessGridColumn : Byte {
    kBusinessName = 80,       // the name, " (In Construction)" after it until it opens
    kBusinessType = 81,       // "Studio", "Manufacturing Plant", "Distribution Plant"
    kBusinessCity = 82,
    kBusinessCountry = 83,
    kBusinessContinent = 84,
    kBusinessQuality = 85,    // "72%"
    kBusinessLabel = 86,      // the owner, "Independent" for none
    kBusinessCapacity = 87,   // "240,000 per day"; a studio "N/A"
};

using GridLayout = std::array<Byte, 10>;

// Which businesses a grid lists. With no owner (0) only open businesses of
// every label are listed; with an owner only that label's, open or being
// built. The type is 0 for any, else the business type + 1.
struct BusinessGridFilter {
    Integer ownerLabelId = 0;
    Byte type = 0;
};

// The layouts of the callers.
inline constexpr GridLayout kFacilityListLayout = {80, 82, 83, 84, 85};
inline constexpr GridLayout kBusinessSearchLayout = {80, 81, 82, 83, 84, 85};

// The chooser's purpose (its `criteria`).
enum ChooserCriteria : Byte { kChooseStudio = 0, kChoosePlant = 1, kChooseFirm = 2 };
// The chooser's layout and filter by its criteria: a studio 80, 86, 82, 83,
// 84, 85; a plant or firm 80, 86, 83, 87; any open business of the kind.
GridLayout chooserLayout(Byte criteria);
BusinessGridFilter chooserFilter(Byte criteria);

// Fills a business grid: one column per non-zero code (the hidden record
// number after them), one row per business record that passes the filter,
// in record order, then sorted by the first column ascending. Only mode 1
// lists businesses. A business whose city (or the city's country) is not a
// record of the world shows empty place cells. The business, city, country
// and label buffers hold the last ones read.
BrowseGrid fillBusinessGrid(Game& g, Byte mode, const BusinessGridFilter& filter, const GridLayout& layout);

// A row click: that row's business is read into the business buffer and its
// details open, with the clicking screen as the way back. A row outside the
// grid, or one naming no business, opens nothing.
NextScreen openBusinessDetails(Game& g, const BrowseGrid& grid, int row);

// Header `column` was clicked: the shared sort pair steps (the same column
// alternates the order, another starts ascending) and the grid is sorted by
// it; numbers ("72%", "1,000 per day") sort as numbers.
void sortBusinessGrid(Game& g, BrowseGrid& grid, int column);

// The words of a business type on the business screens.
std::string businessTypeText(Byte type);  // "Studio", "Manufacturing Plant", "Distribution Plant"

}  // namespace vm
