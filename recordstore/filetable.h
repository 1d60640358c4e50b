// The record files of the world: file numbers, names and record lengths, the
// per-kind openers and closers, the working set, copying a whole set from one
// extension to another, compaction and scratch files.
//
// Extensions: "gam" is the shipped world (read from Data/ beside the program,
// never written), "wrk" the working copy of the game in progress, "sg0" to
// "sg9" the save slots; everything but "gam" lives in the user's folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// File numbers of the record kinds.
enum FileNumber : int {
    kCountryFile = 1,
    kCityFile = 2,
    kVenueFile = 3,
    kForenameFile = 4,
    kSurnameFile = 5,
    kJobFile = 6,
    kStyleFile = 7,
    kArtistFile = 8,
    kBandFile = 9,
    kProductFile = 10,
    kLabelFile = 11,
    kStaffFile = 12,
    kLookFile = 13,
    kAssLookFile = 14,
    kYearFile = 15,
    kNewBandFile = 16,
    kNewsFile = 17,
    kScheduleFile = 18,
    kDiscFile = 19,
    kSongFile = 20,
    kOfferFile = 21,
    kAssStyleFile = 22,
    kAssNationFile = 23,
    kBusinessFile = 24,
    kNewSongFile = 25,
    kPrefsFile = 26,
    kSaveSlotFile = 27,
    kTourFile = 28,
    kGigFile = 29,
    kFestivalFile = 30,
    kEventFile = 31,
    kCrimeFile = 32,
    kAwardFile = 33,
    kCeremonyFile = 34,
    kShortlistFile = 35,
    kChartFile = 36,
    kChartRecsFile = 37,
    kMediaFile = 38,
    kAchieveFile = 39,
    kThankFile = 40,
    kFactFile = 41,
    kHighScoreFile = 42,
    kCbFile = 43,
    kCaFile = 44,
    kNewAlbumFile = 45,
    kScratchFile = 100,
    kScratchFile2 = 101,
};

// One line of the file table.
struct FileInfo {
    int fileNo;
    std::string_view base;      // "country"; "chart" for the ten chart files
    int recordLength;           // 0 for the scratch numbers, whose users choose it
    std::string_view fixedExt;  // "wrk" or "gam" when the opener takes no extension; empty otherwise
};

// The table line of a file number, nullptr for a number the game does not use.
const FileInfo* fileInfo(int fileNo);
// The record length of a file number, 0 when it has none.
int recordLengthOf(int fileNo);

// The 37 files of the working set, in the order openAllFiles opens them.
std::span<const int> workingSetFiles();
// The base names copyDataFiles copies, in its order: the 37 kinds and the ten
// chart files ("chart0" .. "chart9"), as recordstore/worldfiles.h lists them.
const std::vector<std::string>& worldSetNames();
// The record length of a file of the world set by base name ("chart3" -> 9).
int recordLengthOfName(std::string_view base);
// Raises DataError naming the first file of the world set with that extension
// that is missing or does not hold whole records.
void checkWorldSet(Game& g, std::string_view ext);

// Sets aside (as <name>.damaged, see setAsideDamaged) what stands under a
// name the game keeps for a file of its own (a working file, a copy being
// made, a file set aside, a save's journal, a spare) when the game did not
// put it there: a folder, a pipe or a link, which could be neither removed nor
// replaced, or a second name of another file, whose bytes a write through it
// would change. The player is told (g.notices) and the game goes on. `whose`
// ends the notice's sentence about the name.
void setAsideLeftover(Game& g, const std::filesystem::path& p,
                      std::string_view whose = "the game uses for its own files");
// Makes way for a file the game is about to write under the name: what
// stands there and is not a file of the game's own is set aside.
void clearForOwnFile(Game& g, const std::filesystem::path& p);

// ---- openers -----------------------------------------------------------------
// Every opener reads the whole file. A missing world file or one that does not
// hold whole records raises DataError naming the file. A shipped ("gam") file
// is opened read-only: a write to it raises std::logic_error.
void openWorldFile(Game& g, int fileNo, std::string_view ext);

