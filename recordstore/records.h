// Every record kind of the game.
#pragma once

#include "recordstore/records_prefs.h"
