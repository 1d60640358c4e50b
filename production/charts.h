// The ten chart files (chart number = disc type x 5 + territory: 0-4 the
// album charts, 5-9 the singles charts of the United Kingdom, North America,
// Europe, Oceania and Other Territories). Each holds one entry per disc
// released in its territory, kept in last week's sales order so that the
// record number is the chart position. One chart file is open at a time.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// What boostChartedDiscs raises: every disc of the label buffer in the
// chart, the discs of the band buffer, or only the disc in the disc buffer.
enum ChartBoostMode : Byte { kBoostLabelDiscs = 0, kBoostBandDiscs = 1, kBoostCurrentDisc = 2 };

// Keeps one chart file open while an operation walks it. A chart the caller
// already has open is used as it is; otherwise it is opened, and finish()
// closes it and opens again the chart the caller had open before, if any.
class ChartFileUse {
public:
    ChartFileUse(Game& g, int chartNo);
    ~ChartFileUse();  // on an error path: closes without reporting
    ChartFileUse(const ChartFileUse&) = delete;
    ChartFileUse& operator=(const ChartFileUse&) = delete;
    // The number of entries of the chart.
    Long entries() const;
    // Puts the chart on disk and gives the caller's chart back.
    void finish();

private:
    Game& g_;
    int previous_ = -1;  // the chart open before, -1 for none
    bool opened_ = false;
    bool done_ = false;
};

// The number of the open chart file, -1 when none is open.
int openChartNumber(Game& g);

// Appends the entry buffer to chart file chartNo, its entry number set to
// the record it takes. A chart number outside 0-9 writes nothing.
void appendChartEntry(Game& g, Byte chartNo);
// Enters the disc buffer's disc into its chart of the territory (0-4): its
// last position the disc's stored chart position there (0 for Other
// Territories), its hype at entry the disc's hype there.
void addDiscToChart(Game& g, Byte territory);
// The disc buffer's position in chart chartNo as text, "N/A" within seven
// days of its release there or when it is not among the first 100.
std::string getChartPosition(Game& g, Byte chartNo);
// Moves by `amount` (kept within 0-100) the hype, in the chart's territory,
// of the discs of chart chartNo that belong to the label buffer's label,
// chosen by mode (ChartBoostMode). openFile tells whether the caller
// expects the chart to be opened here; either way chart chartNo is the one
// walked (read from its file when it is not the open chart), and the chart
// the caller has open stays open. Leaves the last disc read in the disc
// buffer; the chart entry buffer is left as it was.
void boostChartedDiscs(Game& g, Byte mode, Byte chartNo, Integer amount, bool openFile);
// The quarterly trim of all ten charts: positions 1 to 199 stay; from 200 on
// only the discs that have not sold in the chart's territory stay, renumbered
// from 200. Each file is rebuilt through the store's compaction, so a
// failure leaves it as it was.
void tidyCharts(Game& g);

}  // namespace vm
