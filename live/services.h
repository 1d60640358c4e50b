// Gig, tour, festival, venue and media routines that the turn, the
// dispatcher, the new game and the shell call. Routines whose full rules are
// not written yet do nothing, or return a neutral value, and are filled in
// here when the live code is built.
#pragma once

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the media appearance (17) and the festival
// booking (22); the gig day and the tour invitation register with their subjects.
void registerLiveHandlers(Dispatcher& d);

void changeFestivalLineup(Game& g, Byte slot);
// Creates that year's festival tours and gigs and schedules their days.
void scheduleFestivals(Game& g, Integer year);
// True when the band buffer's band has a gig day booked on some day after
// today up to and including the disc buffer's latest release date; false at
// once when that date is today or earlier, or not set.
bool gigBookedBeforeRelease(Game& g);

// ---- the tour grid ----
// The tours of the band in the band buffer (mode 1: "Area", "Date", "Role").
// Tours are not listed yet: the grid has its columns and no rows.
BrowseGrid fillTourGrid(Game& g, Byte mode);
// A row of a tour grid was clicked: the tour's details with `criteria`.
// Nothing while tours are not listed.
NextScreen openTourDetails(Game& g, const BrowseGrid& grid, int row, Byte criteria);

// ---- schedule handlers ----
void mediaAppearance(Game& g);     // 17
void runFestivalBooking(Game& g);  // 22

}  // namespace vm
