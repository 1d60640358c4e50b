#include "industry/services.h"

#include "engine/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerIndustryHandlers(Dispatcher& d) {
    d.on(12, eventStageDue);
    d.on(20, computerPlanSingle);
}

void bookPromotionSlot(Game&) {}
void scheduleTourInvitation(Game&) {}
void scheduleEventStage(Game&) {}

void performDaysEvents(Game&) {}
void computerCheckBands(Game&) {}
void computerApproachBands(Game&) {}
void computerCheckAlbumProgress(Game&) {}
void computerRecordAlbum(Game&) {}
void updateHighScoreTable(Game&) {}

void computerOptionDecision(Game&) {}
void arrangeTour(Game&, Byte) {}

void computerPlanRelease(Game&) {}
void computerCreateSingle(Game&) {}

void eventStageDue(Game&) {}
void runEventStage(Game&) {}
void computerPlanSingle(Game&) {}

std::string expandNewsTemplate(Game&, const std::string& text) { return text; }

}  // namespace vm
