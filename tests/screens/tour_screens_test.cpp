// The screens of a player's tour on the shipped world: the assistant's
// arrangement through provisions to the final confirmation, and a national
// tour booked by hand through the venue list, a venue's details and the date
// chooser. With VM_SCREENSHOTS set to a folder, each screen is saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "live/screens/tourscreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {

// The fixture adds a band of its own to the shipped world, signed to the player's label. Each test
// drives the tour screens for that band through the shell, then reads the tour records back from
// the store to check what the screens wrote.
class TourScreens : public ShippedWorldShellTest {
protected:
    // Record number of the band written by the constructor; openArrangeTour loads it into the
    // shared band buffer before each flow.
    Integer band = 0;

    TourScreens() {
        BandRecord b;
        // The new band takes the next free record of the band file, so no shipped band is
        // overwritten or reused.
        b.id = static_cast<Integer>(nextRecord(*g, kBandFile));
        b.name = "Zed Lanterns";
        b.styleId = 1;
        b.labelId = g->player.labelId;
        b.age = 4;
        b.reputation = {70, 70, 70, 70, 70};
        b.fame = 60;
        // No retirement date is set for this band.
        b.retirementDate = notSetDate();
        b.optionMonthsLeft = 100;
        b.picture = "act001.jpg";
        g->store.write(kBandFile, b.id, b);
        band = b.id;
        // The shell opens only after the band is in the store, then settles on the news screen as
        // the starting point for every test.
        openShell();
        shell().changeTo(ScreenId::frmNews);
    }
    void shot(const char* name) {
        // A grab of the window is saved only when VM_SCREENSHOTS names a folder; otherwise nothing
        // is drawn or written.
        const QByteArray folder = qgetenv("VM_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        w->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString(name) + ".png"));
    }
    // Every line of the question is on a shown label that is within the
    // screen and tall enough for it, with nothing to scroll, and both
    // buttons are within the screen.
    void expectWhole(ConfirmScreen* c) {
        // Pending layout and paint events run first, so the geometry read below is final.
        QApplication::processEvents();
        const QRect page = c->rect();
        auto* area = c->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // A scroll bar maximum of 0 means the whole question fits in the area without scrolling.
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "the question scrolls";
        QString shown;
        for (QLabel* l : area->findChildren<QLabel*>()) {
            // Hidden and empty labels are skipped, so only text the screen actually shows counts
            // toward what was seen.
            if (!l->isVisibleTo(c) || l->text().isEmpty()) continue;
            // The label's rectangle in the confirm screen's own coordinates, comparable with the
            // page rectangle.
            const QRect r(l->mapTo(c, QPoint(0, 0)), l->size());
            EXPECT_TRUE(page.contains(r)) << l->objectName().toStdString() << " lies outside the screen";
            // A wrapped label shorter than its heightForWidth would clip its last lines.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString() << " is cut";
            shown += l->text() + "\n";
        }
        // The question may be spread over several labels, but each of its lines must turn up in
        // one of them.
        for (const QString& line : c->lblText()->text().split('\n'))
            EXPECT_TRUE(shown.contains(line)) << line.toStdString();
        for (QWidget* b : {static_cast<QWidget*>(c->cmdConfirm()), static_cast<QWidget*>(c->cmdCancel())})
            EXPECT_TRUE(page.contains(QRect(b->mapTo(c, QPoint(0, 0)), b->size())));
    }
    // The band goes into the shared buffer before the screen change, because the arrange-tour
    // screen takes its band from there; its text names Zed Lanterns.
    ArrangeTourScreen* openArrangeTour() {
        g->store.read(kBandFile, band, g->buf.band);
        shell().changeTo(ScreenId::frmArrangeTour);
        return currentAs<ArrangeTourScreen>();
    }
};

TEST_F(TourScreens, AnAutoTourThroughProvisionsToTheFinalConfirmation) {
    ArrangeTourScreen* a = openArrangeTour();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lblText()->text(), "Please choose the area you would like Zed Lanterns to tour :-");
    EXPECT_EQ(a->lblCaption()->text(), "Please choose the nation you would like them to tour :-");
    EXPECT_EQ(a->cmbNation()->currentText(), "England");
    shot("arrangetour_national");
    // Area 1 is the continental choice, which hides the nation list.
    a->optAreas(1)->click();
    EXPECT_TRUE(a->cmbNation()->isHidden());
    a->cmbContinent()->setCurrentText("Asia");
    // setCurrentText emits no activated signal, so the test emits it the way a user's pick would.
    Q_EMIT a->cmbContinent()->activated(a->cmbContinent()->currentIndex());
    // With Asia chosen, Auto stays disabled; choosing Europe enables it.
    EXPECT_FALSE(a->cmdAuto()->isEnabled());
    a->cmbContinent()->setCurrentText("Europe");
    Q_EMIT a->cmbContinent()->activated(a->cmbContinent()->currentIndex());
    ASSERT_TRUE(a->cmdAuto()->isEnabled());
    shot("arrangetour_continental");

