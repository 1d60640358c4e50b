// The Marketing department's monthly look at every label's artists and its
// image analysis of one artist.
#include "talent/lookreports.h"

#include <gtest/gtest.h>

#include "act_fixture.h"
#include "engine/dispatch.h"
#include "game/newsreply.h"
#include "recordstore/text.h"
#include "game/handlers.h"

namespace vm {
namespace {

// Gives each test one rock style with a plain look, a glam look and a look no woman can wear. The
// glam look scores more with a pop style than with a rock style, so whether a change is proposed
// can turn on the band's style alone.
class LookReportsTest : public talenttest::ActWorld {
protected:
    void SetUp() override {
        ActWorld::SetUp();
        rock = addStyle(style("Rock"));
        plain = look("Plain", 1);  // scores 50 for any man
        glam = look("Glam", 1);
        lookLink(glam, rock, 30);  // 80 for a rock man
        pop = addStyle(style("Pop"));
        lookLink(glam, pop, 45);  // 95 for a pop man
        LookRecord harsh;
        harsh.name = "Impossible";
        harsh.profile = {255, 0, 0, 255, 0, 0, 0, 0, 2, 255, 0, 0, 0, 0};
        impossible = static_cast<Byte>(append(harsh));  // nothing suits a woman
        setRating(player, kMarketing, 0);                // judges exactly
    }
    // A member wearing a look, with its stored score.
    static ArtistRecord wearing(Byte lookId, Byte stored, bool male = true, const char* forename = "Ray",
                                const char* surname = "Holm") {
        ArtistRecord a = member(80, male, 0, forename, surname);
        a.lookId = lookId;
        // The stored score is what the reports compare against; the score the look would earn now
        // is worked out afresh. So a stored value below that score marks the artist for
        // improvement.
        a.lookMatch = stored;
        return a;
    }
    // Reads the band and then the artist from the store, so it sees what the reports wrote rather
    // than a copy in the buffers.
    ArtistRecord artistOf(Integer b, int k) { return get<ArtistRecord>(get<BandRecord>(b).memberIds[k]); }
    Byte rock = 0, pop = 0, plain = 0, glam = 0, impossible = 0;
};

// Only Plain Folk is named: glam's 80 is no better than All Glam's stored 80, and the woman has
// nothing better to try. Also Plain would qualify too, but the report stops at the first band with
// a flagged artist.
TEST_F(LookReportsTest, ADepartmentRatedZeroStillFlagsTheFirstBandWithAnArtistToImprove) {
    band("All Glam", {wearing(glam, 80)}, player, rock);
    band("Nothing Suits Her", {wearing(impossible, 0, false)}, player, rock);
    band("Plain Folk", {wearing(plain, 50, true, "Ada", "Frost"), wearing(plain, 50, true, "Cy", "Lund")}, player,
         rock);
    band("Also Plain", {wearing(plain, 50)}, player, rock);
    deliverMarketingReports(g());
    // A single notice covers every flagged member of that one band.
    ASSERT_EQ(news().size(), 1u);
    EXPECT_EQ(news()[0].headline.str(), "Marketing team file their monthly report");
    EXPECT_EQ(news()[0].text.str(),
              "In their monthly report your marketing team have expressed concern about the following artist(s) "
              "images :- \r\n\r\n- Ada Frost (Plain Folk)\r\n- Cy Lund (Plain Folk)\r\n\r\nThey indicate they would "
              "like to be given the time to analyse each of the above artist's images in more depth in the near "
              "future to maximise their sales potential.");
    // A notice, not a question: the monthly report asks nothing, and later analysis is a separate
    // entry.
    EXPECT_EQ(news()[0].category, kNewsNotice);
    // The player's artists keep their looks until the player acts.
    EXPECT_EQ(artistOf(g().buf.band.id, 0).lookId, plain);
}

TEST_F(LookReportsTest, ARivalSwitchesItsArtistsQuietlyAndTheRatingLimitsHowMany) {
    const Integer rival = rivalLabel();
    setRating(rival, kMarketing, 15);  // a limit of 2 (1.5 rounds to even)
    const Integer first = band("First", {wearing(plain, 50), wearing(plain, 50)}, rival, rock);
    const Integer second = band("Second", {wearing(plain, 50)}, rival, rock);
    const Integer third = band("Third", {wearing(plain, 50)}, rival, rock);
    const Integer solo = band("Her Own Way", {wearing(impossible, 0, false)}, rival, rock);
    // Fixes the seed so a department rated above zero makes the same rough judgements on every
    // run.
    g().rng.seed(7);
    deliverMarketingReports(g());
    // Rivals act silently, so no news reaches the player.
    EXPECT_TRUE(news().empty());
    // A department of 15% judges the 80 of the glam look at 69 or more,
    // always above the stored 50: every member walked is flagged.
    int switched = 0;
    for (Integer b : {first, second}) {
        for (int k = 0; k < get<BandRecord>(b).memberCount; ++k) {
            const ArtistRecord a = artistOf(b, k);
            EXPECT_EQ(a.lookId, glam);
            EXPECT_EQ(a.lookMatch, 80);
            ++switched;
        }
    }
    // The second band is still switched even though it takes the count from 2 to 3. The limit is
    // checked only after a whole band has been handled.
    EXPECT_EQ(switched, 3);
    // Three flagged is more than the limit of 2: the walk stops before the third band.
    EXPECT_EQ(artistOf(third, 0).lookId, plain);
    // The solo band is never reached, and it has no better look to take anyway.
    EXPECT_EQ(artistOf(solo, 0).lookId, impossible);
}

class ImageReportTest : public LookReportsTest {
protected:
    // Files the analysis of the band buffer's first member and runs today's schedule.
    NewsItem analyse() {
        ScheduleEntry e;
        e.entryType = kImageReport;
        e.artistId = g().buf.band.memberIds[0];
        e.labelId = player;
        entryNo = fileToday(e);
        checkDaysSchedule(g());
        EXPECT_EQ(news().size(), 1u);
        // Returns an empty item when nothing was filed, so a failed expectation does not go on to
        // index an empty list.
        return news().empty() ? NewsItem{} : news().back();
    }
    // The text shared by every report; it ends in a blank so the findings can follow directly.
    static std::string opening(const char* who) {
        return std::string("Your Marketing Department have presented you with a report outlining their findings "
                           "during their analysis of ") +
               who + "'s image. In the report they indicate that ";
    }
    // The record number of the filed entry, which the news item's refId must carry back.
    Long entryNo = 0;
};

TEST_F(ImageReportTest, TheFindingsByTheStoredScore) {
    struct Case {
        const char* what;
        Byte wears, stored;
        const char* findings;
        bool change;
        bool popStar = false;
    };
    const Case cases[] = {
        {"poor, could be better", plain, 30,
         "they are not impressed with the artist's current image and are pleased to inform you they believe "
         "significant improvements can be made. They suggest you request Ray Holm changes his image from Plain to "
         "Glam.",
         true},
        {"poor, nothing better", glam, 30,
         "whilst they do not feel Ray's image is doing him any favours they fail to see how any improvements can be "
         "made.",
         false},
        {"fair, could be better", plain, 60,
         "while there is no problem with Ray's image improvements can still be made, they suggest you request the "
         "artist changes his image from Plain to Glam.",
         true},
        {"fair, nothing better", plain, 80,
         "although their image may not get them on a lot of magazine covers there is no urgency to change it, they "
         "also indicate they feel rather than an improvement any alteration at this stage is likely to be "
         "detramental to Ray Holm's image.",
         false},
        {"good, could be better", plain, 90,
         "although they are pleased with the way Ray's image is being received by the public improvements can "
         "still be made, they suggest a change from Plain to Glam would serve to further improve the artist's "
         "image.",
         true, true},
        {"very good, nothing better", plain, 90,
         "they are very pleased with Ray Holm's image and see no reason to change it at this stage in the artist's "
         "career.",
         false},
        {"no look worn: an empty look name", 0, 0,
         "they are not impressed with the artist's current image and are pleased to inform you they believe "
         "significant improvements can be made. They suggest you request Ray Holm changes his image from  to Glam.",
         true},
        {"a stored score beyond 100 adds nothing", plain, 120, "", false},
    };
    // A rock man is offered glam at 80 at best; a pop man is offered glam at 95. With stored 80
    // and plain worn, 80 is not above 80, so no change is put. With stored 90, a pop man gets a
    // change (95) but a rock man does not (80).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the point from which news() counts, so each case sees only its own report.
        firstNews = nextRecord(g(), kNewsFile);
        band("Ray Holm", {wearing(c.wears, c.stored)}, player, c.popStar ? pop : rock);
        const NewsItem n = analyse();
        EXPECT_EQ(n.headline.str(), "Marketing Department present Ray Holm image report");
        EXPECT_EQ(n.category, c.change ? kNewsQuestion : kNewsNotice);
        EXPECT_EQ(n.refId, entryNo);
        EXPECT_FALSE(n.mustAnswer);
        // The entry keeps the proposed look for the reply to apply, and 0 when there is nothing to
        // propose.
        EXPECT_EQ(get<ScheduleEntry>(static_cast<std::int32_t>(entryNo)).lookId, c.change ? glam : 0);
        // The stored text keeps no trailing blank.
        EXPECT_EQ(n.text.str(), trimmed(opening("Ray Holm") + c.findings + (c.change ? " Change Ray Holm's image?" : "")));
        // A new day for each case keeps its entry apart from the ones already run.
        g().gameDate = addDays(g().gameDate, 1);
    }
}

TEST_F(ImageReportTest, YesGivesTheArtistTheProposedLook) {
    band("Ray Holm", {wearing(plain, 60)}, player, rock);
    const NewsItem n = analyse();
    ASSERT_EQ(n.category, kNewsQuestion);
    // Answers the question just filed, the last news record.
    replyPrimary(g(), nextRecord(g(), kNewsFile) - 1);
    const ArtistRecord a = artistOf(g().buf.band.id, 0);
    EXPECT_EQ(a.lookId, glam);
    EXPECT_EQ(a.lookMatch, 80);
    // Once the new look is worn, the change is no longer allowed.
    EXPECT_FALSE(a.imageChangeAllowed);
}

TEST_F(ImageReportTest, AnArtistNothingSuitsHearsThereIsNothingToChange) {
    // Plain is a man's look, so a woman has no look of her gender to move to. That gives the poor,
    // nothing-better findings, with "her" in place of "him".
    band("Mira Vance", {wearing(plain, 0, false, "Mira", "Vance")}, player, rock);
    const NewsItem n = analyse();
    EXPECT_EQ(n.category, kNewsNotice);
    EXPECT_EQ(n.text.str(), opening("Mira Vance") +
                                "whilst they do not feel Mira's image is doing her any favours they fail to see how "
                                "any improvements can be made.");
}

}  // namespace
}  // namespace vm
