// Achievements of bands and their members, and the achievements grid.
#include "industry/achievements.h"

#include <gtest/gtest.h>

#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Band 3 with four artists, ids 1 to 4, each linked back to band 3; the band stays in buf.band,
// where addAchievement takes its subject.
class AchievementsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        BandRecord& b = g().buf.band;
        b.id = 3;
        b.name = "Copper Tide";
        b.memberCount = 4;
        for (Integer k = 1; k <= 4; ++k) {
            b.memberIds[static_cast<std::size_t>(k - 1)] = k;
            ArtistRecord a;
            a.id = k;
            a.bandId = 3;
            g().store.write(kArtistFile, k, a);
        }
        g().store.write(kBandFile, 3, b);
    }
};

TEST_F(AchievementsTest, ABandsAchievementIsAlsoEachMembers) {
    // The band's own line comes first as record 1; each member then gets a record (2 to 5) whose
    // text is the band line prefixed with the band name in parentheses. buf.artist is left on the
    // last member written.
    addAchievement(g(), kAchievementBand, "Signed to Quiet Harbour Records");
    const auto all = records<AchievementRecord>(kAchieveFile);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].subjectKind, kAchievementBand);
    EXPECT_EQ(all[0].subjectId, 3);
    EXPECT_EQ(all[0].date, g().gameDate);
    for (Integer k = 1; k <= 4; ++k) {
        const AchievementRecord& m = all[static_cast<std::size_t>(k)];
        EXPECT_EQ(m.id, k + 1);
        EXPECT_EQ(m.subjectKind, kAchievementArtist);
        EXPECT_EQ(m.subjectId, k);
        EXPECT_EQ(m.text.str(), "(Copper Tide) Signed to Quiet Harbour Records");
    }
    EXPECT_EQ(g().buf.artist.id, 4);

    // A text of 120 characters keeps its first 100; so does a member's line.
    const std::string longText(120, 'x');
    addAchievement(g(), kAchievementBand, longText);
    const auto cut = records<AchievementRecord>(kAchieveFile);
    EXPECT_EQ(cut[5].text.str(), std::string(100, 'x'));
    // The member line is cut to 100 characters as well: the 14 characters of "(Copper Tide) "
    // leave room for 86 of the text.
    EXPECT_EQ(cut[6].text.str(), "(Copper Tide) " + std::string(86, 'x'));

    g().buf.label.id = 2;
    addAchievement(g(), kAchievementLabel, "Label of the Year");
    // The label line takes its subject from buf.label. The total of 11 (5 + 5 + 1) shows an
    // unknown kind such as 9 writes nothing, so the label's record stays last.
    addAchievement(g(), 9, "nobody's");
    EXPECT_EQ(records<AchievementRecord>(kAchieveFile).size(), 11u);
    EXPECT_EQ(records<AchievementRecord>(kAchieveFile).back().subjectId, 2);
}

TEST_F(AchievementsTest, TheGridListsTheSubjectsAchievementsAndSortsOnAClick) {
    g().buf.artist.id = 2;
    BrowseGrid grid = fillAchievementGrid(g(), kAchievementArtist);
    EXPECT_TRUE(grid.rows.empty());  // no achievements, no rows
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Date", "Achievement"}));

    g().gameDate = dateSerial(2004, 8, 20);
    g().store.read(kArtistFile, 2, g().buf.artist);
    addAchievement(g(), kAchievementArtist, "Best newcomer");  // record 1
    g().gameDate = dateSerial(2004, 9, 1);
    addAchievement(g(), kAchievementBand, "Gold album");  // the band's 2, its members' 3 to 6
    g().store.read(kArtistFile, 1, g().buf.artist);
    addAchievement(g(), kAchievementArtist, "Someone else's");

    g().store.read(kArtistFile, 2, g().buf.artist);
    grid = fillAchievementGrid(g(), kAchievementArtist);
    ASSERT_EQ(grid.rows.size(), 2u);
    // A row holds the date, the text and, as a third hidden column, the achievement's record id (4
    // is the second member's share of the band line).
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"01/09/2004", "(Copper Tide) Gold album", "4"}));
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"20/08/2004", "Best newcomer", "1"}));

    // The sort state starts on column 1, ascending; clicking the date heading sorts by date rather
    // than by the text, a second click on the same heading turns it descending (order 2), and a
    // click on another heading sorts ascending again.
    g().sortColumn = 1;
    g().sortOrder = 1;
    sortAchievementGrid(g(), grid, 0);  // the date heading: ascending, in date order
    EXPECT_EQ(grid.rows[0][0], "20/08/2004");
    sortAchievementGrid(g(), grid, 0);  // again: descending
    EXPECT_EQ(grid.rows[0][0], "01/09/2004");
    EXPECT_EQ(g().sortOrder, 2);
    sortAchievementGrid(g(), grid, 1);  // the text heading: ascending
    EXPECT_EQ(grid.rows[0][1], "(Copper Tide) Gold album");
    EXPECT_EQ(g().sortColumn, 1);

    // With the band kind, the grid shows only the band's own line, without the member prefix.
    grid = fillAchievementGrid(g(), kAchievementBand);  // the band's own
    ASSERT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(grid.rows[0][1], "Gold album");
}

// Years of a band's history read as they happened, not in the order of
// their texts.
TEST_F(AchievementsTest, ABandsHistoryStandsInDateOrder) {
    // In date order these run Signed, Released, Winner, Gold, which is not their alphabetical
    // order, so a grid sorted on the text would fail.
    const std::pair<Date, const char*> lines[] = {
        {dateSerial(2004, 9, 1), "Signed to Quiet Harbour Records"},
        {dateSerial(2005, 3, 14), "Released Tin Lanterns"},
        {dateSerial(2006, 10, 8), "Winner of Best Live Act award. (Peat Fire Roots Awards)"},
        {dateSerial(2007, 1, 2), "Gold album: Tin Lanterns"},
    };
    for (const auto& [day, text] : lines) {
        g().gameDate = day;
        // Rereads the band before each call so buf.band holds the band's current record.
        g().store.read(kBandFile, 3, g().buf.band);
        addAchievement(g(), kAchievementBand, text);
    }
    g().store.read(kBandFile, 3, g().buf.band);
    const BrowseGrid grid = fillAchievementGrid(g(), kAchievementBand);
    ASSERT_EQ(grid.rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.rows[i][0], shortDate(lines[i].first));
        EXPECT_EQ(grid.rows[i][1], lines[i].second);
    }
}

}  // namespace
}  // namespace vm
