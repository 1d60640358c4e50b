// What the chart screen shows of one chart: its title and size, the chart
// itself, the coming releases of its market, the market's musical tastes, the
// labels' shares of the week's sales and the twenty records kept for it.
// Reading it changes no record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/labelbrowse.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The weeks of coming releases the chart screen lists, from the coming Sunday.
inline constexpr int kUpcomingWeeks = 6;

struct LabelShare {
    std::string caption;  // "Zephyr Records (12,345 sales)"
    Long sales = 0;
};

struct ChartScreenView {
    std::string title;     // "UK Album Chart"
    std::string sizeText;  // "Top 40"
    // The value of each record slot: the holder, " (", the figure and the
    // slot's closing text ("Signal Harbour (1,234 sales)").
    std::array<std::string, 20> records;
    std::vector<LabelShare> shares;  // the labels holding a share, the largest first (ties in slot order)
    BrowseGrid chart;
    BrowseGrid styles;    // Name and the popularity in the chart's territory
    BrowseGrid upcoming;  // Name, Band, Label, Release Date and the hidden key, earliest first
};

// The chart shown for chart number 0-3 or 5-8 (any other shows nothing but
// its grids' captions). The chart-records record of the chart is left in its
// buffer; the other buffers hold the last records the grids read.
ChartScreenView chartScreenView(Game& g, Byte chartNo);

// The first day of the coming releases: today when it is a Sunday, else the
// next Sunday.
Date upcomingFrom(Date today);

}  // namespace vm
