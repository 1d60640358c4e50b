// The tour area screen, the venue list and details, and the provisions screen.
#include "live/screens/tourscreens.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/confirmcodes.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/territories.h"
#include "talent/screens/browsescreens.h"
#include "ui/shell.h"
#include "ui/sidebar.h"

namespace vm::ui {

namespace {

// The leading stretch pushes the buttons to the right. ChooseProvisionsScreen later inserts its
// hint label at index 0, ahead of this stretch.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

// The grid shown whole: long names and places widen their columns.
void showGrid(Grid* grid, const BrowseGrid& content) {
    grid->setBrowseGrid(content);
    // Columns are fitted after the content is set, because the widths come from the rows just
    // shown.
    grid->fitColumnsToContents();
}

}  // namespace

// ---- the tour's area ----

ArrangeTourScreen::ArrangeTourScreen(Shell& shell) : Screen(shell, ScreenId::frmArrangeTour) {
    setWindowTitle("Arrange Tour");
    auto* lay = screenLayout(this);
    auto* title = titleLabel("Arrange Tour", this);
    title->setObjectName("lblTitle");
    lay->addWidget(title);
    lblText_ = plainLabel({}, this);
    lblText_->setObjectName("lblText");
    lblText_->setWordWrap(true);
    lay->addWidget(lblText_);

    // The three area options share one group with ids 0 to 2. These match areaKind: 0 is national,
    // 1 continental and 2 global.
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* frameLay = new QHBoxLayout(frame);
    areas_ = new QButtonGroup(this);
    const char* captions[] = {"National", "Continental", "Global"};
    for (int i = 0; i < 3; ++i) {
        optAreas_[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], frame);
        optAreas_[static_cast<std::size_t>(i)]->setObjectName(QString("optAreas%1").arg(i));
        areas_->addButton(optAreas_[static_cast<std::size_t>(i)], i);
        frameLay->addWidget(optAreas_[static_cast<std::size_t>(i)]);
    }
    frameLay->addStretch(1);
    lay->addWidget(frame);

    lblCaption_ = plainLabel({}, this);
    lblCaption_->setObjectName("lblCaption");
    lblCaption_->setWordWrap(true);
    lay->addWidget(lblCaption_);
    auto* form = new QFormLayout;
    lblContinent_ = plainLabel("Continent :", this);
    cmbContinent_ = new QComboBox(this);
    cmbContinent_->setObjectName("cmbContinent");
    // The combo lists the captions of kContinentCaptions. continentChosen maps the chosen caption
    // back to its code.
    for (std::string_view c : kContinentCaptions) cmbContinent_->addItem(qs(c));
    cmbContinent_->setMinimumWidth(220);
    cmbContinent_->setMaximumWidth(360);
    lblNation_ = plainLabel("Nation :", this);
    cmbNation_ = new QComboBox(this);
    cmbNation_->setObjectName("cmbNation");
    cmbNation_->setMinimumWidth(220);
    cmbNation_->setMaximumWidth(360);
    form->addRow(lblContinent_, cmbContinent_);
    form->addRow(lblNation_, cmbNation_);
    lay->addLayout(form);
    // Cleared on each activation and filled only when autoArrange gets a message back from the
    // core.
    lblNotEnoughVenues_ = plainLabel({}, this);
    lblNotEnoughVenues_->setObjectName("lblNotEnoughVenues");
    lblNotEnoughVenues_->setWordWrap(true);
    lay->addWidget(lblNotEnoughVenues_);
    lay->addStretch(1);

    const Folders& f = game().folders;
    cmdConfirm_ = graphicsButton(this, f, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdAuto_ = graphicsButton(this, f, "cmdAuto", "auto.jpg", "Auto");
    cmdCancel_ = graphicsButton(this, f, "cmdCancel", "cancel.jpg", "Cancel");
    lay->addLayout(buttonRow({cmdConfirm_, cmdAuto_, cmdCancel_}));

    // idClicked passes the button's id, so areaChosen receives 0 to 2 directly.
    connect(areas_, &QButtonGroup::idClicked, this, guarded(&ArrangeTourScreen::areaChosen));
    // QComboBox::activated fires only on a choice by the user. The setCurrentText calls made in
    // code therefore do not refill the nations.
    connect(cmbContinent_, &QComboBox::activated, this, guarded(&ArrangeTourScreen::continentChosen));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ArrangeTourScreen::confirm));
    connect(cmdAuto_, &QPushButton::clicked, this, guarded(&ArrangeTourScreen::autoArrange));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&ArrangeTourScreen::cancel));
}

