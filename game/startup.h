// Start-up and the frame of a game in progress: the play-time minute with its
// hourly news item, the status bar's texts, the loading screen's fact, and
// throwing away the working files of an unsaved game.
#pragma once

#include <string>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// The version caption of the side bar.
inline constexpr const char* kVersionCaption = "Ver 1.1.3";

// Hourly news items that could not be posted yet because no game's news file
// was open (at the start screen, or while a save closes the files).
struct PlayTime {
    std::vector<Long> pendingHours;
};

// One minute of play: reads the preferences record, adds a minute, writes it
// back. On every whole hour of total play an hourly news item is due; it is
// posted at once when a game's news file is open, otherwise it waits.
void playTimeMinute(Game& g, PlayTime& t);
// Posts the waiting hourly items when a game's news file is open; each is
// dated the day after the current game day.
void postPendingHourlyNews(Game& g, PlayTime& t);
std::string hourlyNewsHeadline(Long hours);
// The amount is one pound an hour, shown in the display currency.
std::string hourlyNewsText(const Game& g, Long hours);

// The four texts of the status bar (UTF-8).
struct StatusBarTexts {
    std::string date;     // "Thursday 5/8/2004 "
    std::string cash;     // "£1,000,000", "-£735,551"
    std::string company;  // the label name
    std::string name;     // "Forename Surname"
};
StatusBarTexts statusBarTexts(const Game& g);

// A random "Did You Know?" fact (UTF-8): reseeds the generator from the
// clock, draws one of the facts file's records and reads it. An empty facts
// file gives an empty text.
std::string randomFact(Game& g);

// The steps the start screen takes at every start, before any game: a save
// the program did not live to finish is finished or undone, the band search
// criteria are reset and the preferences read. A step that fails (a folder
// where a file belongs, a file that cannot be read or written) does not stop
// the program: what went wrong is returned in words, one message a step, and
// preferences that cannot be read at all are taken from the shipped copy, or
// failing that from the first settings (pounds at 1.0).
std::vector<std::string> startUpSteps(Game& g);

// Ends the game in progress without saving: closes every file and deletes the
// working files (*.wrk) from the user's folder; news still held for its news
// file is dropped with it. The shipped files and the save slots are untouched.
void discardWorkingGame(Game& g);

}  // namespace vm
