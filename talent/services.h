// Band, artist, staff, contract, shortlist, look and energy routines that the
// turn, the dispatcher, the label model and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here (not copied elsewhere) when the talent code is built.
// Band money and disc dates, contracts, energy, generation, looks and image
// reports, members, offer terms, popularity, requests, scouting, the shortlist,
// staff and styles have modules of their own, included here.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"
#include "talent/bandmoney.h"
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
#include "talent/scouting.h"
#include "talent/shortlist.h"
#include "talent/staff.h"
#include "talent/styles.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the talent schedule types (1-6, 9, 16, 18,
// 27-31) and the energy rule run after every entry.
void registerTalentHandlers(Dispatcher& d);

// ---- contracts and offers ----
void retirementChance(Game& g);

// ---- bands, members, looks ----
bool allMembersAvailable(Game& g);
void defaultBandPicture(Game& g);
Integer findReplacementArtist(Game& g);

// ---- steps of the daily turn ----
void bandPotentialCalculations(Game& g);       // 15th
void updateBandTimeWithoutADeal(Game& g);      // 20th
void increaseBandAges(Game& g);                // 31 December
void updateSongs(Game& g);                     // Monday songwriting
void addThisYearsBirthdays(Game& g);           // 31 December
void increaseArtistEnergy(Game& g);            // every day, after the schedule

// ---- schedule handlers (the entry is in the schedule buffer) ----
void artistBirthday(Game& g);           // 16
void bandPlansRetirement(Game& g, Integer bandLoaded);  // 27
void bandRetires(Game& g, Integer bandLoaded);          // 28
void memberPlansRetirement(Game& g);                    // 29
void memberRetires(Game& g, Byte mode, Integer artistId);  // 30
void memberLeaves(Game& g);                             // 31

}  // namespace vm
