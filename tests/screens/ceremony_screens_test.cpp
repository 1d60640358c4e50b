// The ceremony browser, a ceremony's details and an edition's awards, and the
// award ceremony show, on the shipped world.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>

#include <cstdlib>

#include "game/newsreply.h"
#include "ui/sidebar.h"
#include "recordstore/news.h"
#include "industry/ceremonies.h"
#include "industry/nominations.h"
#include "industry/screens/awardceremonyscreen.h"
#include "industry/screens/ceremonyscreens.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

class CeremonyScreens : public ShippedWorldShellTest {
protected:
    CeremonyScreens() {
        openShell();
        shell().changeTo(ScreenId::frmNews);
    }
    // The edition of `name` in `year`.
    CeremonyRecord edition(const std::string& name, int year) {
        CeremonyRecord c;
        for (std::int32_t n = 1; n < nextRecord(*g, kCeremonyFile); ++n) {
            g->store.read(kCeremonyFile, n, c);
            if (c.seriesId == 0 && c.name.str() == name && yearOf(c.date) == year) return c;
        }
        ADD_FAILURE() << "no edition " << name << " " << year;
        return c;
    }
    void run(Byte type, const CeremonyRecord& c, void (*handler)(Game&)) {
        g->buf.schedule = ScheduleEntry{};
        g->buf.schedule.entryType = type;
        g->buf.schedule.ceremonyId = c.id;
        handler(*g);
    }
    // The edition's nominations made, the player attending, and its show opened.
    AwardCeremonyScreen* openAttendedShow(const CeremonyRecord& c) {
        run(14, c, makeNominations);
        CeremonyRecord attended = c;
        attended.attending = true;
        g->store.write(kCeremonyFile, attended.id, attended);
        run(13, c, holdCeremony);
        run(13, c, showCeremony);
        return currentAs<AwardCeremonyScreen>();
    }
    // Saves a picture of the main window when VM_SCREENSHOTS names a folder.
    void snapshot(const char* name, QSize size) {
        const char* dir = std::getenv("VM_SCREENSHOTS");
        if (!dir) return;
        w->resize(size);
        QApplication::processEvents();
        shell().relayout();
        QApplication::processEvents();
        w->grab().save(QString(dir) + "/" + name + ".png");
    }
    std::vector<std::string> lines(QListWidget* l) {
        std::vector<std::string> out;
        for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(CeremonyScreens, FindAwardsBrowsesCeremoniesTheirEditionsAndWinners) {
    sideBar(shell())->loadFindOptions();
    sideBar(shell())->menu(MenuId::Find)->item(6)->click();  // Awards
    auto* browse = currentAs<CeremonyBrowseScreen>();
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->windowTitle(), "Ceremony Browse");
    EXPECT_EQ(browse->lbTitle()->text(), "Award Ceremony Search");
    Grid* grid = browse->flxCeremonies();
    ASSERT_EQ(grid->rowCount(), 8);  // the templates, in record order
    EXPECT_EQ(grid->cell(0, 0), "Harbourlight Music Awards");
    EXPECT_EQ(grid->cell(0, 1), "England");
    snapshot("ceremony_browse", {1024, 700});

    Q_EMIT grid->rowClicked(5);
    auto* details = currentAs<CeremonyDetailsScreen>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->lblTitle()->text(), "Peat Fire Roots Awards");
    EXPECT_EQ(details->reputationLabel(0)->text(), "70%");
    EXPECT_EQ(details->lblCountryR()->text(), "Scotland");
    // The new game made this year's and next year's editions.
    Grid* history = details->flxCeremonies();
    ASSERT_EQ(history->rowCount(), 2);
    EXPECT_EQ(history->cell(0, 0), "Peat Fire Roots Awards 2004");
    EXPECT_EQ(history->cell(1, 0), "Peat Fire Roots Awards 2005");
    EXPECT_EQ(history->cell(1, 1), "Scotland");
    snapshot("ceremony_details", {1024, 700});

