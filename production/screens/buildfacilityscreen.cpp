/*
 * Takes a new facility order of the screen's type: name, country, city and quality, with build and
 * running costs and a refusal message recomputed on each change. The country and city combos
 * mirror countries_ and cities_ item for item, so a combo index maps back to a record. Quality
 * lives in quality_ and the combo only displays it. Confirm passes the current order to
 * confirmBuildFacility and goes where its outcome says.
 */
#include "production/screens/buildfacilityscreen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "recordstore/game.h"
#include "ui/formpage.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

QComboBox* combo(QWidget* parent, const char* name, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMaxVisibleItems(16);
    c->setMinimumWidth(width);
    return c;
}

// Signals are blocked while the list is cleared and refilled, so index handlers never run on a
// half-filled combo. Items are added in list order, which keeps index i matching items[i].
void fill(QComboBox* c, const ItemList& items) {
    const QSignalBlocker block(c);
    c->clear();
    for (const ListItem& i : items) c->addItem(qs(i.text));
}

}  // namespace

BuildFacilityScreen::BuildFacilityScreen(Shell& shell) : Screen(shell, ScreenId::frmBuildNewFacility) {
    const Folders& folders = game().folders;
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    QFrame* panel = nullptr;
    QVBoxLayout* inner = formPage(this, lblTitle_, panel, 660);

    FormFields fields(panel);
    txtName_ = new QLineEdit(panel);
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(50);
    txtName_->setMinimumWidth(480);  // a name of fifty characters shows whole
    fields.addRow("Name :", txtName_);
    cmbCountry_ = combo(panel, "cmbCountry", 240);
    fields.addRow("Country :", cmbCountry_);
    cmbCity_ = combo(panel, "cmbCity", 240);
    fields.addRow("City :", cmbCity_);

    cmbQuality_ = combo(panel, "cmbQuality", 90);  // a list the player cannot type into
    cmdQualityDec_ = graphicsButton(panel, folders, "cmdQualityDec", "minus.jpg", "-");
    cmdQualityDec_->setToolTip("One per cent lower");
    cmdQualityInc_ = graphicsButton(panel, folders, "cmdQualityInc", "plus.jpg", "+");
    cmdQualityInc_->setToolTip("One per cent higher");
    auto* qualityRow = new QHBoxLayout;
    qualityRow->setSpacing(6);
    qualityRow->addWidget(cmbQuality_);
    qualityRow->addWidget(cmdQualityDec_);
    qualityRow->addWidget(cmdQualityInc_);
    qualityRow->addStretch(1);
    fields.addRow("Quality : ", qualityRow);

    fields.addRule();
    lblCostR_ = fields.addFigure("Cost To Build : ", "lblCost", "lblCostR", 220, Qt::AlignLeft);
    lblRunningCostR_ = fields.addFigure("Running Cost : ", "lblRunningCost", "lblRunningCostR", 220, Qt::AlignLeft);
    inner->addLayout(fields.layout());

    lblMessage_ = formMessage(panel);
    lblMessage_->setMinimumHeight(36);
    inner->addWidget(lblMessage_);
    cmdConfirm_ = graphicsButton(panel, folders, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = graphicsButton(panel, folders, "cmdCancel", "cancel.jpg", "Cancel");
    inner->addLayout(formButtons({cmdConfirm_, cmdCancel_}));

    // A country change refills the cities. A city change or a name edit only recomputes the costs
    // and the message.
    connect(cmbCountry_, &QComboBox::currentIndexChanged, this, guarded([this] { cmbCountryClick(); }));
    connect(cmbCity_, &QComboBox::currentIndexChanged, this, guarded([this] { showFacilityCosts(); }));
    // activated fires only on the player's choice, not on setCurrentIndex, so showQuality does not
    // loop back here.
    connect(cmbQuality_, &QComboBox::activated, this, guarded([this] { cmbQualityClick(); }));
    // textEdited is not emitted by setText, so the name set in activate triggers nothing.
    connect(txtName_, &QLineEdit::textEdited, this, guarded([this] { showFacilityCosts(); }));
    connect(cmdQualityDec_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdQualityDecClick));
    connect(cmdQualityInc_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdQualityIncClick));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdConfirmClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdCancelClick));
}

