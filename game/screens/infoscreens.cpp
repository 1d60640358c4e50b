/*
 * Two static text screens, credits and disclaimer, each reloading its text from the game's text
 * functions into read-only plain-text boxes on every activation.
 */
#include "game/screens/infoscreens.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "game/infotexts.h"
#include "ui/shell.h"

namespace vm::ui {

namespace {

// Read-only, wrapped at the box width and 5% larger than the default font; both screens use it.
QPlainTextEdit* readOnlyText(QWidget* parent, const char* name) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = t->font();
    f.setPointSizeF(f.pointSizeF() * 1.05);
    t->setFont(f);
    return t;
}

}  // namespace

CreditsScreen::CreditsScreen(Shell& shell) : Screen(shell, ScreenId::frmCredits) {
    setWindowTitle("credits");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->setSpacing(12);
    lblTitle_ = titleLabel("Credits", this);
    lay->addWidget(lblTitle_);
    txtQuarvel_ = readOnlyText(this, "txtQuarvel");
    QFont f = txtQuarvel_->font();
    f.setItalic(true);
    txtQuarvel_->setFont(f);
    // Three lines high plus 16 px for frame and margins; the credits box below takes the remaining
    // height.
    txtQuarvel_->setFixedHeight(txtQuarvel_->fontMetrics().lineSpacing() * 3 + 16);
    lay->addWidget(txtQuarvel_);
    txtCredits_ = readOnlyText(this, "txtCredits");
    lay->addWidget(txtCredits_, 1);
}

void CreditsScreen::activate() {
    txtQuarvel_->setPlainText(QString::fromStdString(creditsQuotation()));
    txtCredits_->setPlainText(QString::fromStdString(creditsText()));
}

DisclaimerScreen::DisclaimerScreen(Shell& shell) : Screen(shell, ScreenId::frmDisclaimer) {
    setWindowTitle("disclaimer");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->setSpacing(12);
    lblTitle_ = titleLabel("Disclaimer", this);
    lay->addWidget(lblTitle_);
    txtDisclaimer_ = readOnlyText(this, "txtDisclaimer");
    lay->addWidget(txtDisclaimer_, 1);
}

void DisclaimerScreen::activate() { txtDisclaimer_->setPlainText(QString::fromStdString(disclaimerText())); }

}  // namespace vm::ui
