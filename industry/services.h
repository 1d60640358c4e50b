// Rival-label, award, world-event, achievement and high-score routines that
// the turn, the dispatcher, the new game and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here when the industry code is built. Achievements, world
// events, news tokens and the high score are declared in their own headers,
// included here for the callers; the rival labels' dealings and records in
// industry/rival*.h.
#pragma once

#include <string>

#include "industry/achievements.h"
#include "industry/eventactions.h"
#include "industry/events.h"
#include "industry/highscore.h"
#include "industry/newstokens.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the industry schedule types 13, 14 and 21
// (world-event stages, 12, and rival singles, 20, register with their
// subjects: registerEventHandlers, registerRivalRecordingHandlers).
void registerIndustryHandlers(Dispatcher& d);

// ---- writers of schedule entries ----
void bookPromotionSlot(Game& g);       // 17
void scheduleTourInvitation(Game& g);  // 19

// ---- steps of the daily turn ----
// Creates that year's ceremonies and awards and schedules their days.
void scheduleCeremonies(Game& g, Integer year);

// ---- rival labels' releases and tours ----
// Arranges a tour for the band buffer's band (mode 3: a rival's band touring
// its new album at a new game).
void arrangeTour(Game& g, Byte mode);

// ---- a rival label's discs ----
// A rival's recording is complete (the disc and its band in their buffers):
// its release is planned.
void computerPlanRelease(Game& g);

// ---- schedule handlers ----
void holdCeremony(Game& g);            // 13
void showCeremony(Game& g);            // 13, after holdCeremony
void makeNominations(Game& g);         // 14
void sendCeremonyInvitation(Game& g);  // 21

}  // namespace vm
