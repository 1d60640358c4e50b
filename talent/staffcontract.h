// The staff contract screen: what a free staff member (the staff buffer)
// asks, the weekly wage (display currency) and contract length the player
// offers, the department to head, and what OK writes: the offer in the staff
// record and the staff member's answer a week on. Texts are UTF-8.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// The department list of the role box, in department order (0 Artist and
// Repertoire .. 5 Security): "Head of Artist and Repertoire", ...
const std::vector<std::string>& staffRoleChoices();
// The department a role text stands for; 0 for a text that is none of them.
Byte staffRoleOf(std::string_view text);

struct StaffContractTerms {
    Integer staffId = 0;
    Long wage = 0;   // weekly, whole amount of the display currency
    Byte years = 3;  // 1 to 5
    Byte role = 0;   // department 0-5
};

struct StaffContractForm {
    std::string title;    // "Offer <forename> <surname> Contract"
    std::string demands;  // the weekly and yearly wage asked, for three years
    // The role box's items in department order, a post the player's label
    // has a head for marked "Head of Security (Filled)".
    std::vector<std::string> roles;
    std::array<bool, 6> filled{};
    StaffContractTerms terms;
};
// What the screen starts from every time it is shown: the asked wage, three
// years, the first post without a head ("Head of Artist and Repertoire" when
// all are filled).
StaffContractForm staffContractForm(Game& g);
// Which posts of the player's label have a head, in department order.
std::array<bool, 6> filledStaffPosts(Game& g);

// One step of the wage (its money step, never below 0) or of the length (1 to 5).
void stepStaffWage(StaffContractTerms& t, bool up);
void stepStaffYears(StaffContractTerms& t, bool up);
// "£1,250" and "3 years".
std::string staffWageText(const Game& g, Long shown);
std::string staffYearsText(Byte years);

struct StaffContractOutcome {
    std::string refusal;  // set when nothing was written
    NextScreen next;      // the staff details screen
};
// OK: the staff member's answer is filed a week on, with the department,
// and the offer (the player's label, the years, the wage in pounds) is
// stored in the staff record, left in the staff buffer. Refused, writing
// nothing, when the staff member cannot be found, works for a label or holds
// an offer already, when the post is no department or already has a head,
// for a length other than 1 to 5 years or a wage below 0, or when the answer
// day is full.
StaffContractOutcome confirmStaffContract(Game& g, const StaffContractTerms& t);
// Cancel: back to the staff details screen; nothing is written.
NextScreen cancelStaffContract();

}  // namespace vm
