// Labels' shortlists: interest, signings, the monthly compaction.
#include "talent/shortlist.h"

#include <gtest/gtest.h>


#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "support/filesizelimit.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Fixture with the player's label, two rival labels, a four-style tree and three live bands. The
// helpers pair a band id with a label through the buffers that addToShortlist, removeFromShortlist
// and isOnShortlist read.
class ShortlistTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        player = g().player.labelId;
        rival = label("Northlight Discs");
        other = label("Harbour Lights");
        // Styles: 1 Rock; 2 Metal under Rock; 3 Doom under Metal; 4 Jazz.
        const Byte parents[] = {0, 1, 2, 0};
        for (Byte id = 1; id <= 4; ++id) {
            StyleRecord s;
            s.id = id;
            s.parentStyleId = parents[id - 1];
            g().store.write(kStyleFile, id, s);
        }
        // Bands 1 to 3, none retired.
        for (Integer id = 1; id <= 3; ++id) {
            BandRecord b;
            b.id = id;
            g().store.write(kBandFile, id, b);
        }
    }
    Integer label(const char* name) {
        LabelRecord l;
        // The next free record number becomes the label id, so labels are numbered in creation
        // order after the player's.
        l.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        l.name = name;
        g().store.write(kLabelFile, l.id, l);
        return l.id;
    }
    void useLabel(Integer id) { g().store.read(kLabelFile, id, g().buf.label); }
    void pair(Integer band, Integer label) {
        // Sets only the band id in the buffer; nothing else about the band is given to
        // addToShortlist here.
        g().buf.band.id = band;
        useLabel(label);
        addToShortlist(g());
    }
    std::vector<std::pair<Integer, Integer>> pairs() {
        std::vector<std::pair<Integer, Integer>> out;
        // Removed entries stay in the file with bandId 0 until compaction, so they are skipped.
        for (const auto& s : records<ShortlistRecord>(kShortlistFile))
            if (s.bandId != 0) out.emplace_back(s.bandId, s.labelId);
        return out;
    }
    Integer player = 0, rival = 0, other = 0;
};

TEST_F(ShortlistTest, ASigningClearsTheRivalsEntriesAndThePlayersOnlyWhenThePlayerSigns) {
    pair(1, player);
    pair(1, rival);
    pair(1, other);
    pair(2, rival);
    // Re-adding an existing pair writes nothing: the file holds four entries, so the next record
    // is 5.
    pair(1, player);  // a pair is held once
    EXPECT_EQ(nextRecord(g(), kShortlistFile), 5);
    g().buf.band.id = 1;
    // Interested labels are named in the order their entries were made.
    EXPECT_EQ(fillInterestedLabelsBox(g()),
              (std::vector<std::string>{"Quiet Harbour Records", "Northlight Discs", "Harbour Lights"}));

    // purgeShortlistOnSigning takes the signing label from buf.band.labelId. A rival signing
    // clears every other label's entry for band 1 but keeps the player's, and band 2 is untouched.
    g().buf.band.labelId = rival;  // a rival signs band 1
    purgeShortlistOnSigning(g());
    EXPECT_EQ(pairs(), (std::vector<std::pair<Integer, Integer>>{{1, player}, {2, rival}}));

    g().buf.band.labelId = player;  // then the player does
    // Only a signing by the player removes the player's own entry.
    purgeShortlistOnSigning(g());
    EXPECT_EQ(pairs(), (std::vector<std::pair<Integer, Integer>>{{2, rival}}));
    EXPECT_EQ(fillInterestedLabelsBox(g()), std::vector<std::string>{"None"});

    // Removing clears the current label's entry only.
    pair(2, player);
    useLabel(rival);
    removeFromShortlist(g());
    EXPECT_EQ(pairs(), (std::vector<std::pair<Integer, Integer>>{{2, player}}));
}

TEST_F(ShortlistTest, TheMonthlyCompactionKeepsLiveEntriesNumberedFromOne) {
    pair(1, player);
    pair(2, player);
    pair(3, rival);
    g().buf.band.id = 2;
    useLabel(player);
    removeFromShortlist(g());
    // The removed slot is not reused, so the next record is still 4.
    EXPECT_EQ(nextRecord(g(), kShortlistFile), 4);

    // A compaction that cannot write its new file (a full disk) reports it
    // and keeps the live file whole and open.
    {
        // The file size limit of 1 lasts only for this scope, so the compaction fails here and
        // later writes succeed.
        const FileSizeLimit full(1);
        EXPECT_THROW(tidyShortlist(g()), DataError);
    }
    ASSERT_TRUE(g().store.isOpen(kShortlistFile));
    EXPECT_EQ(nextRecord(g(), kShortlistFile), 4);
    // The third record still holds band 3, so the failed attempt moved nothing.
    EXPECT_EQ(records<ShortlistRecord>(kShortlistFile)[2].bandId, 3);

    runDays(g(), 28);  // 5 August to the turn of 1 September
    const auto kept = records<ShortlistRecord>(kShortlistFile);
    ASSERT_EQ(kept.size(), 2u);
    // The compaction renumbers from 1 in file order: band 3's entry moves from record 3 to record
    // 2 and keeps its label.
    EXPECT_EQ(kept[0].id, 1);
    EXPECT_EQ(kept[0].bandId, 1);
    EXPECT_EQ(kept[1].id, 2);
    EXPECT_EQ(kept[1].bandId, 3);
    EXPECT_EQ(kept[1].labelId, rival);
    g().buf.band.id = 3;
    useLabel(rival);
    EXPECT_TRUE(isOnShortlist(g()));
}

