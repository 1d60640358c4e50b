// What a label's departments make of a band: the scatter of a judgement, the
// judged rating, the A&R department's report on one band and the monthly
// talent search.
#include "talent/scouting.h"

#include <gtest/gtest.h>

#include "act_fixture.h"
#include "engine/dispatch.h"
#include "game/turn.h"
#include "recordstore/text.h"
#include "talent/bandmoney.h"
#include "talent/lookreports.h"
#include "talent/shortlist.h"
#include "game/handlers.h"

namespace vm {
namespace {

// Fixture for staffInfluence, judgeBandRating and the tests built on it. SetUp zeroes the player's
// A&R and Marketing ratings so judgements come back unscattered, then loads the label into the
// buffer that the judging code reads.
class ScoutingTest : public talenttest::ActWorld {
protected:
    void SetUp() override {
        ActWorld::SetUp();
        setRating(player, kArtistAndRepertoire, 0);  // both judge exactly
        setRating(player, kMarketing, 0);
        g().store.read(kLabelFile, player, g().buf.label);
    }
    // Adds a style and returns its id. In the cases below, qualityValue is the percentage of the
    // judged rating taken from the music mix, and the rest comes from the image: 100 leaves looks
    // out, 60 gives them 40% and 0 makes the rating the look score alone.
    Byte styleOf(Byte careerLength, Byte qualityValue) {
        StyleRecord s = style("Style");
        s.careerLength = careerLength;
        s.qualityValue = qualityValue;
        return addStyle(s);
    }
    // A band of the style: ability, years active and members of a potential
    // and a look score.
    Integer act(Byte styleId, Byte ability, Byte age, std::vector<std::pair<Byte, Byte>> potentialAndLook,
                const char* name = "Glass Harbour") {
        // Each pair becomes one member, with the first number in hiddenStat2 and the second in
        // lookMatch. The judged potential and look are the averages over the members.
        std::vector<ArtistRecord> members;
        for (auto [potential, look] : potentialAndLook) {
            ArtistRecord a = member(80);
            a.hiddenStat2 = potential;
            a.lookMatch = look;
            members.push_back(a);
        }
        const Integer b = band(name, members, 0, styleId);
        // band() creates the record, so ability and years are set by rereading it and writing it
        // back.
        BandRecord rec = get<BandRecord>(b);
        rec.ability = ability;
        rec.age = age;
        g().store.write(kBandFile, b, rec);
        // The buffer copy matters because judgeBandRating and the report request read the band
        // from g().buf.band.
        g().buf.band = rec;
        return b;
    }
};

TEST_F(ScoutingTest, AJudgementScattersByUpToTheRatingLessOnePerCent) {
    EXPECT_EQ(staffInfluence(g(), 80, kArtistAndRepertoire), 80);  // rated 0: exact
    // With A&R rated 15 the scatter is at most 14% of 80, which is 11.2, so results fall between
    // 69 and 91. Marketing rated 100 could move 90 by up to 99%, so the loop also checks that the
    // result stays within 0 to 100.
    g().buf.label.departments[kArtistAndRepertoire].rating = 15;
    g().buf.label.departments[kMarketing].rating = 100;
    int low = 100, high = 0;
    for (int k = 0; k < 2000; ++k) {
        const int v = staffInfluence(g(), 80, kArtistAndRepertoire);
        low = std::min(low, v);
        high = std::max(high, v);
        const int m = staffInfluence(g(), 90, kMarketing);
        ASSERT_GE(m, 0);
        ASSERT_LE(m, 100);
    }
    // 80 plus or less at most 14% of it.
    EXPECT_GE(low, 69);
    EXPECT_LE(high, 91);
    // After 2000 draws both ends should come near the limits, so these checks confirm that the
    // value really scatters and does not sit at 80.
    EXPECT_LT(low, 75);
    EXPECT_GT(high, 85);
    EXPECT_EQ(staffInfluence(g(), 80, 6), 80);  // no such department
}

TEST_F(ScoutingTest, PotentialWeighsLessAsTheCareerGoesOn) {
    struct Case {
        const char* what;
        Byte careerLength, quality, age;
        Byte rating;
    };
    // Potential 90, ability 10, looks of 40 and 60 (average 50).
    const Case cases[] = {
        {"a new band: potential at 90%", 10, 100, 0, 82},
        {"4 years of 10 (stage 80): 20%", 10, 100, 4, 26},
        {"5 years of 10 (stage 100): 10%", 10, 100, 5, 18},
        {"20 years of 10: still 10%", 10, 100, 20, 18},
        {"a career length of 0 taken as 1, a new band", 0, 100, 0, 82},
        {"a career length of 0 taken as 1, a year on", 0, 100, 1, 18},
        {"image counts for 40%: 40% of 50 and 60% of 82", 10, 60, 0, 69},
    };
    // Every case uses ability 10, potentials 80 and 100, and looks 40 and 60. The stage is twice
    // the years as a percentage of the career length, so 4 of 10 is stage 80. For a new band, 90%
    // of 90 plus 10% of 10 gives 82. Stage 80 gives 18 plus 8, which is 26. Stage 100 and beyond
    // gives 9 plus 9, which is 18. With image at 40%, 20 plus 49.2 gives 69.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh style and band, so no case sees the stored state of another.
        act(styleOf(c.careerLength, c.quality), 10, c.age, {{80, 40}, {100, 60}});
        Integer look = 0, potential = 0;
        EXPECT_EQ(judgeBandRating(g(), look, potential), c.rating);
        EXPECT_EQ(potential, 90);
        EXPECT_EQ(look, 50);
    }
    act(styleOf(10, 100), 10, 0, {});
    // Both outputs are seeded with 7 to show that a band with no members sets them to 0 rather
    // than leaving them as passed.
    Integer look = 7, potential = 7;
    EXPECT_EQ(judgeBandRating(g(), look, potential), 1);  // 10% of the ability of 10
    EXPECT_EQ(look, 0);
    EXPECT_EQ(potential, 0);
}

// Adds the A&R report to the fixture. The label's five popularity figures (40, 20, 15, 10, 5) are
// what the band's popularity is measured against in the report's closing paragraph.
class ScoutReportTest : public ScoutingTest {
protected:
    void SetUp() override {
        ScoutingTest::SetUp();
        LabelRecord l = get<LabelRecord>(player);
        l.reputation = {40, 20, 15, 10, 5};
        g().store.write(kLabelFile, player, l);
    }
    // Files the player's scouting request on the band buffer for today and runs the day.
    std::string report() {
        // Files a kScoutingReport entry for the player and the buffered band, notes the next news
        // record, then runs the day's schedule. Exactly one notice with the A&R headline must come
        // of it, and its text is returned.
        ScheduleEntry e;
        e.entryType = kScoutingReport;
        e.bandId = g().buf.band.id;
        e.labelId = player;
        fileToday(e);
        firstNews = nextRecord(g(), kNewsFile);
        checkDaysSchedule(g());
        // Moves the date on after the day has run, so the next case's request is filed for a new
        // day.
        g().gameDate = addDays(g().gameDate, 1);
        EXPECT_EQ(news().size(), 1u);
        // Returns empty rather than indexing news()[0] when nothing was filed; the EXPECT above
        // has already recorded that failure.
        if (news().empty()) return {};
        EXPECT_EQ(news()[0].headline.str(), "Artist and Repertoire Department file their report on Glass Harbour");
        EXPECT_EQ(news()[0].category, kNewsNotice);
        return news()[0].text.str();
    }
    void popularity(std::array<Byte, 5> r) {
        // Writes only the stored band; g().buf.band keeps its old popularity.
        BandRecord b = get<BandRecord>(g().buf.band.id);
        b.reputation = r;
        g().store.write(kBandFile, b.id, b);
    }
    static constexpr const char* kOpening =
        "Your Artist and Repertoire Department have been monitoring Glass Harbour for the last week and have "
        "compiled a comprehensive report on them. They feel that ";
    // Closes a report that has no image paragraph, as happens with a style whose rating leaves out
    // looks.
    static constexpr const char* kHonoured =
        "\r\n\r\nIt is believed the band would be honoured to represent a label of your stature.";
};

TEST_F(ScoutReportTest, PresentAbilityAndPotential) {
    const Byte music = styleOf(10, 100);  // no image paragraph
    struct Case {
        const char* what;
        Byte ability, potential;  // a new band: its rating is 90% potential
        const char* text;
    };
    // A new band's rating is 90% potential plus 10% ability. So 35 and 90 give 81 plus 3.5, rated
    // 84; 35 and 81 give 76; 34 and 74 give 70. Those three weak cases split on that rating. The
    // moderate, talented and top cases vary potential at a fixed ability.
    const Case cases[] = {
        {"weak now, rated 84, destined for stardom", 35, 90,
         "although they do not have the ability to make a serious impact on the charts they have an enormous amount "
         "of potential, the department are unanimous in their belief that Glass Harbour are destined for stardom."},
        {"weak now, rated 76, a great deal of potential", 35, 81,
         "although they do not have the ability to make a serious impact on the charts they have a great deal of "
         "potential and with hard work and good management could become a major act in the future."},
        {"weak now, rated 70: no hope", 34, 74,
         "they do not have the ability to make a serious impact on the charts either now or in the future."},
        {"moderate, potential 40: on the way out", 55, 40,
         "although they have the ability to be at least a moderately successful act now  it is unlikely to stay "
         "this way for long. Your department feel that Glass Harbour are on their way out."},
        {"moderate, potential 30", 55, 30,
         "although they have the ability to be at least a moderately successful act now  it is unlikely to stay "
         "this way for long. Your department feel that Glass Harbour are on their way out."},
        {"moderate, potential 41", 55, 41,
         "they have the ability to be at least a moderately successful act now  and although they are unlikely to "
         "make a massive impact on the industry with the right management they believe they could be a successful "
         "act for a number of years."},
        {"moderate, potential 71", 55, 71,
         "although they have the ability to be at least a moderately successful act now  this is only going to "
         "increase with time. Your department believe that this is an act set for the big time."},
        {"talented, potential 95", 80, 95,
         "they have the talent to achieve major success  immediately. They also believe Glass Harbour are destined "
         "for bigger and better things in the future."},
        {"talented, potential 20", 80, 20,
         "they have the talent to achieve major success  in the short term, however it is also believed that they "
         "are likely to fade to obscurity not long after."},
        {"amongst the best, potential 50", 95, 50,
         "they are currently amongst the most talented acts in the world.  However they think that the band are "
         "unlikely to stay in this position for long. It is the opinion of the department that in a couple of years "
         "Glass Harbour will slip into mediocrity."},
        {"amongst the best, potential 80", 95, 80,
         "they are currently amongst the most talented acts in the world.  They add in their report that they see "
         "no reason for this to change in the near future."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both members share the case's potential and a look of 50, so the averages are that
        // potential and 50.
        act(music, c.ability, 0, {{c.potential, 50}, {c.potential, 50}});
        EXPECT_EQ(report(), std::string(kOpening) + c.text + kHonoured);
    }
}

TEST_F(ScoutReportTest, AWeakActRatedLowBecauseOfItsImage) {
    // Image counts for 40%: 60% of a music mix of 84 and nothing for looks of 0.
    act(styleOf(10, 60), 35, 0, {{90, 0}, {90, 0}});
    const std::string text = report();
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the opening, the verdict and the start of the image paragraph.
    EXPECT_EQ(text.rfind(std::string(kOpening) +
                             "they do not have the ability to make a serious impact on the charts either now or in "
                             "the future.\r\n\r\nGiven the style of music",
                         0),
              0u);
}

TEST_F(ScoutReportTest, TheImageParagraphAndWhatSigningWouldTake) {
    const Byte image = styleOf(10, 60);
    look("Plain", 0);  // 50 for anyone
    const Byte glam = look("Glam", 0);
    lookLink(glam, image, 40);  // 90 for this style: the image the band could reach
    const Byte image70 = styleOf(10, 60);
    lookLink(glam, image70, 20);  // 70 for this one
    struct Case {
        const char* what;
        Byte styleId;
        Byte look;                    // every member's stored score
        std::array<Byte, 5> fame;     // the band's popularity against the label's 40, 20, 15, 10, 5
        const char* image;
        const char* closing;
    };
    // The image wording compares the stored look with the best reachable image: 30 against 90 is
    // poor but could be great, 60 against 90 is fine with room to improve, 85 is poster material,
    // 30 against 70 stays poor at best, and 75 against 70 has little to gain. The closing compares
    // the band's popularity with the label's: 90 against 20 needs an enormous offer, the 30s need
    // a little over the going rate, and 10 raises no problems.
    const Case cases[] = {
        {"poor image that could be great; a small label for them", image, 30, {0, 90, 0, 0, 0},
         " have major concerns over the image the band put across. However they add that if you were to sign the "
         "band and send them to them they could soon have them looking good enough to grace the cover of teen "
         "magazines the world over.",
         "Should you wish to approach the band it is believed it would take an enormous offer to persuade them to "
         "represent a label of your size."},
        {"fine image that could be better; a little over the rate", image, 60, {0, 30, 30, 30, 30},
         " have no major concerns over the image, however they feel that if you decide to sign the band it would be "
         "wise to send them over as they are confident improvements can be made.",
         "If you were to make an offer it is believed you would have to offer slightly more than the going rate to "
         "persuade them to represent you."},
        {"poster material; no problems", image, 85, {0, 10, 0, 0, 0},
         " are very pleased with the look the band put over, they add that they feel even without any further work "
         "they are defininte poster material.",
         "It is believed you would have no problems attracting the band to your label."},
        {"poor image, still poor at its best", image70, 30, {0, 10, 0, 0, 0},
         " have major concerns over the image the band put across. They add that if they were to work with the band "
         "they feel they could make major improvements, however they think that even then their image would be poor "
         "enough to damage record sales.",
         "It is believed you would have no problems attracting the band to your label."},
        {"fine image, little to gain", image70, 75, {0, 10, 0, 0, 0},
         " have no major concerns over the image, they added that they feel that if you signed the band and sent "
         "them to them they would only be able to make minor improvements. They stress that although their image is "
         "fine, the fact that it isn't perfect could adversely affect record sales.",
         "It is believed you would have no problems attracting the band to your label."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the tail is checked, so the opening verdict is not pinned; it moves with the look
        // score in this image-weighted style.
        act(c.styleId, 60, 0, {{50, c.look}, {50, c.look}});
        popularity(c.fame);
        const std::string text = report();
        const std::string paragraphs =
            std::string("\r\n\r\nGiven the style of music the band produce the department felt it was also "
                        "important to ensure they have the correct image. They passed their research over to the "
                        "Marketing Department to see what they thought, Marketing report that they ") +
            c.image + "\r\n\r\n" + c.closing;
        // The last two checks require the image paragraph and the closing to end the text, and the
        // first blank-line break to be where the image paragraph begins. So no other paragraph,
        // such as kHonoured, sits between the verdict and them.
        ASSERT_GE(text.size(), paragraphs.size());
        EXPECT_EQ(text.substr(text.size() - paragraphs.size()), paragraphs);
        EXPECT_EQ(text.find("\r\n\r\n"), text.size() - paragraphs.size());
    }
}

TEST_F(ScoutReportTest, ASoloArtistsImageThatCannotBeSaved) {
    const Byte image = styleOf(10, 50);
    LookRecord harsh;
    harsh.name = "Impossible";
    harsh.profile = {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0};
    append(harsh);  // nothing suits her: the image she could reach is 0
    act(image, 60, 0, {{50, 20}});
    // The single member becomes a woman named Lena after the band is built. With one member, the
    // report speaks of the artist by forename and as she or her instead of the band.
    ArtistRecord a = get<ArtistRecord>(g().buf.band.memberIds[0]);
    a.isMale = false;
    a.forename = "Lena";
    g().store.write(kArtistFile, a.id, a);
    const std::string text = report();
    EXPECT_NE(text.find("Given the style of music Lena produces the department felt it was also important to ensure "
                        "she has the correct image."),
              std::string::npos);
    EXPECT_NE(text.find(" have major concerns over the image the artist puts across. They are particularly concerned "
                        "as they feel that even if they were allowed to work on the artist improvements made would "
                        "not be sufficient to significantly improve the image. Given how important it is to have the "
                        "correct image with this type of music they suggest that you do not make an offer for this "
                        "artist."),
              std::string::npos);
    EXPECT_NE(text.find("compiled a comprehensive report on her. They feel that"), std::string::npos);
}

class MonthlySearchTest : public ScoutingTest {
protected:
    void SetUp() override {
        ScoutingTest::SetUp();
        imageOnly = styleOf(10, 0);
        rival = rivalLabel();
        setRating(rival, kMarketing, 0);
    }
    // An unsigned band rated exactly `rating`: in a style where only the
    // image counts, its rating is its members' look score, which a Marketing
    // department rated 0 judges exactly whatever A&R's rating.
    Integer judgedAt(Byte rating, const char* name = "Glass Harbour", Integer label = 0) {
        // Ability and potential of 50 play no part in a style where only the image counts. A
        // labelId of 0 leaves the band unsigned; any other id signs it to that label.
        const Integer b = act(imageOnly, 50, 0, {{50, rating}}, name);
        BandRecord rec = get<BandRecord>(b);
        rec.labelId = label;
        g().store.write(kBandFile, b, rec);
        return b;
    }
    Integer search(Integer label, Byte anrRating, Integer maxBands) {
        // The search reads the label buffer, so the rating is written to the store first and the
        // label is then reloaded.
        setRating(label, kArtistAndRepertoire, anrRating);
        g().store.read(kLabelFile, label, g().buf.label);
        return anrMonthlySearch(g(), maxBands);
    }
    bool onShortlist(Integer band, Integer label) {
        // isOnShortlist reads the pair from both buffers, so both are loaded.
        g().store.read(kBandFile, band, g().buf.band);
        g().store.read(kLabelFile, label, g().buf.label);
        return isOnShortlist(g());
    }
    static constexpr const char* kOpening =
        "Your Artist and Repertoire department have presented you with their monthly finding this morning, ";
    static constexpr const char* kRegret =
        "they regret to inform you that unfortunately they have been unable to find any artists whom they feel "
        "possess the necessary talent to justify a contract offer.";
    Byte imageOnly = 0;
    Integer rival = 0;
};

TEST_F(MonthlySearchTest, AQuarterOfTheRatingInUnsignedActiveBands) {
    for (int k = 0; k < 10; ++k) judgedAt(90);
    for (int k = 0; k < 3; ++k) {
        BandRecord b = get<BandRecord>(judgedAt(90));
        b.retired = true;
        g().store.write(kBandFile, b.id, b);
    }
    for (int k = 0; k < 5; ++k) judgedAt(90, "Signed", rival);
    // 13 bands without a label, 3 of them retired: the search finds the 10
    // it can examine and gives up after its draws.
    EXPECT_EQ(countUnsignedBands(g()), 13);
    // The A&R rating's quarter sets how many bands are examined, capped by maxBands. A rating of
    // 54 gives 13.5, but only 10 unsigned bands are active, so the result is 10.
    // countUnsignedBands includes the 3 retired bands.
    EXPECT_EQ(search(rival, 54, countUnsignedBands(g())), 10);
    for (int k = 0; k < 30; ++k) judgedAt(90);
    // Halves round to even, so 13.5 gives 14 and 12.5 gives 12. A rating of 100 gives 25, a cap of
    // 5 wins over 25, and a rating of 0 examines no bands.
    EXPECT_EQ(search(rival, 54, countUnsignedBands(g())), 14);  // 13.5
    EXPECT_EQ(search(rival, 50, countUnsignedBands(g())), 12);  // 12.5
    EXPECT_EQ(search(rival, 100, countUnsignedBands(g())), 25);
    EXPECT_EQ(search(rival, 100, 5), 5);
    EXPECT_EQ(search(rival, 0, countUnsignedBands(g())), 0);

    // The player's department rated 0 finds nothing, and says so.
    EXPECT_EQ(search(player, 0, countUnsignedBands(g())), 0);
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(news()[0].headline.str(), "A&R team file their monthly report");
    EXPECT_EQ(news()[0].text.str(), std::string(kOpening) + kRegret);
    EXPECT_EQ(news()[0].category, kNewsNotice);
}

TEST_F(MonthlySearchTest, WhatEachLabelThinksWorthATry) {
    // Marketing rated 0 judges exactly, so each band's judged rating is its look score: 70, 71, 75
    // and 76.
    const Integer at70 = judgedAt(70, "Seventy"), at71 = judgedAt(71, "Seventy One");
    const Integer at75 = judgedAt(75, "Seventy Five"), at76 = judgedAt(76, "Seventy Six");
    EXPECT_EQ(search(rival, 100, 4), 4);
    // The rival needs more than 75 to shortlist a band, while the player, searched next, needs
    // more than 70.
    EXPECT_FALSE(onShortlist(at75, rival));
    EXPECT_TRUE(onShortlist(at76, rival));
    EXPECT_FALSE(onShortlist(at71, rival));
    EXPECT_TRUE(news().empty());  // a rival's search is silent

    EXPECT_EQ(search(player, 100, 4), 4);
    EXPECT_FALSE(onShortlist(at70, player));
    for (const Integer b : {at71, at75, at76}) EXPECT_TRUE(onShortlist(b, player));
    ASSERT_EQ(news().size(), 1u);
    const std::string text = news()[0].text.str();
    // Each shortlisted band is listed on its own line as a dash, its name and its style; Seventy
    // must not appear.
    EXPECT_EQ(text.find("\r\n- Seventy (Style)"), std::string::npos);
    for (const char* listed : {"\r\n- Seventy One (Style)", "\r\n- Seventy Five (Style)", "\r\n- Seventy Six (Style)"})
        EXPECT_NE(text.find(listed), std::string::npos) << listed;
}

TEST_F(MonthlySearchTest, TheShortlistedAreCountedButNotProposedAgainAndMisfitsAreLeftOut) {
    LabelRecord l = get<LabelRecord>(player);
    // The label's controversy range ends at 50, so the band set to 80 below falls outside it.
    l.controversyMax = 50;
    g().store.write(kLabelFile, player, l);
    const Integer known = judgedAt(95, "Known Quantity");
    // Reloads the label after the write. act() left Known Quantity in the band buffer, so
    // addToShortlist puts that band on the player's shortlist before the search.
    g().store.read(kLabelFile, player, g().buf.label);
    addToShortlist(g());
    BandRecord wild = get<BandRecord>(judgedAt(95, "Too Wild"));
    wild.controversy = 80;  // outside the label's range
    g().store.write(kBandFile, wild.id, wild);
    judgedAt(90, "Dust Choir");

    // All three unsigned bands are examined. The shortlisted band counts toward the 3 but is not
    // listed again, and Too Wild is left out for its controversy, so only Dust Choir is listed.
    EXPECT_EQ(search(player, 100, 3), 3);
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(news()[0].text.str(),
              std::string(kOpening) +
                  "they have added the following band(s) to your shortlist as they feel they are worth investigating "
                  "further with a view to offering a contract :-\r\n\r\n- Dust Choir (Style)");
    EXPECT_TRUE(onShortlist(known, player));
    EXPECT_FALSE(onShortlist(wild.id, player));
}

TEST_F(MonthlySearchTest, OnTheFirstMarketingReportsBeforeTheTalentSearch) {
    look("Plain", 0);  // 50 for anyone
    ArtistRecord plainJoe = member(80);
    plainJoe.lookMatch = 10;
    // Gives the player a signed act with a low look score in the image-only style before the month
    // turns.
    band("Drab Lads", {plainJoe}, player, imageOnly);
    // The date set is the first of a month, so advanceDay runs both monthly reports.
    g().gameDate = dateSerial(2004, 9, 1);
    advanceDay(g());
    std::vector<std::string> headlines;
    for (const NewsItem& n : news()) headlines.push_back(n.headline.str());
    const auto marketing = std::find(headlines.begin(), headlines.end(), "Marketing team file their monthly report");
    const auto anr = std::find(headlines.begin(), headlines.end(), "A&R team file their monthly report");
    ASSERT_NE(marketing, headlines.end());
    ASSERT_NE(anr, headlines.end());
    // Iterators into the same vector compare by position, so this requires Marketing's headline to
    // come before A&R's.
    EXPECT_LT(marketing, anr);
}

}  // namespace
}  // namespace vm