void openCountryFile(Game& g, std::string_view ext);
void openCityFile(Game& g, std::string_view ext);
void openVenueFile(Game& g, std::string_view ext);
void openForenameFile(Game& g, std::string_view ext);
void openSurnameFile(Game& g, std::string_view ext);
void openJobFile(Game& g, std::string_view ext);
void openStyleFile(Game& g, std::string_view ext);
void openArtistFile(Game& g, std::string_view ext);
void openBandFile(Game& g, std::string_view ext);
void openProductFile(Game& g, std::string_view ext);
void openLabelFile(Game& g, std::string_view ext);
void openStaffFile(Game& g, std::string_view ext);
void openLookFile(Game& g, std::string_view ext);
void openAssLookFile(Game& g, std::string_view ext);
void openNewBandFile(Game& g, std::string_view ext);
void openDiscFile(Game& g, std::string_view ext);
void openSongFile(Game& g, std::string_view ext);
void openAssStyleFile(Game& g, std::string_view ext);
void openAssNationFile(Game& g, std::string_view ext);
void openBusinessFile(Game& g, std::string_view ext);
void openNewSongFile(Game& g, std::string_view ext);
void openTourFile(Game& g, std::string_view ext);
void openGigFile(Game& g, std::string_view ext);
void openFestivalFile(Game& g, std::string_view ext);
void openEventFile(Game& g, std::string_view ext);
void openCrimeFile(Game& g, std::string_view ext);
void openAwardFile(Game& g, std::string_view ext);
void openCeremonyFile(Game& g, std::string_view ext);
void openMediaFile(Game& g, std::string_view ext);
void openAchieveFile(Game& g, std::string_view ext);
void openThankFile(Game& g, std::string_view ext);
void openNewAlbumFile(Game& g, std::string_view ext);
// Always the working copy.
void openNewsFile(Game& g);
void openScheduleFile(Game& g);
void openOfferFile(Game& g);
void openShortlistFile(Game& g);
void openChartRecsFile(Game& g);
// Always the shipped copy (fact, cb, ca) or the user's copy (high scores,
// started from the shipped file the first time).
void openFactFile(Game& g);
void openHighScoreFile(Game& g);
void openCbFile(Game& g);
void openCaFile(Game& g);
// <year>.wrk as file 15; a year file that does not exist yet starts empty.
// The year files last used (up to kYearFilesKept, the one opened included)
// stay in memory, so a turn that moves between this year and the next does
// not reread and rewrite whole years; they go to disk on flush, on close and
// when one more year is used.
inline constexpr int kYearFilesKept = 3;
void openYearFile(Game& g, int year);
// chart<n>.wrk as file 36, n = disc type x 5 + territory (0 to 9). The ten
// charts stay in memory once read: closeChartFile puts the open one aside
// (see RecordStore::setAside), and they go to disk on flush and when every
// file is closed.
inline constexpr int kChartFileCount = 10;
void openChartFile(Game& g, int n);
std::filesystem::path chartFilePath(const Game& g, int n);

// ---- closers (each flushes the file first) ------------------------------------
// Closes every year file held in memory.
void closeYearFile(Game& g);
// Puts the chart file aside in memory; it is not written here.
void closeChartFile(Game& g);
void closeShortlistFile(Game& g);
void closeFactFile(Game& g);
void closeHighScoreFile(Game& g);
void closeCbFile(Game& g);
void closeCaFile(Game& g);
void closeArtistFile(Game& g);
void closeLabelFile(Game& g);
// Puts every changed file on disk and closes them all. Raises DataError when
// a file cannot be written, and then leaves every file open.
void closeAllFiles(Game& g);

// The first free record number of an open file: whole records plus one.
std::int32_t nextRecord(Game& g, int fileNo);

// Opens the 37 files of the working set with the extension (always "wrk" in
// play), then writes the news items that waited for the news file.
void openAllFiles(Game& g, std::string_view ext);

// Copies every file of the world set from one extension to the other,
// overwriting the targets. All files are put on disk and closed first. Every
// source is checked (present, whole records) before anything is copied. The
// target may not be "gam".
void copyDataFiles(Game& g, std::string_view srcExt, std::string_view dstExt);

// Rebuilds an open file (the shortlist, file 35, or a chart file, file 36) to
// hold exactly the given records, numbered from 1, then reopens it. The new
// file is written whole under tmp.tmp and only then takes the live file's
// place, so an interruption leaves the old file intact.
void compactFile(Game& g, int fileNo, std::span<const unsigned char> survivingRecords);
template <class R>
    requires requires { R::kLength; }
void compactFile(Game& g, int fileNo, const std::vector<R>& survivors) {
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    std::vector<unsigned char> bytes(survivors.size() * len);
    for (std::size_t i = 0; i < survivors.size(); ++i) encodeRecord(survivors[i], bytes.data() + i * len);
    compactFile(g, fileNo, std::span<const unsigned char>(bytes));
}

// Starts a scratch file (tmp.tmp, gigtmp.tmp, suptmp.tmp, promtmp.tmp or
// med.tmp) in the user's folder as a copy of the shipped empty.gam and opens
// it under fileNo (100 or 101) with the given record length.
void startScratchFile(Game& g, std::string_view name, int fileNo, int recordLength);
// Flushes and closes a scratch file.
void closeScratchFile(Game& g, int fileNo);

}  // namespace vm
