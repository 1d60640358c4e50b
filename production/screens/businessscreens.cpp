/*
 * Builds the business search, the studio chooser and the business details screens, and moves the
 * player between them. The two grid screens fill a sortable grid of businesses from the core, and
 * a row click asks openBusinessDetails where to go. The chooser passes its territory and subject
 * to the details screen first, while the search clears the subject, so the details screen can tell
 * a booking from a plain view. In chooser mode the details screen books the shown business with
 * bookBusiness when Choose is pressed. Data errors from the core are reported to the player
 * instead of escaping the handlers.
 */
#include "production/screens/businessscreens.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "production/businessgrid.h"
#include "production/screens/gridview.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Takes the picture folders from the game, so each call only names the button's object, image file
// and caption.
PictureButton* button(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

// Both grid screens use this, so each of their grids carries the object name flxBusinesses.
Grid* businessGrid(QWidget* parent) {
    auto* grid = new Grid({}, parent);
    grid->setObjectName("flxBusinesses");
    return grid;
}

// Fills a grid from the core, telling the player when a file cannot be read.
void showGrid(Shell& shell, Grid* grid, BrowseGrid& content, const std::function<BrowseGrid()>& fill) {
    // On a DataError the content is reset to an empty BrowseGrid, so the grid is redrawn with no
    // rows rather than keeping rows from an earlier activation.
    try {
        content = fill();
    } catch (const DataError& e) {
        content = BrowseGrid{};
        shell.reportError(qs(e.what()));
    }
    // Runs on both paths, after content has been assigned.
    showBrowseGrid(grid, content);
}

}  // namespace

// ---- frmBusinessBrowse ----

BusinessBrowseScreen::BusinessBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmBusinessBrowse) {
    setWindowTitle("Business Browse");
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    QLabel* title = titleLabel("Business Search", this);
    title->setObjectName("lbTitle");
    top->addWidget(title);
    top->addStretch(1);
    cmdFilter_ = button(this, game(), "cmdFilter", "filter.jpg", "Filter");
    cmdFilter_->setEnabled(false);  // the business search has no criteria to set
    top->addWidget(cmdFilter_);
    lay->addLayout(top);
    flxBusinesses_ = businessGrid(this);
    lay->addWidget(flxBusinesses_, 1);
    // Header clicks sort the stored grid_ and row clicks open the business on that row.
    connect(flxBusinesses_, &Grid::headerClicked, this, guarded(&BusinessBrowseScreen::headerClicked));
    connect(flxBusinesses_, &Grid::rowClicked, this, guarded(&BusinessBrowseScreen::rowClicked));
}

// The lambda runs inside showGrid's try block, so a read error while filling is caught and
// reported there.
void BusinessBrowseScreen::activate() {
    showGrid(shell(), flxBusinesses_, grid_,
             [this] { return fillBusinessGrid(game(), 1, BusinessGridFilter{}, kBusinessSearchLayout); });
}

// Sorts the stored content and pushes only its rows back to the widget.
void BusinessBrowseScreen::headerClicked(int column) {
    sortBusinessGrid(game(), grid_, column);
    flxBusinesses_->setRows(grid_.rows);
}

void BusinessBrowseScreen::rowClicked(int row) {
    const NextScreen next = openBusinessDetails(game(), grid_, row);
    // ScreenId::None means there is nowhere to go, and this screen stays shown.
    if (next.screen == ScreenId::None) return;
    // A plain view: the details book nothing.
    if (auto* details = shell().screen(ScreenId::frmBusinessDetails)) details->subject = FlowSubject{};
    shell().go(next);
}

// ---- frmChooseStudio ----

