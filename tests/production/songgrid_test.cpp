// The song grid: which songs each mode lists, the cells of each column code,
// the disc buffer after a walk and the header sort.
#include "production/songgrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "production/songs.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

using V = std::vector<std::string>;

// Band 1 gets five songs covering each state, and band 2 gets one available song that no band-1
// mode may list. The album "Low Tide" holds Four, Five and One, and a later disc, "Single", holds
// Five. The band and the album are left in the buffers.
class SongGridTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        band(1, "Signal Harbour");
        band(2, "Quiet Engines");
        one = song("One", 1, kSongAvailable, "Tamsin", "Oake");
        // The writer "Unknown" has an empty surname. In the writer column it appears as "Unknown "
        // with a trailing space, while Three, with both names empty, shows "Unknown".
        two = song("Two", 1, kSongAvailable, "Unknown", "");
        three = song("Three", 1, kSongSetAside, "", "");
        four = song("Four", 1, 1, "Tamsin", "Oake", true);
        five = song("Five", 1, kSongSetAside, "Tamsin", "Oake");
        song("Six", 2, kSongAvailable, "Rafe", "Colley");
        album = disc("Low Tide", {four, five, one});
        // Because Five is on this newest disc, every NotOnLast mode leaves Five out of its list.
        disc("Single", {five});  // the newest disc
        g().store.read(kBandFile, 1, g().buf.band);
        g().store.read(kDiscFile, album, g().buf.disc);
    }
    void band(Integer id, const char* name) {
        BandRecord b;
        b.id = id;
        b.name = name;
        g().store.write(kBandFile, id, b);
    }
    Long song(const char* title, Integer bandId, Integer state, const char* first, const char* last,
              bool released = false) {
        SongRecord s;
        // The id is the next record number and the song is written at that record, so id and
        // position match. The hidden last column reports this same number.
        s.id = nextRecord(g(), kSongFile);
        s.title = title;
        s.bandId = bandId;
        s.discId = state;
        s.text1 = first;
        s.text2 = last;
        // The values come from the record number: song 1 shows 10% and 5%, and song 2 shows 20%
        // and 10%.
        s.quality = static_cast<Byte>(10 * s.id);
        s.commerciality = static_cast<Byte>(5 * s.id);
        if (released) s.territoryDiscIds[0] = 1;
        g().store.write(kSongFile, static_cast<std::int32_t>(s.id), s);
        return s.id;
    }
    Integer disc(const char* title, const std::vector<Long>& tracks) {
        DiscRecord d;
        // A disc's id is also its record number, so the album is found again through album.
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = title;
        d.bandId = 1;
        d.trackCount = static_cast<Byte>(tracks.size());
        for (std::size_t k = 0; k < tracks.size(); ++k) d.songIds[k] = tracks[k];
        g().store.write(kDiscFile, d.id, d);
        return d.id;
    }
    static V names(const BrowseGrid& grid, int column) {
        V out;
        for (const auto& r : grid.rows) out.push_back(r[static_cast<std::size_t>(column)]);
        return out;
    }
    Long one = 0, two = 0, three = 0, four = 0, five = 0;
    Integer album = 0;
};

