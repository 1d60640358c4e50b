/*
 * Three browse screens for bands, artists and staff share one pattern. activate builds a
 * BrowseGrid from the game and hands it to the Grid widget; a header click sorts grid_ in place
 * and shows its rows again; a row click asks for the next screen using that row of grid_. This
 * works only while the widget shows grid_'s rows in the same order. When criteria equals
 * kBandBrowseSupportActs, the band browser acts as the support-act chooser and passes subject on
 * to the band's details.
 */
#include "talent/screens/browsescreens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "recordstore/game.h"
#include "talent/artistbrowse.h"
#include "talent/bandbrowse.h"
#include "talent/screens/detailsparts.h"
#include "talent/staffbrowse.h"
#include "ui/shell.h"

namespace vm::ui {

// ---- bands -----------------------------------------------------------------------

BandBrowseScreen::BandBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmBandBrowse) {
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    lblTitle_ = titleLabel("Band Search", this);
    top->addWidget(lblTitle_);
    top->addStretch(1);
    cmdFilter_ = graphicButton(this, game(), "cmdFilter", "filter.jpg", "Filter");
    top->addWidget(cmdFilter_);
    lay->addLayout(top);
    flxBands_ = new Grid({}, this);
    flxBands_->setObjectName("flxBands");
    lay->addWidget(flxBands_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdConfirm_ = graphicButton(this, game(), "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = graphicButton(this, game(), "cmdCancel", "cancel.jpg", "Cancel");
    bottom->addWidget(cmdConfirm_);
    bottom->addWidget(cmdCancel_);
    lay->addLayout(bottom);

    connect(flxBands_, &Grid::headerClicked, this, guarded(&BandBrowseScreen::headerClicked));
    connect(flxBands_, &Grid::rowClicked, this, guarded(&BandBrowseScreen::rowClicked));
    connect(cmdFilter_, &QPushButton::clicked, this,
            guarded([this] { this->shell().changeTo(ScreenId::frmBandFilter, true); }));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded([this] { this->shell().go(bandBrowseConfirm()); }));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded([this] { this->shell().go(bandBrowseCancel()); }));
}

void BandBrowseScreen::activate() {
    // The support-act chooser lists for the tour it was opened for.
    if (criteria == kBandBrowseSupportActs) readChooserTour(game(), subject);
    // supportChoice (0 own, 1 unsigned, 2 any) affects only the chooser listing, and the view also
    // supplies the title and the chooser flag.
    const BandBrowseView v = bandBrowseView(game(), criteria, supportChoice);
    grid_ = v.grid;
    lblTitle_->setText(qs(v.title));
    flxBands_->setBrowseGrid(grid_);
    flxBands_->fitColumnsToContents();  // every name whole
    // The chooser lists by its own rules: the search criteria play no part.
    cmdFilter_->setVisible(!v.chooser);
    cmdConfirm_->setVisible(v.chooser);
    cmdCancel_->setVisible(v.chooser);
}

void BandBrowseScreen::headerClicked(int index) {
    // The sort reorders grid_ itself, so rowClicked's row index still refers to the same band the
    // player sees.
    sortBandGrid(game(), grid_, index);
    flxBands_->setRows(grid_.rows);
}

void BandBrowseScreen::rowClicked(int row) {
    // criteria is passed along so the details screen knows which browse mode opened it.
    NextScreen next = openBandDetails(game(), grid_, row, ScreenId::frmBandBrowse, criteria);
    // A band's details in tour-booking mode book it on the chooser's tour.
    if (criteria == kBandBrowseSupportActs) next.subject = subject;
    shell().go(next);
}

// ---- artists ---------------------------------------------------------------------

ArtistBrowseScreen::ArtistBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmArtistBrowse) {
    auto* lay = screenLayout(this);
    lbTitle_ = titleLabel("Artist Search", this);
    lbTitle_->setObjectName("lbTitle");
    lay->addWidget(lbTitle_);
    flxArtists_ = new Grid({}, this);
    flxArtists_->setObjectName("flxArtists");
    lay->addWidget(flxArtists_, 1);
    connect(flxArtists_, &Grid::headerClicked, this, guarded(&ArtistBrowseScreen::headerClicked));
    connect(flxArtists_, &Grid::rowClicked, this, guarded(&ArtistBrowseScreen::rowClicked));
}

void ArtistBrowseScreen::activate() {
    // Coming back from an artist's details keeps the list as it was sorted;
    // a new day lists the artists afresh.
    if (filledOn_ == game().gameDate.serial) return;
    // filledOn_ starts at -1, which is never a game day, so the first activate always fills the
    // list.
    grid_ = artistSearchGrid(game());
    filledOn_ = game().gameDate.serial;
    flxArtists_->setBrowseGrid(grid_);
    flxArtists_->fitColumnsToContents();  // every name whole
}

void ArtistBrowseScreen::headerClicked(int index) {
    sortArtistGrid(game(), grid_, index);
    flxArtists_->setRows(grid_.rows);
}

void ArtistBrowseScreen::rowClicked(int row) {
    NextScreen next = openArtistDetails(game(), grid_, row, ScreenId::frmArtistBrowse);
    // ScreenId::None means no screen opens for that row, and then nothing is remembered to come
    // back to.
    next.rememberLast = next.screen != ScreenId::None;
    shell().go(next);
}

// ---- staff -----------------------------------------------------------------------

StaffBrowseScreen::StaffBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmStaffBrowse) {
    auto* lay = screenLayout(this);
    lbTitle_ = titleLabel("Staff Search", this);
    lbTitle_->setObjectName("lbTitle");
    lay->addWidget(lbTitle_);
    flxStaff_ = new Grid({}, this);
    flxStaff_->setObjectName("flxStaff");
    lay->addWidget(flxStaff_, 1);
    connect(flxStaff_, &Grid::headerClicked, this, guarded(&StaffBrowseScreen::headerClicked));
    connect(flxStaff_, &Grid::rowClicked, this, guarded(&StaffBrowseScreen::rowClicked));
}

void StaffBrowseScreen::activate() {
    // Unlike the other two browsers, this one hides the side bar's extra panel each time it opens.
    hideSidebarExtra(shell());
    // Staff are listed afresh on every activate, so any sort order is lost on return.
    grid_ = staffSearchGrid(game());
    flxStaff_->setBrowseGrid(grid_);
    flxStaff_->fitColumnsToContents();  // every name whole
}

void StaffBrowseScreen::headerClicked(int index) {
    sortStaffGrid(game(), grid_, index);
    flxStaff_->setRows(grid_.rows);
}

void StaffBrowseScreen::rowClicked(int row) {
    shell().go(openStaffDetails(game(), grid_, row));
}

}  // namespace vm::ui
