// The player's label at a new game: founding a new label or taking over an
// existing one, the news that announces it, and the two ways of starting the
// game from there.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gridsort.h"
#include "engine/labelmodel.h"
#include "recordstore/codec.h"
#include "recordstore/lists.h"
#include "recordstore/territories.h"

namespace vm {

struct Game;
struct PlayerDetails;

// ---- a new label ----


// What the new-label screen asks (UTF-8 texts as shown or typed).
struct NewLabelChoice {
    std::string name;
    std::string continent;  // a caption of kContinentCaptions
    std::string country;
    std::string city;
    std::string style = "All Styles";
};

// The choices of the previous new label, from the preferences.
NewLabelChoice rememberedLabelChoice(Game& g);

// The names (UTF-8, sorted) of the countries of a continent that have at
// least one city; empty for an unknown continent.
std::vector<std::string> countryChoices(Game& g, std::string_view continentCaption);
// The names (UTF-8, sorted) of the cities of the named country.
std::vector<std::string> cityChoices(Game& g, std::string_view countryName);
// "All Styles" and every style name (UTF-8, sorted).
std::vector<std::string> styleChoices(Game& g);

// The starting reputations (UK, North America, Europe, Oceania, Other) of a
// label at home in the country: 40, 20, 15, 10 and 5 ordered by its home
// market (the regional split of a new label); all 0 for an unknown continent
// code.
std::array<Byte, 5> startingReputation(Game& g, std::string_view continentCode, std::string_view countryName);

// Checks the choices as the OK button does: a name within 32 characters, a
// known style, a country that exists and a city of that country. Empty when
// all is well, otherwise the message to show. Nothing is written.
std::string checkNewLabel(Game& g, const NewLabelChoice& c);

// The record number of the city named in the choices among the cities of the
// country named there; 0 when there is none.
Integer homeCityOf(Game& g, const NewLabelChoice& c);

// Builds the new label in the label buffer and appends it to the label file:
// 1,000,000 in cash, controversy 0 to 100, reputations by home market, and
// every department staffed 0, 1, 2, 4, 5 by grade. The choices must have
// passed checkNewLabel.
void createNewLabel(Game& g, const NewLabelChoice& c);

// Remembers the choices in the preferences for the next new label.
void rememberLabelChoice(Game& g, const NewLabelChoice& c);

// The news of the founding, as stored (Windows-1252): the player's names and
// label from the player record, the city from the label's home city.
std::string foundingNewsHeadline(Game& g);
std::string foundingNewsText(Game& g);

// ---- an existing label ----

// Every label of the world by trimmed name (UTF-8), sorted by name; each item
// keeps its own record number, so two labels of one name stay apart.
ItemList existingLabelChoices(Game& g);

// The bands of a label that pass the shared band search criteria (Name,
// Style, Advance and the hidden raw advance), sorted by the band sort pair.
BrowseGrid existingLabelBands(Game& g, Integer labelId);

// Reads the label into the label buffer and returns its summary. Raises
// std::out_of_range for a number that is no label.
LabelInfo chooseExistingLabel(Game& g, Integer labelId);

// The appointment news, as stored (Windows-1252).
std::string appointmentNewsHeadline(Game& g);
std::string appointmentNewsText(Game& g);

// ---- starting the game ----

// "his" or "her" for the player's staff record (read into the staff buffer).
std::string playerPronoun(Game& g);

// The whole new game with a new label, once the player's details have been
// accepted (acceptPlayerDetails): the choices are checked first and nothing
// is written when they fail (the message is returned); otherwise the label
// is created, the world prepared, the founding news posted and the choices
// remembered. Returns an empty text on success.
std::string startGameWithNewLabel(Game& g, const PlayerDetails& d, const NewLabelChoice& c);

// The whole new game taking over an existing label: the label is read, the
// world prepared and the appointment news posted. Returns an empty text on
// success, or a message (nothing written) when the label does not exist.
std::string startGameWithExistingLabel(Game& g, const PlayerDetails& d, Integer labelId);

}  // namespace vm
