// The contract screens as the player reaches them: the band contract screen
// from a band's option menu, the staff contract screen from a staff
// member's; their texts, steps, OK and Cancel, and the refused change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>

#include "game/driver.h"
#include "game/screens/newsfull.h"
#include "game/turn.h"
#include "engine/schedule.h"
#include "ui/sidebar.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"
#include "talent/screens/bandcontractscreen.h"
#include "talent/screens/optiondecisionscreen.h"
#include "talent/screens/staffcontractscreen.h"
#include "talent/bandcontract.h"
#include "talent/contracts.h"
#include "talent/offerterms.h"
#include "game/screens/mainwindow.h"
#include "ui/shell.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

class ContractScreensTest : public ShippedWorldShellTest {
protected:
    // Id of the band the constructor creates; every test reads it back into the buffer before it
    // opens a screen for it.
    Integer band = 0;
    Integer staff = 0;

    // The currency symbol and the 1.77 rate are set before openShell, so every screen formats
    // money with them. The screens show stored amounts times 1.77, and OK divides the shown amount
    // back, rounding to nearest: 120,000 / 1.77 = 67,796.6 is stored as 67,797.
    ContractScreensTest() {
        g->prefs.currencySymbol = "$";
        g->prefs.exchangeRate = 1.77f;
        openShell();

        // An unsigned four-piece asking 60,000 and a free staff member.
        BandRecord b;
        // nextRecord gives the next free record number of the file, so the band is appended after
        // the shipped world's bands.
        b.id = band = static_cast<Integer>(nextRecord(*g, kBandFile));
        b.name = "The Lantern Drift";
        b.styleId = 1;
        b.memberCount = 4;
        b.retirementDate = notSetDate();
        b.optionMonthsLeft = 100;
        g->buf.band = b;
        // setAskedTerms runs on the buffer before the write, so the stored record already carries
        // the demands that the contract screen starts from.
        setAskedTerms(*g);
        g->store.write(kBandFile, band, g->buf.band);
        StaffRecord s;
        s.id = staff = static_cast<Integer>(nextRecord(*g, kStaffFile));
        s.forename = "Iris";
        s.surname = "Pell";
        s.wage = Currency::fromUnits(1000);
        g->store.write(kStaffFile, staff, s);
    }
    SideBar* side() { return shell().screenAs<SideBar>(ScreenId::frmSideBar); }
    BandContractScreen* contract() { return shell().screenAs<BandContractScreen>(ScreenId::frmBandContract); }
    StaffContractScreen* staffScreen() { return shell().screenAs<StaffContractScreen>(ScreenId::frmStaffContract); }

