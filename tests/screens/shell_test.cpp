// The main window and the game shell driven offscreen: start-up, a new game,
// Continue day after day, the news inbox and reader, the side bar and its
// menus, the confirmation dialog and the date chooser.
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/driver.h"
#include "game/noticebox.h"
#include "game/newsreply.h"
#include "engine/schedule.h"
#include "game/screens/choosedate.h"
#include "game/screens/confirmscreen.h"
#include "ui/loading.h"
#include "ui/noticedialog.h"
#include "game/screens/news.h"
#include "game/screens/newsfull.h"
#include "game/screens/savegamescreen.h"
#include "ui/sidebar.h"
#include "game/screens/startscreens.h"
#include "ui/statusbar.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "recordstore/recordfile.h"
#include "support/tempdir.h"
#include "game/screens/mainwindow.h"
#include "ui/placeholder.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {


TEST_F(ShellTest, SplashThenStartScreenThenANewGameInTheShell) {
    auto* splash = screen<SplashScreen>(ScreenId::frmPelloraGames);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->tmrLoad()->isActive());
    EXPECT_EQ(splash->tmrLoad()->interval(), 3000);
    EXPECT_EQ(win->tmrGameTime()->interval(), 60000);
    EXPECT_TRUE(win->tmrGameTime()->isActive());

    splash->loadGame();  // a click before the three seconds are up
    EXPECT_FALSE(splash->tmrLoad()->isActive());
    EXPECT_FALSE(splash->isVisible());
    auto* start = screen<StartScreen>(ScreenId::frmStartForm);
    EXPECT_TRUE(start->isVisible());
    // Without pictures the buttons still work, with captions.
    EXPECT_EQ(start->btnStartNewGame()->text(), "New Game");

    EXPECT_EQ(start->btnLoad()->text(), "Load Game");
    start->btnLoad()->click();  // the save and load screen; its Back returns here
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(current(), ScreenId::frmSaveGame);
    shell().showLastWindow();
    EXPECT_TRUE(start->isVisible());

    startGame();
    ASSERT_NE(side(), nullptr);
    EXPECT_TRUE(side()->isVisible());
    EXPECT_EQ(side()->lblVersion()->text(), "Ver 1.1.3");
    EXPECT_FALSE(side()->extraVisible());
    auto* bar = screen<StatusBar>(ScreenId::frmStatusBar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->lblDate()->text(), "Thursday 5/8/2004 ");
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(shell().currentForm()->geometry().left(), Shell::kSideBarWidth);
    EXPECT_LE(shell().currentForm()->geometry().bottom(), bar->geometry().top());
}

// On a screen of 1024x700 the first window is no taller than the screen and
// its start screen's buttons are on it; on a large screen it opens at 1024x768.
TEST_F(ShellTest, TheFirstWindowOpensWithinTheScreen) {
    for (const QRect available : {QRect(0, 0, 1024, 700), QRect(0, 0, 1920, 1080), QRect(0, 30, 1280, 690)}) {
        SCOPED_TRACE(available.height());
        win->fitWithin(available);
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(win->frameGeometry()));
        EXPECT_LE(win->minimumHeight(), available.height());
        if (available.height() > 768) {
            EXPECT_EQ(win->size(), QSize(1024, 768));
        }
    }
    win->fitWithin(QRect(0, 0, 1024, 700));
    screen<SplashScreen>(ScreenId::frmPelloraGames)->loadGame();
    QApplication::processEvents();
    auto* start = screen<StartScreen>(ScreenId::frmStartForm);
    ASSERT_TRUE(start->isVisible());
    for (auto* b : start->findChildren<QPushButton*>()) {
        const QRect r(b->mapTo(win.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), win->size()).contains(r)) << b->objectName().toStdString();
    }
}

