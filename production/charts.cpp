#include "production/charts.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace {

// Positions a trim always keeps; from the next one on only unsold discs stay.
constexpr Long kTrimKeeps = 199;
// Positions searched for a disc's place.
constexpr Long kPositionsShown = 100;

bool validChart(int chartNo) { return chartNo >= 0 && chartNo < kChartFileCount; }

}  // namespace

int openChartNumber(Game& g) {
    if (!g.store.isOpen(kChartFile)) return -1;
    // chart<n>.wrk in the game's folder.
    const auto& path = g.store.file(kChartFile).path();
    const std::string name = path.filename().string();
    if (name.size() != 10 || !name.starts_with("chart") || !name.ends_with(".wrk")) return -1;
    const int n = name[5] - '0';
    if (n < 0 || n >= kChartFileCount || path != chartFilePath(g, n)) return -1;
    return n;
}

ChartFileUse::ChartFileUse(Game& g, int chartNo) : g_(g) {
    const int open = openChartNumber(g);
    if (open == chartNo) return;
    previous_ = open;
    openChartFile(g, chartNo);
    opened_ = true;
}

ChartFileUse::~ChartFileUse() {
    if (done_ || !opened_) return;
    try {
        closeChartFile(g_);
    } catch (...) {
        // Already on an error path; that error is the one reported.
    }
}

Long ChartFileUse::entries() const { return nextRecord(g_, kChartFile) - 1; }

void ChartFileUse::finish() {
    if (done_) return;
    done_ = true;
    if (!opened_) return;
    closeChartFile(g_);
    if (previous_ >= 0) openChartFile(g_, previous_);
}

void appendChartEntry(Game& g, Byte chartNo) {
    if (!validChart(chartNo)) return;
    ChartFileUse chart(g, chartNo);
    ChartEntryRecord& e = g.buf.chartEntry;
    e.entryNo = nextRecord(g, kChartFile);
    g.store.write(kChartFile, e.entryNo, e);
    chart.finish();
}

void addDiscToChart(Game& g, Byte territory) {
    const DiscRecord& d = g.buf.disc;
    if (territory > 4) return;
    ChartEntryRecord& e = g.buf.chartEntry;
    e = ChartEntryRecord{};
    e.lastPosition = territory < 4 ? d.chartPosition[territory] : Byte{0};
    e.territory = territory;
    e.discId = d.id;
    e.hypeAtEntry = d.hype[territory];
    appendChartEntry(g, static_cast<Byte>(d.discType * 5 + territory));
}

std::string getChartPosition(Game& g, Byte chartNo) {
    const DiscRecord& d = g.buf.disc;
    const int t = chartNo - 5 * d.discType;
    // A disc is placed from its eighth day in the territory on; territory 4
    // and a chart of the other kind are looked up whatever the date.
    const Date released = t >= 0 && t <= 3 ? d.releaseDates[static_cast<std::size_t>(t)] : Date{};
    if (addDays(released, 7) > g.gameDate) return "N/A";
    if (!validChart(chartNo)) return "N/A";
    ChartFileUse chart(g, chartNo);
    const Long last = std::min(chart.entries(), kPositionsShown);
    std::string position = "N/A";
    for (Long p = 1; p <= last; ++p) {
        g.store.read(kChartFile, p, g.buf.chartEntry);
        if (g.buf.chartEntry.discId == d.id) {
            position = std::to_string(p);
            break;
        }
    }
    chart.finish();
    return position;
}

