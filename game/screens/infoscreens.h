// The credits and the disclaimer.
#pragma once

#include "ui/screen.h"
#include "ui/widgets.h"

class QPlainTextEdit;

namespace vm::ui {

// Credits page: an italic three-line quotation box above the scrolling credits.
class CreditsScreen : public Screen {
    Q_OBJECT
public:
    explicit CreditsScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    // Holds the quotation set from creditsQuotation.
    QPlainTextEdit* txtQuarvel() const { return txtQuarvel_; }
    QPlainTextEdit* txtCredits() const { return txtCredits_; }

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    QPlainTextEdit* txtQuarvel_;
    QPlainTextEdit* txtCredits_;
};

// Disclaimer page with a single read-only text box.
class DisclaimerScreen : public Screen {
    Q_OBJECT
public:
    explicit DisclaimerScreen(Shell& shell);
    QLabel* lblTitle() const { return lblTitle_; }
    QPlainTextEdit* txtDisclaimer() const { return txtDisclaimer_; }

protected:
    void activate() override;

private:
    QLabel* lblTitle_;
    QPlainTextEdit* txtDisclaimer_;
};

}  // namespace vm::ui
