#include "industry/services.h"

#include "engine/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerIndustryHandlers(Dispatcher& d) {
    d.on(13, [](Game& g) {
        holdCeremony(g);
        showCeremony(g);
    });
    d.on(14, makeNominations);
    d.on(21, sendCeremonyInvitation);
}

void bookPromotionSlot(Game&) {}
void scheduleTourInvitation(Game&) {}

void scheduleCeremonies(Game&, Integer) {}

void arrangeTour(Game&, Byte) {}

void computerPlanRelease(Game&) {}

void holdCeremony(Game&) {}
void showCeremony(Game&) {}
void makeNominations(Game&) {}
void sendCeremonyInvitation(Game&) {}

}  // namespace vm
