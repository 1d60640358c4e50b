// The album workflow (committing, marking, finalising, naming) and the
// pending single with its A-side and B-sides.
#include "production/albums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "production/business.h"
#include "production/songgrid.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Artist 1 belongs to band 2. Band 1 has four members and band 2 has one, both of style 3. Band 1
// is loaded into the band buffer, so helpers that read g().buf.band act on band 1 unless a test
// reloads it.
class AlbumsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        ArtistRecord a;
        a.id = 1;
        a.forename = "Maren";
        a.bandId = 2;
        g().store.write(kArtistFile, 1, a);
        band(1, "The Quiet Hours", 3, 4);
        band(2, "Maren Solo", 3, 1);
        g().store.read(kBandFile, 1, g().buf.band);
    }
    // Every band is placed on label 7, which the disc checks expect to be copied. A one-member
    // band gets artist 1 as its first member; larger bands get member id 0.
    void band(Integer id, const char* name, Byte style, Byte members) {
        BandRecord b;
        b.id = id;
        b.name = name;
        b.styleId = style;
        b.labelId = 7;
        b.memberCount = members;
        b.memberIds[0] = members == 1 ? 1 : 0;
        g().store.write(kBandFile, id, b);
    }
    // The song's discId holds its state, either a state constant or, once the song is used, the
    // disc's record number. Commerciality is set equal to quality. The returned value is the new
    // record's number.
    Long song(Integer bandId, Byte quality, Integer state = kSongAvailable, const char* title = "A Song") {
        SongRecord s;
        s.title = title;
        s.bandId = bandId;
        s.quality = quality;
        s.commerciality = quality;
        s.discId = state;
        return appendRecord(g(), kSongFile, s);
    }
    // The disc's id is its record number. Setting a picture is what later tests treat as a
    // finished disc.
    Integer finishedDisc(const char* title, const char* picture = "none.jpg") {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = title;
        d.picture = picture;
        d.bandId = 1;
        g().store.write(kDiscFile, d.id, d);
        return d.id;
    }
    // Adds a title to the pool of album names, tied to a style id.
    void albumTitle(Byte style, const char* title) {
        AlbumNameRecord t;
        t.id = static_cast<Integer>(nextRecord(g(), kNewAlbumFile));
        t.styleId = style;
        t.title = title;
        g().store.write(kNewAlbumFile, t.id, t);
    }
    // Reads record n straight from the store rather than from a game buffer, so each check sees
    // what was written.
    template <class R>
    R stored(int file, Long n) {
        R r;
        g().store.read(file, n, r);
        return r;
    }
};

// Finalising is allowed only for 10 to 15 marked songs; the cases probe both edges of that range.
TEST_F(AlbumsTest, FinaliseFollowsTheMarkedCount) {
    struct Case {
        int marked;
        bool enabled;
    } cases[] = {{0, false}, {9, false}, {10, true}, {15, true}, {16, false}};
    for (const Case& c : cases) EXPECT_EQ(checkFinalise(c.marked), c.enabled) << c.marked;
}

