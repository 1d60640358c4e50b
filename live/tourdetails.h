// What the tour and gig screens show: a band's tours and a festival's
// editions as a list, one tour's dates and figures with its gigs, and one
// gig's crowd, scores and support acts. A figure that does not exist yet
// reads "N/A". Nothing here writes a record.
#pragma once

#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

struct Game;

// ---- the tour list ----
inline constexpr Byte kTourGridBand = 1;      // the band buffer's band's tours, with its role
inline constexpr Byte kTourGridFestival = 2;  // the festival buffer's festival's editions

// Mode 1: every tour and festival edition with gigs in which the band buffer's
// band plays ("Area", "Date", "Role"); mode 2: every edition of the festival
// buffer's festival ("Name", "Date", ""). The hidden last column holds the
// tour. Newest first by the first gig's date. Buffers other than the band's
// may hold other records afterwards.
BrowseGrid fillTourGrid(Game& g, Byte mode);

// A row of a band's tour list was clicked: the tour is read into the tour
// buffer and its details open with `criteria` (1 from a band's list). A row
// outside the grid opens nothing.
NextScreen openTourDetails(Game& g, const BrowseGrid& grid, int row, Byte criteria);

// ---- one tour ----
// The area of an ordinary tour: its country's name, or its continent's name
// ("Global" for a world tour); empty when it has neither.
std::string tourAreaName(Game& g, const TourRecord& tour);

// The highest and lowest gigs of a tour among those played (dated before
// today), and their sums.
struct PlayedGigs {
    int played = 0;
    double attendance = 0;
    double profit = 0;
    bool firstPlayed = false;
    // Record numbers, 0 for none.
    Long highestAttendance = 0, lowestAttendance = 0;
    Long highestProfit = 0, lowestProfit = 0;
    Long highestRating = 0, lowestRating = 0;
};
PlayedGigs playedGigs(Game& g, const TourRecord& tour);

// "<value> at <venue> (<date>)" of a gig, or "N/A" for none.
std::string attendanceAt(Game& g, Long gigNo);
std::string ratingAt(Game& g, Long gigNo);
std::string profitAt(Game& g, Long gigNo);
// The average rating ("62.50%") and attendance of a tour, or "N/A".
std::string averageRatingText(const TourRecord& tour);
std::string averageAttendanceText(const PlayedGigs& p);

struct TourDetails {
    std::string area, date, sponsor, content;
    std::string totalIncome, averageIncome, highestIncome, lowestIncome;
    std::string averageAttendance, highestAttendance, lowestAttendance;
    std::string averageRating, highestRating, lowestRating;
};
// The tour buffer's tour as its details screen shows it; `criteria` 1 when
// opened from a band's list (only then is a sponsor shown).
TourDetails tourDetails(Game& g, Byte criteria);

// Where the tour details screen's OK button leads: the band's details (1) or
// the festival's details.
NextScreen tourDetailsBack(Byte criteria);

// The gigs of the tour buffer's tour ("Date", "Venue", "Attendance",
// "Rating"), in gig order; the hidden last column holds the gig.
BrowseGrid fillGigGrid(Game& g);

// A row of the gig list was clicked: the gig is read into the gig buffer and
// its details open. A row outside the grid opens nothing.
NextScreen openGigDetails(Game& g, const BrowseGrid& grid, int row);

// ---- one gig ----
struct GigDetails {
    std::string venue, date, attendance, quality, singing, dancing, profit, support;
    bool showBands = false;
    BrowseGrid bands;  // the support acts ("Name", "Style", "Advance")
};
// The gig buffer's gig of the tour buffer's tour, seen from the band buffer's
// band (its style decides whether dancing is rated). The band buffer holds
// the same band afterwards.
GigDetails gigDetails(Game& g);

}  // namespace vm
