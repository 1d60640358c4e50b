// The venue list and a venue's details: a plain search of the world's
// venues, or, while a tour is being arranged, the venues of its area that the
// headliner is popular enough to play, with booking of the venue for a gig.
#pragma once

#include <array>
#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Column codes of the venue list.
inline constexpr Byte kVenueColumnName = 50;
inline constexpr Byte kVenueColumnCity = 51;
inline constexpr Byte kVenueColumnCountry = 52;
inline constexpr Byte kVenueColumnContinent = 53;
inline constexpr Byte kVenueColumnCapacity = 54;

// How the list is used: a search (details only) or booking a tour's gigs.
inline constexpr Byte kVenueSearch = 1;
inline constexpr Byte kVenueTourBooking = 2;

// Which venues are listed: country 0 is any country, an empty continent code
// any continent.
struct VenueGridFilter {
    Byte country = 0;
    std::string continent;
};

// What the list shows for the browser's criteria (1 search, 2 national,
// 3 continental, 4 global tour): its columns, filter and mode. A tour's
// area comes from the tour being arranged.
struct VenueBrowseSetup {
    std::array<Byte, 10> codes{};
    VenueGridFilter filter;
    Byte mode = kVenueSearch;
};
VenueBrowseSetup venueBrowseSetup(Game& g, int criteria);

// The venue list: every venue not kept out of the browser that passes the
// filter and, when booking, whose status the headliner's popularity in its
// market reaches. A list opened anew is ordered by city, and keeps that
// order until a header click orders it otherwise.
BrowseGrid fillVenueGrid(Game& g, Byte mode, const VenueGridFilter& filter, const std::array<Byte, 10>& codes);

// A header click on column `column` of the list: sorts it and remembers the order.
void sortVenueGrid(Game& g, BrowseGrid& grid, int column);

// A row was clicked: the venue goes into the venue buffer and its details
// open in the list's mode; the default order ends. Nothing for a row outside.
NextScreen openVenueDetails(Game& g, const BrowseGrid& grid, int row, Byte mode);

// Whether Finalise may be pressed: the tour being arranged has a gig.
bool venueFinaliseEnabled(Game& g);
// Cancel on the list while booking: the tour is undone; back to the area
// screen (the side bar is enabled again by the caller).
NextScreen cancelVenueBooking(Game& g);

// The words a venue's details show, for the venue in the venue buffer (its
// city and country go into their buffers).
struct VenueDetailsView {
    bool booking = false;  // Book and Cancel shown, OK hidden
    std::string name, city, country, continent, status, capacity;
    std::string type;  // empty for an unknown type code
};
VenueDetailsView venueDetailsView(Game& g, Byte mode);

// The word of a venue type; empty outside 0-4.
std::string venueTypeWord(Byte type);

// Book on a venue's details: the gig date chooser for the tour being
// arranged, or "Can't Add Gig" when it already holds the most gigs.
NextScreen bookVenue(Game& g);

// The tour being arranged: the last tour record, read into the tour buffer
// with its headliner in the band buffer. False when there is none.
bool readTourBeingArranged(Game& g);

}  // namespace vm
