/*
 * Keeps a table of every numbered record file (base name, record length in bytes, fixed extension)
 * and opens, checks, copies, compacts and closes those files through the game's store. Most
 * openers go through openWorldFile, which looks the number up in the table, builds the path in the
 * world folder from the base name and an extension, and opens it with openExisting. The world-set
 * list is built once from forEachWorldSetFile; checkWorldSet and copyDataFiles use it to check or
 * copy a whole world from one extension to another, with every file closed first. The high-score
 * table, year files, chart files and scratch files have their own openers, and compaction swaps a
 * rebuilt file in by rename.
 */
#include "recordstore/filetable.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include "recordstore/durable.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/recordfile.h"
#include "recordstore/worldfiles.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// One row per file number: number, base name, record length, and an extension that overrides the
// one a caller passes (empty: the caller's is used). Rows with no base name or a length of 0, the
// year and scratch rows, are refused by infoOrThrow, so those files open only through their own
// openers.
constexpr std::array<FileInfo, 47> kTable{{
    {kCountryFile, "country", 67, ""},
    {kCityFile, "city", 24, ""},
    {kVenueFile, "venue", 44, ""},
    {kForenameFile, "forename", 46, ""},
    {kSurnameFile, "surname", 44, ""},
    {kJobFile, "job", 69, ""},
    {kStyleFile, "style", 70, ""},
    {kArtistFile, "artist", 211, ""},
    {kBandFile, "band", 351, ""},
    {kProductFile, "product", 43, ""},
    {kLabelFile, "label", 644, ""},
    {kStaffFile, "staff", 185, ""},
    {kLookFile, "look", 43, ""},
    {kAssLookFile, "asslook", 5, ""},
    {kYearFile, "", 4004, "wrk"},
    {kNewBandFile, "newband", 35, ""},
    {kNewsFile, "news", 1817, "wrk"},
    {kScheduleFile, "schedule", 53, "wrk"},
    {kDiscFile, "disc", 399, ""},
    {kSongFile, "song", 145, ""},
    {kOfferFile, "offer", 27, "wrk"},
    {kAssStyleFile, "assstyle", 5, ""},
    {kAssNationFile, "assnation", 5, ""},
    {kBusinessFile, "business", 66, ""},
    {kNewSongFile, "newsong", 56, ""},
    {kPrefsFile, "prefs", 272, "gam"},
    {kSaveSlotFile, "svar", 167, ""},
    {kTourFile, "tour", 179, ""},
    {kGigFile, "gig", 227, ""},
    {kFestivalFile, "festival", 276, ""},
    {kEventFile, "event", 2313, ""},
    {kCrimeFile, "crime", 41, ""},
    {kAwardFile, "award", 752, ""},
    {kCeremonyFile, "ceremony", 155, ""},
    {kShortlistFile, "shortlist", 8, "wrk"},
    {kChartFile, "chart", 9, "wrk"},
    {kChartRecsFile, "chartrecs", 2125, "wrk"},
    {kMediaFile, "media", 92, ""},
    {kAchieveFile, "achieve", 115, ""},
    {kThankFile, "thank", 263, ""},
    {kFactFile, "fact", 1026, "gam"},
    {kHighScoreFile, "highscore", 107, "gam"},
    {kCbFile, "cb", 351, "gam"},
    {kCaFile, "ca", 211, "gam"},
    {kNewAlbumFile, "newalbum", 53, ""},
    {kScratchFile, "", 0, ""},
    {kScratchFile2, "", 0, ""},
}};

// The files openAllFiles opens, in this order: every table row except year, prefs, save slot,
// chart, fact, high score, cb, ca and the two scratch files, 47 less 10. Rows with a fixed
// extension, such as news and offer, still open as wrk whatever extension is passed.
constexpr std::array<int, 37> kWorkingSet{
    kCountryFile, kCityFile,     kVenueFile,    kForenameFile,  kSurnameFile,   kJobFile,      kStyleFile,
    kArtistFile,  kBandFile,     kProductFile,  kLabelFile,     kStaffFile,     kLookFile,     kAssLookFile,
    kNewBandFile, kNewsFile,     kScheduleFile, kDiscFile,      kSongFile,      kAssStyleFile, kOfferFile,
    kAssNationFile, kBusinessFile, kNewSongFile, kTourFile,     kGigFile,       kFestivalFile, kEventFile,
    kCrimeFile,   kAwardFile,    kCeremonyFile, kShortlistFile, kChartRecsFile, kMediaFile,    kAchieveFile,
    kNewAlbumFile, kThankFile,
};


