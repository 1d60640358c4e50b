// The styles' stage-show weights, which pick the show of every tour a label
// arranges on its own, count the show in each gig's rating and tell a
// review whether to rate the show.
#pragma once

#include <filesystem>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Loads the styles from dataDir and appends every broken rule to `out`: of
// the styles given to acts, at least three quarters take a show a club act
// carries, at most one in ten the most lavish show, and at least one has its
// show rated by the reviews. A missing or damaged file adds nothing here:
// the generic pass reports it.
void checkStageShows(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out);

}  // namespace vm
