// The business search, the chooser with each purpose, the business details
// with its booking, the disc details and the chart screen with its pie of
// label shares, driven offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTabWidget>
#include <QTableWidget>

#include "production/business.h"
#include "production/screens/businessscreens.h"
#include "production/screens/discchartscreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {

// Each test starts a game, then files three businesses (a studio owned by the player's label, a
// pressing plant and a distribution firm owned by no label), a band and a disc of that band, and
// leaves the band and disc in the game's buffers.
class ProductionScreens : public ShellTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because it builds the window and shell that startGame drives.
        ShellTest::SetUp();
        startGame();
        studio = business("Harbour Rooms", kStudio, 50, g().player.labelId);
        business("Rivet Pressing", kManufacturingPlant, 50, 0);
        business("Coast Freight", kDistributionFirm, 50, 0);
        BandRecord b;
        // Each record number comes from nextRecord, so the band and disc are appended after
        // whatever the world already holds.
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = "Signal Harbour";
        b.labelId = g().player.labelId;
        g().store.write(kBandFile, b.id, b);
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = "Low Tide";
        d.bandId = b.id;
        d.labelId = b.labelId;
        d.trackCount = 10;
        // Only the first of the five press quantities is set; the rest stay zero.
        d.pressQuantity = {1000000, 0, 0, 0, 0};
        // Every release date is marked as not set.
        for (Date& r : d.releaseDates) r = notSetDate();
        g().store.write(kDiscFile, d.id, d);
        // The buffers are set so screens opened without a subject show this band and disc.
        g().buf.band = b;
        g().buf.disc = d;
    }
    // Writes an open business in city 1 at the next free record number and returns that number,
    // which is also the record's id.
    Integer business(const char* name, Byte type, Byte quality, Integer owner) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        b.name = name;
        b.businessType = type;
        b.quality = quality;
        b.cityId = 1;
        b.ownerLabelId = owner;
        b.openFlag = -1;
        g().store.write(kBusinessFile, b.id, b);
        return b.id;
    }
    Integer studio = 0;
};

// Opened with no criteria, the search lists all three businesses in name order: Coast Freight,
// Harbour Rooms, Rivet Pressing, so the first row is Coast Freight.
TEST_F(ProductionScreens, TheFindMenusBusinessesOpensTheSearchAndARowItsPlainDetails) {
    shell().go(NextScreen::to(ScreenId::frmBusinessBrowse));
    auto* browse = screen<BusinessBrowseScreen>(ScreenId::frmBusinessBrowse);
    ASSERT_EQ(current(), ScreenId::frmBusinessBrowse);
    EXPECT_FALSE(browse->cmdFilter()->isEnabled());
    ASSERT_EQ(browse->flxBusinesses()->rowCount(), 3);
    EXPECT_EQ(browse->flxBusinesses()->cell(0, 0), "Coast Freight");
    EXPECT_EQ(browse->flxBusinesses()->cell(0, 1), "Distribution Plant");

    // A row opened from the search gives the details in plain mode, with OK shown and Choose
    // hidden; OK goes back to the search.
    browse->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmBusinessDetails);
    auto* details = screen<BusinessDetailsScreen>(ScreenId::frmBusinessDetails);
    EXPECT_FALSE(details->view().chooser);
    EXPECT_TRUE(details->btnOk()->isVisible());
    EXPECT_FALSE(details->cmdChoose()->isVisible());
    // The city 1 written by the business helper shows as London.
    EXPECT_EQ(details->value("lblCityR")->text(), "London");
    details->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBusinessBrowse);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// One chooser screen serves three purposes, picked by the criteria: 0 lists studios, 1 plants and
// 2 firms, each holding one business here; the studio list shows six columns and the others four.
TEST_F(ProductionScreens, TheChooserByEachPurposeAndBookingThePlayersOwnStudio) {
    struct Case {
        int criteria;
        const char* title;
        const char* first;
        int columns;
    } cases[] = {{0, "Choose Studio", "Harbour Rooms", 6},
                 {1, "Choose Plant", "Rivet Pressing", 4},
                 {2, "Choose Firm", "Coast Freight", 4}};
    // The chooser is opened for the disc in hand.
    auto forDisc = [this](int criteria) {
        NextScreen n = NextScreen::to(ScreenId::frmChooseStudio, criteria);
        // The subject carries the disc id and its band id, which is the disc the booking will be
        // written to.
        n.subject = {g().buf.disc.id, g().buf.disc.bandId};
        return n;
    };
    for (const Case& c : cases) {
        shell().go(forDisc(c.criteria));
        auto* chooser = screen<ChooseStudioScreen>(ScreenId::frmChooseStudio);
        EXPECT_EQ(chooser->lblTitle()->text(), c.title);
        ASSERT_EQ(chooser->flxBusinesses()->rowCount(), 1);
        EXPECT_EQ(chooser->flxBusinesses()->cell(0, 0), c.first);
        EXPECT_EQ(chooser->flxBusinesses()->visibleColumns(), c.columns);
    }
    // The loop ends on criteria 2, so the prompt still on the screen is the distribution firm one;
    // only its first 48 characters are compared.
    EXPECT_EQ(screen<ChooseStudioScreen>(ScreenId::frmChooseStudio)->lblText()->text().left(48),
              "Please choose a distribution firm to distribute ");

    // Reopened as a studio chooser, the first row is Harbour Rooms, which the player's label owns,
    // so its cost reads as free.
    shell().go(forDisc(0));
    screen<ChooseStudioScreen>(ScreenId::frmChooseStudio)->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmBusinessDetails);
    auto* details = screen<BusinessDetailsScreen>(ScreenId::frmBusinessDetails);
    EXPECT_TRUE(details->cmdChoose()->isVisible());
    EXPECT_FALSE(details->btnOk()->isVisible());
    EXPECT_EQ(details->value("lblCostR")->text(), "Free (Studio owned by your label)");
    // Choose writes the studio into the disc record on file and moves to the band details; the
    // disc is read back from the store to prove it.
    details->cmdChoose()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    DiscRecord d;
    g().store.read(kDiscFile, g().buf.disc.id, d);
    EXPECT_EQ(d.studioId, studio);
}