void ArrangeTourScreen::activate() {
    Game& g = game();
    lblText_->setText(qs(arrangeTourText(g)));
    // All four continent and nation widgets start hidden. areaChosen then shows the ones the
    // current area needs.
    for (QWidget* w : std::initializer_list<QWidget*>{lblContinent_, cmbContinent_, lblNation_, cmbNation_}) w->hide();
    // Europe and its code E are reset before areaChosen. This way fillNations lists European
    // nations and cmdAuto_ is judged on E.
    continentCode = "E";
    cmbContinent_->setCurrentText("Europe");
    // areaKind keeps its last value, so the area chosen earlier is shown again. For the national
    // area this call also refills the nations.
    areaChosen(areaKind);
    // setCurrentText on a non-editable combo changes nothing if no item has that text, as with a
    // nation list that was never filled.
    cmbNation_->setCurrentText("England");
    lblNotEnoughVenues_->clear();
    // The band's options stay at hand here, also when an arrangement given
    // up on the later screens comes back to this one.
    if (SideBar* sb = sideBar(shell())) {
        sb->setExtraPicture("bandoptions.jpg", "Band Options");
        sb->setExtraVisible(true);
    }
}

void ArrangeTourScreen::fillNations() {
    // The list is cleared first, so a change of continent replaces the nations instead of adding
    // to them.
    cmbNation_->clear();
    for (const ListItem& item : tourNations(game(), continentCode)) cmbNation_->addItem(qs(item.text));
}

void ArrangeTourScreen::areaChosen(int index) {
    // The index is clamped before it indexes optAreas_. For example, -1 becomes 0 (national) and 5
    // becomes 2 (global).
    areaKind = static_cast<Byte>(std::clamp(index, 0, 2));
    // The option must be checked here too, because activate calls this without any click.
    optAreas_[areaKind]->setChecked(true);
    lblCaption_->setText(qs(tourAreaCaption(game(), areaKind)));
    // National shows both continent and nation, continental shows only continent, and global shows
    // neither.
    const bool national = areaKind == 0, continental = areaKind == 1;
    lblContinent_->setVisible(national || continental);
    cmbContinent_->setVisible(national || continental);
    lblNation_->setVisible(national);
    cmbNation_->setVisible(national);
    if (national) {
        fillNations();
        cmbNation_->setCurrentText("England");
    } else if (continental) {
        cmbContinent_->setCurrentText("Europe");
        continentCode = "E";
    }
    // Auto is judged on continentCode. For the global area that is whatever code was last set,
    // which is E after activate.
    cmdAuto_->setEnabled(tourAutoEnabled(continentCode));
}

void ArrangeTourScreen::continentChosen(int index) {
    // The code comes from the item's caption through continentCodeOf. The nations are then
    // refilled even while the nation combo is hidden for the continental area.
    continentCode = std::string(continentCodeOf(cmbContinent_->itemText(index).toStdString()));
    fillNations();
    cmdAuto_->setEnabled(tourAutoEnabled(continentCode));
}

TourAreaChoice ArrangeTourScreen::choice() const {
    TourAreaChoice c;
    c.areaKind = areaKind;
    c.continentCode = continentCode;
    // The nation is the combo's current text whatever the area, so a non-national choice still
    // carries the last nation shown, or an empty text.
    c.nation = cmbNation_->currentText().toStdString();
    return c;
}

void ArrangeTourScreen::confirm() {
    // The sidebar is switched off before the arrangement goes ahead. Cancelling on the venue
    // screen, and on the provisions screen when its result asks, switches it back on.
    enableSidebar(shell(), false);
    shell().go(arrangeTourConfirm(game(), choice()));
}

