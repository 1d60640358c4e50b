/*
 * Builds what the label details screen shows from the label in the shared label buffer, and
 * decides what its clicks open. Helpers read related staff, disc and band records into the shared
 * buffers. Calls that may reuse the label buffer are bracketed by a copy of the label and a
 * write-back, so the caller still finds the same label there. Counts use thousands separators and
 * money goes through formatMoney. Record numbers are checked against nextRecord before any read
 * that could run past the file.
 */
#include "game/labeldetails.h"

#include <algorithm>

#include "game/currency.h"
#include "engine/schedule.h"
#include "production/businessgrid.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/bandbrowse.h"

namespace vm {

namespace {

// Id 0, or an id at or beyond nextRecord, gives "None" without a read. Otherwise the staff buffer
// is overwritten with that person.
std::string staffName(Game& g, Integer staffId) {
    if (staffId == 0 || staffId >= nextRecord(g, StaffRecord::kFile)) return "None";
    g.store.read(StaffRecord::kFile, staffId, g.buf.staff);
    return shownText(g.buf.staff.forename) + " " + shownText(g.buf.staff.surname);
}

std::string number(double v) { return formatNumber(v, "###,###,##0"); }

// Valid means from 1 up to one below nextRecord. With nextRecord 10, records 1 to 9 pass, while 0
// and 10 fail.
bool validRecord(Game& g, int fileNo, long n) { return n >= 1 && n < nextRecord(g, fileNo); }

// "title by band" of a disc, read with its band into the shared buffers.
std::string discAndBand(Game& g, long discId) {
    // The disc is read unchecked, so callers test discId first. A band id that is not a record
    // leaves the band empty, giving "Title by ".
    g.store.read(DiscRecord::kFile, static_cast<std::int32_t>(discId), g.buf.disc);
    std::string band;
    if (validRecord(g, BandRecord::kFile, g.buf.disc.bandId)) {
        g.store.read(BandRecord::kFile, g.buf.disc.bandId, g.buf.band);
        band = shownText(g.buf.band.name);
    }
    return shownText(g.buf.disc.title) + " by " + band;
}

std::string bestWeek(Game& g, Long sales, long discId) {
    // Gives an empty text when there were no sales or the disc is not a record. For example, 12345
    // sales of "Blue" by "Trio" give "12,345 (Blue by Trio)".
    if (sales < 1 || !validRecord(g, DiscRecord::kFile, discId)) return {};
    const std::string who = discAndBand(g, discId);
    return number(sales) + " (" + who + ")";
}

std::string biggest(Game& g, long discId) {
    if (discId < 1 || !validRecord(g, DiscRecord::kFile, discId)) return {};
    const std::string who = discAndBand(g, discId);
    double total = 0;
    // Adds every entry of totalSales of the disc that discAndBand has just read, so it must run
    // after that call.
    for (Long s : g.buf.disc.totalSales) total += static_cast<double>(s);
    return who + " (" + number(total) + ")";
}

}  // namespace

// ---- summary ----

LabelDetailsView labelDetailsView(Game& g) {
    // The label is copied before showLabelInfo and written back after it. The boss name, logo and
    // ownership are therefore taken from the label the screen was opened with.
    const LabelRecord label = g.buf.label;
    LabelDetailsView v;
    v.info = showLabelInfo(g);
    g.buf.label = label;
    v.boss = staffName(g, label.bossStaffId);
    // A label with no logo name gets the picture "none.jpg".
    v.logo = g.folders.picture("images/labellogos", label.logo.str().empty() ? "none.jpg" : label.logo.str());
    v.labelName = shownText(label.name);
    // Label id 0 never counts as the player's own, even when the player has no label either.
    v.ownLabel = label.id != 0 && label.id == g.player.labelId;
    return v;
}

// ---- departments ----

DepartmentView showDepartment(Game& g, Byte department) {
    DepartmentView v;
    // A department above 5 falls back to 0, so the six departments are numbered 0 to 5.
    if (department > 5) department = 0;
    v.title = std::string(departmentName(department)) + " Department";
    const DepartmentRecord& d = g.buf.label.departments[department];
    v.counts = d.gradeCounts;
    v.quality = std::to_string(d.rating) + "%";
    // The label is copied and restored around staffName, so departmentCost and updateWageBill see
    // the label unchanged.
    const LabelRecord label = g.buf.label;
    v.boss = staffName(g, d.headStaffId);
    g.buf.label = label;
    v.wageBill = formatMoney(g, departmentCost(g, department));
    updateWageBill(g);
    return v;
}

Byte departmentCodeOf(std::string_view name, Byte previous) {
    // Compares the text against each of the six department names. Text matching none, such as an
    // empty selection, keeps `previous`.
    for (Byte d = 0; d < 6; ++d) {
        if (departmentName(d) == name) return d;
    }
    return previous;
}

void applyHireFire(Game& g, Byte department, const std::array<int, 5>& counts) {
    // An out-of-range department changes nothing. Otherwise each count is clamped to
    // 0..kMaxGradeCount, so 25 stores 20 and -3 stores 0, and the department is then rated again.
    if (department > 5) return;
    for (std::size_t k = 0; k < 5; ++k) {
        g.buf.label.departments[department].gradeCounts[k] =
            static_cast<Byte>(std::clamp(counts[k], 0, kMaxGradeCount));
    }
    updateDepartmentRating(g, department);
}

// ---- facilities ----

FacilityKind facilityKindOf(std::string_view text) {
    // gridKind is the business type plus one, so 0 can mean "list nothing": Studios give 1/0,
    // Manufacturing Plants 2/1 and Distribution Firms 3/2. Unknown text gives {0, 0}, which sends
    // criteria 0 to the building screen.
    if (text == "Studios") return {1, 0};
    if (text == "Manufacturing Plants") return {2, 1};
    if (text == "Distribution Firms") return {3, 2};
    return {0, 0};
}

BrowseGrid labelFacilityGrid(Game& g, Integer labelId, std::string_view facilityText) {
    const FacilityKind kind = facilityKindOf(facilityText);
    const BusinessGridFilter filter{labelId, static_cast<Byte>(kind.gridKind)};
    // The first argument to fillBusinessGrid is 0 only for unknown text. The filter carries the
    // label and the gridKind.
    return fillBusinessGrid(g, kind.gridKind == 0 ? 0 : 1, filter, kFacilityListLayout);
}

// ---- bands ----

BandFilterRecord labelBandCriteria(Game& g, Integer labelId) {
    BandFilterRecord c;
    resetFilterCriteria(g, c);
    c.labelId = labelId;
    // The advance ceiling is raised to 200,000,000 currency units, giving the widest criteria the
    // header promises.
    c.advanceMax = Currency::fromUnits(200000000);
    return c;
}

BrowseGrid labelBandGrid(Game& g) {
    // The label is copied and restored around fillBandGrid, so the label buffer survives filling
    // the grid.
    const LabelRecord label = g.buf.label;
    BrowseGrid grid = fillBandGrid(g, kBandGridSearch, labelBandCriteria(g, label.id), kLabelBandColumns);
    g.buf.label = label;
    return grid;
}

// ---- clicks ----

NextScreen labelBandClicked(Game& g, const BrowseGrid& grid, int row) {
    // A label with no bands ignores the click. Otherwise openBandDetails gets frmLabelDetails as
    // the screen to come back to and criteria 1.
    if (g.buf.label.bandCount <= 0) return NextScreen::none();
    return openBandDetails(g, grid, row, ScreenId::frmLabelDetails, 1);
}

NextScreen labelBossClicked(Game& g) {
    const Integer boss = g.buf.label.bossStaffId;
    // An invalid boss id opens nothing. Otherwise the staff buffer holds the boss, and
    // rememberLast makes the way back lead here.
    if (!validRecord(g, StaffRecord::kFile, boss)) return NextScreen::none();
    g.store.read(StaffRecord::kFile, boss, g.buf.staff);
    NextScreen n = NextScreen::to(ScreenId::frmStaffDetails);
    n.rememberLast = true;
    return n;
}

NextScreen departmentBossClicked(Game& g, Byte department) {
    if (department > 5) return NextScreen::none();
    const Integer head = g.buf.label.departments[department].headStaffId;
    // Unlike the label boss, a missing head opens the staff browser instead of doing nothing.
    if (!validRecord(g, StaffRecord::kFile, head)) return NextScreen::to(ScreenId::frmStaffBrowse);
    g.store.read(StaffRecord::kFile, head, g.buf.staff);
    NextScreen n = NextScreen::to(ScreenId::frmStaffDetails);
    n.rememberLast = true;
    return n;
}

NextScreen buildFacilityClicked(std::string_view facilityText) {
    return NextScreen::to(ScreenId::frmBuildNewFacility, facilityKindOf(facilityText).buildCriteria);
}

// ---- finances ----

BalanceSheetView balanceSheet(Game& g) {
    BalanceSheetView v;
    const LabelRecord& l = g.buf.label;
    // Covers three ledgers per label. Income rows show slots 1 to 5, while the income total sums
    // slots 0 to 5. Expenditure rows show slots 6 to 13, and their sum is the ninth row.
    for (std::size_t p = 0; p < 3; ++p) {
        const auto& s = l.ledgers[p].slots;
        Currency total;
        for (std::size_t k = 0; k <= 5; ++k) total += s[k];
        for (std::size_t r = 0; r < 5; ++r) v.income[r][p] = formatMoney(g, s[r + 1]);
        v.income[5][p] = formatMoney(g, total);
        Currency spent;
        for (std::size_t k = 6; k <= 13; ++k) spent += s[k];
        for (std::size_t r = 0; r < 8; ++r) v.expenditure[r][p] = formatMoney(g, s[r + 6]);
        v.expenditure[8][p] = formatMoney(g, spent);
    }
    return v;
}

// ---- records ----

LabelRecordsView labelRecordsView(Game& g) {
    // The label is copied because bestWeek and biggest read discs and bands into the shared
    // buffers; it is written back before returning.
    const LabelRecord l = g.buf.label;
    LabelRecordsView v;
    double points = 0;
    for (std::size_t t = 0; t < 5; ++t) {
        v.points[t] = number(l.points[t]);
        points += l.points[t];
    }
    v.points[5] = number(points);
    for (std::size_t t = 0; t < 4; ++t) {
        // Territory t at chart position c is stored at index t + 4c. For example, USA (t=1) at
        // position 2 reads index 9.
        for (std::size_t c = 0; c < 4; ++c) v.chartHistory[t][c] = std::to_string(l.albumChartCounts[t + 4 * c]);
    }
    double singles = 0, albums = 0;
    // Singles sit at even indices and albums at odd ones, so territory 2 uses 4 and 5. The totals
    // add all five territories, though only four get their own cell.
    for (std::size_t t = 0; t < 5; ++t) {
        singles += l.sales[2 * t];
        albums += l.sales[2 * t + 1];
    }
    for (std::size_t t = 0; t < 4; ++t) {
        v.singleSales[t] = number(l.sales[2 * t]);
        v.albumSales[t] = number(l.sales[2 * t + 1]);
    }
    v.singleSales[4] = number(singles);
    v.albumSales[4] = number(albums);
    v.bestSingleWeek = bestWeek(g, l.bestWeekSingleSales, l.bestWeekSingleId);
    v.bestAlbumWeek = bestWeek(g, l.bestWeekAlbumSales, l.bestWeekAlbumId);
    v.biggestSingle = biggest(g, l.biggestSingleId);
    v.biggestAlbum = biggest(g, l.biggestAlbumId);
    g.buf.label = l;
    return v;
}

}  // namespace vm
