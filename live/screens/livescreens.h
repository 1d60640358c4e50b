// The festival screens (the festival search frmFestivalBrowse, a festival's
// details frmFestivalDetails, one edition frmHistoricalFestivalDetails) and
// the tour and gig details (frmTourDetails, frmGigDetails).
#pragma once

#include <QFormLayout>

#include "engine/gridsort.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace vm::ui {

// A screen of captions with values beside them, a grid under them and an OK
// button.
class FigureScreen : public Screen {
    Q_OBJECT
public:
    FigureScreen(Shell& shell, ScreenId id, const char* caption);
    // The value label named `name` ("lblAreaR").
    QLabel* value(const char* name) const;
    QLabel* lblTitle() const { return lblTitle_; }
    PictureButton* btnOk() const { return btnOk_; }

protected:
    QLabel* addFigure(const char* caption, const char* name);
    Grid* addGrid(const char* name, QLabel* heading);
    // Fills a grid from the core, telling the player when a file cannot be read.
    void showGrid(Grid* grid, BrowseGrid& content, const std::function<BrowseGrid()>& fill);
    virtual void ok() = 0;

    QLabel* lblTitle_;
    QWidget* panel_;
    QFormLayout* form_;
    QVBoxLayout* outer_;
    PictureButton* btnOk_;
};

class FestivalBrowseScreen : public Screen {
    Q_OBJECT
public:
    explicit FestivalBrowseScreen(Shell& shell);
    Grid* flxFestivals() const { return flxFestivals_; }
    void rowClicked(int row);

protected:
    void activate() override;

private:
    BrowseGrid grid_;
    Grid* flxFestivals_;
};

class FestivalDetailsScreen : public FigureScreen {
    Q_OBJECT
public:
    explicit FestivalDetailsScreen(Shell& shell);
    Grid* flxTours() const { return flxTours_; }
    void rowClicked(int row);

protected:
    void activate() override;
    void ok() override;

private:
    BrowseGrid grid_;
    Grid* flxTours_;
};

class HistoricalFestivalDetailsScreen : public FigureScreen {
    Q_OBJECT
public:
    explicit HistoricalFestivalDetailsScreen(Shell& shell);
    QLabel* lblLineup() const { return lblLineup_; }
    Grid* flxBands() const { return flxBands_; }

protected:
    void activate() override;
    void ok() override;

private:
    BrowseGrid grid_;
    QLabel* lblLineup_;
    Grid* flxBands_;
};

class TourDetailsScreen : public FigureScreen {
    Q_OBJECT
public:
    explicit TourDetailsScreen(Shell& shell);
    Grid* flxGigs() const { return flxGigs_; }
    void rowClicked(int row);

protected:
    void activate() override;
    void ok() override;

private:
    BrowseGrid grid_;
    Grid* flxGigs_;
};

class GigDetailsScreen : public FigureScreen {
    Q_OBJECT
public:
    explicit GigDetailsScreen(Shell& shell);
    QLabel* lblSupportActs() const { return lblSupportActs_; }
    Grid* flxBands() const { return flxBands_; }

protected:
    void activate() override;
    void ok() override;

private:
    BrowseGrid grid_;
    QLabel* lblSupportActs_;
    Grid* flxBands_;
};

}  // namespace vm::ui
