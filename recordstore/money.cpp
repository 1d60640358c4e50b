/*
 * Shows pound amounts in the player's chosen currency. The preference exchange rate is used only
 * inside the usable range; otherwise amounts stay in pounds at rate 1.0. formatMoney converts and
 * optionally rounds to a step, and formatShownMoney adds the sign, the symbol and thousands
 * separators.
 */
#include "recordstore/money.h"

#include <cmath>

#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

bool usableDisplayRate(Single rate) { return rate >= kLowestDisplayRate && rate <= kHighestDisplayRate; }

double displayRate(const Game& g) {
    // An out-of-range rate falls back to 1.0, so toDisplay and fromDisplay stay inverse and never
    // divide by zero.
    return usableDisplayRate(g.prefs.exchangeRate) ? static_cast<double>(g.prefs.exchangeRate) : 1.0;
}

std::string displaySymbol(const Game& g) { return shownText(g.prefs.currencySymbol); }

double toDisplay(const Game& g, double pounds) { return pounds * displayRate(g); }

double fromDisplay(const Game& g, double shown) { return shown / displayRate(g); }

std::string formatMoney(const Game& g, double pounds, MoneyRounding rounding) {
    double shown = toDisplay(g, pounds);
    // A non-finite result, from an infinite amount or an overflow, prints as zero.
    if (!std::isfinite(shown)) shown = 0.0;
    if (rounding == MoneyRounding::Step) {
        Long whole = toLong(shown);
        shown = static_cast<double>(roundToStep(whole));
    }
    return formatShownMoney(g, shown);
}

std::string formatShownMoney(const Game& g, double shown) {
    if (!std::isfinite(shown)) shown = 0.0;
    // Whole units, halves away from zero; an amount that rounds to nothing
    // carries no sign.
    const double whole = std::round(std::fabs(shown));
    // -0.4 rounds to 0 and prints with no minus; -2.5 rounds away from zero to 3 and prints with
    // one.
    const bool negative = shown < 0.0 && whole >= 1.0;
    return (negative ? "-" : "") + displaySymbol(g) + formatNumber(whole, "#,##0");
}

std::string formatMoney(const Game& g, Currency pounds, MoneyRounding rounding) {
    // A Currency amount takes the double path above, so both overloads round and format alike.
    return formatMoney(g, pounds.toDouble(), rounding);
}

}  // namespace vm
