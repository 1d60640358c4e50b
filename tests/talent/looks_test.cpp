// How well a look suits an artist, and which look an artist is given.
#include "talent/looks.h"

#include <gtest/gtest.h>

#include "talent_world.h"

namespace vm {
namespace {

class LooksTest : public talenttest::TalentWorld {
protected:
    // An artist who meets every level and lies inside every range of `plain`.
    void SetUp() override {
        TalentWorld::SetUp();
        ArtistRecord& a = g().buf.artist;
        a = ArtistRecord{};
        a.styleId = 4;
        a.isMale = false;
        a.age = 24;
        a.charisma = 70;
        a.dancing = 50;
        a.visual = 60;
        a.controversy = 40;
        a.angst = 30;
        a.attitude = 50;
        a.flair = 55;
        plain.name = "Plain";
        // visual 60, controversy 30-60, dancing 50, attitude 40-70, angst 20-50,
        // any gender, charisma 70, flair 50-60, age 20-30.
        plain.profile = {60, 30, 60, 50, 40, 70, 20, 50, 0, 70, 50, 60, 20, 30};
    }
    Integer score(const LookRecord& l) {
        g().buf.look = l;
        g().buf.look.id = 1;
        return lookMatchScore(g());
    }
    LookRecord plain;
};

TEST_F(LooksTest, ScoreIsFiftyLessShortfallsAndDistances) {
    struct Case {
        const char* what;
        void (*change)(ArtistRecord&);
        Integer score;
    };
    const Case cases[] = {
        {"a perfect fit", [](ArtistRecord&) {}, 50},
        {"charisma 40 against a level of 70", [](ArtistRecord& a) { a.charisma = 40; }, 20},
        {"charisma 90: no cost", [](ArtistRecord& a) { a.charisma = 90; }, 50},
        {"controversy 20 against 30-60", [](ArtistRecord& a) { a.controversy = 20; }, 40},
        {"controversy 75 against 30-60", [](ArtistRecord& a) { a.controversy = 75; }, 35},
        {"three short by 5 and two out by 5",
         [](ArtistRecord& a) {
             a.dancing = 45;
             a.visual = 55;
             a.charisma = 65;
             a.age = 35;
             a.flair = 45;
         },
         25},
        {"far off every mark", [](ArtistRecord& a) { a.charisma = 0; }, 0},
    };
    const ArtistRecord base = g().buf.artist;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g().buf.artist = base;
        c.change(g().buf.artist);
        EXPECT_EQ(score(plain), c.score);
    }
}

TEST_F(LooksTest, RangeDistance) {
    EXPECT_EQ(rangeDistance(20, 30, 60), 10);
    EXPECT_EQ(rangeDistance(75, 30, 60), 15);
    EXPECT_EQ(rangeDistance(30, 30, 60), 0);
    EXPECT_EQ(rangeDistance(60, 30, 60), 0);
}

TEST_F(LooksTest, FirstLinkOfLookAndStyleAddsItsBonus) {
    lookLink(2, 4, 90);  // another look
    lookLink(1, 3, 90);  // another style
    lookLink(1, 4, 20);  // the first of the pair counts
    lookLink(1, 4, 40);
    EXPECT_EQ(score(plain), 70);
    EXPECT_EQ(addLookAssociation(g(), -5), 15);
    lookLink(1, 5, 80);
    g().buf.artist.styleId = 5;
    EXPECT_EQ(score(plain), 100);  // 130 kept to 100
}

TEST_F(LooksTest, BestLookSuitsTheGenderAndTheEarlierLookWinsATie) {
    const Byte male = look("Sharp Suit", 1);
    const Byte any = look("Denim", 0);
    look("Velvet", 2);
    const Byte female2 = look("Lace", 2);
    lookLink(male, 4, 30);  // the best score, but for men only
    g().buf.artist.isMale = false;
    EXPECT_EQ(bestLookForArtist(g()), any);  // Denim, Velvet and Lace tie at 50
    lookLink(female2, 4, 10);
    EXPECT_EQ(bestLookForArtist(g()), female2);
    g().buf.artist.isMale = true;
    EXPECT_EQ(bestLookForArtist(g()), male);
}

TEST_F(LooksTest, AnArtistNothingSuitsStillGetsALookOfTheGender) {
    LookRecord harsh;
    harsh.name = "Impossible";
    harsh.profile = {255, 0, 0, 255, 0, 0, 0, 0, 1, 255, 0, 0, 0, 0};
    const auto add = [&](Byte gender) {
        harsh.profile[8] = gender;
        return static_cast<Byte>(append(harsh));
    };
    g().buf.artist.isMale = false;
    EXPECT_EQ(bestLookForArtist(g()), 0);  // no looks at all
    add(1);
    EXPECT_EQ(bestLookForArtist(g()), 1);  // none of hers: the first look
    const Byte hers = add(2);
    add(0);
    EXPECT_EQ(bestLookForArtist(g()), hers);
}

}  // namespace
}  // namespace vm
