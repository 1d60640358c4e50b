// The disc grid (a band's discs, a market's coming releases) and what the
// disc details screen shows of one disc.
#include "production/discgrid.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "production/discdetails.h"
#include "support/discworld.h"

namespace vm {
namespace {

using V = std::vector<std::string>;

// Fixture for the disc grid and details screens; its helpers build discs with chosen release dates
// in each of the five territories.
class DiscGridTest : public DiscWorldTest {
protected:
    // Adds a disc of the given type and band, then sets each territory's release date to
    // day(offset), or leaves it unset where the offset is kNone; e.g. {kNone, -20, kNone, kNone,
    // kNone} gives a date only at index 1, twenty days back.
    Integer released(Byte type, Integer bandNo, const char* title, std::array<int, 5> offsets) {
        const Integer d = addDisc(type, bandNo, 10, title);
        DiscRecord rec = disc(d);
        for (std::size_t t = 0; t < 5; ++t) rec.releaseDates[t] = offsets[t] == kNone ? notSetDate() : day(offsets[t]);
        save(rec);
        return d;
    }
    // Collects cell c of every row, in row order, so a whole column can be compared at once.
    static V column(const BrowseGrid& grid, int c) {
        V out;
        for (const auto& r : grid.rows) out.push_back(r[static_cast<std::size_t>(c)]);
        return out;
    }
    // Sentinel offset far outside any offset the tests use, meaning the territory gets no release
    // date.
    static constexpr int kNone = 99999;
};

TEST_F(DiscGridTest, ABandsDiscsUnreleasedFirstThenNewest) {
    const Integer b = addBand(player, "Signal Harbour");
    released(0, b, "Old", {-400, -390, kNone, kNone, kNone});
    released(1, b, "Newer", {kNone, -20, kNone, kNone, kNone});
    released(0, b, "Coming", {kNone, kNone, kNone, kNone, kNone});
    // Band 0 and label 0 test the two missing links: a disc of band 0 drops out of the grid, while
    // a disc of label 0 stays and shows Unknown.
    DiscRecord orphan = disc(released(0, b, "No Band", {-5, kNone, kNone, kNone, kNone}));
    orphan.bandId = 0;
    save(orphan);
    DiscRecord nolabel = disc(released(1, b, "Demo", {-30, kNone, kNone, kNone, kNone}));
    nolabel.labelId = 0;
    save(nolabel);

    DiscFilterRecord f;
    f.bandId = b;
    f.fromDate = Date{0.0};
    f.toDate = dateSerial(5000, 1, 1);
    BrowseGrid grid = fillDiscGrid(g(), 1, f, {70, 72, 73, 74, 75});
    EXPECT_EQ(grid.headers, (V{"Name", "Disc Type", "Label", "Release Date", ""}));
    // The fifth column is a hidden sort key of width 0: a day count from 1 January 2000 for a
    // released disc, and a larger fixed value for an unreleased one.
    EXPECT_EQ(grid.widths[4], 0);
    // Order 2 on that key puts the largest key first, so the unreleased disc leads and the rest
    // run newest to oldest: -20, -30, -400.
    sortGridRows(grid, 4, 2);
    EXPECT_EQ(column(grid, 0), (V{"Coming", "Newer", "Demo", "Old"})) << "never a disc of band 0";
    EXPECT_EQ(column(grid, 1), (V{"Album", "Single", "Single", "Album"}));
    EXPECT_EQ(column(grid, 2), (V{"Quiet Harbour Records", "Quiet Harbour Records", "Unknown", "Quiet Harbour Records"}));
    EXPECT_EQ(column(grid, 3), (V{"Unreleased", "16/07/2004", "06/07/2004", shortDate(day(-400))}));
    EXPECT_EQ(grid.rows[0][4], "1095728");
    EXPECT_EQ(grid.rows[3][4], std::to_string(daysBetween(dateSerial(2000, 1, 1), day(-400))));

    // Filter value 2 keeps only the discs shown as Single, which are type 1; with 0 as the second
    // argument no row is filled at all.
    f.discType = 2;
    EXPECT_EQ(column(fillDiscGrid(g(), 1, f, {70}), 0), (V{"Newer", "Demo"})) << "singles only";
    EXPECT_TRUE(fillDiscGrid(g(), 0, f, {70}).rows.empty());
}

TEST_F(DiscGridTest, TheDateBoundsAreIncludedAndARowOpensTheDisc) {
    const Integer b = addBand(player);
    released(0, b, "On The Day", {kNone, 10, kNone, kNone, kNone});
    released(0, b, "A Day Late", {kNone, 11, kNone, kNone, kNone});
    DiscFilterRecord f;
    f.fromDate = day(3);
    // Both bounds are inclusive: day 10 matches and day 11 does not. Filter territory 2 reads the
    // dates at index 1, where these discs were released.
    f.toDate = day(10);
    f.dateTerritory = 2;
    const BrowseGrid grid = fillDiscGrid(g(), 1, f, {70, 71, 73, 74, 75});
    ASSERT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(grid.rows[0][1], "The Quiet Ones");

    // A row index loads its disc into the buffer and opens the details screen; a row past the end,
    // or any row of an empty grid, opens nothing.
    const NextScreen n = openDiscDetails(g(), grid, 0);
    EXPECT_EQ(n.screen, ScreenId::frmDiscDetails);
    EXPECT_EQ(g().buf.disc.title.str(), "On The Day");
    EXPECT_EQ(openDiscDetails(g(), grid, 1), NextScreen::none());
    EXPECT_EQ(openDiscDetails(g(), BrowseGrid{}, 0), NextScreen::none());

    BrowseGrid sorted = grid;
    // Starting from column 0 in order 1, two clicks on column 3 end in order 2.
    g().sortColumn = 0;
    g().sortOrder = 1;
    sortDiscGrid(g(), sorted, 3);
    sortDiscGrid(g(), sorted, 3);
    EXPECT_EQ(g().sortOrder, 2);
}

TEST_F(DiscGridTest, DetailsOfADiscReleasedNowhere) {
    DiscRecord d = disc(addDisc(0, addBand(player)));
    d.studioId = 0;
    d.labelId = 0;
    // Copies made are stock plus total sales: 20,000 + 80,000 = 100,000. With no release date
    // anywhere, the income and the per-territory sales cells show N/A.
    d.stock[0] = 20000;
    d.totalSales[0] = 80000;
    d.income = Currency::fromUnits(100000);
    save(d);
    g().buf.disc = d;
    const DiscDetailsView v = discDetailsView(g());
    EXPECT_EQ(v.studio, "Unknown");
    EXPECT_EQ(v.label, "Unknown");
    EXPECT_EQ(v.income, "N/A");
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(v.sales[t][0], "N/A");
        EXPECT_EQ(v.sales[t][3], "N/A");
    }
    EXPECT_EQ(v.sales[4][4], "N/A");
    EXPECT_EQ(v.copies[0], "100,000");
    EXPECT_EQ(v.inStock[0], "20,000");
    EXPECT_EQ(v.grandTotalSales, "80,000");
    EXPECT_EQ(v.cover.filename(), "none.jpg");
    EXPECT_EQ(g().buf.disc.id, d.id) << "the disc stays in its buffer";
}

TEST_F(DiscGridTest, DetailsAroundTheReleaseDay) {
    const Integer studio = addBusiness(kStudio, 40, 0, true, "Anvil Rooms");
    struct Case {
        const char* what;
        int releasedDaysAgo;
        std::string lastWeek;
        std::string income;
    } cases[] = {
        {"released today", 0, "0", "N/A"},
        {"six days ago", 6, "0", "\xC2\xA3" "100,000"},
        {"seven days ago", 7, "1,500", "\xC2\xA3" "100,000"},
    };
    // Income shows from the release day's next day on, but last week's sales only from the seventh
    // day: at six days the cell is still 0, at seven it is the stored 1,500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscRecord d = disc(addDisc(0, addBand(player)));
        for (Date& r : d.releaseDates) r = notSetDate();
        d.releaseDates[0] = day(-c.releasedDaysAgo);
        // Weekly sales sum over every territory, 1,500 + 200 = 1,700, though only index 0 has a
        // date; the points sum likewise to 30,000 + 30,000 + 10 + 0 + 5 = 60,015.
        d.weeklySales = {1500, 200, 0, 0, 0};
        d.points = {30000, 30000, 10, 0, 5};
        d.studioId = studio;
        d.income = Currency::fromUnits(100000);
        save(d);
        g().buf.disc = d;
        const DiscDetailsView v = discDetailsView(g());
        EXPECT_EQ(v.sales[0][0], shortDate(day(-c.releasedDaysAgo)));
        EXPECT_EQ(v.sales[0][2], c.lastWeek);
        EXPECT_EQ(v.sales[0][3], "N/A");
        EXPECT_EQ(v.income, c.income);
        EXPECT_EQ(v.studio, "Anvil Rooms");
        EXPECT_EQ(v.grandTotalWeeklySales, "1,700") << "every territory, whatever its date";
        EXPECT_EQ(v.points[5], "60,015") << "the full sum";
    }
    // The buffer still holds the seven-day disc; its income is converted at the rate, 100,000 ×
    // 1.77 = 177,000, and shown with the chosen symbol.
    g().prefs.currencySymbol = "$";
    g().prefs.exchangeRate = 1.77f;
    EXPECT_EQ(discDetailsView(g()).income, "$177,000");
}

}  // namespace
}  // namespace vm