void boostChartedDiscs(Game& g, Byte mode, Byte chartNo, Integer amount, [[maybe_unused]] bool openFile) {
    if (!validChart(chartNo)) return;
    static const long kLabelAt = fieldOffset<DiscRecord>("labelId");
    static const long kBandAt = fieldOffset<DiscRecord>("bandId");
    const Integer remembered = g.buf.disc.id;
    const ChartEntryRecord callersEntry = g.buf.chartEntry;
    // Whether the caller has this chart open is found out here, so the walk
    // is over chart chartNo whatever the caller passed or has open. Only the
    // discs change: a chart that is not open is read where it is kept aside
    // (or from its file when it has not been opened yet) and the caller's
    // chart stays open, so that a Sunday's many boosts do not switch charts.
    std::optional<RecordFile> closedChart;
    const RecordFile* chartFile = nullptr;
    if (openChartNumber(g) == chartNo) {
        chartFile = &g.store.file(kChartFile);
    } else {
        const auto path = chartFilePath(g, chartNo);
        chartFile = g.store.keptAside(kChartFile, path);
        if (!chartFile) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) throw DataError(path, "A game file is missing");
            chartFile = &closedChart.emplace(path, recordLengthOf(kChartFile), true);
        }
    }
    const RecordFile& chart = *chartFile;
    const RecordFile& discs = g.store.file(kDiscFile);
    const Long n = chart.nextRecord() - 1;
    Integer lastDisc = 0;
    for (Long p = 1; p <= n; ++p) {
        chart.read(static_cast<std::int32_t>(p), g.buf.chartEntry);
        const Integer id = g.buf.chartEntry.discId;
        if (id < 1 || id >= discs.nextRecord()) continue;
        lastDisc = id;
        // Most discs of a chart are another label's or band's: two fields
        // decide that before the disc is read whole.
        if (discs.readField<Integer>(id, kLabelAt) != g.buf.label.id) continue;
        if (mode == kBoostBandDiscs && discs.readField<Integer>(id, kBandAt) != g.buf.band.id) continue;
        g.store.read(kDiscFile, id, g.buf.disc);
        DiscRecord& d = g.buf.disc;
        if (mode == kBoostCurrentDisc && d.id != remembered) continue;
        const int t = chartNo - 5 * d.discType;
        if (t >= 0 && t <= 4) {
            const int hype = std::clamp(d.hype[static_cast<std::size_t>(t)] + amount, 0, 100);
            d.hype[static_cast<std::size_t>(t)] = static_cast<Byte>(hype);
        }
        g.store.write(kDiscFile, id, d);
    }
    // The disc buffer ends holding the last disc of the walk.
    if (lastDisc > 0) g.store.read(kDiscFile, lastDisc, g.buf.disc);
    g.buf.chartEntry = callersEntry;
}

namespace {

// Trims the open chart file of chart c.
void trimChart(Game& g, int c) {
    const Long n = nextRecord(g, kChartFile) - 1;
    if (n <= kTrimKeeps) return;
    const int t = c % 5;
    std::vector<ChartEntryRecord> kept;
    kept.reserve(static_cast<std::size_t>(n));
    ChartEntryRecord e;
    for (Long p = 1; p <= n; ++p) {
        g.store.read(kChartFile, p, e);
        if (p > kTrimKeeps) {
            // An entry whose disc is gone cannot sell again either.
            if (!g.store.tryRead(kDiscFile, e.discId, g.buf.disc)) continue;
            if (g.buf.disc.totalSales[static_cast<std::size_t>(t)] != 0) continue;
        }
        kept.push_back(e);
    }
    if (static_cast<Long>(kept.size()) < n) compactFile(g, kChartFile, kept);
}

}  // namespace

void tidyCharts(Game& g) {
    const int callerChart = openChartNumber(g);
    if (callerChart >= 0) closeChartFile(g);
    try {
        for (int c = 0; c < kChartFileCount; ++c) {
            openChartFile(g, c);
            trimChart(g, c);
            closeChartFile(g);
        }
    } catch (...) {
        // A chart that could not be rewritten stays as it was; the caller's
        // chart is open again before the error is passed on.
        if (g.store.isOpen(kChartFile)) closeChartFile(g);
        if (callerChart >= 0) openChartFile(g, callerChart);
        throw;
    }
    if (callerChart >= 0) openChartFile(g, callerChart);
}

}  // namespace vm