// The row of a file that opens by base name and has fixed-length records; any other number is a
// programming error, so it raises logic_error rather than DataError.
const FileInfo& infoOrThrow(int fileNo) {
    const FileInfo* info = fileInfo(fileNo);
    if (!info || info->base.empty() || info->recordLength <= 0)
        throw std::logic_error("file number " + std::to_string(fileNo) + " has no fixed file");
    return *info;
}

// Opens an existing record file, refusing a missing one.
void openExisting(Game& g, int fileNo, const fs::path& path, int recordLength) {
    requireGameFile(path);
    RecordFile& f = g.store.open(fileNo, path, recordLength, true);
    // The files beside the program are read, never written.
    if (path.parent_path() == g.folders.shippedData()) f.setReadOnly(true);
}

// Checks that a file exists and that its size is a whole number of records: for band, at 351 bytes
// a record, 702 bytes pass and 703 raise DataError. A size that cannot be read also raises
// DataError.
void checkWholeRecords(const fs::path& path, int recordLength) {
    requireGameFile(path);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) throw DataError(path, "A game file could not be read");
    if (size % static_cast<std::uintmax_t>(recordLength) != 0)
        throw DataError(path, "A game file is damaged (it does not hold whole records)");
}

}  // namespace

// A linear search of the 47 rows; null for a number the table lacks.
const FileInfo* fileInfo(int fileNo) {
    for (const auto& f : kTable)
        if (f.fileNo == fileNo) return &f;
    return nullptr;
}

// 0 for a number the table lacks.
int recordLengthOf(int fileNo) {
    const FileInfo* f = fileInfo(fileNo);
    return f ? f->recordLength : 0;
}

std::span<const int> workingSetFiles() { return kWorkingSet; }

namespace {
// Called by forEachWorldSetFile once for each world-set record type R with that file's base name;
// appends the name and R's record length.
struct WorldSetName {
    std::vector<std::pair<std::string, int>>& out;
    template <class R> void operator()(std::string_view base) { out.emplace_back(base, R::kLength); }
};
// Built on the first call and kept for the program's life; the language makes that first build run
// once even with several threads. The order is the order forEachWorldSetFile visits.
const std::vector<std::pair<std::string, int>>& worldSetFiles() {
    static const std::vector<std::pair<std::string, int>> files = [] {
        std::vector<std::pair<std::string, int>> v;
        forEachWorldSetFile(WorldSetName{v});
        return v;
    }();
    return files;
}
}  // namespace

// The base names alone, in the same order as worldSetFiles.
const std::vector<std::string>& worldSetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& f : worldSetFiles()) v.push_back(f.first);
        return v;
    }();
    return names;
}

// 0 for a name outside the world set.
int recordLengthOfName(std::string_view base) {
    for (const auto& f : worldSetFiles())
        if (f.first == base) return f.second;
    return 0;
}

// Raises DataError at the first world-set file with this extension that is missing, unreadable or
// not whole records; no file is opened or changed.
void checkWorldSet(Game& g, std::string_view ext) {
    for (const auto& name : worldSetNames()) checkWholeRecords(g.folders.world(name, ext), recordLengthOfName(name));
}

// Moves whatever stands at p aside under the name setAsideDamaged picks, recording the move in the
// store's file changes, and tells the player in a notice naming both files.
void setAsideLeftover(Game& g, const fs::path& p, std::string_view whose) {
    const fs::path aside = setAsideDamaged(g.store.fileChanges, p);
    g.notices.push_back("Something the game did not put there stood under the name " + p.filename().string() + ", which " +
                        std::string(whose) + ". It has been kept aside as " + aside.filename().string() + ".");
}

void clearForOwnFile(Game& g, const fs::path& p) {
    std::error_code ec;
    // symlink_status tests the name itself, not what a link points at, so a link counts as present
    // even when its target is gone. A status that cannot be read counts as absent rather than
    // throwing.
    if (fs::exists(fs::symlink_status(p, ec)) && !isFileOfItsOwn(p)) setAsideLeftover(g, p);
}

// ---- openers ---------------------------------------------------------------------

