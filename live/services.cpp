#include "live/services.h"

#include <algorithm>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "talent/discdates.h"

namespace vm {

bool gigBookedBeforeRelease(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Date last = releaseDateInMarket(g, 100);
    if (!isDateSet(last) || dateOnly(last) <= today) return false;
    // From the release date back to tomorrow; the first gig day found ends it.
    ScheduleEntry e;
    for (Date d = dateOnly(last); d > today; d = addDays(d, -1)) {
        const Long n = bandEntryOn(g, 1, d);
        if (n < 1 || n >= nextRecord(g, ScheduleEntry::kFile)) continue;
        g.store.read(ScheduleEntry::kFile, static_cast<std::int32_t>(n), e);
        if (e.entryType == 8) return true;
    }
    return false;
}


}  // namespace vm
