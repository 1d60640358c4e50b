/*
 * Drives the save and load screen's steps against a small world set up as a game in progress: the
 * slot lines, the view chosen for a slot in save or load mode, saving, loading, and the refusals
 * and failures told in words. The fixture copies the data files into a working set, opens them,
 * and writes label 1 with known cash so that summaries can be checked. Each test then calls
 * saveGameIntoSlot, chooseSaveSlot, loadGameFromSlot and leaveSaveScreen in turn and checks the
 * slot lines, the preferences and which store files are open. Tests that go on writing after a
 * save reopen the working files with openAllFiles first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "game/currency.h"
#include "game/saveloadscreen.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "support/worldset.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

class SaveScreen : public ::testing::Test {
protected:
    WorldSet w;
    Game& g = w.game();

    // The game in progress is on 12 September 2004, played by Juno Pell with label 1 holding
    // 250,000, which is the cash the summaries below expect.
    SaveScreen() {
        loadPreferences(g);
        copyDataFiles(g, "gam", "wrk");
        openAllFiles(g, "wrk");
        g.startYear = 2004;
        g.lastScheduleYear = 2004;
        g.gameDate = dateSerial(2004, 9, 12);
        g.player.forename = "Juno";
        g.player.surname = "Pell";
        g.player.labelId = 1;
        g.player.labelName = "Tidewater";
        setCash(250000);
        openYearFile(g, 2004);
        closeYearFile(g);
    }
    // Writes a whole new record 1, so label fields not set here keep their defaults; the amount is
    // given in whole units through Currency::fromUnits.
    void setCash(std::int64_t pounds) {
        LabelRecord label;
        label.id = 1;
        label.name = "Tidewater";
        label.cash = Currency::fromUnits(pounds);
        label.reputation = {40, 20, 15, 10, 5};
        g.store.write(kLabelFile, 1, label);
    }
    // Scans every file number below kMaxFileNumber, so it also catches a store file that is open
    // but not part of the working set.
    bool anyFileOpen() const {
        for (int no = 0; no < RecordStore::kMaxFileNumber; ++no)
            if (g.store.isOpen(no)) return true;
        return false;
    }
};

TEST_F(SaveScreen, AFreshInstallationListsTenEmptySlotsAndLoadModeOffersNothing) {
    const auto lines = saveSlotLines(g);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Slot 1 : None");
    EXPECT_EQ(lines[9], "Slot 10 : None");

    const SaveScreenView v = chooseSaveSlot(g, false, 4);
    // In load mode an empty slot shows no control at all and has no problem text.
    EXPECT_FALSE(v.saveNameVisible || v.summaryVisible || v.saveVisible || v.overwriteVisible || v.deleteVisible);
    EXPECT_TRUE(v.problem.empty());
}

TEST_F(SaveScreen, SavingAnEmptySlotListsItAndShowsItsSummaryInTheDisplayCurrency) {
    enterSaveScreen(g, true);
    EXPECT_FALSE(anyFileOpen());

    SaveScreenView v = chooseSaveSlot(g, true, 2);
    EXPECT_TRUE(v.saveNameVisible);
    EXPECT_EQ(v.saveName, "Untitled");
    EXPECT_TRUE(v.saveVisible);
    EXPECT_FALSE(v.overwriteVisible || v.deleteVisible || v.summaryVisible);

    // The spaces around the name are dropped before storing, so the slot line shows "Untitled"
    // padded with 24 spaces.
    const SlotActionResult r = saveGameIntoSlot(g, 2, "  " + v.saveName + " ");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(anyFileOpen());
    EXPECT_EQ(saveSlotLine(g, 2), "Slot 3 : Untitled" + std::string(24, ' '));

    // After the switch, the same 250,000 is shown as $442,500, that is 1.77 to the unit.
    chooseDisplayCurrency(g, 1);  // the summary follows today's currency, not the one saved with
    v = chooseSaveSlot(g, true, 2);
    EXPECT_TRUE(v.summaryVisible);
    EXPECT_TRUE(v.overwriteVisible);
    EXPECT_EQ(v.overwritePicture, "overwrite.jpg");
    EXPECT_TRUE(v.deleteVisible);
    EXPECT_FALSE(v.saveVisible);
    EXPECT_EQ(v.summary.cash, "$442,500");
    EXPECT_EQ(v.summary.playerName, "Juno Pell");
    EXPECT_EQ(v.summary.reputation[0], "40%");
    EXPECT_FALSE(anyFileOpen());

    EXPECT_EQ(chooseSaveSlot(g, false, 2).overwritePicture, "load.jpg");
    EXPECT_EQ(leaveSaveScreen(g, true), NextScreen::back());
    // Leaving save mode reopens every file of the working set that the screen closed on entry.
    for (int no : workingSetFiles()) EXPECT_TRUE(g.store.isOpen(no)) << no;
}

TEST_F(SaveScreen, AFailedSaveIsToldAndMarksNothing) {
    ASSERT_TRUE(saveGameIntoSlot(g, 0, "First").ok);
    openAllFiles(g, "wrk");
    setCash(1);
    // The hook throws before any file is changed, so every write of this save fails.
    g.store.fileChanges.before = [](const fs::path& target) { throw DataError(target, "The file could not be written"); };

    // Over a used slot: the old save stays.
    SlotActionResult r = saveGameIntoSlot(g, 0, "Second");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("could not be saved"), std::string::npos) << r.message;
    EXPECT_EQ(saveSlotLine(g, 0).substr(0, 14), "Slot 1 : First");
    // The summary still shows the first save's 250,000, not the cash of 1 set afterwards.
    EXPECT_EQ(chooseSaveSlot(g, true, 0).summary.cash, "\xc2\xa3" "250,000");

    // Into an empty slot: it stays empty.
    openAllFiles(g, "wrk");
    r = saveGameIntoSlot(g, 6, "Never");
    g.store.fileChanges.before = {};
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(g.prefs.slotUsed[6], 0);
    // A fresh Game reads the preferences from disk, which shows that slot 7 stayed unused there
    // too, not only in memory.
    Game reread{Folders{g.folders}};
    loadPreferences(reread);
    EXPECT_EQ(reread.prefs.slotUsed[6], 0);
    EXPECT_EQ(saveSlotLine(g, 6), "Slot 7 : None");

    // The preferences cannot be put in place once the slot's files are: the
    // player is told the game was saved, and the slot holds the new save.
    openAllFiles(g, "wrk");
    // Only prefs.gam fails, so the slot's own files are already in place when the preferences
    // write breaks.
    g.store.fileChanges.before = [](const fs::path& target) {
        if (target.filename() == "prefs.gam") throw DataError(target, "The file could not be put in place");
    };
    r = saveGameIntoSlot(g, 0, "Second");
    g.store.fileChanges.before = {};
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message.find("keeps what it held"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("was saved"), std::string::npos) << r.message;
    EXPECT_EQ(saveSlotLine(g, 0).substr(0, 15), "Slot 1 : Second");
    // A later start recovers the interrupted save: slot 1 reads as used (-1, where an unused slot
    // holds 0) and the journal is gone.
    Game later{Folders{g.folders}};
    recoverInterruptedSaves(later);
    loadPreferences(later);
    EXPECT_EQ(later.prefs.slotUsed[0], -1);
    EXPECT_FALSE(fs::exists(w.user() / "save.journal"));
}

TEST_F(SaveScreen, ABlankNameOrOneTheRecordsCannotHoldIsRefusedBeforeAnythingIsWritten) {
    // The third name holds a character that the records' single-byte text cannot store. Each name
    // is refused before slot 4's svar.sg3 is written.
    for (const char* name : {"", "   ", "\xc5\x81" "ucja's year"}) {
        const SlotActionResult r = saveGameIntoSlot(g, 3, name);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_FALSE(r.message.empty()) << name;
        EXPECT_EQ(g.prefs.slotUsed[3], 0) << name;
        EXPECT_FALSE(fs::exists(w.user() / "svar.sg3")) << name;
    }
    // The refusal message quotes the character that cannot be stored.
    EXPECT_NE(saveGameIntoSlot(g, 3, "\xc5\x81" "ucja").message.find("\xc5\x81"), std::string::npos);
    EXPECT_TRUE(g.store.isOpen(kBandFile));  // the game in progress was not touched
}

TEST_F(SaveScreen, ADamagedSlotIsShownInWordsAndCannotBeLoaded) {
    ASSERT_TRUE(saveGameIntoSlot(g, 4, "Broken").ok);
    // Cutting slot 5's label file down to 10 bytes damages it on disk.
    fs::resize_file(w.user() / "label.sg4", 10);

    const SaveScreenView load = chooseSaveSlot(g, false, 4);
    EXPECT_NE(load.problem.find("label.sg4"), std::string::npos) << load.problem;
    EXPECT_FALSE(load.summaryVisible);
    EXPECT_FALSE(load.overwriteVisible);
    // Delete stays offered so that a damaged slot can still be cleared, and save mode still offers
    // overwrite.
    EXPECT_TRUE(load.deleteVisible);
    const SaveScreenView save = chooseSaveSlot(g, true, 4);
    EXPECT_TRUE(save.overwriteVisible);

    const SlotActionResult r = loadGameFromSlot(g, 4);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("label.sg4"), std::string::npos) << r.message;
    // A failed load names no next screen, so the player stays on the save screen.
    EXPECT_EQ(r.next, NextScreen::none());
    EXPECT_FALSE(loadGameFromSlot(g, 5).ok);  // never used

    // Saving over it mends it.
    openAllFiles(g, "wrk");
    ASSERT_TRUE(saveGameIntoSlot(g, 4, "Mended").ok);
    EXPECT_TRUE(chooseSaveSlot(g, false, 4).problem.empty());
}

// A load refused for a damaged record is told in one sentence, the damage
// after a colon (no second pair of brackets inside the first) and a date
// named as the screens name one.
TEST_F(SaveScreen, ARefusedLoadIsToldInOneSentenceNamingTheDateAsScreensDo) {
    ASSERT_TRUE(saveGameIntoSlot(g, 4, "Dated").ok);
    const fs::path artists = w.user() / "artist.sg4";
    {
        RecordFile f(artists, ArtistRecord::kLength);
        ArtistRecord a;
        f.read(1, a);
        // Serial 146105 falls outside the accepted range; the expected message shows it as 7
        // January 2300.
        a.birthDate = Date(146105);
        f.write(1, a);
        f.flush();
    }
    EXPECT_EQ(loadGameFromSlot(g, 4).message,
              "The saved game could not be loaded: it is damaged (record 1: birthDate 7 January 2300 is not a day from "
              "1 January 1800 to 31 December 2299): artist.sg4.");
}

// What is not a file under the name of the slot's label file (a folder, a
// pipe, a link to nothing) is told as such in the slot's summary, never as a
// file missing.
TEST_F(SaveScreen, WhatIsNotAFileUnderTheSlotsLabelFileIsToldAsSuch) {
    ASSERT_TRUE(saveGameIntoSlot(g, 4, "Odd").ok);
    const fs::path label = w.user() / "label.sg4";
    const fs::path kept = w.user() / "label.kept";
    fs::rename(label, kept);
    // Each maker puts a different non-file under label.sg4: a folder, a pipe and a link that leads
    // nowhere. remove_all clears each one before the next is made. The real file waits as
    // label.kept and is put back at the end.
    const std::function<void()> makers[] = {
        [&] { fs::create_directories(label / "inside"); },
        [&] { ASSERT_EQ(::mkfifo(label.c_str(), 0644), 0); },
        [&] { fs::create_symlink(w.user() / "nothing", label); },
    };
    for (const auto& make : makers) {
        make();
        EXPECT_EQ(chooseSaveSlot(g, false, 4).problem,
                  "This saved game cannot be shown: a game file cannot be read: what stands under its name is not a "
                  "file the game can use (a folder, a pipe or a link that leads to no file): label.sg4.");
        fs::remove_all(label);
    }
    fs::rename(kept, label);
    EXPECT_TRUE(chooseSaveSlot(g, false, 4).problem.empty());
}

TEST_F(SaveScreen, LoadingASlotRestoresTheGameAndLeadsToTheLabel) {
    // A typed name is stored in the records' single-byte text and shown back as typed.
    ASSERT_TRUE(saveGameIntoSlot(g, 9, "\xc3\x89t\xc3\xa9 tour").ok);
    EXPECT_EQ(saveSlotLine(g, 9), "Slot 10 : \xc3\x89t\xc3\xa9 tour" + std::string(24, ' '));
    openAllFiles(g, "wrk");
    // The game in progress is moved to 1 December with cash of 5 and its files are closed, so only
    // the load can bring back 12 September and 250,000.
    g.gameDate = dateSerial(2004, 12, 1);
    setCash(5);
    closeAllFiles(g);

    const SlotActionResult r = loadGameFromSlot(g, 9);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.next, NextScreen::to(ScreenId::frmLabelDetails));
    EXPECT_EQ(g.gameDate, dateSerial(2004, 9, 12));
    EXPECT_EQ(g.buf.label.cash, Currency::fromUnits(250000));
    // Leaving in load mode leads to the start form, where save mode returned to the previous
    // screen.
    EXPECT_EQ(leaveSaveScreen(g, false), NextScreen::to(ScreenId::frmStartForm));
}

}  // namespace