    // The band's details and its option menu, as the band browser leaves them.
    PopupMenu* bandMenu() {
        // The details screen and the sidebar menu work from g->buf.band, so the stored record,
        // possibly changed by an earlier step, is loaded first.
        g->store.read(kBandFile, band, g->buf.band);
        shell().changeTo(ScreenId::frmBandDetails);
        side()->setExtraVisible(true);
        side()->cmdExtra()->click();
        // Whichever of the two band menus is showing tells whether the band is still unsigned or
        // already approached; nullptr means neither opened.
        for (MenuId id : {MenuId::BandUnsigned, MenuId::BandApproached})
            if (side()->menu(id)->isVisible()) return side()->menu(id);
        return nullptr;
    }
    // Schedule entries of one type. In these tests type 4 is the band's answer to an offer and
    // type 1 the staff member's.
    std::vector<ScheduleEntry> answers(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const auto& e : g->store.readAll<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
};

// Walks the whole approach: demands shown, every term stepped, OK writing one offer and one
// answer, then Change Offer reopening with the offered terms.
TEST_F(ContractScreensTest, ApproachingABandOffersItsDemandsAndOkMakesTheOffer) {
    PopupMenu* m = bandMenu();
    ASSERT_EQ(m, side()->menu(MenuId::BandUnsigned));
    m->item("lblApproach")->click();
    ASSERT_EQ(current(), ScreenId::frmBandContract);
    BandContractScreen* s = contract();
    EXPECT_EQ(s->title(), "Band Contract");
    // Opening the contract screen hides the sidebar's extra panel.
    EXPECT_FALSE(side()->extraVisible());
    EXPECT_EQ(s->lblTitle()->text(), "Offer The Lantern Drift Contract");
    EXPECT_TRUE(s->lblDemands()->text().startsWith("The Lantern Drift are demanding $110,000 as an initial advance"));
    EXPECT_EQ(s->lblInitialAdvanceR()->text(), "$110,000");
    EXPECT_EQ(s->lblOptionLengthR()->text(), "18 months");
    EXPECT_EQ(s->lblSubsequentAdvancesR()->text(), "$110,000");
    EXPECT_EQ(s->lblSubsequentOptionsR()->text(), "3");
    EXPECT_EQ(s->lblRoyaltyR()->text(), "9%");
    EXPECT_TRUE(s->lblMessage()->isHidden());

    // The steps.
    s->stepButton(ContractTerm::OptionLength, false)->click();
    // One press down takes the option length from 18 to 12 months, a step of six.
    EXPECT_EQ(s->lblOptionLengthR()->text(), "12 months");
    // Six presses down end at 5%.
    for (int i = 0; i < 6; ++i) s->stepButton(ContractTerm::Royalty, false)->click();
    EXPECT_EQ(s->lblRoyaltyR()->text(), "5%");
    s->stepButton(ContractTerm::SubsequentOptions, true)->click();
    EXPECT_EQ(s->lblSubsequentOptionsR()->text(), "4");
    // One press on an advance moves it by $10,000, here to $120,000 and later down to $100,000.
    s->stepButton(ContractTerm::InitialAdvance, true)->click();
    EXPECT_EQ(s->lblInitialAdvanceR()->text(), "$120,000");
    s->stepButton(ContractTerm::SubsequentAdvances, false)->click();
    EXPECT_EQ(s->lblSubsequentAdvancesR()->text(), "$100,000");

    s->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    const auto offers = g->store.readAll<ContractOffer>(kOfferFile);
    ASSERT_EQ(offers.size(), 1u);
    // Worked case: 100,000 / 1.77 = 56,497.2, so the next line expects 56,497.
    EXPECT_EQ(offers[0].initialAdvance, 67797);  // 120,000 / 1.77
    EXPECT_EQ(offers[0].subsequentAdvance, 56497);
    EXPECT_EQ(offers[0].optionMonths, 12);
    EXPECT_EQ(offers[0].subsequentOptions, 4);
    EXPECT_EQ(offers[0].royalty, 5);
    // The answer is due a week after the offer is made.
    EXPECT_EQ(offers[0].date, addDays(g->gameDate, 7));
    ASSERT_EQ(answers(4).size(), 1u);

    // The band is approached now: Change Offer starts from the offer made.
    m = bandMenu();
    ASSERT_EQ(m, side()->menu(MenuId::BandApproached));
    m->item("lblChange")->click();
    ASSERT_EQ(current(), ScreenId::frmBandContract);
    // Change Offer shows the stored offer, converted back to dollars, and not the band's demands.
    EXPECT_EQ(s->lblInitialAdvanceR()->text(), "$120,000");
    EXPECT_EQ(s->lblRoyaltyR()->text(), "5%");
    EXPECT_TRUE(errors.empty());
}

// Checks that Cancel stores nothing, that each showing of the screen starts from the demands
// again, and that the answer day blocks Change and Withdraw while the day before still allows
// Withdraw.
TEST_F(ContractScreensTest, CancelWritesNothingAndTheAnswerDayLocksTheOffer) {
    bandMenu()->item("lblApproach")->click();
    contract()->stepButton(ContractTerm::Royalty, true)->click();
    contract()->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    EXPECT_TRUE(g->store.readAll<ContractOffer>(kOfferFile).empty());
    EXPECT_TRUE(g->store.readAll<ShortlistRecord>(kShortlistFile).empty());
    // Cancel leaves no offer, no shortlist entry and no answer entry.
    EXPECT_TRUE(answers(4).empty());

    bandMenu()->item("lblApproach")->click();
    EXPECT_EQ(contract()->lblRoyaltyR()->text(), "9%");  // every showing starts afresh
    contract()->cmdOk()->click();
    // OK puts the band on the shortlist, and that entry is what makes the menu show Withdraw and
    // Change.
    ASSERT_EQ(g->store.readAll<ShortlistRecord>(kShortlistFile).size(), 1u);

    // On the answer day the offer can be neither changed nor withdrawn.
    g->gameDate = addDays(g->gameDate, 7);
    PopupMenu* m = bandMenu();
    m->item("lblChange")->click();
    // The refused change leaves the player on the band's details and reports one error.
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The Lantern Drift answer your offer today, so it can no longer be changed.");
    bandMenu()->item("lblWithdraw")->click();
    // Withdraw on the answer day is refused as well: a second error, and the offer and its answer
    // stay.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(g->store.readAll<ContractOffer>(kOfferFile)[0].bandId, band);
    EXPECT_EQ(answers(4).size(), 1u);

    // The day before, Withdraw voids the offer and its answer.
    g->gameDate = addDays(g->gameDate, -1);
    bandMenu()->item("lblWithdraw")->click();
    EXPECT_EQ(errors.size(), 2u);
    // Withdraw keeps the offer record and marks it with band id -1, so it is still found at index
    // 0.
    EXPECT_EQ(g->store.readAll<ContractOffer>(kOfferFile)[0].bandId, -1);
    EXPECT_TRUE(answers(4).empty());
    // Once the offer is voided, the band counts as unsigned again.
    EXPECT_EQ(bandMenu(), side()->menu(MenuId::BandUnsigned));
}

// A step button that would change nothing is greyed: "+" at the top of the
// advances as at 30% royalty and 18 months. An offer on file beyond the top
// starts there, and the screen says so.
TEST_F(ContractScreensTest, StepButtonsGreyAtTheirLimits) {
    // A fresh approach opens at the demanded 18 months, which is already the top, so only "-" is
    // active for the option length.
    bandMenu()->item("lblApproach")->click();
    BandContractScreen* s = contract();
    EXPECT_FALSE(s->stepButton(ContractTerm::OptionLength, true)->isEnabled());
    EXPECT_TRUE(s->stepButton(ContractTerm::OptionLength, false)->isEnabled());
    for (const ContractTerm term : {ContractTerm::InitialAdvance, ContractTerm::Royalty}) {
        PictureButton* up = s->stepButton(term, true);
        // The cap of 1000 presses only keeps the loop finite if a button never greys.
        for (int i = 0; i < 1000 && up->isEnabled(); ++i) up->click();
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(s->stepButton(term, false)->isEnabled());
    }
    EXPECT_EQ(s->lblInitialAdvanceR()->text(), "$49,500,000");
    EXPECT_EQ(s->lblRoyaltyR()->text(), "30%");
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS"))
        w->grab().save(qEnvironmentVariable("VM_SHOTS") + "/bandcontract_top.png");
    s->cmdOk()->click();
    ASSERT_EQ(current(), ScreenId::frmBandDetails);
    ContractOffer o = g->store.readAll<ContractOffer>(kOfferFile).at(0);
    // Worked case: 49,500,000 / 1.77 = 27,966,101.7, stored rounded to 27,966,102.
    EXPECT_EQ(o.initialAdvance, 27966102);  // 49,500,000 / 1.77

    // An amount far above the top is written straight into the offer file, so the screen has to
    // clamp it when it opens.
    o.initialAdvance = 1500000000;
    g->store.write(kOfferFile, o.id, o);
    bandMenu()->item("lblChange")->click();
    ASSERT_EQ(current(), ScreenId::frmBandContract);
    EXPECT_EQ(s->lblInitialAdvanceR()->text(), "$49,500,000");
    EXPECT_FALSE(s->lblMessage()->isHidden());
    EXPECT_EQ(s->lblMessage()->text(), "Advances stop at $49,500,000, so the offer starts at that amount.");
    // A clamped offer can still be confirmed.
    EXPECT_TRUE(s->cmdOk()->isEnabled());
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS"))
        w->grab().save(qEnvironmentVariable("VM_SHOTS") + "/bandcontract_held.png");
}

// Follows a staff approach: the demands, the role list, steps, Cancel, and OK writing the answer
// entry and the pending offer.
TEST_F(ContractScreensTest, OfferingAStaffMemberAJob) {
    g->store.read(kStaffFile, staff, g->buf.staff);
    shell().changeTo(ScreenId::frmStaffDetails);
    side()->setExtraVisible(true);
    side()->cmdExtra()->click();
    ASSERT_TRUE(side()->menu(MenuId::StaffUnsigned)->isVisible());
    side()->menu(MenuId::StaffUnsigned)->item("lblApproach")->click();
    ASSERT_EQ(current(), ScreenId::frmStaffContract);
    StaffContractScreen* s = staffScreen();
    EXPECT_EQ(s->title(), "Staff Contract");
    EXPECT_EQ(s->lblTitle()->text(), "Offer Iris Pell Contract");
    EXPECT_EQ(s->lblDemands()->text(),
              "Iris Pell is demanding $1,750 per week ($90,000 per year) for a period of 3 years.");
    EXPECT_EQ(s->lblWageR()->text(), "$1,750");
    EXPECT_EQ(s->lblLengthR()->text(), "3 years");
    EXPECT_EQ(s->cmbRole()->currentText(), "Head of Artist and Repertoire");
    EXPECT_EQ(s->cmbRole()->count(), 6);
    // Four presses from 3 years end at 5 years, so length stops there.
    for (int i = 0; i < 4; ++i) s->cmdLengthInc()->click();
    EXPECT_EQ(s->lblLengthR()->text(), "5 years");
    s->cmdWageInc()->click();
    EXPECT_EQ(s->lblWageR()->text(), "$2,000");

    // Cancel leaves the staff member unapproached.
    s->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmStaffDetails);
    // After Cancel there is no staff answer entry.
    EXPECT_TRUE(answers(1).empty());

