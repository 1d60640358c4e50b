// The rival labels' records: starting material, the album falling due, its
// tracks, the studio, the news, and the singles of an album.
#include "industry/rivalrecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/dispatch.h"
#include "industry/rival_world.h"
#include "production/business.h"
#include "production/songs.h"

namespace vm {
namespace {

// Fixture with one rival label, one city in one country, one album-name record and one song-name
// record, so a planned album gets its title, its news text gets a place, and an untitled song gets
// a name; the helpers below add bands, studios, songs and albums straight into the store.
class RivalRecordingTest : public rivaltest::RivalWorld {
protected:
    // The city and country written here are what the news text names ("Leeds, England"), and the
    // name records are what the album title and renamed songs come from.
    void SetUp() override {
        RivalWorld::SetUp();
        rival = addLabel("Northlight Discs");
        CityRecord c;
        c.id = 1;
        c.name = "Leeds";
        c.countryId = 1;
        g().store.write(kCityFile, 1, c);
        CountryRecord n;
        n.id = 1;
        n.name = "England";
        g().store.write(kCountryFile, 1, n);
        AlbumNameRecord a;
        a.id = 1;
        a.styleId = 1;
        a.title = "Harbour Lights";
        g().store.write(kNewAlbumFile, 1, a);
        SongNameRecord s;
        s.id = 1;
        s.title = "Paper Moon";
        s.styleId = 1;
        g().store.write(kNewSongFile, 1, s);
    }
    // A band of the rival whose quality (popularity in its best market) is q.
    Integer rivalBand(Byte q, const char* name = "The Lantern Drift") {
        // Reputation is set only in the first market, so q alone is the band's best popularity;
        // professionalism is set to 100 for every band.
        const Integer b = addBand(name);
        edit<BandRecord>(b, [&](BandRecord& r) {
            r.labelId = rival;
            r.reputation = {q, 0, 0, 0, 0};
            r.professionalism = 100;
        });
        return b;
    }
    // Ids come from nextRecord, so studios are numbered in the order they are added; an open
    // studio is flagged -1 and a closed one 0.
    Integer studio(Byte quality, bool open = true) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        b.name = "Foundry Rooms";
        b.businessType = kStudio;
        b.cityId = 1;
        b.quality = quality;
        b.openFlag = open ? -1 : 0;
        put(b);
        return b.id;
    }
    // Quality and commerciality get the same rating, so one number ranks the song; the default
    // disc id kSongAvailable leaves it free to be picked.
    Long song(Integer band, Byte rating, Integer disc = kSongAvailable, const char* title = "Song") {
        SongRecord s;
        s.id = nextRecord(g(), kSongFile);
        s.title = title;
        s.bandId = band;
        s.quality = s.commerciality = rating;
        s.discId = disc;
        put(s);
        return s.id;
    }
    // A song counts as released once its first territory disc id is set; the single test uses this
    // to mark album tracks as already out.
    void releaseSong(Long s) { edit<SongRecord>(s, [](SongRecord& r) { r.territoryDiscIds[0] = 99; }); }
    // With daysAgo at -1 every release date stays unset; otherwise only release date 1 is dated,
    // daysAgo before today.
    Integer album(Integer band, std::vector<Long> songs, int daysAgo = -1) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = "Old Album";
        d.discType = 0;
        d.bandId = band;
        d.labelId = rival;
        for (Date& r : d.releaseDates) r = notSetDate();
        if (daysAgo >= 0) d.releaseDates[1] = addDays(today, -daysAgo);
        d.trackCount = static_cast<Byte>(songs.size());
        for (std::size_t i = 0; i < songs.size(); ++i) d.songIds[i] = songs[i];
        put(d);
        return d.id;
    }
    // Records come back in file order, so back() is the disc written last.
    std::vector<DiscRecord> discs() { return records<DiscRecord>(kDiscFile); }
    Integer rival = 0;
};