    // The tour that Auto creates takes the next free tour record. It is captured before the click
    // so it can be read back afterwards.
    const std::int32_t tourNo = nextRecord(*g, kTourFile);
    a->cmdAuto()->click();
    // On failure, the screen's not-enough-venues text is printed.
    ASSERT_EQ(current(), ScreenId::frmConfirm) << a->lblNotEnoughVenues()->text().toStdString();
    auto* c = currentAs<ConfirmScreen>();
    EXPECT_EQ(c->lblTitle()->text(), "Confirm Tour");
    shot("confirm_tour");
    c->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    auto* p = currentAs<ChooseProvisionsScreen>();
    EXPECT_EQ(p->criteria, 1);
    // Confirm stays disabled until a sponsor has been accepted.
    EXPECT_FALSE(p->cmdConfirm()->isEnabled());
    ASSERT_GT(p->flxSponsors()->rowCount(), 0);
    shot("provisions");
    Q_EMIT p->flxSponsors()->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    shot("confirm_sponsor");
    // Clicking a sponsor row opens a confirmation whose text names the band's tour.
    EXPECT_TRUE(currentAs<ConfirmScreen>()->lblText()->text().contains(" to sponsor Zed Lanterns' tour, "));
    currentAs<ConfirmScreen>()->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
    EXPECT_TRUE(p->cmdConfirm()->isEnabled());
    EXPECT_EQ(p->criteria, 1);
    p->optSupport(3)->click();
    p->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    EXPECT_EQ(currentAs<ConfirmScreen>()->lblTitle()->text(), "Finalise Tour");
    shot("confirm_summary");
    currentAs<ConfirmScreen>()->cmdConfirm()->click();
    // Confirming the summary ends the flow on the band's details.
    EXPECT_EQ(current(), ScreenId::frmBandDetails);
    TourRecord t;
    g->store.read(kTourFile, tourNo, t);
    EXPECT_EQ(t.headlineBandId, band);
    // The assistant's tour must hold at least six gigs.
    EXPECT_GE(t.gigCount, 6);
    EXPECT_EQ(t.content, 2);
    EXPECT_EQ(t.hospitality, 2);
    EXPECT_EQ(t.accommodation, 3);
    EXPECT_TRUE(errors.empty());
}

// The assistant's forty gigs and the tour's summary are read whole at
// 1024x700 and at 1920x1080.
TEST_F(TourScreens, AFortyGigTourIsConfirmedWhole) {
    // Each round starts from the arrange-tour screen and returns there through two Cancels, so the
    // second size begins from the same state as the first.
    for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        QApplication::processEvents();
        ArrangeTourScreen* a = openArrangeTour();
        a->optAreas(1)->click();
        a->cmbContinent()->setCurrentText("Europe");
        Q_EMIT a->cmbContinent()->activated(a->cmbContinent()->currentIndex());
        a->cmdAuto()->click();
        ASSERT_EQ(current(), ScreenId::frmConfirm);
        auto* c = currentAs<ConfirmScreen>();
        // Gig lines begin with "- " after a line break. Counting 39 or more of them shows that the
        // long list is what expectWhole measures.
        ASSERT_GE(c->lblText()->text().count("\n- "), 39) << c->lblText()->text().toStdString();
        expectWhole(c);
        const QString suffix = QString("_%1").arg(size.width());
        shot(("confirm_tour" + suffix).toUtf8().constData());
        c->cmdConfirm()->click();
        auto* p = currentAs<ChooseProvisionsScreen>();
        ASSERT_NE(p, nullptr);
        shot(("provisions" + suffix).toUtf8().constData());
        Q_EMIT p->flxSponsors()->rowClicked(0);
        // c is still valid here because the shell keeps one confirm screen and reuses it for the
        // sponsor and summary questions.
        c->cmdConfirm()->click();
        p->optSupport(3)->click();
        p->cmdConfirm()->click();
        ASSERT_EQ(c->lblTitle()->text(), "Finalise Tour");
        // The summary must end with the question itself, after a blank line.
        EXPECT_TRUE(c->lblText()->text().endsWith("\n\nFinalise the Tour?"));
        expectWhole(c);
        shot(("confirm_summary" + suffix).toUtf8().constData());
        // Cancel on the summary leads back to the provisions, and Cancel there leads back to the
        // arrange-tour screen.
        c->cmdCancel()->click();
        p->cmdCancel()->click();
        ASSERT_EQ(current(), ScreenId::frmArrangeTour);
    }
    EXPECT_TRUE(errors.empty());
}

