#include "recordstore/saveload.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "recordstore/dates.h"
#include "recordstore/durable.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/folders.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/slotcheck.h"
#include "recordstore/slotcontents.h"
#include "recordstore/text.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

constexpr int kYearRecordLength = 4004;

template <class R>
std::vector<unsigned char> encoded(const R& r) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(R::kLength));
    encodeRecord(r, bytes.data());
    return bytes;
}

// Reads record 1 of a one-record file that must exist and hold whole records.
template <class R>
R readRecordOne(const fs::path& path) {
    requireGameFile(path);
    const std::vector<unsigned char> bytes = readWholeFile(path);
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    if (bytes.size() < len || bytes.size() % len != 0)
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
    R r{};
    decodeRecord(r, bytes.data());
    return r;
}

void checkYearFile(const fs::path& path) {
    requireGameFile(path);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size % kYearRecordLength != 0)
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
}

// The years whose files belong to a game: start year to last schedule year,
// none before the first year file is made.
std::vector<int> scheduleYears(int startYear, int lastScheduleYear) {
    std::vector<int> years;
    if (lastScheduleYear == 0) return years;
    for (int y = startYear; y <= lastScheduleYear; ++y) years.push_back(y);
    return years;
}

// Removes a file or a link left under one of the game's names; anything else
// there (a folder, a pipe), which could not be removed, is set aside.
void removeOrSetAside(Game& g, const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (fs::is_regular_file(st) || fs::is_symlink(st)) removeFile(g.store.fileChanges, p);
    else setAsideLeftover(g, p);
}

// Deletes the working year files (<year>.wrk) of years outside the loaded
// game's, left by the game that was in progress: the loaded game must find no
// day index of another game when its play reaches those years. A folder or a
// pipe under such a name, which could not be removed, is set aside.
void removeOtherYearFiles(Game& g, const std::vector<int>& years) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(g.folders.user, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".wrk") continue;
        const std::string stem = p.stem().string();
        if (stem.empty() || stem.size() > 6) continue;
        bool digits = true;
        for (char c : stem) digits = digits && c >= '0' && c <= '9';
        if (!digits) continue;
        const int y = std::stoi(stem);
        bool ours = false;
        for (int k : years) ours = ours || k == y;
        if (!ours) doomed.push_back(p);
    }
    for (const auto& p : doomed) removeOrSetAside(g, p);
}

fs::path prefsPath(const Game& g) { return g.folders.writable("prefs.gam"); }
fs::path saveVariablesPath(const Game& g, int slot) { return g.folders.writable("svar." + slotExtension(slot)); }

// The path a file of the working set is opened from.
fs::path workingPath(const Game& g, int fileNo) {
    const FileInfo* info = fileInfo(fileNo);
    return g.folders.world(info->base, info->fixedExt.empty() ? std::string_view("wrk") : info->fixedExt);
}

// <working file>.spare: a working file a load let go of, kept for the next
// load to write its copy over, page for page, instead of letting go of the
// old file's pages and taking new ones (for a long game's working set, a good
// part of a load). A save and a game thrown away remove them.
fs::path spareName(const fs::path& working) { return fs::path(working.string() + ".spare"); }

// Whether something other than a file stands under the name: a folder, a pipe
// or a link; a link to a file included.
bool notAFile(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    return fs::exists(st) && !fs::is_regular_file(st);
}

bool inWorkingSet(int fileNo) {
    for (int no : workingSetFiles())
        if (no == fileNo) return true;
    return false;
}

// Puts every change on disk and closes every file that is not a file of the
// working set opened from its working copy; the working set stays open.
void putGameOnDisk(Game& g) {
    for (int no = 0; no < RecordStore::kMaxFileNumber; ++no) {
        if (!g.store.isOpen(no)) continue;
        if (!inWorkingSet(no) || g.store.file(no).path() != workingPath(g, no)) g.store.close(no);
    }
    g.store.flushAll();
}

bool workingSetOpen(const Game& g) {
    for (int no : workingSetFiles())
        if (!g.store.isOpen(no) || g.store.file(no).path() != workingPath(g, no)) return false;
    return true;
}

void fillSaveVariables(Game& g, std::string_view saveName) {
    SaveSlotRecord& s = g.buf.saveSlot;
    s.gameDate = g.gameDate;
    s.lastScheduleYear = g.lastScheduleYear;
    s.lastScheduleYearCopy = g.lastScheduleYear;
    s.startYear = g.startYear;
    s.saveName = trimmedView(saveName);
    s.player = g.player;
    s.eventRolls = g.eventRolls;
}

void checkSlot(int slot) {
    if (slot < 0 || slot > 9) throw std::out_of_range("save slot " + std::to_string(slot) + " out of range");
}

