// Award nominations: on an edition's nominations day every award fills its
// nominee places, best first, with the acts or discs of its kind that pass
// its filters, scored by one attribute blended with the act's popularity in
// the host country's territory. Nominations write no news.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "recordstore/records.h"

namespace vm {

struct Game;

// The nominee list of the award being nominated: ten places, best first.
struct NomineeList {
    struct Place {
        Long score = 0;
        Long id = 0;
        std::string caption;
    };
    std::array<Place, AwardRecord::kMaxNominees> places{};
};

// What one edition's nominations read: the host country and its territory,
// the bands of the world, read once (on first use) for all the awards of the
// edition, and the artists asked for, each read once. The artists' and
// discs' own walks read a few fields of each record and the rest only of
// those that pass them.
struct NominationPool {
    CountryRecord host;
    int territory = -1;  // 0-4; -1 for a host whose continent maps to none
    std::optional<std::vector<BandRecord>> bands;
    std::unordered_map<Long, ArtistRecord> artists;

    // The records of a kind, by record number (1 is the first); nullptr for
    // a number the kind does not hold.
    const ArtistRecord* artist(Game& g, Long id);
    const BandRecord* band(Game& g, Long id);
    const std::vector<BandRecord>& allBands(Game& g);
};

// The schedule buffer's nominations day: every award of its edition in slot
// order gets its nominees (types 0 albums, 1 artists, 2 bands, 4 singles;
// the other types keep their empty places) and is written back.
void makeNominations(Game& g);

// Clears all ten places: score 0, record number 0, empty caption.
void resetNominees(NomineeList& list);
// Weight w (per cent) of attribute a and the rest of popularity b, to the
// nearest whole number with halves to the even one.
Byte blendNomineeScore(Byte weight, Byte a, Byte b);
// Offers a candidate for the first `count` places: it takes the first place
// whose score is lower than its own, the places after it moving down one
// (the last drops out). A score not above any place's is not entered, so of
// equal scores the one offered first stays ahead and a score of 0 never enters.
void insertNominee(NomineeList& list, Byte count, Byte score, Long id, const std::string& caption);
// Whether insertNominee would give a place to that score.
bool nomineeEnters(const NomineeList& list, Byte count, Byte score);
// Moves the entries of places `place` to count - 2 one place down.
void shiftNominees(NomineeList& list, Byte place, Byte count);

// Fill the list from one kind of candidate for the award in the award buffer
// and copy it into the award's first nomineeCount places (the caller writes
// the award back). discType 0 albums, 1 singles.
void nominateDiscs(Game& g, NominationPool& pool, NomineeList& list, Byte discType);
void nominateBands(Game& g, NominationPool& pool, NomineeList& list);
void nominateArtists(Game& g, NominationPool& pool, NomineeList& list);

}  // namespace vm
