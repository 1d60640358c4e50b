// The preferences record, the ten save slots and saving and loading a game.
//
// Slot N (0 to 9) is the whole world set with the extension "sgN", the year
// files from the start year to the last schedule year with the same
// extension, and the variables record svar.sgN, all in the user's folder.
// Saving is atomic: the new slot is written whole under temporary names and
// only then takes the old slot's place. Loading checks that the slot is
// complete before it touches the working set.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vm {

struct Game;

// The extension of a slot: "sg0" .. "sg9". Raises std::out_of_range for another slot.
std::string slotExtension(int slot);

// Reads record 1 of prefs.gam into g.prefs: the user's copy, or the shipped
// one while the user has none. A rate that is not a positive number (a zeroed
// or damaged file) is read as pounds at 1.0, so no amount is divided by zero.
void loadPreferences(Game& g);
// The same as loadPreferences.
void readPreferences(Game& g);
// Writes g.prefs as record 1 of the user's prefs.gam.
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

// Called with the final name of each file of a new slot just before it is
// written; raising an exception from it stands for a failed write.
using SaveWriteHook = std::function<void(const std::filesystem::path& target)>;

// Saves the game in progress into the slot: every change is put on disk, the
// working set and its year files are copied into the slot together with the
// slot's variables (saveName as for saveSaveVariables), the slot is marked
// used and the preferences written. The
// working set stays (or is again) open. On any failure the previous contents
// of the slot are left as they were and DataError is raised.
void saveCurrentGame(Game& g, int slot, std::string_view saveName, const SaveWriteHook& beforeWrite = {});

// Loads the slot as the game in progress: the slot is checked (every file
// present, whole records), copied over the working set, the saved game
// variables restored and the working set opened. Working year files of years
// outside the loaded game's (left by the game that was in progress) are
// deleted, and so is news still held for that game's news file. A missing or damaged slot raises DataError before the working set
// or the game variables change.
void loadSavedGame(Game& g, int slot);

// Marks the slot empty, writes the preferences and deletes every file of the slot.
void deleteSaveSlot(Game& g, int slot);

}  // namespace vm