ChooseStudioScreen::ChooseStudioScreen(Shell& shell) : Screen(shell, ScreenId::frmChooseStudio) {
    setWindowTitle("Choose Studio");
    auto* lay = screenLayout(this);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    lay->addWidget(lblTitle_);
    lblText_ = plainLabel({}, this);
    lblText_->setObjectName("lblText");
    lblText_->setWordWrap(true);
    lay->addWidget(lblText_);
    flxBusinesses_ = businessGrid(this);
    lay->addWidget(flxBusinesses_, 1);
    connect(flxBusinesses_, &Grid::headerClicked, this, guarded(&ChooseStudioScreen::headerClicked));
    connect(flxBusinesses_, &Grid::rowClicked, this, guarded(&ChooseStudioScreen::rowClicked));
}

void ChooseStudioScreen::activate() {
    // criteria picks the purpose, which chooses both the filter and the layout of the grid.
    const auto purpose = static_cast<Byte>(criteria);
    ChooserText text;
    // The subject is loaded before the texts are built; if either step throws, the labels get the
    // default ChooserText, but the grid is still filled below.
    try {
        loadChooserSubject(game(), subject);
        text = chooserText(game(), purpose, total, territory);
    } catch (const DataError& e) {
        shell().reportError(qs(e.what()));
    }
    lblTitle_->setText(qs(text.title));
    lblText_->setText(qs(text.text));
    // Captures purpose by reference, which holds because showGrid calls the lambda before
    // returning.
    showGrid(shell(), flxBusinesses_, grid_,
             [&] { return fillBusinessGrid(game(), 1, chooserFilter(purpose), chooserLayout(purpose)); });
}

void ChooseStudioScreen::headerClicked(int column) {
    sortBusinessGrid(game(), grid_, column);
    flxBusinesses_->setRows(grid_.rows);
}

void ChooseStudioScreen::rowClicked(int row) {
    const NextScreen next = openBusinessDetails(game(), grid_, row);
    if (next.screen == ScreenId::None) return;
    // qobject_cast yields null if the registered screen is not a BusinessDetailsScreen; then
    // nothing is passed, but the shell still goes to the next screen.
    if (auto* details = qobject_cast<BusinessDetailsScreen*>(shell().screen(ScreenId::frmBusinessDetails))) {
        details->territory = territory;
        details->subject = subject;
    }
    shell().go(next);
}

// ---- frmBusinessDetails ----

BusinessDetailsScreen::BusinessDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmBusinessDetails) {
    setWindowTitle("Business Details");
    Game& g = game();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 18);
    outer->setSpacing(14);
    lblBusinessName_ = titleLabel({}, this);
    lblBusinessName_->setObjectName("lblBusinessName");
    outer->addWidget(lblBusinessName_);

    auto* panel = formPanel(this, 680);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(28, 20, 28, 20);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    // The object names given here are how value() finds each label later, so they must match the
    // names activate() uses.
    auto valueLabel = [&](const char* name) {
        QLabel* l = plainLabel({}, panel);
        l->setObjectName(name);
        l->setStyleSheet("font-weight: bold;");
        l->setMinimumWidth(300);
        return l;
    };
    form->addRow(plainLabel("Type : ", panel), valueLabel("lblTypeR"));
    form->addRow(plainLabel("City : ", panel), valueLabel("lblCityR"));
    form->addRow(plainLabel("Country : ", panel), valueLabel("lblCountryR"));
    form->addRow(plainLabel("Continent : ", panel), valueLabel("lblContinentR"));
    form->addRow(plainLabel("Quality : ", panel), valueLabel("lblQualityR"));
    form->addRow(plainLabel("Independence :", panel), valueLabel("lblIndependenceR"));
    lblCapacity_ = plainLabel("Capacity : ", panel);
    lblCapacity_->setObjectName("lblCapacity");
    form->addRow(lblCapacity_, valueLabel("lblCapacityR"));
    lblCost_ = plainLabel({}, panel);
    lblCost_->setObjectName("lblCost");
    form->addRow(lblCost_, valueLabel("lblCostR"));
    // The buttons sit under the panel, at its right edge.
    auto* column = new QWidget(this);
    column->setMaximumWidth(680);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(14);
    columnLayout->addWidget(panel);
    outer->addWidget(column);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdBack_ = button(this, g, "cmdBack", "back.jpg", "Back");
    cmdChoose_ = button(this, g, "cmdChoose", "choose.jpg", "Choose");
    btnOk_ = button(this, g, "btnOk", "ok.jpg", "OK");
    buttons->addWidget(cmdBack_);
    buttons->addWidget(cmdChoose_);
    buttons->addWidget(btnOk_);
    columnLayout->addLayout(buttons);
    outer->addStretch(1);
    // OK and Back both lead back; activate() shows OK for a plain view and Back with Choose in
    // chooser mode.
    connect(cmdChoose_, &QPushButton::clicked, this, guarded(&BusinessDetailsScreen::cmdChooseClick));
    connect(cmdBack_, &QPushButton::clicked, this, guarded(&BusinessDetailsScreen::back));
    connect(btnOk_, &QPushButton::clicked, this, guarded(&BusinessDetailsScreen::back));
}

