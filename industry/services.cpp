#include "industry/services.h"

#include "recordstore/game.h"

namespace vm {

}  // namespace vm
