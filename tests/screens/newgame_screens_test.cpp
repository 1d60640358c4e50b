// The new-game screens and the label details screen driven offscreen: the
// player's details, a new label or an existing one, the world prepared behind
// the loading screen, then the label details with its tabs; bad entries get a
// message on the screen and nothing is created.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include "game/screens/labeldetailsscreen.h"
#include "game/screens/newgamescreens.h"
#include "ui/sidebar.h"
#include "game/screens/startscreens.h"
#include "game/small_world.h"
#include "recordstore/filetable.h"
#include "game/screens/mainwindow.h"

namespace vm::ui {
namespace {

class NewGameScreens : public ::testing::Test {
protected:
    void SetUp() override {
        win = std::make_unique<MainWindow>(w.game());
        shell().errorSink = [this](const QString& s) { errors << s; };
        win->show();
        win->start();
        QCoreApplication::processEvents();
        shell().screenAs<SplashScreen>(ScreenId::frmPelloraGames)->loadGame();
    }
    void TearDown() override {
        win.reset();
        QCoreApplication::processEvents();
    }
    Shell& shell() { return win->shell(); }
    Game& g() { return w.game(); }
    ScreenId current() { return shell().currentForm() ? shell().currentForm()->id() : ScreenId::None; }
    template <class T> T* screen(ScreenId id) { return shell().screenAs<T>(id); }
    NewGameScreen* newGame() { return screen<NewGameScreen>(ScreenId::frmStartNewGame); }
    // New game from the start screen, with the player's names typed in.
    void openAndName(const char* fore = "Alex", const char* sur = "Morrow") {
        screen<StartScreen>(ScreenId::frmStartForm)->btnStartNewGame()->click();
        ASSERT_EQ(current(), ScreenId::frmStartNewGame);
        newGame()->txtName()->setText(fore);
        newGame()->txtSurname()->setText(sur);
    }
    // Waits for the start timer of a label set-up screen to run the preparation.
    void waitForTheGame() {
        QElapsedTimer t;
        t.start();
        while (current() != ScreenId::frmLabelDetails && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    int wrkFiles() {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(w.user())) n += e.path().extension() == ".wrk";
        return n;
    }

    testworld::SmallWorld w;
    std::unique_ptr<MainWindow> win;
    QStringList errors;
};

TEST_F(NewGameScreens, NewLabelFromStartToLabelDetails) {
    openAndName("", "");
    NewGameScreen* ng = newGame();
    // The screen opens with the previous player's details (here the shipped defaults).
    EXPECT_EQ(ng->cmbDay()->currentText(), "20");
    EXPECT_EQ(ng->cmbMonth()->currentText(), "July");
    EXPECT_EQ(ng->cmbYear()->currentText(), "1982");
    EXPECT_EQ(ng->cmbNationality()->currentText(), "English");
    EXPECT_TRUE(ng->optGender(0)->isChecked());
    EXPECT_TRUE(ng->optCreateNew(0)->isChecked());
    EXPECT_GT(wrkFiles(), 0);  // the working copy is made on opening

    // February of a leap year, then a common year: the day list follows.
    ng->cmbMonth()->setCurrentIndex(1);
    ng->cmbYear()->setCurrentText("2000");
    EXPECT_EQ(ng->cmbDay()->count(), 29);
    ng->cmbYear()->setCurrentText("1999");
    EXPECT_EQ(ng->cmbDay()->count(), 28);

    // Bad entries are refused with a message and nothing moves on.
    ng->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmStartNewGame);
    EXPECT_EQ(ng->lblMessage()->text(), "Please enter your forename.");
    // The message goes as soon as the player corrects the box.
    ng->txtName()->setText("Alex");
    Q_EMIT ng->txtName()->textEdited("Alex");
    EXPECT_EQ(ng->lblMessage()->text(), "");
    // Enter presses OK (the message is back), Esc presses Cancel.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ng, &enter);
    EXPECT_EQ(ng->lblMessage()->text(), "Please enter your surname.");
    ng->txtSurname()->setText("Morrow");
    ng->cmbNationality()->setEditText("Martian");
    ng->cmdOk()->click();
    EXPECT_EQ(current(), ScreenId::frmStartNewGame);
    EXPECT_TRUE(ng->lblMessage()->text().contains("Martian"));
    ng->cmbNationality()->setEditText("Scottish");
    ng->cmdOk()->click();
    ASSERT_EQ(current(), ScreenId::frmCreateNewLabel);

