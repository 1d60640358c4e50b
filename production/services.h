// Song, disc, business, release and chart routines that the turn, the
// dispatcher, the new game and the shell call. Routines whose full rules are
// not written yet do nothing, or return a neutral value, and are filled in
// here when the production code is built. The business rules (with the 10th's
// running costs) are declared in production/business.h, building a facility
// (with its opening day) in production/buildfacility.h, the song routines in
// production/songs.h, the chart files (with the quarter's trim) in
// production/charts.h, the chart records in production/chartrecords.h, the
// disc grid in production/discgrid.h,
// recording sessions in production/recording.h, release dates in
// production/releasedates.h, pressing runs and distribution charges in
// production/pressing.h, the routines around a release in
// production/releaseday.h, the sales estimates in production/salesestimates.h,
// a disc's weekly sales and certifications in production/sales.h and the
// Sunday chart run in production/chartrun.h, the album and single workflows
// in production/albums.h, and what the release-date, pressing-order and
// distributor screens decide in production/releasedateform.h,
// production/pressorder.h and production/distributorform.h; the new game's
// songs, discs and charts in production/newgamediscs.h.
#pragma once

#include <string>

#include "production/albums.h"
#include "production/buildfacility.h"
#include "production/distributorform.h"
#include "production/business.h"
#include "production/chartrecords.h"
#include "production/chartrun.h"
#include "production/newgamediscs.h"
#include "production/charts.h"
#include "production/discgrid.h"
#include "production/pressing.h"
#include "production/pressorder.h"
#include "production/recording.h"
#include "production/releasedateform.h"
#include "production/releasedates.h"
#include "production/releaseday.h"
#include "production/sales.h"
#include "production/salesestimates.h"
#include "production/songs.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the production schedule types (7, 15, 24-26).
void registerProductionHandlers(Dispatcher& d);

// ---- discs, songs, businesses ----
void initialiseCharts(Game& g);
void initialiseWorldDiscs(Game& g);
void linkSongsToDisc(Game& g);
void markSongReleases(Game& g);
void sendAlbumProgressBriefing(Game& g);
void simulatePastSongwriting(Game& g);

}  // namespace vm
