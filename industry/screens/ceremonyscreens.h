// The ceremony browser, a ceremony's details with its editions, and one
// edition's awards, nominees and winners.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <array>

#include "industry/ceremonybrowse.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

// Lists the ceremonies in a grid; rowClicked takes a row number of that grid, and grid_ keeps the
// BrowseGrid data beside the Grid widget that shows it.
class CeremonyBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit CeremonyBrowseScreen(Shell& shell);
    QLabel* lbTitle() const { return lbTitle_; }
    Grid* flxCeremonies() const { return flxCeremonies_; }
    void rowClicked(int row);

protected:
    void activate() override;

private:
    QLabel* lbTitle_;
    Grid* flxCeremonies_;
    BrowseGrid grid_;
};

// Shows one ceremony with its reputation figures and its editions grid; rowClicked takes a row of
// that grid and ok answers btnOk.
class CeremonyDetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit CeremonyDetailsScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblCountryR() const { return lblCountryR_; }
    // UK, North America, Europe, Oceania, Other Territories.
    QLabel* reputationLabel(int territory) const { return reputation_[static_cast<std::size_t>(territory)]; }
    Grid* flxCeremonies() const { return flxCeremonies_; }
    PictureButton* btnOk() const { return btnOk_; }
    void rowClicked(int row);
    void ok();

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    // One label per territory, in the order listed above reputationLabel; the empty braces make
    // every slot null until the constructor fills it.
    std::array<QLabel*, 5> reputation_{};
    QLabel* lblCountryR_;
    Grid* flxCeremonies_;
    PictureButton* btnOk_;
    BrowseGrid grid_;
};

// Shows one edition of a ceremony; awardChosen receives the index chosen in cmbAwards, and the
// nominee list and winner label sit beside it.
class HistoricalCeremonyScreen : public Screen {
    Q_OBJECT
public:
    explicit HistoricalCeremonyScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblCeremonyDateR() const { return lblCeremonyDateR_; }
    QComboBox* cmbAwards() const { return cmbAwards_; }
    QListWidget* lstNominees() const { return lstNominees_; }
    QLabel* lblWinnerR() const { return lblWinnerR_; }
    void awardChosen(int index);

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    QLabel* lblCeremonyDateR_;
    QComboBox* cmbAwards_;
    QListWidget* lstNominees_;
    QLabel* lblWinnerR_;
};

}  // namespace vm::ui