// The first day of every game; a loaded game starts from it as a new one does.
Date firstDayOfEveryGame() { return dateSerial(2004, 8, 5); }

// The number of whole labels in a slot's label file.
std::int32_t slotLabelCount(const Game& g, int slot) {
    const fs::path path = g.folders.world("label", slotExtension(slot));
    requireGameFile(path);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) throw DataError(path, "A game file could not be read");
    if (size % static_cast<std::uintmax_t>(LabelRecord::kLength) != 0)
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
    return static_cast<std::int32_t>(size / static_cast<std::uintmax_t>(LabelRecord::kLength));
}

// A slot's variables must describe a game this world can hold: a game date
// from the first day of the game on, within the thousand years the game's
// years may span, years in order, and a player's label that the slot's label
// file holds. Raises DataError naming what is wrong.
void checkSlotVariables(const Game& g, int slot, const SaveSlotRecord& vars) {
    const fs::path file = saveVariablesPath(g, slot);
    auto damaged = [&](const std::string& what) {
        return DataError(file, "This saved game is damaged (" + what + ")");
    };
    const double day = vars.gameDate.serial;
    if (!std::isfinite(day) || vars.gameDate < firstDayOfEveryGame() || vars.startYear < 1900 ||
        vars.startYear > yearOf(vars.gameDate) || yearOf(vars.gameDate) - vars.startYear > 1000)
        throw damaged("its game date is not a day of a game");
    if (vars.lastScheduleYear != 0 &&
        (vars.lastScheduleYear < vars.startYear || vars.lastScheduleYear - vars.startYear > 1000))
        throw damaged("its years are out of order");
    const std::int32_t labels = slotLabelCount(g, slot);
    if (labels == 0) throw damaged("its label file holds no label");
    if (vars.player.labelId < 1 || vars.player.labelId > labels)
        throw damaged("the player's label is not in its label file");
}

// ---- a save as one change ----------------------------------------------------------
//
// A save changes many files at once: the slot's world files, year files and
// variables, and the preferences that mark the slot used. Each new file is
// first written whole and put on disk as <file>.new; then a journal naming
// them is written and put on disk, and its taking the name save.journal is
// the moment the save happens. The new files then take their names one by one
// and the journal is removed. Wherever the program stopped, recovery finishes
// a save whose journal is in place and throws away the .new files of one
// whose journal is not, so a slot is always the old save or the new one.

constexpr std::string_view kJournal = "save.journal";
constexpr std::string_view kJournalEnd = "end";

// One file of a set being installed: copied from a file, or written from bytes.
struct StagedFile {
    fs::path target;
    fs::path source;
    std::vector<unsigned char> bytes;
};

fs::path journalPath(const Game& g) { return g.folders.writable(kJournal); }

// The files a journal names; nothing when it is not whole (a journal is only
// put in place whole, so only a damaged disk gives one that is not).
std::optional<std::vector<std::string>> readJournal(const fs::path& path) {
    std::vector<unsigned char> bytes;
    try {
        bytes = readWholeFile(path);
    } catch (const DataError&) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::string line;
    bool ended = false;
    for (unsigned char c : bytes) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (ended) return std::nullopt;
        if (line == kJournalEnd) ended = true;
        else if (isBareFileName(line)) names.push_back(line);
        else return std::nullopt;
        line.clear();
    }
    if (!ended || !line.empty()) return std::nullopt;
    return names;
}

// Puts every file a journal names in place, then removes the journal. True
// when the preferences were among them.
bool finishJournal(Game& g, const std::vector<std::string>& names) {
    const FileChanges& changes = g.store.fileChanges;
    bool prefs = false;
    std::error_code ec;
    for (const auto& name : names) {
        const fs::path target = g.folders.writable(name);
        const fs::path staged = stagedName(target);
        if (!fs::exists(fs::symlink_status(staged, ec))) continue;  // already in place
        // What is not a file could never be put in place or be replaced: under
        // the staged name it is no copy of the save's, under the target's it
        // was put there since the save happened. It is set aside.
        if (notAFile(staged)) {
            setAsideLeftover(g, staged);
            continue;
        }
        const fs::file_status st = fs::symlink_status(target, ec);
        if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st))
            setAsideLeftover(g, target, "is the name of a file of a saved game");
        renameFile(changes, staged, target);
        prefs = prefs || target == prefsPath(g);
    }
    syncFolder(changes, g.folders.user);
    removeFile(changes, journalPath(g));
    syncFolder(changes, g.folders.user);
    return prefs;
}

