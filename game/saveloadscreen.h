// The save and load screen's decisions: the ten slot lines, what choosing a
// slot shows, saving into a slot, loading one, deleting one and leaving the
// screen. The saving and loading themselves are the record store's: a save
// is written whole before it replaces the old one, and a slot is checked
// before a load touches the game in progress. Every failure comes back as a
// message for the player; nothing is marked saved that was not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/screenid.h"
#include "recordstore/saveload.h"

namespace vm {

struct Game;

inline constexpr int kSaveSlots = 10;

// "Slot 3 : " followed by the slot's name ("None" for an empty slot, the save
// name with its padding for a used one).
std::string saveSlotLine(Game& g, int slot);
// The ten lines, slot 0 first.
std::vector<std::string> saveSlotLines(Game& g);

// What the screen shows below the list.
struct SaveScreenView {
    bool saveNameVisible = false;  // "Save Name :" and its text box
    std::string saveName;          // the text box's text
    bool summaryVisible = false;   // the eighteen summary labels
    SaveSlotSummary summary;
    bool saveVisible = false;      // cmdSave
    bool overwriteVisible = false; // cmdOverwrite
    std::string overwritePicture;  // "overwrite.jpg" in save mode, "load.jpg" in load mode
    bool deleteVisible = false;    // cmdDelete
    std::string problem;           // a slot that cannot be read, in words
};

// The state with no slot chosen: everything below the list hidden.
SaveScreenView resetSaveScreen();
// A line of the list was chosen. A used slot shows its summary, its name,
// Overwrite (save mode) or Load (load mode) and Delete; an empty slot offers
// "Untitled" and Save in save mode and nothing in load mode. A used slot
// whose files cannot be read says so and can be deleted, or overwritten in
// save mode, but not loaded.
SaveScreenView chooseSaveSlot(Game& g, bool saveMode, int slot);

// Entering the screen. In save mode every change of the game in progress is
// put on disk and every file closed until the screen is left (DataError when
// a file cannot be written).
void enterSaveScreen(Game& g, bool saveMode);

struct SlotActionResult {
    bool ok = false;
    std::string message;  // why it failed, for the player
    NextScreen next;      // where a successful load leads
};

// Save or Overwrite in save mode: the game in progress goes into the slot
// under the typed name (trimmed of surrounding spaces). A blank name, or one
// with a character the records cannot hold, is refused before anything is
// written. On failure the slot's previous contents and flag are kept.
SlotActionResult saveGameIntoSlot(Game& g, int slot, std::string_view typedName);
// Load in load mode: the slot becomes the game in progress and the player's
// label is read into the label buffer; leads to the label details screen.
// A missing or damaged slot changes nothing.
SlotActionResult loadGameFromSlot(Game& g, int slot);

// OK: in load mode back to the start screen; in save mode the working set is
// opened again and the screen the player came from shows.
NextScreen leaveSaveScreen(Game& g, bool saveMode);

}  // namespace vm
