// Media appearances: the scores, the effect on popularity and on the latest
// disc's potential, the type-17 handler, and the review the player reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "live/media.h"
#include "live/mediareview.h"
#include "live/media_world.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/energy.h"

using namespace vm;

namespace {

// Adds nothing to MediaWorldTest, so every test here uses its five countries, its pop styles and
// its outlet, disc and staging helpers.
class MediaTest : public MediaWorldTest {};

// mediaEffect returns a float, and 0.35f widened to double is 0.3499999940395355, not 0.35, so the
// effect must be compared as the float it is held in.
TEST_F(MediaTest, EffectIsHeldInSinglePrecision) {
    // q is a named Byte rather than a literal because mediaEffect takes it by reference; it is set
    // again before each call so no result depends on what an earlier call left in it.
    Byte q = 100;
    const float e = mediaEffect(50, 50, q);
    EXPECT_EQ(e, 0.35f);
    EXPECT_DOUBLE_EQ(static_cast<double>(e), 0.3499999940395355);
    q = 100;
    // At popularity 1, reach 100 and quality 100 give the top effect of +20, and quality 0 gives
    // its mirror of -20.
    EXPECT_EQ(mediaEffect(1, 100, q), 20.0f);
    q = 0;
    EXPECT_EQ(mediaEffect(1, 100, q), -20.0f);
}

// The worked cases: popularity a everywhere, an outlet of reach b in England,
// quality q; what the UK popularity and the promoted album's UK potential
// (from 50) move by.
TEST_F(MediaTest, EffectCases) {
    // a is the popularity in all five territories, b the outlet's reach, q the quality and aim the
    // promotion; pop is the expected move of reputation[0] and disc the expected move of the
    // album's potential[0].
    struct Case {
        Byte a, b, q, aim;
        int pop, disc;
    } cases[] = {
        {50, 50, 65, kPromoteAlbum, 0, 0},    {50, 50, 100, kPromoteAlbum, 0, 3},
        {50, 50, 100, kSelfPromotion, 1, 0},  {50, 50, 0, kPromoteAlbum, -1, -6},
        {20, 40, 100, kPromoteAlbum, 3, 28},  {20, 60, 90, kPromoteAlbum, 7, 40},
        {20, 60, 90, kSelfPromotion, 14, 0},  {80, 20, 100, kPromoteAlbum, 0, 0},
        {5, 100, 100, kPromoteAlbum, 20, 40}, {5, 100, 100, kSelfPromotion, 20, 0},
    };
    // In the rows shown, quality 65 moves nothing either way, and self promotion gets the
    // popularity move that album promotion passes to the disc: at 50/50/100 it is 1 against 0 and
    // +3.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << int(c.a) << " b " << int(c.b) << " q " << int(c.q) << " aim "
                                        << int(c.aim));
        // Each case builds its own band, album and outlet, so no case starts from what an earlier
        // one changed.
        const Integer b = addBand(rival);
        setPopularity(b, {c.a, c.a, c.a, c.a, c.a});
        // Released 30 days ago, this is the band's latest album, the disc kPromoteAlbum aims at.
        const Integer album = addReleased(0, b, addDays(today, -30));
        const Integer m = addOutlet(kRadioShow, kNational, kEngland, c.b);
        stage(b, m, kInterview, c.aim);
        // applyMediaEffect takes reach and quality by reference, so they are passed as copies and
        // the case row stays unchanged.
        Byte reach = c.b, quality = c.q;
        applyMediaEffect(g(), reach, quality);
        // England's continent maps to territory 0, so reputation[0] is the only popularity an
        // English national outlet can move.
        EXPECT_EQ(band(b).reputation[0] - c.a, c.pop);
        EXPECT_EQ(band(b).reputation[2], c.a) << "a national outlet reaches its own territory only";
        // Only the England figure of the disc's potential moves; the other territories stay at the
        // 50 that addReleased sets.
        EXPECT_EQ(disc(album).potential[0] - 50, c.disc);
        EXPECT_EQ(disc(album).potential[1], 50);
    }
}

