/*
 * Tests the label details screens on a small test world, where SetUp starts a new game with a
 * freshly founded player label. Each test edits the label in g().buf.label or the stored records.
 * It then reads a view function, which formats figures in the display currency, or calls a click
 * handler, which answers with the next screen and may load a record into the buffer. Own-label and
 * other-label cases differ in the ownLabel flag and in the boss, department and band data filled
 * in.
 */
#include "game/labeldetails.h"

#include <gtest/gtest.h>

#include "game/newgame.h"
#include "game/newlabel.h"
#include "recordstore/filetable.h"
#include "small_world.h"

namespace vm {
namespace {

class LabelDetails : public ::testing::Test {
protected:
    void SetUp() override {
        Game& g = w.game();
        openNewGame(g);
        PlayerDetails d;
        d.forename = "Alex";
        d.surname = "Morrow";
        acceptPlayerDetails(g, d);
        NewLabelChoice c;
        c.name = "Harbour Lights";
        c.continent = "Europe";
        c.country = "England";
        c.city = "London";
        // startGameWithNewLabel returns an error text; the empty string means the label was
        // founded, and ASSERT stops the test otherwise.
        ASSERT_EQ(startGameWithNewLabel(g, d, c), "");
    }
    Game& g() { return w.game(); }
    testworld::SmallWorld w;
};

TEST_F(LabelDetails, NewLabelShowsEmptyBooks) {
    const LabelDetailsView v = labelDetailsView(g());
    EXPECT_EQ(v.labelName, "Harbour Lights");
    EXPECT_EQ(v.boss, "Alex Morrow");
    EXPECT_TRUE(v.ownLabel);
    EXPECT_EQ(v.logo.filename(), "none.jpg");
    const BalanceSheetView b = balanceSheet(g());
    // A new label's balance sheet shows zero in every income and expenditure cell, prefixed with
    // the default symbol bytes.
    for (const auto& row : b.income)
        for (const auto& cell : row) EXPECT_EQ(cell, "\xC2\xA3" "0");
    for (const auto& row : b.expenditure)
        for (const auto& cell : row) EXPECT_EQ(cell, "\xC2\xA3" "0");
    const LabelRecordsView r = labelRecordsView(g());
    EXPECT_EQ(r.points[5], "0");
    EXPECT_EQ(r.chartHistory[3][3], "0");
    EXPECT_EQ(r.singleSales[4], "0");
    EXPECT_EQ(r.bestSingleWeek, "");
    EXPECT_EQ(r.biggestAlbum, "");
    const BrowseGrid bands = labelBandGrid(g());
    EXPECT_TRUE(bands.rows.empty());
    EXPECT_EQ(labelBandClicked(g(), bands, 0), NextScreen::none());  // a label without bands opens nothing
}

TEST_F(LabelDetails, BalanceSheetInTheDisplayCurrency) {
    LabelRecord& l = g().buf.label;
    // Worked figures at rate 1.47: 1,000 becomes 1,470 in row 0 and in total row 5 of column 0.
    // The 500 in ledger 2 shows only as 735 in total row 5 of column 2. The 78,900 becomes 115,983
    // in expenditure row 0 and total row 8 of column 1.
    l.ledgers[0].slots[1] = Currency::fromUnits(1000);  // record sales
    l.ledgers[2].slots[0] = Currency::fromUnits(500);   // unshown income: the total only
    l.ledgers[1].slots[6] = Currency::fromUnits(78900);  // wages
    // The balance sheet takes the symbol and rate from prefs, so setting them here changes every
    // cell it formats.
    g().prefs.currencySymbol = "\x80";
    g().prefs.exchangeRate = 1.47f;
    const BalanceSheetView b = balanceSheet(g());
    EXPECT_EQ(b.income[0][0], "\xE2\x82\xAC" "1,470");
    EXPECT_EQ(b.income[5][0], "\xE2\x82\xAC" "1,470");
    EXPECT_EQ(b.income[5][2], "\xE2\x82\xAC" "735");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(b.income[static_cast<std::size_t>(r)][2], "\xE2\x82\xAC" "0");
    EXPECT_EQ(b.expenditure[0][1], "\xE2\x82\xAC" "115,983");
    EXPECT_EQ(b.expenditure[8][1], "\xE2\x82\xAC" "115,983");
}

TEST_F(LabelDetails, RecordsTabTexts) {
    Game& game = g();
    LabelRecord& l = game.buf.label;
    // Every even sales slot is 10; the view shows 10 in singleSales 0 to 3 and 50 in
    // singleSales[4].
    for (std::size_t t = 0; t < 5; ++t) l.sales[2 * t] = 10;
    // Flat index 9 reads back as chartHistory[1][2], that is, row 1 plus four times column 2.
    l.albumChartCounts[1 + 4 * 2] = 3;  // North America, Top 20
    DiscRecord disc;
    game.store.read(DiscRecord::kFile, 1, disc);
    disc.title = "Blue";
    // The five totals sum to 100,000, the figure shown for the biggest single.
    disc.totalSales = {40000, 30000, 20000, 5000, 5000};
    game.store.write(DiscRecord::kFile, 1, disc);
    BandRecord band;
    game.store.read(BandRecord::kFile, 1, band);
    band.name = "Trio";
    game.store.write(BandRecord::kFile, 1, band);
    l.bestWeekSingleSales = 12345;
    l.bestWeekSingleId = 1;
    l.biggestSingleId = 1;
    const LabelRecordsView r = labelRecordsView(game);
    EXPECT_EQ(r.singleSales[0], "10");
    EXPECT_EQ(r.singleSales[3], "10");
    EXPECT_EQ(r.singleSales[4], "50");
    EXPECT_EQ(r.chartHistory[1][2], "3");
    EXPECT_EQ(r.bestSingleWeek, "12,345 (Blue by Trio)");
    EXPECT_EQ(r.biggestSingle, "Blue by Trio (100,000)");
    // Building the view leaves the buffer holding the player's own label.
    EXPECT_EQ(game.buf.label.id, game.player.labelId);
}

TEST_F(LabelDetails, HiringAndFiring) {
    Game& game = g();
    DepartmentView d = showDepartment(game, 3);
    EXPECT_EQ(d.title, "Marketing Department");
    EXPECT_EQ(d.quality, "16%");
    EXPECT_EQ(d.boss, "None");
    EXPECT_EQ(d.wageBill, "\xC2\xA3" "13,150");
    // Marketing starts at 16% quality and a 13,150 wage bill. Once all five counts reach 20, with
    // the 25 clamped, quality is 80% and the bill 123,000.
    applyHireFire(game, 3, {20, 20, 20, 20, 25});  // a slider never passes 20
    d = showDepartment(game, 3);
    EXPECT_EQ(d.counts, (std::array<Byte, 5>{20, 20, 20, 20, 20}));
    EXPECT_EQ(d.quality, "80%");
    EXPECT_EQ(d.wageBill, "\xC2\xA3" "123,000");
    LabelRecord stored;
    game.store.read(LabelRecord::kFile, game.player.labelId, stored);
    EXPECT_EQ(stored.departments[3].rating, 80);
    // The stored label total is five times 13,150 plus Marketing's new 123,000, that is 188,750.
    EXPECT_EQ(stored.wageBill, Currency::fromUnits(13150 * 5 + 123000));

    // Department names map to codes; with 2 as the second argument, Security gives 5 and Catering
    // 2.
    EXPECT_EQ(departmentCodeOf("Security", 2), 5);
    EXPECT_EQ(departmentCodeOf("Catering", 2), 2);
    // With no head hired, the own label's department boss click opens the staff browser, while the
    // label boss click opens the player's own staff record.
    EXPECT_EQ(departmentBossClicked(game, 0), NextScreen::to(ScreenId::frmStaffBrowse));
    NextScreen boss = labelBossClicked(game);
    EXPECT_EQ(boss.screen, ScreenId::frmStaffDetails);
    EXPECT_TRUE(boss.rememberLast);
    EXPECT_EQ(game.buf.staff.id, game.player.staffId);
}

TEST_F(LabelDetails, AnotherLabelIsReadOnlyButFilled) {
    Game& game = g();
    // Label 1 of the small world is loaded into the buffer, so the screens describe another label.
    game.store.read(LabelRecord::kFile, 1, game.buf.label);
    const LabelDetailsView v = labelDetailsView(game);
    EXPECT_FALSE(v.ownLabel);
    EXPECT_EQ(v.boss, "None");
    const DepartmentView d = showDepartment(game, 0);
    EXPECT_EQ(d.boss, "Iris Penhallow");
    EXPECT_EQ(d.wageBill, "\xC2\xA3" "14,300");  // 2 of each grade and the head's wage
    NextScreen head = departmentBossClicked(game, 0);
    EXPECT_EQ(head.screen, ScreenId::frmStaffDetails);
    EXPECT_EQ(game.buf.staff.id, 1);

    const BrowseGrid grid = labelBandGrid(game);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "Style", "Advance", "", "Current Activity"}));
    const auto& rows = grid.rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "Signal Harbour");
    EXPECT_EQ(rows[0][1], "Rock");
    EXPECT_EQ(rows[0][2], "\xC2\xA3" "150,000");
    EXPECT_EQ(rows[0][3], "150000");
    // Cell 5, beyond the five headers, holds the band id that the click handler uses.
    EXPECT_EQ(rows[0][5], "1");
    // Clicking row 0 opens band 1's details with the label details screen as parent.
    EXPECT_EQ(labelBandClicked(game, grid, 0), ([] {
                  NextScreen n = NextScreen::to(ScreenId::frmBandDetails, 1);
                  n.parent = ScreenId::frmLabelDetails;
                  return n;
              })());
}

TEST(LabelDetailsRules, FacilityKinds) {
    // Each facility name maps to a grid kind and build criteria; Shops has grid kind 0, and the
    // build button for Distribution Firms carries criteria 2.
    EXPECT_EQ(facilityKindOf("Studios").gridKind, 1);
    EXPECT_EQ(facilityKindOf("Manufacturing Plants").buildCriteria, 1);
    EXPECT_EQ(facilityKindOf("Distribution Firms").gridKind, 3);
    EXPECT_EQ(facilityKindOf("Distribution Firms").buildCriteria, 2);
    EXPECT_EQ(facilityKindOf("Shops").gridKind, 0);
    EXPECT_EQ(buildFacilityClicked("Distribution Firms").criteria, 2);
}

}  // namespace
}  // namespace vm