    auto* nl = screen<NewLabelScreen>(ScreenId::frmCreateNewLabel);
    EXPECT_EQ(nl->cmbContinent()->currentText(), "Europe");
    EXPECT_EQ(nl->cmbNationality()->currentText(), "England");
    EXPECT_EQ(nl->cmbCity()->currentText(), "London");
    EXPECT_EQ(nl->cmbStyle()->currentText(), "All Styles");
    nl->txtName()->setText("Harbour Lights");
    nl->cmbCity()->setEditText("Atlantis");
    nl->cmdOk()->click();
    EXPECT_FALSE(nl->tmrStartGame()->isActive());
    EXPECT_TRUE(nl->lblMessage()->text().contains("Atlantis"));
    EXPECT_EQ(nextRecord(g(), LabelRecord::kFile), 3);

    // Choosing another continent refills the countries and cities.
    nl->cmbContinent()->setCurrentText("North America");
    Q_EMIT nl->cmbContinent()->activated(nl->cmbContinent()->currentIndex());
    EXPECT_EQ(nl->cmbNationality()->currentText(), "Canada");
    EXPECT_EQ(nl->cmbCity()->currentText(), "Paris");
    nl->cmbCity()->setCurrentText("Toronto");
    nl->cmdOk()->click();
    EXPECT_TRUE(nl->tmrStartGame()->isActive());
    EXPECT_EQ(nl->tmrStartGame()->interval(), 100);
    waitForTheGame();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    auto* details = screen<LabelDetailsScreen>(ScreenId::frmLabelDetails);
    EXPECT_EQ(details->lblLabelName()->text(), "Harbour Lights");
    EXPECT_EQ(details->lblBossR()->text(), "Alex Morrow");
    EXPECT_EQ(details->value("lblUsReputationR")->text(), "40%");
    EXPECT_TRUE(screen<SideBar>(ScreenId::frmSideBar)->isVisible());
    EXPECT_EQ(shell().existing(ScreenId::frmStartNewGame), nullptr);  // the new-game screen is gone
    EXPECT_EQ(g().player.cash, Currency::fromUnits(1000000));
    EXPECT_EQ(nextRecord(g(), NewsItem::kFile), 2);  // the founding news
}

TEST_F(NewGameScreens, ExistingLabelAndItsDetailsTabs) {
    openAndName();
    newGame()->optCreateNew(1)->setChecked(true);
    newGame()->cmdOk()->click();
    ASSERT_EQ(current(), ScreenId::frmManageExistingLabel);
    auto* ex = screen<ExistingLabelScreen>(ScreenId::frmManageExistingLabel);
    ASSERT_EQ(ex->lstLabel()->count(), 2);
    EXPECT_EQ(ex->lstLabel()->item(0)->text(), "Amber Sound");  // alphabetical, the first chosen
    EXPECT_EQ(ex->value("lblNameR")->text(), "Amber Sound");
    EXPECT_EQ(ex->value("lblBandsR")->text(), "0");
    EXPECT_EQ(ex->flxBands()->rowCount(), 0);
    ex->lstLabel()->setCurrentRow(1);
    EXPECT_EQ(ex->value("lblNameR")->text(), "Zephyr Records");
    ASSERT_EQ(ex->flxBands()->rowCount(), 1);
    EXPECT_EQ(ex->flxBands()->cell(0, 0), "Signal Harbour");

    // Cancel goes back to the new-game screen as it was left.
    ex->cmdCancel()->click();
    EXPECT_EQ(current(), ScreenId::frmStartNewGame);
    EXPECT_EQ(newGame()->txtSurname()->text(), "Morrow");
    newGame()->cmdOk()->click();
    ASSERT_EQ(current(), ScreenId::frmManageExistingLabel);
    ex->lstLabel()->setCurrentRow(1);
    ex->cmdOk()->click();
    waitForTheGame();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(g().player.labelId, 1);

    auto* d = screen<LabelDetailsScreen>(ScreenId::frmLabelDetails);
    EXPECT_EQ(d->lblLabelName()->text(), "Zephyr Records");
    EXPECT_EQ(d->tabs()->count(), 6);
    EXPECT_EQ(d->flxBands()->rowCount(), 1);
    EXPECT_EQ(d->value("lblDepartmentName")->text(), "Artist and Repertoire Department");
    EXPECT_EQ(d->lblDepartmentBossR()->text(), "Iris Penhallow");
    EXPECT_FALSE(d->cmdHireFire()->isHidden());
    EXPECT_FALSE(d->cmdBuild()->isHidden());

    // Hiring: the sliders appear at the counts; the second click stores them.
    d->cmdHireFire()->click();
    EXPECT_FALSE(d->slider(0)->isHidden());
    EXPECT_EQ(d->slider(0)->value(), 2);
    for (int k = 0; k < 5; ++k) d->slider(k)->setValue(20);
    EXPECT_EQ(d->countLabel(4)->text(), "20");
    d->cmdHireFire()->click();
    EXPECT_TRUE(d->slider(0)->isHidden());
    EXPECT_EQ(d->value("lblQualityR")->text(), "83%");  // 80 and the head's ability / 20
    LabelRecord stored;
    g().store.read(LabelRecord::kFile, 1, stored);
    EXPECT_EQ(stored.departments[0].gradeCounts[0], 20);

    // Another department; the finances in pounds.
    d->lstDepartments()->setCurrentRow(5);
    EXPECT_EQ(d->value("lblDepartmentName")->text(), "Security Department");
    EXPECT_EQ(d->lblDepartmentBossR()->text(), "None");
    EXPECT_EQ(d->flxIncome()->item(5, 0)->text(), "\u00a3" "0");
    EXPECT_EQ(d->flxExpenditure()->rowCount(), 9);
    EXPECT_EQ(d->flxChartHistory()->item(0, 0)->text(), "0");

    // A click on the boss opens the player's staff details; a department
    // without a head opens the staff browser.
    Q_EMIT d->lblDepartmentBossR()->clicked();
    EXPECT_EQ(current(), ScreenId::frmStaffBrowse);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(NewGameScreens, AnotherLabelIsShownReadOnly) {
    openAndName();
    newGame()->cmdOk()->click();
    auto* nl = screen<NewLabelScreen>(ScreenId::frmCreateNewLabel);
    nl->txtName()->setText("Harbour Lights");
    nl->cmdOk()->click();
    waitForTheGame();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    g().store.read(LabelRecord::kFile, 2, g().buf.label);
    shell().changeTo(ScreenId::frmLabelDetails);
    auto* d = screen<LabelDetailsScreen>(ScreenId::frmLabelDetails);
    EXPECT_EQ(d->lblLabelName()->text(), "Amber Sound");
    EXPECT_TRUE(d->cmdHireFire()->isHidden());
    EXPECT_TRUE(d->cmdBuild()->isHidden());
    EXPECT_EQ(d->lblBossR()->text(), "None");
    Q_EMIT d->lblBossR()->clicked();  // no boss: nothing happens
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
}

TEST_F(NewGameScreens, CancelDeletesTheWorkingSetAndASecondGameWorks) {
    openAndName();
    ASSERT_GT(wrkFiles(), 0);
    newGame()->cmdCancel()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(wrkFiles(), 0);
    EXPECT_TRUE(screen<StartScreen>(ScreenId::frmStartForm)->isVisible());

    // A game, quit without saving, then a second game in the same run.
    openAndName();
    newGame()->cmdOk()->click();
    screen<NewLabelScreen>(ScreenId::frmCreateNewLabel)->cmdOk()->click();
    waitForTheGame();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(g().player.gameNumber, 1);
    shell().quitToStart();
    QCoreApplication::processEvents();
    EXPECT_EQ(wrkFiles(), 0);
    openAndName("Nell", "Garrow");
    newGame()->cmdOk()->click();
    auto* nl = screen<NewLabelScreen>(ScreenId::frmCreateNewLabel);
    EXPECT_EQ(nl->txtName()->text(), "Pellora Wreck Chords");  // the first game's choices
    nl->cmdOk()->click();
    waitForTheGame();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(g().player.gameNumber, 2);
    EXPECT_EQ(g().player.labelId, 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

}  // namespace
}  // namespace vm::ui
