#include "recordstore/saveload.h"

#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "recordstore/text.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

constexpr int kYearRecordLength = 4004;

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    return fs::path(p.string() + std::string(suffix));
}

// Writes a file whole under a temporary name, then puts it in place.
void writeFileReplacing(const fs::path& path, const std::vector<unsigned char>& bytes) {
    const fs::path tmp = withSuffix(path, ".new");
    std::error_code ec;
    try {
        writeWholeFile(tmp, bytes);
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw DataError(path, "The file could not be written");
    }
}

template <class R>
std::vector<unsigned char> encoded(const R& r) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(R::kLength));
    encodeRecord(r, bytes.data());
    return bytes;
}

// Reads record 1 of a one-record file that must exist and hold whole records.
template <class R>
R readRecordOne(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw DataError(path, "A game file is missing");
    const std::vector<unsigned char> bytes = readWholeFile(path);
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    if (bytes.size() < len || bytes.size() % len != 0)
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
    R r{};
    decodeRecord(r, bytes.data());
    return r;
}

void checkYearFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw DataError(path, "A game file is missing");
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

// Deletes the working year files (<year>.wrk) of years outside the loaded
// game's, left by the game that was in progress: the loaded game must find no
// day index of another game when its play reaches those years.
void removeOtherYearFiles(const Game& g, const std::vector<int>& years) {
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
    for (const auto& p : doomed) {
        fs::remove(p, ec);
        if (ec) throw DataError(p, "A game file could not be deleted");
    }
}

// One file of a set being installed: copied from a file, or written from bytes.
struct StagedFile {
    fs::path target;
    fs::path source;
    std::vector<unsigned char> bytes;
};

// Installs a set of files as one change: each is first written whole as
// <target>.new; only when all are written do they take their places, the old
// files being kept as <target>.old until every rename has succeeded. On any
// failure the targets are left as they were and DataError is raised.
void installFiles(const std::vector<StagedFile>& files, const SaveWriteHook& beforeWrite) {
    std::error_code ec;
    std::vector<fs::path> staged;
    staged.reserve(files.size());
    auto discardStaged = [&] {
        for (const auto& p : staged) fs::remove(p, ec);
    };
    try {
        for (const auto& f : files) {
            const fs::path tmp = withSuffix(f.target, ".new");
            staged.push_back(tmp);
            if (beforeWrite) beforeWrite(f.target);
            if (f.source.empty()) {
                writeWholeFile(tmp, f.bytes);
            } else {
                ec.clear();
                if (!fs::copy_file(f.source, tmp, fs::copy_options::overwrite_existing, ec) || ec)
                    throw DataError(f.target, "The file could not be written (is the disk full?)");
            }
        }
    } catch (...) {
        discardStaged();
        throw;
    }

    struct Done {
        fs::path target;
        bool hadOld;
    };
    std::vector<Done> done;
    done.reserve(files.size());
    auto rollBack = [&] {
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            fs::remove(it->target, ec);
            if (it->hadOld) fs::rename(withSuffix(it->target, ".old"), it->target, ec);
        }
        discardStaged();
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path& target = files[i].target;
        const bool hadOld = fs::exists(target, ec);
        if (hadOld) {
            fs::rename(target, withSuffix(target, ".old"), ec);
            if (ec) {
                rollBack();
                throw DataError(target, "The file could not be replaced");
            }
        }
        fs::rename(staged[i], target, ec);
        if (ec) {
            if (hadOld) fs::rename(withSuffix(target, ".old"), target, ec);
            rollBack();
            throw DataError(target, "The file could not be replaced");
        }
        done.push_back({target, hadOld});
    }
    for (const auto& d : done)
        if (d.hadOld) fs::remove(withSuffix(d.target, ".old"), ec);
}

fs::path prefsPath(const Game& g) { return g.folders.writable("prefs.gam"); }
fs::path saveVariablesPath(const Game& g, int slot) { return g.folders.writable("svar." + slotExtension(slot)); }

// The path a file of the working set is opened from.
fs::path workingPath(const Game& g, int fileNo) {
    const FileInfo* info = fileInfo(fileNo);
    return g.folders.world(info->base, info->fixedExt.empty() ? std::string_view("wrk") : info->fixedExt);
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
    std::size_t b = 0, e = saveName.size();
    while (b < e && saveName[b] == ' ') ++b;
    while (e > b && saveName[e - 1] == ' ') --e;
    s.saveName = saveName.substr(b, e - b);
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
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) throw DataError(path, "A game file is missing");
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

}  // namespace

std::string slotExtension(int slot) {
    checkSlot(slot);
    return "sg" + std::to_string(slot);
}

// ---- preferences ---------------------------------------------------------------------

