#include "industry/services.h"

#include "recordstore/game.h"

namespace vm {

void bookPromotionSlot(Game&) {}
void scheduleTourInvitation(Game&) {}

void arrangeTour(Game&, Byte) {}

}  // namespace vm
