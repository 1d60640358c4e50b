// The artists' upkeep: the daily recovery of energy and growth of
// songwriters' creativity, and the monthly drift of every band member's
// ability towards its potential, with the potential's decline late in a
// band's career, after which each band's ability follows its members.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Every day, for every artist (retired ones too): a fit artist recovers
// 1 + professionalism / 32 points of energy (to the nearest point, at most
// 100) and a songwriter gains 3 points of creativity (at most 100); an artist
// out of action (negative energy) counts one day back and is at 100 again on
// reaching 0.
void increaseArtistEnergy(Game& g);

// The month's development of the artist in the artist buffer, with its band
// in the band buffer: past half of its style's career length the band's
// members lose up to 2 points of potential a month (never below 20); then the
// ability moves towards the potential by (potential - ability) x 5 / career
// length points a year, carried in hundredths from month to month. A career
// length of 0 counts as 1, and one above 50 never lowers the potential.
// Writes the artist.
void monthlyArtistDevelopment(Game& g);

// The 15th: every band that has not retired develops its members (those
// whose band it still is) and takes their average ability; a band with no
// such member keeps its ability.
void bandPotentialCalculations(Game& g);

}  // namespace vm