// Order matters here. The quality choices are filled before showQuality looks for them. The
// country is set with signals blocked, and cmbCountryClick is then called once to fill the cities
// and show the costs.
void BuildFacilityScreen::activate() {
    const BuildFacilityForm f = buildFacilityForm(game(), type());
    lblTitle_->setText(qs(f.title));
    // The owner comes from the form and is passed into every order.
    owner_ = f.ownerLabelId;
    {
        const QSignalBlocker block(cmbQuality_);
        cmbQuality_->clear();
        for (const std::string& q : facilityQualityChoices()) cmbQuality_->addItem(qs(q));
    }
    quality_ = f.quality;
    txtName_->setText(qs(f.name));
    countries_ = f.countries;
    fill(cmbCountry_, countries_);
    {
        const QSignalBlocker block(cmbCountry_);
        cmbCountry_->setCurrentIndex(f.country);
    }
    lblMessage_->clear();
    showQuality();
    cmbCountryClick();
}

void BuildFacilityScreen::cmbCountryClick() {
    const int i = cmbCountry_->currentIndex();
    // If the city lookup throws, the error is reported and the city list is left empty; the costs
    // are still shown.
    try {
        cities_ = i >= 0 && i < static_cast<int>(countries_.size())
                      ? facilityCities(game(), countries_[static_cast<std::size_t>(i)].record)
                      : ItemList{};
    } catch (const std::exception& e) {
        cities_.clear();
        shell().reportError(qs(e.what()));
    }
    fill(cmbCity_, cities_);
    // The first city is selected with signals blocked, so the costs below are computed once rather
    // than twice.
    if (!cities_.empty()) {
        const QSignalBlocker block(cmbCity_);
        cmbCity_->setCurrentIndex(0);
    }
    showFacilityCosts();
}

void BuildFacilityScreen::cmbQualityClick() {
    quality_ = facilityQualityOf(cmbQuality_->currentText().toStdString(), quality_);
    showQuality();
}

void BuildFacilityScreen::cmdQualityIncClick() {
    quality_ = stepFacilityQuality(quality_, true);
    showQuality();
}

void BuildFacilityScreen::cmdQualityDecClick() {
    quality_ = stepFacilityQuality(quality_, false);
    showQuality();
}

void BuildFacilityScreen::showQuality() {
    {
        const QSignalBlocker block(cmbQuality_);
        // A stepped value between the list's tens shows as an item of its own after them.
        const QString text = QString::number(quality_) + "%";
        const int listed = static_cast<int>(facilityQualityChoices().size());
        while (cmbQuality_->count() > listed) cmbQuality_->removeItem(cmbQuality_->count() - 1);
        int i = cmbQuality_->findText(text);
        if (i < 0) {
            cmbQuality_->addItem(text);
            i = cmbQuality_->count() - 1;
        }
        cmbQuality_->setCurrentIndex(i);
    }
    showFacilityCosts();
}

// With no city selected, cityId keeps its default value in the order.
FacilityOrder BuildFacilityScreen::currentOrder() const {
    FacilityOrder order;
    order.type = type();
    order.quality = quality_;
    order.name = txtName_->text().toStdString();
    const int city = cmbCity_->currentIndex();
    if (city >= 0 && city < static_cast<int>(cities_.size())) order.cityId = cities_[static_cast<std::size_t>(city)].record;
    order.ownerLabelId = owner_;
    return order;
}

// The costs depend only on quality and type; the message is judged on the whole order, and a
// thrown error's text is shown in its place.
void BuildFacilityScreen::showFacilityCosts() {
    const FacilityCosts c = facilityCosts(game(), quality_, type());
    lblCostR_->setText(qs(c.buildCost));
    lblRunningCostR_->setText(qs(c.runningCost));
    const FacilityOrder order = currentOrder();
    try {
        lblMessage_->setText(qs(facilityOrderRefusal(game(), order)));
    } catch (const std::exception& e) {
        lblMessage_->setText(qs(e.what()));
    }
}

void BuildFacilityScreen::cmdConfirmClick() {
    const FacilityOrder order = currentOrder();
    BuildOutcome out;
    // A refusal keeps the player on the form with the reason shown; otherwise the shell goes to
    // the outcome's next screen.
    out = confirmBuildFacility(game(), order);
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        return;
    }
    shell().go(out.next);
}

void BuildFacilityScreen::cmdCancelClick() { shell().go(cancelBuildFacility()); }

}  // namespace vm::ui
