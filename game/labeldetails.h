// What the label details screen shows of the label in the label buffer, and
// what its clicks decide: the summary, the bands, the departments with hiring
// and firing, the facilities, the balance sheet and the records. Texts are
// UTF-8, money in the display currency.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/labelbrowse.h"
#include "engine/gridsort.h"
#include "engine/labelmodel.h"
#include "engine/screenid.h"
#include "recordstore/bandfilter.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;


// ---- summary ----
struct LabelDetailsView {
    std::string labelName;
    std::string boss;                // "None" without a boss
    std::filesystem::path logo;      // empty when the logo name is not a bare file name
    LabelInfo info;
    bool ownLabel = false;           // hiring, firing and building are offered
};
// The label in the label buffer (left there).
LabelDetailsView labelDetailsView(Game& g);

// ---- departments ----
struct DepartmentView {
    std::string title;               // "Artist and Repertoire Department"
    std::array<Byte, 5> counts{};    // staff by grade, Excellent to Poor
    std::string quality;             // "16%"
    std::string boss;                // the head's name, "None" without one
    std::string wageBill;            // the department's weekly cost
};
// Shows department d of the label buffer's label; the label's weekly wage
// bill is recomputed and written on the way.
DepartmentView showDepartment(Game& g, Byte department);
// The department of a name in the list, or `previous` for any other text.
Byte departmentCodeOf(std::string_view name, Byte previous);
// The most staff of one grade a department may have.
inline constexpr int kMaxGradeCount = 20;
// Stores the sliders' counts (each kept within 0..20) into the department and
// rates it again; the label is written. Hiring costs nothing at once: the new
// staff are paid from the next wages.
void applyHireFire(Game& g, Byte department, const std::array<int, 5>& counts);

// ---- facilities ----
inline constexpr std::array<std::string_view, 3> kFacilityChoices = {"Studios", "Distribution Firms",
                                                                     "Manufacturing Plants"};
struct FacilityKind {
    int gridKind = 0;       // business type + 1; 0 lists nothing
    int buildCriteria = 0;  // business type for the building screen
};
FacilityKind facilityKindOf(std::string_view text);
// The label's facilities of the kind chosen in the list (its businesses of
// that type, those being built included): Name, City, Country, Continent and
// Quality. Another text lists nothing.
BrowseGrid labelFacilityGrid(Game& g, Integer labelId, std::string_view facilityText);

// ---- bands ----
// The label's bands grid: Name, Style, Advance, the hidden raw advance and
// Current Activity (the band grid's codes).
inline constexpr std::array<Byte, 10> kLabelBandColumns = {20, 21, 22, 26, 27};
// The criteria of a label's band list: the widest, for that label.
BandFilterRecord labelBandCriteria(Game& g, Integer labelId);
// The label buffer's bands, sorted by the band sort pair.
BrowseGrid labelBandGrid(Game& g);

// ---- clicks ----
// A band row: the band is read; its details screen opens with criteria 1.
// Nothing when the label has no bands or the row holds no band.
NextScreen labelBandClicked(Game& g, const BrowseGrid& grid, int row);
// The boss's name: the boss's details (the way back leads here), nothing without one.
NextScreen labelBossClicked(Game& g);
// The department head's name: the head's details, or the staff browser without one.
NextScreen departmentBossClicked(Game& g, Byte department);
// Build: the facility-building screen for the kind shown.
NextScreen buildFacilityClicked(std::string_view facilityText);

// ---- finances ----
struct BalanceSheetView {
    // [row][ledger]: ledger 0 This Month, 1 Last Month, 2 This Year.
    std::array<std::array<std::string, 3>, 6> income;       // Record Sales .. Other, Total
    std::array<std::array<std::string, 3>, 9> expenditure;  // Wages .. Other, Total
};
BalanceSheetView balanceSheet(Game& g);
inline constexpr std::array<std::string_view, 6> kIncomeCaptions = {
    "Record Sales :", "Investments :", "Businesses :", "Recouped Advances :", "Other :", "Total :"};
inline constexpr std::array<std::string_view, 9> kExpenditureCaptions = {
    "Wages :", "Advances :", "Production :", "Manufacture :", "Studio Fees :", "Business Upkeep :",
    "Royalties Paid :", "Other :", "Total :"};

// ---- records ----
struct LabelRecordsView {
    std::array<std::string, 6> points;                    // UK, US, Europe, Oceania, Worldwide, Total
    std::array<std::array<std::string, 4>, 4> chartHistory;  // [UK, USA, Europe, Oceania][No 1 .. Top 40]
    std::array<std::string, 5> singleSales;               // UK, US, Europe, Oceania, total of all five
    std::array<std::string, 5> albumSales;
    std::string bestSingleWeek, bestAlbumWeek;            // "12,345 (Blue by Trio)"
    std::string biggestSingle, biggestAlbum;              // "Blue by Trio (100,000 )"
};
// Reads the best sellers and their bands into the disc and band buffers; the
// label buffer is left as it was.
LabelRecordsView labelRecordsView(Game& g);

}  // namespace vm
