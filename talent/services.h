// Band, artist, staff, contract, shortlist, look and energy routines that the
// turn, the dispatcher, the label model and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here (not copied elsewhere) when the talent code is built.
// Band money and disc dates, birthdays, contracts, energy, generation, looks
// and image reports, members, offer terms, popularity, requests, retirement,
// scouting, the shortlist, songwriting, staff, styles and the artists' upkeep
// have modules of their own, included here.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"
#include "talent/bandmoney.h"
#include "talent/birthdays.h"
#include "talent/contracts.h"
#include "talent/discdates.h"
#include "talent/energy.h"
#include "talent/generation.h"
#include "talent/lookreports.h"
#include "talent/looks.h"
#include "talent/members.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/requests.h"
#include "talent/retirement.h"
#include "talent/scouting.h"
#include "talent/shortlist.h"
#include "talent/songwriting.h"
#include "talent/staff.h"
#include "talent/styles.h"
#include "talent/upkeep.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the talent schedule types (1-6, 9, 16, 18,
// 27-31) and the energy rule run after every entry.
void registerTalentHandlers(Dispatcher& d);

// ---- bands, members, looks ----
void defaultBandPicture(Game& g);

}  // namespace vm