void ArrangeTourScreen::autoArrange() {
    enableSidebar(shell(), false);
    // The sidebar comes back only when the result asks for it.
    const TourAutoResult r = arrangeTourAuto(game(), choice());
    if (r.enableSidebar) enableSidebar(shell(), true);
    if (!r.message.empty()) {
        // A message keeps the player on this screen with the message shown, and no navigation
        // happens.
        lblNotEnoughVenues_->setText(qs(r.message));
        return;
    }
    // On success, the Band Options picture set in activate is hidden before leaving.
    hideSidebarExtra(shell());
    shell().go(r.next);
}

void ArrangeTourScreen::cancel() { shell().go(arrangeTourCancel()); }

// ---- the venue list ----

VenueBrowseScreen::VenueBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmVenueBrowse) {
    setWindowTitle("Venue Browse");
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    lbTitle_ = titleLabel("Venue Search", this);
    lbTitle_->setObjectName("lbTitle");
    top->addWidget(lbTitle_);
    top->addStretch(1);
    const Folders& f = game().folders;
    cmdFilter_ = graphicsButton(this, f, "cmdFilter", "filter.jpg", "Filter");
    cmdFilter_->hide();
    top->addWidget(cmdFilter_);
    lay->addLayout(top);
    flxVenues_ = new Grid({"Name", "City"}, this);
    flxVenues_->setObjectName("flxVenues");
    lay->addWidget(flxVenues_, 1);
    cmdFinalise_ = graphicsButton(this, f, "cmdFinalise", "finalise.jpg", "Finalise");
    cmdCancel_ = graphicsButton(this, f, "cmdCancel", "cancel.jpg", "Cancel");
    // Finalise and Cancel stay hidden until activate finds the tour-booking mode.
    cmdFinalise_->hide();
    cmdCancel_->hide();
    lay->addLayout(buttonRow({cmdFinalise_, cmdCancel_}));
    connect(flxVenues_, &Grid::headerClicked, this, guarded(&VenueBrowseScreen::headerClicked));
    connect(flxVenues_, &Grid::rowClicked, this, guarded(&VenueBrowseScreen::rowClicked));
    connect(cmdFinalise_, &QPushButton::clicked, this, guarded(&VenueBrowseScreen::finalise));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&VenueBrowseScreen::cancel));
}

void VenueBrowseScreen::activate() {
    Game& g = game();
    try {
        // venueBrowseSetup turns criteria into a mode, a filter and codes. The mode is kept in
        // mode_ for row clicks.
        const VenueBrowseSetup s = venueBrowseSetup(g, criteria);
        mode_ = s.mode;
        grid_ = fillVenueGrid(g, s.mode, s.filter, s.codes);
    } catch (const DataError& e) {
        // On a read error the grid is emptied and the error reported. mode_ changes only if
        // venueBrowseSetup itself succeeded before the throw.
        grid_ = BrowseGrid{};
        shell().reportError(qs(e.what()));
    }
    // Finalise and Cancel appear only in tour-booking mode, and Finalise is enabled only as
    // venueFinaliseEnabled allows.
    const bool booking = mode_ == kVenueTourBooking;
    cmdFinalise_->setVisible(booking);
    cmdCancel_->setVisible(booking);
    if (booking) cmdFinalise_->setEnabled(venueFinaliseEnabled(g));
    showGrid(flxVenues_, grid_);
}

void VenueBrowseScreen::headerClicked(int index) {
    // sortVenueGrid reorders grid_ itself, so later row clicks index the sorted rows.
    sortVenueGrid(game(), grid_, index);
    flxVenues_->setRows(grid_.rows);
}

// The row is a position in grid_ as last sorted. mode_ goes along so openVenueDetails knows how
// the list was opened.
void VenueBrowseScreen::rowClicked(int row) { shell().go(openVenueDetails(game(), grid_, row, mode_)); }

// Finalising goes through the shared confirm screen, carrying the finalise-tour code.
void VenueBrowseScreen::finalise() { shell().go(NextScreen::to(ScreenId::frmConfirm, kConfirmFinaliseTour)); }

void VenueBrowseScreen::cancel() {
    // The core undoes the booking first. The sidebar is then re-enabled, and only after that does
    // the screen navigate.
    const NextScreen n = cancelVenueBooking(game());
    enableSidebar(shell(), true);
    shell().go(n);
}