// A band that retires (or that no band record holds) leaves every label's
// shortlist at the next monthly tidy.
TEST_F(ShortlistTest, ARetiredBandLeavesEveryShortlistAtTheNextTidy) {
    pair(1, player);
    pair(2, player);
    pair(2, rival);
    pair(3, other);
    // A band id with no record is dropped at the tidy just like a retired band.
    pair(9, rival);  // no such band
    BandRecord b;
    g().store.read(kBandFile, 2, b);
    b.retired = true;
    g().store.write(kBandFile, 2, b);

    runDays(g(), 28);  // to the turn of 1 September
    EXPECT_EQ(pairs(), (std::vector<std::pair<Integer, Integer>>{{1, player}, {3, other}}));
    g().buf.band.id = 2;
    EXPECT_EQ(fillInterestedLabelsBox(g()), std::vector<std::string>{"None"});
}

TEST_F(ShortlistTest, ABandFitsALabelUpToTwiceItsPopularity) {
    struct Case { Byte band, label; bool fits; };
    // A band fits a label whose figure is above the band's and no more than twice it. So 20 fits
    // 21 to 40 but not 20 or 41, and 0 fits nothing.
    const Case cases[] = {{20, 40, true}, {20, 39, true}, {20, 41, false}, {20, 20, false}, {20, 21, true}, {0, 1, false}};
    for (const Case& c : cases) EXPECT_EQ(bandSizeFitsLabel(c.band, c.label), c.fits) << int(c.band) << " " << int(c.label);
}

TEST_F(ShortlistTest, InterestNeedsTheStyleTheRangeAndUnlessForcedTheSize) {
    struct Case {
        const char* what;
        Byte labelStyle, bandStyle;
        Integer bandLabel;
        Byte controversy, labelUk;
        bool force, interested;
    };
    // The band: popularity 20 in the UK, its strongest market; the label's
    // controversy range 10 to 30.
    const Case cases[] = {
        {"any style", 0, 4, 0, 10, 40, false, true},
        {"a style two levels below", 1, 3, 0, 30, 40, false, true},
        {"a style outside", 2, 4, 0, 20, 40, false, false},
        {"a signed band", 0, 4, rival, 20, 40, false, false},
        {"too controversial", 0, 4, 0, 31, 40, false, false},
        {"too big for the label", 0, 4, 0, 20, 20, false, false},
        {"too small for the label", 0, 4, 0, 20, 41, false, false},
        {"forced past the size", 0, 4, 0, 20, 41, true, true},
        {"forced, but not past the range", 0, 4, 0, 9, 40, true, false},
        {"forced, but not past the style", 2, 4, 0, 20, 40, true, false},
    };
    // Label style 0 takes any style, and a style takes those beneath it (Rock takes Doom). The
    // controversy range is inclusive at 10 and 30. Only the size test can be forced past.
    for (const Case& c : cases) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = 5;
        b.styleId = c.bandStyle;
        b.labelId = c.bandLabel;
        b.controversy = c.controversy;
        b.reputation = {20, 10, 10, 10, 10};
        LabelRecord& l = g().buf.label;
        useLabel(other);
        l.styleId = c.labelStyle;
        l.controversyMin = 10;
        l.controversyMax = 30;
        // Only the first figure varies while the label's others stay at 100 against the band's 10.
        // The results follow that first figure, which is the band's strongest market.
        l.reputation = {c.labelUk, 100, 100, 100, 100};
        EXPECT_EQ(considerForShortlist(g(), c.force), c.interested) << c.what;
        if (c.force) {
            // A forced call adds the band whenever it is interested, so the shortlist matches the
            // result.
            EXPECT_EQ(isOnShortlist(g()), c.interested) << c.what;
        }
        // Each case clears its entry so the next one starts with band 5 off the list.
        removeFromShortlist(g());
    }

    // Unforced, an interested label adds the band 49 times in 100.
    int added = 0;
    // Four hundred tries at 49 in 100 should give about 196 additions; the bounds allow a wide
    // margin for chance.
    for (int i = 0; i < 400; ++i) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = 5;
        b.controversy = 20;
        b.reputation = {20, 10, 10, 10, 10};
        useLabel(other);
        g().buf.label.controversyMax = 30;
        g().buf.label.reputation = {40, 0, 0, 0, 0};
        ASSERT_TRUE(considerForShortlist(g(), false));
        if (isOnShortlist(g())) ++added;
        removeFromShortlist(g());
    }
    EXPECT_GT(added, 150);
    EXPECT_LT(added, 240);
}

}  // namespace
}  // namespace vm
