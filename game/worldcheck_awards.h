// The checks of the world's award ceremonies, their awards and the
// acceptance-speech lines: what nominations, the ceremony day, the show and
// the speeches need of them.
#pragma once

#include <filesystem>
#include <vector>

#include "game/worldcheck.h"

namespace vm {

// Reads ceremony, award, thank and country from dataDir and adds a
// violation for every broken assumption. A file that cannot be read adds
// nothing here: the general checks report it.
void checkAwardWorld(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out);

}  // namespace vm
