// Rival-label routines that the turn, the dispatcher, the new game and the
// shell call and whose rules are not written yet: they do nothing until they
// are completed in their subject files. Achievements, world events, news
// tokens, the high score, ceremonies, nominations and the tour arranger are
// declared in their own headers, included here for the callers; the rival
// labels' dealings and records in industry/rival*.h.
#pragma once

#include <string>

#include "industry/achievements.h"
#include "industry/ceremonies.h"
#include "industry/eventactions.h"
#include "industry/events.h"
#include "industry/highscore.h"
#include "industry/newstokens.h"
#include "industry/nominations.h"
#include "industry/tourarrangement.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

}  // namespace vm
