// The band search criteria: which bands a band grid lists. Held in memory only.
#pragma once

#include <array>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// All ranges are inclusive. Money is in the base currency (pounds).
struct BandFilterRecord {
    Byte styleId = 0;        // 0 = any style
    Integer labelId = -1;    // -1 = any label, 0 = unsigned bands only
    Currency advanceMin;
    Currency advanceMax;
    Byte royaltyMin = 0;
    Byte royaltyMax = 100;
    Single gigRatingMin = 0.0f;
    Single gigRatingMax = 100.0f;
    Byte ageMin = 0;         // years active
    Byte ageMax = 50;
    // (minimum, maximum) reputation per territory, territory order.
    std::array<Byte, 10> reputationRanges{0, 100, 0, 100, 0, 100, 0, 100, 0, 100};
    std::string name;        // exact trimmed band name (record bytes); empty = any
    Integer excludeBandId = 0;  // never listed; also the reference band of the two switches below
    bool compatibleStyle = false;  // only styles that suit the reference band's
    bool supportActMode = false;   // not more popular than the reference band and free for its tour
    bool shortlistedOnly = false;  // only bands on the player's shortlist
};

// The advance ceiling of the reset criteria: 50,000,000 in the display
// currency, kept in pounds to four decimals.
inline constexpr double kFilterAdvanceCeiling = 50000000.0;

// Sets every field to its reset value, the advance ceiling by the display
// rate of the preferences, read afresh from the preferences file (the record
// in memory when the file cannot be read; a missing or zero rate counts as 1).
void resetFilterCriteria(Game& g, BandFilterRecord& criteria);

}  // namespace vm