void loadPreferences(Game& g) {
    std::error_code ec;
    fs::path path = prefsPath(g);
    if (!fs::exists(path, ec)) path = g.folders.shipped("prefs.gam");
    g.prefs = readRecordOne<PreferencesRecord>(path);
    if (!usableDisplayRate(g.prefs.exchangeRate)) {
        g.prefs.currencySymbol = "\xa3";
        g.prefs.exchangeRate = 1.0f;
    }
}

void readPreferences(Game& g) { loadPreferences(g); }

void savePreferences(Game& g) {
    std::error_code ec;
    fs::create_directories(g.folders.user, ec);
    writeFileReplacing(prefsPath(g), encoded(g.prefs));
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
    writeFileReplacing(path, encoded(g.buf.saveSlot));
}

std::string getSaveSlotName(Game& g, int slot) {
    checkSlot(slot);
    if (g.prefs.slotUsed[static_cast<std::size_t>(slot)] == 0) return "None";
    try {
        loadSaveVariables(g, slot);
    } catch (const DataError&) {
        return "Damaged save";
    }
    return cp1252ToUtf8(g.buf.saveSlot.saveName.raw());
}

SaveSlotSummary showSaveSlotDetails(Game& g, int slot) {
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

void saveCurrentGame(Game& g, int slot, std::string_view saveName, const SaveWriteHook& beforeWrite) {
    const std::string ext = slotExtension(slot);
    putGameOnDisk(g);

    // The working set must be whole before it is worth saving.
    checkWorldSet(g, "wrk");
    const std::vector<int> years = scheduleYears(g.startYear, g.lastScheduleYear);
    for (int y : years) checkYearFile(g.folders.world(std::to_string(y), "wrk"));

    std::vector<StagedFile> files;
    files.reserve(worldSetNames().size() + years.size() + 1);
    for (const auto& name : worldSetNames())
        files.push_back({g.folders.world(name, ext), g.folders.world(name, "wrk"), {}});
    for (int y : years) {
        const std::string base = std::to_string(y);
        files.push_back({g.folders.world(base, ext), g.folders.world(base, "wrk"), {}});
    }
    // The variables go last: a slot whose variables are in place is complete.
    fillSaveVariables(g, saveName);
    files.push_back({saveVariablesPath(g, slot), {}, encoded(g.buf.saveSlot)});

    std::error_code ec;
    fs::create_directories(g.folders.user, ec);
    installFiles(files, beforeWrite);

    g.prefs.slotUsed[static_cast<std::size_t>(slot)] = -1;
    savePreferences(g);
    if (!workingSetOpen(g)) openAllFiles(g, "wrk");
}

void loadSavedGame(Game& g, int slot) {
    const std::string ext = slotExtension(slot);

    // Check the whole slot before anything changes.
    const SaveSlotRecord vars = readRecordOne<SaveSlotRecord>(saveVariablesPath(g, slot));
    checkWorldSet(g, ext);
    checkSlotVariables(g, slot, vars);
    const std::vector<int> years = scheduleYears(vars.startYear, vars.lastScheduleYear);
    for (int y : years) checkYearFile(g.folders.world(std::to_string(y), ext));

    const bool wasOpen = workingSetOpen(g);
    closeAllFiles(g);

    std::vector<StagedFile> files;
    files.reserve(worldSetNames().size() + years.size());
    for (const auto& name : worldSetNames())
        files.push_back({g.folders.world(name, "wrk"), g.folders.world(name, ext), {}});
    for (int y : years) {
        const std::string base = std::to_string(y);
        files.push_back({g.folders.world(base, "wrk"), g.folders.world(base, ext), {}});
    }
    try {
        installFiles(files, {});
    } catch (...) {
        // The game in progress, if any, is untouched on disk: open it again.
        if (wasOpen) {
            try {
                openAllFiles(g, "wrk");
            } catch (...) {
            }
        }
        throw;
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
    openAllFiles(g, "wrk");
    g.currentYear = static_cast<Integer>(yearOf(g.gameDate));
    g.bandSortColumn = 0;
    g.bandSortOrder = 1;
    g.gameStartDate = firstDayOfEveryGame();
}

void deleteSaveSlot(Game& g, int slot) {
    const std::string ext = "." + slotExtension(slot);
    g.prefs.slotUsed[static_cast<std::size_t>(slot)] = 0;
    savePreferences(g);

    // Every file of the slot, and what an interrupted save may have left.
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(g.folders.user, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        auto endsWith = [&](const std::string& s) {
            return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
        };
        if (endsWith(ext) || endsWith(ext + ".new") || endsWith(ext + ".old")) doomed.push_back(it->path());
    }
    for (const auto& p : doomed) {
        fs::remove(p, ec);
        if (ec) throw DataError(p, "A saved game file could not be deleted");
    }
}

}  // namespace vm
