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

// Registers the handlers of the live schedule types (8, 17, 19, 22).
void registerLiveHandlers(Dispatcher& d);

// True when the band buffer's band has no busy day from the first gig of the
// tour in the tour buffer to its last, both included (a tour without gigs
// leaves it free). Other gigs and tours are read into their buffers.
bool bandFreeForTour(Game& g);
// Books a gig on `date` for the tour being arranged, with travel and rest
// days before it; overwrites `gap`.
void bookGig(Game& g, Date& date, Byte& gap);
void cancelTour(Game& g);
void changeFestivalLineup(Game& g, Byte slot);
bool isBandOnTourBill(Game& g);
Long productPrice(Game& g);
// Takes the band buffer's band off the support places of the tour buffer's
// bill: the later support acts move up one place, and every gig of the tour
// gets the first gig's bill without the band. The caller lowers the tour's
// actCount and writes the tour.
void removeBandFromTour(Game& g);
// Creates that year's festival tours and gigs and schedules their days.
void scheduleFestivals(Game& g, Integer year);
// True when the band buffer's band has a gig day booked on some day after
// today up to and including the disc buffer's latest release date; false at
// once when that date is today or earlier, or not set.
bool gigBookedBeforeRelease(Game& g);
// Travel days between the venue buffer's venue and the gig buffer's venue (1-5).
Byte travelDays(Game& g);

// ---- the tour grid ----
// The tours of the band in the band buffer (mode 1: "Area", "Date", "Role").
// Tours are not listed yet: the grid has its columns and no rows.
BrowseGrid fillTourGrid(Game& g, Byte mode);
// A row of a tour grid was clicked: the tour's details with `criteria`.
// Nothing while tours are not listed.
NextScreen openTourDetails(Game& g, const BrowseGrid& grid, int row, Byte criteria);

// ---- schedule handlers ----
void processGigDay(Game& g);       // 8
void mediaAppearance(Game& g);     // 17
void tourInvitation(Game& g);      // 19
void runFestivalBooking(Game& g);  // 22

}  // namespace vm
