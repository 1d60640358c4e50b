// Band, artist, staff, contract, shortlist, look and energy routines that the
// turn, the dispatcher, the label model and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here (not copied elsewhere) when the talent code is built.
// Contracts, energy, generation, looks and image reports, members,
// offer terms, popularity, requests, scouting, staff and styles have modules of their
// own, included here.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"
#include "talent/contracts.h"
#include "talent/energy.h"
#include "talent/generation.h"
#include "talent/lookreports.h"
#include "talent/looks.h"
#include "talent/members.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/requests.h"
#include "talent/scouting.h"
#include "talent/staff.h"
#include "talent/styles.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the talent schedule types (1-6, 9, 16, 18,
// 27-31) and the energy rule run after every entry.
void registerTalentHandlers(Dispatcher& d);

// ---- band money, points, popularity ----
// Adds `amount` to the band buffer's advances paid and writes the band; a
// signed band's label posts it as an expense under `code`.
void addBandMoney(Game& g, Currency amount, Byte code);
// Adds points to one territory (0-4) of the band buffer, and to its label.
void addBandPoints(Game& g, Byte territory, Integer points);

// ---- shortlist ----
void addToShortlist(Game& g);
void removeFromShortlist(Game& g);
bool isOnShortlist(Game& g);
// Names of the labels whose shortlist holds the band buffer, or the single line "None".
std::vector<std::string> fillShortlistBox(Game& g);
// Monthly rewrite of the shortlist keeping only live entries.
void tidyShortlist(Game& g);

// ---- contracts and offers ----
// Names of the labels with a live offer to the band buffer.
std::vector<std::string> listOfferingLabels(Game& g);
void payAdvanceInstallment(Game& g);
void retirementChance(Game& g);

// ---- bands, members, looks ----
bool allMembersAvailable(Game& g);
void defaultBandPicture(Game& g);
Integer findReplacementArtist(Game& g);
Integer latestDisc(Game& g, Byte kind);

// ---- steps of the daily turn ----
void deliverScoutingReports(Game& g);          // 1st
void bandPotentialCalculations(Game& g);       // 15th
void updateBandTimeWithoutADeal(Game& g);      // 20th
void updateMonthsRemainingOnOption(Game& g);   // 25th
void increaseBandAges(Game& g);                // 31 December
void updateSongs(Game& g);                     // Monday songwriting
void addThisYearsBirthdays(Game& g);           // 31 December
void increaseArtistEnergy(Game& g);            // every day, after the schedule

// ---- schedule handlers (the entry is in the schedule buffer) ----
void signingCompletes(Game& g);         // 5
void artistBirthday(Game& g);           // 16
void optionFinished(Game& g);           // 18
void bandPlansRetirement(Game& g, Integer bandLoaded);  // 27
void bandRetires(Game& g, Integer bandLoaded);          // 28
void memberPlansRetirement(Game& g);                    // 29
void memberRetires(Game& g, Byte mode, Integer artistId);  // 30
void memberLeaves(Game& g);                             // 31

}  // namespace vm
