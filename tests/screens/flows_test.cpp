// The studio, plant and firm choosers as a player walks them: each booking
// ends its flow, so a must-answer question met at Continue afterwards leads
// back to the inbox and never into a chooser; and a chooser used again acts
// only on the disc it was opened for and refuses one already booked, pressed
// or not to come, whatever the turn left in the shared buffers.
#include <gtest/gtest.h>

#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "game/screens/newsfull.h"
#include "production/business.h"
#include "production/screens/businessscreens.h"
#include "production/screens/discorderscreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {

class FlowsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        business("Harbour Rooms", kStudio);
        business("Rivet Pressing", kManufacturingPlant);
        business("Coast Freight", kDistributionFirm);
        band = addBand("Signal Harbour", g().player.labelId);
        rivalBand = addBand("Other Shore", 0);
        disc = addDisc("Low Tide", band, g().player.labelId);
        rivalDisc = addDisc("Far Lights", rivalBand, 0);
    }
    void business(const char* name, Byte type) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        b.name = name;
        b.businessType = type;
        b.quality = 50;
        b.cityId = 1;
        b.openFlag = -1;
        g().store.write(kBusinessFile, b.id, b);
    }
    Integer addBand(const char* name, Integer label) {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = name;
        b.labelId = label;
        b.memberCount = 1;
        b.professionalism = 50;
        b.retirementDate = notSetDate();
        g().store.write(kBandFile, b.id, b);
        return b.id;
    }
    Integer addDisc(const char* title, Integer bandId, Integer label) {
        DiscRecord d;
        d.id = static_cast<Integer>(nextRecord(g(), kDiscFile));
        d.title = title;
        d.bandId = bandId;
        d.labelId = label;
        d.trackCount = 10;
        d.pressQuantity = {100000, 0, 0, 0, 0};
        d.stock = {0, 0, 50000, 0, 0};
        for (Date& r : d.releaseDates) r = notSetDate();
        d.releaseDates[2] = addDays(g().gameDate, 7);
        g().store.write(kDiscFile, d.id, d);
        return d.id;
    }
    DiscRecord stored(Integer id) {
        DiscRecord d;
        g().store.read(kDiscFile, id, d);
        return d;
    }
    // What the turn may leave in the shared buffers: a rival's disc and band.
    void turnLeavesARivalInTheBuffers() {
        g().store.read(kDiscFile, rivalDisc, g().buf.disc);
        g().store.read(kBandFile, rivalBand, g().buf.band);
    }
    Currency paid() {
        LabelRecord l;
        g().store.read(kLabelFile, g().player.labelId, l);
        return l.cash;
    }
    Long entries() { return nextRecord(g(), kScheduleFile); }

    // The chooser for `purpose`, opened for the player's disc.
    ChooseStudioScreen* openChooser(int purpose, Byte territory = 0) {
        shell().changeTo(ScreenId::frmChooseStudio, false, [&](Screen* s) {
            s->criteria = purpose;
            s->subject = {disc, band};
            if (auto* c = qobject_cast<ChooseStudioScreen*>(s)) c->territory = territory;
        });
        return screen<ChooseStudioScreen>(ScreenId::frmChooseStudio);
    }
    // A row of the chooser, then Choose on its details.
    void chooseFirstRow(ChooseStudioScreen* chooser) {
        ASSERT_EQ(chooser->flxBusinesses()->rowCount(), 1);
        chooser->rowClicked(0);
        ASSERT_EQ(current(), ScreenId::frmBusinessDetails);
        auto* details = screen<BusinessDetailsScreen>(ScreenId::frmBusinessDetails);
        ASSERT_TRUE(details->cmdChoose()->isVisible());
        details->cmdChoose()->click();
    }
    // A question that must be answered arrives; Continue stops on it and the
    // player answers Yes (button 0) or No (button 1): the reader leads back
    // to the inbox, not into a flow finished before.
    void answerAtTheGate(int button) {
        ScheduleEntry e;
        e.entryType = 21;  // an awards invitation whose ceremony is gone: the answer does nothing
        e.date = addDays(g().gameDate, 3);
        ASSERT_TRUE(addScheduleEntry(g(), e));
        addNews(g(), g().gameDate, "Come along?", "An invitation.", kNewsQuestion, e.ownId, 0, true, "");
        pressContinue();
        ASSERT_EQ(current(), ScreenId::frmNewsFull);
        screen<NewsReader>(ScreenId::frmNewsFull)->cmd(button)->click();
        EXPECT_EQ(current(), ScreenId::frmNews) << "the gate's reader returns to the inbox";
        EXPECT_TRUE(side()->btnNews()->isEnabled());
        // The way back of the inbox is no chooser either.
        shell().showLastWindow();
        EXPECT_NE(current(), ScreenId::frmChooseStudio);
        EXPECT_NE(current(), ScreenId::frmBusinessDetails);
    }

    Integer band = 0, rivalBand = 0, disc = 0, rivalDisc = 0;
};

