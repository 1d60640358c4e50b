// The band details screen: everything about the band in the band buffer on
// five tabs, with the side bar's band options; in tour-booking mode (from
// the support-act chooser) it books the band as a support act or takes it off.
#pragma once


#include "engine/gridsort.h"
#include "recordstore/codec.h"
#include "ui/monthview.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QListWidget;
class QTabWidget;
class QTableWidget;

namespace vm::ui {

class BandDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit BandDetailsScreen(Shell& shell);

    QLabel* value(const char* name) const;
    QLabel* lblBandName() const { return lblBandName_; }
    QLabel* picBandPic() const { return picBandPic_; }
    QTabWidget* tabBand() const { return tabBand_; }
    QTabWidget* tabBiography() const { return tabBiography_; }
    QListWidget* lstInterested() const { return lstInterested_; }
    QListWidget* lstOffers() const { return lstOffers_; }
    Grid* flxArtists() const { return flxArtists_; }
    Grid* flxDiscs() const { return flxDiscs_; }
    Grid* flxTours() const { return flxTours_; }
    Grid* flxAchievements() const { return flxAchievements_; }
    QTableWidget* flxChartHistory() const { return flxChartHistory_; }
    QLabel* lblMonth() const { return calendar_->lblMonth(); }
    QLabel* lblYear() const { return calendar_->lblYear(); }
    QLabel* lblEvent(int i) const { return calendar_->lblEvent(i); }
    QLabel* lblDayOfMonth(int i) const { return calendar_->lblDayOfMonth(i); }
    PictureButton* btnOk() const { return btnOk_; }
    PictureButton* cmdBook() const { return cmdBook_; }
    PictureButton* cmdBack() const { return cmdBack_; }

    void moveMonths(int months);
    void btnOkClick();
    void cmdBookClick();
    void cmdBackClick();

    // The band's menu changed its shortlist or withdrew an offer.
    void recordChanged() override;

protected:
    void activate() override;

private:
    QWidget* buildOverview();
    QWidget* buildContract();
    QWidget* buildBiography();
    QWidget* buildStats();
    QWidget* buildChartRecords();
    QWidget* buildSchedule();
    void showCalendar();
    void fillLists();
    void follow(const NextScreen& n);

    QLabel* lblBandName_;
    QLabel* picBandPic_;
    QTabWidget* tabBand_;
    QTabWidget* tabBiography_ = nullptr;
    QListWidget* lstInterested_ = nullptr;
    QListWidget* lstOffers_ = nullptr;
    Grid* flxArtists_ = nullptr;
    Grid* flxDiscs_ = nullptr;
    Grid* flxTours_ = nullptr;
    Grid* flxAchievements_ = nullptr;
    QTableWidget* flxChartHistory_ = nullptr;
    MonthView* calendar_ = nullptr;
    PictureButton* btnOk_;
    PictureButton* cmdBook_;
    PictureButton* cmdBack_;

    BrowseGrid members_, discs_, tours_, achievements_;
    Integer shownBand_ = 0;  // another band opens on the Overview tab
    Date month_;             // the first day of the month on the Schedule tab
    bool bookDirection_ = true;  // Book adds the band to the tour (false: takes it off)
};

}  // namespace vm::ui
