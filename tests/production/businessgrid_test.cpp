// The business grid of the facility list, the business search and the
// chooser: which businesses each lists, the cells, the row click and the sort.
#include "production/businessgrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "production/business.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// The five businesses take records 1 to 5 in the order written; the trailing cell of each grid
// row, past the headers, holds that record number.
class BusinessGridTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        me = g().player.labelId;
        // The rival label is written at the next free label record and its id kept in other.
        LabelRecord rival;
        rival.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        rival.name = "Amber Sound";
        g().store.write(kLabelFile, rival.id, rival);
        other = rival.id;
        // City 1 is London, England.
        business("Harbour Rooms", kStudio, 1, 40, me, true);
        business("Anvil Works", kStudio, 1, 72, me, false);
        business("Bellfoundry", kStudio, 1, 100, 0, true);
        business("Coldpress", kManufacturingPlant, 1, 50, other, true);
        business("Driftline", kDistributionFirm, 99, 9, 0, true);  // its city is no record
    }
    // openFlag is -1 for an open business and 0 for one still being built, as the grids below
    // show.
    void business(const char* name, Byte type, Integer city, Byte quality, Integer owner, bool open) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        b.name = name;
        b.businessType = type;
        b.cityId = city;
        b.quality = quality;
        b.ownerLabelId = owner;
        b.openFlag = open ? -1 : 0;
        g().store.write(kBusinessFile, b.id, b);
    }
    // Collects cell c of every row, so one column can be compared at a time.
    static std::vector<std::string> column(const BrowseGrid& grid, int c) {
        std::vector<std::string> out;
        for (const auto& r : grid.rows) out.push_back(r[static_cast<std::size_t>(c)]);
        return out;
    }
    using V = std::vector<std::string>;
    Integer me = 0, other = 0;
};

TEST_F(BusinessGridTest, AFacilityBeingBuiltIsListedOnlyByItsOwner) {
    // The player's own facilities include Anvil Works, not yet open, marked In Construction and
    // sorted before Harbour Rooms by name; its sixth cell is its record number, 2.
    const BrowseGrid own = fillBusinessGrid(g(), 1, {me, 1}, kFacilityListLayout);
    EXPECT_EQ(own.headers, (V{"Name", "City", "Country", "Continent", "Quality"}));
    EXPECT_EQ(own.widths, (std::vector<int>{2200, 1500, 1400, 1450, 650}));
    ASSERT_EQ(own.rows.size(), 2u);
    EXPECT_EQ(own.rows[0], (V{"Anvil Works (In Construction)", "London", "England", "Europe", "72%", "2"}));
    EXPECT_EQ(own.rows[1][0], "Harbour Rooms");

    // The search lists every business but Anvil Works, which only its owner sees; a distribution
    // firm's type reads Distribution Plant.
    const BrowseGrid search = fillBusinessGrid(g(), 1, {}, kBusinessSearchLayout);
    EXPECT_EQ(column(search, 0), (V{"Bellfoundry", "Coldpress", "Driftline", "Harbour Rooms"}));
    EXPECT_EQ(column(search, 1), (V{"Studio", "Manufacturing Plant", "Distribution Plant", "Studio"}));

    // The studio chooser lists only open studios, so Anvil Works is left out, and an owner of 0
    // shows as Independent.
    const BrowseGrid studios = fillBusinessGrid(g(), 1, chooserFilter(kChooseStudio), chooserLayout(kChooseStudio));
    EXPECT_EQ(studios.headers, (V{"Name", "Label", "City", "Country", "Continent", "Quality"}));
    EXPECT_EQ(column(studios, 0), (V{"Bellfoundry", "Harbour Rooms"}));
    EXPECT_EQ(column(studios, 1), (V{"Independent", "Quiet Harbour Records"}));
}

