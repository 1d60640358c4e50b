// The reviews of a player's tour gig and festival.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "live/reviews.h"
#include "live_world.h"

using namespace vm;
using namespace vm::livetest;

namespace {

// True when part occurs anywhere in text.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Fixture for gig and festival reviews: it fills the tour, gig, venue and band buffers as the
// review reads them, seeds the generator, and returns the news item written.
class Reviews : public LiveWorld {
protected:
    // Reviews a gig of a new tour of `head` at the venue; the review's news item.
    NewsItem review(Integer head, Byte rating, Long attendance, Integer venueId = 0, Byte content = 2,
                    std::uint64_t seed = 1) {
        // Venue id 0 means the default London hall.
        if (venueId == 0) venueId = londonHall;
        tour(head);
        book(venueId, 10);
        // These are set in the buffers after booking, so the review uses them and not the stored
        // gig.
        g().buf.tour.content = content;
        g().buf.gig.rating = rating;
        g().buf.gig.attendance = attendance;
        g().buf.gig.dancingScores[0] = 70;
        g().store.read(kVenueFile, venueId, g().buf.venue);
        g().store.read(kBandFile, head, g().buf.band);
        // A fixed seed makes every wording choice repeatable.
        g().rng.seed(seed);
        const std::int32_t n = nextRecord(g(), kNewsFile);
        gigReviewNews(g());
        // The review appends exactly one news record, at the number that was next before it ran.
        EXPECT_EQ(nextRecord(g(), kNewsFile), n + 1);
        const NewsItem item = get<NewsItem>(n);
        EXPECT_EQ(item.category, kNewsNotice);
        EXPECT_EQ(item.refId, 0);
        return item;
    }
    // The stored body with its padding taken off, line ends kept.
    static std::string body(const NewsItem& item) {
        // The stored body is padded with spaces; only trailing spaces are removed, so "\r\n" line
        // ends stay in place for the paragraph checks.
        std::string s = item.text.raw();
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // A festival edition whose gigs' bills hold the acts with the given
    // overall scores per gig; the edition in the tour buffer, the festival in
    // the festival buffer, its last gig in the gig buffer.
    void festival(const std::vector<Integer>& acts, const std::vector<std::vector<Byte>>& scoresPerGig, float average,
                  Byte styleId = 0) {
        FestivalRecord f;
        f.name = "Meadowlight";
        f.status = 80;
        // The festival value is the number of acts, while the edition's act count is one less.
        f.festivalValue = static_cast<Byte>(acts.size());
        f.styleId = styleId;
        const Integer fest = static_cast<Integer>(append(f));
        TourRecord t;
        t.festivalId = fest;
        t.actCount = static_cast<Byte>(acts.size() - 1);
        t.averageRating = average;
        t.gigCount = static_cast<Byte>(scoresPerGig.size());
        for (std::size_t i = 0; i < scoresPerGig.size(); ++i) {
            GigRecord gig;
            // Each gig bills every act, in order, with that gig's score for each place.
            for (std::size_t k = 0; k < acts.size(); ++k) {
                gig.bandIds[k] = acts[k];
                gig.actScores[k] = scoresPerGig[i][k];
            }
            gig.venueId = londonHall;
            t.gigIds[i] = append(gig);
        }
        append(t);
        g().buf.tour = t;
        // The tour buffer's id is set to the last record of the tour file, the edition just
        // appended.
        g().buf.tour.id = static_cast<Integer>(nextRecord(g(), kTourFile) - 1);
        g().buf.festival = get<FestivalRecord>(fest);
        // The gig buffer holds the edition's last gig.
        g().buf.gig = get<GigRecord>(static_cast<std::int32_t>(t.gigIds[t.gigCount - 1u]));
    }
    // Seeds the generator, writes the festival review and returns it from the news record that was
    // next before it.
    NewsItem festivalReview(std::uint64_t seed = 1) {
        g().rng.seed(seed);
        const std::int32_t n = nextRecord(g(), kNewsFile);
        festivalReviewNews(g());
        return get<NewsItem>(n);
    }
};

// Ratings 60, 61, 94 and 96 each give a different headline, and the verb agrees with a four-member
// band or a solo act.
TEST_F(Reviews, HeadlinesAgreeWithABandOrASoloAct) {
    const Integer band = act("Glass Orchard", 4, player), solo = act("Mira Solenne", 1, player);
    struct Case {
        Byte rating;
        const char* bandHeadline;
        const char* soloHeadline;
    };
    const std::vector<Case> cases = {
        {60, "Glass Orchard fail to impress.", "Mira Solenne fails to impress."},
        {61, "Glass Orchard put on a mediocre show in London", "Mira Solenne puts on a mediocre show in London"},
        {94, "Glass Orchard shine in London", "Mira Solenne shines in London"},
        {96, "Glass Orchard blow the audience away in London", "Mira Solenne blows the audience away in London"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(review(band, c.rating, 3000).headline.str(), c.bandHeadline);
        EXPECT_EQ(review(solo, c.rating, 3000).headline.str(), c.soloHeadline);
    }
}

// 600, 1410, 1890 and 1900 of 2000 seats are 30%, 70.5%, 94.5% and 95% full, each in a different
// crowd band.
TEST_F(Reviews, TheCrowdSentenceFollowsHowFullTheVenueWas) {
    const Integer head = act("Glass Orchard", 4, player);
    const Integer hall = venue("Test Hall", 2000, 1);
    struct Case {
        Long attendance;  // of 2,000
        const char* low;
        const char* high;
    };
    const std::vector<Case> cases = {
        {600, "Test Hall was looking sparse as Glass Orchard", "only a fraction of the 2,000 tickets"},
        {1410, "a reasonable crowd gathered for Glass Orchard's gig", "Glass Orchard probably aren't up to playing"},
        {1890, "A healthy 1,890 people made the trip to Test Hall", "ensuring a fantastic atmosphere at Test Hall"},
        {1900, "A capacity crowd packed into Test Hall", "Test Hall was a complete sell-out"},
    };
    for (const Case& c : cases) {
        // Both wordings of each band show up over a few draws.
        bool sawLow = false, sawHigh = false;
        // Across 12 seeds each band shows exactly one of its two wordings each time and both at
        // least once.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const std::string text = body(review(head, 70, c.attendance, hall, 2, seed));
            const bool l = has(text, c.low), h = has(text, c.high);
            EXPECT_TRUE(l != h) << c.attendance << ": " << text;
            sawLow |= l;
            sawHigh |= h;
        }
        EXPECT_TRUE(sawLow && sawHigh) << c.attendance;
    }
}

TEST_F(Reviews, ANameEndingInSTakesTheApostropheAlone) {
    // Charisma 95 makes the fan gesture possible; seeds run until both possessive sentences have
    // appeared, at most 300.
    const Integer head = act("The Lunar Transmitters", 4, player, 50, hush);  // neither dance nor show rated
    edit(head, [](BandRecord& r) { r.charisma = 95; });
    const Integer hall = venue("Test Hall", 2000, 1);
    bool crowd = false, gesture = false;
    for (std::uint64_t seed = 1; seed <= 300 && !(crowd && gesture); ++seed) {
        const std::string text = body(review(head, 90, 1410, hall, 2, seed));
        // "The Lunar Transmitters" ends in s, so an "s's" would mean the plain possessive was
        // used.
        EXPECT_FALSE(has(text, "s's")) << text;
        crowd |= has(text, "a reasonable crowd gathered for The Lunar Transmitters' gig last night.");
        gesture |= has(text, "clearly delighted by The Lunar Transmitters' gesture.");
    }
    EXPECT_TRUE(crowd);
    EXPECT_TRUE(gesture);
}

TEST_F(Reviews, AVenueWithoutSeatsCountsAsEmpty) {
    const Integer head = act("Glass Orchard", 4, player);
    // A capacity of 0 gives the sparse-crowd wordings, even with 500 attending.
    const Integer shed = venue("Bare Shed", 0, 1);
    const std::string text = body(review(head, 70, 500, shed));
    EXPECT_TRUE(has(text, "Bare Shed was looking sparse") || has(text, "only a fraction of the 0 tickets")) << text;
}

TEST_F(Reviews, AStyleThatRatesNeitherDanceNorShowGetsCrowdAndPerformanceOnly) {
    const Integer head = act("Glass Orchard", 4, player, 50, hush);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::string text = body(review(head, 70, 3000, londonHall, 2, seed));
        EXPECT_FALSE(has(text, "dance routine"));
        EXPECT_FALSE(has(text, "lighting"));
        // Charisma 0: nobody meets the fans, and the review ends on its blank line.
        ASSERT_GE(text.size(), 4u);
        // The body ends with one blank line and has no earlier line end, so it is a single
        // paragraph.
        EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
        EXPECT_EQ(text.find("\r\n"), text.size() - 4);
    }
}

TEST_F(Reviews, WithoutDanceTheStageShowSharesThePerformanceDraw) {
    // Glare rates singing and the show but sets no dancing weight.
    StyleRecord s;
    s.name = "Glare";
    s.singingWeight = 50;
    s.gigValue = 50;
    const Byte glare = addStyle(s);
    const Integer head = act("Glass Orchard", 4, player, 50, glare);
    // Rating 70: "went through the motions" on a low draw; stage level 2: the lighting rig on a low draw.
    int lows = 0;
    // A low performance draw and the lighting-rig criticism appear together on every seed, because
    // without dance both come from one draw.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        const std::string text = body(review(head, 70, 3000, londonHall, 2, seed));
        const bool performanceLow = has(text, "going through the motions");
        const bool showLow = has(text, "particularly the lighting rig");
        EXPECT_EQ(performanceLow, showLow) << text;
        lows += performanceLow;
        // Poor tone after a rating of 70, dance not rated.
        EXPECT_TRUE(has(text, "The show certainly wasn't improved by the ")) << text;
    }
    // Some of the 16 seeds are low and some are not, so both sides of that draw are tested.
    EXPECT_GT(lows, 0);
    EXPECT_LT(lows, 16);
}

