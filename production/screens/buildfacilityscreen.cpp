#include "production/screens/buildfacilityscreen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "recordstore/game.h"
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

PictureButton* button(QWidget* parent, Game& g, const QString& name, const char* file, const char* caption) {
    return graphicsButton(parent, g.folders, name, file, caption);
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    QLabel* l = plainLabel({}, parent);
    l->setObjectName(name);
    l->setMinimumWidth(220);
    l->setStyleSheet("font-weight: bold;");
    return l;
}

void fill(QComboBox* c, const ItemList& items) {
    const QSignalBlocker block(c);
    c->clear();
    for (const ListItem& i : items) c->addItem(qs(i.text));
}

}  // namespace

BuildFacilityScreen::BuildFacilityScreen(Shell& shell) : Screen(shell, ScreenId::frmBuildNewFacility) {
    Game& g = game();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 18);
    outer->setSpacing(14);
    lblTitle_ = titleLabel({}, this);
    lblTitle_->setObjectName("lblTitle");
    outer->addWidget(lblTitle_);

    auto* panel = formPanel(this, 660);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->setSpacing(12);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    txtName_ = new QLineEdit(panel);
    txtName_->setObjectName("txtName");
    txtName_->setMaxLength(50);
    txtName_->setMinimumWidth(320);
    form->addRow(plainLabel("Name :", panel), txtName_);
    cmbCountry_ = combo(panel, "cmbCountry", 240);
    form->addRow(plainLabel("Country :", panel), cmbCountry_);
    cmbCity_ = combo(panel, "cmbCity", 240);
    form->addRow(plainLabel("City :", panel), cmbCity_);

    cmbQuality_ = combo(panel, "cmbQuality", 90);  // a list the player cannot type into
    cmdQualityDec_ = button(panel, g, "cmdQualityDec", "minus.jpg", "-");
    cmdQualityDec_->setToolTip("One per cent lower");
    cmdQualityInc_ = button(panel, g, "cmdQualityInc", "plus.jpg", "+");
    cmdQualityInc_->setToolTip("One per cent higher");
    auto* qualityRow = new QHBoxLayout;
    qualityRow->setSpacing(6);
    qualityRow->addWidget(cmbQuality_);
    qualityRow->addWidget(cmdQualityDec_);
    qualityRow->addWidget(cmdQualityInc_);
    qualityRow->addStretch(1);
    form->addRow(plainLabel("Quality : ", panel), qualityRow);

    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("color: #c9bfa9;");
    form->addRow(line);

    QLabel* lblCost = plainLabel("Cost To Build : ", panel);
    lblCost->setObjectName("lblCost");
    lblCostR_ = valueLabel(panel, "lblCostR");
    form->addRow(lblCost, lblCostR_);
    QLabel* lblRunningCost = plainLabel("Running Cost : ", panel);
    lblRunningCost->setObjectName("lblRunningCost");
    lblRunningCostR_ = valueLabel(panel, "lblRunningCostR");
    form->addRow(lblRunningCost, lblRunningCostR_);
    inner->addLayout(form);

    lblMessage_ = plainLabel({}, panel);
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setStyleSheet("color: #a4161a; font-weight: bold;");
    lblMessage_->setMinimumHeight(36);
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(lblMessage_);

    cmdConfirm_ = button(panel, g, "cmdConfirm", "confirm.jpg", "Confirm");
    cmdCancel_ = button(panel, g, "cmdCancel", "cancel.jpg", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdConfirm_);
    buttons->addSpacing(12);
    buttons->addWidget(cmdCancel_);
    inner->addLayout(buttons);

    outer->addWidget(panel);
    outer->addStretch(1);

    connect(cmbCountry_, &QComboBox::currentIndexChanged, this, guarded([this] { cmbCountryClick(); }));
    connect(cmbCity_, &QComboBox::currentIndexChanged, this, guarded([this] { showFacilityCosts(); }));
    connect(cmbQuality_, &QComboBox::activated, this, guarded([this] { cmbQualityClick(); }));
    connect(txtName_, &QLineEdit::textEdited, this, guarded([this] { showFacilityCosts(); }));
    connect(cmdQualityDec_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdQualityDecClick));
    connect(cmdQualityInc_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdQualityIncClick));
    connect(cmdConfirm_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdConfirmClick));
    connect(cmdCancel_, &QPushButton::clicked, this, guarded(&BuildFacilityScreen::cmdCancelClick));
}

void BuildFacilityScreen::activate() {
    const BuildFacilityForm f = buildFacilityForm(game(), type());
    lblTitle_->setText(qs(f.title));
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
    try {
        cities_ = i >= 0 && i < static_cast<int>(countries_.size())
                      ? facilityCities(game(), countries_[static_cast<std::size_t>(i)].record)
                      : ItemList{};
    } catch (const std::exception& e) {
        cities_.clear();
        shell().reportError(qs(e.what()));
    }
    fill(cmbCity_, cities_);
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
    out = confirmBuildFacility(game(), order);
    if (!out.refusal.empty()) {
        lblMessage_->setText(qs(out.refusal));
        return;
    }
    shell().go(out.next);
}

void BuildFacilityScreen::cmdCancelClick() { shell().go(cancelBuildFacility()); }

}  // namespace vm::ui
