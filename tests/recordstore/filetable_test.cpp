/*
 * Tests the file table and what is built on it over a Game's record store: record lengths per file
 * number, opening shipped and working files, copying whole sets between extensions, compaction,
 * scratch files, the high-score table, and year and chart files held in memory. WorldSet gives
 * each test a throwaway world with a data folder of shipped ".gam" files and a user folder.
 * copyDataFiles makes the working set, the open functions put files into g.store, and the tests
 * check the bytes on disk after flushAll, a close or a copy. Bad or missing files raise DataError,
 * misuse raises std::logic_error, and anything set aside is renamed with ".damaged" and reported
 * once in g.notices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/worldfiles.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "support/filesizelimit.h"
#include "support/worldset.h"

#include <sys/stat.h>

using namespace vm;
namespace fs = std::filesystem;

namespace {

// Reads record n of an open file as raw bytes, sized by that file's own record length, so cases
// can compare whole records without knowing a layout.
std::vector<unsigned char> readRecord(Game& g, int fileNo, int n) {
    std::vector<unsigned char> rec(static_cast<std::size_t>(g.store.file(fileNo).recordLength()));
    g.store.file(fileNo).readRaw(n, rec.data());
    return rec;
}

}  // namespace

// Fails, naming the file number, when the table's length for R's file differs from R::kLength.
template <class R>
void expectTableLength() {
    EXPECT_EQ(recordLengthOf(R::kFile), R::kLength) << R::kFile;
}
// The fold expression runs one check for each record layout in the pack.
template <class... R>
void expectTableLengths() {
    (expectTableLength<R>(), ...);
}

// Checks each file of the one world list against the file table.
struct AgreesWithTable {
    int files = 0;
    // Called once for each world file, with that file's layout as R. Only six-character names
    // starting "chart" are folded into the one "chart" kind, so "chartrecs" is looked up under its
    // own name.
    template <class R> void operator()(std::string_view base) {
        ++files;
        const std::string_view kind = base.starts_with("chart") && base.size() == 6 ? "chart" : base;
        const FileInfo* info = nullptr;
        // Scans the file numbers up to kNewAlbumFile, skips numbers with no entry, and stops at
        // the first entry whose base matches.
        for (int no = 1; no <= kNewAlbumFile && !info; ++no)
            if (fileInfo(no) && fileInfo(no)->base == kind) info = fileInfo(no);
        ASSERT_NE(info, nullptr) << base;
        EXPECT_EQ(info->recordLength, R::kLength) << base;
    }
};

TEST(FileTable, LengthsAndSetsMatchTheRecordLayouts) {
    expectTableLengths<CountryRecord, CityRecord, VenueRecord, ForenameRecord, SurnameRecord, JobRecord, StyleRecord,
                       ArtistRecord, BandRecord, ProductRecord, LabelRecord, StaffRecord, LookRecord,
                       LookStyleLinkRecord, DaySchedule, BandNameRecord, NewsItem, ScheduleEntry, DiscRecord,
                       SongRecord, ContractOffer, StyleLinkRecord, NationLinkRecord, BusinessRecord, SongNameRecord,
                       PreferencesRecord, SaveSlotRecord, TourRecord, GigRecord, FestivalRecord, EventRecord,
                       CrimeRecord, AwardRecord, CeremonyRecord, ShortlistRecord, ChartEntryRecord,
                       ChartRecordsRecord, MediaRecord, AchievementRecord, ThanksRecord, FactRecord,
                       HighScoreRecord, AlbumNameRecord>();
    // The cb and ca files reuse the band and artist layouts. The scratch file's length is passed
    // in when it is started, so the table holds 0 for it.
    EXPECT_EQ(recordLengthOf(kCbFile), BandRecord::kLength);
    EXPECT_EQ(recordLengthOf(kCaFile), ArtistRecord::kLength);
    EXPECT_EQ(recordLengthOf(kScratchFile), 0);
    EXPECT_EQ(fileInfo(99), nullptr);

    // 37 files are opened as the working set, while 47 distinct names are copied, from "artist" to
    // "newalbum".
    EXPECT_EQ(workingSetFiles().size(), 37u);
    const auto& names = worldSetNames();
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 47u);
    EXPECT_EQ(names.front(), "artist");
    EXPECT_EQ(names.back(), "newalbum");
    // Lengths looked up by name: a numbered chart gets the 9-byte chart layout, and chartrecs gets
    // its own 2125.
    EXPECT_EQ(recordLengthOfName("chart7"), 9);
    EXPECT_EQ(recordLengthOfName("chartrecs"), 2125);
    // Every kind of the working set is copied, and nothing outside it but the charts.
    for (int no : workingSetFiles()) EXPECT_NE(recordLengthOfName(fileInfo(no)->base), 0) << no;

    // The one list of world files agrees with the file table on every length.
    AgreesWithTable agrees;
    forEachWorldFile(agrees);
    // The visitor runs for the 47 named files and for five more.
    EXPECT_EQ(agrees.files, 47 + 5);
}

TEST(FileTable, NextRecordCountsOnlyWholeRecords) {
    WorldSet w;
    Game& g = w.game();
    // Country records are 67 bytes. 670 bytes are 10 records, so the next is 11; 66 more bytes do
    // not make a record and leave it at 11, and a single byte leaves it at 1.
    struct Case {
        std::size_t bytes;
        std::int32_t next;
    } cases[] = {{0, 1}, {10 * 67, 11}, {10 * 67 + 66, 11}, {1, 1}};
    for (const auto& c : cases) {
        const fs::path p = w.user() / "country.test";
        writeWholeFile(p, std::vector<unsigned char>(c.bytes, 0x41));
        // Each case opens the same file number again on freshly written bytes.
        g.store.open(kCountryFile, p, recordLengthOf(kCountryFile));
        EXPECT_EQ(nextRecord(g, kCountryFile), c.next) << c.bytes;
    }
}

TEST(FileTable, OpenersRefuseMissingAndDamagedFiles) {
    WorldSet w;
    Game& g = w.game();
    openCountryFile(g, "gam");
    // The shipped country file holds three records, so the next free one is 4.
    EXPECT_EQ(nextRecord(g, kCountryFile), 4);
    EXPECT_EQ(readRecord(g, kCountryFile, 2), WorldSet::soundRecordBytes("country", 2));

    // A missing world file is an error, not a fresh empty world.
    try {
        // Opening a missing working file throws a DataError that names the file, and it does not
        // create the file.
        openCountryFile(g, "wrk");
        FAIL() << "opened a missing file";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("country.wrk"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(w.user() / "country.wrk"));

    // A file cut inside a record is damaged.
    fs::resize_file(w.data() / "band.gam", 3 * 351 - 5);
    // Band records are 351 bytes, so three records less 5 bytes ends inside the third record.
    EXPECT_THROW(openBandFile(g, "gam"), DataError);
    fs::remove(w.data() / "fact.gam");
    // openFactFile takes no extension and fails when fact.gam is gone.
    EXPECT_THROW(openFactFile(g), DataError);
}

TEST(FileTable, ShippedFilesAreNeverWritten) {
    WorldSet w;
    Game& g = w.game();
    const auto before = readWholeFile(w.data() / "country.gam");
    openCountryFile(g, "gam");
    CountryRecord c;
    g.store.read(kCountryFile, 1, c);
    // A shipped file refuses both an overwrite and an append at nextRecord with std::logic_error,
    // and closing it leaves its bytes as they were.
    EXPECT_THROW(g.store.write(kCountryFile, 1, c), std::logic_error);
    EXPECT_THROW(g.store.write(kCountryFile, nextRecord(g, kCountryFile), c), std::logic_error);
    closeAllFiles(g);
    EXPECT_EQ(readWholeFile(w.data() / "country.gam"), before);

    // The working copy of the same kind is written as usual.
    copyDataFiles(g, "gam", "wrk");
    openCountryFile(g, "wrk");
    g.store.write(kCountryFile, nextRecord(g, kCountryFile), c);
    closeAllFiles(g);
    // Appending one record grows the working copy by one 67-byte country record.
    EXPECT_EQ(readWholeFile(w.user() / "country.wrk").size(), before.size() + 67);
}

TEST(FileTable, OpenAllFilesOpensTheWorkingSet) {
    WorldSet w;
    Game& g = w.game();
    copyDataFiles(g, "gam", "wrk");
    openAllFiles(g, "wrk");
    // Every working-set file comes up open under the given extension, while the year, chart and
    // fact files are left closed.
    for (int no : workingSetFiles()) {
        ASSERT_TRUE(g.store.isOpen(no)) << no;
        EXPECT_EQ(g.store.file(no).path().extension(), ".wrk") << no;
    }
    EXPECT_FALSE(g.store.isOpen(kYearFile));
    EXPECT_FALSE(g.store.isOpen(kChartFile));
    EXPECT_FALSE(g.store.isOpen(kFactFile));

    // The fixed-extension kinds ignore the extension they are given.
    openNewsFile(g);
    EXPECT_EQ(g.store.file(kNewsFile).path(), w.user() / "news.wrk");
    openChartFile(g, 7);
    EXPECT_EQ(g.store.file(kChartFile).path(), w.user() / "chart7.wrk");
    // Chart number 10 is refused as misuse, not reported as a data fault.
    EXPECT_THROW(openChartFile(g, 10), std::logic_error);
}

TEST(FileTable, CopyDataFilesCopiesTheWholeSetAndNoYearFile) {
    WorldSet w;
    Game& g = w.game();
    copyDataFiles(g, "gam", "wrk");
    openAllFiles(g, "wrk");
    // A year file in the user folder with the working extension, to show that the copy leaves year
    // files out.
    writeWholeFile(w.user() / "2004.wrk", std::vector<unsigned char>(4004, 1));

    // A change still in memory goes into the copy.
    auto rec = WorldSet::recordBytes("changed", 1, 351);
    // Writing record 9 of the three-record band file grows it only in memory; the copy below must
    // still carry it.
    g.store.file(kBandFile).writeRaw(9, rec.data());

    // Copies the working set to ".sg3"; every file but band must match its shipped original byte
    // for byte.
    copyDataFiles(g, "wrk", "sg3");
    for (const auto& name : worldSetNames()) {
        const fs::path p = w.user() / (name + ".sg3");
        ASSERT_TRUE(fs::exists(p)) << name;
        if (name != "band") {
            EXPECT_EQ(readWholeFile(p), readWholeFile(w.data() / (name + ".gam"))) << name;
        }
    }
    EXPECT_FALSE(fs::exists(w.user() / "2004.sg3"));
    // band.sg3 holds nine 351-byte records because of the write above.
    EXPECT_EQ(fs::file_size(w.user() / "band.sg3"), 9u * 351u);
    EXPECT_EQ(fs::file_size(w.data() / "band.gam"), 3u * 351u);  // the shipped copy is never written
    EXPECT_FALSE(g.store.isOpen(kBandFile));                     // copying closes every file

    // The shipped extension is refused as a copy target.
    EXPECT_THROW(copyDataFiles(g, "wrk", "gam"), std::logic_error);
}

TEST(FileTable, CopyDataFilesChecksEverySourceBeforeCopying) {
    WorldSet w;
    Game& g = w.game();
    copyDataFiles(g, "gam", "wrk");
    const auto before = readWholeFile(w.user() / "artist.wrk");

    writeWholeFile(w.data() / "artist.gam", {});
    fs::remove(w.data() / "chart4.gam");
    // The shipped set now has an empty artist.gam and no chart4.gam when the copy starts.
    try {
        copyDataFiles(g, "gam", "wrk");
        FAIL() << "copied a set with a missing file";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("chart4.gam"), std::string::npos);
    }
    // Nothing was copied: artist (first in order) still holds the earlier copy.
    EXPECT_EQ(readWholeFile(w.user() / "artist.wrk"), before);

    // Ten bytes are not a whole number of 9-byte chart records, so this copy fails too.
    writeWholeFile(w.data() / "chart4.gam", std::vector<unsigned char>(10, 0));  // not whole records
    EXPECT_THROW(copyDataFiles(g, "gam", "wrk"), DataError);
}

TEST(FileTable, CompactionKeepsOnlyTheSurvivorsAndReopens) {
    // Each test starts with its own fresh world.
    WorldSet w(5);
    Game& g = w.game();
    copyDataFiles(g, "gam", "wrk");
    // Shortlist records 2 and 5 are the survivors, with their bytes joined in that order.
    openShortlistFile(g);
    const auto r2 = readRecord(g, kShortlistFile, 2);
    const auto r5 = readRecord(g, kShortlistFile, 5);
    std::vector<unsigned char> keep(r2);
    keep.insert(keep.end(), r5.begin(), r5.end());

    // compactFile rewrites the file from the given bytes and opens it again. Two records remain,
    // so the next is 3 and the file is 16 bytes. The rewrite goes through tmp.tmp in the user
    // folder, which must be gone afterwards.
    compactFile(g, kShortlistFile, keep);
    ASSERT_TRUE(g.store.isOpen(kShortlistFile));
    EXPECT_EQ(nextRecord(g, kShortlistFile), 3);
    EXPECT_EQ(readRecord(g, kShortlistFile, 1), r2);
    EXPECT_EQ(readRecord(g, kShortlistFile, 2), r5);
    EXPECT_EQ(fs::file_size(w.user() / "shortlist.wrk"), 16u);
    EXPECT_FALSE(fs::exists(w.user() / "tmp.tmp"));

    // Nothing survives: the file is emptied.
    openChartFile(g, 3);
    // An empty span empties the file but leaves it open under the same path.
    compactFile(g, kChartFile, std::span<const unsigned char>{});
    EXPECT_EQ(nextRecord(g, kChartFile), 1);
    EXPECT_EQ(g.store.file(kChartFile).path(), w.user() / "chart3.wrk");
}

// A copy of the world and a compaction write only files of the game's own:
// a folder, a link or a second name of another file under the name they
// write is set aside with a word to the player, and what it led to keeps its
// bytes.
TEST(FileTable, WhatTheGameDidNotPutUnderANameItWritesIsSetAside) {
    // Each case plants something under a name the code writes: tmp.tmp for compaction, or band.wrk
    // or country.wrk for a copy.
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const fs::path& name, const fs::path& other)> plant;
    };
    const Case cases[] = {
        {"a folder holding a file", "tmp.tmp", [](const fs::path& p, const fs::path&) { fs::create_directories(p / "inside"); }},
        {"a second name of another file", "tmp.tmp", [](const fs::path& p, const fs::path& o) { fs::create_hard_link(o, p); }},
        {"a link to another file", "tmp.tmp", [](const fs::path& p, const fs::path& o) { fs::create_symlink(o, p); }},
        {"a folder holding a file", "band.wrk", [](const fs::path& p, const fs::path&) { fs::create_directories(p / "inside"); }},
        {"a second name of another file", "band.wrk", [](const fs::path& p, const fs::path& o) { fs::create_hard_link(o, p); }},
        {"a link to another file", "country.wrk", [](const fs::path& p, const fs::path& o) { fs::create_symlink(o, p); }},
    };
    for (const Case& c : cases) {
        WorldSet w(5);
        Game& g = w.game();
        copyDataFiles(g, "gam", "wrk");
        // band.sg3 is the other file that a hard link or a symbolic link leads to, and its 700
        // bytes must survive.
        const fs::path other = w.user() / "band.sg3";
        const std::vector<unsigned char> kept(700, 7);
        writeWholeFile(other, kept);
        const fs::path planted = w.user() / c.name;
        // Clears what the first copy left under the name before planting; on a missing tmp.tmp,
        // fs::remove just returns false.
        fs::remove(planted);
        c.plant(planted, other);
        try {
            if (std::string_view(c.name) == "tmp.tmp") {
                openShortlistFile(g);
                const auto r2 = readRecord(g, kShortlistFile, 2);
                // Compaction down to the single record 2 leaves the next record at 2.
                compactFile(g, kShortlistFile, r2);
                EXPECT_EQ(nextRecord(g, kShortlistFile), 2) << c.what;
            } else {
                copyDataFiles(g, "gam", "wrk");
                // After the copy, the name holds a fresh copy of its shipped file as a plain file
                // with one link.
                EXPECT_EQ(readWholeFile(planted), readWholeFile(w.data() / (planted.stem().string() + ".gam"))) << c.what;
                EXPECT_EQ(fs::hard_link_count(planted), 1u) << c.what;
                EXPECT_FALSE(fs::is_symlink(planted)) << c.what;
            }
        } catch (const DataError& e) {
            // A DataError here means the plant was treated as a fault instead of being set aside.
            ADD_FAILURE() << c.what << " " << c.name << ": " << e.what();
        }
        EXPECT_EQ(readWholeFile(other), kept) << c.what << " " << c.name;
        // symlink_status checks the renamed entry itself, not what a link leads to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(w.user() / (std::string(c.name) + ".damaged")))) << c.what;
        // There must be exactly one notice, and it must name the ".damaged" entry.
        EXPECT_EQ(g.notices.size(), 1u) << c.what << " " << c.name;
        if (!g.notices.empty()) {
            EXPECT_NE(g.notices[0].find(std::string(c.name) + ".damaged"), std::string::npos) << g.notices[0];
        }
    }
}

TEST(FileTable, ScratchFilesStartEmptyFromTheTemplate) {
    WorldSet w;
    Game& g = w.game();
    // The 40 bytes left behind must be dropped, because a scratch file starts with no records.
    writeWholeFile(w.user() / "gigtmp.tmp", std::vector<unsigned char>(40, 7));  // left by an earlier run
    // A scratch file of 4-byte records: writing record 1 moves the next to 2, and the file is 4
    // bytes after closing.
    startScratchFile(g, "gigtmp.tmp", kScratchFile, 4);
    EXPECT_EQ(nextRecord(g, kScratchFile), 1);
    const unsigned char venue[4] = {12, 0, 0, 0};
    g.store.file(kScratchFile).writeRaw(1, venue);
    EXPECT_EQ(nextRecord(g, kScratchFile), 2);
    closeScratchFile(g, kScratchFile);
    EXPECT_EQ(fs::file_size(w.user() / "gigtmp.tmp"), 4u);

    // A name with ".." is refused as misuse. Without the shipped empty.gam a scratch file cannot
    // start, which is a DataError.
    EXPECT_THROW(startScratchFile(g, "../gigtmp.tmp", kScratchFile, 4), std::logic_error);
    fs::remove(w.data() / "empty.gam");
    EXPECT_THROW(startScratchFile(g, "suptmp.tmp", kScratchFile2, 4), DataError);
}

TEST(FileTable, HighScoresAndYearFilesLiveInTheUserFolder) {
    WorldSet w;
    Game& g = w.game();
    openHighScoreFile(g);
    // The table's 107-byte record goes to highscore.gam in the user folder, while the shipped copy
    // in the data folder stays at 0 bytes.
    auto rec = WorldSet::recordBytes("score", 1, 107);
    g.store.file(kHighScoreFile).writeRaw(1, rec.data());
    closeHighScoreFile(g);
    EXPECT_EQ(fs::file_size(w.user() / "highscore.gam"), 107u);
    EXPECT_EQ(fs::file_size(w.data() / "highscore.gam"), 0u);
    openHighScoreFile(g);  // the user's table is kept, not started again
    EXPECT_EQ(nextRecord(g, kHighScoreFile), 2);

    // A year file opens as its year with ".wrk" in the user folder, and starts empty when none
    // exists.
    openYearFile(g, 2005);
    EXPECT_EQ(nextRecord(g, kYearFile), 1);
    EXPECT_EQ(g.store.file(kYearFile).path(), w.user() / "2005.wrk");
    closeYearFile(g);
    EXPECT_FALSE(g.store.isOpen(kYearFile));
}

// A table that cannot be opened is set aside, as damaged preferences are,
// with a notice, and the table starts again: the daily update goes on.
TEST(FileTable, AHighScoreTableThatCannotBeOpenedIsSetAside) {
    // Each case leaves something at highscore.gam that opening cannot use: a folder, a named pipe,
    // or 50 bytes, which is less than one record.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a file cut short", [](const fs::path& p) { writeWholeFile(p, std::vector<unsigned char>(50, 1)); }},
    };
    for (const Case& c : cases) {
        WorldSet w;
        Game& g = w.game();
        const fs::path table = w.user() / "highscore.gam";
        c.make(table);
        // Opening sets the bad entry aside and starts an empty table, without throwing.
        openHighScoreFile(g);
        EXPECT_EQ(nextRecord(g, kHighScoreFile), 1) << c.what;
        auto rec = WorldSet::recordBytes("score", 1, HighScoreRecord::kLength);
        g.store.file(kHighScoreFile).writeRaw(1, rec.data());
        closeHighScoreFile(g);
        // The new table takes the bad entry's place under the same name.
        EXPECT_EQ(readWholeFile(table), rec) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(w.user() / "highscore.gam.damaged"))) << c.what;
        ASSERT_EQ(g.notices.size(), 1u) << c.what;
        EXPECT_NE(g.notices[0].find("highscore.gam.damaged"), std::string::npos) << g.notices[0];
        openHighScoreFile(g);  // found whole now: no further notice
        EXPECT_EQ(nextRecord(g, kHighScoreFile), 2) << c.what;
        closeHighScoreFile(g);
        EXPECT_EQ(g.notices.size(), 1u) << c.what;
    }
}

TEST(FileTable, AFullDiskLeavesTheHighScoreTableWhole) {
    WorldSet w;
    Game& g = w.game();
    openHighScoreFile(g);
    // Builds a table of 100 records on disk, then adds a 101st in memory.
    for (int n = 1; n <= 100; ++n) {
        auto rec = WorldSet::recordBytes("score", n, HighScoreRecord::kLength);
        g.store.file(kHighScoreFile).writeRaw(n, rec.data());
    }
    closeHighScoreFile(g);
    const auto table = readWholeFile(w.user() / "highscore.gam");
    ASSERT_EQ(table.size(), 100u * HighScoreRecord::kLength);

    openHighScoreFile(g);
    auto rec = WorldSet::recordBytes("score", 101, HighScoreRecord::kLength);
    g.store.file(kHighScoreFile).writeRaw(101, rec.data());
    {
        // Room for 38 records only: the new table cannot be written.
        FileSizeLimit full(38u * HighScoreRecord::kLength);
        // Closing under the size limit throws DataError, and the 100-record table must survive as
        // it was.
        EXPECT_THROW(closeHighScoreFile(g), DataError);
    }
    EXPECT_EQ(readWholeFile(w.user() / "highscore.gam"), table);
    EXPECT_FALSE(fs::exists(w.user() / "highscore.gam.new"));
}

// The year files last used stay in memory with what was written to them,
// go to disk on flush, and the oldest goes to disk and closes when one year
// too many is used.
TEST(FileTable, YearFilesInUseStayInMemoryAndReachTheDiskOnFlushAndSwitch) {
    WorldSet w;
    Game& g = w.game();
    // Each year record is 4004 bytes of one value, so the first byte tells which write a file
    // holds; firstByte gives -1 when the file reads back empty.
    const auto rec = [](unsigned char b) { return std::vector<unsigned char>(4004, b); };
    const auto firstByte = [&](int year) {
        const auto bytes = readWholeFile(w.user() / (std::to_string(year) + ".wrk"));
        return bytes.empty() ? -1 : int{bytes[0]};
    };
    // Fills kYearFilesKept years from 2004 on, each with its year minus 2000, so 2004 holds 4.
    for (int y = 2004; y < 2004 + kYearFilesKept; ++y) {
        openYearFile(g, y);
        g.store.file(kYearFile).writeRaw(1, rec(static_cast<unsigned char>(y - 2000)).data());
    }
    EXPECT_EQ(firstByte(2004), -1);  // nothing on disk yet: every year is still in memory
    openYearFile(g, 2004);           // taken back as written, not reread
    std::vector<unsigned char> out(4004);
    g.store.file(kYearFile).readRaw(1, out.data());
    EXPECT_EQ(out[0], 4);
    g.store.flushAll();
    for (int y = 2004; y < 2004 + kYearFilesKept; ++y) EXPECT_EQ(firstByte(y), y - 2000) << y;

    // 2005 is written again and then the other years are opened, so 2005 is the least recently
    // used year when one year past the kept count arrives.
    openYearFile(g, 2005);
    g.store.file(kYearFile).writeRaw(1, rec(50).data());
    for (int y = 2004; y <= 2004 + kYearFilesKept; ++y)
        if (y != 2005) openYearFile(g, y);  // the last is one year too many
    EXPECT_EQ(firstByte(2005), 50);  // the year used longest ago went to disk
    // Opening 2005 again reads the 50 back from disk.
    openYearFile(g, 2005);
    g.store.file(kYearFile).readRaw(1, out.data());
    EXPECT_EQ(out[0], 50);
    g.store.file(kYearFile).writeRaw(1, rec(60).data());
    // Closing the year file writes its 60 straight to disk.
    closeYearFile(g);
    EXPECT_FALSE(g.store.isOpen(kYearFile));
    EXPECT_EQ(firstByte(2005), 60);
}

TEST(FileTable, ClosedChartsStayInMemoryUntilFlushedOrClosedWithTheSet) {
    WorldSet w;
    Game& g = w.game();
    copyDataFiles(g, "gam", "wrk");
    openAllFiles(g, "wrk");
    const int len = recordLengthOf(kChartFile);
    // Size on disk of a chart's working file, read afresh each time.
    const auto onDisk = [&](int c) { return readWholeFile(w.user() / ("chart" + std::to_string(c) + ".wrk")).size(); };
    const std::size_t before = onDisk(2);
    openChartFile(g, 2);
    const std::int32_t n = nextRecord(g, kChartFile);
    // Appends one record of 7s to chart 2 and closes it; the close keeps the file aside in memory.
    g.store.file(kChartFile).writeRaw(n, std::vector<unsigned char>(static_cast<std::size_t>(len), 7).data());
    closeChartFile(g);
    EXPECT_FALSE(g.store.isOpen(kChartFile));
    for (int c = 0; c < kChartFileCount; ++c) {  // every chart in turn: none pushes another out
        openChartFile(g, c);
        closeChartFile(g);
    }
    EXPECT_EQ(onDisk(2), before);
    // keptAside finds the held chart by file number and path, with the appended record already
    // counted.
    ASSERT_NE(g.store.keptAside(kChartFile, w.user() / "chart2.wrk"), nullptr);
    EXPECT_EQ(g.store.keptAside(kChartFile, w.user() / "chart2.wrk")->nextRecord(), n + 1);
    openChartFile(g, 2);
    EXPECT_EQ(readRecord(g, kChartFile, n)[0], 7);
    // flushAll writes kept-aside files too, so chart 2 on disk grows by one record.
    g.store.flushAll();
    EXPECT_EQ(onDisk(2), before + static_cast<std::size_t>(len));

    g.store.file(kChartFile).writeRaw(n, std::vector<unsigned char>(static_cast<std::size_t>(len), 9).data());
    closeChartFile(g);
    // Closing the set writes the held chart and drops it.
    closeAllFiles(g);
    EXPECT_EQ(g.store.keptAside(kChartFile, w.user() / "chart2.wrk"), nullptr);
    // Byte (n - 1) * len is the first byte of record n, which must now be the 9 written last.
    EXPECT_EQ(readWholeFile(w.user() / "chart2.wrk")[static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(len)], 9);
}