// Budget by quality: under 30 gets 4, 30 to 49 gets 3, 50 to 59 gets 2, 60 to 79 gets 1, 80 and up
// gets 0; a band whose album came out 230 days ago is skipped and keeps 9, while 231 days ago
// starts.
TEST_F(RivalRecordingTest, TuesdayStartsMaterialAfter230DaysWithABudgetByQuality) {
    struct Case {
        Byte q;
        int releasedDaysAgo;  // -1: never released
        bool starts;
        Byte budget;
    } cases[] = {
        {29, -1, true, 4}, {30, -1, true, 3}, {49, -1, true, 3}, {50, 231, true, 2},
        {60, -1, true, 1}, {80, -1, true, 0}, {100, -1, true, 0}, {70, 230, false, 9},
    };
    std::vector<Integer> bands;
    for (const Case& c : cases) {
        const Integer b = rivalBand(c.q);
        // A budget of 9 lies outside every value the step sets, so an untouched band is easy to
        // tell apart.
        edit<BandRecord>(b, [](BandRecord& r) { r.materialBudget = 9; });
        if (c.releasedDaysAgo >= 0) album(b, {}, c.releasedDaysAgo);
        bands.push_back(b);
    }
    // Neither the player's band nor an unsigned band may be started.
    const Integer players = addBand("Player's Own");
    edit<BandRecord>(players, [&](BandRecord& r) { r.labelId = player; });
    const Integer unsigned_ = addBand("Nobody's");

    computerRecordAlbum(g());

    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandRecord b = get<BandRecord>(bands[i]);
        EXPECT_EQ(b.albumState, cases[i].starts ? 1 : 0) << "q " << int(cases[i].q);
        EXPECT_EQ(b.materialBudget, cases[i].budget) << "q " << int(cases[i].q);
    }
    EXPECT_EQ(get<BandRecord>(players).albumState, 0);
    EXPECT_EQ(get<BandRecord>(unsigned_).albumState, 0);
}

// The count of written songs at which an album falls due follows a quarter of q rounded: 42 gives
// 10.5 and needs 10, 43 gives 10.75 and needs 11; q 90 falls due at 20 rather than 22 or 23. State
// 2 marks the album as due.
TEST_F(RivalRecordingTest, AnAlbumFallsDueAtAQuarterOfTheBandsQuality) {
    studio(50);
    struct Case {
        Byte q;
        Long written;
        bool due;
    } cases[] = {
        {43, 10, false}, {43, 11, true}, {90, 19, false}, {90, 20, true}, {42, 10, true}, {42, 9, false},
    };
    std::vector<Integer> bands;
    for (const Case& c : cases) {
        const Integer b = rivalBand(c.q);
        edit<BandRecord>(b, [&](BandRecord& r) { r.albumProgress = c.written; });
        // Each band has twelve available songs rated 60, and the studio above exists, so only the
        // written count varies.
        for (int i = 0; i < 12; ++i) song(b, 60);
        bands.push_back(b);
    }
    computerCheckAlbumProgress(g());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandRecord b = get<BandRecord>(bands[i]);
        EXPECT_EQ(b.albumState, cases[i].due ? 2 : 0) << "q " << int(cases[i].q) << ", " << cases[i].written;
    }
}

// Best 63: the threshold is 50, so the 14 songs above it make the album, in
// song order; the two at 50 and the songs past the first 50 are set aside.
TEST_F(RivalRecordingTest, TheAlbumTakesTheSongsAboveFourFifthsOfTheBestInSongOrder) {
    studio(50);
    const Integer b = rivalBand(50);
    std::vector<Long> above;
    // Thirteen songs rated 51 to 55; with the 63 below as best, four fifths is 50.4, so the
    // threshold is 50 and all of these clear it.
    for (int i = 0; i < 13; ++i) above.push_back(song(b, static_cast<Byte>(51 + i % 5)));
    const Long at50 = song(b, 50);
    above.push_back(song(b, 63, kSongAvailable, "Untitled"));
    const Long other50 = song(b, 50);
    // Another band's 90 would raise the threshold to 72 if it were counted.
    song(rivalBand(50, "Other Band"), 90);  // not this band's
    // computerPlanAlbum works on the band held in g().buf.band, so the band must be loaded first.
    g().store.read(kBandFile, b, g().buf.band);

    computerPlanAlbum(g());

    const DiscRecord d = discs().back();
    EXPECT_EQ(d.bandId, b);
    EXPECT_EQ(d.labelId, rival);
    EXPECT_EQ(d.discType, 0);
    EXPECT_EQ(d.picture.str(), "none.jpg");
    EXPECT_EQ(d.title.str(), "Harbour Lights");
    ASSERT_EQ(d.trackCount, 14);
    EXPECT_TRUE(std::is_sorted(d.songIds.begin(), d.songIds.begin() + 14));
    EXPECT_EQ(std::set<Long>(d.songIds.begin(), d.songIds.begin() + 14), std::set<Long>(above.begin(), above.end()));
    for (Long s : above) EXPECT_EQ(get<SongRecord>(s).discId, d.id);
    // The song that was "Untitled" takes the title from the song-name record.
    EXPECT_EQ(get<SongRecord>(above.back()).title.str(), "Paper Moon");
    EXPECT_EQ(get<SongRecord>(at50).discId, kSongSetAside);
    EXPECT_EQ(get<SongRecord>(other50).discId, kSongSetAside);
    EXPECT_GT(d.quality, 50);
    EXPECT_EQ(d.studioId, 1);
    const BandRecord after = get<BandRecord>(b);
    EXPECT_EQ(after.albumState, 2);
    // While recording, albumProgress holds the new disc's id instead of a song count.
    EXPECT_EQ(after.albumProgress, d.id);
    // Fourteen tracks give 28 recording-session entries.
    EXPECT_EQ(entries(kRecordingSession).size(), 28u);
}

