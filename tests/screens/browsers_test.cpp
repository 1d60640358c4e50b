// The label browser, currency, hall of fame, rich list, birthday, save and
// load, credits and disclaimer screens, driven through the side bar's menus
// of a game in progress.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>

#include "game/driver.h"
#include "game/screens/confirmscreen.h"
#include "game/screens/currencyscreen.h"
#include "game/screens/halloffamescreens.h"
#include "game/screens/infoscreens.h"
#include "game/screens/labelbrowsescreen.h"
#include "game/screens/savegamescreen.h"
#include "ui/sidebar.h"
#include "game/screens/startscreens.h"
#include "ui/statusbar.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "support/tempdir.h"
#include "game/screens/mainwindow.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;
namespace fs = std::filesystem;

namespace {

// Each test starts with the shell open on the shipped world and the news screen showing. Screens
// are reached by clicking side-bar menu items by their position, so reordering a menu changes
// which screen a test opens.
class BrowserScreens : public ShippedWorldShellTest {
protected:

    // The shell has to be open before changeTo. Starting on the news screen gives every test the
    // same place to return to, which the currency and save tests check after Confirm and OK.
    BrowserScreens() {
        openShell();
        shell().changeTo(ScreenId::frmNews);
    }

    SideBar* sideBar() { return ui::sideBar(shell()); }

    // The Find menu's entries are loaded before the click so that item i exists. These tests use 3
    // for the label browser and 8 for the rich list.
    void findItem(int i) {
        sideBar()->loadFindOptions();
        sideBar()->menu(MenuId::Find)->item(i)->click();
    }
    // The game options menu is loaded the same way. Items 0 to 5 open currency, birthday, hall of
    // fame, credits, disclaimer and save, in that order.
    void optionsItem(int i) {
        sideBar()->loadGameOptions();
        sideBar()->menu(MenuId::GameOptions)->item(i)->click();
    }
    // Copies column c of every row, top to bottom, so the order the grid shows can be checked with
    // std::is_sorted.
    static std::vector<std::string> column(Grid* grid, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < grid->rowCount(); ++r) out.push_back(grid->cell(r, c));
        return out;
    }
};

TEST_F(BrowserScreens, LabelBrowserListsTheWorldsLabelsAndOpensOne) {
    findItem(3);
    auto* s = currentAs<LabelBrowseScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Label Browse");
    Grid* grid = s->flxLabels();
    // Records are numbered from 1 and nextRecord gives the next free number, so nextRecord minus 1
    // is the number of labels. The grid shows one row per label.
    ASSERT_EQ(grid->rowCount(), nextRecord(*g, kLabelFile) - 1);
    auto styles = column(grid, 1);
    EXPECT_TRUE(std::is_sorted(styles.begin(), styles.end())) << "sorted by style";

    // Sort column 3 differs from the clicked column 0. The first header click on column 0 is
    // expected to sort names ascending, and a second click on the same header to reverse them.
    g->sortColumn = 3;
    Q_EMIT grid->headerClicked(0);
    auto names = column(grid, 0);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    Q_EMIT grid->headerClicked(0);
    names = column(grid, 0);
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));

    // The name is read before the click because the click leaves the browser. The details screen
    // must then have loaded that same label into g->buf.label.
    const std::string picked = grid->cell(2, 0);
    Q_EMIT grid->rowClicked(2);
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(g->buf.label.name.str(), picked);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrowserScreens, ChangingTheCurrencyShowsCashInDollarsAtOnce) {
    optionsItem(0);
    auto* s = currentAs<ChangeCurrencyScreen>();
    ASSERT_NE(s, nullptr);
    // Option 0 is checked on arrival. Clicking option 1 must uncheck it, so the options act as one
    // exclusive group.
    EXPECT_TRUE(s->optCurrency(0)->isChecked());
    EXPECT_EQ(s->optCurrency(2)->text(), QString::fromUtf8("Euros (\xe2\x82\xac)"));
    s->optCurrency(1)->click();
    EXPECT_TRUE(s->optCurrency(1)->isChecked());
    EXPECT_FALSE(s->optCurrency(0)->isChecked());
    s->cmdConfirm()->click();
    EXPECT_EQ(current(), ScreenId::frmNews);
    auto* bar = qobject_cast<StatusBar*>(shell().existing(ScreenId::frmStatusBar));
    // The status bar updates as soon as Confirm is clicked. The starting cash of 1,000,000 at the
    // stored rate of 1.77 shows as $1,770,000.
    EXPECT_EQ(bar->lblCash()->text(), "$1,770,000");

    // A fresh Game on the same folders reads the preferences back, which shows the rate was
    // written to disk and not only held in memory.
    Game other{Folders{g->folders}};
    loadPreferences(other);
    EXPECT_EQ(other.prefs.exchangeRate, 1.77f);
}

