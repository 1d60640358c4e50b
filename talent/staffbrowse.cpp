/*
 * Builds the staff browse grid from the staff file. fillStaffGrid maps the chosen column codes
 * through kStaffColumns, builds one row per staff record and adds a final cell holding the record
 * number. sortStaffGrid and openStaffDetails then work on that grid. openStaffDetails finds the
 * chosen staff member through that last cell, so the right record opens whatever order the rows
 * are in.
 */
#include "talent/staffbrowse.h"

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/text.h"
#include "talent/artistbrowse.h"
#include "talent/staff.h"

namespace vm {

namespace {

constexpr CodedColumn kStaffColumns[] = {
    {kStaffColumnName, "Name", 2500},        {kStaffColumnAge, "Age", 750},
    {kStaffColumnNationality, "Nationality", 2000}, {kStaffColumnLabel, "Label", 2500},
    {kStaffColumnDepartment, "Department", 2000},   {kStaffColumnWage, "Wage (per week)", 2000},
};

}  // namespace

std::string staffRoleCaption(Game& g, const StaffRecord& s) {
    if (s.labelId == 0) return "N/A";
    switch (s.role) {
    case 0: {
        // Only role 0 needs the label read, to tell the boss apart from an ordinary head of Artist
        // and Repertoire. A label that cannot be read gives the plain head caption.
        const bool boss = g.store.tryRead(kLabelFile, s.labelId, g.buf.label) && g.buf.label.bossStaffId == s.id;
        return boss ? "Head of Label" : "Head of Artist and Repertoire";
    }
    case 1: return "Head of Finance and Law";
    case 2: return "Head of Hospitality";
    case 3: return "Head of Marketing";
    case 4: return "Head of Public Relations";
    case 5: return "Head of Security";
    default: return {};
    }
}

BrowseGrid fillStaffGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    // Each used code is looked up in kStaffColumns, and setGridColumns returns the codes in column
    // order for the loop below.
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kStaffColumns, code); });
    if (mode == 1) {
        const std::int32_t next = nextRecord(g, kStaffFile);
        for (std::int32_t n = 1; n < next && grid.rows.size() < static_cast<std::size_t>(kPersonGridMaxRows); ++n) {
            g.store.read(kStaffFile, n, g.buf.staff);
            // The row is built from a copy, because shownName and staffRoleCaption fill the
            // country and label buffers while the row is built.
            const StaffRecord s = g.buf.staff;
            std::vector<std::string> row;
            for (Byte code : used) {
                switch (code) {
                case kStaffColumnName: row.push_back(shownText(s.forename) + " " + shownText(s.surname)); break;
                case kStaffColumnAge: row.push_back(std::to_string(staffAge(g, s))); break;
                case kStaffColumnNationality:
                    row.push_back(shownName(g.store, kCountryFile, s.nationalityId, g.buf.country));
                    break;
                case kStaffColumnLabel:
                    if (s.labelId == 0) row.emplace_back("Unsigned");
                    else row.push_back(shownName(g.store, kLabelFile, s.labelId, g.buf.label));
                    break;
                case kStaffColumnDepartment: row.push_back(staffRoleCaption(g, s)); break;
                case kStaffColumnWage: row.push_back(formatMoney(g, s.wage)); break;
                default: row.emplace_back(); break;
                }
            }
            // This hidden last cell is the record number that rowRecord reads back when a row is
            // clicked.
            row.push_back(std::to_string(n));
            grid.rows.push_back(std::move(row));
        }
    }
    sortGridRows(grid, 1, 1);
    return grid;
}

void sortStaffGrid(Game& g, BrowseGrid& grid, int index) {
    // The header click must update the shared sort pair before the sort is applied, or the grid
    // would be sorted by the previous setting.
    headerClick(g, index);
    applyGridSort(g, grid);
}

NextScreen openStaffDetails(Game& g, const BrowseGrid& grid, int row) {
    const std::int32_t n = rowRecord(grid, row);
    if (!g.store.tryRead(kStaffFile, n, g.buf.staff)) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmStaffDetails);
    next.rememberLast = true;
    return next;
}

BrowseGrid staffSearchGrid(Game& g) {
    // The remaining six codes are zero, so only these four columns appear.
    return fillStaffGrid(g, 1, {kStaffColumnName, kStaffColumnAge, kStaffColumnNationality, kStaffColumnWage});
}

}  // namespace vm