TEST_F(AlbumsTest, MarksToggleOnTheirRowsAndFollowThemThroughASort) {
    std::vector<Long> songs;
    // Sixteen songs of band 1, with qualities 30 to 45 in order.
    for (int k = 0; k < 16; ++k) songs.push_back(song(1, static_cast<Byte>(30 + k)));
    BrowseGrid grid = fillSongGrid(g(), kSongsAvailable, kAlbumProgressSongColumns);
    ASSERT_EQ(grid.rows.size(), 16u);
    ASSERT_EQ(grid.headers[0], "Added?");
    int marked = 0;
    // toggleAlbumMark returns +1 for a mark and -1 for an unmark, so the running sum stays the
    // marked count.
    for (int r = 0; r < 9; ++r) marked += toggleAlbumMark(grid, r);
    EXPECT_FALSE(checkFinalise(marked));
    marked += toggleAlbumMark(grid, 9);
    EXPECT_TRUE(checkFinalise(marked));
    for (int r = 10; r < 16; ++r) marked += toggleAlbumMark(grid, r);
    EXPECT_EQ(marked, 16);
    EXPECT_FALSE(checkFinalise(marked));
    // Unmarking row 3 takes the count from 16 to 15, back inside the range, and blanks its mark
    // cell.
    marked += toggleAlbumMark(grid, 3);
    EXPECT_EQ(grid.rows[3][0], "");
    EXPECT_TRUE(checkFinalise(marked));
    // Rows past the end and negative rows change nothing and return 0.
    EXPECT_EQ(toggleAlbumMark(grid, 16), 0) << "a row outside the grid";
    EXPECT_EQ(toggleAlbumMark(grid, -1), 0);

    // Sorted by quality, best first: the unmarked song keeps its blank cell
    // and the tracklist runs down the sorted rows.
    sortSongGrid(g(), grid, 3);
    // The grid is sorted twice on column 3; the expectations below are for the order after the
    // second sort.
    sortSongGrid(g(), grid, 3);
    std::vector<Long> expected;
    // Expected tracklist: songs 15 down to 0, best quality first, leaving out the unmarked song 3.
    for (int k = 15; k >= 0; --k)
        if (songs[static_cast<std::size_t>(k)] != songs[3]) expected.push_back(songs[static_cast<std::size_t>(k)]);
    EXPECT_EQ(markedAlbumSongs(grid), expected);
    // Best first puts quality 45 on row 0, so song 3, of quality 33, lands on row 12.
    EXPECT_EQ(grid.rows[12][0], "") << "the unmarked song sits where the sort put it";
    const Integer album = finaliseAlbumTracklist(g(), markedAlbumSongs(grid));
    // The album's first track is the first marked row, the quality-45 song.
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, album).songIds[0], songs[15]);
}

// Studio 1 supplies the studio name in the text. The disc buffer's discType 0 yields album wording
// and 1 yields single wording.
TEST_F(AlbumsTest, RecordingProgressCountsTheTracks) {
    BusinessRecord studio;
    studio.id = 1;
    studio.name = "Harbour Rooms";
    studio.businessType = kStudio;
    g().store.write(kBusinessFile, 1, studio);
    DiscRecord& d = g().buf.disc;
    d.discType = 0;
    d.studioId = 1;
    d.trackCount = 12;
    d.tracksRecorded = 5;
    EXPECT_EQ(recordingProgressTitle(g()), "Album Progress");
    EXPECT_EQ(recordingProgressText(g()),
              "The Quiet Hours are currently in Harbour Rooms recording their forthcoming album. So far they have "
              "completed recording on 5 of a total of 12 tracks.");
    // The one-member band switches the text to "is", "her" and "she has".
    g().store.read(kBandFile, 2, g().buf.band);
    d.discType = 1;
    d.trackCount = 3;
    d.tracksRecorded = 0;
    EXPECT_EQ(recordingProgressTitle(g()), "Single Progress");
    EXPECT_EQ(recordingProgressText(g()),
              "Maren Solo is currently in Harbour Rooms recording her forthcoming single. So far she has completed "
              "recording on 0 of a total of 3 tracks.");
}

TEST_F(AlbumsTest, CommittingTheBandAsksAndStoresTheBudget) {
    EXPECT_EQ(workOnAlbumText(g()),
              "Are you sure you want The Quiet Hours to dedicate all their free time to working on material for a "
              "new album?");
    g().buf.band.albumProgress = 3;
    // A non-zero albumProgress adds the count of tracks already written.
    EXPECT_EQ(workOnAlbumText(g()),
              "Are you sure you want The Quiet Hours to dedicate all their free time to working on material for a "
              "new album? So far, although they have written 3 track(s) they have not been working full-time on "
              "material.");
    // rfind with position 0 only matches at the start, so this checks the text's opening words.
    EXPECT_EQ(materialBudgetText(g()).rfind("The band may wish to use material", 0), 0u);
    EXPECT_STREQ(materialBudgetCaption(kDefaultMaterialBudget), "Average");

    // Committing writes the budget and albumState 1 to band 1's stored record.
    commitBandToAlbum(g(), kDefaultMaterialBudget);
    const BandRecord b = stored<BandRecord>(kBandFile, 1);
    EXPECT_EQ(b.materialBudget, 2);
    EXPECT_EQ(b.albumState, 1);
}

