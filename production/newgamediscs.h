// The starting world's songs and discs at a new game: album tracks linked to
// their albums, singles' releases marked on their A-sides, each band's
// songwriting since its last album, the charts filled with the discs already
// out and the future releases scheduled, stock and distributors for every
// dated territory, and the player's album progress briefing. Also the rival
// labels' song picks for a release and a single, and a disc's award figure.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Writes 1 to 20 new songs (1 to 6 for a band in its first year) for the band
// buffer's band, each by a songwriting member, quietly (no advance, no news).
// A band without a songwriter writes none.
void writeSongsForBand(Game& g);
// Leaves in the artist buffer a songwriting member of the band buffer's
// band: a member drawn at random is taken when a draw from 0 to 99 falls
// below his songwriting skill. After 1,000 draws without a taker the last
// songwriter drawn is taken whatever his skill (a band whose songwriters all
// have skill 0 would otherwise never be served). The band must have a
// songwriter.
void pickSongwriter(Game& g);
// The best track of the disc buffer's disc: the first whose song quality is
// above every earlier one's (the first track when none scores above 0).
Long pickSongForRelease(Game& g);
// The same over the tracks not yet released; the first track when all are.
Long pickSongForSingle(Game& g);
// The disc buffer's year sales in territory 0-4, or in all five with 100;
// 0 for any other scope. The disc buffer is read back from its file.
Long getDiscAwardFigure(Game& g, Byte scope);

void initialiseCharts(Game& g);
void initialiseWorldDiscs(Game& g);
void linkSongsToDisc(Game& g);
void markSongReleases(Game& g);
void sendAlbumProgressBriefing(Game& g);
void simulatePastSongwriting(Game& g);

}  // namespace vm