TEST_F(RivalRecordingTest, FewSongsNoSongsAndNoStudio) {
    const Integer few = rivalBand(50, "Few Songs");
    // Eight songs rated 40 to 47: the best, 47, puts four fifths at 37.6, so all eight make the
    // album.
    for (int i = 0; i < 8; ++i) song(few, static_cast<Byte>(40 + i));
    const Integer none = rivalBand(50, "No Songs");
    // This band's only song already sits on disc 3, so it has nothing to record.
    song(none, 70, 3);  // on a disc already

    // Without a studio nothing is touched.
    g().store.read(kBandFile, few, g().buf.band);
    computerPlanAlbum(g());
    EXPECT_TRUE(discs().empty());
    // Song 1 is the first of the "Few Songs" band's songs, still available.
    EXPECT_EQ(get<SongRecord>(1).discId, kSongAvailable);

    studio(50);
    g().store.read(kBandFile, none, g().buf.band);
    computerPlanAlbum(g());
    EXPECT_TRUE(discs().empty());

    g().store.read(kBandFile, few, g().buf.band);
    computerPlanAlbum(g());
    ASSERT_EQ(discs().size(), 1u);
    EXPECT_EQ(discs()[0].trackCount, 8);
}

// A band of quality q takes an open studio within a tenth of it (halves to
// even); after 100 draws the first studio drawn, whatever it is.
TEST_F(RivalRecordingTest, TheStudioIsWithinATenthOfTheBandsQuality) {
    struct Case {
        Byte q;
        std::vector<Byte> qualities;
        std::set<Byte> accepted;
    } cases[] = {
        {50, {44, 45, 55, 56}, {45, 55}},
        {5, {3, 4, 6, 7}, {4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.q));
        // A fresh business file per case, so studios from the previous case cannot be drawn.
        g().store.open(kBusinessFile, g().folders.writable("business" + std::to_string(c.q) + ".wrk"), BusinessRecord::kLength);
        for (Byte q : c.qualities) studio(q);
        // A closed studio at exactly the band's quality must never be taken while open ones
        // qualify.
        studio(c.q, false);  // being built
        const Integer b = rivalBand(c.q);
        // Twenty seeds vary the draw; each must land in range. For q 5 the bounds are 4.5 and 5.5,
        // rounded half to even to 4 and 6.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            g().rng.seed(seed);
            g().store.read(kBandFile, b, g().buf.band);
            g().buf.disc = DiscRecord{};
            g().buf.disc.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
            g().buf.disc.bandId = b;
            g().buf.disc.discType = 1;
            g().buf.disc.trackCount = 1;
            ASSERT_TRUE(computerBookStudio(g()));
            EXPECT_TRUE(c.accepted.contains(g().buf.business.quality)) << int(g().buf.business.quality);
        }
    }
    // Only a studio far off the band's standing, among other businesses.
    g().store.open(kBusinessFile, g().folders.writable("business-far.wrk"), BusinessRecord::kLength);
    // A non-studio business of type 1 that is open, beside a closed studio at 99 that is far from
    // quality 20.
    BusinessRecord plant;
    plant.id = 1;
    plant.businessType = 1;
    plant.openFlag = -1;
    put(plant);
    const Integer far = studio(99, false);
    const Integer b = rivalBand(20);
    g().store.read(kBandFile, b, g().buf.band);
    g().buf.disc = DiscRecord{};
    g().buf.disc.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
    g().buf.disc.bandId = b;
    g().buf.disc.discType = 1;
    g().buf.disc.trackCount = 1;
    // No studio qualifies, so after the draws give out the first studio drawn is taken, closed as
    // it is.
    ASSERT_TRUE(computerBookStudio(g()));
    EXPECT_EQ(g().buf.disc.studioId, far);
}

