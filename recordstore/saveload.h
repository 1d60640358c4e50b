// The preferences record, the ten save slots and saving and loading a game.
//
// Slot N (0 to 9) is the whole world set with the extension "sgN", the year
// files from the start year to the last schedule year with the same
// extension, and the variables record svar.sgN, all in the user's folder.
// A save is one change of all those files and of the preferences marking the
// slot used: whatever stops it, a full disk or the program itself, the slot
// is afterwards the old save or the new one, whole (recoverInterruptedSaves
// finishes or undoes a save the program did not live to finish). Loading
// checks that the slot is complete and sound before it touches the working
// set. The preferences and every file written here are replaced whole, never
// rewritten in place.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "recordstore/errors.h"

namespace vm {

struct Game;

// The extension of a slot: "sg0" .. "sg9". Raises std::out_of_range for another slot.
std::string slotExtension(int slot);

// Finishes a save that reached the point where it happened and throws away
// the files of one that did not, with every other leftover of an interrupted
// change (*.new, and *.old of older versions). What the game did not put under
// those names (a folder, a pipe; a link or a second name of another file
// under an *.old or the journal's name) is set aside with a notice
// (setAsideLeftover). Runs at start-up and before a slot is listed, shown,
// saved, loaded or deleted. True when it changed anything; the preferences
// are read again when they were part of it.
bool recoverInterruptedSaves(Game& g);

// Reads record 1 of prefs.gam into g.prefs: the user's copy, or the shipped
// one while the user has none. A display rate that cannot be used is read as
// pounds at 1.0. A user's file that is not a whole record, or holds slot
// flags other than 0 and -1 or negative counters (damaged), is kept
// aside as prefs.gam.damaged and new preferences are made and written: the
// slots whose variables are on disk are marked used, and the games-started
// counter is kept at or above every game number in use (slots, high scores,
// the game in progress); a notice for the player is added to g.notices.
void loadPreferences(Game& g);
// The same as loadPreferences.
void readPreferences(Game& g);
// Writes g.prefs as record 1 of the user's prefs.gam, replacing it whole.
void savePreferences(Game& g);

// Reads record 1 of svar.sgN into g.buf.saveSlot. A missing or damaged file
// raises DataError.
void loadSaveVariables(Game& g, int slot);
// Fills g.buf.saveSlot from the game in progress (the save name, in the
// records' Windows-1252 bytes, trimmed of spaces at both ends and cut to 32
// characters) and writes it as svar.sgN.
void saveSaveVariables(Game& g, int slot, std::string_view saveName);

// "None" for a slot whose preferences flag is 0; otherwise the save name as
// stored, with its padding to 32 characters, as UTF-8 ("Damaged save" when
// the slot's variables cannot be read).
std::string getSaveSlotName(Game& g, int slot);

// What the save and load screen shows of a used slot, read from the slot's
// own files. Texts are UTF-8, ready to be shown as plain text.
struct SaveSlotSummary {
    std::string saveName;    // as stored, with its padding
    std::string gameDate;    // the short date form
    std::string playerName;  // forename and surname, trimmed, one space between
    std::string labelName;   // trimmed
    std::string cash;        // label cash in the display currency ("-£735,551")
    // Label reputation followed by "%": United Kingdom, North America, Europe,
    // Oceania, Other Territories.
    std::array<std::string, 5> reputation;
};
// The summary the save and load screen shows for a used slot. Leaves the
// slot's variables in g.buf.saveSlot. The slot's label is read straight from
// its file, so the record files of a game in progress stay open and untouched.
// A missing or damaged file raises DataError.
SaveSlotSummary showSaveSlotDetails(Game& g, int slot);

// A save that happened but whose files could not all be put in place at
// once: the slot holds the new save as soon as the next recovery has run.
class SaveNotFinished : public DataError {
public:
    using DataError::DataError;
};

// Saves the game in progress into the slot: every change is put on disk, the
// working set and its year files are copied into the slot together with the
// list of those files and their lengths, the slot's variables (saveName as
// for saveSaveVariables) and the preferences
// with the slot marked used, as one change (each step through
// g.store.fileChanges). The working set stays (or is again) open. A failure
// before the save happened leaves the slot and the preferences as they were
// and raises DataError; a full disk, met while the game in progress is put on
// disk or while the slot's files are written, raises DiskFull saying how much
// room the save needs and how much is free. One after raises SaveNotFinished.
void saveCurrentGame(Game& g, int slot, std::string_view saveName);

// Removes the spare working files a load keeps for the next load to write
// its copies over (each <working file>.spare in the user's folder).
void removeSpareWorkingFiles(Game& g);

// Loads the slot as the game in progress: the slot is checked (every file
// present, whole records, sound variables, each file of the length the save
// listed (slotcontents.h), and its records' ids, references and ranges:
// checkSlotRecords), copied over the working set, the saved game
// variables restored and the working set opened. Working year files of years
// outside the loaded game's (left by the game that was in progress) are
// deleted, and so is news still held for that game's news file. A missing or
// damaged slot raises DataError naming the file before the working set or the
// game variables change. The copies are written over the spares of the last
// load where those are files of their own; anything else under a spare's name
// is set aside with a notice. A full disk at any step raises DiskFull saying
// how much room a retry needs and how much is free, the spares being kept as
// they were. The game in progress is put on disk before its files
// close: a change that cannot be written raises DataError with that game still
// open. A failure while the copies take the working names puts the game in
// progress back whole and open, and raises it; should even that fail, the game
// in progress is closed and its working files removed, and the DataError says
// so.
void loadSavedGame(Game& g, int slot);

// Marks the slot empty, writes the preferences and deletes every file of the slot.
void deleteSaveSlot(Game& g, int slot);

}  // namespace vm