TEST_F(ShellTest, ContinueRunsOneDayAndShowsTheInbox) {
    startGame();
    pressContinue();
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_EQ(screen<StatusBar>(ScreenId::frmStatusBar)->lblDate()->text(), "Friday 6/8/2004 ");
    EXPECT_FALSE(screen<LoadingScreen>(ScreenId::frmLoading)->isVisible());
    pressContinue();
    pressContinue();
    EXPECT_EQ(g().gameDate, dateSerial(2004, 8, 8));
}

TEST_F(ShellTest, ContinueRefusesWhileAnItemWaitsForAnAnswerAndOpensIt) {
    startGame();
    ScheduleEntry e;
    e.entryType = 26;  // a distributor to choose: a decision screen not built yet
    e.date = addDays(g().gameDate, 2);
    ASSERT_TRUE(addScheduleEntry(g(), e));
    addNews(g(), g().gameDate, "Routine", "Nothing to answer.", kNewsNotice, 0, 0, false, "");
    Long must = addNews(g(), g().gameDate, "Distributor wanted", "Choose a distributor.", kNewsNotice, e.ownId, 0, true, "");
    pressContinue();
    EXPECT_EQ(g().gameDate, dateSerial(2004, 8, 5));  // no day passed
    EXPECT_EQ(current(), ScreenId::frmNewsFull);
    auto* reader = screen<NewsReader>(ScreenId::frmNewsFull);
    EXPECT_EQ(reader->record(), must);
    EXPECT_EQ(reader->lblText()->text(), "Choose a distributor.");
    EXPECT_FALSE(side()->btnContinueGame()->isEnabled());
    EXPECT_FALSE(reader->cmdDelete()->isEnabled());

    reader->cmd(0)->click();  // OK opens the decision screen
    EXPECT_EQ(current(), ScreenId::frmChooseDistributor);
    pressContinue();
    EXPECT_EQ(g().gameDate, dateSerial(2004, 8, 6));
}

TEST_F(ShellTest, InboxSortsOpensAndDeletesItems) {
    startGame();
    deleteNewsItem(g(), 1);  // the founding news: the inbox holds only the three below
    for (int i = 1; i <= 3; ++i)
        addNews(g(), addDays(g().gameDate, i), "Headline " + std::to_string(i), "Text " + std::to_string(i),
                kNewsNotice, 0, 0, false, "");
    side()->btnNews()->click();
    auto* inbox = screen<NewsInbox>(ScreenId::frmNews);
    ASSERT_EQ(current(), ScreenId::frmNews);
    Grid* grid = inbox->flxNews();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cell(0, 2), "Headline 3");
    EXPECT_EQ(grid->cell(0, 0), "Unread");
    EXPECT_TRUE(grid->isColumnHidden(3));

    g().sortColumn = 0;
    g().sortOrder = 1;
    inbox->headerClicked(1);  // Date: by posting order, oldest first
    EXPECT_EQ(grid->cell(0, 2), "Headline 1");
    inbox->headerClicked(1);
    EXPECT_EQ(grid->cell(0, 2), "Headline 3");
    inbox->headerClicked(2);
    EXPECT_EQ(g().sortColumn, 2);
    EXPECT_EQ(g().sortOrder, 1);

    inbox->openRow(0);  // Headline 1 after the Message sort
    ASSERT_EQ(current(), ScreenId::frmNewsFull);
    auto* reader = screen<NewsReader>(ScreenId::frmNewsFull);
    EXPECT_EQ(reader->lblText()->text(), "Text 1");
    EXPECT_FALSE(reader->cmdHelp()->isVisible());
    reader->cmd(0)->click();  // OK goes back to the inbox, rebuilt newest first
    ASSERT_EQ(current(), ScreenId::frmNews);
    EXPECT_EQ(grid->cell(0, 2), "Headline 3");
    EXPECT_EQ(grid->cell(2, 0), "");

    inbox->openRow(2);
    reader->cmdDelete()->click();
    ASSERT_EQ(current(), ScreenId::frmNews);
    EXPECT_EQ(grid->rowCount(), 2);
}

