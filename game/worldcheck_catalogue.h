// The shipped catalogue's figures as the game shows them: every chart peak
// within its chart's top, and each band's and label's sales totals and sales
// records those of its own discs.
#pragma once

#include <filesystem>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Loads the files it needs from dataDir and appends every broken rule to
// `out`. A missing or damaged file adds nothing here: the generic pass of
// checkWorld reports it.
void checkCatalogueFigures(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out);

}  // namespace vm