// Scope decides which territories an outlet reaches: international means all five, national or
// local means only the country's own territory, and a country with no territory means none.
TEST_F(MediaTest, ReachOfOutletsByScopeAndCountry) {
    const Integer b = addBand(rival);
    setPopularity(b, {20, 20, 20, 20, 20});
    // International: every territory, judged on the world figure (20).
    stage(b, addOutlet(kTvShow, kInternational, kFrance, 40), kInterview, kSelfPromotion);
    // Popularity 20, reach 40 and quality 100 under self promotion raise each territory by 6.
    Byte reach = 40, q = 100;
    applyMediaEffect(g(), reach, q);
    EXPECT_EQ(band(b).reputation, (std::array<Byte, 5>{26, 26, 26, 26, 26}));
    // Local in Canada: North America only.
    stage(b, addOutlet(kTvShow, kLocal, kCanada, 20), kInterview, kSelfPromotion);
    // stage has already read the band into its buffer with the 26s, so the band is read again
    // after resetting to 20, or the next effect would start from 26.
    setPopularity(b, {20, 20, 20, 20, 20});
    g().store.read(kBandFile, b, g().buf.band);
    reach = 20;
    applyMediaEffect(g(), reach, q);
    // Canada's continent maps to territory 1, and reach 20 against popularity 20 gives e 0.35,
    // which moves that one figure by 1.
    EXPECT_EQ(band(b).reputation, (std::array<Byte, 5>{20, 21, 20, 20, 20}));
    // A country of no territory reaches none.
    stage(b, addOutlet(kTvShow, kNational, kNowhere, 100), kInterview, kSelfPromotion);
    // The band is not read again here: the buffer still holds the 20s and the 21 from the Canada
    // case, and nothing changes.
    reach = 100;
    applyMediaEffect(g(), reach, q);
    EXPECT_EQ(band(b).reputation, (std::array<Byte, 5>{20, 21, 20, 20, 20}));
}

// The outlets' territories kept in the game answer as outletTerritory does
// for each outlet, after every kind of change they rest on: an outlet's
// country or scope, an outlet added, a country's continent, a long run of
// writes and a reopened file.
TEST_F(MediaTest, KeptOutletTerritoriesFollowTheOutletsAndTheirCountries) {
    // One outlet of each kind of territory: international, a local English one, a national
    // Canadian one and one in a country whose continent maps to none.
    addOutlet(kTvShow, kInternational, kFrance);
    const Integer english = addOutlet(kRadioShow, kLocal, kEngland);
    addOutlet(kMagazine, kNational, kCanada);
    addOutlet(kNewspaper, kNational, kNowhere);
    // Compares the kept table with a fresh outletTerritory for every record, numbered from 1 up to
    // one below nextRecord.
    const auto check = [&](const char* change) {
        const std::vector<std::int8_t> kept = outletTerritories(g());
        std::vector<std::int8_t> fresh;
        for (std::int32_t n = 1; n < nextRecord(g(), kMediaFile); ++n) {
            // outletTerritory takes only the game, so each record is loaded into the media buffer
            // before it is asked.
            g().store.read(kMediaFile, n, g().buf.media);
            fresh.push_back(static_cast<std::int8_t>(outletTerritory(g())));
        }
        EXPECT_EQ(kept, fresh) << change;
    };
    check("as built");
    // In record order: -1 for the international outlet, territories 0 and 1 for England and
    // Canada, and -2 for the country without a territory.
    EXPECT_EQ(outletTerritories(g()), (std::vector<std::int8_t>{-1, 0, 1, -2}));
    MediaRecord m;
    // The record is changed and written straight to the store, so the kept table has to follow
    // plain writes and not only addOutlet.
    g().store.read(kMediaFile, english, m);
    m.countryId = kBrazil;
    g().store.write(kMediaFile, english, m);
    check("an outlet moved to another country");
    m.scope = kInternational;
    g().store.write(kMediaFile, english, m);
    check("an outlet gone international");
    addOutlet(kTvShow, kLocal, kFrance);
    check("an outlet added");
    // Writing Canada again with continent "O" changes the Canadian outlet's territory without any
    // write to the media file.
    addCountry(kCanada, "Canada", "O");
    check("a country's continent");
    m.scope = kLocal;
    // The same record is written 300 times with local scope, ending the outlet back in Brazil at
    // local scope.
    for (int i = 0; i < 300; ++i) g().store.write(kMediaFile, english, m);
    check("a long run of writes");
    openWorldFile(g(), kMediaFile, "wrk");
    check("the media file reopened");
}