TEST_F(ShellTest, RecordAndTypedTextIsShownAsPlainText) {
    startGame();
    g().player.forename = "<b>Ada</b>";
    addNews(g(), g().gameDate, "<img src=x>", "<i>not italic</i>", kNewsNotice, 0, 0, false, "");
    side()->btnNews()->click();
    auto* inbox = screen<NewsInbox>(ScreenId::frmNews);
    EXPECT_EQ(inbox->lblTitle()->textFormat(), Qt::PlainText);
    EXPECT_EQ(inbox->flxNews()->cell(0, 2), "<img src=x>");
    inbox->openRow(0);
    auto* reader = screen<NewsReader>(ScreenId::frmNewsFull);
    EXPECT_EQ(reader->lblText()->textFormat(), Qt::PlainText);
    EXPECT_EQ(reader->lblText()->text(), "<i>not italic</i>");
    EXPECT_EQ(reader->lblTitle()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(reader->lblTitle()->text().startsWith("<b>"));
    auto* bar = screen<StatusBar>(ScreenId::frmStatusBar);
    EXPECT_EQ(bar->lblName()->textFormat(), Qt::PlainText);
}

TEST_F(ShellTest, SideBarMenusToggleAndTheBarCanBeDisabled) {
    startGame();
    PopupMenu* find = side()->menu(MenuId::Find);
    PopupMenu* charts = side()->menu(MenuId::Charts);
    side()->btnFind()->click();
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->x(), Shell::kSideBarWidth);
    side()->btnFind()->click();
    EXPECT_FALSE(find->isVisible());
    side()->btnFind()->click();
    side()->btnCharts()->click();
    EXPECT_FALSE(find->isVisible());
    EXPECT_TRUE(charts->isVisible());

    charts->item(1)->click();  // UK Single Chart: the chart screen with chart 5
    EXPECT_EQ(current(), ScreenId::frmChartForm);
    EXPECT_EQ(shell().currentForm()->criteria, 5);
    EXPECT_EQ(qobject_cast<PlaceholderScreen*>(shell().currentForm()), nullptr) << "the chart screen itself";

    side()->enableSidebar(false);
    const Date before = g().gameDate;
    side()->btnContinueGame()->click();
    side()->btnFind()->click();
    EXPECT_FALSE(side()->turnPending());
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(g().gameDate, before);
    side()->enableSidebar(true);
    pressContinue();
    EXPECT_EQ(g().gameDate, addDays(before, 1));
}

TEST_F(ShellTest, QuitWithoutSavingReturnsToTheStartScreen) {
    startGame();
    side()->btnQuit()->click();
    PopupMenu* quit = side()->menu(MenuId::Quit);
    ASSERT_TRUE(quit->isVisible());
    quit->item(0)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen<StartScreen>(ScreenId::frmStartForm)->isVisible());
    EXPECT_EQ(shell().existing(ScreenId::frmStatusBar), nullptr);
    EXPECT_FALSE(shell().gameRunning());
    EXPECT_FALSE(g().store.isOpen(kNewsFile));
    for (const auto& e : std::filesystem::directory_iterator(g().folders.user)) EXPECT_NE(e.path().extension(), ".wrk");

    // A second game starts cleanly.
    startGame();
    EXPECT_TRUE(shell().gameRunning());
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
}

