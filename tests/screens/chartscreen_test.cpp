// The chart screen on the shipped world as a new game fills it: the label
// shares' pie in distinct colours with its legend largest first and whole at
// the smallest window, and another chart opening at its top on its first tabs.
#include <gtest/gtest.h>

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QTabWidget>

#include <set>

#include "production/screens/discchartscreens.h"
#include "shell_fixture.h"
#include "ui/shell.h"

namespace vm::ui {
namespace {

class ChartScreenTest : public ShippedWorldShellTest {
protected:
    ChartScreenTest() { openShell(); }
    ChartScreen* open(int chart) {
        shell().go(NextScreen::to(ScreenId::frmChartForm, chart));
        return shell().screenAs<ChartScreen>(ScreenId::frmChartForm);
    }
    // The window at the given size, the statistics tab shown, saved when asked.
    void shoot(ChartScreen* s, int width, int height, const char* name) {
        w->resize(width, height);
        s->tabChartTab()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        if (!qEnvironmentVariableIsEmpty("VM_SHOTS"))
            w->grab().save(qEnvironmentVariable("VM_SHOTS") + "/" + name);
    }
};

TEST_F(ChartScreenTest, ThePieShowsDistinctSlicesLargestFirstAndFitsTheSmallestWindow) {
    ChartScreen* s = open(5);  // the UK singles chart
    ASSERT_FALSE(s->view().shares.empty()) << "a new game's chart already has its label shares";
    for (std::size_t i = 1; i < s->view().shares.size(); ++i)
        EXPECT_GE(s->view().shares[i - 1].sales, s->view().shares[i].sales);
    QPieSeries* pie = s->labelSales();
    ASSERT_NE(pie, nullptr);
    EXPECT_LE(pie->count(), 10) << "the smallest labels share one slice";
    std::set<QRgb> colours;
    for (QPieSlice* slice : pie->slices()) {
        colours.insert(slice->brush().color().rgb());
        EXPECT_LT(slice->brush().color().lightness(), 200) << "no slice is near white";
        if (slice->percentage() < 0.05) {
            EXPECT_FALSE(slice->isLabelVisible());
        }
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(pie->count()));

    shoot(s, 1024, 700, "chart_pie_1024x700.png");
    // Every legend entry is shown whole inside the chart at 1024x700.
    const QRectF chartArea = pie->chart()->rect();
    const QRectF legend = pie->chart()->legend()->geometry();
    EXPECT_TRUE(chartArea.contains(legend)) << "legend " << legend.height() << " in " << chartArea.height();
    shoot(s, 1920, 1080, "chart_pie_1920x1080.png");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ChartScreenTest, AnotherChartOpensAtItsTopOnItsFirstTab) {
    ChartScreen* s = open(5);
    s->flxEntries()->verticalScrollBar()->setValue(s->flxEntries()->verticalScrollBar()->maximum());
    s->tabChartTab()->setCurrentIndex(2);
    open(6);  // the US singles chart
    EXPECT_EQ(s->tabChartTab()->currentIndex(), 0);
    EXPECT_EQ(s->flxEntries()->verticalScrollBar()->value(), 0);
    // The same chart again keeps where the player was.
    s->tabChartTab()->setCurrentIndex(1);
    open(6);
    EXPECT_EQ(s->tabChartTab()->currentIndex(), 1);
}

}  // namespace
}  // namespace vm::ui
