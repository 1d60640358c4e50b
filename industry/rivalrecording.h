// The rival labels' records: on Tuesdays their idle bands start writing when
// their last album is old enough; on Mondays a band that has written enough
// songs gets an album of its best ones, booked into a studio of its
// standing; a finished album gets a first single, and each later single of
// an album is considered when the one before it is out (schedule type 20).
// The player hears of it for a band on the player's shortlist or of world
// fame above 90.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Whether the player hears of the band buffer's dealings: a band on the
// player's shortlist, or of world fame above 90. The label buffer is kept.
bool playerHears(Game& g);

// Registers computerPlanSingle for schedule type 20.
void registerRivalRecordingHandlers(Dispatcher& d);

// The band buffer's quality: the larger of its popularity in its strongest
// territory and its members' average potential.
Integer rivalBandQuality(Game& g);

// The Tuesday step: every idle band of a label the player does not run
// considers new material (computerStartMaterial).
void computerRecordAlbum(Game& g);
// The band buffer's band starts writing (album state 1) with an outside
// material budget that falls as its quality rises, unless an album of its
// came out in the last 230 days. Writes the band.
void computerStartMaterial(Game& g);

// The Monday step: every idle or writing band of a label the player does
// not run whose songs for the next album reach a quarter of its quality
// (at least 10, at most 20) gets its album (computerPlanAlbum).
void computerCheckAlbumProgress(Game& g);
// The album of the band buffer's band: its best free songs (of its first 50
// in record order), as many as rate above four fifths of the best (10 to 20,
// no more than there are), in song order; "Untitled" songs get titles, the
// album gets quality, commerciality and a title of the band's style, the
// band's other free songs are set aside, and a studio is booked
// (computerBookStudio). Nothing is written when the band has no free song
// or the world has no studio. The album is left in the disc buffer.
void computerPlanAlbum(Game& g);
// Books the disc buffer's disc (its band in the band buffer) into a studio
// drawn at random whose quality lies within a tenth of the band's quality,
// open for business; after 100 draws the first studio drawn whatever its
// quality or state. The news tells of it (see the file comment). False,
// booking nothing, when the world has no studio.
bool computerBookStudio(Game& g);

// Schedule type 20 (the entry in the schedule buffer, its disc the album
// of the last single): another single from the album when fewer than five
// of its songs are out, one is not, and the best of those left rates at
// least the album's best song divided by 1.2.
void computerPlanSingle(Game& g);
// A single from the disc buffer's album (its band in the band buffer): its
// best song not yet released as the A-side and the title, B-sides from
// pickSingleSongs, the quality of its A-side, and a studio booked. Nothing
// is made in a world without a studio. The single is left in the disc buffer.
void computerCreateSingle(Game& g);
// The B-sides of the disc buffer's new single: the band's newest free songs,
// then the weakest tracks of its latest album, up to two.
void pickSingleSongs(Game& g);

}  // namespace vm