TEST_F(AlbumsTest, FinalisingElevenOfTwelveSongsMakesTheAlbumInScreenOrder) {
    std::vector<Long> songs;
    // Band 1's songs have qualities 40 to 51; "theirs" belongs to band 2 and must stay untouched.
    for (int k = 0; k < 12; ++k) songs.push_back(song(1, static_cast<Byte>(40 + k)));
    const Long theirs = song(2, 50);
    // The grid was sorted: the marked rows run from the last song back.
    std::vector<Long> marked(songs.rbegin(), songs.rbegin() + 11);
    // Disc 1 already exists, so the new album must take record 2.
    finishedDisc("Older");

    // Nine songs are refused: 0 is returned and no disc record is added.
    EXPECT_EQ(finaliseAlbumTracklist(g(), std::vector<Long>(marked.begin(), marked.begin() + 9)), 0);
    EXPECT_EQ(nextRecord(g(), kDiscFile), 2) << "nine songs make no album";

    const Integer album = finaliseAlbumTracklist(g(), marked);
    ASSERT_EQ(album, 2);
    const DiscRecord d = stored<DiscRecord>(kDiscFile, album);
    EXPECT_EQ(d.trackCount, 11);
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(d.songIds[k], marked[k]) << k;
    // Track slots past the track count are left at zero.
    EXPECT_EQ(d.songIds[11], 0);
    EXPECT_EQ(d.picture.str(), "none.jpg");
    EXPECT_EQ(d.discType, 0);
    EXPECT_TRUE(d.title.blank());
    EXPECT_EQ(d.bandId, 1);
    EXPECT_EQ(d.labelId, 7);
    for (Date r : d.releaseDates) EXPECT_EQ(r, notSetDate());
    EXPECT_EQ(d.quality, 46);  // songs 41..51 average 46
    for (Long s : marked) EXPECT_EQ(stored<SongRecord>(kSongFile, s).discId, album);
    // Band 1's unmarked song is set aside; band 2's song keeps its available state.
    EXPECT_EQ(stored<SongRecord>(kSongFile, songs[0]).discId, kSongSetAside);
    EXPECT_EQ(stored<SongRecord>(kSongFile, theirs).discId, kSongAvailable);
    EXPECT_EQ(stored<BandRecord>(kBandFile, 1).albumState, 0) << "the band's state waits for the studio";
}

TEST_F(AlbumsTest, NamingSuggestsAFreeTitleOfTheBandsStyleAndKeepsWhatIsTyped) {
    finishedDisc("Taken");
    // Style 3 is band 1's style. "Taken" is used by disc 1 and "taken" differs only in case, so
    // the style-4 title is the only other pool entry.
    albumTitle(3, "Taken");
    albumTitle(3, "taken");  // letter case counts: this one is free
    albumTitle(4, "Wrong Style");
    const Integer album = finaliseAlbumTracklist(g(), {song(1, 50), song(1, 50), song(1, 50), song(1, 50),
                                                       song(1, 50), song(1, 50), song(1, 50), song(1, 50),
                                                       song(1, 50), song(1, 50)});
    // Twenty draws make a stray pick of a taken or wrong-style title likely to show if the choice
    // is random.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(generateAlbumName(g()), "taken");
    EXPECT_EQ(g().buf.disc.id, album) << "the disc buffer is kept";

    g().buf.albumName.title = "  Taken ";
    // Spaces around a typed title are ignored, so "  Taken " clashes with disc 1.
    EXPECT_FALSE(isAlbumNameFree(g()));
    g().buf.albumName.title = "Untaken";
    EXPECT_TRUE(isAlbumNameFree(g()));

    // No free title of the style: the last draw is given, whatever its style.
    g().buf.band.styleId = 9;
    const std::string fallback = generateAlbumName(g());
    EXPECT_TRUE(fallback == "Taken" || fallback == "taken" || fallback == "Wrong Style") << fallback;

    // A four-member band "suggest"; the solo band below "suggests" with Maren's name.
    EXPECT_EQ(finaliseAlbumText(g(), "Night Glass"),
              "Now the tracklist has been finalised the album is ready to be recorded, firstly a title for the album "
              "must be chosen. The band suggest Night Glass.");
    g().store.read(kBandFile, 2, g().buf.band);
    EXPECT_TRUE(finaliseAlbumText(g(), "Night Glass").ends_with(" chosen. Maren suggests Night Glass."));

    // Success gives an empty message and stores the title trimmed. A title already used elsewhere
    // is not refused here.
    EXPECT_EQ(nameAlbum(g(), "  Taken  "), "");
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, album).title.str(), "Taken") << "a title in use is accepted";

    // Nothing typed, or a character the records cannot hold: refused, the title kept.
    struct Case {
        const char* typed;
        const char* says;
    } refused[] = {{"", "Please enter a name for the album."},
                   {"   ", "Please enter a name for the album."},
                   {"\xC5\x81ucja", "The character \"\xC5\x81\" in the album name cannot be stored"}};
    for (const Case& c : refused) {
        // Each refusal's message starts with the expected text, and the stored title stays
        // "Taken".
        EXPECT_EQ(nameAlbum(g(), c.typed).rfind(c.says, 0), 0u) << c.typed;
        EXPECT_EQ(stored<DiscRecord>(kDiscFile, album).title.str(), "Taken");
    }
}

