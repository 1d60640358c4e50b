#include "industry/services.h"

#include "recordstore/game.h"

namespace vm {

void scheduleTourInvitation(Game&) {}

void arrangeTour(Game&, Byte) {}

}  // namespace vm
