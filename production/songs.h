// Small routines on songs and discs that the album and single workflows, the
// song grid, the release day, the contract signing and the rival labels share:
// a song's quality and release state, setting a band's unused songs aside,
// titles from the song-title pool, a disc's quality from its tracks, and the
// B-sides of a rival label's single. All work on the shared record buffers.
//
// A song's state is its `SongRecord::discId`: -1 available (written for the
// band, on no album yet), -2 set aside (still available when an album of its
// band was finalised without it), above 0 the album it is a track of, 0 on no
// album.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

inline constexpr Integer kSongAvailable = -1;
inline constexpr Integer kSongSetAside = -2;

// (quality + commerciality) / 2 of the song buffer's song, to the nearest
// whole number with a half going to the even one.
Byte songQuality(const Game& g);

// True when any of the song buffer's five released-on fields is 1 or more.
bool isSongReleased(const Game& g);

// Every available song of the band buffer's band is set aside and written.
// The song buffer holds the last song of the file afterwards.
void markBandSongsUsed(Game& g);

// A title from the song-title pool for the style of the band of the artist
// in the artist buffer (the band is read into the band buffer). Up to 50
// draws of a pool record; a record of the band's style is taken when a
// second draw from 0 to 99 exceeds its use count, which then rises by one and
// is written back (so a title is given out at most 99 times). After 50
// failed draws the last title drawn is returned, whatever its style. The
// title is trimmed, as stored (Windows-1252); empty when the pool is empty.
std::string pickSongTitle(Game& g);

// Sets the quality and commerciality of the disc buffer's disc from its
// tracks (the disc is not written; the caller writes it). An album takes the
// averages over its tracks, halves to even; a single takes the values of its
// first song. An album with no tracks gets 0 and 0. The song buffer holds the
// last track read.
void calculateDiscQuality(Game& g);

// "album" for disc type 0, "single" for any other.
const char* discKindWord(Byte discType);

// Reads the band of the disc buffer's disc into the band buffer. False when
// the band cannot be read, or has left the disc's label since the disc was
// begun (released from its contract): the recording, pressing, distribution
// and release of that disc then stop, so no cost, advance or album state
// lands on a band or label that no longer holds the contract.
bool readDiscBand(Game& g);

// A rival label's single in the disc buffer (its band set, its A-side in
// slot 0): the band's newest available songs fill B-side slots 1 and 2, in
// that order, newest first; a song titled "Untitled" gets a title from the
// pool first (the caller has loaded the band's first member into the artist
// buffer) and is written. The songs stay available. The disc is written;
// `count` is set to the number of songs taken (0, 1 or 2).
void pickSongsForDisc(Game& g, Byte& count);

// A rival label's single in the disc buffer whose band has an album: fills
// the B-side slots from `counter` + 1 up to 2 with the weakest tracks of the
// band's latest album (lowest song quality, the first of equal tracks), the
// track chosen for slot 1 in this call never chosen again for slot 2.
// `counter` ends at 2 (unchanged when the band has no album or the album
// runs out of tracks). The single is written after each slot and is back in
// the disc buffer at the end; the band buffer holds the single's band.
void chooseBSide(Game& g, Byte& counter);

}  // namespace vm
