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
// The texts: no token that can read in lower case ("he", "soloist", a crime's
// name) begins a sentence, and no token is made possessive by hand (a name
// ending in s would read "Owls's"). Money the right way round: an effect of kind 1 adds
// its amount to what the act's label pays, so in a crime's chain (fines,
// lawyers) it is above 0, and good fortune (category 7) brings money, below 0.
void checkEventChains(const std::vector<EventRecord>& events, const std::vector<CrimeRecord>& crimes,
                      std::vector<WorldViolation>& out);

// For every root, the shipped artists (not retired) who can be its actors:
// `first` meet its first slot, and for a root of two actors `second` meet
// its second slot beside one of them (0 when no pair can be found). A band's
// day (a gig or travel day, or no busy entry) is met by any member of a band,
// as the game's calendar brings it.
struct RootActors {
    long root = 0;
    long first = 0;
    long second = 0;
    bool canStart() const { return first > 0 && second > 0; }
};
std::vector<RootActors> countRootActors(const std::vector<EventRecord>& events, const std::vector<ArtistRecord>& artists,
                                        const std::vector<BandRecord>& bands, const std::vector<StyleRecord>& styles);

// A root that no shipped artist (or, with two actors, no pair) can start
// never begins its chain: each is reported on the root.
void checkRootActors(const std::vector<RootActors>& counts, std::vector<WorldViolation>& out);

// One line per event category that has roots: how many chains of that
// category a year starts on a world of `artists` artists (its daily rolls),
// were actors always found; only roots that `canStart` (one flag per event,
// or empty for every root) count, though every root is drawn.
std::vector<std::string> eventChainsAYear(const std::vector<EventRecord>& events, long artists = 4000,
                                          const std::vector<bool>& canStart = {});
// The same for the Data folder's events, counting the roots its artists can
// start (no lines when the events cannot be read).
std::vector<std::string> eventChainsAYear(const std::filesystem::path& dataDir, long artists = 4000);
// One line per root: its record number, headline and the artists who can be
// its actors (countRootActors), for the Data folder.
std::vector<std::string> rootActorLines(const std::filesystem::path& dataDir);

}  // namespace vm