// ---- a venue's details ----

VenueDetailsScreen::VenueDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmVenueDetails) {
    setWindowTitle("Venue Details");
    auto* lay = screenLayout(this);
    lblVenueName_ = titleLabel({}, this);
    lblVenueName_->setObjectName("lblVenueName");
    lay->addWidget(lblVenueName_);
    auto* form = new QFormLayout;
    // names and objects give one caption and one object name per values_ slot, in the same order.
    // Slot 5 holds the venue type.
    const char* names[] = {"City : ", "Country : ", "Continent : ", "Status : ", "Capacity : ", "Venue Type : "};
    const char* objects[] = {"lblCityR", "lblCountryR", "lblContinentR", "lblStatusR", "lblCapacityR", "lblTypeR"};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = plainLabel({}, this);
        values_[i]->setObjectName(objects[i]);
        form->addRow(plainLabel(names[i], this), values_[i]);
    }
    lay->addLayout(form);
    lay->addStretch(1);
    const Folders& f = game().folders;
    btnOk_ = graphicsButton(this, f, "btnOk", "ok.jpg", "OK");
    cmdBook_ = graphicsButton(this, f, "cmdBook", "book.jpg", "Book");
    cmdCancel_ = graphicsButton(this, f, "cmdCancel", "cancel.jpg", "Cancel");
    lay->addLayout(buttonRow({btnOk_, cmdBook_, cmdCancel_}));
    // OK and Cancel both go back. activate shows OK when browsing, and Book with Cancel when
    // booking.
    connect(btnOk_, &QPushButton::clicked, this, guarded(&VenueDetailsScreen::back));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&VenueDetailsScreen::back));
    connect(cmdBook_, &QPushButton::clicked, this, guarded(&VenueDetailsScreen::book));
}

void VenueDetailsScreen::activate() {
    const VenueDetailsView v = venueDetailsView(game(), static_cast<Byte>(criteria));
    btnOk_->setVisible(!v.booking);
    cmdBook_->setVisible(v.booking);
    cmdCancel_->setVisible(v.booking);
    lblVenueName_->setText(qs(v.name));
    // Only the first five slots are set from this array. The type in slot 5 is handled on its own
    // below.
    const std::string texts[] = {v.city, v.country, v.continent, v.status, v.capacity};
    for (std::size_t i = 0; i < 5; ++i) values_[i]->setText(qs(texts[i]));
    // An unknown type code leaves the label as it was.
    if (!v.type.empty()) values_[5]->setText(qs(v.type));
}

void VenueDetailsScreen::back() { shell().go(NextScreen::back()); }

void VenueDetailsScreen::book() { shell().go(bookVenue(game())); }

// ---- provisions and sponsors ----