// findChild returns null for an unknown name, and activate() uses the result without a check, so
// each name it passes must exist.
QLabel* BusinessDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void BusinessDetailsScreen::activate() {
    const Screen* previous = shell().lastForm();
    // Chooser mode needs both the arrival from frmChooseStudio and a non-empty subject; the search
    // screen clears the subject, so a view opened from there is never a booking.
    const bool chooser = previous && previous->id() == ScreenId::frmChooseStudio && !subject.empty();
    // The id is read before loadChooserSubject, which can change game().buf.business; the copy is
    // restored afterwards so businessDetailsView still sees the shown business.
    businessId_ = game().buf.business.id;
    if (chooser) {
        const BusinessRecord business = game().buf.business;
        loadChooserSubject(game(), subject);
        game().buf.business = business;
    }
    view_ = businessDetailsView(game(), chooser, territory);
    const BusinessDetailsView& v = view_;
    lblBusinessName_->setText(qs(v.name));
    value("lblTypeR")->setText(qs(v.type));
    value("lblCityR")->setText(qs(v.city));
    value("lblCountryR")->setText(qs(v.country));
    value("lblContinentR")->setText(qs(v.continent));
    value("lblQualityR")->setText(qs(v.quality));
    value("lblIndependenceR")->setText(qs(v.independence));
    // The capacity caption and its value are hidden together, as are the cost caption and value
    // when the view gives no caption.
    lblCapacity_->setVisible(v.showCapacity);
    value("lblCapacityR")->setVisible(v.showCapacity);
    value("lblCapacityR")->setText(qs(v.capacity));
    lblCost_->setText(qs(v.costCaption));
    value("lblCostR")->setText(qs(v.cost));
    lblCost_->setVisible(!v.costCaption.empty());
    value("lblCostR")->setVisible(!v.costCaption.empty());
    // Exactly one of OK, or Back with Choose, is visible and enabled.
    btnOk_->setVisible(!v.chooser);
    btnOk_->setEnabled(!v.chooser);
    cmdChoose_->setVisible(v.chooser);
    cmdChoose_->setEnabled(v.chooser);
    cmdBack_->setVisible(v.chooser);
    cmdBack_->setEnabled(v.chooser);
}

void BusinessDetailsScreen::cmdChooseClick() {
    // Books businessId_, the id captured at activation, not whatever the buffer holds now.
    const BookingResult r = bookBusiness(game(), subject, businessId_, territory);
    // The sidebar is enabled again and a notice is reported, but the shell goes to r.next in every
    // case.
    if (auto* sb = sideBar(shell())) sb->enableSidebar(true);
    if (!r.notice.empty()) shell().reportError(qs(r.notice));
    shell().go(r.next);
}

void BusinessDetailsScreen::back() { shell().go(NextScreen::back()); }

}  // namespace vm::ui
