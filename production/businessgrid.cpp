/*
 * Fills the browse grids that list businesses and handles their row and header clicks. Each
 * business record is read into the business buffer, checked against the filter, and turned into
 * one row of texts for the layout's column codes. The record number goes last in each row, so a
 * later row click can read that business back. Place, owner and capacity cells are read through
 * the shared city, country, label and business buffers.
 */
#include "production/businessgrid.h"

#include <vector>

#include "engine/gridsort.h"
#include "production/business.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// Each entry pairs a column code with its header text and a number; columnOf finds the entry by
// code when a layout sets the columns.
constexpr CodedColumn kColumns[] = {
    {kBusinessName, "Name", 2200},         {kBusinessType, "Type", 1500},
    {kBusinessCity, "City", 1500},         {kBusinessCountry, "Country", 1400},
    {kBusinessContinent, "Continent", 1450}, {kBusinessQuality, "Quality", 650},
    {kBusinessLabel, "Label", 1700},       {kBusinessCapacity, "Capacity", 2000},
};

bool passes(const BusinessRecord& b, const BusinessGridFilter& f) {
    // A grid with no owner hides businesses still being built; an owner's grid shows them.
    if (f.ownerLabelId == 0 && b.openFlag == 0) return false;
    // Filter types are shifted by one so 0 can mean any type: a studio is 1, a plant 2, a firm 3.
    if (f.type != 0 && b.businessType + 1 != f.type) return false;
    if (f.ownerLabelId != 0 && b.ownerLabelId != f.ownerLabelId) return false;
    return true;
}

// City, country and continent of the business buffer's business; empty
// where the world holds no such record.
struct Place {
    std::string city, country, continent;
};
Place placeOf(Game& g) {
    Place p;
    if (!g.store.tryRead(kCityFile, g.buf.business.cityId, g.buf.city)) return p;
    p.city = shownText(g.buf.city.name);
    if (!g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country)) return p;
    p.country = shownText(g.buf.country.name);
    p.continent = std::string(continentName(g.buf.country.continent.str()));
    return p;
}

std::string ownerText(Game& g, Integer owner) {
    if (owner == 0) return "Independent";
    if (!g.store.tryRead(kLabelFile, owner, g.buf.label)) return {};
    return shownText(g.buf.label.name);
}

std::string capacityText(Game& g) {
    switch (g.buf.business.businessType) {
    case kManufacturingPlant: return formatNumber(static_cast<double>(getPlantCapacity(g))) + " per day";
    case kDistributionFirm: return formatNumber(static_cast<double>(getDistributorCapacity(g))) + " per day";
    default: return "N/A";
    }
}

}  // namespace

std::string businessTypeText(Byte type) {
    switch (type) {
    case kStudio: return "Studio";
    case kManufacturingPlant: return "Manufacturing Plant";
    case kDistributionFirm: return "Distribution Plant";
    default: return {};
    }
}

GridLayout chooserLayout(Byte criteria) {
    if (criteria == kChooseStudio) return {80, 86, 82, 83, 84, 85};
    return {80, 86, 83, 87};
}

BusinessGridFilter chooserFilter(Byte criteria) {
    BusinessGridFilter f;
    // Criteria match business types, so adding one gives the filter's type: criteria 1 (plant)
    // filters type 2.
    f.type = static_cast<Byte>(criteria + 1);
    return f;
}

BrowseGrid fillBusinessGrid(Game& g, Byte mode, const BusinessGridFilter& filter, const GridLayout& layout) {
    BrowseGrid grid;
    // The codes actually used come back in layout order, and each row is built in that order.
    const std::vector<Byte> used = setGridColumns(grid, layout, [](Byte code) { return columnOf(kColumns, code); });
    if (mode == 1) {
        const std::int32_t next = nextRecord(g, kBusinessFile);
        for (std::int32_t n = 1; n < next; ++n) {
            // The record goes into the business buffer because placeOf and capacityText read it
            // from there.
            g.store.read(kBusinessFile, n, g.buf.business);
            if (!passes(g.buf.business, filter)) continue;
            // The reference stays valid while the row is built, since the later reads go to the
            // city, country and label buffers, not the business one.
            const BusinessRecord& b = g.buf.business;
            const Place place = placeOf(g);
            std::vector<std::string> row;
            row.reserve(used.size() + 1);
            for (Byte code : used) {
                switch (code) {
                case kBusinessName:
                    row.push_back(shownText(b.name) + (b.openFlag == 0 ? " (In Construction)" : ""));
                    break;
                case kBusinessType: row.push_back(businessTypeText(b.businessType)); break;
                case kBusinessCity: row.push_back(place.city); break;
                case kBusinessCountry: row.push_back(place.country); break;
                case kBusinessContinent: row.push_back(place.continent); break;
                case kBusinessQuality: row.push_back(std::to_string(b.quality) + "%"); break;
                case kBusinessLabel: row.push_back(ownerText(g, b.ownerLabelId)); break;
                case kBusinessCapacity: row.push_back(capacityText(g)); break;
                default: row.emplace_back(); break;
                }
            }
            // The hidden record number is the row's last cell.
            row.push_back(std::to_string(n));
            grid.rows.push_back(std::move(row));
        }
    }
    // Rows are sorted by the first column ascending once every row is in.
    sortGridRows(grid, 0, 1);
    return grid;
}

NextScreen openBusinessDetails(Game& g, const BrowseGrid& grid, int row) {
    // A value below 1 means the row is outside the grid or names no business, and nothing opens.
    const std::int32_t n = rowRecord(grid, row);
    if (n < 1) return NextScreen::none();
    if (!g.store.tryRead(kBusinessFile, n, g.buf.business)) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmBusinessDetails);
    // The clicking screen is remembered as the way back from the details.
    next.rememberLast = true;
    return next;
}

void sortBusinessGrid(Game& g, BrowseGrid& grid, int column) {
    // The shared sort column and order are stepped first, then applied to this grid.
    headerClick(g, column);
    applyGridSort(g, grid);
}

}  // namespace vm