// The disc in the buffer has no sales yet, so income and the first sales cell read N/A; the side
// bar's extra button shows the disc options picture.
TEST_F(ProductionScreens, DiscDetailsShowTheDiscAndTheDiscOptionsButton) {
    shell().go(NextScreen::to(ScreenId::frmDiscDetails));
    auto* details = screen<DiscDetailsScreen>(ScreenId::frmDiscDetails);
    ASSERT_EQ(current(), ScreenId::frmDiscDetails);
    EXPECT_EQ(details->title(), "Disc Details");
    EXPECT_EQ(details->value("lblDiscName")->text(), "Low Tide");
    EXPECT_EQ(details->value("lblIncomeR")->text(), "N/A");
    EXPECT_EQ(details->flxSales()->item(0, 0)->text(), "N/A");
    EXPECT_EQ(details->tabDiscTab()->tabText(2), "Production Stats");
    EXPECT_TRUE(side()->extraVisible());
    EXPECT_EQ(side()->cmdExtra()->pictureName(), "discoptions.jpg");
}

// The points of each territory are captioned alike on the band's stats,
// the label's details and the disc's sales figures.
TEST_F(ProductionScreens, ThePointsCaptionsReadAlikeOnTheBandLabelAndDiscScreens) {
    QStringList expected = {"UK VM Points :", "US VM Points :", "European VM Points :", "Oceanic VM Points :",
                            "Worldwide VM Points :", "Total VM Points :"};
    // Both lists are sorted, so the order of the labels within a screen does not matter.
    expected.sort();
    for (const ScreenId id : {ScreenId::frmBandDetails, ScreenId::frmLabelDetails, ScreenId::frmDiscDetails}) {
        // The band buffer is read from file before each screen, so each screen starts from the
        // same band.
        g().store.read(kBandFile, g().buf.disc.bandId, g().buf.band);
        shell().go(NextScreen::to(id));
        ASSERT_EQ(current(), id);
        QStringList captions;
        // findChildren searches the whole form, nested labels included.
        for (const QLabel* l : shell().currentForm()->findChildren<QLabel*>())
            if (l->text().trimmed().endsWith("Points :")) captions << l->text().trimmed();
        captions.sort();
        // The screen id is printed as a number to tell which screen failed.
        EXPECT_EQ(captions.join(", ").toStdString(), expected.join(", ").toStdString()) << static_cast<int>(id);
    }
}

// Chart record 6 holds two shares for the player's label, 3000 and 1000; chart 5 is then opened,
// and its pie shows two slices, the first being 3000 / 4000 = 75%.
TEST_F(ProductionScreens, TheChartScreenDrawsTheLabelShares) {
    ChartRecordsRecord r;
    r.labelIds[0] = g().player.labelId;
    r.labelShares[0] = 3000;
    r.labelIds[1] = g().player.labelId;
    r.labelShares[1] = 1000;
    g().store.write(kChartRecsFile, 6, r);
    shell().go(NextScreen::to(ScreenId::frmChartForm, 5));
    auto* chart = screen<ChartScreen>(ScreenId::frmChartForm);
    ASSERT_EQ(current(), ScreenId::frmChartForm);
    EXPECT_EQ(chart->lblTitle()->text(), "UK Single Chart");
    EXPECT_EQ(chart->value("lblChartSizeR")->text(), "Top 75");
    ASSERT_NE(chart->labelSales(), nullptr);
    ASSERT_EQ(chart->labelSales()->count(), 2);
    EXPECT_EQ(chart->labelSales()->slices()[0]->label(), "75%");
    EXPECT_EQ(chart->labelSales()->slices()[0]->labelPosition(), QPieSlice::LabelInsideHorizontal);
    EXPECT_EQ(chart->labelSales()->slices()[0]->labelFont().pointSize(), 8);
    // The chart screen hides the side bar's extra button.
    EXPECT_FALSE(side()->extraVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

}  // namespace
}  // namespace vm::ui
