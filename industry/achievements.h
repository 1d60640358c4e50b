// Achievements: the lasting record of what a band, an artist, a label or a
// staff member has done (a signing, a release, an award won), a dated line
// each, listed on the band and artist details screens.
#pragma once

#include <string_view>

#include "engine/labelbrowse.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// Records an achievement dated today for the subject in the buffer of its
// kind (AchievementKind: 0 the band, 1 the artist, 2 the label, 3 the staff
// member), its text (in the records' single-byte form) kept to 100
// characters. A band's achievement is also recorded for each of its members
// as "(" band name ") " text, and leaves the last member in the artist
// buffer. Another kind records nothing.
void addAchievement(Game& g, Byte kind, std::string_view text);

// The achievements grid of the band details screen (kind 0, the band in the
// band buffer) or the artist details screen (kind 1, the artist buffer): the
// columns "Date" (the short date) and "Achievement" (the text), one row per
// achievement of the subject with its record number in the hidden last
// column. A band's stand in date order, as they happened; an artist's are
// sorted by the text ascending so that his achievements from a band stand
// together under the band's name. Another kind gives no rows.
BrowseGrid fillAchievementGrid(Game& g, Byte kind);

// A click on heading `index` of the grid: the shared sort pair is stepped
// (the same heading again reverses the order, another starts ascending) and
// the rows are sorted by it, the dates in date order.
void sortAchievementGrid(Game& g, BrowseGrid& grid, int index);

}  // namespace vm
