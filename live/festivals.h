// Festivals: every year each festival of the world gets an edition (a tour
// marked with the festival and one gig per festival day), its bill is booked
// sixty days before its first gig from the most popular acts of its area, and
// an act of the player's that is invited joins the bill when the player says
// Yes.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;
class Dispatcher;

// Registers the festival booking (type 22).
void registerFestivalHandlers(Dispatcher& d);

// Creates that year's editions of every festival and schedules their gig days
// and booking days. A festival whose first gig falls less than 31 days after
// today gets no edition that year; one 31 to 60 days away gets its edition
// but no booking; one whose drawn venue cannot be found (no venue of its
// place and size) gets none. A gig whose day is full is played on the next
// day with room (within a month; one that finds none is left out of the
// edition).
void scheduleFestivals(Game& g, Integer year);

// The date of gig k of a festival's edition in `year`: whole weeks after
// 1 January, then forward to the weekday, and never before `previous`.
Date festivalGigDate(const FestivalRecord& f, int k, Integer year, Date previous);

// The capacity window of a drawn venue for the festival buffer's festival,
// from the festival attendance estimate (the tour buffer marks the edition).
struct CapacityWindow {
    Long smallest = 0;
    Long largest = 0;
};
CapacityWindow festivalVenueWindow(Game& g);

// Draws a venue for the festival buffer's festival (its edition in the tour
// buffer): a venue of its country (or continent) of a fitting size. 0 when no
// venue fits, drawing nothing.
Integer chooseFestivalVenue(Game& g);

// The territory (0-4) in which the festival buffer's festival measures
// popularity, or 5 for a festival whose venues lie on several continents.
Byte festivalTerritory(Game& g);

// The name of the place of the festival buffer's festival: a country, a
// continent, or "Various".
std::string festivalAreaName(Game& g);

// The place of the festival as the festival list shows it: its own country or
// continent, or festivalAreaName for a festival with a venue list.
std::string festivalPlaceName(Game& g);

// Handler of type 22: books the bill of the edition whose first gig is the
// schedule buffer's entry's refId. The player's acts are invited by a
// Yes/No question instead of being placed.
void runFestivalBooking(Game& g);

// The Yes to a festival invitation: the act in the band buffer joins the bill
// of the tour buffer's edition (the festival in the festival buffer) at
// `slot`, or the player is told it cannot appear when it is busy on a gig day.
void changeFestivalLineup(Game& g, Byte slot);

// "1st", "2nd", "23rd", "40th".
std::string placeOnBill(int place);

}  // namespace vm