// The load screen tells the player what opening the saved games set aside
// and why a slot would not load, and the game goes on: a folder under the
// name of a save's journal is kept aside with a word, a folder under the name
// of a slot's file is named as no file the game can use, and once it is gone
// the slot loads and plays.
TEST_F(ShellTest, TheLoadScreenTellsWhatItSetAsideAndWhyASlotWouldNotLoad) {
    namespace fs = std::filesystem;
    startGame();
    saveCurrentGame(g(), 1, "Kept");
    const Date saved = g().gameDate;
    shell().quitToStart();
    const fs::path user = g().folders.user;
    fs::create_directories(user / "save.journal" / "inside");
    fs::rename(user / "band.sg1", user / "band.kept");
    fs::create_directories(user / "band.sg1" / "inside");
    errors.clear();

    screen<StartScreen>(ScreenId::frmStartForm)->btnLoad()->click();
    auto* load = qobject_cast<SaveGameScreen*>(shell().currentForm());
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("save.journal.damaged")) << errors[0].toStdString();
    EXPECT_TRUE(load->lstSaves()->item(1)->text().startsWith("Slot 2 : Kept"));
    load->lstSaves()->setCurrentRow(1);
    load->cmdOverwrite()->click();  // Load
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains("not a file the game can use")) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains("band.sg1")) << errors[1].toStdString();
    EXPECT_EQ(current(), ScreenId::frmSaveGame);
    EXPECT_FALSE(shell().gameRunning());

    fs::remove_all(user / "band.sg1");
    fs::rename(user / "band.kept", user / "band.sg1");
    load->cmdOverwrite()->click();
    EXPECT_EQ(errors.size(), 2);
    ASSERT_TRUE(shell().gameRunning());
    EXPECT_EQ(g().gameDate, saved);
    side()->setTurnDelay(0);
    pressContinue();
    EXPECT_EQ(g().gameDate, addDays(saved, 1));
}

// A load that finds something the game did not make under the name of
// every spare sets each aside and tells it all in one box, which names every
// file and keeps within the screen: the later names in a list that scrolls.
TEST_F(ShellTest, ALoadSettingAsideEverySpareTellsItInOneBox) {
    namespace fs = std::filesystem;
    startGame();
    saveCurrentGame(g(), 1, "Kept");
    loadSavedGame(g(), 1);  // the working files let go of are spares now
    const fs::path user = g().folders.user;
    std::vector<std::string> spares;
    for (const auto& e : fs::directory_iterator(user))
        if (e.path().extension() == ".spare") spares.push_back(e.path().filename().string());
    ASSERT_GE(spares.size(), 40u);
    shell().quitToStart();
    for (const std::string& name : spares) fs::create_directories(user / name / "inside");
    errors.clear();

    screen<StartScreen>(ScreenId::frmStartForm)->btnLoad()->click();
    auto* load = qobject_cast<SaveGameScreen*>(shell().currentForm());
    ASSERT_NE(load, nullptr);
    load->lstSaves()->setCurrentRow(1);
    load->cmdOverwrite()->click();  // Load
    ASSERT_TRUE(shell().gameRunning());
    ASSERT_EQ(errors.size(), 1) << errors.join("\n---\n").toStdString();
    for (const std::string& name : spares) {
        EXPECT_TRUE(fs::is_directory(user / (name + ".damaged") / "inside")) << name;
        EXPECT_TRUE(errors[0].contains(QString::fromStdString(name + ".damaged"))) << name;
    }
    EXPECT_EQ(errors[0].count("Something the game did not put there"), 1) << errors[0].toStdString();

    // The box itself: every name once, and no taller than the screen.
    std::vector<std::string> notices;
    for (const std::string& name : spares)
        notices.push_back("Something the game did not put there stood under the name " + name +
                          ", which the game uses for its own files. It has been kept aside as " + name + ".damaged.");
    std::unique_ptr<QDialog> box(noticeDialog(win.get(), noticeBox(notices)));
    box->adjustSize();
    const auto* names = box->findChild<QListWidget*>("lstNames");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), static_cast<int>(spares.size()) - 1);
    EXPECT_LE(box->sizeHint().height(), win->screen()->availableGeometry().height());
    EXPECT_LT(names->height(), names->count() * names->sizeHintForRow(0));  // it scrolls
    if (!qEnvironmentVariableIsEmpty("VM_SHOTS")) {
        box->show();
        QCoreApplication::processEvents();
        box->grab().save(qEnvironmentVariable("VM_SHOTS") + "/notice-box.png");
    }
}

