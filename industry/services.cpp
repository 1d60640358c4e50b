#include "industry/services.h"

#include "engine/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerIndustryHandlers(Dispatcher& d) {
    d.on(12, eventStageDue);
    d.on(13, [](Game& g) {
        holdCeremony(g);
        showCeremony(g);
    });
    d.on(14, makeNominations);
    d.on(20, computerPlanSingle);
    d.on(21, sendCeremonyInvitation);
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
void scheduleCeremonies(Game&, Integer) {}

void computerOptionDecision(Game&) {}
void arrangeTour(Game&, Byte) {}

void computerPlanRelease(Game&) {}
void computerCreateSingle(Game&) {}

void eventStageDue(Game&) {}
void runEventStage(Game&) {}
void holdCeremony(Game&) {}
void showCeremony(Game&) {}
void makeNominations(Game&) {}
void computerPlanSingle(Game&) {}
void sendCeremonyInvitation(Game&) {}

std::string expandNewsTemplate(Game&, const std::string& text) { return text; }

}  // namespace vm
