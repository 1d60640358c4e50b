// What the rival labels' dealings need of the shipped labels: every label
// may be run by the computer, so each must be able to offer and to hold a band.
#pragma once

#include <string>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Every label's cash is above its reserve (a label at or below it never
// makes an offer) and its level, the most bands it holds, is at least 1.
std::vector<WorldViolation> checkRivalLabels(const std::string& file, const std::vector<LabelRecord>& labels);

}  // namespace vm