// On every tour alike, Confirm waits for a sponsor and the screen says so.
TEST_F(TourScreens, TheProvisionsWaitForASponsorOnEveryTour) {
    // Two rounds with the same band show that a sponsor accepted in the first round does not carry
    // over to the next tour.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ArrangeTourScreen* a = openArrangeTour();
        a->optAreas(1)->click();
        // The continent is left as the combo shows it; Auto must still reach a confirmation.
        a->cmdAuto()->click();
        ASSERT_EQ(current(), ScreenId::frmConfirm);
        currentAs<ConfirmScreen>()->cmdConfirm()->click();
        auto* p = currentAs<ChooseProvisionsScreen>();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->cmdConfirm()->isEnabled());
        EXPECT_EQ(p->lblSponsorHint()->text(), "Choose a sponsor from the list to go on.");
        EXPECT_TRUE(p->lblSponsorHint()->isVisible());
        Q_EMIT p->flxSponsors()->rowClicked(0);
        currentAs<ConfirmScreen>()->cmdConfirm()->click();
        ASSERT_EQ(current(), ScreenId::frmChooseProvisions);
        EXPECT_TRUE(p->cmdConfirm()->isEnabled());
        // Once a sponsor is taken, the hint line is emptied instead of hidden.
        EXPECT_TRUE(p->lblSponsorHint()->text().isEmpty());
        p->cmdCancel()->click();
        ASSERT_EQ(current(), ScreenId::frmArrangeTour);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TourScreens, ANationalTourBookedByHand) {
    ArrangeTourScreen* a = openArrangeTour();
    ASSERT_NE(a, nullptr);
    a->optAreas(0)->click();
    a->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmVenueBrowse);
    auto* v = currentAs<VenueBrowseScreen>();
    // Opened from a tour booking, the venue list has criteria 2. Finalise is shown there but stays
    // disabled until a gig is booked.
    EXPECT_EQ(v->criteria, 2);
    EXPECT_FALSE(v->cmdFinalise()->isHidden());
    EXPECT_FALSE(v->cmdFinalise()->isEnabled());
    ASSERT_GT(v->flxVenues()->rowCount(), 0);
    // A tour booking shows three columns; the plain search below shows five.
    EXPECT_EQ(v->flxVenues()->visibleColumns(), 3);
    shot("venuebrowse_national");
    Q_EMIT v->flxVenues()->rowClicked(0);
    ASSERT_EQ(current(), ScreenId::frmVenueDetails);
    auto* d = currentAs<VenueDetailsScreen>();
    // Details opened from the tour list offer Book and hide OK.
    EXPECT_TRUE(d->btnOk()->isHidden());
    EXPECT_FALSE(d->cmdBook()->isHidden());
    EXPECT_EQ(d->value(1)->text(), "England");
    shot("venuedetails_booking");
    d->cmdBook()->click();
    ASSERT_EQ(current(), ScreenId::frmChooseDate);
    shot("choosedate_gig");
    // The first gig: the line under the calendar says any free day will do,
    // and a free day before the underlined ones is taken.
    auto* chooser = currentAs<ChooseDateScreen>();
    EXPECT_TRUE(chooser->lblHint()->text().contains("any free day")) << chooser->lblHint()->text().toStdString();
    // Looks for the first visible day with no event that is not underlined. The first gig may take
    // such a day, while later gigs cannot.
    int early = -1;
    for (int i = 0; i < 31 && early < 0; ++i) {
        const auto& row = chooser->chooser().calendar.rows[static_cast<std::size_t>(i)];
        if (!chooser->chooser().underlined[static_cast<std::size_t>(i)] && row.visible && row.event == "None")
            early = i;
    }
    ASSERT_GE(early, 0);
    chooser->clickDay(early);
    EXPECT_EQ(current(), ScreenId::frmConfirm);
    // The date confirmation is left unanswered. Jumping back to the list and cancelling abandons
    // the tour.
    shell().go(NextScreen::to(ScreenId::frmVenueBrowse));
    v->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmArrangeTour);
    TourRecord t;
    // The newest tour record, the one this test created, still has no headliner, so nothing was
    // committed.
    g->store.read(kTourFile, nextRecord(*g, kTourFile) - 1, t);
    EXPECT_EQ(t.headlineBandId, 0);

    // A plain search from the find menu: details with OK only.
    g->venueDefaultOrder = true;
    // Argument 1 opens the venue list as a plain search from the find menu.
    shell().go(NextScreen::to(ScreenId::frmVenueBrowse, 1));
    EXPECT_TRUE(v->cmdFinalise()->isHidden());
    EXPECT_EQ(v->flxVenues()->visibleColumns(), 5);
    shot("venuebrowse_search");
    Q_EMIT v->flxVenues()->rowClicked(0);
    EXPECT_FALSE(d->btnOk()->isHidden());
    EXPECT_TRUE(d->cmdBook()->isHidden());
    shot("venuedetails_search");
    d->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmVenueBrowse);
    EXPECT_TRUE(errors.empty());
}

