/*
 * Builds, sorts and opens disc grids. fillDiscGrid scans every disc record, keeps those with a
 * band that pass the filter, and emits one text cell per chosen column code, then the record
 * number. The date a disc is tested and shown by comes from its first release date or from one
 * territory's date. A row click reads that record into the disc buffer and moves to the details
 * screen. A header click goes through the shared header sort.
 */
#include "production/discgrid.h"

#include <vector>

#include "engine/gridsort.h"
#include "production/releasedates.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// Each entry is a column code, its caption and its width; the release key column has no caption
// and width 0, so it stays hidden.
constexpr CodedColumn kColumns[] = {
    {kDiscName, "Name", 2800},          {kDiscBand, "Band", 2500},           {kDiscTypeColumn, "Disc Type", 1000},
    {kDiscLabel, "Label", 2500},        {kDiscReleaseDate, "Release Date", 1250}, {kDiscReleaseKey, "", 0},
};

// A date on or before 1 January 1900 (whatever its time of day) is no date.
bool hasDate(Date d) { return dateOnly(d) > notSetDate(); }

// The date a disc grid tests and shows.
Date discDate(const Game& g, Byte dateTerritory) {
    // Territory 0 asks for the first release date across territories.
    if (dateTerritory == 0) return firstReleaseDate(g);
    if (dateTerritory <= 5) return g.buf.disc.releaseDates[dateTerritory - 1u];
    // Any other value gives the not-set date, which fails every filter whose from date lies after
    // it.
    return notSetDate();
}

Long releaseKey(Date d) {
    if (!hasDate(d)) return kUnreleasedDiscKey;
    // E.g. 31 January 2000 gives 30; an undated disc takes the far key, so it sorts after every
    // real date.
    return daysBetween(dateSerial(2000, 1, 1), d);
}

}  // namespace

BrowseGrid fillDiscGrid(Game& g, Byte mode, const DiscFilterRecord& filter, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kColumns, code); });
    // Any mode but 1 returns the columns with no rows.
    if (mode != 1) return grid;
    const std::int32_t next = nextRecord(g, kDiscFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kDiscFile, n, g.buf.disc);
        const DiscRecord& d = g.buf.disc;
        // A disc with no band is never listed, whatever the filter.
        if (d.bandId == 0 || (filter.bandId != 0 && d.bandId != filter.bandId)) continue;
        // The filter counts types from 1 and the disc from 0, so filter 1 matches albums (type 0)
        // and 2 singles.
        if (filter.discType != 0 && filter.discType != d.discType + 1) continue;
        const Date date = discDate(g, filter.dateTerritory);
        // Both ends of the date range are included.
        if (date < filter.fromDate || filter.toDate < date) continue;
        std::vector<std::string> row;
        row.reserve(used.size() + 1);
        for (Byte code : used) {
            switch (code) {
            case kDiscName: row.push_back(shownText(d.title)); break;
            case kDiscBand:
                row.push_back(shownName(g.store, kBandFile, d.bandId, g.buf.band));
                break;
            case kDiscTypeColumn: row.emplace_back(d.discType == 0 ? "Album" : "Single"); break;
            case kDiscLabel:
                if (d.labelId == 0) row.emplace_back("Unknown");
                else row.push_back(shownName(g.store, kLabelFile, d.labelId, g.buf.label));
                break;
            case kDiscReleaseDate: row.push_back(hasDate(date) ? shortDate(date) : "Unreleased"); break;
            case kDiscReleaseKey: row.push_back(std::to_string(releaseKey(date))); break;
            default: row.emplace_back(); break;
            }
        }
        // The record number goes last, after the coded columns, so a clicked row can be mapped
        // back to its disc.
        row.push_back(std::to_string(n));
        grid.rows.push_back(std::move(row));
    }
    sortGridRows(grid, 1, 1);
    return grid;
}

NextScreen openDiscDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    // Rows with no valid record number open nothing.
    if (n < 1) return NextScreen::none();
    if (!g.store.tryRead(kDiscFile, n, g.buf.disc)) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmDiscDetails);
    // Marks the clicking screen as the way back from the details.
    next.rememberLast = true;
    return next;
}

void sortDiscGrid(Game& g, BrowseGrid& grid, int index) {
    headerClick(g, index);
    applyGridSort(g, grid);
}

}  // namespace vm
