/*
 * Builds and runs the three promotion screens: the campaign form that collects kinds, aim and
 * areas, the list of matching outlets, and one outlet's details. Each screen lays out its widgets
 * once in its constructor and refreshes them from the game in activate(). Button and grid handlers
 * pass the player's choice to a core call and go to the NextScreen it returns. The outlet list
 * keeps its BrowseGrid and sort state between header clicks. The details screen books the
 * promotion kind that is stored as item data in its combo box.
 */
#include "live/screens/mediascreens.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/sidebar.h"
#include "ui/formpage.h"
#include "production/screens/gridview.h"
#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// A titled group of choices inside the form panel.
QVBoxLayout* choiceGroup(QWidget* parent, QVBoxLayout* into, const char* frameName, const char* textName,
                         const char* heading) {
    // The heading text goes straight into the outer column. The choices follow in their own frame,
    // and callers add their rows to the returned column.
    into->addWidget(formText(parent, textName, heading));
    auto* frame = new QFrame(parent);
    frame->setObjectName(frameName);
    auto* column = new QVBoxLayout(frame);
    // A left margin of 16 indents the choices under their heading, and the bottom margin of 6
    // separates the group from the next heading.
    column->setContentsMargins(16, 0, 0, 6);
    column->setSpacing(6);
    into->addWidget(frame);
    return column;
}

}  // namespace

// ---- frmPromotion ----

PromotionScreen::PromotionScreen(Shell& shell) : Screen(shell, ScreenId::frmPromotion) {
    setWindowTitle("Promotion");
    QFrame* body;
    // formPage sets body to the panel frame it makes. Every widget below is parented to body and
    // placed in inner.
    QVBoxLayout* inner = formPage(this, "Promotion", body, 700);

    // Index i of each table matches the i-th box and the number in its object name.
    // cmdConfirmClick copies the boxes into PromotionChoice by these same indexes.
    static constexpr const char* kTypes[] = {"Live Performances", "Interviews", "Written Articles"};
    QVBoxLayout* types = choiceGroup(body, inner, "frmPromotionType", "lblText0",
                                     "Please choose the type of promotion(s) you are interested in :-");
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(24);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(kTypes[i], body);
        // Object names end in the index. For example, Written Articles becomes chkPromotionType2.
        c->setObjectName(QString("chkPromotionType%1").arg(i));
        types_[static_cast<std::size_t>(i)] = c;
        typeRow->addWidget(c);
    }
    typeRow->addStretch(1);
    types->addLayout(typeRow);

    static constexpr const char* kAims[] = {"Promote Latest Album", "Promote Latest Single", "Self-Promotion"};
    QVBoxLayout* aims =
        choiceGroup(body, inner, "frmPromotionAim", "lblText1", "Please choose the aim of the promotion :-");
    // The group makes the three aim options exclusive. Its ids 0 to 2 match the aims_ indexes.
    aimGroup_ = new QButtonGroup(this);
    auto* aimRow = new QHBoxLayout;
    aimRow->setSpacing(24);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(kAims[i], body);
        o->setObjectName(QString("optAim%1").arg(i));
        aimGroup_->addButton(o, i);
        aims_[static_cast<std::size_t>(i)] = o;
        aimRow->addWidget(o);
    }
    aimRow->addStretch(1);
    aims->addLayout(aimRow);

    static constexpr const char* kAreas[] = {"UK", "North America", "Europe", "Oceania", "Other Territories"};
    QVBoxLayout* areas = choiceGroup(body, inner, "Frame1", "lblText2",
                                     "Please choose the area(s) you are interested in conducting your promotion in :-");
    auto* areaRow = new QHBoxLayout;
    areaRow->setSpacing(24);
    // There are five areas, matching the five slots of areas_ and of PromotionChoice::areas.
    for (int i = 0; i < 5; ++i) {
        auto* c = new QCheckBox(kAreas[i], body);
        c->setObjectName(QString("chkPromotionArea%1").arg(i));
        areas_[static_cast<std::size_t>(i)] = c;
        areaRow->addWidget(c);
    }
    areaRow->addStretch(1);
    areas->addLayout(areaRow);

    cmdConfirm_ = graphicsButton(body, game().folders, "cmdConfirm", "confirm.jpg", "Confirm");
    inner->addLayout(formButtons({cmdConfirm_}));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&PromotionScreen::cmdConfirmClick));
    setDefaultButton(cmdConfirm_);
}

