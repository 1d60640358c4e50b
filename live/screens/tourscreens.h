// The screens of a player's tour: the choice of its area, the venue list and
// a venue's details, and the provisions with the sponsors' offers.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "engine/gridsort.h"
#include "live/tourplanning.h"
#include "live/venuebrowse.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

// Four Qt screens for arranging a player's tour: choosing its area, browsing venues, viewing one
// venue, and choosing provisions with a sponsor. Each screen is built from a Shell and overrides
// activate(). Its public handlers (confirm, cancel, row and header clicks) answer the widgets that
// its accessors expose. ArrangeTourScreen keeps the chosen area in continentCode and areaKind.
// VenueBrowseScreen keeps a BrowseGrid, and ChooseProvisionsScreen keeps a SponsorGrid, next to
// the Grid widget that displays it. That is the SponsorGrid type that chooseSponsor and
// sortSponsorGrid take.
class ArrangeTourScreen : public Screen {
    Q_OBJECT
public:
    explicit ArrangeTourScreen(Shell& shell);

    // Continent code for a continent tour; tourAutoEnabled enables automatic arrangement only for
    // "E", "N" and "O", so this default starts with it enabled.
    std::string continentCode = "E";
    // 0 is a nation tour, 1 a continent tour, and any other value a global tour ("X"), as
    // createChosenTour reads it; tourAreaCaption gives no caption for the global kind.
    Byte areaKind = 0;

    QLabel* lblText() const { return lblText_; }
    QLabel* lblCaption() const { return lblCaption_; }
    QLabel* lblNotEnoughVenues() const { return lblNotEnoughVenues_; }
    // No bounds check: i must be 0 to 2, one button per area kind.
    QRadioButton* optAreas(int i) const { return optAreas_[static_cast<std::size_t>(i)]; }
    QComboBox* cmbContinent() const { return cmbContinent_; }
    QComboBox* cmbNation() const { return cmbNation_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdAuto() const { return cmdAuto_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

    void areaChosen(int index);
    void continentChosen(int index);
    void confirm();
    void autoArrange();
    void cancel();

protected:
    void activate() override;

private:
    TourAreaChoice choice() const;
    void fillNations();

    QLabel* lblText_;
    QLabel* lblCaption_;
    QLabel* lblContinent_;
    QLabel* lblNation_;
    QLabel* lblNotEnoughVenues_;
    // One radio button per area kind, in the order of areaKind's values.
    std::array<QRadioButton*, 3> optAreas_{};
    QButtonGroup* areas_;
    QComboBox* cmbContinent_;
    QComboBox* cmbNation_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdAuto_;
    PictureButton* cmdCancel_;
};

class VenueBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit VenueBrowseScreen(Shell& shell);

    Grid* flxVenues() const { return flxVenues_; }
    PictureButton* cmdFinalise() const { return cmdFinalise_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    PictureButton* cmdFilter() const { return cmdFilter_; }

    void headerClicked(int index);
    void rowClicked(int row);
    void finalise();
    void cancel();

protected:
    void activate() override;

private:
    QLabel* lbTitle_;
    Grid* flxVenues_;
    PictureButton* cmdFinalise_;
    PictureButton* cmdCancel_;
    PictureButton* cmdFilter_;
    BrowseGrid grid_;
    Byte mode_ = kVenueSearch;
};

class VenueDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit VenueDetailsScreen(Shell& shell);

    QLabel* lblVenueName() const { return lblVenueName_; }
    // i must be 0 to 5, in the order listed for values_.
    QLabel* value(int i) const { return values_[static_cast<std::size_t>(i)]; }
    PictureButton* btnOk() const { return btnOk_; }
    PictureButton* cmdBook() const { return cmdBook_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }

    void back();
    void book();

protected:
    void activate() override;

private:
    QLabel* lblVenueName_;
    std::array<QLabel*, 6> values_{};  // city, country, continent, status, capacity, type
    PictureButton* btnOk_;
    PictureButton* cmdBook_;
    PictureButton* cmdCancel_;
};

class ChooseProvisionsScreen : public Screen {
    Q_OBJECT
public:
    explicit ChooseProvisionsScreen(Shell& shell);

    QComboBox* cmbContent() const { return cmbContent_; }
    QComboBox* cmbHospitality() const { return cmbHospitality_; }
    QComboBox* cmbAccomodation() const { return cmbAccomodation_; }
    // i must be 0 to 3; confirmProvisions treats any support index of 3 or more as needing no
    // support acts and goes straight to the tour summary.
    QRadioButton* optSupport(int i) const { return optSupport_[static_cast<std::size_t>(i)]; }
    Grid* flxSponsors() const { return flxSponsors_; }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }
    PictureButton* cmdCancel() const { return cmdCancel_; }
    // What Confirm still waits for, while it is disabled.
    QLabel* lblSponsorHint() const { return lblSponsorHint_; }

    void confirm();
    void cancel();
    void sponsorClicked(int row);
    void headerClicked(int index);

protected:
    void activate() override;

private:
    QLabel* lblSponsorHint_;
    // An unchosen line falls back to level 2 for content and hospitality and to level 3 for
    // accommodation, through levelOf in confirmProvisions.
    QComboBox* cmbContent_;
    QComboBox* cmbHospitality_;
    QComboBox* cmbAccomodation_;
    std::array<QRadioButton*, 4> optSupport_{};
    QButtonGroup* support_;
    Grid* flxSponsors_;
    PictureButton* cmdConfirm_;
    PictureButton* cmdCancel_;
    // When no sponsor qualifies, it holds a single "None" row with listed 0, and chooseSponsor
    // then clears the sponsor instead of reading a product.
    SponsorGrid sponsors_;
};

}  // namespace vm::ui