TEST_F(Reviews, TheFirstSupportActToMeetItsFansEndsTheSearch) {
    const Integer head = act("Glass Orchard", 4, player);
    const Integer first = act("Tin Kestrel", 2, 0), second = act("Fen Lanterns", 3, 0);
    // All three bands have charisma 95, so each could meet the fans; the test looks for seeds
    // where the first support act does.
    for (Integer b : {head, first, second}) edit(b, [](BandRecord& r) { r.charisma = 95; });
    int met = 0;
    for (std::uint64_t seed = 1; seed <= 200 && met < 3; ++seed) {
        tour(head);
        book(londonHall, 10);
        addSupport({first, second});
        g().buf.tour.content = 2;
        // The gig is read back from the store after addSupport, then rating and attendance are set
        // on the buffer.
        g().buf.gig = get<GigRecord>(g().buf.gig.id);
        g().buf.gig.rating = 90;
        g().buf.gig.attendance = 5800;
        g().store.read(kVenueFile, londonHall, g().buf.venue);
        g().store.read(kBandFile, head, g().buf.band);
        // Progress is cleared each seed, so the before-and-after difference counts only this
        // review.
        for (Integer b : {first, second}) edit(b, [](BandRecord& r) { r.reputationProgress = {}; });
        const BandRecord before = get<BandRecord>(first), secondBefore = get<BandRecord>(second);
        g().rng.seed(seed);
        const std::int32_t n = nextRecord(g(), kNewsFile);
        gigReviewNews(g());
        // After the review the band buffer still holds the headliner.
        EXPECT_EQ(g().buf.band.id, head);
        const std::string text = body(get<NewsItem>(n));
        const std::size_t paragraphs = std::count(text.begin(), text.end(), '\n');
        if (!has(text, "Tin Kestrel joined the audience to see Glass Orchard play")) continue;
        ++met;
        // One fan paragraph after the two blank lines; nobody else meets the fans.
        EXPECT_EQ(paragraphs, 4u) << text;
        EXPECT_FALSE(has(text, "Fen Lanterns")) << text;
        EXPECT_FALSE(has(text, "at the end of the gig")) << text;
        // Rated, a good show, and the poor tone the stage show's level 2 leaves.
        EXPECT_TRUE(has(text, "This minor criticism was more than made up for though when, following their earlier "
                              "support performance Tin Kestrel joined"))
            << text;
        // Meeting the fans adds 40 to the first support act's progress in territory 0; the second
        // act gains nothing.
        EXPECT_EQ(get<BandRecord>(first).reputationProgress[0] - before.reputationProgress[0], 40);
        EXPECT_EQ(get<BandRecord>(second).reputationProgress, secondBefore.reputationProgress);
    }
    EXPECT_GT(met, 0);
}

