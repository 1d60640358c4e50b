// A save stopped at every one of its file-changing steps in turn, by the
// program stopping there (nothing after the step runs, not even clean-up) or
// by the step failing (a full disk: the save cleans up and reports it). After
// the program starts again the slot is the old save or the new one, whole,
// with the preferences agreeing; nothing is left beside it; and the next save
// works.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "support/worldset.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

// The program stopping: not a std::exception, so nothing mistakes it for a
// failure to report.
struct Stopped {};

using Files = std::map<std::string, std::vector<unsigned char>>;

// The files of a slot, and the preferences, by name.
Files slotFiles(const fs::path& user, int slot) {
    const std::string ext = "." + slotExtension(slot);
    Files out;
    for (const auto& e : fs::directory_iterator(user)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(ext) || name == "prefs.gam") out[name] = readWholeFile(e.path());
    }
    return out;
}

std::vector<std::string> leftovers(const fs::path& user) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(user)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".new") || name.ends_with(".old") || name.starts_with("save.journal")) out.push_back(name);
    }
    return out;
}

// Makes `to` hold what `from` holds, rewriting only the files that differ.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    std::vector<fs::path> extra;
    for (const auto& e : fs::directory_iterator(to))
        if (!fs::exists(from / e.path().filename())) extra.push_back(e.path());
    for (const auto& p : extra) fs::remove(p);
    for (const auto& e : fs::directory_iterator(from)) {
        const fs::path target = to / e.path().filename();
        const auto bytes = readWholeFile(e.path());
        if (!fs::exists(target) || readWholeFile(target) != bytes) writeWholeFile(target, bytes);
    }
}

// A small world with a game in progress, an old save in slot 5 and nothing in
// slot 3; every file of the game in progress differs from the old save's.
class Interruption : public ::testing::Test {
protected:
    WorldSet w{1};
    fs::path snapshot = w.user().parent_path() / "snapshot";
    Files oldSlot5, oldSlot3;

    Interruption() {
        Game& g = w.game();
        g.store.fileChanges.sync = false;  // the order of the steps is what counts here
        loadPreferences(g);
        copyDataFiles(g, "gam", "wrk");
        openAllFiles(g, "wrk");
        setGame(g);
        g.gameDate = dateSerial(2005, 3, 14);
        for (int y : {2004, 2005}) {
            openYearFile(g, y);
            DaySchedule day;
            day.count = 1;
            day.entryIds[0] = 1;
            g.store.write(kYearFile, 1, day);
            closeYearFile(g);
        }
        saveCurrentGame(g, 5, "Old");
        oldSlot5 = slotFiles(w.user(), 5);
        oldSlot3 = slotFiles(w.user(), 3);

        // Play on: every working file changes.
        closeAllFiles(g);
        for (const auto& e : fs::directory_iterator(w.user())) {
            if (e.path().extension() != ".wrk") continue;
            auto bytes = readWholeFile(e.path());
            const int len = recordLength(e.path());
            auto added = WorldSet::soundRecordBytes(e.path().stem().string(), static_cast<int>(bytes.size()) / len + 1);
            if (added.empty()) added.assign(static_cast<std::size_t>(len), 0);  // a year file's empty day
            bytes.insert(bytes.end(), added.begin(), added.end());
            writeWholeFile(e.path(), bytes);
        }
        copyFolder(w.user(), snapshot);
    }

    static int recordLength(const fs::path& p) {
        const std::string base = p.stem().string();
        return std::isdigit(static_cast<unsigned char>(base[0])) ? 4004 : recordLengthOfName(base);
    }

    // The game variables of the game in progress.
    static void setGame(Game& g, Date day = dateSerial(2005, 9, 1)) {
        g.startYear = 2004;
        g.lastScheduleYear = 2005;
        g.gameDate = day;
        g.player.labelId = 1;
        g.player.gameNumber = 4;
    }

    // The program as it starts again over the same folders.
    std::unique_ptr<Game> restart() {
        auto g = std::make_unique<Game>(Folders{w.game().folders});
        g->store.fileChanges.sync = false;
        recoverInterruptedSaves(*g);
        loadPreferences(*g);
        return g;
    }

    // The game in progress at the moment of the save, in a program of its own.
    std::unique_ptr<Game> playing() {
        copyFolder(snapshot, w.user());
        auto g = std::make_unique<Game>(Folders{w.game().folders});
        g->store.fileChanges.sync = false;
        loadPreferences(*g);
        openAllFiles(*g, "wrk");
        setGame(*g);
        return g;
    }
};

