// How well a look (an image) suits an artist, and the best look for one.
// The score starts at 50 and loses a point for each point an artist falls
// short of the look's charisma, dancing and visual levels and lies outside
// its controversy, age, angst, attitude and flair ranges; the first link of
// the look to the artist's style adds its bonus; the result lies in 0-100.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// The world's looks and their style bonuses, read once from the look and
// link files: what a report that scores many artists uses instead of
// walking the files for every score. The files are shipped data, so a table
// stays true for the whole game.
class LookTable {
public:
    explicit LookTable(Game& g);
    // The score of a look (by record number) for an artist, as
    // lookMatchScore gives it; 0 for a look not in the file.
    Integer score(const ArtistRecord& a, Byte lookId) const;
    // The best look for an artist, as bestLookForArtist gives it.
    Byte bestFor(const ArtistRecord& a) const;
    // The name of a look, trimmed, as stored; empty for look 0 or a look not
    // in the file.
    std::string name(Byte lookId) const;

private:
    Integer scoreWithBonus(const ArtistRecord& a, std::size_t look) const;
    static constexpr int kNoLink = -1;
    std::vector<LookRecord> looks_;  // by record number; entry 0 unused
    std::size_t styles_ = 1;         // the styles the links name: 0 to the highest
    std::vector<int> bonus_;         // look x styles_ + style: the first link's bonus, kNoLink for none
};

// The score of the look in the look buffer for the artist in the artist buffer.
Integer lookMatchScore(Game& g);

// The look, among those for the gender of the artist in the artist buffer
// (gender 0 suits both), with the highest score; the earlier look wins a
// tie. Every artist gets a look: when none scores above 0 it is the first
// look for the artist's gender, else the first look (0 only when there are
// no looks at all). The look buffer is left as it was: callers read the
// returned look before using it.
Byte bestLookForArtist(Game& g);

// How far a value lies outside a range: low - value below it, value - high
// above it, 0 inside it.
Integer rangeDistance(Byte value, Byte low, Byte high);

// The score plus the bonus of the first look-style link (in file order) of
// the look in the look buffer and the style of the artist in the artist
// buffer; the score unchanged when there is none.
Integer addLookAssociation(Game& g, Integer score);

}  // namespace vm
