// The live world's part of the world check: media outlets, festivals,
// sponsor products, the venues automatic tours draw on, and the live files
// that ship empty.
#pragma once

#include <filesystem>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Loads the files it needs from dataDir and appends every broken rule to
// `out`. A missing or damaged file adds nothing here: the generic pass of
// checkWorld reports it.
void checkLiveWorld(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out);

}  // namespace vm