TEST_F(AlbumsTest, APendingSingleIsRebuiltInPlaceAndAbandonedWithoutItsBand) {
    // The A-side song is set aside, with quality 61; the B-side song is available.
    const Long aSide = song(1, 61, kSongSetAside, "First Light");
    const Long bSide = song(1, 40);
    finishedDisc("Album");
    g().store.read(kSongFile, aSide, g().buf.song);
    // The single is built from the song in the song buffer and goes to record 2, after disc 1.
    createSingleFromSong(g());
    const Integer single = pendingSingle(g());
    ASSERT_EQ(single, 2);
    DiscRecord d = stored<DiscRecord>(kDiscFile, single);
    EXPECT_EQ(d.title.str(), "First Light");
    EXPECT_EQ(d.discType, 1);
    EXPECT_EQ(d.trackCount, 3);
    EXPECT_EQ(d.songIds[0], aSide);
    EXPECT_EQ(d.bandId, 1);
    EXPECT_EQ(d.labelId, 7);
    EXPECT_FALSE(isDateSet(d.releaseDates[0]));
    EXPECT_EQ(stored<SongRecord>(kSongFile, aSide).discId, kSongSetAside) << "songs keep their state";

    // A B-side confirmed, then the player backs out and confirms the A-side again.
    d.songIds[1] = bSide;
    g().store.write(kDiscFile, single, d);
    // With a pending single, its A-side is read back into the song buffer and true is returned.
    ASSERT_TRUE(reloadSingleASide(g()));
    EXPECT_EQ(g().buf.song.id, aSide);
    // Building again from the same A-side rewrites record 2 rather than adding a disc, and clears
    // the B-side slot.
    createSingleFromSong(g());
    EXPECT_EQ(nextRecord(g(), kDiscFile), 3) << "one pending single";
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, single).songIds[1], 0);

    abandonPendingSingle(g());
    // Abandoning detaches the single by setting its bandId to 0; the record itself stays.
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, single).bandId, 0);
    g().store.read(kSongFile, bSide, g().buf.song);
    createSingleFromSong(g());
    EXPECT_EQ(pendingSingle(g()), single) << "the abandoned single's record is reused";

    // Once finished, the last disc is left alone.
    d = stored<DiscRecord>(kDiscFile, single);
    // Giving the single a picture finishes it. Abandon then leaves it, reload finds nothing, and a
    // new single goes to record 3.
    d.picture = "none.jpg";
    g().store.write(kDiscFile, single, d);
    abandonPendingSingle(g());
    EXPECT_EQ(stored<DiscRecord>(kDiscFile, single).bandId, 1);
    EXPECT_FALSE(reloadSingleASide(g()));
    createSingleFromSong(g());
    EXPECT_EQ(pendingSingle(g()), 3);
}

TEST_F(AlbumsTest, MaterialOptionsGiveTheBrowserModes) {
    // A-side options 0 and 1 give browser modes 5 and 4; B-side options 0 to 2 give modes 6 to 8.
    EXPECT_EQ(aSideMode(0), 5);
    EXPECT_EQ(aSideMode(1), 4);
    EXPECT_EQ(bSideMode(0), 6);
    EXPECT_EQ(bSideMode(1), 7);
    EXPECT_EQ(bSideMode(2), 8);
}

}  // namespace
}  // namespace vm
