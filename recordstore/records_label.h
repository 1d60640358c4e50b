// Record labels and their staff.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// One money ledger of a label (this month, last month, this year).
// Slot k (0..5) holds income of ledger code 108 + k; slot k (6..13) holds
// expenses of code 94 + k; slot 14 is kept as read.
struct LedgerRecord {
    static constexpr int kLength = 120;
    std::array<Currency, 15> slots{};
    VM_FIELDS(slots)
};

// One department of a label.
struct DepartmentRecord {
    static constexpr int kLength = 9;
    std::array<Byte, 5> gradeCounts{};  // employees of staff grades 0..4
    Byte rating = 0;
    Integer headStaffId = 0;  // StaffRecord; 0 = none
    Byte reserved8 = 0;
    VM_FIELDS(gradeCounts, rating, headStaffId, reserved8)
};

// Department numbers, shared with staff roles.
enum Department : Byte {
    kArtistAndRepertoire = 0,
    kFinanceAndLaw = 1,
    kHospitality = 2,
    kMarketing = 3,
    kPublicRelations = 4,
    kSecurity = 5,
};

// Ledger indexes inside LabelRecord::ledgers.
enum LedgerIndex : int { kLedgerThisMonth = 0, kLedgerLastMonth = 1, kLedgerThisYear = 2 };

struct LabelRecord {
    static constexpr int kFile = 11, kLength = 644;
    Integer id = 0;
    Text<32> name;
    Integer bossStaffId = 0;
    Byte age = 0;  // years since the label was formed
    Integer cityId = 0;
    Text<20> logo;  // file under images/labellogos; "none.jpg" when none
    Integer parentLabelId = 0;  // 0 = independent
    std::array<Byte, 8> reserved61{};
    Byte level = 0;
    Currency cash;
    Currency wageBill;  // weekly wages, paid on Fridays
    Currency cashReserve;
    std::array<Byte, 8> reserved94{};
    std::array<LedgerRecord, 3> ledgers{};  // LedgerIndex
    std::array<DepartmentRecord, 6> departments{};  // Department
    Byte controversyMin = 0;
    Byte controversyMax = 0;
    Byte styleId = 0;  // preferred style; 0 = any
    std::array<Long, 5> points{};
    std::array<Byte, 5> reputation{};  // 2..100 per territory
    std::array<Integer, 5> reputationProgress{};
    Integer bandCount = 0;
    std::array<Long, 10> sales{};  // 2t singles, 2t + 1 albums of territory t
    std::array<Integer, 8> chartWeeks{};  // 2t album chart, 2t + 1 singles chart
    Long bestWeekSingleSales = 0;
    Long bestWeekAlbumSales = 0;
    Integer bestWeekSingleId = 0;
    Integer bestWeekAlbumId = 0;
    Integer biggestSingleId = 0;
    Integer biggestAlbumId = 0;
    std::array<Byte, 16> albumChartCounts{};  // byte chart + 4 x class
    VM_FIELDS(id, name, bossStaffId, age, cityId, logo, parentLabelId, reserved61, level, cash, wageBill,
              cashReserve, reserved94, ledgers, departments, controversyMin, controversyMax, styleId, points,
              reputation, reputationProgress, bandCount, sales, chartWeeks, bestWeekSingleSales,
              bestWeekAlbumSales, bestWeekSingleId, bestWeekAlbumId, biggestSingleId, biggestAlbumId,
              albumChartCounts)
};

// The offer a staff member is considering.
struct StaffOfferRecord {
    static constexpr int kLength = 11;
    Integer labelId = 0;  // 0 = no offer pending
    Byte years = 0;       // 1..5
    Currency wage;        // weekly wage offered
    VM_FIELDS(labelId, years, wage)
};

struct StaffRecord {
    static constexpr int kFile = 12, kLength = 185;
    Integer id = 0;
    Text<32> forename;
    Text<32> surname;
    Date birthDate;
    Byte age = 0;
    Boolean16 isMale;
    Integer nationalityId = 0;  // CountryRecord
    Byte ability = 0;
    Text<32> picture;  // file under images/staff; "none.jpg" when none
    std::array<Byte, 5> reputation{};
    Integer labelId = 0;  // 0 = unemployed
    Byte role = 0;  // Department headed
    Currency wage;  // weekly; for the unemployed, the wage asked
    Date contractExpiry;
    Date roleDate;  // the day before the current role was taken up
    StaffOfferRecord pendingOffer;
    Byte financialSkills = 0;
    Byte judgingAbility = 0;
    Byte judgingPotential = 0;
    Byte peopleSkills = 0;
    Byte pressSkills = 0;
    Byte motivationalSkills = 0;
    Byte determination = 0;
    Byte loyalty = 0;
    Byte pressure = 0;
    Byte styleId = 0;  // preferred style; 0 = all
    std::array<Long, 5> points{};
    VM_FIELDS(id, forename, surname, birthDate, age, isMale, nationalityId, ability, picture, reputation, labelId,
              role, wage, contractExpiry, roleDate, pendingOffer, financialSkills, judgingAbility,
              judgingPotential, peopleSkills, pressSkills, motivationalSkills, determination, loyalty, pressure,
              styleId, points)
};

}  // namespace vm
