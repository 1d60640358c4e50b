// The rival labels' weekly scouting: every Sunday each label the player does
// not run looks over every band and shortlists the unsigned ones that suit
// it (its style and controversy range, its size against the band's
// popularity, and a draw).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "recordstore/records_label.h"

namespace vm {

struct Game;

// The Sunday step: every label other than the player's, in record order,
// scouts with computerCheckBandsForLabel.
void computerCheckBands(Game& g);
// The label in the label buffer considers every band that has not retired,
// in record order, for its shortlist. Only a band that can interest the
// label (considerForShortlist) costs a draw; the others are passed over
// without being read whole.
void computerCheckBandsForLabel(Game& g);

// What a label's interest in a band turns on.
struct ScoutedBand {
    std::int32_t record;
    Byte styleId;
    Byte controversy;
    std::array<Byte, 5> popularity;
};

// The bands that have not retired and have no label, in record order.
std::vector<ScoutedBand> unsignedBands(Game& g);

// Whether the band can interest the label, the draw aside: its controversy
// within the label's range, its size in its strongest market fitting the
// label's reputation there, and its style within the label's.
bool bandCanInterestLabel(Game& g, const LabelRecord& label, const ScoutedBand& band);

}  // namespace vm
