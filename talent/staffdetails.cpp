/*
 * Turns the staff member in the staff buffer into the text the details screen shows. The code
 * works on a copy and writes that copy back to the buffer at the end. The country, style and label
 * records it reads stay in their own buffers. A record that cannot be read leaves its field empty.
 */
#include "talent/staffdetails.h"

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/staff.h"
#include "talent/staffbrowse.h"

namespace vm {

namespace {

std::string pc(int v) { return std::to_string(v) + "%"; }

}  // namespace

StaffDetailsView staffDetailsView(Game& g) {
    const StaffRecord s = g.buf.staff;
    StaffDetailsView v;
    v.name = shownText(s.forename) + " " + shownText(s.surname);
    v.picture = g.folders.shownPicture("images/staff", s.picture.str());
    v.dob = isDateSet(s.birthDate) ? shortDate(s.birthDate) : "Unknown";
    v.age = std::to_string(staffAge(g, s)) + " years";
    v.gender = s.isMale ? "Male" : "Female";
    // If the nationality record cannot be read, the nationality stays an empty string.
    if (g.store.tryRead(kCountryFile, s.nationalityId, g.buf.country)) v.nationality = shownText(g.buf.country.nationality);
    if (s.styleId == 0) v.style = "All Styles";
    else if (g.store.tryRead(kStyleFile, s.styleId, g.buf.style)) v.style = shownText(g.buf.style.name);
    if (s.labelId != 0) {
        v.job = staffRoleCaption(g, s);
        if (g.store.tryRead(kLabelFile, s.labelId, g.buf.label)) v.label = shownText(g.buf.label.name);
        v.contractExpiry = shortDate(s.contractExpiry);
    } else {
        v.label = "Unsigned";
        v.job = "N/A";
        v.contractExpiry = "N/A";
    }
    v.wage = formatMoney(g, s.wage) + " per week";
    v.ability = pc(s.ability);
    // The five reputations and the nine skills below are plain percentages of the stored bytes,
    // with no scaling.
    for (std::size_t t = 0; t < 5; ++t) v.reputation[t] = pc(s.reputation[t]);
    const Byte skills[9] = {s.financialSkills, s.judgingAbility,     s.judgingPotential,
                            s.peopleSkills,    s.pressSkills,        s.motivationalSkills,
                            s.pressure,        s.determination,      s.loyalty};
    for (std::size_t k = 0; k < 9; ++k) v.skills[k] = pc(skills[k]);
    // Record 0 never counts as the player's own, even when the player's staff id is 0.
    v.ownRecord = s.id != 0 && s.id == g.player.staffId;
    // Puts the copy back, so the staff buffer ends holding the record shown, whatever the calls
    // made along the way left in it.
    g.buf.staff = s;
    return v;
}

}  // namespace vm
