/*
 * Keeps a fixed table of three display currencies and maps the preferences' stored one-byte symbol
 * to and from an entry in it. chooseDisplayCurrency changes only the preferences in memory, and
 * confirmDisplayCurrency then writes them to disk.
 */
#include "game/currency.h"

#include <cmath>

#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"

namespace vm {

const std::array<DisplayCurrency, 3>& displayCurrencies() {
    static const std::array<DisplayCurrency, 3> table = {{
        {0, "British Pounds (\xc2\xa3)", "\xc2\xa3", '\xa3', 1.0f},
        {1, "US Dollars ($)", "$", '$', 1.77f},
        {2, "Euros (\xe2\x82\xac)", "\xe2\x82\xac", '\x80', 1.47f},
    }};
    return table;
}

std::optional<int> currencyCodeOf(const Game& g) {
    // Only the first stored byte is compared, against each entry's symbolByte, not its UTF-8
    // symbol.
    const char stored = g.prefs.currencySymbol.bytes[0];
    for (const auto& c : displayCurrencies())
        if (c.symbolByte == stored) return c.code;
    return std::nullopt;
}

void chooseDisplayCurrency(Game& g, int code) {
    for (const auto& c : displayCurrencies()) {
        if (c.code != code) continue;
        // The single Windows-1252 byte is stored, so currencyCodeOf can find this entry again.
        g.prefs.currencySymbol = std::string_view(&c.symbolByte, 1);
        g.prefs.exchangeRate = c.rate;
        return;
    }
}

NextScreen confirmDisplayCurrency(Game& g) {
    // If this write raises, the choice has already been made in memory.
    savePreferences(g);
    return NextScreen::to(ScreenId::frmNews);
}

}  // namespace vm
