// A game played for years and saved, loaded and shown: the label screen, a
// chart, the ceremony browser with every year's edition, the band with the
// longest history and the hall of fame. The game is played here for
// VM_SCENARIO_YEARS years (two by default), or taken from the folder
// VM_YEARTEN_USER names, holding a save in slot 1 (tools/longgame makes a
// ten-year one). With VM_SCREENSHOTS naming a folder each screen is saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTabWidget>

#include <cstdlib>
#include <map>

#include "game/saveloadscreen.h"
#include "game/scenario.h"
#include "game/screens/halloffamescreens.h"
#include "game/screens/labelbrowsescreen.h"
#include "game/screens/labeldetailsscreen.h"
#include "industry/screens/ceremonyscreens.h"
#include "recordstore/bandfilter.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "talent/screens/banddetailsscreen.h"
#include "talent/screens/browsescreens.h"
#include "shell_fixture.h"

using namespace vm;
using namespace vm::ui;

namespace {

namespace fs = std::filesystem;

int yearsToPlay() {
    const char* y = std::getenv("VM_SCENARIO_YEARS");
    return y ? std::max(1, std::atoi(y)) : 2;
}

class LongGameScreens : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path user = dir.path() / "user";
        const std::string failed = makeLongGameSave(VM_PROGRAM_DIR, user, yearsToPlay(), std::getenv("VM_YEARTEN_USER"));
        ASSERT_EQ(failed, "");
        g = makeHeadlessGame(VM_PROGRAM_DIR, user);
        loadPreferences(*g);
        const SlotActionResult loaded = loadGameFromSlot(*g, 1);
        ASSERT_TRUE(loaded.ok) << loaded.message;
        resetFilterCriteria(*g, g->bandFilter);  // as the game starts the band search
        w = std::make_unique<MainWindow>(*g);
        w->tmrGameTime()->stop();
        shell().errorSink = [this](const QString& t) { errors.push_back(t); };
        w->show();
        shell().loadShell();
    }
    void TearDown() override {
        w.reset();
        if (g) g->store.closeAll();
    }
    Shell& shell() { return w->shell(); }
    template <class T> T* currentAs() { return qobject_cast<T*>(shell().currentForm()); }
    void snapshot(const char* name) {
        const char* out = std::getenv("VM_SCREENSHOTS");
        if (!out) return;
        w->resize(1024, 768);
        QApplication::processEvents();
        shell().relayout();
        QApplication::processEvents();
        w->grab().save(QString(out) + "/" + name + ".png");
    }
    // Every cell of the grid's shown columns but the last (which takes the
    // spare width) fits its column.
    static void expectWhole(Grid* grid) {
        const QFontMetrics fm(grid->font());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c + 1 < grid->visibleColumns(); ++c) {
                if (grid->isColumnHidden(c)) continue;
                EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(grid->cell(r, c))), grid->columnWidth(c))
                    << grid->cell(r, c);
            }
    }

    TempDir dir;
    std::unique_ptr<Game> g;
    std::unique_ptr<MainWindow> w;
    std::vector<QString> errors;
};

