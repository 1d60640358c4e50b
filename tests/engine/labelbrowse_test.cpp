/*
 * Tests the label browser: filling the grid, sorting by header clicks through the game's shared
 * sort column and sort order, opening a label from a row click, and an unsupported mode. The
 * fixture opens the label and style files in a temporary folder and writes two styles and four
 * labels. Label 3 has style 0, and labels 1 and 4 share "Rock", so ties and "All Styles" can both
 * be checked.
 */
#include <gtest/gtest.h>

#include "engine/labelbrowse.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class LabelBrowser : public ::testing::Test {
protected:
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};

    LabelBrowser() {
        g.store.open(LabelRecord::kFile, dir.path() / "label.wrk", LabelRecord::kLength);
        g.store.open(StyleRecord::kFile, dir.path() / "style.wrk", StyleRecord::kLength);
        addStyle(1, "Ambient");
        addStyle(2, "Rock");
        addLabel(1, "Zephyr Lane", 2);
        addLabel(2, "Moth Music", 1);
        addLabel(3, "Crane Tapes", 0);
        addLabel(4, "Bellwether", 2);
    }
    void addStyle(Integer id, std::string_view name) {
        StyleRecord s;
        s.id = id;
        s.name = name;
        g.store.write(StyleRecord::kFile, id, s);
    }
    void addLabel(Integer id, std::string_view name, Byte style) {
        LabelRecord l;
        l.id = id;
        l.name = name;
        l.styleId = style;
        g.store.write(LabelRecord::kFile, id, l);
    }
    // Collects one column of every row, in grid order, so the sort order can be compared as a
    // list.
    static std::vector<std::string> column(const BrowseGrid& grid, int c) {
        std::vector<std::string> out;
        for (const auto& r : grid.rows) out.push_back(r[static_cast<std::size_t>(c)]);
        return out;
    }
};

TEST_F(LabelBrowser, ListsEveryLabelSortedByStyleWithTheRecordNumberHidden) {
    g.sortColumn = 0;
    // The pair names column 0 descending, yet the fill still lists the labels by style ascending,
    // as the checks below show.
    g.sortOrder = 2;
    BrowseGrid grid = fillLabelBrowser(g);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "Style"}));
    EXPECT_EQ(grid.widths, (std::vector<int>{2500, 2000}));
    // Style 0 reads "All Styles" and sorts by that text; equal styles keep record order.
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"All Styles", "Ambient", "Rock", "Rock"}));
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Crane Tapes", "Moth Music", "Zephyr Lane", "Bellwether"}));
    // The hidden third column holds each label's record number, which openLabelDetails uses to
    // read the label.
    EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"3", "2", "1", "4"}));
    // The fill leaves the shared pair alone.
    EXPECT_EQ(g.sortColumn, 0);
    EXPECT_EQ(g.sortOrder, 2);
}

TEST_F(LabelBrowser, HeaderClicksStepTheSharedPair) {
    BrowseGrid grid = fillLabelBrowser(g);
    // The pair names a column other than the one clicked, so the first click sorts ascending; a
    // second click on the same column turns the order to descending (2).
    g.sortColumn = 3;  // last used on another grid
    sortLabelGrid(g, grid, 0);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Bellwether", "Crane Tapes", "Moth Music", "Zephyr Lane"}));
    sortLabelGrid(g, grid, 0);
    EXPECT_EQ(g.sortOrder, 2);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Zephyr Lane", "Moth Music", "Crane Tapes", "Bellwether"}));

    // The pair already names the style column: a refill shows it ascending, and
    // the next click on "Style" turns the pair to descending.
    g.sortColumn = 1;
    g.sortOrder = 1;
    grid = fillLabelBrowser(g);
    // The pair already names column 1 ascending, so this click flips it to descending: "Rock"
    // comes first and "All Styles" last.
    sortLabelGrid(g, grid, 1);
    EXPECT_EQ(g.sortOrder, 2);
    EXPECT_EQ(column(grid, 1).front(), "Rock");
    EXPECT_EQ(column(grid, 1).back(), "All Styles");
}

TEST_F(LabelBrowser, ARowClickReadsThatLabelAndOpensItsDetails) {
    const BrowseGrid grid = fillLabelBrowser(g);
    EXPECT_EQ(openLabelDetails(g, grid, 1), NextScreen::to(ScreenId::frmLabelDetails));
    EXPECT_EQ(g.buf.label.name.str(), "Moth Music");

    // Row -1 and row 4 lie outside the four rows, so nothing opens.
    for (int row : {-1, 4}) EXPECT_EQ(openLabelDetails(g, grid, row), NextScreen::none()) << row;
    BrowseGrid broken = grid;
    // Record 99 does not exist, so a row pointing at it opens nothing.
    broken.rows[0][2] = "99";
    EXPECT_EQ(openLabelDetails(g, broken, 0), NextScreen::none());
}

TEST_F(LabelBrowser, AnotherModeListsNothing) {
    // Mode 2 still builds the headers for the columns asked for, but lists no rows.
    const BrowseGrid grid = fillLabelGrid(g, 2, {kLabelColumnName, kLabelColumnStyle});
    EXPECT_EQ(grid.headers.size(), 2u);
    EXPECT_TRUE(grid.rows.empty());
}

}  // namespace