// 60.9, 80.5, 90.9, 95.0 and 95.5 each fall in a different headline band.
TEST_F(Reviews, FestivalHeadlinesFollowTheAverageRating) {
    const Integer a = act("Glass Orchard", 4, player), b = act("Tin Kestrel", 2, 0), c = act("Fen Lanterns", 3, 0);
    struct Case {
        float average;
        const char* headline;
        bool good;
    };
    const std::vector<Case> cases = {
        {60.9f, "Meadowlight fails to live up to expectations.", false},
        {80.5f, "Solid performance from Meadowlight organisers.", true},
        {90.9f, "Meadowlight, 'Great Success' say organisers.", true},
        {95.0f, "Meadowlight proves one of the highlights of the year.", true},
        {95.5f, "Meadowlight, festival of the year so far?", true},
    };
    for (const Case& k : cases) {
        // Weak headliners: the wording tells a good festival from a poor one.
        festival({a, b, c}, {{50, 50, 50}}, k.average);
        const NewsItem item = festivalReview();
        EXPECT_EQ(item.headline.str(), k.headline);
        EXPECT_EQ(has(item.text.str(), "Having said that the performance of the headline acts"), k.good) << k.average;
        EXPECT_EQ(has(item.text.str(), "The main disappointment of this year's festival"), !k.good) << k.average;
    }
    // A festival of every style speaks of live music.
    EXPECT_TRUE(has(festivalReview().text.str(), ", live music has marked its place"));
    festival({a, b, c}, {{50, 50, 50}}, 97.0f, pulse);
    EXPECT_TRUE(has(festivalReview().text.str(), ", Pulse music has marked its place"));
}