void openWorldFile(Game& g, int fileNo, std::string_view ext) {
    // Looked up first, so a year or scratch number raises here before the checks below.
    const FileInfo& info = infoOrThrow(fileNo);
    if (fileNo == kHighScoreFile) {
        openHighScoreFile(g);
        return;
    }
    if (fileNo == kChartFile || fileNo == kYearFile || fileNo == kPrefsFile || fileNo == kSaveSlotFile)
        throw std::logic_error("file " + std::to_string(fileNo) + " has its own opener");
    // A fixed extension wins: fact opens as gam even when called with wrk.
    const std::string_view e = info.fixedExt.empty() ? ext : info.fixedExt;
    openExisting(g, fileNo, g.folders.world(info.base, e), info.recordLength);
}

// Each opener passes its number and the caller's extension to openWorldFile.
void openCountryFile(Game& g, std::string_view ext) { openWorldFile(g, kCountryFile, ext); }
void openCityFile(Game& g, std::string_view ext) { openWorldFile(g, kCityFile, ext); }
void openVenueFile(Game& g, std::string_view ext) { openWorldFile(g, kVenueFile, ext); }
void openForenameFile(Game& g, std::string_view ext) { openWorldFile(g, kForenameFile, ext); }
void openSurnameFile(Game& g, std::string_view ext) { openWorldFile(g, kSurnameFile, ext); }
void openJobFile(Game& g, std::string_view ext) { openWorldFile(g, kJobFile, ext); }
void openStyleFile(Game& g, std::string_view ext) { openWorldFile(g, kStyleFile, ext); }
void openArtistFile(Game& g, std::string_view ext) { openWorldFile(g, kArtistFile, ext); }
void openBandFile(Game& g, std::string_view ext) { openWorldFile(g, kBandFile, ext); }
void openProductFile(Game& g, std::string_view ext) { openWorldFile(g, kProductFile, ext); }
void openLabelFile(Game& g, std::string_view ext) { openWorldFile(g, kLabelFile, ext); }
void openStaffFile(Game& g, std::string_view ext) { openWorldFile(g, kStaffFile, ext); }
void openLookFile(Game& g, std::string_view ext) { openWorldFile(g, kLookFile, ext); }
void openAssLookFile(Game& g, std::string_view ext) { openWorldFile(g, kAssLookFile, ext); }
void openNewBandFile(Game& g, std::string_view ext) { openWorldFile(g, kNewBandFile, ext); }
void openDiscFile(Game& g, std::string_view ext) { openWorldFile(g, kDiscFile, ext); }
void openSongFile(Game& g, std::string_view ext) { openWorldFile(g, kSongFile, ext); }
void openAssStyleFile(Game& g, std::string_view ext) { openWorldFile(g, kAssStyleFile, ext); }
void openAssNationFile(Game& g, std::string_view ext) { openWorldFile(g, kAssNationFile, ext); }
void openBusinessFile(Game& g, std::string_view ext) { openWorldFile(g, kBusinessFile, ext); }
void openNewSongFile(Game& g, std::string_view ext) { openWorldFile(g, kNewSongFile, ext); }
void openTourFile(Game& g, std::string_view ext) { openWorldFile(g, kTourFile, ext); }
void openGigFile(Game& g, std::string_view ext) { openWorldFile(g, kGigFile, ext); }
void openFestivalFile(Game& g, std::string_view ext) { openWorldFile(g, kFestivalFile, ext); }
void openEventFile(Game& g, std::string_view ext) { openWorldFile(g, kEventFile, ext); }
void openCrimeFile(Game& g, std::string_view ext) { openWorldFile(g, kCrimeFile, ext); }
void openAwardFile(Game& g, std::string_view ext) { openWorldFile(g, kAwardFile, ext); }
void openCeremonyFile(Game& g, std::string_view ext) { openWorldFile(g, kCeremonyFile, ext); }
void openMediaFile(Game& g, std::string_view ext) { openWorldFile(g, kMediaFile, ext); }
void openAchieveFile(Game& g, std::string_view ext) { openWorldFile(g, kAchieveFile, ext); }
void openThankFile(Game& g, std::string_view ext) { openWorldFile(g, kThankFile, ext); }
void openNewAlbumFile(Game& g, std::string_view ext) { openWorldFile(g, kNewAlbumFile, ext); }
// These pass the extension their row already fixes, so the argument changes nothing.
void openNewsFile(Game& g) { openWorldFile(g, kNewsFile, "wrk"); }
void openScheduleFile(Game& g) { openWorldFile(g, kScheduleFile, "wrk"); }
void openOfferFile(Game& g) { openWorldFile(g, kOfferFile, "wrk"); }
void openShortlistFile(Game& g) { openWorldFile(g, kShortlistFile, "wrk"); }
void openChartRecsFile(Game& g) { openWorldFile(g, kChartRecsFile, "wrk"); }
void openFactFile(Game& g) { openWorldFile(g, kFactFile, "gam"); }
void openCbFile(Game& g) { openWorldFile(g, kCbFile, "gam"); }
void openCaFile(Game& g) { openWorldFile(g, kCaFile, "gam"); }

