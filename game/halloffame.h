// The information screens of the game options and find menus: the hall of
// fame (the best scores of every game played here), the rich list (the
// hundred wealthiest artists of the world) and the player's birthday (the
// artists of the world as shipped born on the same day of the year).
#pragma once

#include <string>
#include <vector>

#include "engine/labelbrowse.h"
#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// ---- hall of fame ----

inline constexpr int kHallOfFameSize = 20;

struct HighScoreRow {
    std::string position;    // "1" .. "20"
    std::string playerName;  // trimmed
    std::string labelName;   // trimmed
    std::string score;       // "###,###,##0"
    std::string rawScore;    // the score as plain digits (the hidden sort column)
};
// The twenty best scores of the high-score file, highest first; two equal
// scores keep the file's order. Opens and closes the high-score file (file 42).
// A damaged file raises DataError.
std::vector<HighScoreRow> hallOfFameRows(Game& g);

// ---- rich list ----

inline constexpr int kRichListSize = 100;

// The rich list's grid: the columns "Pos", "Name", "Age", "Nationality", the
// hidden raw wealth (pounds, to sort by) and "Wealth" (in the display
// currency), then the artist's record number. Every artist is listed,
// retired ones and band members included, richest first (equal wealth keeps
// record order), and the grid holds exactly a hundred rows numbered 1 to 100:
// with fewer artists the remaining rows hold only their position.
BrowseGrid richListGrid(Game& g);
// The column a click on a header of the rich list sorts: the "Wealth" header
// (5) sorts the raw wealth (4); any other header its own column.
int richListSortColumn(int header);
// Header click: steps the shared sort pair for that column and sorts the grid.
void sortRichList(Game& g, BrowseGrid& grid, int header);
// Row click: the artist's details, coming back to the rich list. A retired
// artist's row, an empty row or a row outside the grid opens nothing. Reads
// the artist into the artist buffer.
NextScreen openRichListArtist(Game& g, const BrowseGrid& grid, int row);

// ---- birthday ----

struct BirthdayText {
    std::string title;  // "Forename Surname's Birthday"
    std::string text;   // the congratulation with one line per artist, or the apology
    int matches = 0;
};
// The artists of the shipped world (artist.gam, read on a handle of its own:
// the working artist file stays open as it is) whose birth day and month are
// the player's. Bands and jobs are read from the working set. A missing or
// damaged shipped file raises DataError.
BirthdayText birthdayText(Game& g);

}  // namespace vm