void PromotionScreen::activate() {
    hideSidebarExtra(shell());
    // This runs on each showing. The album and single aims are enabled or disabled from the core
    // view, and the aim the view selects is checked.
    const PromotionView v = loadPromotion(game());
    aims_[0]->setEnabled(v.albumEnabled);
    aims_[1]->setEnabled(v.singleEnabled);
    // A selectedAim above 2 falls back to Self-Promotion. For example, 7 checks aims_[2].
    aims_[v.selectedAim <= 2 ? v.selectedAim : 2]->setChecked(true);
}

void PromotionScreen::cmdConfirmClick() {
    PromotionChoice c;
    // The boxes are copied by index exactly as they stand, including when none is ticked.
    for (std::size_t i = 0; i < 3; ++i) c.kinds[i] = types_[i]->isChecked();
    for (std::size_t i = 0; i < 5; ++i) c.areas[i] = areas_[i]->isChecked();
    // The aim is 2 whenever neither of the first two options is checked, and that includes an
    // empty group.
    c.aim = aims_[0]->isChecked() ? 0 : aims_[1]->isChecked() ? 1 : 2;
    // confirmPromotion chooses the next screen, and the shell goes wherever it says.
    shell().go(confirmPromotion(game(), c));
}

// ---- frmMediaBrowse ----

MediaBrowseScreen::MediaBrowseScreen(Shell& shell) : Screen(shell, ScreenId::frmMediaBrowse) {
    setWindowTitle("Media Browse");
    auto* lay = screenLayout(this);
    auto* top = new QHBoxLayout;
    QLabel* title = titleLabel("Media Search", this);
    title->setObjectName("lblTitle");
    top->addWidget(title);
    top->addStretch(1);
    cmdFinalise_ = graphicsButton(this, game().folders, "cmdFinalise", "finalise.jpg", "Finalise");
    top->addWidget(cmdFinalise_);
    lay->addLayout(top);
    // activate shows this notice exactly when grid_ has no rows.
    lblEmpty_ = plainLabel("No media outlets match the promotion you chose.", this);
    lblEmpty_->setObjectName("lblEmpty");
    lay->addWidget(lblEmpty_);
    flxMedias_ = new Grid({}, this);
    flxMedias_->setObjectName("flxMedias");
    lay->addWidget(flxMedias_, 1);
    // Header clicks reorder grid_ in place, so the row index a row click receives is a position in
    // the sorted grid_.
    connect(flxMedias_, &Grid::headerClicked, this, guarded(&MediaBrowseScreen::headerClicked));
    connect(flxMedias_, &Grid::rowClicked, this, guarded(&MediaBrowseScreen::rowClicked));
    connect(cmdFinalise_, &QPushButton::clicked, this, guarded(&MediaBrowseScreen::cmdFinaliseClick));
}

void MediaBrowseScreen::activate() {
    hideSidebarExtra(shell());
    try {
        // The grid is rebuilt from the stored media search on each activation.
        grid_ = fillMediaGrid(game(), game().buf.mediaSearch);
    } catch (const DataError& e) {
        // On a read error the rows are emptied, so no stale outlets stay clickable and the empty
        // notice shows. The error is then reported to the player.
        grid_.rows.clear();
        shell().reportError(qs(e.what()));
    }
    // sort_ is a member, so an order chosen earlier is applied again to freshly loaded rows when
    // the player re-enters the screen.
    applyMediaSort(grid_, sort_);
    showBrowseGrid(flxMedias_, grid_);
    lblEmpty_->setVisible(grid_.rows.empty());
}

void MediaBrowseScreen::headerClicked(int column) {
    // sortMediaGrid gets sort_ together with the clicked column and reorders grid_.rows. setRows
    // then shows the new order without rebuilding the grid.
    sortMediaGrid(game(), grid_, sort_, column);
    flxMedias_->setRows(grid_.rows);
}

// openMediaDetails picks the outlet from grid_ at this row, in the order last sorted.
void MediaBrowseScreen::rowClicked(int row) { shell().go(openMediaDetails(game(), grid_, row)); }

void MediaBrowseScreen::cmdFinaliseClick() { shell().go(finaliseCampaign(game())); }

// ---- frmMediaDetails ----

