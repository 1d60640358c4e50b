#include "production/chartscreen.h"

#include <algorithm>

#include "production/chartgrid.h"
#include "production/chartrecords.h"
#include "production/discgrid.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr std::array<const char*, 10> kTitles = {
    "UK Album Chart",  "US Album Chart",  "European Album Chart",  "Oceanic Album Chart",  "",
    "UK Single Chart", "US Single Chart", "European Single Chart", "Oceanic Single Chart", "",
};

// How a record slot's figure is shown and what closes the line.
enum class Figure { Thousands, Plain, Points, Years, Billions };
struct RecordLine {
    Figure figure;
    const char* closing;
};
constexpr std::array<RecordLine, 20> kRecordLines = {{
    {Figure::Thousands, " sales)"},  // most total sales
    {Figure::Thousands, " sales)"},  // this week's biggest seller
    {Figure::Thousands, " sales)"},  // most weekly sales
    {Figure::Plain, ")"},            // most number ones
    {Figure::Thousands, " sales)"},  // most annual sales
    {Figure::Thousands, " weeks)"},  // most weeks, disc
    {Figure::Plain, " weeks)"},      // most weeks this week
    {Figure::Thousands, " weeks)"},  // most weeks, band
    {Figure::Thousands, " weeks)"},  // most weeks, label
    {Figure::Thousands, " points)"}, // most points, disc
    {Figure::Points, " points)"},    // most points this week
    {Figure::Thousands, " points)"}, // most points, band
    {Figure::Thousands, " points)"}, // most points, label
    {Figure::Years, " years)"},      // youngest chart topper
    {Figure::Years, " years)"},      // oldest chart topper
    {Figure::Billions, " sales)"},   // most sales, label
    {Figure::Billions, " sales)"},   // most weekly sales, label
    {Figure::Plain, "%)"},           // highest share, band
    {Figure::Plain, "%)"},           // highest share, disc
    {Figure::Plain, "%)"},           // highest share, label
}};

std::string figureText(Figure f, Long value) {
    const auto v = static_cast<double>(value);
    switch (f) {
    case Figure::Thousands: return formatNumber(v, "###,###,##0");
    case Figure::Points: return formatNumber(v, "##,##0");
    case Figure::Billions: return formatNumber(v, "###,###,###,##0");
    case Figure::Years: return std::to_string(static_cast<Long>(fixPart(v / 365.25)));
    case Figure::Plain: break;
    }
    return std::to_string(value);
}

bool shownChart(Byte chartNo) { return chartNo <= 8 && chartNo != 4; }

}  // namespace

Date upcomingFrom(Date today) {
    const Date day = dateOnly(today);
    const int wd = weekday(day);
    return wd > 1 ? addDays(day, 8 - wd) : day;
}

ChartScreenView chartScreenView(Game& g, Byte chartNo) {
    ChartScreenView v;
    const bool shown = shownChart(chartNo);
    const Byte territory = static_cast<Byte>(chartNo % 5);
    if (shown) {
        v.title = kTitles[chartNo];
        v.sizeText = "Top " + std::to_string(chartSize(chartNo));
    }

    // The records and the shares.
    if (shown && g.store.tryRead(kChartRecsFile, chartNo + 1, g.buf.chartRecords)) {
        const ChartRecordsRecord& r = g.buf.chartRecords;
        for (std::size_t s = 0; s < v.records.size(); ++s) {
            const ChartRecordEntry& e = r.entries[s];
            // A record no one holds yet (no points given before the first Sunday) shows nothing.
            if (e.text.blank() && e.value == 0) continue;
            v.records[s] = shownText(e.text) + " (" + figureText(kRecordLines[s].figure, e.value) +
                           kRecordLines[s].closing;
        }
        for (std::size_t i = 0; i < r.labelIds.size() && r.labelIds[i] != 0; ++i) {
            LabelRecord label;
            std::string name;
            if (g.store.tryRead(kLabelFile, r.labelIds[i], label)) name = shownText(label.name);
            v.shares.push_back({name + " (" + formatNumber(static_cast<double>(r.labelShares[i])) + " sales)",
                                r.labelShares[i]});
        }
        std::stable_sort(v.shares.begin(), v.shares.end(),
                         [](const LabelShare& a, const LabelShare& b) { return a.sales > b.sales; });
    }

    // The musical tastes of the chart's market.
    v.styles = fillStyleGrid(g, {kStyleName, static_cast<Byte>(kStylePopularity + territory)});
    if (!shown) v.styles.rows.clear();
    v.chart = shown ? fillChartGrid(g, chartNo) : fillChartGrid(g, 255);

    // The discs of the chart's kind coming out in its market from the coming
    // Sunday to six weeks after it, earliest first.
    DiscFilterRecord f;
    f.discType = static_cast<Byte>(chartNo < 5 ? 1 : 2);
    f.bandId = 0;
    f.fromDate = upcomingFrom(g.gameDate);
    f.toDate = addDays(f.fromDate, 7 * kUpcomingWeeks);
    f.dateTerritory = static_cast<Byte>(territory + 1);
    v.upcoming = fillDiscGrid(g, shown ? 1 : 0, f, {kDiscName, kDiscBand, kDiscLabel, kDiscReleaseDate, kDiscReleaseKey});
    sortGridRows(v.upcoming, 4, 1);
    return v;
}

}  // namespace vm
