#include "live/services.h"

#include "game/dispatch.h"
#include "recordstore/game.h"

namespace vm {

void registerLiveHandlers(Dispatcher& d) {
    d.on(8, processGigDay);
    d.on(17, mediaAppearance);
    d.on(19, tourInvitation);
    d.on(22, runFestivalBooking);
}

bool bandFreeForTour(Game&) { return true; }
void bookGig(Game&, Date&, Byte&) {}
void cancelTour(Game&) {}
void changeFestivalLineup(Game&, Byte) {}
bool isBandOnTourBill(Game&) { return false; }
Long productPrice(Game&) { return 0; }
void removeBandFromTour(Game&) {}
void scheduleFestivals(Game&, Integer) {}
Byte travelDays(Game&) { return 1; }

void processGigDay(Game&) {}
void mediaAppearance(Game&) {}
void tourInvitation(Game&) {}
void runFestivalBooking(Game&) {}

}  // namespace vm
