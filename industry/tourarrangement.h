// The automatic tour arranger: chooses a band's touring area, lists the venues
// it can fill there, books a run of gigs with travel and rest days, picks a
// sponsor and provisions for a rival's tour and finds its support acts. Used
// by the rival labels' release planning (mode 1), the player's Auto command
// (mode 2) and the new game's chart set-up (mode 3).
//
// The routines work on the shared buffers: the band buffer holds the band
// touring, the tour buffer the tour being arranged.
#pragma once

#include <array>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// How an arrangement ended.
enum class TourOutcome {
    Arranged,      // the tour stands, in the tour buffer
    TooFewVenues,  // five or fewer suitable venues: no gig was booked
    Retirement,    // the tour reached the band's planned retirement and was cancelled
    PastPlannedDays,  // no gig could be booked on or before the last day the schedule plans
};

// Areas a tour may visit: 0 Europe (the United Kingdom included), 1 North
// America, 2 Oceania, 3 the whole world.
using TourAreas = std::array<bool, 4>;

// A venue that may be booked on the tour being arranged, with its place.
struct TourCandidate {
    Integer venueId = 0;
    Long capacity = 0;
    Integer cityId = 0;
    Byte countryId = 0;
    bool used = false;
};

// Arranges a whole tour for the band buffer's band. Modes 1 and 3 choose the
// area and make the tour; mode 2 works on the tour the player has just made
// (the tour buffer). Mode 1 also puts support acts on the bill. Leaves the
// headliner in the band buffer and, when arranged, the tour in the tour buffer.
TourOutcome arrangeTour(Game& g, Byte mode);

// The areas the band buffer's band is popular enough to tour.
void chooseTourArea(Game& g, TourAreas& areas);

// The venues the band can fill in the areas (mode 2: the area of the tour
// buffer's tour, which sets `areas`), in venue order.
std::vector<TourCandidate> listTourVenues(Game& g, Byte mode, TourAreas& areas);

// Whether a venue of `capacity` places suits a tour expected to draw
// `expected`: below twice the crowd, and at least the crowd or 25,000 places.
bool tourVenueCapacityFits(Long capacity, Long expected);

// Largest venue first; equal capacities keep their order.
void sortTourVenues(std::vector<TourCandidate>& candidates);

// Books the tour's gigs from the candidates, largest first, staying in a city
// and then a country while free venues are left there. A gig goes on the
// first day from its own on, within two weeks, that can take it and on which
// the headliner has nothing else on; a venue that finds none is passed over.
// No gig goes past the last day the schedule plans (lastPlannedDay): the
// tour ends with the gigs booked before it. Returns whether that day ended it.
bool bookTourGigs(Game& g, std::vector<TourCandidate>& candidates, Byte mode);

// The index of the candidate to book next after the venue buffer's venue, or
// -1 when none is free. `gigCountries` holds the country of every gig of the
// tour so far.
int pickNextTourVenue(Game& g, const std::vector<TourCandidate>& candidates, const std::vector<Byte>& gigCountries);

// False when the tour already has more than six gigs in the country.
bool tourCountryHasRoom(const std::vector<Byte>& gigCountries, Byte countryId);

// Makes the tour record of a rival's or a new game's tour: area, provisions
// by the band's fame and style, and a sponsor. The tour buffer holds it.
void createAutoTour(Game& g, const TourAreas& areas);

// The product paying most that may sponsor the tour buffer's tour; 0 for none.
Integer bestTourProduct(Game& g);

// Puts up to three support acts on the bill of the tour buffer's tour (its
// headliner in the band buffer) and returns how many took a place. A band of
// the player's label is invited instead, and takes no place unless it agrees.
Byte findSupportActs(Game& g);

// Files the question inviting the band buffer's band to support the tour of
// the gig buffer's gig, dated today.
void scheduleTourInvitation(Game& g);

}  // namespace vm
