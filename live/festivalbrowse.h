// What the festival screens show: the list of the world's festivals, one
// festival with its editions, and one edition with its figures and its bill.
// Nothing here writes a record.
#pragma once

#include <string>

#include "engine/gridsort.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Every festival in record order ("Name", "Style", "Country"); the hidden
// last column holds the festival. A festival of any style reads "All".
BrowseGrid fillFestivalGrid(Game& g);

// A row of the festival list was clicked: the festival is read into the
// festival buffer and its details open. A row outside the grid opens nothing.
NextScreen openFestivalDetails(Game& g, const BrowseGrid& grid, int row);

struct FestivalDetails {
    std::string title, area, status, style, length;
    BrowseGrid editions;  // newest first
};
// The festival buffer's festival as its details screen shows it.
FestivalDetails festivalDetails(Game& g);

// A row of a festival's editions list was clicked: the edition is read into
// the tour buffer (its festival into the festival buffer) and shown. A row
// outside the grid opens nothing.
NextScreen openHistoricalFestivalDetails(Game& g, const BrowseGrid& grid, int row);

struct EditionDetails {
    std::string title, date;
    std::string highestAttendance, lowestAttendance, averageAttendance;
    std::string highestRating, lowestRating, averageRating;
    std::string lineupCaption;
    bool showLineup = false;
    BrowseGrid lineup;  // the whole bill in bill order ("Pos", "Name", "Style")
};
// The tour buffer's edition of the festival buffer's festival.
EditionDetails editionDetails(Game& g);

}  // namespace vm