// Installs the files as one change. A failure before the journal is in place
// leaves every target as it was and raises the failure; one after it raises
// SaveNotFinished, the change being decided and finished by the next recovery.
void installAsOneChange(Game& g, const std::vector<StagedFile>& files) {
    const FileChanges& changes = g.store.fileChanges;
    const fs::path journal = journalPath(g);
    std::vector<fs::path> staged;
    staged.reserve(files.size() + 1);
    std::vector<std::string> names;
    try {
        // The disk starts writing each file as soon as it is copied, and is
        // waited for once all are.
        for (const auto& f : files) {
            staged.push_back(stagedName(f.target));
            names.push_back(f.target.filename().string());
            if (f.source.empty()) writeFileDurably(changes, staged.back(), f.bytes, OnDisk::Started);
            else copyFileDurably(changes, f.source, staged.back(), OnDisk::Started);
        }
        for (const auto& p : staged) syncFile(changes, p);
        syncFolder(changes, g.folders.user);
        std::string text;
        for (const auto& n : names) text += n + "\n";
        text += std::string(kJournalEnd) + "\n";
        staged.push_back(stagedName(journal));
        writeFileDurably(changes, staged.back(),
                         std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
        renameFile(changes, staged.back(), journal);
    } catch (...) {
        for (const auto& p : staged) {
            try {
                removeFile(changes, p);
            } catch (...) {
            }
        }
        throw;
    }
    try {
        syncFolder(changes, g.folders.user);
        finishJournal(g, names);
    } catch (const std::exception& e) {
        throw SaveNotFinished(journal, e.what());
    }
}

}  // namespace

std::string slotExtension(int slot) {
    checkSlot(slot);
    return "sg" + std::to_string(slot);
}

// ---- interrupted saves ---------------------------------------------------------------

bool recoverInterruptedSaves(Game& g) {
    std::error_code ec;
    if (!fs::is_directory(g.folders.user, ec)) return false;
    const FileChanges& changes = g.store.fileChanges;
    bool changed = false, prefs = false;
    // A journal is only ever a file the game wrote.
    if (notAFile(journalPath(g))) {
        setAsideLeftover(g, journalPath(g));
        changed = true;
    } else if (fs::exists(journalPath(g), ec)) {
        // A save that reached its journal happened: its files are put in place.
        // A journal that is not whole (only a damaged disk makes one) decides
        // nothing; its save is thrown away below.
        const auto names = readJournal(journalPath(g));
        if (names) {
            prefs = finishJournal(g, *names);
        } else {
            removeFile(changes, journalPath(g));
            syncFolder(changes, g.folders.user);
        }
        changed = true;
    }
    // What is left: the .new files of a save stopped before its journal (or
    // of a preferences or high-score file being replaced), and the .old files
    // older versions of the game kept during a save, each put back when its
    // file is missing.
    std::vector<fs::path> unfinished, old;
    for (fs::directory_iterator it(g.folders.user, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".new")) unfinished.push_back(it->path());
        else if (name.ends_with(".old")) old.push_back(it->path());
    }
    // What the game did not make there (a folder, say) is set aside rather
    // than removed, and only a file of its own is ever put back.
    for (const auto& p : unfinished) removeOrSetAside(g, p);
    for (const auto& p : old) {
        const fs::path target = p.parent_path() / p.stem();
        if (!isFileOfItsOwn(p)) {
            setAsideLeftover(g, p);
            continue;
        }
        if (fs::exists(target, ec)) removeFile(changes, p);
        else renameFile(changes, p, target);
        prefs = prefs || target == prefsPath(g);
    }
    if (!unfinished.empty() || !old.empty()) {
        syncFolder(changes, g.folders.user);
        changed = true;
    }
    if (prefs) loadPreferences(g);
    return changed;
}

// ---- preferences ---------------------------------------------------------------------

