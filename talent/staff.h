// The label staff: the pool of people who can head a label's departments,
// their weekly wage, and the three scheduled steps of a staff contract (the
// answer to an offer, the start in the new role, the end of a contract).
// Every routine works on the staff member in the staff buffer unless it reads
// one from its schedule entry.
#pragma once

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

class Dispatcher;

struct Game;

// The age a staff member is shown with: whole years from the birth date to
// the game date, so that he grows older as the years of the game pass. The
// player's own record (his real birth date; his age was reckoned by the
// computer's clock at new game) and a record whose birth date is not set
// keep the stored age.
int staffAge(const Game& g, const StaffRecord& s);

// Appends one newly generated staff member to the staff file: gender, name
// and nationality, age 22-39, ability 35-99, five reputations and nine
// skills drawn from the ability, sometimes a preferred style, and the wage
// that goes with them. Nothing is appended once the staff file holds 32,767
// records (staff ids are 16 bits).
void createStaff(Game& g);

// The weekly wage of the staff member in the staff buffer: the world figure
// of the five reputations, times twice the ability, times 32 / 52, to the
// nearest pound. Writes the record.
void setStaffWage(Game& g);

// Clears the staff buffer's pending offer (label, years, wage) and writes it.
void clearStaffOffer(Game& g);

// The wage a staff member asking `asked` requires from a label: a tenth less
// when the label has no preferred style or shares the staff member's, a tenth
// more otherwise; to the nearest pound.
Currency requiredStaffWage(Currency asked, Byte labelStyle, Byte staffStyle);

// Schedule handlers; the entry is in the schedule buffer.
// Type 1: the staff member answers the player's pending offer.
void staffAnswersOffer(Game& g);
// Type 2: the staff member takes up the role the player agreed.
void staffStartsRole(Game& g);
// Type 3: the player has ended the staff member's contract.
void staffContractTerminated(Game& g);

// Registers the handlers of the schedule types of this file: staff answers an offer, starts as head of a department, contract ends.
void registerStaffHandlers(Dispatcher& d);


}  // namespace vm
