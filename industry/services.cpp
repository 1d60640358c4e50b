#include "industry/services.h"

#include "recordstore/game.h"

namespace vm {

void bookPromotionSlot(Game&) {}

void computerPlanRelease(Game&) {}

}  // namespace vm
