/*
 * Builds the staff contract screen from the record in the staff buffer and files the player's
 * offer. staffContractForm turns the asked wage, held in pounds, into whole display-currency
 * weekly and yearly amounts on the money step. It also picks the first department of the player's
 * label that has no head, using filledStaffPosts. The step functions then change the terms the
 * screen holds. confirmStaffContract rereads the staff record into the buffer, checks the terms,
 * and files the answer seven days on; only when that succeeds does it store the pending offer, so
 * a full answer day leaves the record as it was.
 */
#include "talent/staffcontract.h"

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// Days from an offer to the staff member's answer.
constexpr int kDaysToAnswer = 7;

// A weekly amount in pounds, shown whole and on its money step.
Long shownOnStep(const Game& g, double pounds) {
    // Converts pounds to the display currency, cuts the result to a whole amount, then rounds it
    // to the money step, so every amount the form shows can be reached with the wage's up and down
    // steps.
    Long shown = toLong(toDisplay(g, pounds));
    return roundToStep(shown);
}

}  // namespace

const std::vector<std::string>& staffRoleChoices() {
    static const std::vector<std::string> roles{
        "Head of Artist and Repertoire", "Head of Finance and Law",  "Head of Hospitality",
        "Head of Marketing",             "Head of Public Relations", "Head of Security",
    };
    return roles;
}

Byte staffRoleOf(std::string_view text) {
    const auto& roles = staffRoleChoices();
    const auto i = std::find(roles.begin(), roles.end(), text);
    // A text that matches no role gives 0, the same value as the first department, so a caller
    // cannot tell a miss from "Head of Artist and Repertoire".
    return i == roles.end() ? Byte{0} : static_cast<Byte>(i - roles.begin());
}

StaffContractForm staffContractForm(Game& g) {
    const StaffRecord& s = g.buf.staff;
    StaffContractForm f;
    const std::string name = shownText(s.forename) + " " + shownText(s.surname);
    f.title = "Offer " + name + " Contract";
    const double wage = s.wage.toDouble();
    const Long weekly = shownOnStep(g, wage);
    // The yearly figure is rounded from 52 times the exact wage, not from 52 times the rounded
    // weekly figure, so it can differ from 52 times the weekly amount shown.
    const Long yearly = shownOnStep(g, 52.0 * wage);
    f.demands = name + " is demanding " + staffWageText(g, weekly) + " per week (" + staffWageText(g, yearly) +
                " per year) for a period of 3 years.";
    f.terms.staffId = s.id;
    // The terms start at the shown weekly amount in display currency; confirmStaffContract
    // converts it back to pounds before storing it.
    f.terms.wage = weekly;
    f.terms.years = 3;
    f.filled = filledStaffPosts(g);
    for (std::size_t r = 0; r < staffRoleChoices().size(); ++r)
        f.roles.push_back(staffRoleChoices()[r] + (f.filled[r] ? " (Filled)" : ""));
    const auto free = std::find(f.filled.begin(), f.filled.end(), false);
    // When all six posts are filled the role falls back to 0, which confirmStaffContract then
    // refuses as already filled.
    f.terms.role = free == f.filled.end() ? Byte{0} : static_cast<Byte>(free - f.filled.begin());
    return f;
}

std::array<bool, 6> filledStaffPosts(Game& g) {
    std::array<bool, 6> filled{};
    LabelRecord label;
    // If the player's label cannot be read, every post counts as free.
    if (!g.store.tryRead(kLabelFile, g.player.labelId, label)) return filled;
    for (std::size_t r = 0; r < filled.size(); ++r) filled[r] = label.departments[r].headStaffId != 0;
    return filled;
}

void stepStaffWage(StaffContractTerms& t, bool up) { stepValue(up, t.wage); }

void stepStaffYears(StaffContractTerms& t, bool up) {
    // The sum is worked out in int before the clamp, so stepping down from 1 gives 0 and is raised
    // back to 1 instead of wrapping the Byte.
    t.years = static_cast<Byte>(std::clamp(t.years + (up ? 1 : -1), 1, 5));
}

std::string staffWageText(const Game& g, Long shown) { return formatMoney(g, fromDisplay(g, static_cast<double>(shown))); }

std::string staffYearsText(Byte years) { return std::to_string(years) + " years"; }

StaffContractOutcome confirmStaffContract(Game& g, const StaffContractTerms& t) {
    // The record is read into the staff buffer, so the buffer holds the fresh record even when a
    // later check refuses the offer.
    if (!g.store.tryRead(kStaffFile, t.staffId, g.buf.staff))
        return {"The staff member could not be found, so no offer was made.", {}};
    StaffRecord& s = g.buf.staff;
    const std::string name = shownText(s.forename) + " " + shownText(s.surname);
    // One offer at a time, to someone free: a second answer would hire twice.
    if (s.labelId != 0) return {name + " already works for a label, so no offer was made.", {}};
    if (s.pendingOffer.labelId != 0) return {name + " is already considering an offer, so no offer was made.", {}};
    // Only terms the screen can give: a post of the label without a head, 1
    // to 5 years, no negative wage.
    if (t.role >= staffRoleChoices().size()) return {"Please choose a post from the list.", {}};
    // This check comes after the bounds check on the role, because indexing the six-entry array
    // needs a role below 6.
    if (filledStaffPosts(g)[t.role])
        return {"The post of " + staffRoleChoices()[t.role] + " is already filled. Please choose another post.", {}};
    if (t.years < 1 || t.years > 5) return {"Please choose a contract length of 1 to 5 years.", {}};
    if (t.wage < 0) return {"The wage cannot be below nothing.", {}};

    ScheduleEntry e;
    e.entryType = kStaffAnswersOffer;
    e.date = addDays(g.gameDate, kDaysToAnswer);
    e.staffId = s.id;
    e.labelId = g.player.labelId;
    e.role = t.role;
    // The answer is filed before the offer is written to the record, so a refusal here leaves the
    // record with no pending offer.
    if (!addScheduleEntry(g, e))
        return {possessive(name) + " answer could not be filed for " + shortDate(e.date) +
                    ", a day already full of events, so no offer was made.",
                {}};

    s.pendingOffer.labelId = g.player.labelId;
    s.pendingOffer.years = t.years;
    // The offer stores the wage in pounds, converted back from the whole display amount the screen
    // holds.
    s.pendingOffer.wage = Currency::fromDouble(fromDisplay(g, static_cast<double>(t.wage)));
    g.store.write(kStaffFile, s.id, s);
    return {{}, NextScreen::to(ScreenId::frmStaffDetails)};
}

NextScreen cancelStaffContract() { return NextScreen::to(ScreenId::frmStaffDetails); }

}  // namespace vm
