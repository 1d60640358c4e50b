// Recorded music and its trade: discs, businesses, chart entries, chart records.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// An album or single of any label.
struct DiscRecord {
    static constexpr int kFile = 19, kLength = 399;
    static constexpr int kMaxTracks = 20;
    Integer id = 0;
    Text<50> title;
    Text<25> picture;  // cover under images/discs; blank = the default cover
    std::array<Byte, 5> hype{};
    std::array<Integer, 5> points{};
    std::array<Byte, 5> potential{};
    std::array<Long, 5> totalSales{};
    std::array<Long, 5> yearSales{};
    std::array<Long, 5> weeklySales{};
    std::array<Long, 5> stock{};
    std::array<Long, 5> pressQuantity{};
    std::array<Integer, 5> distributorIds{};
    std::array<Long, 5> reserved207{};
    std::array<Byte, 4> chartPosition{};
    std::array<Integer, 4> chartWeeks{};
    std::array<Byte, 5> peakPosition{};  // 0 = never charted
    std::array<Date, 5> releaseDates{};  // 1 Jan 1900 (or 0) = not released there
    Byte discType = 0;  // 0 album, 1 single
    Byte quality = 0;
    Byte commerciality = 0;
    Byte reserved287 = 0;
    Integer studioId = 0;
    Integer bandId = 0;
    Integer discValue = 0;
    Integer labelId = 0;
    Currency income;
    std::array<Long, kMaxTracks> songIds{};
    Byte trackCount = 0;
    Byte tracksRecorded = 0;
    std::array<Byte, 5> reserved386{};
    Date plannedEndDate;
    VM_FIELDS(id, title, picture, hype, points, potential, totalSales, yearSales, weeklySales, stock, pressQuantity,
              distributorIds, reserved207, chartPosition, chartWeeks, peakPosition, releaseDates, discType, quality,
              commerciality, reserved287, studioId, bandId, discValue, labelId, income, songIds, trackCount,
              tracksRecorded, reserved386, plannedEndDate)
};

// A recording studio, manufacturing plant or distribution firm.
struct BusinessRecord {
    static constexpr int kFile = 24, kLength = 66;
    Integer id = 0;
    Text<50> name;
    Byte businessType = 0;  // 0 studio, 1 plant, 2 distributor
    Integer cityId = 0;
    Byte quality = 0;
    Integer ownerLabelId = 0;  // 0 = independent
    Integer openFlag = 0;      // -1 once open for business
    Integer unusedValue = 0;
    Long runningCost = 0;      // pounds a month, charged on day 10
    VM_FIELDS(id, name, businessType, cityId, quality, ownerLabelId, openFlag, unusedValue, runningCost)
};

// The number of entries in the chart proper of chart 0-9 (chart n = disc
// type x 5 + territory): 40 in each album chart; 75, 100, 75, 40 and 20 in
// the singles charts of the UK, the US, Europe, Oceania and the Other
// Territories. 0 for any other number.
constexpr int chartSize(int chartNo) {
    constexpr std::array<int, 10> kSizes = {40, 40, 40, 40, 40, 75, 100, 75, 40, 20};
    return chartNo >= 0 && chartNo < 10 ? kSizes[static_cast<std::size_t>(chartNo)] : 0;
}

// One disc in one of the ten charts (chart n = disc type x 5 + territory).
struct ChartEntryRecord {
    static constexpr int kFile = 36, kLength = 9;
    // The last position an entry remembers (a disc's chart positions too):
    // from position 200 on it has none (0).
    static constexpr int kMostLastPosition = 199;
    Long entryNo = 0;
    Byte lastPosition = 0;
    Integer discId = 0;
    Byte hypeAtEntry = 0;
    Byte territory = 0;
    VM_FIELDS(entryNo, lastPosition, discId, hypeAtEntry, territory)
};

struct ChartRecordEntry {
    static constexpr int kLength = 76;
    Long value = 0;
    Long value2 = 0;
    Text<68> text;
    VM_FIELDS(value, value2, text)
};

// The all-time records of one chart; record n + 1 holds chart n.
struct ChartRecordsRecord {
    static constexpr int kFile = 37, kLength = 2125;
    Byte chartNo = 0;  // always 0
    std::array<ChartRecordEntry, 20> entries{};
    std::array<Long, 101> labelShares{};  // slot 100 is the total
    std::array<Integer, 100> labelIds{};
    VM_FIELDS(chartNo, entries, labelShares, labelIds)
};

}  // namespace vm