TEST_F(BusinessGridTest, PlantsAndFirmsShowTheirCapacityAndAPlaceThatIsNoRecordStaysEmpty) {
    const BrowseGrid plants =
        fillBusinessGrid(g(), 1, chooserFilter(kChoosePlant), chooserLayout(kChoosePlant));
    EXPECT_EQ(plants.headers, (V{"Name", "Label", "Country", "Capacity"}));
    ASSERT_EQ(plants.rows.size(), 1u);
    // Coldpress at quality 50 shows 240,000 a day, the quality-50 plant capacity, and ends with
    // its record number 4.
    EXPECT_EQ(plants.rows[0], (V{"Coldpress", "Amber Sound", "England", "240,000 per day", "4"}));

    // Driftline's city 99 is no record, so the three cells after its name stay empty rather than
    // failing; quality 9 gives 1,500 a day.
    const BrowseGrid firms = fillBusinessGrid(g(), 1, chooserFilter(kChooseFirm), {80, 82, 83, 84, 87});
    ASSERT_EQ(firms.rows.size(), 1u);
    EXPECT_EQ(firms.rows[0], (V{"Driftline", "", "", "", "1,500 per day", "5"}));

    // The column code that gives firms their capacity gives the player's two studios N/A.
    const BrowseGrid studio = fillBusinessGrid(g(), 1, {me, 1}, {87});
    EXPECT_EQ(column(studio, 0), (V{"N/A", "N/A"}));
}

TEST_F(BusinessGridTest, AnEmptyGridOrAnotherModeOpensNothing) {
    // Nothing matches the rival's filter, yet the headers are still filled, and neither row 0 nor
    // row -1 of the empty grid opens a screen.
    const BrowseGrid none = fillBusinessGrid(g(), 1, {other, 1}, kFacilityListLayout);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.headers.size(), 5u);
    EXPECT_EQ(openBusinessDetails(g(), none, 0), NextScreen::none());
    EXPECT_EQ(openBusinessDetails(g(), none, -1), NextScreen::none());
    // A mode other than 1 lists nothing, even with an empty filter.
    EXPECT_TRUE(fillBusinessGrid(g(), 2, {}, kBusinessSearchLayout).rows.empty());

    const BrowseGrid all = fillBusinessGrid(g(), 1, {}, kBusinessSearchLayout);
    // Row 1 of the name-sorted search is Coldpress; opening it loads that record into the business
    // buffer and sets rememberLast.
    const NextScreen n = openBusinessDetails(g(), all, 1);
    EXPECT_EQ(n.screen, ScreenId::frmBusinessDetails);
    EXPECT_TRUE(n.rememberLast);
    EXPECT_EQ(g().buf.business.name.str(), "Coldpress");
}

TEST_F(BusinessGridTest, HeaderClicksToggleAndSortNumbersAsNumbers) {
    BrowseGrid grid = fillBusinessGrid(g(), 1, {}, kBusinessSearchLayout);
    // Starting sorted on column 0, a click on column 5 is a new column and so sorts ascending.
    g().sortColumn = 0;
    g().sortOrder = 1;
    sortBusinessGrid(g(), grid, 5);  // Quality, ascending
    // Percentages compare as numbers; as text, 100% would come before 9%.
    EXPECT_EQ(column(grid, 5), (V{"9%", "40%", "50%", "100%"}));
    sortBusinessGrid(g(), grid, 5);  // again: descending
    EXPECT_EQ(column(grid, 5), (V{"100%", "50%", "40%", "9%"}));
    sortBusinessGrid(g(), grid, 0);  // another header: ascending
    // Switching to another column resets the order to ascending, 1.
    EXPECT_EQ(g().sortOrder, 1);
    EXPECT_EQ(column(grid, 0), (V{"Bellfoundry", "Coldpress", "Driftline", "Harbour Rooms"}));

    // Numbers with thousands separators and a suffix compare by value, while 05/08/2004 sorts
    // before 12/01/2003 though it is the later date.
    EXPECT_LT(compareGridCells("2,000 per day", "240,000 per day"), 0);
    EXPECT_LT(compareGridCells("05/08/2004", "12/01/2003"), 0) << "dates stay text";
}

}  // namespace
}  // namespace vm