    side()->cmdExtra()->click();
    side()->menu(MenuId::StaffUnsigned)->item("lblApproach")->click();
    // The second showing starts again from the demanded 3 years.
    EXPECT_EQ(s->lblLengthR()->text(), "3 years");
    s->cmbRole()->setCurrentText("Head of Security");
    s->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmStaffDetails);
    const auto e = answers(1);
    ASSERT_EQ(e.size(), 1u);
    // The stored role is the list index: Head of Security is the sixth entry, index 5.
    EXPECT_EQ(e[0].role, 5);
    EXPECT_EQ(e[0].staffId, staff);
    EXPECT_EQ(e[0].date, addDays(g->gameDate, 7));
    StaffRecord after;
    g->store.read(kStaffFile, staff, after);
    // The staff record marks the pending offer with the player's label and the demanded length,
    // not the 5 years that were stepped and then cancelled.
    EXPECT_EQ(after.pendingOffer.labelId, g->player.labelId);
    EXPECT_EQ(after.pendingOffer.years, 3);
    EXPECT_TRUE(errors.empty());
}

// A band signed to the player with 3 further options, whose option ends, brings a must-answer
// notice; its button opens the option decision, and Yes extends the contract.
TEST_F(ContractScreensTest, TheOptionDecisionOpensFromItsNoticeAndHoldsTheGameUntilDecided) {
    g->store.read(kBandFile, band, g->buf.band);
    BandRecord& b = g->buf.band;
    b.labelId = g->player.labelId;
    b.furtherOptions = 3;
    b.initialOptionAlbums = 1;
    b.albumsOwed = 4;
    // Stored as 250,000 and shown as $442,500, which is 250,000 times 1.77.
    b.askedSubsequentAdvance = Currency::fromUnits(250000);
    g->store.write(kBandFile, band, b);
    // Schedules the option's end from today; the date jump and advanceDay then run the day on
    // which the notice arrives.
    extendAndSchedule(*g, g->gameDate);  // the first album's release day
    g->gameDate = dateSerial(2004, 11, 5);
    advanceDay(*g);

    // Continue stops on the unanswered notice and opens it full-size.
    side()->continueGame();  // the notice must be answered first
    ASSERT_EQ(current(), ScreenId::frmNewsFull);
    auto* reader = shell().screenAs<NewsReader>(ScreenId::frmNewsFull);
    EXPECT_EQ(reader->lblText()->text(), "The Lantern Drift have finished their option, as a result they request you "
                                         "make a decision regarding their future options.");
    reader->cmd(0)->click();
    ASSERT_EQ(current(), ScreenId::frmBandOptionDecision);
    auto* s = shell().screenAs<OptionDecisionScreen>(ScreenId::frmBandOptionDecision);
    EXPECT_EQ(s->title(), "band option decision");
    EXPECT_EQ(s->lblTitle()->text(), "The Lantern Drift Option Decision");
    EXPECT_EQ(s->lblContractDetails()->text(),
              "You must choose whether to extend The Lantern Drift's contract or terminate it. If you choose to "
              "extend the contract you will be committed to producing 3 further albums. The Lantern Drift will be "
              "paid $442,500 for each of these albums. Do you wish to extend the contract?");
    // While the decision is open, the sidebar blocks both Continue and News.
    EXPECT_FALSE(side()->btnContinueGame()->isEnabled());
    EXPECT_FALSE(side()->btnNews()->isEnabled());

    s->cmdYes()->click();
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_TRUE(side()->btnContinueGame()->isEnabled());
    g->store.read(kBandFile, band, g->buf.band);
    // Yes takes one album off the four owed and keeps the band on the player's label.
    EXPECT_EQ(g->buf.band.albumsOwed, 3);
    EXPECT_EQ(g->buf.band.labelId, g->player.labelId);
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// The role list marks the posts the label has a head for; OK on one of them
// shows why it is refused and offers nothing.
TEST_F(ContractScreensTest, AFilledPostIsMarkedAndRefused) {
    // Heads are set for A&R and Security, so the role list must mark those two posts.
    LabelRecord label;
    g->store.read(kLabelFile, g->player.labelId, label);
    label.departments[kArtistAndRepertoire].headStaffId = 1;
    label.departments[kSecurity].headStaffId = 2;
    g->store.write(kLabelFile, label.id, label);
    g->store.read(kStaffFile, staff, g->buf.staff);
    shell().changeTo(ScreenId::frmStaffDetails);
    side()->setExtraVisible(true);
    side()->cmdExtra()->click();
    side()->menu(MenuId::StaffUnsigned)->item("lblApproach")->click();
    ASSERT_EQ(current(), ScreenId::frmStaffContract);
    StaffContractScreen* s = staffScreen();
    ASSERT_EQ(s->cmbRole()->count(), 6);
    EXPECT_EQ(s->cmbRole()->itemText(0), "Head of Artist and Repertoire (Filled)");
    EXPECT_EQ(s->cmbRole()->itemText(5), "Head of Security (Filled)");
    // The preselected role skips the filled first post and lands on the next listed post, Head of
    // Finance and Law.
    EXPECT_EQ(s->cmbRole()->currentText(), "Head of Finance and Law");
    s->cmbRole()->setCurrentIndex(5);
    s->cmdOk()->click();
    // A refused OK keeps the contract screen open with the reason shown.
    EXPECT_EQ(current(), ScreenId::frmStaffContract);
    EXPECT_EQ(s->findChild<QLabel*>("lblMessage")->text(),
              "The post of Head of Security is already filled. Please choose another post.");
    // Only when VM_SHOTS is set is the role list opened and captured, then closed again.
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS")) {
        s->cmbRole()->showPopup();
        QCoreApplication::processEvents();
        w->grab().save(qEnvironmentVariable("VM_SHOTS") + "/staffcontract_roles.png");
        s->cmbRole()->hidePopup();
    }
    EXPECT_TRUE(answers(1).empty());
    StaffRecord after;
    g->store.read(kStaffFile, staff, after);
    // No offer is recorded on the staff member: its label id stays 0.
    EXPECT_EQ(after.pendingOffer.labelId, 0);
}

}  // namespace
