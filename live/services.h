// Gig, tour, festival, venue and media routines that the turn, the
// dispatcher, the new game and the shell call. Routines whose full rules are
// not written yet do nothing, or return a neutral value, and are filled in
// here when the live code is built.
#pragma once

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the handlers of the live schedule types (8, 17, 19, 22).
void registerLiveHandlers(Dispatcher& d);

// True when the band buffer is free on every day of the tour buffer's gigs.
bool bandFreeForTour(Game& g);
// Books a gig on `date` for the tour being arranged, with travel and rest
// days before it; overwrites `gap`.
void bookGig(Game& g, Date& date, Byte& gap);
void cancelTour(Game& g);
void changeFestivalLineup(Game& g, Byte slot);
bool isBandOnTourBill(Game& g);
Long productPrice(Game& g);
void removeBandFromTour(Game& g);
// Creates that year's festival tours and gigs and schedules their days.
void scheduleFestivals(Game& g, Integer year);
// Travel days between the venue buffer's venue and the gig buffer's venue (1-5).
Byte travelDays(Game& g);

// ---- schedule handlers ----
void processGigDay(Game& g);       // 8
void mediaAppearance(Game& g);     // 17
void tourInvitation(Game& g);      // 19
void runFestivalBooking(Game& g);  // 22

}  // namespace vm