TEST_F(BrowserScreens, HallOfFameRichListAndBirthday) {
    {
        // Writes three high scores before the screen opens, record i scoring i × 5000. The inner
        // block ends the file object's scope after flush, so the screen reads a finished file.
        RecordFile f(g->folders.writable("highscore.gam"), HighScoreRecord::kLength);
        for (int i = 1; i <= 3; ++i) {
            HighScoreRecord h;
            h.totalScore = i * 5000;
            h.playerName = "Player " + std::to_string(i);
            h.labelName = "Label " + std::to_string(i);
            f.write(i, h);
        }
        f.flush();
    }
    optionsItem(2);
    auto* hof = currentAs<HighScoreTableScreen>();
    ASSERT_NE(hof, nullptr);
    ASSERT_EQ(hof->flxHighScores()->rowCount(), 3);
    // Rows are ranked by score, highest first. Player 3 with 3 × 5000 = 15,000 is rank 1, and the
    // score shows with a thousands separator.
    EXPECT_EQ(hof->flxHighScores()->cell(0, 0), "1");
    EXPECT_EQ(hof->flxHighScores()->cell(0, 1), "Player 3");
    EXPECT_EQ(hof->flxHighScores()->cell(0, 3), "15,000");

    // Appends three artists after the last record, earning 1000, 2000 and 3000. The third, who
    // earns most, is retired.
    const std::int32_t first = nextRecord(*g, kArtistFile);
    for (int i = 0; i < 3; ++i) {
        ArtistRecord a;
        a.id = static_cast<Integer>(first + i);
        a.forename = "Rich";
        a.surname = std::string(1, static_cast<char>('A' + i));
        a.earnings = 1000 * (i + 1);
        a.retired = i == 2;
        g->store.write(kArtistFile, first + i, a);
    }
    findItem(8);
    auto* rich = currentAs<RichListScreen>();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->windowTitle(), "rich list");
    // The list holds 100 rows, and the appended top earner, Rich C with 3000, is expected in the
    // first row.
    ASSERT_EQ(rich->flxArtists()->rowCount(), 100);
    EXPECT_EQ(rich->flxArtists()->cell(0, 1), "Rich C");
    Q_EMIT rich->flxArtists()->rowClicked(0);  // retired: nothing opens
    EXPECT_EQ(current(), ScreenId::frmRichList);
    // Row 1 is not retired, so clicking it opens artist details. The shell records the rich list
    // as the form to go back to.
    Q_EMIT rich->flxArtists()->rowClicked(1);
    EXPECT_EQ(current(), ScreenId::frmArtistDetails);
    EXPECT_EQ(shell().lastForm(), rich);

    optionsItem(1);
    auto* b = currentAs<BirthdayScreen>();
    ASSERT_NE(b, nullptr);
    // The title is a name from the shipped world followed by "'s Birthday", and the body text must
    // not be empty.
    EXPECT_EQ(b->lblTitle()->text(), "Alex Morrow's Birthday");
    EXPECT_FALSE(b->lblText()->text().isEmpty());
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

TEST_F(BrowserScreens, CreditsAndDisclaimer) {
    optionsItem(3);
    auto* c = currentAs<CreditsScreen>();
    ASSERT_NE(c, nullptr);
    // The quotation opens with a quote mark, and its attribution follows a newline, tab and dash.
    // The credits hold six entries, each on its own line starting with a dash.
    EXPECT_TRUE(c->txtQuarvel()->toPlainText().startsWith("'"));
    EXPECT_TRUE(c->txtQuarvel()->toPlainText().contains("\n\t- "));
    EXPECT_EQ(c->txtCredits()->toPlainText().count("\n- "), 6);
    optionsItem(4);
    auto* d = currentAs<DisclaimerScreen>();
    ASSERT_NE(d, nullptr);
    const QString text = d->txtDisclaimer()->toPlainText();
    EXPECT_TRUE(text.startsWith("This game is an unofficial simulation of the music industry"));
    EXPECT_TRUE(text.contains("Email : velmora-crew@example.org \n\nWebsite : www.example.org/velmora"));
    // The disclaimer has five paragraphs separated by blank lines.
    EXPECT_EQ(text.split("\n\n").size(), 5);
    // Rebuilt, not appended, on each visit.
    optionsItem(3);
    optionsItem(4);
    // The pointer d from the first visit still shows the same text, so the screen object is reused
    // across visits.
    EXPECT_EQ(d->txtDisclaimer()->toPlainText(), text);
}

