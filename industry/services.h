// Rival-label, award, world-event, achievement and high-score routines that
// the turn, the dispatcher, the new game and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here when the industry code is built. Achievements are
// declared in industry/achievements.h, the rival labels' dealings and
// records in industry/rival*.h.
#pragma once

#include <string>

#include "industry/achievements.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the industry schedule types 12-14 and 21.
void registerIndustryHandlers(Dispatcher& d);

// ---- writers of schedule entries ----
void bookPromotionSlot(Game& g);       // 17
void scheduleTourInvitation(Game& g);  // 19
void scheduleEventStage(Game& g);      // 12

// ---- steps of the daily turn ----
void performDaysEvents(Game& g);           // first step of every day
void updateHighScoreTable(Game& g);        // every day, after the schedule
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
void eventStageDue(Game& g);           // 12
void runEventStage(Game& g);           // 12, one stage
void holdCeremony(Game& g);            // 13
void showCeremony(Game& g);            // 13, after holdCeremony
void makeNominations(Game& g);         // 14
void sendCeremonyInvitation(Game& g);  // 21

// The text with every angle-bracket token replaced by the words for the
// world-event actors, their bands and labels, and the player.
std::string expandNewsTemplate(Game& g, const std::string& text);

}  // namespace vm