// Popularity 0 is treated as 1, so reach 1 is read as equal to popularity.
TEST_F(MediaTest, ZeroPopularityCountsAsOne) {
    const Integer b = addBand(rival);
    setPopularity(b, {0, 0, 0, 0, 0});
    stage(b, addOutlet(kRadioShow, kNational, kEngland, 1), kInterview, kSelfPromotion);
    Byte reach = 1, q = 100;
    applyMediaEffect(g(), reach, q);  // e 0.35 as at reach = popularity
    EXPECT_EQ(band(b).reputation[0], 2) << "raised by 1 and held at the floor of 2";
}

// Promotion goes to the band's most recently released disc of the promoted type: type 1 for a
// single, type 0 for an album.
TEST_F(MediaTest, DiscPromotedIsTheLatestOfItsKind) {
    const Integer b = addBand(rival);
    setPopularity(b, {20, 20, 20, 20, 20});
    const Integer older = addReleased(0, b, addDays(today, -400));
    const Integer newer = addReleased(0, b, addDays(today, -40));
    const Integer single = addReleased(1, b, addDays(today, -10));
    const Integer m = addOutlet(kRadioShow, kNational, kEngland, 40);
    stage(b, m, kInterview, kPromoteSingle);
    Byte reach = 40, q = 100;
    applyMediaEffect(g(), reach, q);
    // 50 to 78 is the +28 that the 20/40/100 row of EffectCases gives an album; the newer album is
    // untouched.
    EXPECT_EQ(disc(single).potential[0], 78);
    EXPECT_EQ(disc(newer).potential[0], 50);
    // The single promotion raised popularity, so it is reset, and the next stage reads the band
    // again.
    setPopularity(b, {20, 20, 20, 20, 20});
    stage(b, m, kInterview, kPromoteAlbum);
    applyMediaEffect(g(), reach, q);
    EXPECT_EQ(disc(newer).potential[0], 78);
    EXPECT_EQ(disc(older).potential[0], 50);
    // A band without an album changes popularity only.
    const Integer bare = addBand(rival);
    setPopularity(bare, {20, 20, 20, 20, 20});
    stage(bare, m, kInterview, kPromoteAlbum);
    applyMediaEffect(g(), reach, q);
    // Without an album the move matches the 20/40/100 album row's popularity +3; the disc's share
    // is not added to popularity.
    EXPECT_EQ(band(bare).reputation[0], 23);
}

// Values below 10 draw exactly: a tenth of them is under 1.
TEST_F(MediaTest, LivePerformanceScore) {
    // Ability 8 and dancing 2 are under 10, so each draws its own value exactly.
    const Integer b = addBand(rival);
    BandRecord rec = band(b);
    rec.ability = 8;
    rec.live = 50;
    rec.dancing = 2;
    rec.styleId = kPop;  // weights 50 and 50
    save(rec);
    struct Case {
        Byte type, style, live;
        int score;
    } cases[] = {
        {kRadioShow, kPop, 50, 8},      // radio ignores dancing
        {kTvShow, kPop, 50, 5},         // the mean of 8 and 2
        {kTvShow, kSynthPop, 50, 8},    // dancing weight 0
        {kTvShow, kIndie, 50, 8},       // both weights 0: the live draw alone
        {kRadioShow, kPop, 70, 8},      // live 70 is not above 70: ability
    };
    // One outlet serves every case; its medium type is changed per case and saved before stage
    // reads it into the buffer.
    const Integer m = addOutlet(kRadioShow, kNational, kEngland);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " style " << int(c.style));
        rec.styleId = c.style;
        rec.live = c.live;
        save(rec);
        MediaRecord o = outlet(m);
        o.mediaType = c.type;
        save(o);
        stage(b, m, kLivePerformance, kSelfPromotion);
        // A copy of the generator taken before scoring lets the test replay the draws and check
        // how many the score used.
        Random before = g().rng;
        EXPECT_EQ(livePerformanceScore(g()), c.score);
        // Every case uses exactly four draws, whatever the medium or the style weights.
        for (int i = 0; i < 4; ++i) before.rnd();
        EXPECT_EQ(before.rnd(), g().rng.rnd()) << "four values drawn";
    }
    // Live 71 is above 70, so on the radio outlet the last case left the live value is drawn: 71
    // give or take 7, a tenth of 71.
    rec.live = 71;
    save(rec);
    stage(b, m, kLivePerformance, kSelfPromotion);
    const Byte s = livePerformanceScore(g());
    EXPECT_GE(s, 64);
    EXPECT_LE(s, 78);
}

