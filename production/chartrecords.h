// The records of each chart: twenty all-time and weekly bests (biggest
// sellers, longest runs, most points, youngest and oldest solo chart-toppers,
// largest shares of a week's sales) and the label market shares of the
// week, shown on the chart screen's statistics. Record n + 1 of the
// chart-records file holds chart n.
#pragma once

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// The record slots of a chart, by index into ChartRecordsRecord.entries.
enum ChartRecordSlot : int {
    kMostTotalSales = 0,        // a disc's total sales, all entries, all-time
    kBiggestSeller = 1,         // a disc's total sales, chart proper, this week
    kMostWeeklySales = 2,       // a disc's weekly sales, all entries, all-time
    kMostNumberOnes = 3,        // a band's number-one albums on the chart (album charts)
    kMostAnnualSales = 4,       // a disc's yearly sales, all entries, all-time
    kMostWeeksDisc = 5,         // a disc's weeks on chart, all entries, all-time
    kMostWeeksThisWeek = 6,     // a disc's weeks on chart, chart proper, this week
    kMostWeeksBand = 7,         // a band's weeks on the chart, all-time
    kMostWeeksLabel = 8,        // a label's weeks on the chart, all-time
    kMostPointsDisc = 9,        // a disc's points, all entries, all-time
    kMostPointsThisWeek = 10,   // a disc's points, chart proper, this week
    kMostPointsBand = 11,       // a band's points in the territory, all-time
    kMostPointsLabel = 12,      // a label's points in the territory, all-time
    kYoungestChartTopper = 13,  // a solo artist's age in days at number one, lowest
    kOldestChartTopper = 14,    // a solo artist's age in days at number one, highest
    kMostSalesLabel = 15,       // a label's sales of the chart's kind in the territory, all-time
    kMostWeeklySalesLabel = 16, // a label's sales this week in the chart proper, all-time
    kHighestBandShare = 17,     // a band's percentage of a week's chart-proper sales, all-time
    kHighestDiscShare = 18,     // the number one's percentage of a week's chart-proper sales
    kHighestLabelShare = 19,    // a label's percentage of a week's chart-proper sales, all-time
};

// New game: records 1 to 10 of the chart-records file, each wholly zero
// (every number 0, every text 68 zero characters).
void resetChartRecords(Game& g);

// Updates the records of chart chartNo from its chart file, sorted in this
// week's order, and from every band and label; writes record chartNo + 1.
// Charts 4 and 9 keep no records (nothing is done for them).
void updateChartRecords(Game& g, Byte chartNo);

// Adds `amount` to a week's total and to the share of the label in the label
// buffer, which takes the first free of the 100 label slots when it has none
// (with every slot taken, only the total grows).
void addLabelChartShare(Game& g, ChartRecordsRecord& record, Long amount);

}  // namespace vm