void openHighScoreFile(Game& g) {
    // The table is shared by every game of the installation, so it lives in the
    // user's folder; the first use starts it from the shipped file. It outlives
    // every game: each change replaces it whole, never cutting it short.
    const fs::path path = g.folders.writable("highscore.gam");
    // A status that cannot be read counts as absent, so the table is started again from the
    // shipped file.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
        // A table that cannot be opened (a folder or a pipe under its name, a
        // file cut short) is set aside as damaged preferences are, and the
        // table starts again.
        try {
            // A folder or other non-file under the name becomes a DataError, so it takes the same
            // setting-aside path as a damaged table.
            if (!fs::is_regular_file(path, ec))
                throw DataError(path, "not a file");
            openExisting(g, kHighScoreFile, path, recordLengthOf(kHighScoreFile));
            g.store.file(kHighScoreFile).keepWhole(&g.store.fileChanges);
            return;
        } catch (const DataError&) {
            // Reached from a DataError while opening; the table is moved aside and control falls
            // through to start a new one.
            const fs::path aside = setAsideDamaged(g.store.fileChanges, path);
            g.notices.push_back("The hall of fame file was damaged. It has been kept aside as " +
                                aside.filename().string() + " and a new hall of fame started.");
        }
    }
    {
        const fs::path shipped = g.folders.shipped("highscore.gam");
        // Without the shipped table there is nothing to start from, so this raises.
        if (!fs::is_regular_file(shipped, ec)) throw DataError(shipped, "A game file is missing");
        // A failure to make the folder is not reported here.
        fs::create_directories(g.folders.user, ec);
        // The shipped bytes are read whole and written whole through the store's file changes, so
        // the user's table starts equal to the shipped one.
        replaceFileWhole(g.store.fileChanges, path, readWholeFile(shipped));
    }
    openExisting(g, kHighScoreFile, path, recordLengthOf(kHighScoreFile));
    g.store.file(kHighScoreFile).keepWhole(&g.store.fileChanges);
}

// The base name is the year's number, with the wrk extension; kYearFilesKept goes to the store's
// openKeeping.
void openYearFile(Game& g, int year) {
    g.store.openKeeping(kYearFile, g.folders.world(std::to_string(year), "wrk"), recordLengthOf(kYearFile), true,
                        kYearFilesKept);
}

// Valid numbers run from 0 to kChartFileCount - 1; n = 3 gives base name chart3 with wrk.
fs::path chartFilePath(const Game& g, int n) {
    if (n < 0 || n >= kChartFileCount) throw std::logic_error("chart number " + std::to_string(n) + " out of range");
    return g.folders.world("chart" + std::to_string(n), "wrk");
}

void openChartFile(Game& g, int n) {
    const fs::path path = chartFilePath(g, n);
    // The existence check runs only when the store does not already hold this path, so a chart it
    // still holds opens without looking at the disk.
    if (!g.store.holds(kChartFile, path)) requireGameFile(path);
    g.store.openKeeping(kChartFile, path, recordLengthOf(kChartFile), true, kChartFileCount);
}

// ---- closers -----------------------------------------------------------------------

void closeYearFile(Game& g) { g.store.close(kYearFile); }
// Uses the store's setAside rather than close, unlike the other closers.
void closeChartFile(Game& g) { g.store.setAside(kChartFile); }
void closeShortlistFile(Game& g) { g.store.close(kShortlistFile); }
void closeFactFile(Game& g) { g.store.close(kFactFile); }
void closeHighScoreFile(Game& g) { g.store.close(kHighScoreFile); }
void closeCbFile(Game& g) { g.store.close(kCbFile); }
void closeCaFile(Game& g) { g.store.close(kCaFile); }
void closeArtistFile(Game& g) { g.store.close(kArtistFile); }
void closeLabelFile(Game& g) { g.store.close(kLabelFile); }
void closeAllFiles(Game& g) { g.store.closeAll(); }