// The handler scores by kind (interview 8, live 5 drawn exactly) and takes
// the kind's reach; a combined appearance is the mean of the two.
TEST_F(MediaTest, HandlerScoresTheBookedKind) {
    struct Case {
        Byte kind;
        Byte quality;
        Byte reach;
        // Written to every member's energy; below 100 it cuts the score, as the last case shows.
        Integer energy = 100;
    } cases[] = {{kInterview, 8, 10},    {kLivePerformance, 5, 20}, {kInterviewAndLive, 6, 30},  // 6.5 to even
                 {kSmallArticle, 8, 40}, {kLargeArticle, 8, 50},
                 {kInterview, 6, 95, 40}};  // two thirds of 8, and 40% of the last third
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const Integer b = addBand(rival);
        BandRecord rec = band(b);
        // Charisma 8 gives the interview score; ability 5 gives the live score, since live 0 is
        // not above 70, and dancing 0 adds nothing.
        rec.charisma = 8;
        rec.ability = 5;
        rec.live = 0;
        rec.dancing = 0;
        rec.reputation = {40, 40, 40, 40, 40};
        save(rec);
        for (int i = 0; i < rec.memberCount; ++i) {
            ArtistRecord a = stored<ArtistRecord>(kArtistFile, rec.memberIds[static_cast<std::size_t>(i)]);
            a.energy = c.energy;
            g().store.write(kArtistFile, a.id, a);
        }
        // Kinds from kSmallArticle up are print appearances, so they need a magazine; the others
        // use a radio show.
        const bool print = c.kind >= kSmallArticle;
        const Integer m = addOutlet(print ? kMagazine : kRadioShow, kNational, kEngland);
        MediaRecord o = outlet(m);
        // The whole promotion table is replaced, and the interview reach slot then takes the
        // case's reach for an interview and 10 for any other kind.
        o.promotionBytes = {10, 10, 10, 20, 30, 0, 0, 0, 0, 10, 40, 10, 50};
        o.promotionBytes[kInterviewReach] = c.kind == kInterview ? c.reach : Byte{10};
        save(o);
        stage(b, m, c.kind, kSelfPromotion);
        mediaAppearance(g());
        Byte q = c.quality;
        // Under self promotion the whole effect at popularity 40 goes to popularity: doubled,
        // rounded half to even and held within -20 and 20.
        const int expected = std::clamp(static_cast<int>(roundHalfEven(2.0 * mediaEffect(40, c.reach, q))), -20, 20);
        EXPECT_EQ(band(b).reputation[0], 40 + expected);
    }
    // Every band here is a rival, so mediaAppearance scores them but writes no news.
    EXPECT_TRUE(news().empty()) << "rival bands get no review";
}

TEST_F(MediaTest, ScheduledAppearanceRunsOnItsDayAndIsReviewed) {
    // Two members, so the headline uses the plural verb "appear".
    const Integer b = addBand(player, "Glass Orchard", 100, 2);
    setPopularity(b, {20, 20, 20, 20, 20});
    const Integer album = addReleased(0, b, addDays(today, -20));
    const Integer m = addOutlet(kTvShow, kNational, kEngland, 60, "Night Owls");
    ScheduleEntry e;
    e.entryType = kMediaAppearance;
    e.date = day(3);
    e.bandId = b;
    e.mediaId = m;
    e.appearanceKind = kInterview;
    e.appearanceKind2 = kPromoteAlbum;
    // The entry's own id is the next record of the schedule file, where addScheduleEntry stores
    // it.
    e.ownId = nextRecord(g(), kScheduleFile);
    ASSERT_TRUE(addScheduleEntry(g(), e));
    // The appearance is dated day 3, so running day 2 leaves both the news and the band unchanged.
    runSchedule(day(2));
    EXPECT_TRUE(news().empty());
    runSchedule(day(3));
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(shownText(news()[0].headline), "Glass Orchard appear on Night Owls");
    EXPECT_NE(band(b).reputation, (std::array<Byte, 5>{20, 20, 20, 20, 20}));
    EXPECT_NE(disc(album).potential[0], 50);
}

// ---- the review ----

