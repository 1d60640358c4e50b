// Song quality and release state, setting songs aside, the song-title draw,
// a disc's quality from its tracks, and the B-sides of a rival's single.
#include "production/songs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class SongsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        band(1, 1);
        band(2, 2);
        ArtistRecord a;
        a.id = 1;
        a.bandId = 1;
        g().store.write(kArtistFile, 1, a);
        g().buf.artist = a;
    }
    void band(Integer id, Byte style) {
        BandRecord b;
        b.id = id;
        b.styleId = style;
        g().store.write(kBandFile, id, b);
        g().buf.band = b;
    }
    // Appends a song and returns its record number.
    Long song(Integer bandId, Byte quality, Byte commerciality, Integer state = kSongAvailable,
              const char* title = "A Song") {
        SongRecord s;
        s.title = title;
        s.bandId = bandId;
        s.quality = quality;
        s.commerciality = commerciality;
        s.discId = state;
        return appendRecord(g(), kSongFile, s);
    }
    SongRecord storedSong(Long n) {
        SongRecord s;
        g().store.read(kSongFile, n, s);
        return s;
    }
    // Appends a disc of the band with these tracks and returns its record number.
    Integer disc(Byte type, Integer bandId, const std::vector<Long>& tracks, Date released = notSetDate()) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.discType = type;
        d.bandId = bandId;
        d.trackCount = static_cast<Byte>(tracks.size());
        for (std::size_t k = 0; k < tracks.size(); ++k) d.songIds[k] = tracks[k];
        for (Date& r : d.releaseDates) r = notSetDate();
        d.releaseDates[0] = released;
        g().store.write(kDiscFile, d.id, d);
        return d.id;
    }
    DiscRecord storedDisc(Integer n) {
        DiscRecord d;
        g().store.read(kDiscFile, n, d);
        return d;
    }
    void title(const char* text, Byte style, Byte used) {
        SongNameRecord t;
        t.id = nextRecord(g(), kNewSongFile);
        t.title = text;
        t.styleId = style;
        t.timesUsed = used;
        g().store.write(kNewSongFile, t.id, t);
    }
    SongNameRecord storedTitle(Long n) {
        SongNameRecord t;
        g().store.read(kNewSongFile, n, t);
        return t;
    }
};

TEST_F(SongsTest, SongQualityRoundsHalvesToEvenAndReleaseNeedsADisc) {
    struct Case {
        Byte quality, commerciality, expected;
    } cases[] = {{50, 51, 50}, {51, 52, 52}, {0, 0, 0}, {100, 100, 100}, {100, 0, 50}};
    for (const Case& c : cases) {
        g().buf.song.quality = c.quality;
        g().buf.song.commerciality = c.commerciality;
        EXPECT_EQ(songQuality(g()), c.expected) << int(c.quality) << "+" << int(c.commerciality);
    }

    g().buf.song.territoryDiscIds = {0, 0, 0, 0, 0};
    EXPECT_FALSE(isSongReleased(g()));
    g().buf.song.territoryDiscIds = {0, 0, 0, 0, -1};
    EXPECT_FALSE(isSongReleased(g()));
    g().buf.song.territoryDiscIds = {0, 0, 0, 1, 0};
    EXPECT_TRUE(isSongReleased(g()));
}

