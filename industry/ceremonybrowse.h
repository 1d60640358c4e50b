// The ceremony browser: every ceremony of the world, one ceremony's standing
// and its yearly editions, and one edition's awards with their nominees and
// winners. Read only; texts are ready to show (UTF-8).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// A ceremony grid: the columns "Name" (3000 twips) and "Country" (2500) and
// the record number hidden after them, in record order (never sorted).
// Mode 1: one row per ceremony template. Mode 2: one row per edition of the
// ceremony in the ceremony buffer (found by its full name), named with its
// year. Another mode gives no rows.
BrowseGrid fillCeremonyGrid(Game& g, Byte mode);

// A click on the browser's row: reads that ceremony into the ceremony buffer
// and leads to its details. A row outside the grid leads nowhere.
NextScreen openCeremonyDetails(Game& g, const BrowseGrid& grid, int row);
// A click on a row of the details screen's editions: reads that edition into
// the ceremony buffer and leads to it. A row outside the grid leads nowhere.
NextScreen openHistoricalCeremony(Game& g, const BrowseGrid& grid, int row);

// The ceremony details screen for the ceremony in the ceremony buffer.
struct CeremonyDetails {
    std::string title;
    // UK, North America, Europe, Oceania, Other Territories: "72%".
    std::array<std::string, 5> reputation;
    std::string country;
    BrowseGrid editions;  // mode 2
};
CeremonyDetails ceremonyDetails(Game& g);

// The historical details screen for the edition in the ceremony buffer: its
// title with the year, its date in the short form, and the names of its
// awards in slot order up to the first empty slot.
struct HistoricalCeremony {
    std::string title;
    std::string date;
    std::vector<std::string> awards;
};
HistoricalCeremony historicalCeremony(Game& g);

// The nominee lines and the winner line of award `index` of the edition in
// the ceremony buffer (the award is read into the award buffer). An award
// without nominees lists only "Not yet announced", which is also the winner
// line until the ceremony day.
struct AwardNominees {
    std::vector<std::string> lines;
    std::string winner;
};
AwardNominees awardNominees(Game& g, int index);

}  // namespace vm