// The first edition's scores of 96 and 94 earn "breathtaking"; the second edition of 50s must not,
// though the first is still in the file.
TEST_F(Reviews, EachFestivalReviewScoresOnlyItsOwnEdition) {
    const Integer a = act("Glass Orchard", 4, player), b = act("Tin Kestrel", 2, 0), c = act("Fen Lanterns", 3, 0);
    festival({a, b, c}, {{96, 96, 96}, {94, 94, 94}}, 95.0f);
    EXPECT_TRUE(has(festivalReview().text.str(), "Each of the headlining acts were breathtaking"));
    festival({a, b, c}, {{50, 50, 50}}, 95.0f);
    const std::string second = festivalReview().text.str();
    EXPECT_TRUE(has(second, "Having said that")) << second;
    EXPECT_FALSE(has(second, "breathtaking"));
}

TEST_F(Reviews, HeadlineActsAreChosenAmongFilledPlacesOnly) {
    const Integer a = act("Glass Orchard", 4, player), b = act("Tin Kestrel", 2, 0);
    // Two acts: place 2 is empty and scores 0, but is never the weakest.
    festival({a, b}, {{95, 96}}, 75.0f);
    // The score table holds one score per bill place, and the load functions put the chosen act in
    // the band buffer.
    FestivalScores scores = festivalScoreTable(g());
    loadWeakestAct(g(), scores);
    EXPECT_EQ(g().buf.band.id, a);
    loadStarAct(g(), scores);
    EXPECT_EQ(g().buf.band.id, b);
    const std::string text = festivalReview().text.str();
    EXPECT_TRUE(has(text, "a poor performance from Glass Orchard being made up for by a strong performance from Tin Kestrel"))
        << text;
    // No place 3: nothing on the acts lower on the bill.
    EXPECT_FALSE(has(text, "support")) << text;
    EXPECT_FALSE(has(text, "lower on the bill")) << text;
}

// Six acts score 60, 60, 60, 0, 0, 0, testing ties among the headliners and a lower bill that
// scores nothing.
TEST_F(Reviews, TiesAmongTheHeadlinersAndTheLowerBill) {
    std::vector<Integer> acts;
    const char* names[] = {"Glass Orchard", "Tin Kestrel", "Fen Lanterns", "Rook Parade", "Salt Choir", "Pale Ferry"};
    for (const char* n : names) acts.push_back(act(n, 2, player));
    festival(acts, {{60, 60, 60, 0, 0, 0}}, 70.0f);
    FestivalScores scores = festivalScoreTable(g());
    // Equal scores: place 0 against 1 keeps 0, place 2 wins against both.
    loadWeakestAct(g(), scores);
    EXPECT_EQ(g().buf.band.id, acts[2]);
    loadStarAct(g(), scores);
    EXPECT_EQ(g().buf.band.id, acts[2]);
    // A lower bill scoring nothing: the best two name place 0 twice.
    EXPECT_EQ(bestTwoActs(g(), scores), "Glass Orchard and Glass Orchard");
    // Salt Choir and Pale Ferry tie at 70; Salt Choir is both the second best and the second
    // worst.
    scores[3] = 40;
    scores[4] = 70;
    scores[5] = 70;
    EXPECT_EQ(bestTwoActs(g(), scores), "Salt Choir and Pale Ferry");
    EXPECT_EQ(worstTwoActs(g(), scores), "Rook Parade and Salt Choir");
}

// With two acts on the lower bill, the worst two and the best two name the same pair, in opposite
// orders.
TEST_F(Reviews, TheLowerBillIsJudgedByItsAverageScore) {
    std::vector<Integer> acts;
    const char* names[] = {"Glass Orchard", "Tin Kestrel", "Fen Lanterns", "Rook Parade", "Salt Choir"};
    for (const char* n : names) acts.push_back(act(n, 2, player));
    // Headliners 95; places 3 and 4 score 80 and 81: 80.5 rounds to 80.
    festival(acts, {{95, 95, 95, 80, 81}}, 90.0f);
    std::string text = festivalReview().text.str();
    EXPECT_TRUE(has(text, "The headliners were let down a little")) << text;
    EXPECT_TRUE(has(text, "Rook Parade and Salt Choir both put in substandard performances. Salt Choir and Rook Parade, "
                          "however both played excellent sets ensuring that the crowds left pleased."))
        << text;
    // 81 and 82: the next band.
    festival(acts, {{95, 95, 95, 81, 82}}, 90.0f);
    text = festivalReview().text.str();
    EXPECT_TRUE(has(text, "ably backed up by a raft of quality support, notably Salt Choir and Rook Parade")) << text;
}

}  // namespace