TEST_F(SongGridTest, EachModeListsItsSongs) {
    struct Case {
        Byte mode;
        V listed;
    } cases[] = {
        {kSongsOfDisc, {"Four", "Five", "One"}},
        {kSongsAvailable, {"One", "Two (SW)"}},
        {kSongsUnreleased, {"One", "Two", "Three", "Five"}},
        {kSongsOfDiscUnreleased, {"Five", "One"}},
        {kSongsSetAsideNotOnLast, {"Three"}},
        {kSongsOfDiscNotOnLast, {"One"}},
        {kSongsUnreleasedNotOnLast, {"One", "Two", "Three"}},
        {9, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // The album is read again before each mode, so every case starts from the same disc
        // buffer.
        g().store.read(kDiscFile, album, g().buf.disc);
        const BrowseGrid grid = fillSongGrid(g(), c.mode, kSongBrowseColumns);
        EXPECT_EQ(names(grid, 0), c.listed);
        EXPECT_EQ(g().buf.band.id, 1) << "the band buffer is left alone";
    }
}

TEST_F(SongGridTest, ColumnsAndTheirTexts) {
    // Each row has one more cell than there are headers. The extra last cell is the song's record
    // number.
    const BrowseGrid progress = fillSongGrid(g(), kSongsAvailable, kAlbumProgressSongColumns);
    EXPECT_EQ(progress.headers, (V{"Added?", "Name", "Writer", "Quality", "Commerciality"}));
    EXPECT_EQ(progress.widths, (std::vector<int>{750, 2500, 2500, 1000, 1000}));
    ASSERT_EQ(progress.rows.size(), 2u);
    EXPECT_EQ(progress.rows[0], (V{"", "One", "Tamsin Oake", "10%", "5%", "1"}));
    EXPECT_EQ(progress.rows[1], (V{"", "Two (SW)", "Unknown ", "20%", "10%", "2"}));

    const BrowseGrid tracks = fillSongGrid(g(), kSongsOfDisc, kDiscTrackColumns);
    EXPECT_EQ(tracks.headers[0], "");
    EXPECT_EQ(names(tracks, 0), (V{"1", "2", "3"}));
    EXPECT_EQ(names(tracks, 5), (V{"4", "5", "1"})) << "the hidden record numbers";

    // These column codes are given directly. Code 66 shows "None" for every unreleased song.
    const BrowseGrid unreleased = fillSongGrid(g(), kSongsUnreleased, {61, 64, 65, 66});
    EXPECT_EQ(names(unreleased, 1), (V{"Tamsin Oake", "Unknown ", "Unknown", "Tamsin Oake"}));
    EXPECT_EQ(names(unreleased, 2), (V{"Signal Harbour", "Signal Harbour", "Signal Harbour", "Signal Harbour"}));
    EXPECT_EQ(names(unreleased, 3), (V{"None", "None", "None", "None"}));
    const BrowseGrid all = fillSongGrid(g(), kSongsOfDisc, {66});
    // Four is the only released song, and for it code 66 shows "Low Tide". The other tracks show
    // "None".
    EXPECT_EQ(names(all, 0), (V{"Low Tide", "None", "None"}));
}

TEST_F(SongGridTest, TheDiscBufferHoldsTheAlbumAgainAfterItsTracksAreTested) {
    // This mode reads other discs while testing the album's tracks against the newest disc.
    fillSongGrid(g(), kSongsOfDiscNotOnLast, kSongBrowseColumns);
    EXPECT_EQ(g().buf.disc.id, album);
    EXPECT_EQ(g().buf.disc.title.str(), "Low Tide");
}

TEST_F(SongGridTest, ABandWithNoAvailableSongsShowsAnEmptyGrid) {
    BandRecord b;
    // Band 3 has no songs, so the available mode has nothing to list for it.
    b.id = 3;
    g().buf.band = b;
    EXPECT_TRUE(fillSongGrid(g(), kSongsAvailable, kAlbumProgressSongColumns).rows.empty());
}

TEST_F(SongGridTest, HeaderClicksToggleTheOrder) {
    BrowseGrid grid = fillSongGrid(g(), kSongsUnreleased, kSongBrowseColumns);
    // The sort state is set to column 0 in order 1 before the first header click on another
    // column.
    g().sortColumn = 0;
    g().sortOrder = 1;
    // Column 2 holds quality. The first click sorts 10, 20, 30, 50 (One, Two, Three, Five), and a
    // second click on the same column reverses that order.
    sortSongGrid(g(), grid, 2);
    EXPECT_EQ(names(grid, 2), (V{"10%", "20%", "30%", "50%"}));
    sortSongGrid(g(), grid, 2);
    EXPECT_EQ(names(grid, 2), (V{"50%", "30%", "20%", "10%"}));
    // Switching to column 0 sorts the titles alphabetically, starting over from ascending.
    sortSongGrid(g(), grid, 0);
    EXPECT_EQ(names(grid, 0), (V{"Five", "One", "Three", "Two"}));
}

}  // namespace
}  // namespace vm
