// The facility-building screen, reached from the label details screen's
// Build: its starting inputs, the quality steps and costs, a refused plant,
// Cancel, and a confirmed build.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "game/driver.h"
#include "game/screens/labeldetailsscreen.h"
#include "production/screens/buildfacilityscreen.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"
#include "support/tempdir.h"
#include "game/screens/mainwindow.h"
#include "ui/shell.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

// The player's label is read into the buffer that label details displays before that screen is
// shown, so Build starts from the player's label.
class BuildFacilityScreenTest : public ShippedWorldShellTest {
protected:

    BuildFacilityScreenTest() {
        openShell();
        g->store.read(kLabelFile, g->player.labelId, g->buf.label);
        shell().changeTo(ScreenId::frmLabelDetails);
    }
    LabelDetailsScreen* details() { return shell().screenAs<LabelDetailsScreen>(ScreenId::frmLabelDetails); }
    // The shell keeps one build screen. A pointer taken before Cancel therefore still points at
    // the screen the next openBuild shows.
    BuildFacilityScreen* build() { return shell().screenAs<BuildFacilityScreen>(ScreenId::frmBuildNewFacility); }
    // Build on the label details screen, with the facility kind chosen first.
    void openBuild(const char* kind) {
        // The facility kind picked here decides what Build opens: "Manufacturing Plants" gives the
        // plant title and "Studios" the studio title.
        ASSERT_EQ(current(), ScreenId::frmLabelDetails);
        details()->cmbFacilities()->setCurrentText(kind);
        details()->cmdBuild()->click();
        ASSERT_EQ(current(), ScreenId::frmBuildNewFacility);
    }
    // Counts the business records in use as the next free record minus 1. A refused or cancelled
    // build must leave it unchanged, and a confirmed one must raise it by 1.
    std::int32_t businesses() { return nextRecord(*g, kBusinessFile) - 1; }
};

TEST_F(BuildFacilityScreenTest, BuildOpensWithTheLabelsNameEnglandAndFifty) {
    openBuild("Manufacturing Plants");
    BuildFacilityScreen* s = build();
    EXPECT_EQ(s->criteria, 1);
    EXPECT_EQ(s->lblTitle()->text(), "Build New Manufacturing Plant");
    EXPECT_EQ(s->txtName()->text(), "Quiet Harbour Records");
    EXPECT_EQ(s->cmbCountry()->currentText(), "England");
    EXPECT_GT(s->cmbCity()->count(), 0);
    EXPECT_EQ(s->cmbCity()->currentIndex(), 0);
    // Eleven quality steps, and the combo is not editable. A plant at 50% costs £12,500,000 to
    // build and £1,800,000 a month to run.
    EXPECT_EQ(s->cmbQuality()->count(), 11);
    EXPECT_FALSE(s->cmbQuality()->isEditable()) << "its values come only from its list";
    EXPECT_EQ(s->cmbQuality()->currentText(), "50%");
    EXPECT_EQ(s->lblCostR()->text(), "\u00a3" "12,500,000");
    EXPECT_EQ(s->lblRunningCostR()->text(), "\u00a3" "1,800,000 per month");
    EXPECT_TRUE(s->lblMessage()->text().isEmpty());

    // Down to 1%: refused with its reason; 2% may be built.
    for (int i = 0; i < 60; ++i) s->cmdQualityDec()->click();
    // Sixty decrements from 50 stop at 0 rather than going negative.
    EXPECT_EQ(s->quality(), 0);
    // One step up shows 1%, at a cost of £0, with a message giving the reason it is refused.
    // Confirm then stays on the screen and writes no business.
    s->cmdQualityInc()->click();
    EXPECT_EQ(s->cmbQuality()->currentText(), "1%");
    EXPECT_EQ(s->lblCostR()->text(), "\u00a3" "0");
    EXPECT_FALSE(s->lblMessage()->text().isEmpty());
    const std::int32_t before = businesses();
    s->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmBuildNewFacility);
    EXPECT_EQ(businesses(), before);
    s->cmdQualityInc()->click();
    // At 2% the message clears, so 2% is the lowest quality that may be built.
    EXPECT_TRUE(s->lblMessage()->text().isEmpty());

    // A choice from the list.
    s->cmbQuality()->setCurrentIndex(7);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it to run the screen's handler. Index 7 is 70%, and a plant's running cost becomes
    // £5,250,000 a month.
    Q_EMIT s->cmbQuality()->activated(7);
    EXPECT_EQ(s->quality(), 70);
    EXPECT_EQ(s->lblRunningCostR()->text(), "\u00a3" "5,250,000 per month");

    // Cancel writes nothing; coming back starts afresh.
    s->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(businesses(), before);
    // Reopening, now for a studio, resets quality to 50% and the name to the label's name. A
    // studio at 50% runs at £25,000 a month.
    openBuild("Studios");
    EXPECT_EQ(s->lblTitle()->text(), "Build New Studio");
    EXPECT_EQ(s->cmbQuality()->currentText(), "50%");
    EXPECT_EQ(s->txtName()->text(), "Quiet Harbour Records");
    EXPECT_EQ(s->lblRunningCostR()->text(), "\u00a3" "25,000 per month");
    EXPECT_TRUE(errors.empty());
}

TEST_F(BuildFacilityScreenTest, ConfirmBuildsTheStudioAndReturnsToTheLabel) {
    openBuild("Studios");
    BuildFacilityScreen* s = build();
    s->txtName()->setText("Quiet Harbour Rooms");
    s->cmbCountry()->setCurrentText("Scotland");
    // The city's text is taken from the list that follows the country change, before that city is
    // chosen, so it can be compared with the stored record.
    const QString city = s->cmbCity()->itemText(s->cmbCity()->count() - 1);
    s->cmbCity()->setCurrentIndex(s->cmbCity()->count() - 1);
    const std::int32_t before = businesses();
    const Currency cash = g->player.cash;
    // Confirm appends one business owned by the player, with openFlag 0, in the chosen city. It
    // takes £1,250,000 from the player's cash and returns to label details.
    s->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    ASSERT_EQ(businesses(), before + 1);
    BusinessRecord b;
    g->store.read(kBusinessFile, before + 1, b);
    EXPECT_EQ(b.name.str(), "Quiet Harbour Rooms");
    EXPECT_EQ(b.ownerLabelId, g->player.labelId);
    EXPECT_EQ(b.openFlag, 0);
    CityRecord c;
    g->store.read(kCityFile, b.cityId, c);
    // Stored city names are Windows-1252 text, converted to UTF-8 to match the combo's entry.
    EXPECT_EQ(QString::fromStdString(cp1252ToUtf8(c.name.str())), city);
    EXPECT_EQ(g->player.cash, cash - Currency::fromUnits(1250000));
    EXPECT_EQ(details()->lblLabelName()->text(), "Quiet Harbour Records");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