    // Before its nominations every award is "Not yet announced".
    Q_EMIT history->rowClicked(0);
    auto* past = currentAs<HistoricalCeremonyScreen>();
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->lblTitle()->text(), "Peat Fire Roots Awards 2004");
    EXPECT_EQ(past->lblCeremonyDateR()->text(), "08/10/2004");
    EXPECT_EQ(past->cmbAwards()->count(), 9);
    EXPECT_EQ(past->cmbAwards()->itemText(0), "Roots Album of the Year");
    EXPECT_EQ(lines(past->lstNominees()), (std::vector<std::string>{"Not yet announced"}));
    EXPECT_EQ(past->lblWinnerR()->text(), "Not yet announced");

    // Nominated: the nominees best first, no winner yet; the ceremony day names it.
    const CeremonyRecord peat = edition("Peat Fire Roots Awards", 2004);
    run(14, peat, makeNominations);
    int live = -1;
    for (int i = 0; i < past->cmbAwards()->count(); ++i)
        if (past->cmbAwards()->itemText(i) == "Best Live Roots Act") live = i;
    ASSERT_GE(live, 0);
    g->store.read(kCeremonyFile, peat.id, g->buf.ceremony);
    shell().changeTo(ScreenId::frmhistoricalCeremonyDetails);
    past->cmbAwards()->setCurrentIndex(live);
    const auto nominees = lines(past->lstNominees());
    ASSERT_FALSE(nominees.empty());
    EXPECT_NE(nominees.front(), "Not yet announced");
    EXPECT_EQ(past->lblWinnerR()->text(), "Not yet announced");
    run(13, peat, holdCeremony);
    g->store.read(kCeremonyFile, peat.id, g->buf.ceremony);
    shell().changeTo(ScreenId::frmhistoricalCeremonyDetails);
    past->cmbAwards()->setCurrentIndex(live);
    EXPECT_EQ(past->lblWinnerR()->text().toStdString(), nominees.front());
    snapshot("historical_ceremony", {1024, 700});

    // Back from the details to the browser.
    g->store.read(kCeremonyFile, peat.id, g->buf.ceremony);
    shell().changeTo(ScreenId::frmCeremonyDetails);
    details->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmCeremonyBrowse);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CeremonyScreens, AnAttendedCeremonyPlaysOutAndEndsOnTheNews) {
    const CeremonyRecord peat = edition("Peat Fire Roots Awards", 2004);
    auto* show = openAttendedShow(peat);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->windowTitle(), "Award Ceremony");
    EXPECT_EQ(show->lblTitle()->text(), "Peat Fire Roots Awards 2004");
    EXPECT_TRUE(show->lblText()->text().startsWith("Good evening and welcome to the Peat Fire Roots Awards 2004 right "
                                                   "here in Scotland."));
    EXPECT_EQ(show->tmrAward()->interval(), 3000);
    const bool firstHasNominees = show->tmrAward()->isActive();
    EXPECT_EQ(show->cmdNext()->isEnabled(), !firstHasNominees);
    if (firstHasNominees) {
        EXPECT_GT(show->lstNominees()->count(), 0);
    }
    snapshot("award_ceremony_1024", {1024, 700});

    // Through the evening: ticks reveal, Next moves on, the end shows the news.
    g->rng.seed(7);
    bool spoke = false;
    for (int step = 0; step < 200 && current() == ScreenId::frmAwardCeremony; ++step) {
        if (!show->cmdNext()->isEnabled()) {
            ASSERT_TRUE(show->tmrAward()->isActive());
            show->timerTick();
            continue;
        }
        const bool accepting = show->show().acceptancePending;
        show->cmdNext()->click();
        if (accepting && show->lblText()->text().contains("thank you")) {
            if (!spoke) snapshot("award_ceremony_speech_1920", {1920, 1080});
            spoke = true;
        }
    }
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_TRUE(spoke);
    EXPECT_TRUE(errors.empty());
}

