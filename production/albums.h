// The player's album and single workflows: committing a band to an album,
// marking and finalising its tracklist, naming the album (titles drawn from
// the album-title pool, also for the rival labels), and the pending single
// with its A-side and B-sides. Every routine works on the shared record
// buffers; the band is the band buffer's.
//
// A pending single is the last disc of the file with an empty cover picture:
// every other disc carries a picture name ("none.jpg" once its studio is
// chosen).
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;
struct BrowseGrid;

// Outside-material budgets of an album, index 0 to 4.
inline constexpr int kBudgetOptions = 5;
inline constexpr Byte kDefaultMaterialBudget = 2;  // "Average"
const char* materialBudgetCaption(int index);

// The fewest and most songs an album holds.
inline constexpr int kFewestAlbumTracks = 10;
inline constexpr int kMostAlbumTracks = 15;

// ---- committing the band ----
// The question of the work-on-album screen; a band that has written songs
// hears how many.
std::string workOnAlbumText(Game& g);
// The budget question shown after "Yes".
std::string materialBudgetText(Game& g);
// Confirms: the band stores the budget (kept within 0 to 4) and starts
// writing for an album (state 1); the band is written.
void commitBandToAlbum(Game& g, Byte budget);

// ---- the album progress screen ----
std::string albumProgressText(Game& g);
// True when the marked count allows finalising: 10 to 15 songs.
bool checkFinalise(int marked);
// Finalises the tracklist: a new album disc of the band with the songs in
// the given order (the marked rows from the top), each song now a track of
// it, the band's other available songs set aside, the disc's quality and
// commerciality the averages of its tracks. The disc is written and left in
// the disc buffer; its record number is returned (0 when the count is not
// 10 to 15, and then nothing changes).
Integer finaliseAlbumTracklist(Game& g, const std::vector<Long>& songIds);
// The mark of a song row of the progress grid, in its "Added?" column (the
// first): a click toggles it between empty and "Added" and gives the change
// of the marked count (+1 or -1; 0 for a row outside the grid). The mark is
// a cell of the row, so it moves with the row when the grid is sorted.
int toggleAlbumMark(BrowseGrid& grid, int row);
// The songs of the marked rows, from the top row down (the tracklist).
std::vector<Long> markedAlbumSongs(const BrowseGrid& grid);

// ---- naming the album ----
// True when no disc has the title of the album-title buffer's record
// (trimmed, letter case counting), by the game's index of disc titles.
bool isAlbumNameFree(Game& g);
// An album title for the band in the band buffer: up to 1001 draws of the
// album-title pool, the first of the band's style not yet on any disc
// taken; otherwise the last title drawn, whatever its style. Trimmed, as
// stored; empty when the pool is empty. The disc buffer is kept.
std::string generateAlbumName(Game& g);
// The text of the naming screen around the suggestion (UTF-8).
std::string finaliseAlbumText(Game& g, const std::string& suggestion);
// Stores the typed title (UTF-8, trimmed) on the disc buffer's album and
// writes it. An empty title, or one with a character the records cannot
// hold, is refused: nothing is written and the message says why.
std::string nameAlbum(Game& g, const std::string& typed);

// ---- recording progress ----
// The title and text of the recording progress screen for the disc buffer's
// disc, its band in the band buffer; the studio is read into the business
// buffer.
std::string recordingProgressTitle(const Game& g);
std::string recordingProgressText(Game& g);

// ---- singles ----
// The last disc of the file when it is a pending single; 0 otherwise.
Integer pendingSingle(Game& g);
// Creates and writes the pending single from the song buffer's song (its
// A-side) and the band buffer's band, in the pending single's own record
// when the last disc is one, otherwise in a new record. It is left in the
// disc buffer.
void createSingleFromSong(Game& g);
// The player backed out of the A-side choice: a pending single at the end of
// the disc file keeps no band (its record is reused by the next single); a
// finished last disc is left alone.
void abandonPendingSingle(Game& g);
// Backing out of the B-side choice: the pending single's A-side is read into
// the song buffer for confirming again. False when there is no pending single.
bool reloadSingleASide(Game& g);

// The song-browser mode of the single screens' material options: the A-side
// choice (0 "Latest Album" -> 5, otherwise 4) and the B-sides' (0 "Recent
// Unreleased" -> 6, 1 "Last Album" -> 7, otherwise 8).
Byte aSideMode(int option);
Byte bSideMode(int option);

}  // namespace vm
