// Fills days of the schedule to the most entries a day holds, so that any
// writer of an entry on them meets a refusal.
#pragma once

#include <cstddef>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

// Every day from `first` for `days` days lists the most entries a day holds
// (entry 1, over and over). The year files are made as needed.
inline void fillScheduleDays(Game& g, Date first, int days) {
    DaySchedule full;
    for (int i = 0; i < DaySchedule::kSlots; ++i) full.entryIds[static_cast<std::size_t>(i)] = 1;
    full.count = DaySchedule::kSlots;
    for (int d = 0; d < days; ++d) {
        const Date day = addDays(first, d);
        if (yearOf(day) > g.lastScheduleYear) createYearFile(g, static_cast<Integer>(yearOf(day)));
        openYearFile(g, yearOf(day));
        g.store.write(kYearFile, dayOfYear(day), full);
    }
}

}  // namespace vm
