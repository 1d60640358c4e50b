// The band, artist and staff browsers of the find menu. The band browser
// also lists the player's shortlisted bands and, for a tour being planned,
// chooses its support acts.
#pragma once

#include "engine/gridsort.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

class BandBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit BandBrowseScreen(Shell& shell);

    // In the support-act chooser (criteria 2): which bands may support the
    // tour, 0 the player's own, 1 unsigned ones, 2 any.
    int supportChoice = 0;

    QLabel* lblTitle() const { return lblTitle_; }
    Grid* flxBands() const { return flxBands_; }
    PictureButton* cmdFilter() const { return cmdFilter_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

    void headerClicked(int index);
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    Grid* flxBands_;
    PictureButton* cmdFilter_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
    BrowseGrid grid_;
};

class ArtistBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit ArtistBrowseScreen(Shell& shell);

    QLabel* lbTitle() const { return lbTitle_; }
    Grid* flxArtists() const { return flxArtists_; }

    void headerClicked(int index);
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lbTitle_;
    Grid* flxArtists_;
    BrowseGrid grid_;
    double filledOn_ = -1;  // the game day of the last fill
};

class StaffBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit StaffBrowseScreen(Shell& shell);

    QLabel* lbTitle() const { return lbTitle_; }
    Grid* flxStaff() const { return flxStaff_; }

    void headerClicked(int index);
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lbTitle_;
    Grid* flxStaff_;
    BrowseGrid grid_;
};

}  // namespace vm::ui