std::int32_t nextRecord(Game& g, int fileNo) { return g.store.nextRecord(fileNo); }

void openAllFiles(Game& g, std::string_view ext) {
    // The loop must finish before the flush: flushing writes into the news file, which this loop
    // opens.
    for (int no : kWorkingSet) openWorldFile(g, no, ext);
    // News posted while the files were closed is written now.
    flushPendingNews(g);
}

void copyDataFiles(Game& g, std::string_view srcExt, std::string_view dstExt) {
    // The gam extension marks the shipped world, so copying into it is a programming error.
    if (dstExt == "gam") throw std::logic_error("the shipped world is never written");
    // Every file is closed first, so none is held open while its bytes are copied over.
    closeAllFiles(g);
    // The whole source set is checked before any copy, so a damaged source stops with nothing
    // overwritten; a write that fails midway still leaves the earlier names already copied.
    checkWorldSet(g, srcExt);
    std::error_code ec;
    fs::create_directories(g.folders.user, ec);
    for (const auto& name : worldSetNames()) {
        const fs::path dst = g.folders.world(name, dstExt);
        // A copy goes only into a file of the game's own, never through a link.
        clearForOwnFile(g, dst);
        ec.clear();
        // copy_file reports failure both by returning false and through ec; either raises
        // DataError.
        if (!fs::copy_file(g.folders.world(name, srcExt), dst, fs::copy_options::overwrite_existing, ec) || ec)
            throw DataError(dst, "The file could not be written");
    }
}

// ---- compaction and scratch files ------------------------------------------------------

void compactFile(Game& g, int fileNo, std::span<const unsigned char> survivingRecords) {
    RecordFile& live = g.store.file(fileNo);
    // Length and path are taken by value before the store closes the file below, so they do not
    // depend on the RecordFile once it is closed.
    const int len = live.recordLength();
    const fs::path path = live.path();
    // For a 27-byte record, 54 bytes pass and 55 raise logic_error.
    if (survivingRecords.size() % static_cast<std::size_t>(len) != 0)
        throw std::logic_error("compaction given a part of a record");

    // The new contents are written whole to tmp.tmp in the user's folder, so the live file is
    // untouched until the rename.
    const fs::path tmp = g.folders.writable("tmp.tmp");
    clearForOwnFile(g, tmp);
    std::error_code ec;
    try {
        // A failed write removes the partial temporary file before the error goes on.
        writeWholeFile(tmp, std::vector<unsigned char>(survivingRecords.begin(), survivingRecords.end()));
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    // The store lets go of the file before rename replaces it.
    g.store.close(fileNo);
    fs::rename(tmp, path, ec);
    // On a failed rename the old file still stands: the temporary file is removed and the old one
    // reopened, so the store holds the file again before DataError is raised.
    if (ec) {
        fs::remove(tmp, ec);
        g.store.open(fileNo, path, len, true);
        throw DataError(path, "The file could not be rebuilt");
    }
    g.store.open(fileNo, path, len, true);
}

// Every start gives an empty file copied from the shipped empty.gam, replacing whatever a file of
// that name held before.
void startScratchFile(Game& g, std::string_view name, int fileNo, int recordLength) {
    // A name with folders in it is refused before any path is built from it.
    if (!isBareFileName(name)) throw std::logic_error("scratch file name must be a bare file name");
    if (recordLength <= 0) throw std::logic_error("scratch file needs a record length");
    const fs::path empty = g.folders.shipped("empty.gam");
    std::error_code ec;
    if (!fs::is_regular_file(empty, ec)) throw DataError(empty, "A game file is missing");
    const fs::path path = g.folders.writable(name);
    // The store closes this number first, so it holds no file under it while the copy overwrites
    // the path.
    g.store.close(fileNo);
    fs::create_directories(g.folders.user, ec);
    ec.clear();
    if (!fs::copy_file(empty, path, fs::copy_options::overwrite_existing, ec) || ec)
        throw DataError(path, "The file could not be written");
    g.store.open(fileNo, path, recordLength, false);
}

void closeScratchFile(Game& g, int fileNo) { g.store.close(fileNo); }

}  // namespace vm