class MediaReviewTest : public MediaWorldTest {
protected:
    // Writes the review of an appearance of the band at the outlet and returns it.
    NewsItem review(Integer bandNo, Integer outletNo, Byte kind, Byte aim, Byte interview, Byte live, Byte quality) {
        // Stages the appearance in the buffers, then writes the review from the given interview,
        // live and quality scores.
        stage(bandNo, outletNo, kind, aim);
        mediaReviewNews(g(), interview, live, quality);
        return news().back();
    }
    // A one-member player band whose member is renamed and marked male, for the singular verbs and
    // "his" in the review.
    Integer soloMan(const char* forename = "Ezra", const char* surname = "Quill") {
        const Integer b = addBand(player, "Ezra Quill", 100, 1);
        BandRecord rec = band(b);
        ArtistRecord a = stored<ArtistRecord>(kArtistFile, rec.memberIds[0]);
        a.forename = forename;
        a.surname = surname;
        a.isMale = true;
        g().store.write(kArtistFile, a.id, a);
        return b;
    }
};

// Quality 70 is above 65, and reach 30 with popularity 60 picks the limited-scope closing.
TEST_F(MediaReviewTest, SoloMaleTvInterview) {
    const Integer b = soloMan();
    setPopularity(b, {60, 60, 60, 60, 60});
    const Integer m = addOutlet(kTvShow, kNational, kEngland, 30, "Night Owls");
    const NewsItem n = review(b, m, kInterview, kSelfPromotion, 70, 0, 70);
    EXPECT_EQ(shownText(n.headline), "Ezra Quill appears on Night Owls");
    EXPECT_EQ(shownText(n.text),
              "Ezra Quill appeared on today's Night Owls. The TV show featured an interview with the artist which was "
              "a huge success. Unfortunately due to the limited scope of the TV show the artist's image is unlikely "
              "to be increased to any great extent, however it is likely today's appearance will succeed in "
              "introducing at least some new people to his music.");
}

// Bryn is the most charismatic member, and at band charisma 80 Bryn is named in each of five
// reviews.
TEST_F(MediaReviewTest, FeaturedMember) {
    const Integer b = addBand(player, "Glass Orchard", 100, 3);
    BandRecord rec = band(b);
    rec.charisma = 80;
    save(rec);
    const Byte charisma[] = {40, 75, 30};
    const char* names[] = {"Ada", "Bryn", "Cato"};
    for (int i = 0; i < 3; ++i) {
        ArtistRecord a = stored<ArtistRecord>(kArtistFile, rec.memberIds[static_cast<std::size_t>(i)]);
        a.charisma = charisma[i];
        a.forename = names[i];
        g().store.write(kArtistFile, a.id, a);
    }
    const Integer m = addOutlet(kRadioShow, kNational, kEngland, 30);
    for (int i = 0; i < 5; ++i) {
        const std::string t = shownText(review(b, m, kInterview, kSelfPromotion, 90, 0, 90).text);
        EXPECT_NE(t.find(" Bryn Voss in particular was thoroughly entertaining"), std::string::npos) << t;
    }
    // The stored charisma no member reaches: the most charismatic, without a draw.
    rec.charisma = 95;
    save(rec);
    // Copying the generator first and comparing its next value afterwards shows the review made no
    // draw.
    const Random before = g().rng;
    const std::string t = shownText(review(b, m, kInterview, kSelfPromotion, 90, 0, 90).text);
    EXPECT_NE(t.find(" Bryn Voss in particular"), std::string::npos) << t;
    Random after = before;
    EXPECT_EQ(after.rnd(), g().rng.rnd());
    // A solo act's good interview has no member sentence.
    const std::string solo = shownText(review(soloMan(), m, kInterview, kSelfPromotion, 90, 0, 90).text);
    EXPECT_EQ(solo.find("in particular"), std::string::npos);
}

// The aim sets the track phrase, and the better of the interview and live scores is the one
// singled out.
TEST_F(MediaReviewTest, CombinedAppearance) {
    const Integer b = addBand(player, "Glass Orchard", 100, 2);
    setPopularity(b, {60, 60, 60, 60, 60});
    const Integer m = addOutlet(kRadioShow, kNational, kEngland, 30, "Wavelength");
    std::string t = shownText(review(b, m, kInterviewAndLive, kPromoteAlbum, 50, 50, 50).text);
    EXPECT_NE(t.find("The band were interviewed before performing a track from their latest album. The appearance, "
                     "and in particular the live performance was unfortunately a little disappointing."),
              std::string::npos)
        << t;
    // Interview and live tie at 80, and the interview is the one praised.
    t = shownText(review(b, m, kInterviewAndLive, kPromoteSingle, 80, 80, 80).text);
    EXPECT_NE(t.find("interviewed before performing their latest single. The band's appearance on the show was a "
                     "complete success, particularly the interview, which was thoroughly interesting and gave a great "
                     "insight into what it is really like to be a member of Glass Orchard."),
              std::string::npos)
        << t;
    // Self promotion reads as "a track from their latest album", as album promotion does; live 90
    // beats interview 70.
    t = shownText(review(b, m, kInterviewAndLive, kSelfPromotion, 70, 90, 80).text);
    EXPECT_NE(t.find("a track from their latest album."), std::string::npos) << t;
    EXPECT_NE(t.find("particularly the live performance which showed just what a great live band Glass Orchard really "
                     "are."),
              std::string::npos)
        << t;
}

