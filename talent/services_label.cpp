/*
 * Adds points to one territory of the staff buffer's record and stores the record.
 */
#include "talent/services_label.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "recordstore/game.h"

namespace vm {

void addStaffPoints(Game& g, Byte territory, Integer points) {
    StaffRecord& s = g.buf.staff;
    if (territory <= 4) {
        // The sum is worked out in 64 bits and clamped to Long's limits, so it saturates instead
        // of wrapping.
        const std::int64_t v = static_cast<std::int64_t>(s.points[territory]) + points;
        s.points[territory] = static_cast<Long>(std::clamp<std::int64_t>(v, std::numeric_limits<Long>::min(),
                                                                          std::numeric_limits<Long>::max()));
    }
    // The record is written even when the territory is out of range and nothing was added.
    g.store.write(StaffRecord::kFile, s.id, s);
}

}  // namespace vm
