// The world checker's rules for the chains of world events and the crimes
// they are about.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/worldcheck.h"
#include "recordstore/records.h"

namespace vm {

// The chains the events form from their roots: a crime root names a crime
// whose outcomes are stages, not roots; verdicts and the crime tokens appear
// only in crime chains; no stage leads back to itself; members are replaced,
// bands retired, artists die and replacements are chosen only in chains
// whose first actor must be in a band; a replacement, a marriage, the second
// actor's tokens and a stage taken with the roles swapped only where the
// chain has a second actor; criteria that compare with the first actor only
// in the second actor's slot. Events and crimes are numbered from 1.
void checkEventChains(const std::vector<EventRecord>& events, const std::vector<CrimeRecord>& crimes,
                      std::vector<WorldViolation>& out);

// One line per event category that has roots: how many chains of that
// category a year starts on a world of `artists` artists (its daily rolls),
// were actors always found.
std::vector<std::string> eventChainsAYear(const std::vector<EventRecord>& events, long artists = 4000);
// The same for the event file of a Data folder (no lines when it cannot be read).
std::vector<std::string> eventChainsAYear(const std::filesystem::path& dataDir, long artists = 4000);

}  // namespace vm