// The opening phrase depends only on the medium type: issue, edition, broadcast or the bare show
// name.
TEST_F(MediaReviewTest, EditionPhrases) {
    const Integer b = addBand(player, "Glass Orchard", 100, 2);
    struct Case {
        Byte type;
        const char* opening;
    } cases[] = {{kMagazine, "Glass Orchard appeared in today's issue of The Evening Lamp. "},
                 {kNewspaper, "Glass Orchard appeared in today's edition of The Evening Lamp. "},
                 {kRadioShow, "Glass Orchard appeared on today's broadcast of The Evening Lamp. "},
                 {kTvShow, "Glass Orchard appeared on today's The Evening Lamp. "}};
    for (const Case& c : cases) {
        // Radio and TV take an interview, print takes a small article.
        const Byte kind = c.type >= kRadioShow ? kInterview : kSmallArticle;
        const std::string t = shownText(review(b, addOutlet(c.type, kNational, kEngland), kind, 2, 50, 0, 50).text);
        // rfind from position 0 returning 0 means the text starts with the opening.
        EXPECT_EQ(t.rfind(c.opening, 0), 0u) << t;
    }
}

// Quality 65 is bad and 66 good; reach 40 | 41, 65 | 66, 90 | 91 change the
// row; popularity 50 | 51, 75 | 76 change the column; above 100 no closing.
TEST_F(MediaReviewTest, ClosingSentences) {
    const Integer b = addBand(player, "Glass Orchard", 100, 2);
    struct Case {
        Byte reach, quality, pop;
        const char* marker;
    } cases[] = {
        {40, 65, 90, " should just count themselves lucky"},
        {40, 66, 50, " introduce a lot of new people to the relatively unknown band's music."},
        {40, 66, 51, " Unfortunately due to the limited scope"},
        {40, 66, 75, " Unfortunately due to the limited scope"},
        {40, 66, 76, " one must question why Glass Orchard's label booked a band like them"},
        {41, 65, 20, " it is unlikely the appearance will do much, if anything"},
        {41, 66, 50, " It is a great result for the band"},
        {65, 66, 51, " succeed in introducing new people to Glass Orchard's music."},
        {66, 66, 76, " Consequently the appearance is likely to help keep the band"},
        {90, 65, 60, " was a complete failure and rather than increasing their popularity the band have succeeded"},
        {90, 66, 50, " Just getting on a radio show like this was a great achievement"},
        {90, 66, 75, " introducing many new people to Glass Orchard's music."},
        {91, 65, 60, " was a complete failure, instead of promoting themselves they have done their public image"},
        {91, 66, 50, " Just getting on a radio show like this"},
        {91, 66, 51, " who surely will not need to be told"},
        {100, 66, 76, " As a result the appearance will certainly succeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reach " << int(c.reach) << " q " << int(c.quality) << " pop "
                                        << int(c.pop));
        // Each case gets a new outlet of its reach, and the band's popularity is reset everywhere.
        setPopularity(b, {c.pop, c.pop, c.pop, c.pop, c.pop});
        const Integer m = addOutlet(kRadioShow, kNational, kEngland, c.reach, "Wavelength");
        // Interview score and quality are both the case quality, and live is 0.
        const std::string t = shownText(review(b, m, kInterview, kSelfPromotion, c.quality, 0, c.quality).text);
        EXPECT_NE(t.find(c.marker), std::string::npos) << t;
    }
    // Reach 101 is above 100, so there is no closing and the text ends on the quality-30 sentence.
    const Integer m = addOutlet(kRadioShow, kNational, kEngland, 101, "Wavelength");
    const std::string t = shownText(review(b, m, kInterview, kSelfPromotion, 30, 0, 30).text);
    EXPECT_TRUE(t.ends_with("the whole thing was a little painful to watch.")) << t;
}

}  // namespace
