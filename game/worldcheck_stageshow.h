// The styles' stage-show weights, which pick the show of every tour a label
// arranges on its own and count the show in each gig's rating.
#pragma once

#include <filesystem>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Loads the styles from dataDir and appends every broken rule to `out`. A
// missing or damaged file adds nothing here: the generic pass reports it.
void checkStageShows(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out);

}  // namespace vm