TEST_F(BrowserScreens, SaveQuitToStartAndLoadTheSlot) {
    // The first three days include one Friday, so one wage bill has been taken from the starting
    // 1,000,000. This cash value is what the saved slot must display.
    runDays(*g, 3);
    const Date saved = g->gameDate;
    LabelRecord label;
    g->store.read(kLabelFile, g->player.labelId, label);
    ASSERT_EQ(label.cash, Currency::fromUnits(1000000) - label.wageBill);  // one Friday's wages paid
    optionsItem(5);
    auto* s = currentAs<SaveGameScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblTitle()->text(), "Save Game");
    // Find is disabled while the save screen is up and is enabled again after OK.
    EXPECT_FALSE(sideBar()->btnFind()->isEnabled());
    // There are ten slots. An empty slot reads "Slot N : None", and until a row is chosen neither
    // Save nor the name field shows.
    ASSERT_EQ(s->lstSaves()->count(), 10);
    EXPECT_EQ(s->lstSaves()->item(0)->text(), "Slot 1 : None");
    EXPECT_TRUE(s->cmdSave()->isHidden());
    EXPECT_TRUE(s->txtSaveName()->isHidden());

    // Choosing an empty slot fills in "Untitled" and shows Save. Overwrite stays hidden because
    // there is nothing in the slot to overwrite.
    s->lstSaves()->setCurrentRow(1);
    EXPECT_EQ(s->txtSaveName()->text(), "Untitled");
    EXPECT_FALSE(s->cmdSave()->isHidden());
    EXPECT_TRUE(s->cmdOverwrite()->isHidden());
    s->txtSaveName()->setText("Three days in");
    s->cmdSave()->click();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // After saving, the slot's text starts with its number and the chosen name, and the selection
    // stays on it. The slot's cash, formatted for the game's currency, and the Overwrite button
    // now appear.
    EXPECT_TRUE(s->lstSaves()->item(1)->text().startsWith("Slot 2 : Three days in"));
    EXPECT_EQ(s->lstSaves()->currentRow(), 1);
    EXPECT_FALSE(s->lblCashR()->isHidden());
    EXPECT_EQ(s->lblCashR()->text(), QString::fromStdString(formatMoney(*g, label.cash)));
    EXPECT_FALSE(s->cmdOverwrite()->isHidden());
    EXPECT_EQ(s->cmdOverwrite()->pictureName(), "overwrite.jpg");

    s->btnOk()->click();
    EXPECT_EQ(current(), ScreenId::frmNews);
    EXPECT_TRUE(sideBar()->btnFind()->isEnabled());
    // OK returns to the news with the game's files still open, so saving does not close the
    // running game.
    EXPECT_TRUE(g->store.isOpen(kNewsFile));

    // Two more days run after saving, so the load below must bring back the saved date rather than
    // keep the current one.
    runDays(*g, 2);
    shell().quitToStart();
    auto* start = qobject_cast<StartScreen*>(shell().existing(ScreenId::frmStartForm));
    ASSERT_NE(start, nullptr);
    // The start screen's Load reuses the same screen class, titled Load Game. There the Overwrite
    // button shows the load picture and performs the load.
    start->btnLoad()->click();
    s = currentAs<SaveGameScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblTitle()->text(), "Load Game");
    s->lstSaves()->setCurrentRow(0);  // empty: nothing but OK
    EXPECT_TRUE(s->cmdSave()->isHidden() && s->cmdOverwrite()->isHidden() && s->cmdDelete()->isHidden());
    s->lstSaves()->setCurrentRow(1);
    EXPECT_EQ(s->cmdOverwrite()->pictureName(), "load.jpg");
    s->cmdOverwrite()->click();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // Loading lands on label details with the date from three days in and the game running again.
    EXPECT_EQ(current(), ScreenId::frmLabelDetails);
    EXPECT_EQ(g->gameDate, saved);
    EXPECT_TRUE(shell().gameRunning());
}

TEST_F(BrowserScreens, DeletingASlotAndAFailedSave) {
    // Saves straight into slot index 4, shown as "Slot 5", so the list opens with that slot
    // filled.
    ASSERT_NO_THROW(saveCurrentGame(*g, 4, "Doomed"));
    optionsItem(5);
    auto* s = currentAs<SaveGameScreen>();
    ASSERT_NE(s, nullptr);
    s->lstSaves()->setCurrentRow(4);
    // Delete first opens the confirmation screen. Confirming returns to the save screen, still in
    // save mode, with the slot empty again.
    s->cmdDelete()->click();
    auto* confirm = currentAs<ConfirmScreen>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->criteria, 11);
    confirm->confirm();
    EXPECT_EQ(current(), ScreenId::frmSaveGame);
    EXPECT_TRUE(s->saveMode());
    EXPECT_EQ(s->lstSaves()->item(4)->text(), "Slot 5 : None");

    // A working file damaged on disk while the screen shows: the player is told
    // and the slot stays empty.
    const fs::path band = g->folders.world("band", "wrk");
    // Adds one byte to the world's band.wrk on disk. Saving into slot index 7 must then report
    // exactly one error naming that file and leave both the slot and its slotUsed flag empty.
    fs::resize_file(band, fs::file_size(band) + 1);
    s->lstSaves()->setCurrentRow(7);
    s->cmdSave()->click();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("could not be saved")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("band.wrk")) << errors[0].toStdString();
    EXPECT_EQ(s->lstSaves()->item(7)->text(), "Slot 8 : None");
    EXPECT_EQ(g->prefs.slotUsed[7], 0);
}

}  // namespace
