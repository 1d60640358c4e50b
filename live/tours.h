// Tours and their gigs: creating a tour, booking gigs onto its end with the
// band's travel and rest days, the travel between two venues, a tour's dates,
// whether a band has a gig booked before its disc's release, area popularity
// and running average rating, who stands on its bill, taking a support act
// off it, cancelling a half-arranged tour, and the question by which a rival
// label invites a player's band to support its tour.
//
// Every operation works on the shared buffers: the current band, tour, gig
// and venue are the records in them when it is called.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the tour-support invitation (type 19).
void registerTourHandlers(Dispatcher& d);

// Appends a new, empty tour for the band buffer's band: a national tour has
// the country, otherwise countryId is 0 and `region` holds a continent code
// or "X" (global). No sponsor chosen yet (productId -1). The tour buffer
// holds it afterwards.
void createTour(Game& g, Byte countryId, std::string_view region);

// Books the venue buffer's venue on `date` as the next gig of the tour buffer's
// tour for the band buffer's band. After an earlier gig the band travels
// `travel` days and rests on the days left before `date`; `travel` comes back
// holding the rest days written (a first gig leaves it as passed). The new
// gig inherits the previous gig's bill. The gig buffer holds the new gig and
// the tour buffer the tour. Returns false, booking and writing nothing, when
// the tour is full, the date lies before the start of the game or after the
// last day the schedule plans (lastPlannedDay), or one of the days concerned
// already lists the most entries a day can hold (that day goes to `fullDay`
// when one is given).
bool bookGig(Game& g, Date date, Byte& travel, Date* fullDay = nullptr);

// Travel days from the gig buffer's venue to the venue buffer's venue: 1 in
// the same city, 2 in the same country, 3 on the same continent, 5
// otherwise. Loads the venue buffer's city and country into their buffers.
Byte travelDays(Game& g);

// The earliest date for the tour buffer's next gig. With gigs booked: the
// last gig (left in the gig buffer) plus its travel days, which go into
// `travel`. Without: today plus 6 weeks, or 1 week in mode 3, and travel 0.
Date nextTourGigDate(Game& g, Byte& travel, Byte mode);

// The record number of the band buffer's band's latest gig: over every tour's
// last gig where the band headlines the tour or stands in its support places,
// the strictly latest date (the lower tour wins a tie); 0 when none.
Long lastGigOfBand(Game& g);

// True when the band buffer's band has a gig day booked on some day after
// today up to and including the disc buffer's latest release date; false at
// once when that date is today or earlier, or not set.
bool gigBookedBeforeRelease(Game& g);

// "first date to last date" of the tour buffer's tour, in the short date
// form. Leaves the last gig in the gig buffer. Needs at least one gig.
std::string tourDateRange(Game& g);

// True when the band buffer's band has no busy day from the first gig of the
// tour in the tour buffer to its last, both included (a tour without gigs
// leaves it free); from the gig in list place `fromGig` on, when given, for a
// tour under way. Other gigs and tours are read into their buffers.
bool bandFreeForTour(Game& g, int fromGig = 0);

// The band buffer's band's popularity for the tour buffer's area: its market
// of the tour's country or continent (the country buffer holds that country,
// or a blank country with the continent code), or its world figure for a
// global tour.
Byte tourMarketPopularity(Game& g);

// The average rating of the tour's gigs played up to today (today's
// included); writes the tour. Nothing changes before the first gig.
void updateTourRating(Game& g);

// Takes the band buffer's band off the support places of the tour buffer's
// bill: the later support acts move up one place, and every gig of the tour
// gets the first gig's bill without the band. The caller lowers the tour's
// actCount and writes the tour.
void removeBandFromTour(Game& g);

// Takes `bandId` off the bill of the tour buffer's tour on its gigs from list
// place `fromGig` on (the gigs before it keep the bill they were played
// with): from the support places of an ordinary tour, from any place of a
// festival edition, the later acts moving up one place so that the bill keeps
// no gap. Each gig's bill runs to its first empty place; the tour's act count
// becomes that of the first gig changed (the acts left less the headliner).
// The gigs and the tour are written. False, changing nothing, when the band
// stands on none of them.
bool takeActOffBill(Game& g, Integer bandId, int fromGig);

// A band that retires leaves every bill of the days to come: it is taken off
// the gigs dated after today of every tour it supports and every festival
// edition it plays (takeActOffBill). A tour it headlines loses those gigs as
// cancelTour cancels a tour: their gig, travel and rest days stop running,
// their bills are emptied and the tour has no headliner any more, while the
// gigs played keep their bills and figures; the player is told of each act
// of his that was to support it. The tour, band and gig buffers are left as
// they were.
void leaveBillsToCome(Game& g, Integer bandId);

// True when the band buffer's band headlines the tour buffer's tour or stands
// in a support place of its first gig (read into the gig buffer).
bool isBandOnTourBill(Game& g);

// Undoes a half-arranged tour: the gig-day, travel and rest entries of its
// gigs get type 0 (they stay listed, and nothing runs or is charged for
// them), every gig's bill is emptied and the tour loses its headliner.
void cancelTour(Game& g);

// Handler of type 19: the news question inviting the entry's band to support
// the tour of the entry's gig.
void tourInvitation(Game& g);

}  // namespace vm
