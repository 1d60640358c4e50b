// The money, reputation, points and departments of a record label. Every
// operation works on the label in the label buffer (g.buf.label) unless it
// walks all labels; those leave the last label of the file in the buffer.
// Money is in pounds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Ledger entry codes. Expenses 100-107 go to ledger slot code - 94, incomes
// 108-113 to slot code - 108.
enum LedgerEntryType : Byte {
    kLedgerWages = 100,
    kLedgerAdvances = 101,
    kLedgerProduction = 102,
    kLedgerManufacture = 103,
    kLedgerStudioFees = 104,
    kLedgerBusinessUpkeep = 105,
    kLedgerRoyaltiesPaid = 106,
    kLedgerOtherExpense = 107,
    kLedgerUnshownIncome = 108,
    kLedgerRecordSales = 109,
    kLedgerInvestments = 110,
    kLedgerBusinessIncome = 111,
    kLedgerRecoupedAdvances = 112,
    kLedgerOtherIncome = 113,
};

// Staff grades of a department, 0 best to 4 worst.
struct StaffGradeInfo {
    std::string_view caption;  // on the label details screen
    Integer weeklyCost;        // per person
    Integer ratingWeight;
};
inline constexpr std::array<StaffGradeInfo, 5> kStaffGrades = {{
    {"Excellent : ", 1500, 5},
    {"Very Good : ", 1350, 4},
    {"Good : ", 1200, 3},
    {"Average : ", 1100, 2},
    {"Poor : ", 1000, 1},
}};

// "Artist and Repertoire", "Finance and Law", ... for departments 0-5; empty otherwise.
std::string_view departmentName(Byte department);

// ---- money ----
// Posts an income (codes 108-113 also go to This Month and This Year), adds
// it to the cash and writes the label. For the player's label the player's
// cash copy follows and the status bar is refreshed. Another code changes only the cash.
void addLabelIncome(Game& g, Currency amount, Byte code);
// As addLabelIncome for expenses (codes 100-107); the amount leaves the cash.
void addLabelExpense(Game& g, Currency amount, Byte code);
// Interest on a positive balance: cash x rating^2 / 1,000,000 with the
// Finance and Law rating, posted as an investment income.
void payMonthlyInterest(Game& g);
// Month-end of every label: interest, This Year cleared on 31 December, This
// Month rolled into Last Month and cleared. Run on the 1st and on 31 December.
void updateLabelFinances(Game& g);
// Every label pays its stored weekly wage bill. Run on Fridays.
void takeLabelWages(Game& g);

// ---- reputation, score, level ----
// One territory: points move the progress counter; past the reputation it
// steps the reputation up one, below -100 down one (kept within 2-100).
void advanceReputation(Integer& progress, Byte& reputation, Integer points);
// advanceReputation for the five territories in order, then writes the label.
void addLabelReputation(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other);
// Each progress counter becomes minus its reputation. Does not write.
void initReputationProgress(Game& g);
// 8 x UK + 10 x North America + 7 x Europe + 5 x Oceania + 3 x Other.
Long labelReputationScore(Game& g);
// level = score^2 / 87,120 to the nearest whole number (0-125); writes the label.
void updateLabelLevel(Game& g);
// Sum of the five reputations.
Integer reputationTotal(Game& g);

// ---- points, bands, logo ----
// Adds points to one territory (0-4) of the label, writes it, and adds the
// same to the boss and to each department head (read into the staff buffer).
void addLabelPoints(Game& g, Byte territory, Integer points);
// bandCount = bands of the band file signed to the label, retired ones too; writes.
void countLabelBands(Game& g);
// A blank logo name becomes "none.jpg" (and the label is written).
void setDefaultLabelLogo(Game& g);

// ---- departments ----
// Weekly cost of one department: its staff by grade plus its head's wage
// (the head is read into the staff buffer).
Currency departmentCost(Game& g, Byte department);
// wageBill = the six department costs; writes the label.
void updateWageBill(Game& g);
// rating = (weighted staff / 10) x 8 capped at 80, plus the head's ability / 20; writes.
void updateDepartmentRating(Game& g, Byte department);

// ---- lookups ----
// Record number of the first offer of the label to the band, 0 when none
// (the offer buffer holds the last offer read).
Long findOffer(Game& g, Integer labelId, Integer bandId);

// The label summary captions of the label screens, as UTF-8 texts.
struct LabelInfo {
    std::string formed;        // lblFormedR
    std::string genre;         // lblGenreR
    std::string independence;  // lblIndependenceR
    std::string bands;         // lblBandsR
    std::array<std::string, 5> reputation;  // lblUkReputationR .. lblGlobalReputationR
    // (caption name, text) for every caption above.
    std::vector<std::pair<std::string_view, std::string>> captions() const;
};
// The summary of the label in the label buffer; reads its city, country,
// style and owner into their buffers and leaves the shown label in the label buffer.
LabelInfo showLabelInfo(Game& g);


// Adds points to territory 0-4 of the staff member in the staff buffer (any
// other territory adds nothing) and writes the staff record at its id.
void addStaffPoints(Game& g, Byte territory, Integer points);

}  // namespace vm
