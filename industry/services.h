// Rival-label, award, world-event, achievement and high-score routines that
// the turn, the dispatcher, the new game and the shell call. Routines whose
// full rules are not written yet do nothing, or return a neutral value, and
// are filled in here when the industry code is built. Achievements are
// declared in industry/achievements.h, ceremonies in industry/ceremonies.h and
// nominations in industry/nominations.h.
#pragma once

#include <string>

#include "industry/achievements.h"
#include "industry/ceremonies.h"
#include "industry/nominations.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the industry schedule types 12 and 20 (the
// ceremonies register 13, 14 and 21 themselves).
void registerIndustryHandlers(Dispatcher& d);

// ---- writers of schedule entries ----
void bookPromotionSlot(Game& g);       // 17
void scheduleTourInvitation(Game& g);  // 19
void scheduleEventStage(Game& g);      // 12

// ---- steps of the daily turn ----
void performDaysEvents(Game& g);           // first step of every day
void computerCheckBands(Game& g);          // Sunday
void computerApproachBands(Game& g);       // Monday
void computerCheckAlbumProgress(Game& g);  // Monday
void computerRecordAlbum(Game& g);         // Tuesday
void updateHighScoreTable(Game& g);        // every day, after the schedule

// ---- rival labels' releases and tours ----
// Arranges a tour for the band buffer's band (mode 3: a rival's band touring
// its new album at a new game).
void arrangeTour(Game& g, Byte mode);

// ---- contracts ----
// A rival label's decision on the further options of the band in the band
// buffer, whose first album is in: it extends the contract or releases the
// band. The rival labels' rules are not written yet: the contract is left as
// it is.
void computerOptionDecision(Game& g);

// ---- a rival label's discs ----
// A rival's recording is complete (the disc and its band in their buffers):
// its release is planned.
void computerPlanRelease(Game& g);
// A rival's album recording is complete for a signed band: a single is
// made from the album and its studio booked.
void computerCreateSingle(Game& g);

// ---- schedule handlers ----
void eventStageDue(Game& g);           // 12
void runEventStage(Game& g);           // 12, one stage
void computerPlanSingle(Game& g);      // 20

// The text with every angle-bracket token replaced by the words for the
// world-event actors, their bands and labels, and the player.
std::string expandNewsTemplate(Game& g, const std::string& text);

}  // namespace vm
