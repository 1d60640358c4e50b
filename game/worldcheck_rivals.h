// What the rival labels' dealings need of the shipped labels: every label
// may be run by the computer, so each must be able to offer and to hold a
// band, pay its staff from the bands its level lets it keep, and ride out a
// year with nothing coming in.
#pragma once

#include <string>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// What a band brings its label in a year before the label's wages, taken
// low: the ten-year scenario's small labels make about twice this on a
// band in the median year once it is signed. A label's yearly wages stay
// within its level of bands at this figure, so that a label half full of
// typical bands pays its staff.
inline constexpr double kBandYearForLabel = 320000;

// Every label's cash is above its reserve (a label at or below it never
// makes an offer) and its level, the most bands it holds, is at least 1;
// its wage bill for 52 weeks is at most its level times kBandYearForLabel;
// and its cash above the reserve pays those 52 weeks of wages (a label that
// stops signing still pays its staff for a year).
std::vector<WorldViolation> checkRivalLabels(const std::string& file, const std::vector<LabelRecord>& labels);

}  // namespace vm