TEST_F(LongGameScreens, ALoadedLongGameShowsItsYears) {
    const int firstYear = 2004, lastYear = yearOf(g->gameDate);
    ASSERT_GT(lastYear, firstYear);

    shell().changeTo(ScreenId::frmLabelDetails);
    auto* label = currentAs<LabelDetailsScreen>();
    ASSERT_NE(label, nullptr);
    snapshot("label_info");
    label->tabs()->setCurrentIndex(4);
    snapshot("label_finances");

    // The rival label with the most bands: its figures and its bands in full.
    std::map<Integer, int> signedTo;
    BandRecord b;
    for (std::int32_t n = 1; n < nextRecord(*g, kBandFile); ++n) {
        g->store.read(kBandFile, n, b);
        if (!b.retired && b.labelId > 0 && b.labelId != g->player.labelId) ++signedTo[b.labelId];
    }
    ASSERT_FALSE(signedTo.empty());
    auto biggest = signedTo.begin();
    for (auto it = signedTo.begin(); it != signedTo.end(); ++it)
        if (it->second > biggest->second) biggest = it;
    sideBar(shell())->loadFindOptions();
    sideBar(shell())->menu(MenuId::Find)->item(3)->click();
    auto* labels = currentAs<LabelBrowseScreen>();
    ASSERT_NE(labels, nullptr);
    int row = -1;
    for (int r = 0; r < labels->flxLabels()->rowCount(); ++r)
        if (labels->flxLabels()->recordAt(r) == biggest->first) row = r;
    ASSERT_GE(row, 0);
    Q_EMIT labels->flxLabels()->rowClicked(row);
    auto* rival = currentAs<LabelDetailsScreen>();
    ASSERT_NE(rival, nullptr);
    snapshot("rival_label_info");
    rival->tabs()->setCurrentIndex(1);
    auto* rivalBands = rival->findChild<Grid*>("flxBands");
    ASSERT_NE(rivalBands, nullptr);
    EXPECT_EQ(rivalBands->rowCount(), biggest->second);
    expectWhole(rivalBands);
    snapshot("rival_label_bands");
    rival->tabs()->setCurrentIndex(4);
    snapshot("rival_label_finances");
    rival->tabs()->setCurrentIndex(5);
    snapshot("rival_label_records");

    sideBar(shell())->loadChartOptions();
    sideBar(shell())->menu(MenuId::Charts)->item(0)->click();
    snapshot("chart_uk_album");

    // Every year's edition of a ceremony, named in full.
    sideBar(shell())->loadFindOptions();
    sideBar(shell())->menu(MenuId::Find)->item(6)->click();
    auto* browse = currentAs<CeremonyBrowseScreen>();
    ASSERT_NE(browse, nullptr);
    snapshot("ceremony_browse");
    Q_EMIT browse->flxCeremonies()->rowClicked(0);
    auto* details = currentAs<CeremonyDetailsScreen>();
    ASSERT_NE(details, nullptr);
    Grid* history = details->flxCeremonies();
    ASSERT_GE(history->rowCount(), lastYear - firstYear);
    expectWhole(history);
    snapshot("ceremony_details");
    Q_EMIT history->rowClicked(history->rowCount() - 2);
    auto* edition = currentAs<HistoricalCeremonyScreen>();
    ASSERT_NE(edition, nullptr);
    EXPECT_NE(edition->lblWinnerR()->text(), "Not yet announced");
    snapshot("ceremony_edition");

    // Every act's name whole in the band search.
    sideBar(shell())->loadFindOptions();
    sideBar(shell())->menu(MenuId::Find)->item(0)->click();
    auto* bands = currentAs<BandBrowseScreen>();
    ASSERT_NE(bands, nullptr);
    ASSERT_GT(bands->flxBands()->rowCount(), 400);
    expectWhole(bands->flxBands());
    snapshot("band_search");

    // The band with the longest history shows all of it.
    std::map<Integer, int> histories;
    AchievementRecord a;
    for (std::int32_t n = 1; n < nextRecord(*g, kAchieveFile); ++n) {
        g->store.read(kAchieveFile, n, a);
        if (a.subjectKind == kAchievementBand) ++histories[a.subjectId];
    }
    ASSERT_FALSE(histories.empty());
    auto longest = histories.begin();
    for (auto it = histories.begin(); it != histories.end(); ++it)
        if (it->second > longest->second) longest = it;
    g->store.read(kBandFile, longest->first, g->buf.band);
    shell().changeTo(ScreenId::frmBandDetails);
    auto* band = currentAs<BandDetailsScreen>();
    ASSERT_NE(band, nullptr);
    band->tabBand()->setCurrentIndex(3);
    band->tabBiography()->setCurrentIndex(2);
    EXPECT_EQ(band->flxAchievements()->rowCount(), longest->second);
    expectWhole(band->flxAchievements());
    snapshot("band_history");
    band->tabBiography()->setCurrentIndex(0);
    expectWhole(band->flxDiscs());
    snapshot("band_discography");

    sideBar(shell())->loadGameOptions();
    sideBar(shell())->menu(MenuId::GameOptions)->item(2)->click();
    auto* fame = currentAs<HighScoreTableScreen>();
    ASSERT_NE(fame, nullptr);
    EXPECT_GT(fame->flxHighScores()->rowCount(), 0);
    snapshot("hall_of_fame");
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
}

}  // namespace
