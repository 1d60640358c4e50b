// Continue's gate on news that must be answered, the reader and its help
// screen opened on the item they were given, after the inbox, after a load
// and while other news arrives.
#include <QListWidget>

#include <gtest/gtest.h>

#include "engine/schedule.h"
#include "game/screens/news.h"
#include "game/screens/newsfull.h"
#include "game/screens/savegamescreen.h"
#include "recordstore/dates.h"
#include "recordstore/news.h"
#include "recordstore/saveload.h"
#include "shell_fixture.h"

namespace vm::ui {
namespace {

class GateTest : public ShellTest {
protected:
    // A plain notice, a must-answer decision notice, another plain notice.
    Long postThreeItems() {
        ScheduleEntry e;
        e.entryType = 18;
        e.date = addDays(g().gameDate, 2);
        EXPECT_TRUE(addScheduleEntry(g(), e));
        addNews(g(), g().gameDate, "Routine", "Nothing to answer.", kNewsNotice, 0, 0, false, "");
        const Long must =
            addNews(g(), g().gameDate, "Option ends", "Decide on the option.", kNewsNotice, e.ownId, 0, true, "");
        addNews(g(), g().gameDate, "Later", "Nothing either.", kNewsNotice, 0, 0, false, "");
        return must;
    }
    NewsReader* reader() { return screen<NewsReader>(ScreenId::frmNewsFull); }
    void expectBlockedOn(Long must) {
        const Date before = g().gameDate;
        pressContinue();
        EXPECT_EQ(g().gameDate, before);  // no day passed
        ASSERT_EQ(current(), ScreenId::frmNewsFull);
        EXPECT_EQ(reader()->record(), must);
        EXPECT_EQ(reader()->lblText()->text(), "Decide on the option.");
        EXPECT_FALSE(side()->btnContinueGame()->isEnabled());
        EXPECT_FALSE(side()->btnNews()->isEnabled());
        EXPECT_FALSE(reader()->cmdDelete()->isEnabled());
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    }
};

TEST_F(GateTest, AfterTheInboxContinueOpensTheBlockingItemNotTheLastOneRead) {
    startGame();
    const Long must = postThreeItems();
    side()->btnNews()->click();  // the inbox reads every item
    ASSERT_EQ(current(), ScreenId::frmNews);
    expectBlockedOn(must);
    // Pressed again (the bar is disabled, so through the gate itself): the same item, still no day.
    side()->enableSidebar(true);
    expectBlockedOn(must);
}

TEST_F(GateTest, AfterReadingAnotherItemContinueOpensTheBlockingItem) {
    startGame();
    const Long must = postThreeItems();
    side()->btnNews()->click();
    auto* inbox = screen<NewsInbox>(ScreenId::frmNews);
    inbox->openRow(0);  // "Later", the newest
    ASSERT_EQ(reader()->lblText()->text(), "Nothing either.");
    reader()->cmd(0)->click();  // OK: back to the inbox
    expectBlockedOn(must);
}

TEST_F(GateTest, AfterALoadContinueOpensTheBlockingItem) {
    startGame();
    const Long must = postThreeItems();
    saveCurrentGame(g(), 1, "Waiting");
    shell().quitToStart();
    g().buf = Buffers{};  // as when the program has just started
    auto* start = screen<StartScreen>(ScreenId::frmStartForm);
    start->btnLoad()->click();
    auto* load = qobject_cast<SaveGameScreen*>(shell().currentForm());
    ASSERT_NE(load, nullptr);
    load->lstSaves()->setCurrentRow(1);
    load->cmdOverwrite()->click();  // Load
    ASSERT_TRUE(shell().gameRunning());
    side()->setTurnDelay(0);
    expectBlockedOn(must);
}

TEST_F(GateTest, HelpShowsTheItemItWasOpenedFromWhateverArrivesMeanwhile) {
    startGame();
    const Long item = addNews(g(), g().gameDate, "Advice", "Read on.", kNewsNotice, 0, 0, false, "The help text.");
    side()->btnNews()->click();
    screen<NewsInbox>(ScreenId::frmNews)->openRow(0);
    ASSERT_EQ(reader()->record(), item);
    reader()->cmdHelp()->click();
    ASSERT_EQ(current(), ScreenId::frmHelpForm);
    auto* help = screen<HelpScreen>(ScreenId::frmHelpForm);
    EXPECT_EQ(help->lblText()->text(), "The help text.");
    // An hour of play goes by: its news item is posted while the help shows.
    addNews(g(), addDays(g().gameDate, 1), "An hour", "Of play.", kNewsNotice, 0, 0, false, "");
    help->btnOk()->click();
    ASSERT_EQ(current(), ScreenId::frmNewsFull);
    EXPECT_EQ(reader()->record(), item);
    EXPECT_EQ(reader()->lblText()->text(), "Read on.");
    reader()->cmdHelp()->click();
    EXPECT_EQ(help->lblText()->text(), "The help text.");
}

}  // namespace
}  // namespace vm::ui