namespace {

// A preferences file that is not a whole, sound record is kept aside as
// prefs.gam.damaged, and the preferences start again from the shipped ones
// with what the disk still tells: a slot with a variables file is in use, and
// the game counter stays at or above every game number of a slot, of the
// high-score table and of the game in progress, so no later game takes a
// number already used. The rebuilt file is written at once and the player is
// told (once) through the game's notices.
// Whether a whole preferences record holds what preferences can hold: slot
// flags of 0 or -1 and counters that are not negative.
bool soundPreferences(const PreferencesRecord& p) {
    const bool flags = std::all_of(p.slotUsed.begin(), p.slotUsed.end(), [](Integer f) { return f == 0 || f == -1; });
    return flags && p.gamesStarted >= 0 && p.minutesPlayed >= 0;
}

void rebuildPreferences(Game& g) {
    PreferencesRecord p = readRecordOne<PreferencesRecord>(g.folders.shipped("prefs.gam"));
    Long highest = std::max(p.gamesStarted, g.player.gameNumber);
    std::error_code ec;
    for (int slot = 0; slot < 10; ++slot) {
        const fs::path vars = saveVariablesPath(g, slot);
        if (!fs::exists(vars, ec)) continue;
        p.slotUsed[static_cast<std::size_t>(slot)] = -1;
        try {
            highest = std::max(highest, readRecordOne<SaveSlotRecord>(vars).player.gameNumber);
        } catch (const DataError&) {
            // Shown as a damaged save, which the player can delete or save over.
        }
    }
    try {
        const std::vector<unsigned char> scores = readWholeFile(g.folders.writable("highscore.gam"));
        const std::size_t len = static_cast<std::size_t>(HighScoreRecord::kLength);
        for (std::size_t at = 0; at + len <= scores.size(); at += len) {
            HighScoreRecord h;
            decodeRecord(h, scores.data() + at);
            highest = std::max(highest, h.gameNumber);
        }
    } catch (const DataError&) {
        // No table yet, or none that can be read: no game number to keep above.
    }
    p.gamesStarted = highest;

    const fs::path aside = setAsideDamaged(g.store.fileChanges, prefsPath(g));
    g.prefs = p;
    savePreferences(g);
    g.notices.push_back(
        "The preferences file was damaged. It has been kept aside as " + aside.filename().string() + " and new preferences "
        "made: your saved games are all still listed, but the display currency and the details remembered "
        "for a new game are back to their first settings.");
}

}  // namespace

void loadPreferences(Game& g) {
    const fs::path own = prefsPath(g);
    std::error_code ec;
    if (fs::exists(own, ec)) {
        const auto size = fs::file_size(own, ec);
        const auto len = static_cast<std::uintmax_t>(PreferencesRecord::kLength);
        // A folder under the file's name is as damaged as a file cut short.
        if (!fs::is_regular_file(own, ec) || size < len || size % len != 0) {
            rebuildPreferences(g);
        } else {
            const PreferencesRecord p = readRecordOne<PreferencesRecord>(own);
            if (soundPreferences(p)) g.prefs = p;
            else rebuildPreferences(g);
        }
    } else {
        g.prefs = readRecordOne<PreferencesRecord>(g.folders.shipped("prefs.gam"));
    }
    if (!usableDisplayRate(g.prefs.exchangeRate)) {
        g.prefs.currencySymbol = "\xa3";
        g.prefs.exchangeRate = 1.0f;
    }
}

void readPreferences(Game& g) { loadPreferences(g); }

void savePreferences(Game& g) {
    std::error_code ec;
    fs::create_directories(g.folders.user, ec);
    replaceFileWhole(g.store.fileChanges, prefsPath(g), encoded(g.prefs));
}

// ---- slot variables -------------------------------------------------------------------

void loadSaveVariables(Game& g, int slot) {
    g.buf.saveSlot = readRecordOne<SaveSlotRecord>(saveVariablesPath(g, slot));
}

void saveSaveVariables(Game& g, int slot, std::string_view saveName) {
    const fs::path path = saveVariablesPath(g, slot);
    fillSaveVariables(g, saveName);
    std::error_code ec;
    fs::create_directories(g.folders.user, ec);
    replaceFileWhole(g.store.fileChanges, path, encoded(g.buf.saveSlot));
}

std::string getSaveSlotName(Game& g, int slot) {
    checkSlot(slot);
    recoverInterruptedSaves(g);
    if (g.prefs.slotUsed[static_cast<std::size_t>(slot)] == 0) return "None";
    try {
        loadSaveVariables(g, slot);
    } catch (const DataError&) {
        return "Damaged save";
    }
    return cp1252ToUtf8(g.buf.saveSlot.saveName.raw());
}

SaveSlotSummary showSaveSlotDetails(Game& g, int slot) {
    recoverInterruptedSaves(g);
    loadSaveVariables(g, slot);
    const SaveSlotRecord& s = g.buf.saveSlot;
    checkSlotVariables(g, slot, s);

    SaveSlotSummary out;
    out.saveName = cp1252ToUtf8(s.saveName.raw());
    out.gameDate = shortDate(s.gameDate);
    out.playerName = shownText(s.player.forename) + " " + shownText(s.player.surname);
    out.labelName = shownText(s.player.labelName);

    // The label as it stands in the slot, read straight from the slot's file
    // (the check above found the player's label in it).
    const std::vector<unsigned char> bytes = readWholeFile(g.folders.world("label", slotExtension(slot)));
    const std::size_t len = static_cast<std::size_t>(LabelRecord::kLength);
    const std::size_t at = static_cast<std::size_t>(s.player.labelId - 1) * len;
    if (at + len > bytes.size()) throw DataError(saveVariablesPath(g, slot), "This saved game is damaged (its label file changed)");
    LabelRecord label{};
    decodeRecord(label, bytes.data() + at);

    out.cash = formatMoney(g, label.cash);
    for (std::size_t t = 0; t < 5; ++t) out.reputation[t] = std::to_string(label.reputation[t]) + "%";
    return out;
}

