// The artist details screen (the artist in the artist buffer, on three tabs)
// and the staff details screen (the staff member in the staff buffer). Each
// shows the side bar's options for its record.
#pragma once

#include "engine/gridsort.h"
#include "recordstore/codec.h"
#include "ui/screen.h"
#include "ui/widgets.h"

class QListWidget;
class QTabWidget;

namespace vm::ui {

class ArtistDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit ArtistDetailsScreen(Shell& shell);

    QLabel* value(const char* name) const;
    QLabel* lblArtistName() const { return lblArtistName_; }
    QLabel* picArtistPic() const { return picArtistPic_; }
    QTabWidget* tabArtist() const { return tabArtist_; }
    QListWidget* lstFeelings() const { return lstFeelings_; }
    Grid* flxAchievements() const { return flxAchievements_; }
    PictureButton* btnOk() const { return btnOk_; }

    void btnOkClick();

protected:
    void activate() override;

private:
    QLabel* lblArtistName_;
    QLabel* picArtistPic_;
    QTabWidget* tabArtist_;
    QListWidget* lstFeelings_;
    Grid* flxAchievements_;
    PictureButton* btnOk_;
    BrowseGrid achievements_;
    Integer shownArtist_ = 0;  // another artist opens on the Overview tab
};

class StaffDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit StaffDetailsScreen(Shell& shell);

    QLabel* value(const char* name) const;
    QLabel* lblStaffName() const { return lblStaffName_; }
    QLabel* picStaffPic() const { return picStaffPic_; }
    PictureButton* btnOk() const { return btnOk_; }

    void btnOkClick();

protected:
    void activate() override;

private:
    QLabel* lblStaffName_;
    QLabel* picStaffPic_;
    PictureButton* btnOk_;
};

}  // namespace vm::ui
