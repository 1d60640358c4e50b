// The disc details screen (frmDiscDetails) and the chart screen
// (frmChartForm): pure displays rebuilt from the records every time they
// come to the front.
#pragma once

#include "engine/labelbrowse.h"
#include "production/chartscreen.h"
#include "production/discdetails.h"
#include "ui/screen.h"
#include "ui/widgets.h"

// Declares two display screens. DiscDetailsScreen shows a disc's labels, picture, song grid and
// sales table on tabs. ChartScreen shows a chart's entries, discs and styles grids, with a pie of
// label sales. Each screen keeps a view value that it refills in activate, and hands out its
// widgets through accessors. Most of these widgets are raw pointers set in the constructor.
class QTabWidget;
class QTableWidget;
class QChartView;
class QPieSeries;

namespace vm::ui {

class DiscDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit DiscDetailsScreen(Shell& shell);
    const DiscDetailsView& view() const { return view_; }
    QLabel* value(const char* name) const;
    QLabel* picDiscPic() const { return picDiscPic_; }
    QTabWidget* tabDiscTab() const { return tabDiscTab_; }
    Grid* flxSongs() const { return flxSongs_; }
    QTableWidget* flxSales() const { return flxSales_; }
    PictureButton* btnOk() const { return btnOk_; }
    void btnOkClick();

protected:
    void activate() override;

private:
    void sortSongGridRows(int index);

    DiscDetailsView view_;
    BrowseGrid tracks_;
    QLabel* picDiscPic_;
    QTabWidget* tabDiscTab_;
    Grid* flxSongs_;
    QTableWidget* flxSales_;
    PictureButton* btnOk_;
};

class ChartScreen : public Screen {
    Q_OBJECT
public:
    explicit ChartScreen(Shell& shell);
    const ChartScreenView& view() const { return view_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* value(const char* name) const;
    Grid* flxEntries() const { return flxEntries_; }
    Grid* flxDiscs() const { return flxDiscs_; }
    Grid* flxStyles() const { return flxStyles_; }
    QTabWidget* tabChartTab() const { return tabChartTab_; }
    QPieSeries* labelSales() const { return pie_; }

protected:
    void activate() override;

private:
    void drawLabelSales();

    ChartScreenView view_;
    int shownChart_ = -1;  // the chart shown last
    QLabel* lblTitle_;
    QTabWidget* tabChartTab_;
    Grid* flxEntries_;
    Grid* flxDiscs_;
    Grid* flxStyles_;
    QChartView* chrtLabelSales_;
    // Starts null, and labelSales() returns it as is, so a caller may get null.
    QPieSeries* pie_ = nullptr;
};

}  // namespace vm::ui
