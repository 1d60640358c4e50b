// An index of a file's records by a field, and one of the texts of a text
// field, follow every write, a reopen and a long run of writes.
#include "recordstore/recordindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/recordstore.h"
#include "recordstore/records.h"
#include "support/tempdir.h"

namespace vm {
namespace {

class RecordIndexTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open() { store.open(ShortlistRecord::kFile, dir.path() / "shortlist.wrk", ShortlistRecord::kLength); }
    void put(std::int32_t n, Integer band) {
        ShortlistRecord s;
        s.id = n;
        s.bandId = band;
        s.labelId = 1;
        store.write(ShortlistRecord::kFile, n, s);
    }
    std::vector<std::int32_t> of(Integer band) { return index.records(store, band); }

    TempDir dir;
    RecordStore store;
    RecordIndex index{ShortlistRecord::kFile, fieldOffset<ShortlistRecord>("bandId")};
};

TEST_F(RecordIndexTest, FollowsEveryWrite) {
    put(1, 7);
    put(2, 8);
    put(3, 7);
    EXPECT_EQ(of(7), (std::vector<std::int32_t>{1, 3}));
    put(1, 8);  // a record changes hands
    put(6, 7);  // written beyond the end: records 4 and 5 are empty
    EXPECT_EQ(of(7), (std::vector<std::int32_t>{3, 6}));
    EXPECT_EQ(of(8), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(of(0), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(of(9).empty());
}

TEST_F(RecordIndexTest, ALongRunOfWritesOrAReopenIsFollowed) {
    put(1, 7);
    EXPECT_EQ(of(7), (std::vector<std::int32_t>{1}));
    for (int i = 0; i < 1000; ++i) put(2 + i % 10, static_cast<Integer>(i % 3));
    put(1, 5);
    EXPECT_TRUE(of(7).empty());
    EXPECT_EQ(of(5), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(of(0).size() + of(1).size() + of(2).size(), 10u);

    // Long runs that leave most records as they were, or move most of them.
    for (int i = 0; i < 300; ++i) put(3, 9);
    put(12, 9);
    EXPECT_EQ(of(9), (std::vector<std::int32_t>{3, 12}));
    EXPECT_EQ(of(5), (std::vector<std::int32_t>{1}));
    for (int i = 0; i < 300; ++i) put(2 + i % 11, 4);
    EXPECT_EQ(of(4), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(of(9).empty());
    EXPECT_EQ(of(5), (std::vector<std::int32_t>{1}));

    store.close(ShortlistRecord::kFile);
    EXPECT_TRUE(of(5).empty());  // no file open, nothing listed
    std::filesystem::resize_file(dir.path() / "shortlist.wrk", 8);  // only record 1 is left
    open();
    EXPECT_EQ(of(5), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(of(0).empty());
}

class TextIndexTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open() { store.open(AlbumNameRecord::kFile, dir.path() / "names.wrk", AlbumNameRecord::kLength); }
    void put(std::int32_t n, std::string_view title) {
        AlbumNameRecord a;
        a.id = static_cast<Integer>(n);
        a.title = title;
        store.write(AlbumNameRecord::kFile, n, a);
    }
    bool holds(std::string_view text) { return index.holds(store, text); }

    TempDir dir;
    RecordStore store;
    TextIndex index{AlbumNameRecord::kFile, fieldOffset<AlbumNameRecord>("title"), decltype(AlbumNameRecord::title)::size()};
};

TEST_F(TextIndexTest, KnowsTheTextsTheRecordsHoldAsTheyChange) {
    put(1, "Night Glass");
    put(2, "Harbour");
    EXPECT_TRUE(holds("Night Glass"));
    EXPECT_FALSE(holds("night glass"));  // letter case counts
    EXPECT_FALSE(holds("Nothing"));

    // Texts are compared trimmed: blanks of either end, NULs among them, do not count.
    AlbumNameRecord padded;
    padded.title.bytes.fill('\0');
    const std::string raw = "  Tide";
    std::copy(raw.begin(), raw.end(), padded.title.bytes.begin());
    store.write(AlbumNameRecord::kFile, 3, padded);
    EXPECT_TRUE(holds("Tide"));

    // A record renamed; the same text on two records, one renamed.
    put(2, "Lantern");
    EXPECT_FALSE(holds("Harbour"));
    EXPECT_TRUE(holds("Lantern"));
    put(4, "Lantern");
    EXPECT_EQ(index.count(store, "Lantern"), 2);
    put(2, "Quay");
    EXPECT_EQ(index.count(store, "Lantern"), 1);
    EXPECT_TRUE(holds("Lantern"));
    put(4, "Quay");
    EXPECT_FALSE(holds("Lantern"));

    // Written beyond the end: the records before it are empty, blank texts.
    EXPECT_FALSE(holds(""));
    put(7, "Far Out");
    EXPECT_TRUE(holds("Far Out"));
    EXPECT_TRUE(holds(""));

    // More writes than the file remembers, one of them a rename, and records added.
    for (int i = 0; i < 400; ++i) put(1 + i % 3, i % 2 ? "Quay" : "Tide");
    put(5, "Afterglow");
    put(9, "Last");
    EXPECT_FALSE(holds("Night Glass"));
    EXPECT_FALSE(holds("Lantern"));
    EXPECT_TRUE(holds("Afterglow"));
    EXPECT_TRUE(holds("Last"));
    EXPECT_TRUE(holds(""));  // record 8

    // A reopened file is read afresh; no file open holds nothing.
    store.close(AlbumNameRecord::kFile);
    EXPECT_FALSE(holds("Last"));
    std::filesystem::resize_file(dir.path() / "names.wrk", AlbumNameRecord::kLength);
    open();
    EXPECT_FALSE(holds("Last"));
    EXPECT_FALSE(holds(""));
    EXPECT_TRUE(holds("Quay"));  // record 1's last title
    EXPECT_FALSE(holds("Tide"));
}

}  // namespace
}  // namespace vm