MediaDetailsScreen::MediaDetailsScreen(Shell& shell) : Screen(shell, ScreenId::frmMediaDetails) {
    setWindowTitle("Media Details");
    lblName_ = titleLabel("Media Name", this);
    lblName_->setObjectName("lblName");
    QFrame* body;
    // The name label is handed to formPage as the page's heading, so activate retitles the page by
    // setting lblName_.
    QVBoxLayout* inner = formPage(this, lblName_, body, 680);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    // Each row pairs a caption with an empty bold value label. value() later finds the value label
    // by its object name, for example lblTypeR.
    auto row = [&](const char* caption, const char* name, const char* valueName) {
        QLabel* c = plainLabel(caption, body);
        c->setObjectName(name);
        QLabel* v = plainLabel({}, body);
        v->setObjectName(valueName);
        v->setStyleSheet("font-weight: bold;");
        // A minimum width with word wrap lets long texts wrap onto more lines while each row keeps
        // at least this width.
        v->setMinimumWidth(320);
        v->setWordWrap(true);
        form->addRow(c, v);
    };
    row("Type : ", "lblType", "lblTypeR");
    row("Scope : ", "lblScope", "lblScopeR");
    row("Based : ", "lblBased", "lblBasedR");
    row("Rating : ", "lblRating", "lblRatingR");
    row("Style :", "lblStyle", "lblStyleR");
    row("Controversy :", "lblControversy", "lblControversyR");
    row("Frequency :", "lblFrequency", "lblFrequencyR");
    // The combo lists the kinds the act may book here. Each item carries its kind code as item
    // data.
    cmbPromotions_ = new QComboBox(body);
    cmbPromotions_->setObjectName("cmbPromotions");
    cmbPromotions_->setMinimumWidth(260);
    QLabel* choose = plainLabel("Choose Promotion :", body);
    choose->setObjectName("lblPromotions");
    form->addRow(choose, cmbPromotions_);
    inner->addLayout(form);
    // activate shows this only when there are no bookable kinds.
    lblNothing_ = formText(body, "lblNothing", "The act cannot be booked for any kind of promotion here.");
    inner->addWidget(lblNothing_);
    cmdBook_ = graphicsButton(body, game().folders, "cmdBook", "book.jpg", "Book");
    cmdCancel_ = graphicsButton(body, game().folders, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdBook_, cmdCancel_}));
    connect(cmdBook_, &QPushButton::clicked, this, guarded(&MediaDetailsScreen::cmdBookClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&MediaDetailsScreen::cmdCancelClick));
    setDefaultButton(cmdBook_);
    setCancelButton(cmdCancel_);
}

// findChild searches all descendants by object name and returns null if none matches. Callers must
// therefore pass only the value names the constructor created.
QLabel* MediaDetailsScreen::value(const char* name) const { return findChild<QLabel*>(name); }

void MediaDetailsScreen::activate() {
    hideSidebarExtra(shell());
    // The outlet is reloaded from the core on each activation.
    const MediaDetailsView v = mediaDetailsView(game());
    lblName_->setText(qs(v.name));
    value("lblTypeR")->setText(qs(v.type));
    value("lblScopeR")->setText(qs(v.scope));
    value("lblBasedR")->setText(qs(v.based));
    value("lblRatingR")->setText(qs(v.rating));
    value("lblStyleR")->setText(qs(v.style));
    value("lblControversyR")->setText(qs(v.controversy));
    // An unknown rule leaves the label as it was.
    if (!v.frequency.empty()) value("lblFrequencyR")->setText(qs(v.frequency));
    cmbPromotions_->clear();
    // kindTexts is read at the same index as kinds, so it must have at least as many entries. The
    // kind code goes in as item data for cmdBookClick.
    for (std::size_t i = 0; i < v.kinds.size(); ++i) cmbPromotions_->addItem(qs(v.kindTexts[i]), int(v.kinds[i]));
    // With kinds present, the first one is selected so Book has a kind to use. With none, Book is
    // disabled and the notice is shown.
    if (!v.kinds.empty()) cmbPromotions_->setCurrentIndex(0);
    cmdBook_->setEnabled(!v.kinds.empty());
    lblNothing_->setVisible(v.kinds.empty());
}

void MediaDetailsScreen::cmdBookClick() {
    // An empty combo has index -1, so nothing is booked.
    if (cmbPromotions_->currentIndex() < 0) return;
    // The kind code is read back from the item data, not from the position in the list.
    const BookingStep step = bookMediaAppearance(game(), static_cast<Byte>(cmbPromotions_->currentData().toInt()));
    // A non-empty notice is shown to the player. The screen then moves on to step.next either way.
    if (!step.notice.empty()) shell().reportError(qs(step.notice));
    shell().go(step.next);
}

void MediaDetailsScreen::cmdCancelClick() {
    // Cancel returns to frmParent when one is set, and otherwise to the outlet list.
    shell().go(NextScreen::to(frmParent != ScreenId::None ? frmParent : ScreenId::frmMediaBrowse));
}

}  // namespace vm::ui
