// Every record kind of the game.
#pragma once

#include "recordstore/records_acts.h"
#include "recordstore/records_disc.h"
#include "recordstore/records_industry.h"
#include "recordstore/records_label.h"
#include "recordstore/records_live.h"
#include "recordstore/records_prefs.h"
#include "recordstore/records_reference.h"
#include "recordstore/records_schedule.h"