TEST_F(SongsTest, DiscQualityAveragesAnAlbumsTracksAndCopiesASinglesASide) {
    // Ten tracks adding up to 505 (50.5) and to 515 (51.5).
    std::vector<Long> low, high;
    for (int k = 0; k < 10; ++k) {
        low.push_back(song(1, static_cast<Byte>(k == 0 ? 55 : 50), static_cast<Byte>(k == 0 ? 65 : 60)));
        high.push_back(song(1, static_cast<Byte>(k < 3 ? 55 : 50), static_cast<Byte>(k < 3 ? 65 : 60)));
    }
    g().store.read(kDiscFile, disc(0, 1, low), g().buf.disc);
    calculateDiscQuality(g());
    EXPECT_EQ(g().buf.disc.quality, 50);        // 505 / 10
    EXPECT_EQ(g().buf.disc.commerciality, 60);  // 605 / 10 = 60.5
    g().store.read(kDiscFile, disc(0, 1, high), g().buf.disc);
    calculateDiscQuality(g());
    EXPECT_EQ(g().buf.disc.quality, 52);        // 515 / 10
    EXPECT_EQ(g().buf.disc.commerciality, 62);  // 615 / 10 = 61.5

    // A single takes its A-side's values; an album without tracks gets 0.
    g().store.read(kDiscFile, disc(1, 1, {song(1, 33, 77), low[0]}), g().buf.disc);
    calculateDiscQuality(g());
    EXPECT_EQ(g().buf.disc.quality, 33);
    EXPECT_EQ(g().buf.disc.commerciality, 77);
    g().store.read(kDiscFile, disc(0, 1, {}), g().buf.disc);
    g().buf.disc.quality = 40;
    calculateDiscQuality(g());
    EXPECT_EQ(g().buf.disc.quality, 0);
    EXPECT_EQ(g().buf.disc.commerciality, 0);
    EXPECT_EQ(storedDisc(g().buf.disc.id).quality, 0) << "the caller writes the disc";
}

TEST_F(SongsTest, FinalisingSetsTheBandsAvailableSongsAside) {
    const Long mine = song(1, 50, 50);
    const Long onAlbum = song(1, 50, 50, 7);
    const Long theirs = song(2, 50, 50);
    const Long asideAlready = song(1, 50, 50, kSongSetAside);
    g().store.read(kBandFile, 1, g().buf.band);
    markBandSongsUsed(g());
    EXPECT_EQ(storedSong(mine).discId, kSongSetAside);
    EXPECT_EQ(storedSong(onAlbum).discId, 7);
    EXPECT_EQ(storedSong(theirs).discId, kSongAvailable);
    EXPECT_EQ(storedSong(asideAlready).discId, kSongSetAside);
}

// A title of the band's style is taken when the second draw (0 to 99) is
// above its use count: a title used 98 times only on a draw of 99. The draws
// are replayed with a generator seeded alike, in the order the rule makes them.
TEST_F(SongsTest, ATitleUsed98TimesIsTakenOnlyOnADrawOf99) {
    title("Glass Harbour", 1, 98);
    title("Other Style", 2, 0);
    int taken = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SongNameRecord t = storedTitle(1);
        t.timesUsed = 98;
        g().store.write(kNewSongFile, 1, t);

        Random replay(seed);
        bool expectTaken = false;
        for (int draw = 0; draw < 50 && !expectTaken; ++draw) {
            if (replay.below(2) + 1 != 1) continue;
            expectTaken = replay.below(100) == 99;
        }
        g().rng.seed(seed);
        pickSongTitle(g());
        EXPECT_EQ(storedTitle(1).timesUsed, expectTaken ? 99 : 98) << "seed " << seed;
        taken += expectTaken;
    }
    EXPECT_GT(taken, 0);
    EXPECT_EQ(g().buf.band.id, 1) << "the artist's band is read into the band buffer";
}

TEST_F(SongsTest, ATitleUsed99TimesIsNeverTakenAndTheLastDrawIsReturned) {
    title("Worn Out", 1, 99);
    for (int call = 0; call < 200; ++call) EXPECT_EQ(pickSongTitle(g()), "Worn Out");
    EXPECT_EQ(storedTitle(1).timesUsed, 99);

    // A fresh title of the style is given out and counted; one of another
    // style comes back only as the last draw.
    title("Fresh Paint", 1, 0);
    int fresh = 0;
    for (int call = 0; call < 40; ++call) fresh += pickSongTitle(g()) == "Fresh Paint";
    EXPECT_EQ(storedTitle(2).timesUsed, fresh);
    EXPECT_GT(fresh, 30);

    g().buf.artist.bandId = 2;  // a band of a style with no title
    SongNameRecord before = storedTitle(2);
    const std::string fallback = pickSongTitle(g());
    EXPECT_TRUE(fallback == "Worn Out" || fallback == "Fresh Paint") << fallback;
    EXPECT_EQ(storedTitle(2).timesUsed, before.timesUsed);
}