// ---- saving and loading ---------------------------------------------------------------

namespace {

// What a full disk is told: how much room `doing` needs and, where the system
// tells it, how much there is.
std::string roomMessage(const Game& g, std::string_view doing, std::uintmax_t needed) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    std::string m = "The disk is full: " + std::string(doing) + " needs " +
                    std::to_string(std::max<std::uintmax_t>(1, (needed + kMegabyte - 1) / kMegabyte)) + " MB free";
    std::error_code ec;
    const fs::space_info space = fs::space(g.folders.user, ec);
    if (!ec) m += ", and " + std::to_string(space.available / kMegabyte) + " MB are free,";
    return m + " on the disk that holds the game's folder";
}

// The room files take on the disk that holds the game's folder: each file
// written whole takes whole blocks. A file's length is not the room it takes:
// one taken to its length unwritten (a new year file) holds next to no blocks
// until its bytes are written.
class DiskRoom {
public:
    explicit DiskRoom(const Game& g) {
        struct statvfs s {};
        if (::statvfs(g.folders.user.c_str(), &s) == 0 && s.f_frsize > 0) block_ = s.f_frsize;
    }
    std::uintmax_t of(std::uintmax_t bytes) const { return (bytes + block_ - 1) / block_ * block_; }
    // The room the file takes now: the blocks it holds (none for no file).
    static std::uintmax_t taken(const fs::path& p) {
        struct stat s {};
        if (::stat(p.c_str(), &s) != 0 || s.st_blocks < 0) return 0;
        return static_cast<std::uintmax_t>(s.st_blocks) * 512;
    }
    // The room a file that takes `now` takes more once `bytes` are written
    // over it, whole.
    std::uintmax_t growth(std::uintmax_t now, std::uintmax_t bytes) const { return of(bytes) > now ? of(bytes) - now : 0; }

private:
    std::uintmax_t block_ = 4096;
};

// The bytes a file of the game in progress holds once put on disk: what the
// game holds of it where it is open, else what the disk holds.
std::uintmax_t sizeOnceOnDisk(const Game& g, const fs::path& path) {
    std::optional<std::uintmax_t> held;
    g.store.forEachOpen([&](const RecordFile& f) {
        if (f.path() == path) held = f.byteSize();
    });
    if (held) return *held;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// The room the open files of the game take more once put on disk: a changed
// file is written whole over the blocks it holds, or beside them for one
// kept whole.
std::uintmax_t roomToPutGameOnDisk(const Game& g, const DiskRoom& room) {
    std::uintmax_t needed = 0;
    g.store.forEachOpen([&](const RecordFile& f) {
        if (!f.unwritten()) return;
        needed += room.growth(f.keptWhole() ? 0 : DiskRoom::taken(f.path()), f.byteSize());
    });
    return needed;
}

}  // namespace

void removeSpareWorkingFiles(Game& g) {
    std::error_code ec;
    std::vector<fs::path> spares;
    for (fs::directory_iterator it(g.folders.user, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".spare") spares.push_back(it->path());
    for (const auto& p : spares) fs::remove(p, ec);
}

void saveCurrentGame(Game& g, int slot, std::string_view saveName) {
    const std::string ext = slotExtension(slot);
    recoverInterruptedSaves(g);
    // The slot's files may need the room the spares take.
    removeSpareWorkingFiles(g);

    const std::vector<int> years = scheduleYears(g.startYear, g.lastScheduleYear);
    std::vector<StagedFile> files;
    files.reserve(worldSetNames().size() + years.size() + 3);
    for (const auto& name : worldSetNames())
        files.push_back({g.folders.world(name, ext), g.folders.world(name, "wrk"), {}});
    for (int y : years) {
        const std::string base = std::to_string(y);
        files.push_back({g.folders.world(base, ext), g.folders.world(base, "wrk"), {}});
    }
    const std::size_t copies = files.size();
    try {
        putGameOnDisk(g);
        // The working set must be whole before it is worth saving.
        checkWorldSet(g, "wrk");
        for (int y : years) checkYearFile(g.folders.world(std::to_string(y), "wrk"));

        std::vector<std::pair<fs::path, fs::path>> copied;
        for (std::size_t i = 0; i < copies; ++i) copied.emplace_back(files[i].target, files[i].source);
        fillSaveVariables(g, saveName);
        std::vector<unsigned char> vars = encoded(g.buf.saveSlot);
        files.push_back({slotContentsPath(g, ext), {}, slotContents(saveVariablesPath(g, slot), vars, copied)});
        files.push_back({saveVariablesPath(g, slot), {}, std::move(vars)});
        // The preferences marking the slot used are part of the same change.
        PreferencesRecord prefs = g.prefs;
        prefs.slotUsed[static_cast<std::size_t>(slot)] = -1;
        files.push_back({prefsPath(g), {}, encoded(prefs)});

        // A folder (or a pipe) under the name of one of the slot's files could
        // never be replaced: the slot is refused before anything changes, and the
        // other slots are left as they were.
        for (const auto& f : files) {
            std::error_code ec;
            const fs::file_status st = fs::symlink_status(f.target, ec);
            if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st))
                throw DataError(f.target, "The game cannot be saved in this slot: something that is not a file stands under "
                                          "the name of one of its files. Please choose another slot");
        }
        std::error_code ec;
        fs::create_directories(g.folders.user, ec);
        installAsOneChange(g, files);
    } catch (const SaveNotFinished&) {
        g.prefs.slotUsed[static_cast<std::size_t>(slot)] = -1;
        throw;
    } catch (const DiskFull&) {
        // The game in progress goes on disk, and the new save is written whole
        // beside the old one: its copies, its list, variables and preferences,
        // and the journal.
        const DiskRoom room(g);
        std::uintmax_t needed = roomToPutGameOnDisk(g, room) + room.of(1);
        for (const auto& f : files) needed += room.of(f.source.empty() ? f.bytes.size() : sizeOnceOnDisk(g, f.source));
        if (files.size() == copies) needed += 3 * room.of(1);
        throw DiskFull(g.folders.user, roomMessage(g, "saving this game", needed));
    }
    g.prefs.slotUsed[static_cast<std::size_t>(slot)] = -1;
    if (!workingSetOpen(g)) openAllFiles(g, "wrk");
}

