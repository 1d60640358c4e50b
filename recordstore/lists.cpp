/*
 * Fills the set-up screens' choice lists. Each filler clears the list, returns early for a mode it
 * does not serve, and passes walk a callback. walk reads every record of the kind through its
 * shared buffer and lets the callback add the trimmed text with its record number.
 */
#include "recordstore/lists.h"

#include "recordstore/game.h"
#include "recordstore/territories.h"

namespace vm {

namespace {

// Unlike a search, this walk never stops early: every record from 1 to the end is handed to add.
template <class R, class Add>
void walk(Game& g, R& buffer, Add add) {
    const std::int32_t end = g.store.nextRecord(R::kFile);
    for (std::int32_t n = 1; n < end; ++n) {
        g.store.read(R::kFile, n, buffer);
        add(n, buffer);
    }
}

}  // namespace

void fillLabelList(Game& g, Byte mode, ItemList& list) {
    list.clear();
    if (mode != 1) return;
    walk(g, g.buf.label, [&](std::int32_t n, const LabelRecord& r) { list.push_back({r.name.str(), n}); });
}

void fillStyleList(Game& g, Byte mode, ItemList& list) {
    list.clear();
    if (mode != 1 && mode != 2) return;
    // "All Styles" carries record 0, so a screen can tell it apart from any real style.
    if (mode == 2) list.push_back({"All Styles", 0});
    walk(g, g.buf.style, [&](std::int32_t n, const StyleRecord& r) { list.push_back({r.name.str(), n}); });
}

void fillCityList(Game& g, Byte mode, Byte country, ItemList& list) {
    list.clear();
    if (mode != 1 && mode != 2) return;
    walk(g, g.buf.city, [&](std::int32_t n, const CityRecord& r) {
        // Mode 1 takes every city; mode 2 keeps those whose countryId equals `country`.
        if (mode == 1 || r.countryId == country) list.push_back({r.name.str(), n});
    });
}

void fillCountryList(Game& g, Byte mode, std::string_view continent, ItemList& list) {
    list.clear();
    if (mode < 1 || mode > 3) return;
    walk(g, g.buf.country, [&](std::int32_t n, const CountryRecord& r) {
        // Mode 3 depends on walk reading into g.buf.country, because countryHasCities takes the
        // country id from that buffer. It rereads the whole city file for each country of the
        // continent, so 20 countries and 300 cities cost up to 6000 reads.
        if (mode == 1) list.push_back({r.nationality.str(), n});
        else if (mode == 2) list.push_back({r.name.str(), n});
        else if (r.continent.raw() == continent && countryHasCities(g)) list.push_back({r.name.str(), n});
    });
}

bool countryHasCities(Game& g) {
    const std::int32_t end = g.store.nextRecord(CityRecord::kFile);
    // The id is taken once before the loop; the loop then overwrites g.buf.city, leaving the first
    // matching city or, with none, the last city.
    const Integer country = g.buf.country.id;
    for (std::int32_t n = 1; n < end; ++n) {
        g.store.read(CityRecord::kFile, n, g.buf.city);
        if (g.buf.city.countryId == country) return true;
    }
    return false;
}

Long bandRegionScore(const Game& g) {
    // Scores whatever record was last read into the band buffer.
    return weightedTerritorySum(g.buf.band.reputation);
}

}  // namespace vm
