/*
 * Builds the chart screen's two browse grids. fillChartGrid walks the open chart file in its
 * sorted order, reading each entry's disc, band and label into the shared buffers of g to make one
 * row per position. fillStyleGrid reads every style under the columns the caller's codes pick.
 * Each row ends with a record number after its visible cells.
 */
#include "production/chartgrid.h"

#include <algorithm>
#include <vector>

#include "production/chartrecords.h"
#include "production/charts.h"
#include "production/sales.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

struct Column {
    const char* header;
    int width;
};
// The chart grid's eight visible columns. The unnamed second one holds the movement.
constexpr std::array<Column, 8> kChartColumns = {{
    {"Pos", 300}, {"", 300}, {"Wks", 500}, {"Name", 2000}, {"Band", 2000}, {"Label", 2000}, {"Sales", 900},
    {"Cert", 500},
}};

}  // namespace

std::string certificationMark(Byte chartNo, Long totalSales) {
    const CertificationLevels c = certificationLevels(static_cast<Byte>(chartNo % 5));
    // From the top down: a territory without a silver level (held as
    // 50,000,000) still shows gold and platinum.
    if (totalSales >= c.platinum) {
        // k counts whole platinum levels. With a level of 300,000, sales of 650,000 give k = 2 and
        // "P(2)".
        const Long k = totalSales / c.platinum;
        return k == 1 ? std::string("P") : "P(" + std::to_string(k) + ")";
    }
    if (totalSales >= c.gold) return "G";
    if (totalSales >= c.silver) return "S";
    return {};
}

BrowseGrid fillChartGrid(Game& g, Byte chartNo) {
    BrowseGrid grid;
    // Headers and widths go in before the range check, so an out-of-range chart still gives a grid
    // with its columns and no rows.
    for (const Column& c : kChartColumns) {
        grid.headers.emplace_back(c.header);
        grid.widths.push_back(c.width);
    }
    if (chartNo > 9) return grid;
    // Switches files only when another chart is open. Only finish reopens that chart; if an error
    // cuts the walk short, it is left closed.
    ChartFileUse chart(g, chartNo);
    const Long rows = std::min<Long>(chart.entries(), chartSize(chartNo));
    for (Long i = 1; i <= rows; ++i) {
        g.store.read(kChartFile, static_cast<std::int32_t>(i), g.buf.chartEntry);
        const ChartEntryRecord& e = g.buf.chartEntry;
        // A disc that cannot be read drops its row but not its number, so Pos can skip a value.
        if (!g.store.tryRead(kDiscFile, e.discId, g.buf.disc)) continue;
        const DiscRecord& d = g.buf.disc;
        // An entry's territory past 4 is read as territory 4.
        const std::size_t t = std::min<std::size_t>(e.territory, 4);
        // weeks == 1 marks a disc's first week, whatever its last position says.
        const Integer weeks = t < d.chartWeeks.size() ? d.chartWeeks[t] : Integer{0};
        std::string movement;
        if (weeks == 1) movement = "NE";
        else if (e.lastPosition == i) movement = "-";
        else movement = std::to_string(e.lastPosition);
        grid.rows.push_back({std::to_string(i), movement, std::to_string(weeks), shownText(d.title),
                             shownName(g.store, kBandFile, d.bandId, g.buf.band), shownName(g.store, kLabelFile, d.labelId, g.buf.label),
                             formatNumber(static_cast<double>(d.weeklySales[t])),
                             certificationMark(chartNo, d.totalSales[t]), std::to_string(d.id)});
    }
    chart.finish();
    return grid;
}

BrowseGrid fillStyleGrid(Game& g, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) {
        if (code == kStyleName) return GridColumn{"Name", 2000};
        const bool popularity = code >= kStylePopularity && code < kStylePopularity + 5;
        return popularity ? GridColumn{"Popularity", 500} : GridColumn{};
    });
    const std::int32_t next = nextRecord(g, kStyleFile);
    for (std::int32_t r = 1; r < next; ++r) {
        g.store.read(kStyleFile, r, g.buf.style);
        const StyleRecord& s = g.buf.style;
        std::vector<std::string> row;
        // A code with no column of its own still adds an empty cell, so the row keeps one cell per
        // code in used.
        for (Byte code : used) {
            if (code == kStyleName) row.push_back(shownText(s.name));
            else if (code >= kStylePopularity && code < kStylePopularity + 5)
                row.push_back(std::to_string(s.popularity[code - kStylePopularity]) + "%");
            else row.emplace_back();
        }
        // The record number goes after the visible cells, so it takes no header.
        row.push_back(std::to_string(s.id));
        grid.rows.push_back(std::move(row));
    }
    sortGridRows(grid, 1, 2);
    return grid;
}

}  // namespace vm