// Days run under the show, the window is minimised and restored: the show
// goes on to its winner. Leaving it by a side-bar command ends it, and the
// next day brings the news as always.
TEST_F(CeremonyScreens, TheShowGoesOnUnderContinueAndEndsWhenLeft) {
    const CeremonyRecord peat = edition("Peat Fire Roots Awards", 2004);
    auto* show = openAttendedShow(peat);
    ASSERT_NE(show, nullptr);
    // Up to the first award that waits for its winner.
    for (int step = 0; step < 40 && !show->tmrAward()->isActive(); ++step) show->cmdNext()->click();
    ASSERT_TRUE(show->tmrAward()->isActive());
    ASSERT_TRUE(show->lblText()->text().endsWith("And the winner is...\n\n"));

    auto* side = sideBar(shell());
    side->setTurnDelay(0);
    const Date day = g->gameDate;
    for (int turn = 0; turn < 3; ++turn) {
        side->btnContinueGame()->click();
        for (int i = 0; i < 100 && side->turnPending(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(g->gameDate, addDays(day, 3));
    ASSERT_EQ(current(), ScreenId::frmAwardCeremony);
    w->showMinimized();
    QApplication::processEvents();
    w->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(show->tmrAward()->isActive()) << "the show waits for a winner with no timer running";
    show->timerTick();
    show->timerTick();
    EXPECT_TRUE(show->lblText()->text().endsWith("!"));
    EXPECT_TRUE(show->cmdNext()->isEnabled());

    // Left for the label's screen: the show stops, and Continue goes on to the news.
    show->cmdNext()->click();
    for (int step = 0; step < 40 && !show->tmrAward()->isActive(); ++step) show->cmdNext()->click();
    side->btnLabelOptions()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_FALSE(show->tmrAward()->isActive());
    side->btnContinueGame()->click();
    for (int i = 0; i < 100 && side->turnPending(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_TRUE(side->btnContinueGame()->isEnabled());
    EXPECT_TRUE(errors.empty());
}

// A new game plays on to its first autumn ceremony: the invitation is
// accepted and on the day the show opens, plays out and ends on the news.
TEST_F(CeremonyScreens, ANewGameReachesItsFirstAutumnCeremony) {
    auto* side = sideBar(shell());
    side->setTurnDelay(0);
    const Date showDay = dateSerial(2004, 10, 8);
    bool accepted = false;
    for (int turn = 0; turn < 120 && g->gameDate <= showDay; ++turn) {
        const Date before = g->gameDate;
        side->btnContinueGame()->click();
        for (int i = 0; i < 100 && side->turnPending(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (g->gameDate == before) {
            // A question that must be answered first: set it aside.
            for (Long n = 1; n < nextRecord(*g, kNewsFile); ++n) {
                readNews(*g, static_cast<std::int32_t>(n));
                if (g->buf.news.mustAnswer && !g->buf.news.answered) {
                    g->buf.news.answered = true;
                    writeNews(*g);
                }
            }
            continue;
        }
        if (!accepted) {
            for (Long n = 1; n < nextRecord(*g, kNewsFile); ++n) {
                readNews(*g, static_cast<std::int32_t>(n));
                if (g->buf.news.headline.str() == "Invitation to Peat Fire Roots Awards") {
                    replyPrimary(*g, n);  // Yes
                    accepted = true;
                    break;
                }
            }
        }
        if (current() == ScreenId::frmAwardCeremony) break;
    }
    ASSERT_TRUE(accepted);
    ASSERT_EQ(current(), ScreenId::frmAwardCeremony);
    EXPECT_EQ(g->gameDate, addDays(showDay, 1));
    auto* show = currentAs<AwardCeremonyScreen>();
    EXPECT_EQ(show->lblTitle()->text(), "Peat Fire Roots Awards 2004");
    snapshot("award_ceremony_game_1024", {1024, 700});

    // A turn in the middle of the show leaves it showing as it was.
    show->timerTick();
    show->timerTick();
    const QString revealed = show->lblText()->text();
    ASSERT_TRUE(revealed.endsWith("!"));
    side->btnContinueGame()->click();
    for (int i = 0; i < 100 && side->turnPending(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(g->gameDate, addDays(showDay, 2));
    EXPECT_EQ(current(), ScreenId::frmAwardCeremony);
    EXPECT_EQ(show->lblText()->text(), revealed);
    EXPECT_TRUE(show->isVisible());
    const Screen* loading = shell().existing(ScreenId::frmLoading);
    EXPECT_TRUE(!loading || !loading->isVisible()) << "the turn's loading screen still covers the show";
    for (int step = 0; step < 200 && current() == ScreenId::frmAwardCeremony; ++step) {
        if (show->cmdNext()->isEnabled()) show->cmdNext()->click();
        else show->timerTick();
    }
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
