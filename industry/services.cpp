#include "industry/services.h"

#include "engine/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerIndustryHandlers(Dispatcher& d) {
    d.on(20, computerPlanSingle);
}

void bookPromotionSlot(Game&) {}
void scheduleTourInvitation(Game&) {}

void computerCheckBands(Game&) {}
void computerApproachBands(Game&) {}
void computerCheckAlbumProgress(Game&) {}
void computerRecordAlbum(Game&) {}

void computerOptionDecision(Game&) {}
void arrangeTour(Game&, Byte) {}

void computerPlanRelease(Game&) {}
void computerCreateSingle(Game&) {}

void computerPlanSingle(Game&) {}

}  // namespace vm