TEST_F(Interruption, ASaveStoppedAtAnyStepLeavesTheOldSaveOrTheNewOneWhole) {
    // The save run through once: its steps and the slots it leaves.
    int steps = 0;
    Files newSlot5, newSlot3;
    for (int slot : {5, 3}) {
        auto g = playing();
        int n = 0;
        g->store.fileChanges.before = [&](const fs::path&) { ++n; };
        saveCurrentGame(*g, slot, "New");
        (slot == 5 ? newSlot5 : newSlot3) = slotFiles(w.user(), slot);
        steps = std::max(steps, n);
    }
    ASSERT_GT(steps, 100);  // every file staged, a journal, every file put in place
    ASSERT_NE(newSlot5, oldSlot5);

    for (int slot : {5, 3}) {
        const Files& before = slot == 5 ? oldSlot5 : oldSlot3;
        const Files& after = slot == 5 ? newSlot5 : newSlot3;
        for (bool stops : {true, false}) {
            int reachedNew = 0;
            for (int k = 1; k <= steps; ++k) {
                const std::string at = "slot " + std::to_string(slot) + (stops ? ", stopped" : ", failed") +
                                       " at step " + std::to_string(k);
                {
                    auto g = playing();
                    int n = 0;
                    bool dead = false;
                    g->store.fileChanges.before = [&](const fs::path& file) {
                        if (dead) throw Stopped{};
                        if (++n != k) return;
                        if (stops) {
                            dead = true;
                            throw Stopped{};
                        }
                        throw DataError(file, "The file could not be written (is the disk full?)");
                    };
                    bool failed = false;
                    try {
                        saveCurrentGame(*g, slot, "New");
                        ADD_FAILURE() << at << ": the save went through";
                    } catch (const Stopped&) {
                    } catch (const SaveNotFinished&) {
                        // The save happened: the slot is marked used, and it is
                        // the new save once the saved games are next opened.
                        EXPECT_EQ(g->prefs.slotUsed[static_cast<std::size_t>(slot)], -1) << at;
                        failed = true;
                    } catch (const DataError&) {
                        // Reported as failed: nothing of it is left, and the slot is as it was.
                        EXPECT_EQ(leftovers(w.user()), std::vector<std::string>{}) << at;
                        EXPECT_EQ(slotFiles(w.user(), slot), before) << at;
                        failed = true;
                    }
                    EXPECT_EQ(failed, !stops) << at;
                    g->store.fileChanges.before = {};
                    if (!stops) {
                        // The same program goes on: the saved games are opened
                        // and the next save works.
                        const bool isNew = getSaveSlotName(*g, slot).starts_with("New");
                        EXPECT_EQ(leftovers(w.user()), std::vector<std::string>{}) << at;
                        EXPECT_EQ(slotFiles(w.user(), slot), isNew ? after : before) << at;
                        reachedNew += isNew;
                        if (reachedNew > 0) {
                            EXPECT_TRUE(isNew) << at;
                        }
                        setGame(*g, dateSerial(2006, 1, 2));
                        saveCurrentGame(*g, slot, "Next");
                        EXPECT_EQ(getSaveSlotName(*g, slot).substr(0, 4), "Next") << at;
                        EXPECT_EQ(leftovers(w.user()), std::vector<std::string>{}) << at;
                        continue;
                    }
                    g->store.closeAll();
                }
                // The program starts again.
                auto again = restart();
                EXPECT_EQ(leftovers(w.user()), std::vector<std::string>{}) << at;
                const Files now = slotFiles(w.user(), slot);
                const bool isOld = now == before, isNew = now == after;
                EXPECT_TRUE(isOld || isNew) << at << ": the slot mixes the two saves";
                reachedNew += isNew;
                // Once the save has happened it stays happened.
                if (reachedNew > 0) {
                    EXPECT_TRUE(isNew) << at;
                }
                Game& g = *again;
                EXPECT_EQ(g.prefs.slotUsed[static_cast<std::size_t>(slot)], isNew || slot == 5 ? -1 : 0) << at;
                if (isNew || slot == 5) {
                    loadSavedGame(g, slot);
                    EXPECT_EQ(g.gameDate, isNew ? dateSerial(2005, 9, 1) : dateSerial(2005, 3, 14)) << at;
                } else {
                    openAllFiles(g, "wrk");
                }
                // The next save works.
                setGame(g, dateSerial(2006, 1, 2));
                saveCurrentGame(g, slot, "Next");
                EXPECT_EQ(getSaveSlotName(g, slot).substr(0, 4), "Next") << at;
                EXPECT_EQ(leftovers(w.user()), std::vector<std::string>{}) << at;
            }
            // A stopped save happens once its journal is in place, a failed one
            // only when it fails after that.
            EXPECT_GT(reachedNew, 0) << slot;
            EXPECT_LT(reachedNew, steps) << slot;
        }
    }
}

}  // namespace