TEST_F(FlowsTest, TheStudioIsBookedOnceAndTheGateLeadsBackToTheInbox) {
    const Currency before = paid();
    chooseFirstRow(openChooser(0));
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    const Currency fees = before - paid();
    EXPECT_GT(fees.raw, 0);
    EXPECT_EQ(shell().lastForm(), shell().currentForm()) << "the booking forgets the chooser";

    answerAtTheGate(0);
    const Long booked = entries();
    // The chooser used again, with a rival's disc in the buffers: it books
    // nothing, neither the disc it was opened for nor the rival's.
    turnLeavesARivalInTheBuffers();
    chooseFirstRow(openChooser(0));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("already has a studio booked")) << errors[0].toStdString();
    EXPECT_EQ(before - paid(), fees) << "charged once";
    EXPECT_EQ(entries(), booked);
    EXPECT_EQ(stored(rivalDisc).studioId, 0);
    EXPECT_EQ(stored(rivalDisc).bandId, rivalBand);
}

TEST_F(FlowsTest, ThePlantIsBookedOnceAndTheGateLeadsBackToTheInbox) {
    const Currency before = paid();
    chooseFirstRow(openChooser(1));
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    const Currency cost = before - paid();
    EXPECT_GT(cost.raw, 0);

    answerAtTheGate(1);
    const Long booked = entries();
    turnLeavesARivalInTheBuffers();
    chooseFirstRow(openChooser(1));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("already being pressed")) << errors[0].toStdString();
    EXPECT_EQ(before - paid(), cost);
    EXPECT_EQ(entries(), booked);
}

TEST_F(FlowsTest, TheFirmIsChosenForTheNoticesDiscAndTheGateLeadsBackToTheInbox) {
    ScheduleEntry notice;
    notice.entryType = 26;
    notice.date = g().gameDate;
    notice.discId = disc;
    notice.bandId = band;
    ASSERT_TRUE(addScheduleEntry(g(), notice));
    NextScreen open = NextScreen::to(ScreenId::frmChooseDistributor);
    open.subject = {disc, band, notice.ownId};
    shell().go(open);
    auto* firms = screen<ChooseDistributorScreen>(ScreenId::frmChooseDistributor);
    ASSERT_EQ(firms->form().rows.size(), 1u);
    firms->cmdChange(0)->click();
    ASSERT_EQ(current(), ScreenId::frmChooseStudio);
    turnLeavesARivalInTheBuffers();  // e.g. a day's turn between the screens
    chooseFirstRow(screen<ChooseStudioScreen>(ScreenId::frmChooseStudio));
    ASSERT_EQ(current(), ScreenId::frmChooseDistributor);
    EXPECT_EQ(stored(disc).distributorIds[2], 3);
    EXPECT_EQ(stored(rivalDisc).distributorIds[2], 0) << "the rival's disc is left alone";
    firms->cmdConfirmClick();
    EXPECT_EQ(current(), ScreenId::frmNews);

    answerAtTheGate(0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // A rival's disc, or a territory with no release to come, is refused.
    shell().changeTo(ScreenId::frmChooseStudio, false, [&](Screen* s) {
        s->criteria = 2;
        s->subject = {rivalDisc, rivalBand};
        if (auto* c = qobject_cast<ChooseStudioScreen*>(s)) c->territory = 2;
    });
    chooseFirstRow(screen<ChooseStudioScreen>(ScreenId::frmChooseStudio));
    chooseFirstRow(openChooser(2, 0));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("not your label's")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("no release to come")) << errors[1].toStdString();
    EXPECT_EQ(stored(rivalDisc).distributorIds[2], 0);
    EXPECT_EQ(stored(disc).distributorIds[0], 0);
}

}  // namespace
}  // namespace vm::ui