// The player hears of a rival's recording for a band on the player's
// shortlist or of world fame above 90.
TEST_F(RivalRecordingTest, NewsOnlyForFollowedOrFamousBands) {
    studio(90);
    struct Case {
        Byte fame;
        bool followed;
        int members;
        bool told;
    } cases[] = {{90, false, 4, false}, {91, false, 4, true}, {40, true, 1, true}};
    for (const Case& c : cases) {
        const std::int32_t before = nextRecord(g(), kNewsFile);
        // A single member makes the text singular: "announces", "she", "her".
        const Integer b = addBand("Mara Quill", c.members);
        edit<BandRecord>(b, [&](BandRecord& r) {
            r.labelId = rival;
            r.reputation = {c.fame, c.fame, c.fame, c.fame, c.fame};
        });
        // Being on the player's shortlist is enough for news even at fame 40.
        if (c.followed) shortlist(player, b);
        for (int i = 0; i < 10; ++i) song(b, 70);
        g().store.read(kBandFile, b, g().buf.band);
        computerPlanAlbum(g());
        // News is told only when a record is added to the news file during planning.
        EXPECT_EQ(nextRecord(g(), kNewsFile) > before, c.told) << "fame " << int(c.fame);
    }
    const auto items = news();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].headline.str(), "Mara Quill announce new album.");
    EXPECT_EQ(items[0].text.str(),
              "Mara Quill today announced that they have finalised the tracklist for their forthcoming album "
              "entitled Harbour Lights and will be beginning the recording stage at Foundry Rooms in Leeds, England "
              "in two weeks.");
    EXPECT_EQ(items[1].headline.str(), "Mara Quill announces new album.");
    EXPECT_NE(items[1].text.str().find("that she has finalised the tracklist for her forthcoming"), std::string::npos);
}

// The next single of an album: made when the best song left rates at least
// the best song divided by 1.2, fewer than five songs are out and one is not.
TEST_F(RivalRecordingTest, TheNextSingleOfAnAlbum) {
    studio(50);
    struct Case {
        Byte candidate;
        int released;  // of the album's songs, the best first
        bool made;
    } cases[] = {{59, 1, true}, {58, 1, false}, {59, 5, false}, {59, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.candidate) << ", " << c.released << " out");
        const Integer b = rivalBand(50);
        // The album's best track is rated 70, so a candidate needs 70 / 1.2 = 58.33 or more: 59
        // qualifies, 58 does not.
        std::vector<Long> tracks = {song(b, 70, 0)};
        for (int i = 0; i < 5; ++i) tracks.push_back(song(b, i == 0 ? c.candidate : 40, 0));
        const Integer a = album(b, tracks);
        // Songs are released best first; with five out no single is made, and with six there is
        // none left.
        for (int i = 0; i < c.released; ++i) releaseSong(tracks[static_cast<std::size_t>(i)]);
        // A free song rated 30, on no disc, becomes the B-side.
        const Long freeSong = song(b, 30);
        const std::size_t before = discs().size();
        ScheduleEntry e;
        e.entryType = kRivalReleasePlanning;
        e.bandId = b;
        e.discId = a;
        // computerPlanSingle reads its band and album from the schedule entry in the buffer.
        g().buf.schedule = e;
        computerPlanSingle(g());
        ASSERT_EQ(discs().size(), before + (c.made ? 1 : 0));
        if (!c.made) continue;
        const DiscRecord s = discs().back();
        EXPECT_EQ(s.discType, 1);
        EXPECT_EQ(s.trackCount, 3);
        // The lead is the candidate, and the single takes its title and quality of 59 from it.
        EXPECT_EQ(s.songIds[0], tracks[1]);
        EXPECT_EQ(s.title.str(), "Song");
        // A B-side from the band's free songs, then the album's weakest track.
        EXPECT_EQ(s.songIds[1], freeSong);
        // The album's weakest track: the four at 40 tie, and the first of them, tracks[2], is
        // taken.
        EXPECT_EQ(s.songIds[2], tracks[2]);
        EXPECT_EQ(s.quality, 59);
        EXPECT_EQ(s.studioId, 1);
        // The single is planned with its first release date left at serial 0.
        EXPECT_EQ(s.releaseDates[0].serial, 0.0);
    }
}

// The Tuesday and Monday steps over a band that is the player's or unsigned
// do nothing; a band of the player's is never planned a single either.
TEST_F(RivalRecordingTest, ThePlayersBandsAreLeftAlone) {
    studio(50);
    const Integer b = addBand("Player's Own");
    // Twenty written songs would make a rival's album due, but this band is the player's.
    edit<BandRecord>(b, [&](BandRecord& r) { r.labelId = player, r.albumProgress = 20; });
    for (int i = 0; i < 20; ++i) song(b, 60);
    computerCheckAlbumProgress(g());
    EXPECT_TRUE(discs().empty());
    // The helper files this album under the rival label, yet it is the band's label that keeps the
    // single from being planned.
    const Integer a = album(b, {song(b, 70, 0), song(b, 69, 0)});
    g().buf.schedule = ScheduleEntry{};
    g().buf.schedule.bandId = b;
    g().buf.schedule.discId = a;
    computerPlanSingle(g());
    // Only the album added above is on file; no single was added.
    EXPECT_EQ(discs().size(), 1u);
}

}  // namespace
}  // namespace vm
