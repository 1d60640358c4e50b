// What the disc details screen shows of the disc in the disc buffer: its
// cover, title, band, label and studio, quality and commerciality, the track
// list, the income it earned its label, its points, its sales, release dates,
// chart positions and weeks on chart by territory, and the copies made and
// left. Reading it changes no record.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/labelbrowse.h"

namespace vm {

struct Game;

// Columns of the sales table, one row per territory (UK, USA, Europe,
// Oceania, Worldwide): Released, Total Sales, Last Week Sales, This Week
// Pos, Weeks On Chart.
inline constexpr int kDiscSalesColumns = 5;

struct DiscDetailsView {
    std::filesystem::path cover;  // the disc's picture, or the folder's none.jpg
    std::filesystem::path noCover;  // the folder's none.jpg, shown when the cover cannot be read
    std::string name, band, label, studio, quality, commerciality;
    std::string income;  // "N/A" until the disc is on sale somewhere
    std::array<std::array<std::string, kDiscSalesColumns>, 5> sales;
    std::string grandTotalSales, grandTotalWeeklySales;
    std::array<std::string, 6> points;  // UK, US, European, Oceanic, Worldwide, Total
    std::array<std::string, 5> copies;  // delivered: in stock plus sold
    std::array<std::string, 5> inStock;
    BrowseGrid tracks;
};

// The disc buffer's disc (left there); its band, label and studio are read
// into their buffers.
DiscDetailsView discDetailsView(Game& g);

}  // namespace vm