// A venue list sorted by capacity in a search leaves the next tour's list
// in city order, and a gig booked from it comes back to the same rows.
TEST_F(TourScreens, TheVenueListKeepsItsOrderThroughABooking) {
    // The search list is opened and sorted by its Capacity column before any tour exists.
    g->venueDefaultOrder = true;
    shell().go(NextScreen::to(ScreenId::frmVenueBrowse, 1));
    auto* v = currentAs<VenueBrowseScreen>();
    ASSERT_NE(v, nullptr);
    Q_EMIT v->flxVenues()->headerClicked(4);  // Capacity

    ArrangeTourScreen* a = openArrangeTour();
    a->optAreas(0)->click();
    a->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmVenueBrowse);
    const auto names = [&] {
        std::vector<std::string> out;
        for (int r = 0; r < v->flxVenues()->rowCount(); ++r) out.push_back(v->flxVenues()->cell(r, 0));
        return out;
    };
    const std::vector<std::string> before = names();
    ASSERT_GT(before.size(), 2u);
    // The tour's list comes out ascending by column 1's text, so the capacity sort from the search
    // did not carry over.
    for (std::size_t r = 1; r < before.size(); ++r)
        EXPECT_LE(v->flxVenues()->cell(static_cast<int>(r) - 1, 1), v->flxVenues()->cell(static_cast<int>(r), 1));

    Q_EMIT v->flxVenues()->rowClicked(1);
    currentAs<VenueDetailsScreen>()->cmdBook()->click();
    auto* d = currentAs<ChooseDateScreen>();
    ASSERT_NE(d, nullptr);
    bool booked = false;
    // After each month with no accepted day the chooser moves on one month. The loops stop at the
    // first click that reaches a confirmation.
    for (int m = 0; m < 12 && !booked; ++m, d->moveMonths(1))
        for (int i = 0; i < 31 && !booked; ++i)
            if (d->chooser().underlined[static_cast<std::size_t>(i)]) {
                d->clickDay(i);
                booked = current() == ScreenId::frmConfirm;
            }
    ASSERT_TRUE(booked);
    currentAs<ConfirmScreen>()->cmdConfirm()->click();
    ASSERT_EQ(current(), ScreenId::frmVenueBrowse);
    EXPECT_TRUE(v->cmdFinalise()->isEnabled());
    // Coming back from the booking, the rows are in exactly the same order as before.
    EXPECT_EQ(names(), before);
    v->cmdCancel()->click();
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace vm::ui
