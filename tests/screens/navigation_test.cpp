// Clicks that fail inside the game, and the ways back: an error thrown by the
// game in a click is told and the game goes on; a decision screen and every
// screen not built yet lead back to where the player came from, and none
// leaves the side bar disabled.
#include <QListWidget>

#include <gtest/gtest.h>

#include "production/screens/discorderscreens.h"

#include "engine/schedule.h"
#include "game/screens/labeldetailsscreen.h"
#include "ui/loading.h"
#include "game/screens/newsfull.h"
#include "game/screens/savegamescreen.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "shell_fixture.h"
#include "ui/placeholder.h"

namespace vm::ui {
namespace {

class NavigationTest : public ShellTest {};

TEST_F(NavigationTest, AnErrorThrownByTheGameInAClickIsToldAndTheGameGoesOn) {
    startGame();
    const Date today = g().gameDate;
    // The news file goes missing from under the game: the news command and
    // Continue both need it.
    g().store.close(kNewsFile);
    side()->btnNews()->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    side()->btnContinueGame()->click();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_FALSE(side()->turnPending());
    EXPECT_FALSE(screen<LoadingScreen>(ScreenId::frmLoading)->isVisible());
    EXPECT_EQ(g().gameDate, today);
    EXPECT_TRUE(side()->btnContinueGame()->isEnabled());

    // With the file back the game goes on from where it was.
    openAllFiles(g(), "wrk");
    pressContinue();
    EXPECT_EQ(g().gameDate, addDays(today, 1));
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(NavigationTest, AnErrorInATurnHidesTheLoadingScreen) {
    startGame();
    g().store.close(kLabelFile);  // Friday's wages walk every label
    pressContinue();              // Thursday 5 August: nothing needs the labels
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    pressContinue();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(screen<LoadingScreen>(ScreenId::frmLoading)->isVisible());
    EXPECT_TRUE(shell().currentForm()->isVisible());
}

PlaceholderScreen* placeholder(Shell& shell) { return qobject_cast<PlaceholderScreen*>(shell.currentForm()); }

TEST_F(NavigationTest, ADecisionScreenFinishesOnTheInboxWithTheSideBarWorking) {
    startGame();
    // Save Game from the label screen remembers the label screen as the way back.
    side()->btnGameOptions()->click();
    side()->menu(MenuId::GameOptions)->item(5)->click();
    ASSERT_EQ(current(), ScreenId::frmSaveGame);
    screen<SaveGameScreen>(ScreenId::frmSaveGame)->btnOk()->click();
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);

    ScheduleEntry e;
    e.entryType = 26;  // a distributor to choose: a decision screen
    e.date = addDays(g().gameDate, 2);
    ASSERT_TRUE(addScheduleEntry(g(), e));
    addNews(g(), g().gameDate, "Distributor wanted", "Choose a distributor.", kNewsNotice, e.ownId, 0, true, "");
    pressContinue();
    ASSERT_EQ(current(), ScreenId::frmNewsFull);
    EXPECT_FALSE(side()->btnGameOptions()->isEnabled());
    screen<NewsReader>(ScreenId::frmNewsFull)->cmd(0)->click();  // OK: the decision screen
    ASSERT_EQ(current(), ScreenId::frmChooseDistributor);
    EXPECT_TRUE(side()->btnGameOptions()->isEnabled());
    screen<ChooseDistributorScreen>(ScreenId::frmChooseDistributor)->cmdConfirmClick();
    EXPECT_EQ(current(), ScreenId::frmNews);
    for (int i = 0; i < 8; ++i) {
        if (side()->button(i) == side()->cmdExtra()) continue;
        EXPECT_TRUE(side()->button(i)->isEnabled()) << i;
    }
    pressContinue();
    EXPECT_EQ(g().gameDate, dateSerial(2004, 8, 6));
}

TEST_F(NavigationTest, BackFromAScreenNotBuiltYetReturnsWhereThePlayerCameFrom) {
    startGame();
    // Every screen of the find menu is built: the disc options stand for a
    // screen that is not. From label details to it, and back.
    ASSERT_EQ(current(), ScreenId::frmLabelDetails);
    shell().go(NextScreen::to(ScreenId::frmDiscOptions));
    ASSERT_NE(placeholder(shell()), nullptr);
    placeholder(shell())->back()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);

    // From the inbox through the find menu, and back to the screen it opened.
    side()->btnNews()->click();
    side()->btnFind()->click();
    side()->menu(MenuId::Find)->item(3)->click();  // Labels: a built screen
    ASSERT_EQ(current(), ScreenId::frmLabelBrowse);
    shell().go(NextScreen::to(ScreenId::frmDiscOptions));
    ASSERT_NE(placeholder(shell()), nullptr);
    placeholder(shell())->back()->click();
    EXPECT_EQ(current(), ScreenId::frmLabelBrowse);
}

}  // namespace
}  // namespace vm::ui
