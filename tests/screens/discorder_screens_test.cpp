// The release-date, pressing-order and distributor screens on a recorded
// album of a band of the player's label: dating the UK leads to the pressing
// order, whose Confirm stores the copies and goes on to the plant; the
// distributor screen lists the territories of the coming release day.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include "game/driver.h"
#include "engine/schedule.h"
#include "production/screens/discorderscreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"
#include "game/screens/mainwindow.h"
#include "ui/shell.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

// A fully recorded album of a band on the player's label, with every release date unset.
class DiscOrderScreensTest : public ShippedWorldShellTest {
protected:
    Integer discId = 0;

    DiscOrderScreensTest() {
        openShell();

        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(*g, kBandFile));
        b.name = "The Paper Lanterns";
        b.labelId = g->player.labelId;
        b.styleId = 1;
        b.memberCount = 4;
        b.ability = 80;
        b.reputation = {80, 80, 80, 80, 80};
        b.retirementDate = notSetDate();
        g->store.write(kBandFile, b.id, b);
        DiscRecord d;
        d.id = discId = static_cast<Integer>(nextRecord(*g, kDiscFile));
        d.title = "Salt Roads";
        d.picture = "none.jpg";
        d.bandId = b.id;
        d.labelId = b.labelId;
        d.trackCount = d.tracksRecorded = 10;
        d.quality = d.commerciality = 80;
        // notSetDate marks a territory as undated, so the dates screen starts with every territory
        // unchecked.
        for (Date& r : d.releaseDates) r = notSetDate();
        g->store.write(kDiscFile, d.id, d);
        // The dates and pressing screens start from the disc and band in the shared buffers.
        g->buf.disc = d;
        g->buf.band = b;
    }
    DiscRecord disc() {
        DiscRecord d;
        g->store.read(kDiscFile, discId, d);
        return d;
    }
};

// Dating the UK enables its row and Confirm. Confirm stores the date and goes on to the pressing
// order, which enables only the UK's quantity and whose Confirm stores the copies and opens the
// plant chooser.
TEST_F(DiscOrderScreensTest, DatingTheUkLeadsToThePressingOrderAndThePlant) {
    shell().changeTo(ScreenId::frmSetReleaseDate);
    auto* s = shell().screenAs<SetReleaseDateScreen>(ScreenId::frmSetReleaseDate);
    ASSERT_TRUE(s);
    // With no territory checked there is nothing to confirm, so Confirm starts disabled.
    EXPECT_FALSE(s->cmdConfirm()->isEnabled());
    EXPECT_FALSE(s->cmbDay(0)->isEnabled());
    s->chkTerritories(0)->click();
    EXPECT_TRUE(s->cmbDay(0)->isEnabled());
    EXPECT_TRUE(s->cmdConfirm()->isEnabled());
    EXPECT_FALSE(s->cmbMonth(0)->currentText().isEmpty());
    s->cmdConfirm()->click();
    EXPECT_TRUE(isDateSet(disc().releaseDates[0]));
    ASSERT_EQ(current(), ScreenId::frmPressDiscs);

    auto* p = shell().screenAs<PressDiscsScreen>(ScreenId::frmPressDiscs);
    // The pressing order's flags mark only the territories dated a moment ago, here just the UK.
    EXPECT_EQ(p->flags, (std::array<Byte, 5>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(p->cmbQuantities(0)->isEnabled());
    EXPECT_FALSE(p->cmbQuantities(1)->isEnabled());
    EXPECT_TRUE(p->cmbQuantities(1)->currentText().isEmpty());
    EXPECT_TRUE(p->lblText()->text().contains("- UK : "));
    p->cmbQuantities(0)->setCurrentIndex(10);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is sent by hand to make the screen take the quantity.
    Q_EMIT p->cmbQuantities(0)->activated(10);
    EXPECT_EQ(p->order().quantities[0], 2500000);
    // The increment adds 100,000 copies to the 2,500,000 chosen.
    p->cmdQuantitiesInc(0)->click();
    EXPECT_EQ(p->cmbQuantities(0)->currentText(), "2,600,000");
    p->cmdConfirmClick();
    EXPECT_EQ(disc().pressQuantity[0], 2600000);
    EXPECT_EQ(current(), ScreenId::frmChooseStudio);
    EXPECT_TRUE(errors.empty());
}

// Territories 0 and 2 release in seven days and territory 1 in fourteen, so only the first two are
// listed, in consecutive rows.
TEST_F(DiscOrderScreensTest, TheDistributorRowsOfTheComingReleaseDay) {
    DiscRecord d = disc();
    d.releaseDates[0] = d.releaseDates[2] = addDays(g->gameDate, 7);
    d.releaseDates[1] = addDays(g->gameDate, 14);
    g->store.write(kDiscFile, discId, d);
    ScheduleEntry notice;
    notice.entryType = 26;
    notice.date = g->gameDate;
    notice.discId = discId;
    notice.bandId = d.bandId;
    ASSERT_TRUE(addScheduleEntry(*g, notice));
    // The buffers are emptied so the screen can only find the disc through the subject ids given
    // to go().
    g->buf.schedule = ScheduleEntry{};  // the screen goes by the ids it is opened for
    g->buf.disc = DiscRecord{};
    NextScreen open = NextScreen::to(ScreenId::frmChooseDistributor);
    open.subject = {discId, d.bandId, notice.ownId};
    shell().go(open);
    auto* s = shell().screenAs<ChooseDistributorScreen>(ScreenId::frmChooseDistributor);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lblTerritory(0)->text(), "UK : ");
    EXPECT_EQ(s->lblTerritory(1)->text(), "Europe : ");
    // With two territories on the coming day, the third row stays hidden.
    EXPECT_FALSE(s->lblTerritory(2)->isVisibleTo(s));
    EXPECT_FALSE(s->lblDistributor(0)->text().isEmpty());
    s->cmdConfirmClick();
    EXPECT_NE(disc().distributorIds[0], 0);
    EXPECT_NE(disc().distributorIds[2], 0);
    // Confirm gives a distributor only to the territories of the coming day; territory 1, dated
    // later, keeps 0.
    EXPECT_EQ(disc().distributorIds[1], 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// Cancel on the dates screen goes back where the player came from: the
// disc's details, or the band's.
TEST_F(DiscOrderScreensTest, CancelReturnsToTheScreenTheDatesWereOpenedFrom) {
    // Each starting screen is checked in turn, so one test covers both ways back.
    for (ScreenId from : {ScreenId::frmDiscDetails, ScreenId::frmBandDetails}) {
        shell().changeTo(from);
        ASSERT_EQ(current(), from);
        shell().go(NextScreen::to(ScreenId::frmSetReleaseDate));
        ASSERT_EQ(current(), ScreenId::frmSetReleaseDate);
        shell().screenAs<SetReleaseDateScreen>(ScreenId::frmSetReleaseDate)->cmdCancelClick();
        EXPECT_EQ(current(), from);
    }
    // Cancelling from either screen stores no release date.
    EXPECT_FALSE(isDateSet(disc().releaseDates[0]));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
