#include "talent/staff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/labelmodel.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "recordstore/wording.h"
#include "talent/generation.h"
#include "engine/dispatch.h"

namespace vm {

namespace {

// Staff ids are 16-bit numbers.
constexpr std::int32_t kLastStaffId = 32767;

constexpr std::array<std::string_view, 6> kRoleTexts = {
    "Head of Artist and Repertoire", "Head of Finance and Law", "Head of Hospitality",
    "Head of Marketing",             "Head of Public Relations", "Head of Security"};

void writeStaff(Game& g) { g.store.write(StaffRecord::kFile, g.buf.staff.id, g.buf.staff); }

std::string fullName(const StaffRecord& s) { return s.forename.str() + " " + s.surname.str(); }

// A skill between half the ability and the ability.
Byte skillFrom(Game& g, Byte ability) { return toByte((g.rng.below(ability) + ability) / 2.0); }

void notice(Game& g, const std::string& headline, const std::string& text) {
    addNews(g, g.gameDate, headline, text, kNewsNotice, 0, 0, false, "");
}

}  // namespace

int staffAge(const Game& g, const StaffRecord& s) {
    if (s.id == g.player.staffId || !isDateSet(s.birthDate)) return s.age;
    return std::max(0, ageOn(s.birthDate, g.gameDate));
}

void createStaff(Game& g) {
    if (nextRecord(g, StaffRecord::kFile) > kLastStaffId) return;
    StaffRecord& s = g.buf.staff;
    s = StaffRecord{};
    s.isMale = g.rng.below(100) <= 50;
    generateName(g, 2);
    s.age = static_cast<Byte>(g.rng.below(18) + 22);
    s.labelId = 0;
    s.ability = static_cast<Byte>(g.rng.below(65) + 35);
    // Drawn in the order UK, North America, Oceania, Europe, Other.
    for (std::size_t t : {0u, 1u, 3u, 2u, 4u}) {
        Integer r = static_cast<Integer>(g.rng.below(s.ability) + 5);
        s.reputation[t] = static_cast<Byte>(clampInteger(r, 0, 100));
    }
    for (Byte* skill : {&s.determination, &s.financialSkills, &s.judgingAbility, &s.judgingPotential, &s.loyalty,
                        &s.motivationalSkills, &s.peopleSkills, &s.pressSkills, &s.pressure})
        *skill = skillFrom(g, s.ability);
    s.picture = "none.jpg";
    s.birthDate = notSetDate();
    // About half the pool prefers a style. The draw runs from 0, so the last
    // style is never preferred and 0 ("All Styles") comes up as well.
    if (g.rng.below(100) >= 51) s.styleId = static_cast<Byte>(g.rng.below(nextRecord(g, StyleRecord::kFile) - 1));
    s.id = static_cast<Integer>(nextRecord(g, StaffRecord::kFile));
    setStaffWage(g);
}

void setStaffWage(Game& g) {
    StaffRecord& s = g.buf.staff;
    const double fame = worldFigure(s.reputation);
    s.wage = Currency::fromUnits(toInt64(fame * 2.0 * s.ability * 32.0 / 52.0));
    writeStaff(g);
}

void clearStaffOffer(Game& g) {
    StaffOfferRecord& o = g.buf.staff.pendingOffer;
    o.labelId = 0;
    o.years = 0;
    o.wage = Currency{};
    writeStaff(g);
}

Currency requiredStaffWage(Currency asked, Byte labelStyle, Byte staffStyle) {
    // A tenth kept to four decimal places, then the wage to the pound.
    const Currency tenth = Currency::fromDouble(asked.toDouble() / 10.0);
    const Currency wage = labelStyle == 0 || labelStyle == staffStyle ? asked - tenth : asked + tenth;
    return Currency::fromUnits(toInt64(wage.toDouble()));
}

void staffAnswersOffer(Game& g) {
    const ScheduleEntry e = g.buf.schedule;
    if (!g.store.tryRead(StaffRecord::kFile, e.staffId, g.buf.staff)) return;
    if (!g.store.tryRead(LabelRecord::kFile, e.labelId, g.buf.label)) return;
    const StaffRecord& s = g.buf.staff;
    const Currency required = requiredStaffWage(s.wage, g.buf.label.styleId, s.styleId);
    // Only an offer of the player's label is answered (a withdrawn one is gone).
    if (g.player.labelId == 0 || s.pendingOffer.labelId != g.player.labelId) return;
    const std::string name = fullName(s);
    const std::string label = g.buf.label.name.str();
    if (s.pendingOffer.wage >= required) {
        // The offer stays pending until the player's Yes starts the role.
        addNews(g, g.gameDate, name + " agrees terms with " + label + ".",
                name + " has agreed to your contract terms, finalise the deal? ", kNewsQuestion, e.ownId, 0, false, "");
        return;
    }
    notice(g, name + " rejects " + possessive(label) + " contract offer", name + " has rejected your contract terms.");
    clearStaffOffer(g);
}

void staffStartsRole(Game& g) {
    const ScheduleEntry e = g.buf.schedule;
    if (e.role < 0 || e.role >= static_cast<Integer>(kRoleTexts.size())) return;
    const Byte role = static_cast<Byte>(e.role);
    if (!g.store.tryRead(LabelRecord::kFile, e.labelId, g.buf.label)) return;
    if (!g.store.tryRead(StaffRecord::kFile, e.staffId, g.buf.staff)) return;
    StaffRecord& s = g.buf.staff;
    const std::string name = fullName(s);
    const std::string label = g.buf.label.name.str();
    const std::string roleText(kRoleTexts[role]);
    DepartmentRecord& dept = g.buf.label.departments[role];
    // The role starts only for someone still holding this label's offer and
    // working for no one, in a department that is still without a head: an
    // offer withdrawn after the agreement, or a second agreement for another
    // department, falls through like a post filled meanwhile.
    if (dept.headStaffId != 0 || s.pendingOffer.labelId != e.labelId || s.labelId != 0) {
        notice(g, name + " deal falls through.",
               possessive(name) + " proposed move into a new role as " + roleText + " at " + label +
                   " has fallen through. A spokesperson for the company has revealed there was no longer a position for " +
                   personPronoun(2, s.isMale) + ".");
        return;
    }
    s.labelId = g.buf.label.id;
    s.roleDate = addDays(g.gameDate, -1);
    dept.headStaffId = s.id;
    s.role = role;
    s.wage = s.pendingOffer.wage;
    s.contractExpiry = addYears(g.gameDate, s.pendingOffer.years);
    const Integer staffId = s.id;
    clearStaffOffer(g);
    updateWageBill(g);
    updateDepartmentRating(g, role);
    // The label routines read department heads into the staff buffer.
    g.store.read(StaffRecord::kFile, staffId, g.buf.staff);
    const StaffRecord& hired = g.buf.staff;
    notice(g, name + " hired by " + label + ".",
           name + " was revealed today as the new " + roleText + " at " + label +
               ". A spokesperson for the label said everyone at the company was delighted with the appointment whilst " +
               hired.forename.str() + " " + personPronoun(1, hired.isMale) + " announced " +
               personPronoun(0, hired.isMale) + " was looking forward to the new challenges the role would bring.");
}

void staffContractTerminated(Game& g) {
    const ScheduleEntry e = g.buf.schedule;
    if (!g.store.tryRead(StaffRecord::kFile, e.staffId, g.buf.staff)) return;
    const StaffRecord was = g.buf.staff;
    // A contract ends once: an entry for someone who no longer heads that
    // department of that label (a second confirmation the same day, the
    // player's own record) changes nothing.
    if (was.labelId == 0 || was.role >= kRoleTexts.size()) return;
    if (!g.store.tryRead(LabelRecord::kFile, was.labelId, g.buf.label)) return;
    if (g.buf.label.departments[was.role].headStaffId != was.id) return;

    const std::string label = g.buf.label.name.str();
    g.buf.staff.labelId = 0;
    g.buf.label.departments[was.role].headStaffId = 0;
    setStaffWage(g);  // the wage the now free staff member asks
    updateWageBill(g);
    updateDepartmentRating(g, was.role);

    const int months = (yearOf(g.gameDate) - yearOf(was.roleDate)) * 12 + monthOf(g.gameDate) - monthOf(was.roleDate);
    const std::string first = was.forename.str();
    const std::string name = fullName(was);
    const std::string he = personPronoun(0, was.isMale);
    const std::string his = personPronoun(3, was.isMale);
    const std::string boss = g.player.forename.str() + " " + g.player.surname.str();
    const std::string playerLabel = g.player.labelName.str();
    std::string text;
    if (months >= 0 && months <= 3) {
        const std::string period = months == 0 ? "less than a month" : "only " + std::to_string(months) + " months";
        text = "A furious " + name + " said " + he + " felt betrayed by " + his + " treatment at the hands of " + label +
               " boss " + boss + ". The sensational outburst came as news broke that " + his +
               " contract had been terminated after " + period + " in the job.";
    } else if (months >= 4 && months <= 12) {
        text = possessive(name) + " contract has been terminated a spokesperson for " + playerLabel +
               " announced today, adding that " + first + " had done all " + he + " could for the label.";
    } else {
        const std::string period = months >= 13 && months <= 23   ? "over a year"
                                   : months >= 24 && months <= 36 ? "over 2 years"
                                                                  : "a number of years";
        text = name + " parted ways with " + playerLabel + " after " + period +
               " together. After working so well together it is believed the split is because " + first +
               " and label boss " + boss +
               " have developed conflicting views on how the label should move forward.";
    }
    notice(g, name + " released by " + label + ".", text);
}

void registerStaffHandlers(Dispatcher& d) {
    d.on(kStaffAnswersOffer, staffAnswersOffer);
    d.on(kStaffStartsRole, staffStartsRole);
    d.on(kStaffContractEnds, staffContractTerminated);
}


}  // namespace vm