TEST_F(ShellTest, ADamagedPreferencesFileIsReportedOnceNotEveryMinute) {
    const auto prefs = g().folders.writable("prefs.gam");
    std::filesystem::create_directories(prefs.parent_path());
    writeWholeFile(prefs, std::vector<unsigned char>(100, 0));  // cut short of one record
    errors.clear();
    for (int i = 0; i < 3; ++i) shell().playTimeTick();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("prefs.gam"));

    // Mended, the minutes count again; a later fault is told again.
    writeWholeFile(prefs, std::vector<unsigned char>(272, 0));
    shell().playTimeTick();
    EXPECT_EQ(errors.size(), 1);
    writeWholeFile(prefs, {});
    shell().playTimeTick();
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(ShellTest, GoingBackWithoutARememberedScreenShowsTheInbox) {
    startGame();
    shell().setLastForm(nullptr);
    shell().showLastWindow();
    EXPECT_EQ(current(), ScreenId::frmNews);
    shell().setLastForm(shell().screen(ScreenId::frmLabelDetails));
    shell().showLastWindow();
    shell().showLastWindow();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
}

// A screen that names no default or cancel button: Enter presses its OK (or
// Confirm) button and Esc its Cancel (or Back), only when shown and enabled.
TEST_F(ShellTest, EnterAndEscFindTheScreensOwnOkAndCancelButtons) {
    Screen bare(shell(), ScreenId::frmNews);
    auto* ok = new QPushButton("OK", &bare);
    ok->setObjectName("cmdConfirm");
    auto* cancel = new QPushButton("Cancel", &bare);
    cancel->setObjectName("cmdBack");
    int oks = 0, cancels = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    bare.show();
    const auto press = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&bare, &e);
    };
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    ok->setEnabled(false);
    cancel->hide();
    press(Qt::Key_Enter);
    press(Qt::Key_Escape);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(ShellTest, ConfirmationDialogAndDateChooser) {
    startGame();
    shell().changeTo(ScreenId::frmConfirm, false, [](Screen* s) { s->criteria = kConfirmTourFull; });
    auto* dlg = screen<ConfirmScreen>(ScreenId::frmConfirm);
    EXPECT_EQ(dlg->lblTitle()->text(), "Can't Add Gig");
    EXPECT_FALSE(dlg->cmdCancel()->isVisible());
    EXPECT_EQ(dlg->cmdConfirm()->caption(), "OK");
    dlg->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmVenueBrowse);

    // A first gig: the chooser opens on September, six weeks ahead.
    TourRecord t;
    t.id = 1;
    g().store.write(kTourFile, 1, t);
    g().buf.tour = t;
    BandRecord b;
    b.id = 1;
    b.name = "Copper Tide";
    b.retirementDate = notSetDate();
    g().store.write(kBandFile, 1, b);
    g().buf.band = b;
    shell().changeTo(ScreenId::frmChooseDate, false, [](Screen* s) { s->criteria = 1; });
    auto* chooser = screen<ChooseDateScreen>(ScreenId::frmChooseDate);
    EXPECT_EQ(chooser->lblMonth()->text(), "September");
    EXPECT_EQ(chooser->lblYear()->text(), "2004");
    EXPECT_TRUE(chooser->lblDayOfMonth(20)->underlined());
    EXPECT_FALSE(chooser->lblDayOfMonth(30)->isVisible());
    chooser->lblEvent(20)->click();
    ASSERT_EQ(current(), ScreenId::frmConfirm);
    EXPECT_EQ(dlg->params.datDate, dateSerial(2004, 9, 21));
    EXPECT_EQ(dlg->lblTitle()->text(), "Confirm Gig Date");
    dlg->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmChooseDate);
}

TEST_F(ShellTest, TheLoadingScreenCoversTheWorkAreaDuringATurn) {
    startGame();
    side()->setTurnDelay(10000);
    side()->btnContinueGame()->click();
    auto* loading = screen<LoadingScreen>(ScreenId::frmLoading);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_FALSE(loading->lblProgress()->isVisible());
    EXPECT_TRUE(side()->turnPending());
    side()->runTurn();
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(current(), ScreenId::frmNews);
}

}  // namespace
}  // namespace vm::ui
