// Choosing the display currency.
#pragma once

#include <array>

#include "ui/screen.h"
#include "ui/widgets.h"

class QRadioButton;

namespace vm::ui {

// Display-currency chooser, with its option widgets exposed by currency code.
class ChangeCurrencyScreen : public Screen {
    Q_OBJECT
public:
    explicit ChangeCurrencyScreen(Shell& shell);

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblText() const { return lblText_; }
    // at() throws std::out_of_range for any i outside 0 to 2.
    QRadioButton* optCurrency(int i) const { return optCurrency_.at(static_cast<std::size_t>(i)); }
    PictureButton* cmdConfirm() const { return cmdConfirm_; }

    void currencyClicked(int index);
    void confirm();

protected:
    void loadStep() override;

private:
    QLabel* lblTitle_;
    QLabel* lblText_;
    // Indexed by currency code and filled in the constructor from displayCurrencies.
    std::array<QRadioButton*, 3> optCurrency_{};
    PictureButton* cmdConfirm_;
};

}  // namespace vm::ui
