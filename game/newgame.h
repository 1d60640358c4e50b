// Starting a new game: the working copy of the world, the player's details
// (remembered in the preferences for the next new game), the player's own
// staff record, and throwing an unfinished set-up away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The first day of every new game.
inline constexpr int kStartYear = 2004;
inline constexpr int kStartMonth = 8;
inline constexpr int kStartDay = 5;
// The years the birth-year list offers.
inline constexpr int kFirstBirthYear = 1880;
inline constexpr int kLastBirthYear = 2003;

// What the new-game screen asks of the player. Texts are UTF-8 as typed.
struct PlayerDetails {
    std::string forename;
    std::string surname;
    Byte gender = 0;  // 0 male, 1 female
    std::string day = "20";     // the day box's text
    int month = 7;              // 1..12
    std::string year = "1982";  // the year box's text
    std::string nationality = "English";
    bool createNewLabel = true;  // false: take over an existing label
};

// The screen's opening values: its own defaults, then the previous player's
// details from the preferences. A remembered month name that names no month
// keeps July; a remembered day past the end of the month is kept as text
// (the check refuses it until a valid day is chosen).
PlayerDetails rememberedPlayerDetails(Game& g);

// The day list of a month: "1" up to the month's last day. A year text that
// is not a number counts as a leap year, so no day is lost while it is typed.
std::vector<std::string> dayList(int month, std::string_view yearText);
// The list position to keep when the day list is refilled: the remembered
// position, or the last day when the new month is shorter; 0 for none.
int keptDayPosition(int rememberedPosition, int days);

// The birth date of the details, or nothing when the day, month or year is
// not a valid date within the year list.
bool birthDateOf(const PlayerDetails& d, Date& out);

// Checks the details as the OK button does: names present and within 32
// characters, a real birth date, a known nationality. Empty when all is well,
// otherwise the message to show. Nothing is written.
std::string checkPlayerDetails(Game& g, const PlayerDetails& d);

// Opens a new game: any game still open is closed and its working files
// deleted, the shipped world is copied to the working set and opened, and
// the game variables of the previous game are cleared.
void openNewGame(Game& g);

// The OK of the new-game screen, once the details have passed the check:
// stores them in the preferences, recounts every label's bands, sets the
// player's names and the start date, and builds the player's staff record in
// the staff buffer.
void acceptPlayerDetails(Game& g, const PlayerDetails& d);

// Builds the player's own staff record in the staff buffer (not written):
// the next free staff record number, names, birth date, age by the
// computer's clock, nationality, contract to a year after today.
void setPlayerStats(Game& g, const PlayerDetails& d);

// Writes the staff buffer at its id and makes it the boss of the label in
// the label buffer, which is written too.
void createPlayer(Game& g);

// Throws an unfinished or abandoned game away: closes every file and deletes
// the working files. The shipped world and the save slots are untouched.
void cancelNewGame(Game& g);

}  // namespace vm
