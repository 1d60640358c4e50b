/*
 * Backs the save and load screen: the slot list, what the screen shows for a chosen slot, saving
 * into and loading from a slot, and leaving. A slot holds a game when its prefs.slotUsed entry is
 * -1. In save mode the store's files are closed whenever the screen shows, and leaveSaveScreen
 * reopens the working files; leaving in load mode goes to the start form without reopening
 * anything.
 */
#include "game/saveloadscreen.h"

#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

std::string unreadable(const std::exception& e) {
    return withCause("This saved game cannot be shown", e.what()) + ".";
}

}  // namespace

// Slots are numbered from 0 in code and from 1 on screen: slot 0 reads "Slot 1 : " and then its
// name.
std::string saveSlotLine(Game& g, int slot) {
    return "Slot " + std::to_string(slot + 1) + " : " + getSaveSlotName(g, slot);
}

std::vector<std::string> saveSlotLines(Game& g) {
    std::vector<std::string> lines;
    for (int slot = 0; slot < kSaveSlots; ++slot) lines.push_back(saveSlotLine(g, slot));
    return lines;
}

SaveScreenView resetSaveScreen() { return {}; }

SaveScreenView chooseSaveSlot(Game& g, bool saveMode, int slot) {
    SaveScreenView v;
    if (slot < 0 || slot >= kSaveSlots) return v;
    const bool used = g.prefs.slotUsed[static_cast<std::size_t>(slot)] == -1;
    // An empty slot shows nothing in load mode; in save mode it offers the name box with
    // "Untitled" and the Save button.
    if (!used) {
        if (saveMode) {
            v.saveNameVisible = true;
            v.saveName = "Untitled";
            v.saveVisible = true;
        }
        return v;
    }
    v.saveNameVisible = true;
    v.deleteVisible = true;
    v.overwritePicture = saveMode ? "overwrite.jpg" : "load.jpg";
    try {
        // The summary read can throw for a damaged slot; the catch below shows the reason instead.
        v.summary = showSaveSlotDetails(g, slot);
        v.saveName = v.summary.saveName;
        v.summaryVisible = true;
        v.overwriteVisible = true;
    } catch (const std::exception& e) {
        v.problem = unreadable(e);
        // A damaged slot can still be saved over, never loaded.
        v.overwriteVisible = saveMode;
        v.saveName = saveMode ? "Untitled" : "";
    }
    // The summary is read from the slot's own files; in save mode no file of
    // the store stays open while the screen shows.
    if (saveMode) closeAllFiles(g);
    return v;
}

void enterSaveScreen(Game& g, bool saveMode) {
    if (saveMode) closeAllFiles(g);
}

SlotActionResult saveGameIntoSlot(Game& g, int slot, std::string_view typedName) {
    SlotActionResult r;
    if (slot < 0 || slot >= kSaveSlots) {
        r.message = "Choose a slot to save the game into.";
        return r;
    }
    // The name as the slot's record will hold it: a name of spaces only is no name.
    SaveSlotRecord stored;
    setTypedText(stored.saveName, typedName);
    if (stored.saveName.blank()) {
        r.message = "Please enter a name for the saved game.";
        return r;
    }
    if (std::string m = unstorableTextMessage("the save name", typedName); !m.empty()) {
        r.message = m;
        return r;
    }
    try {
        saveCurrentGame(g, slot, utf8ToCp1252(typedName));
        r.ok = true;
    } catch (const SaveNotFinished& e) {
        // SaveNotFinished still counts as a save, with a message that it will be completed later.
        r.ok = true;
        r.message = withCause("The game was saved, but not every file could be put in place yet", e.what()) +
                    ". This is finished the next time the saved games are opened.";
    } catch (const std::exception& e) {
        r.message = withCause("The game could not be saved", e.what()) + ". The slot keeps what it held before.";
    }
    // Whatever happened, the files stay closed while the screen shows.
    try {
        closeAllFiles(g);
    } catch (const std::exception& e) {
        // A close failure is reported only when nothing else was; an earlier reason stays.
        if (r.message.empty()) r.message = withCause("A game file could not be written", e.what()) + ".";
    }
    return r;
}

SlotActionResult loadGameFromSlot(Game& g, int slot) {
    SlotActionResult r;
    if (slot < 0 || slot >= kSaveSlots || g.prefs.slotUsed[static_cast<std::size_t>(slot)] != -1) {
        r.message = "There is no saved game in this slot.";
        return r;
    }
    try {
        loadSavedGame(g, slot);
    } catch (const std::exception& e) {
        r.message = withCause("The saved game could not be loaded", e.what()) + ".";
        return r;
    }
    // The label buffer is filled only when the player's labelId names an existing record;
    // otherwise it keeps what it held.
    if (g.player.labelId >= 1 && g.player.labelId < nextRecord(g, kLabelFile))
        g.store.read(kLabelFile, g.player.labelId, g.buf.label);
    r.ok = true;
    r.next = NextScreen::to(ScreenId::frmLabelDetails);
    return r;
}

NextScreen leaveSaveScreen(Game& g, bool saveMode) {
    if (!saveMode) return NextScreen::to(ScreenId::frmStartForm);
    // Save mode closed the files on entry, so the working files are opened again before going
    // back.
    openAllFiles(g, "wrk");
    return NextScreen::back();
}

}  // namespace vm
