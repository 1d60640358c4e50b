/*
 * Keeps a record label's money, territory reputations, points, band count and department figures.
 * It works on the label in g.buf.label and stores it back through writeLabel after most changes,
 * while updateLabelFinances and takeLabelWages walk the whole label file themselves. Several
 * operations read staff, band, city, country or style records into their buffers along the way, so
 * a caller keeping one of those buffers must read it again afterwards.
 */
#include "engine/labelmodel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/shellhooks.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"

namespace vm {

namespace {

constexpr std::array<std::string_view, 6> kDepartmentNames = {
    "Artist and Repertoire", "Finance and Law", "Hospitality", "Marketing", "Public Relations", "Security"};

// Stores the buffer at its own id, so the buffer must hold a record read from the label file.
void writeLabel(Game& g) { g.store.write(LabelRecord::kFile, g.buf.label.id, g.buf.label); }

// Posts into This Month and This Year when the code has a slot, then moves the cash.
void post(Game& g, Currency amount, int slot, bool income) {
    LabelRecord& l = g.buf.label;
    // A negative slot (a code outside the ledger ranges) skips both ledgers but still moves the
    // cash.
    if (slot >= 0) {
        l.ledgers[kLedgerThisMonth].slots[static_cast<std::size_t>(slot)] += amount;
        l.ledgers[kLedgerThisYear].slots[static_cast<std::size_t>(slot)] += amount;
    }
    if (income) l.cash += amount;
    else l.cash -= amount;
    writeLabel(g);
    // A label id of 0 never matches the player; the status bar refreshes only when a shell is
    // attached.
    if (l.id != 0 && l.id == g.player.labelId) {
        g.player.cash = l.cash;
        if (g.shell) g.shell->refreshStatusBar();
    }
}

Integer toInteger16(int v) {
    return static_cast<Integer>(std::clamp(v, static_cast<int>(std::numeric_limits<Integer>::min()),
                                           static_cast<int>(std::numeric_limits<Integer>::max())));
}

}  // namespace

std::string_view departmentName(Byte department) {
    return department < kDepartmentNames.size() ? kDepartmentNames[department] : std::string_view{};
}

void addLabelIncome(Game& g, Currency amount, Byte code) {
    // Example: kLedgerInvestments (110) lands in slot 2; codes 108-113 fill slots 0-5.
    post(g, amount, code >= 108 && code <= 113 ? code - 108 : -1, true);
}

void addLabelExpense(Game& g, Currency amount, Byte code) {
    // Example: kLedgerWages (100) lands in slot 6 and kLedgerOtherExpense (107) in slot 13, so
    // expenses follow the six income slots.
    post(g, amount, code >= 100 && code <= 107 ? code - 94 : -1, false);
}

void payMonthlyInterest(Game& g) {
    const LabelRecord& l = g.buf.label;
    if (l.cash.raw <= 0) return;
    const double r = l.departments[kFinanceAndLaw].rating;
    // Example: a Finance and Law rating of 50 gives 2,500 / 1,000,000 = 0.0025, so cash of 100,000
    // earns 250; a zero or negative balance earns nothing.
    const Currency amount = Currency::fromDouble(l.cash.toDouble() * (r * r / 1000000.0));
    addLabelIncome(g, amount, kLedgerInvestments);
}

void updateLabelFinances(Game& g) {
    const bool yearEnd = monthOf(g.gameDate) == 12 && dayOf(g.gameDate) == 31;
    const Long next = g.store.nextRecord(LabelRecord::kFile);
    for (Long n = 1; n < next; ++n) {
        g.store.read(LabelRecord::kFile, n, g.buf.label);
        // Interest is posted first, so it is counted in This Month just before that ledger rolls
        // into Last Month.
        payMonthlyInterest(g);
        LabelRecord& l = g.buf.label;
        if (yearEnd) l.ledgers[kLedgerThisYear] = LedgerRecord{};
        l.ledgers[kLedgerLastMonth] = l.ledgers[kLedgerThisMonth];
        l.ledgers[kLedgerThisMonth] = LedgerRecord{};
        writeLabel(g);
    }
}

void takeLabelWages(Game& g) {
    const Long next = g.store.nextRecord(LabelRecord::kFile);
    for (Long n = 1; n < next; ++n) {
        g.store.read(LabelRecord::kFile, n, g.buf.label);
        // Charges the stored wageBill without recomputing it; updateWageBill is what refreshes
        // that figure.
        addLabelExpense(g, g.buf.label.wageBill, kLedgerWages);
    }
}

void advanceReputation(Integer& progress, Byte& reputation, Integer points) {
    if (points == 0) return;
    progress = toInteger16(progress + points);
    // Example: reputation 50 with progress reaching 60 steps to 51 and leaves progress 60 - 51 =
    // 9. There is at most one step per call, and 100 + 1 clamps back to 100.
    if (progress > reputation) {
        Integer r = static_cast<Integer>(reputation + 1);
        reputation = static_cast<Byte>(clampInteger(r, 2, 100));
        progress = toInteger16(progress - reputation);
    } else if (progress < -100) {
        Integer r = static_cast<Integer>(reputation - 1);
        reputation = static_cast<Byte>(clampInteger(r, 2, 100));
        progress = static_cast<Integer>(-reputation);
    }
}

void addLabelReputation(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other) {
    LabelRecord& l = g.buf.label;
    const Integer pts[5] = {uk, us, euro, oceania, other};
    for (std::size_t t = 0; t < 5; ++t) advanceReputation(l.reputationProgress[t], l.reputation[t], pts[t]);
    writeLabel(g);
}

void initReputationProgress(Game& g) {
    LabelRecord& l = g.buf.label;
    // Example: reputation 30 starts progress at -30, so more than 60 points are needed before it
    // exceeds 30 and steps up.
    for (std::size_t t = 0; t < 5; ++t) l.reputationProgress[t] = static_cast<Integer>(-l.reputation[t]);
}

Long labelReputationScore(Game& g) {
    return weightedTerritorySum(g.buf.label.reputation);
}

void updateLabelLevel(Game& g) {
    const double s = labelReputationScore(g);
    // Example: all five reputations at 100 give a score of 33 x 100 = 3,300, and 3,300^2 / 87,120
    // = 125.
    g.buf.label.level = toByte(s * s / 87120.0);
    writeLabel(g);
}

Integer reputationTotal(Game& g) {
    Integer sum = 0;
    for (Byte r : g.buf.label.reputation) sum = static_cast<Integer>(sum + r);
    return sum;
}

void addLabelPoints(Game& g, Byte territory, Integer points) {
    LabelRecord& l = g.buf.label;
    // A territory above 4 changes no points, but the label is still written and each staff member
    // below is still read and written.
    if (territory <= 4) {
        const std::int64_t v = static_cast<std::int64_t>(l.points[territory]) + points;
        l.points[territory] = static_cast<Long>(std::clamp<std::int64_t>(v, std::numeric_limits<Long>::min(),
                                                                          std::numeric_limits<Long>::max()));
    }
    writeLabel(g);
    // The boss comes first, then heads in department order; someone who is both boss and head is
    // listed twice and gains the points twice. The staff buffer ends holding the last one read.
    std::vector<Integer> staff;
    if (l.bossStaffId > 0) staff.push_back(l.bossStaffId);
    for (const DepartmentRecord& d : l.departments)
        if (d.headStaffId > 0) staff.push_back(d.headStaffId);
    for (Integer id : staff) {
        // A head or boss who is no record of the staff file (a damaged game) gains nothing.
        if (!g.store.tryRead(StaffRecord::kFile, id, g.buf.staff)) continue;
        addStaffPoints(g, territory, points);
    }
}

void countLabelBands(Game& g) {
    // Reads only the label field of each band; the band buffer is left holding
    // the last band of the file, as a full walk would leave it.
    const RecordFile& f = g.store.file(BandRecord::kFile);
    // Reads one Integer field per record at its offset instead of decoding whole bands; a band
    // whose labelId equals the buffer's id is counted.
    const long off = fieldOffset<BandRecord>("labelId");
    const Long next = f.nextRecord();
    Integer count = 0;
    for (Long n = 1; n < next; ++n)
        if (f.readField<Integer>(n, off) == g.buf.label.id) ++count;
    if (next > 1) f.read(next - 1, g.buf.band);
    g.buf.label.bandCount = count;
    writeLabel(g);
}

void setDefaultLabelLogo(Game& g) {
    if (!g.buf.label.logo.blank()) return;
    g.buf.label.logo = "none.jpg";
    writeLabel(g);
}

Currency departmentCost(Game& g, Byte department) {
    if (department >= g.buf.label.departments.size()) return Currency{};
    const DepartmentRecord& d = g.buf.label.departments[department];
    std::int64_t cost = 0;
    // Example: two Excellent and three Poor staff cost 2 x 1,500 + 3 x 1,000 = 6,000 before the
    // head's wage.
    for (std::size_t k = 0; k < kStaffGrades.size(); ++k)
        cost += static_cast<std::int64_t>(d.gradeCounts[k]) * kStaffGrades[k].weeklyCost;
    Currency total = Currency::fromUnits(cost);
    if (d.headStaffId != 0) {
        g.store.read(StaffRecord::kFile, d.headStaffId, g.buf.staff);
        total += g.buf.staff.wage;
    }
    return total;
}

void updateWageBill(Game& g) {
    Currency bill;
    // Each department with a head reads that head into the staff buffer, so the buffer ends on the
    // last such head.
    for (Byte d = 0; d < 6; ++d) bill += departmentCost(g, d);
    g.buf.label.wageBill = bill;
    writeLabel(g);
}

void updateDepartmentRating(Game& g, Byte department) {
    if (department >= g.buf.label.departments.size()) return;
    DepartmentRecord& d = g.buf.label.departments[department];
    int w = 0;
    for (std::size_t k = 0; k < kStaffGrades.size(); ++k) w += d.gradeCounts[k] * kStaffGrades[k].ratingWeight;
    // Integer division drops the remainder: three Good and one Excellent give w = 14, 14 / 10 = 1,
    // base 8. A w of 100 or more reaches the cap of 80, and a head of ability 60 then adds 3.
    const int base = std::min((w / 10) * 8, 80);
    if (d.headStaffId != 0) {
        g.store.read(StaffRecord::kFile, d.headStaffId, g.buf.staff);
        d.rating = toByte(base + g.buf.staff.ability / 20.0);
    } else {
        d.rating = static_cast<Byte>(base);
    }
    writeLabel(g);
}

Long findOffer(Game& g, Integer labelId, Integer bandId) {
    const Long next = g.store.nextRecord(ContractOffer::kFile);
    for (Long n = 1; n < next; ++n) {
        g.store.read(ContractOffer::kFile, n, g.buf.offer);
        // Returns the offer's id field, not the loop's record number n; the first match wins.
        if (g.buf.offer.labelId == labelId && g.buf.offer.bandId == bandId) return g.buf.offer.id;
    }
    return 0;
}

std::vector<std::pair<std::string_view, std::string>> LabelInfo::captions() const {
    return {{"lblFormedR", formed},
            {"lblGenreR", genre},
            {"lblIndependenceR", independence},
            {"lblBandsR", bands},
            {"lblUkReputationR", reputation[0]},
            {"lblUsReputationR", reputation[1]},
            {"lblEuroReputationR", reputation[2]},
            {"lblAusReputationR", reputation[3]},
            {"lblGlobalReputationR", reputation[4]}};
}

LabelInfo showLabelInfo(Game& g) {
    // A copy, because the owner lookup reuses the label buffer and must put the shown label back
    // afterwards.
    const LabelRecord shown = g.buf.label;
    LabelInfo info;
    // A label's age is its age when the game began: nothing makes it older.
    info.formed = std::to_string(g.startYear - shown.age);
    if (shown.cityId != 0) {
        g.store.read(CityRecord::kFile, shown.cityId, g.buf.city);
        g.store.read(CountryRecord::kFile, g.buf.city.countryId, g.buf.country);
        info.formed += " in " + shownText(g.buf.city.name) + ", " + shownText(g.buf.country.name);
    }
    if (shown.styleId == 0) {
        info.genre = "All";
    } else {
        g.store.read(StyleRecord::kFile, shown.styleId, g.buf.style);
        info.genre = shownText(g.buf.style.name);
    }
    if (shown.parentLabelId != 0) {
        g.store.read(LabelRecord::kFile, shown.parentLabelId, g.buf.label);
        info.independence = "Owned by " + shownText(g.buf.label.name);
        g.buf.label = shown;
    } else {
        info.independence = "Independent Label";
    }
    info.bands = std::to_string(shown.bandCount);
    for (std::size_t t = 0; t < 5; ++t) info.reputation[t] = std::to_string(shown.reputation[t]) + "%";
    return info;
}


void addStaffPoints(Game& g, Byte territory, Integer points) {
    StaffRecord& s = g.buf.staff;
    if (territory <= 4) {
        const std::int64_t v = static_cast<std::int64_t>(s.points[territory]) + points;
        s.points[territory] = static_cast<Long>(std::clamp<std::int64_t>(v, std::numeric_limits<Long>::min(),
                                                                          std::numeric_limits<Long>::max()));
    }
    // Written at its own id, so the staff buffer must hold a record read from the staff file.
    g.store.write(StaffRecord::kFile, s.id, s);
}

}  // namespace vm
