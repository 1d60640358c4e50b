// Songwriting: every Monday each songwriter of a band that is free to write
// may write a song, and a band writing for an album whose first member writes
// nothing may buy a song from outside writers. Each song raises the band's
// count of songs for its next album, the first song after a signing pays the
// first third of the advance, and the player's bands report their progress.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// What outside material costs and how good it is, by the band's material
// budget (0 the most expensive to 4 the cheapest); any other budget buys
// quality 0 at no cost.
struct OutsideMaterial {
    int quality = 0;
    Long cost = 0;  // pounds
};
OutsideMaterial outsideMaterial(Byte materialBudget);

// The Monday step: walks every artist. A songwriter (not retired) whose band
// is idle or writing and has no retirement planned is a candidate and writes
// when songwritingChance says so; any other artist with a band that has no
// retirement planned draws a number from 0 to 99, and when it exceeds the
// artist's songwriting skill, the artist is the band's first member and the
// band is writing for an album, the band buys a song.
void updateSongs(Game& g);

// The weekly chance of the artist in the artist buffer: the artist's
// creativity, or full creativity while its band is writing for an album,
// times seven times its songwriting skill, against a draw below 900. Reads
// the artist's band into the band buffer.
bool songwritingChance(Game& g);

// The weekly chance's threshold: nearest(skill x 7 x factor / 100); the
// artist writes when it exceeds a draw from 0 to 899.
int songwritingThreshold(Byte songwritingSkill, int factor);

// Appends a song for the band of the artist in the artist buffer (who must
// have a band) and counts it towards the band's next album. ownSong: the
// artist wrote it; otherwise it is bought from outside writers at the band's
// material budget, the cost charged to the band. The first song after a
// signing pays the first third of the advance; a simulated song (the new
// game's past songwriting) clears that due without paying it and posts no
// news. The player's bands report their progress at 10, 15, 20, 25, 30, 35,
// 40 and 50 songs. The band buffer holds the band afterwards, the song
// buffer the new song.
void writeSong(Game& g, bool ownSong, bool simulated);

}  // namespace vm