ChooseProvisionsScreen::ChooseProvisionsScreen(Shell& shell) : Screen(shell, ScreenId::frmChooseProvisions) {
    setWindowTitle("Finalise Tour Provisions");
    auto* lay = screenLayout(this);
    auto* title = titleLabel("Finalise Tour Provisions", this);
    title->setObjectName("lblTitle");
    lay->addWidget(title);
    auto* form = new QFormLayout;
    // Each combo starts with no selection, which shows the Average placeholder. A combo the player
    // leaves alone gives index -1 in confirm.
    auto combo = [&](const char* name, const auto& lines) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        for (const char* line : lines) c->addItem(line);
        c->setPlaceholderText("Average");
        c->setCurrentIndex(-1);
        c->setMinimumWidth(200);
        c->setMaximumWidth(360);
        return c;
    };
    cmbContent_ = combo("cmbContent", kShowContent);
    cmbHospitality_ = combo("cmbHospitality", kTourHospitality);
    cmbAccomodation_ = combo("cmbAccomodation", kTourAccommodation);
    form->addRow(plainLabel("Show Content :", this), cmbContent_);
    form->addRow(plainLabel("Tour Hospitality :", this), cmbHospitality_);
    form->addRow(plainLabel("Accommodation :", this), cmbAccomodation_);
    auto* supportRow = new QHBoxLayout;
    support_ = new QButtonGroup(this);
    // The support options get ids 0 to 3, matching their index in kSupportOptions.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(kSupportOptions[static_cast<std::size_t>(i)], this);
        b->setObjectName(QString("optSupport%1").arg(i));
        optSupport_[static_cast<std::size_t>(i)] = b;
        support_->addButton(b, i);
        supportRow->addWidget(b);
    }
    supportRow->addStretch(1);
    // The first support option starts checked, so the group begins with a choice.
    optSupport_[0]->setChecked(true);
    form->addRow(plainLabel("Support :", this), supportRow);
    lay->addLayout(form);
    auto* sponsors = plainLabel("Interested Sponsors :-", this);
    sponsors->setObjectName("lblSponsors");
    lay->addWidget(sponsors);
    flxSponsors_ = new Grid({"Name", "Offer"}, this);
    flxSponsors_->setObjectName("flxSponsors");
    lay->addWidget(flxSponsors_, 1);
    const Folders& f = game().folders;
    cmdConfirm_ = graphicsButton(this, f, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = graphicsButton(this, f, "cmdCancel", "cancel.jpg", "Cancel");
    // Confirm stays disabled until activate finds nothing missing.
    cmdConfirm_->setEnabled(false);
    lblSponsorHint_ = plainLabel({}, this);
    lblSponsorHint_->setObjectName("lblSponsorHint");
    lblSponsorHint_->setWordWrap(true);
    auto* buttons = buttonRow({cmdConfirm_, cmdCancel_});
    // The hint goes ahead of the stretch with stretch factor 1, so it takes the spare width and
    // the buttons stay at the right.
    buttons->insertWidget(0, lblSponsorHint_, 1);
    lay->addLayout(buttons);
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&ChooseProvisionsScreen::confirm));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&ChooseProvisionsScreen::cancel));
    connect(flxSponsors_, &Grid::rowClicked, this, guarded(&ChooseProvisionsScreen::sponsorClicked));
    connect(flxSponsors_, &Grid::headerClicked, this, guarded(&ChooseProvisionsScreen::headerClicked));
}

void ChooseProvisionsScreen::activate() {
    Game& g = game();
    // The sponsor grid is rebuilt on each activation. provisionsMissing returns the hint text,
    // which is empty when Confirm may be used.
    sponsors_ = fillSponsorGrid(g);
    showGrid(flxSponsors_, sponsors_.grid);
    const std::string missing = provisionsMissing(g, sponsors_);
    cmdConfirm_->setEnabled(missing.empty());
    lblSponsorHint_->setText(qs(missing));
}

void ChooseProvisionsScreen::confirm() {
    ProvisionsChoice c;
    // Each index is -1 for a combo left on its placeholder, and it is passed on as -1.
    c.content = cmbContent_->currentIndex();
    c.hospitality = cmbHospitality_->currentIndex();
    c.accommodation = cmbAccomodation_->currentIndex();
    // checkedId is -1 when no option is checked. It is raised to 0, the first support option.
    c.support = std::max(0, support_->checkedId());
    const NextScreen n = confirmProvisions(game(), c);
    // If the core sends the player to the band list, that screen gets the support choice before it
    // is shown, provided the shell has built it.
    if (n.screen == ScreenId::frmBandBrowse)
        if (auto* chooser = shell().screenAs<BandBrowseScreen>(ScreenId::frmBandBrowse)) chooser->supportChoice = c.support;
    shell().go(n);
}

void ChooseProvisionsScreen::cancel() {
    // criteria is narrowed to a Byte for cancelProvisions. The sidebar comes back only when the
    // result asks for it.
    const ProvisionsCancel r = cancelProvisions(game(), static_cast<Byte>(criteria));
    if (r.enableSidebar) enableSidebar(shell(), true);
    shell().go(r.next);
}

// The row is a position in sponsors_.grid as last sorted by headerClicked.
void ChooseProvisionsScreen::sponsorClicked(int row) { shell().go(chooseSponsor(game(), sponsors_, row)); }

void ChooseProvisionsScreen::headerClicked(int index) {
    // sortSponsorGrid reorders sponsors_, which sponsorClicked also reads. setRows then shows the
    // new order.
    sortSponsorGrid(game(), sponsors_, index);
    flxSponsors_->setRows(sponsors_.grid.rows);
}

}  // namespace vm::ui