TEST_F(SongsTest, ARivalSinglesBSidesAreTheNewestAvailableSongs) {
    title("Paper Lanterns", 1, 0);
    const Long older = song(1, 40, 40);
    song(1, 40, 40, 3);  // on an album
    const Long untitled = song(1, 40, 40, kSongAvailable, "Untitled");
    const Long theirs = song(2, 40, 40);  // another band's
    const Long newest = song(1, 40, 40);
    const Integer single = disc(1, 1, {older});
    g().store.read(kDiscFile, single, g().buf.disc);
    Byte count = 9;
    pickSongsForDisc(g(), count);
    EXPECT_EQ(count, 2);
    const DiscRecord d = storedDisc(single);
    EXPECT_EQ(d.songIds[0], older);
    EXPECT_EQ(d.songIds[1], newest);
    EXPECT_EQ(d.songIds[2], untitled);
    EXPECT_EQ(storedSong(untitled).title.str(), "Paper Lanterns");
    EXPECT_EQ(storedSong(untitled).discId, kSongAvailable);
    EXPECT_EQ(storedSong(newest).title.str(), "A Song");

    // A band with one available song fills one slot.
    const Integer other = disc(1, 2, {song(2, 40, 40, 3)});
    g().store.read(kDiscFile, other, g().buf.disc);
    pickSongsForDisc(g(), count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(storedDisc(other).songIds[1], theirs);
    EXPECT_EQ(storedDisc(other).songIds[2], 0);
}

TEST_F(SongsTest, ChooseBSideTakesTheWeakestTracksOfTheLatestAlbum) {
    // An older album, then the latest: its weakest tracks are the second and
    // fourth (quality 30 each, the first of them wins the tie).
    disc(0, 1, {song(1, 1, 1)}, dateSerial(2001, 1, 1));
    const Long t1 = song(1, 60, 60), t2 = song(1, 30, 30), t3 = song(1, 70, 70), t4 = song(1, 20, 40);
    disc(0, 1, {t1, t2, t3, t4}, dateSerial(2003, 5, 5));
    const Long aSide = song(1, 50, 50);

    struct Case {
        Byte counter;
        Long slot1, slot2;
    } cases[] = {
        {0, t2, t4},  // both slots: the weakest, then the weakest of the rest
        {1, 0, t2},   // slot 2 only, nothing skipped
        {2, 0, 0},    // nothing to do
    };
    for (const Case& c : cases) {
        const Integer single = disc(1, 1, {aSide});
        g().store.read(kDiscFile, single, g().buf.disc);
        Byte counter = c.counter;
        chooseBSide(g(), counter);
        EXPECT_EQ(counter, 2);
        EXPECT_EQ(g().buf.disc.id, single) << "the single is back in the disc buffer";
        const DiscRecord d = storedDisc(single);
        EXPECT_EQ(d.songIds[0], aSide);
        EXPECT_EQ(d.songIds[1], c.slot1) << "counter " << int(c.counter);
        EXPECT_EQ(d.songIds[2], c.slot2) << "counter " << int(c.counter);
    }
}

TEST_F(SongsTest, ChooseBSideWithoutEnoughTracksStopsShort) {
    const Long only = song(1, 30, 30);
    disc(0, 1, {only}, dateSerial(2003, 5, 5));
    const Integer single = disc(1, 1, {song(1, 50, 50)});
    g().store.read(kDiscFile, single, g().buf.disc);
    Byte counter = 0;
    chooseBSide(g(), counter);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(storedDisc(single).songIds[1], only);
    EXPECT_EQ(storedDisc(single).songIds[2], 0);

    // A band with no album: nothing changes.
    const Integer lone = disc(1, 2, {song(2, 50, 50)});
    g().store.read(kDiscFile, lone, g().buf.disc);
    counter = 0;
    chooseBSide(g(), counter);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(g().buf.disc.id, lone);
}

}  // namespace
}  // namespace vm