void loadSavedGame(Game& g, int slot) {
    const std::string ext = slotExtension(slot);
    recoverInterruptedSaves(g);

    // Check the whole slot before anything changes.
    const SaveSlotRecord vars = readRecordOne<SaveSlotRecord>(saveVariablesPath(g, slot));
    checkWorldSet(g, ext);
    checkSlotVariables(g, slot, vars);
    const std::vector<int> years = scheduleYears(vars.startYear, vars.lastScheduleYear);
    for (int y : years) checkYearFile(g.folders.world(std::to_string(y), ext));
    // The working set is copied whole under new names first, so that a full
    // disk or a damaged slot leaves the game in progress as it was; the
    // copies then take the working names. The working files of a game are
    // thrown away when the program stops, so they need not wait for the disk.
    const FileChanges& changes = g.store.fileChanges;
    std::vector<std::pair<fs::path, fs::path>> files;  // slot file, working file
    files.reserve(worldSetNames().size() + years.size());
    for (const auto& name : worldSetNames()) files.emplace_back(g.folders.world(name, ext), g.folders.world(name, "wrk"));
    for (int y : years) {
        const std::string base = std::to_string(y);
        files.emplace_back(g.folders.world(base, ext), g.folders.world(base, "wrk"));
    }
    const std::optional<std::string> contentsNotice = checkSlotContents(g, ext, saveVariablesPath(g, slot), files);
    // The slot's files are read once and copied under new names by two
    // workers, this thread and one more, each taking the largest file left: a
    // world file is read a stretch at a time, its records checked while the
    // stretch is still in the cache, and its copy written from the bytes
    // read; a year file the same, into memory each worker reads every year
    // file into in turn. The working files then open from the world files'
    // bytes.
    // Until every copy is written and every record has passed, a failure
    // leaves the game in progress untouched.
    const SlotCheck check(g, ext, vars.player);
    // A copy is written over a spare only where the spare is a file of the
    // game's own; anything else under a spare's name is set aside first.
    std::vector<std::uintmax_t> spareSizes(files.size(), 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path spare = spareName(files[i].second);
        clearForOwnFile(g, spare);
        std::error_code ec;
        if (const auto size = fs::file_size(spare, ec); !ec) spareSizes[i] = size;
    }
    struct Task {
        std::size_t file;  // in `files`
        std::uintmax_t size;
        FileBytes* bytes;  // a world file's, else none
    };
    std::map<std::string, FileBytes, std::less<>> slotBytes;
    std::vector<Task> tasks;
    tasks.reserve(files.size());
    std::uintmax_t largestYear = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i < worldSetNames().size()) {
            const std::string& name = worldSetNames()[i];
            tasks.push_back({i, check.sizeOf(name), &slotBytes[name]});
        } else {
            std::error_code ec;
            tasks.push_back({i, fs::file_size(files[i].first, ec), nullptr});
            if (!ec) largestYear = std::max(largestYear, tasks.back().size);
        }
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.size > b.size; });
    // Each file is read into the memory of a file the last load closed
    // (pages in place, not cleared again by the system) where one has room,
    // the largest first, so that each takes the block its own file left;
    // each worker reads the year files into one block in turn, the blocks
    // the last load read its year files into.
    std::array<FileBytes, 2> yearBytes;
    std::vector<std::pair<std::uintmax_t, FileBytes*>> blocks;
    for (const Task& t : tasks)
        if (t.bytes) blocks.emplace_back(t.size, t.bytes);
    for (FileBytes& b : yearBytes) blocks.emplace_back(largestYear, &b);
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [size, block] : blocks) *block = g.store.spareBlock(static_cast<std::size_t>(size));
    // A hook watching the changes (a test's) sees them one at a time.
    std::mutex hookMutex;
    FileChanges workerChanges = changes;
    if (changes.before)
        workerChanges.before = [&](const fs::path& file) {
            const std::lock_guard lock(hookMutex);
            changes.before(file);
        };
    std::atomic<std::size_t> nextTask{0};
    std::atomic<bool> stopped{false};
    // Whether the copy of each file is being written over its spare, each
    // set by the worker that writes that copy.
    std::vector<char> overSpare(files.size(), 0);
    auto work = [&](FileBytes& yearMemory) {
        try {
            for (std::size_t k; !stopped && (k = nextTask++) < tasks.size();) {
                const Task& t = tasks[k];
                const auto& [from, to] = files[t.file];
                const bool world = t.bytes != nullptr;
                const std::string name = world ? worldSetNames()[t.file] : from.stem().string();
                const long length = world ? recordLengthOfName(name) : DaySchedule::kLength;
                long checked = 0;
                FileBytes& bytes = world ? *t.bytes : yearMemory;
                bytes = readFileBytes(
                    from,
                    [&](std::span<const unsigned char> soFar) {
                        const long whole = static_cast<long>(soFar.size()) / length;
                        check.checkRecords(name, soFar, checked + 1, whole);
                        checked = whole;
                    },
                    std::move(bytes));
                if (world) check.checkWholeFile(name, bytes.size());
                else if (bytes.size() % static_cast<std::size_t>(length) != 0)
                    throw DataError(from, "A game file is damaged (it does not hold whole records)");
                // Over a spare working file of the same name where there is one.
                const fs::path staged = stagedName(to);
                std::error_code ec;
                const bool spare = isFileOfItsOwn(spareName(to)) && (fs::rename(spareName(to), staged, ec), !ec);
                overSpare[t.file] = spare;
                if (spare) writeOverFileDurably(workerChanges, staged, bytes, OnDisk::Later);
                else writeFileDurably(workerChanges, staged, bytes, OnDisk::Later);
            }
        } catch (...) {
            stopped = true;
            throw;
        }
    };
    std::future<void> helper;
    // A copy that is let go of: one written over a spare is the spare again,
    // of the size it had, for a retry to write over; any other goes.
    auto letGoOf = [&](std::size_t i, const fs::path& copy) {
        auto done = [](const std::function<void()>& step) {
            try {
                step();
                return true;
            } catch (...) {
                return false;
            }
        };
        const bool spare = overSpare[i] && done([&] {
            std::error_code ec;
            fs::resize_file(copy, spareSizes[i], ec);
            renameFile(changes, copy, spareName(files[i].second));
        });
        return spare || done([&] { removeFile(changes, copy); });
    };
    // A failure before the copies take the working names: the workers stop
    // and every copy is let go of.
    auto dropCopies = [&] {
        stopped = true;
        try {
            if (helper.valid()) helper.get();
        } catch (...) {
        }
        for (std::size_t i = 0; i < files.size(); ++i) letGoOf(i, stagedName(files[i].second));
    };
    // What a load of the slot needs free, from where things now stand: its
    // copies, less the spares they are written over, and the room the game in
    // progress takes more once put on disk.
    auto roomToLoad = [&] {
        const DiskRoom room(g);
        std::uintmax_t needed = roomToPutGameOnDisk(g, room);
        for (const Task& t : tasks) {
            const fs::path spare = spareName(files[t.file].second);
            needed += room.growth(isFileOfItsOwn(spare) ? DiskRoom::taken(spare) : 0, t.size);
        }
        return needed;
    };
    auto refusedForRoom = [&](std::string_view also) {
        return DiskFull(g.folders.user, roomMessage(g, "loading this saved game", roomToLoad()) + std::string(also));
    };
    try {
        try {
            helper = std::async(std::launch::async, work, std::ref(yearBytes[1]));
        } catch (const std::system_error&) {
            // No second thread to be had: this one does it all.
        }
        work(yearBytes[0]);
        if (helper.valid()) helper.get();
        const FileBytes &bands = slotBytes.at("band"), &artists = slotBytes.at("artist");
        check.checkLineUps({bands.data(), bands.size()}, {artists.data(), artists.size()});
    } catch (const DiskFull&) {
        dropCopies();
        throw refusedForRoom("");
    } catch (...) {
        dropCopies();
        throw;
    }

    // The game in progress goes to disk before its files let go of it, so
    // that a failure from here on can put it back. A change that cannot be
    // written stops the load while every file is still open.
    const bool wasOpen = workingSetOpen(g);
    try {
        closeAllFiles(g);
    } catch (const DataError& e) {
        dropCopies();
        const std::string what = "The game in progress could not be put on disk before the saved game was loaded, so "
                                 "nothing was loaded and that game goes on";
        if (dynamic_cast<const DiskFull*>(&e)) throw refusedForRoom(". " + what);
        throw DataError(e.file(), what);
    }

    // Each old working file is set aside (<file>.old) before its copy takes
    // the name: a file renamed over another is forced out to disk first by
    // some file systems, which a working file need not be. A failure puts the
    // set-aside files back, so the game in progress stays whole; should even
    // that fail, the working set is removed (a later save cannot keep a
    // mixture of two games) and the player is told the game was closed. A
    // program stopped part-way finds the set-aside files put back by
    // recoverInterruptedSaves.
    auto aside = [](const fs::path& p) { return fs::path(p.string() + ".old"); };
    std::vector<bool> setAside(files.size(), false), inPlace(files.size(), false);
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const fs::path& to = files[i].second;
            std::error_code ec;
            if (fs::exists(to, ec)) {
                renameFile(changes, to, aside(to));
                setAside[i] = true;
            }
            renameFile(changes, stagedName(to), to);
            inPlace[i] = true;
        }
    } catch (const std::exception& e) {
        bool whole = true;
        for (std::size_t i = files.size(); i-- > 0;) {
            const fs::path& to = files[i].second;
            try {
                if (inPlace[i] && !letGoOf(i, to)) whole = false;
                if (setAside[i]) renameFile(changes, aside(to), to);
            } catch (...) {
                whole = false;
            }
            if (!inPlace[i]) letGoOf(i, stagedName(to));
        }
        if (whole && wasOpen) {
            try {
                openAllFiles(g, "wrk");
            } catch (...) {
                whole = false;
            }
        }
        if (whole && dynamic_cast<const DiskFull*>(&e)) throw refusedForRoom("");
        if (whole) throw;
        // What is left of the working set is neither game: it goes.
        closeAllFiles(g);
        for (const auto& f : files) {
            std::error_code ec;
            fs::remove(f.second, ec);
            fs::remove(aside(f.second), ec);
        }
        fs::path file = files.front().second;
        std::string_view cause = e.what();
        if (const auto* d = dynamic_cast<const DataError*>(&e)) {
            // Its file is named once, at the end.
            file = d->file();
            cause = d->reason();
        }
        throw DataError(file, withCause("The game in progress could not be kept either and has been closed", cause));
    }
    // The set-aside files are kept as spares for the next load to write over;
    // one that cannot take its spare name goes.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!setAside[i]) continue;
        std::error_code ec;
        fs::rename(aside(files[i].second), spareName(files[i].second), ec);
        if (ec) fs::remove(aside(files[i].second), ec);
    }

    removeOtherYearFiles(g, years);
    // News held for the news file of the game left behind is not the loaded game's.
    g.pendingNews.clear();

    g.buf.saveSlot = vars;
    g.gameDate = vars.gameDate;
    g.startYear = vars.startYear;
    g.lastScheduleYear = vars.lastScheduleYear;
    g.player = vars.player;
    g.eventRolls = vars.eventRolls;
    // The working files hold what was read of the slot: they open from it.
    for (auto& [name, bytes] : slotBytes) g.store.preload(g.folders.world(name, "wrk"), std::move(bytes));
    try {
        openAllFiles(g, "wrk");
    } catch (...) {
        g.store.dropPreloaded();
        throw;
    }
    g.store.dropPreloaded();
    for (FileBytes& b : yearBytes) g.store.keepSpareBlock(std::move(b));
    g.currentYear = static_cast<Integer>(yearOf(g.gameDate));
    g.bandSortColumn = 0;
    g.bandSortOrder = 1;
    g.gameStartDate = firstDayOfEveryGame();
    if (contentsNotice) g.notices.push_back(*contentsNotice);
}

void deleteSaveSlot(Game& g, int slot) {
    const std::string ext = "." + slotExtension(slot);
    recoverInterruptedSaves(g);
    g.prefs.slotUsed[static_cast<std::size_t>(slot)] = 0;
    savePreferences(g);

    // Every file of the slot.
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(g.folders.user, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(ext)) doomed.push_back(it->path());
    }
    for (const auto& p : doomed) removeFile(g.store.fileChanges, p);
}

}  // namespace vm
