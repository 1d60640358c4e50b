// The display currency the player chooses (pounds, US dollars or euros): the
// table of currencies and the currency screen's choice. How amounts are shown
// in it is recordstore/money.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/screenid.h"
#include "recordstore/codec.h"
#include "recordstore/money.h"

namespace vm {

struct Game;

struct DisplayCurrency {
    int code;                  // the option index on the currency screen
    std::string_view caption;  // "British Pounds (£)" (UTF-8)
    std::string_view symbol;   // "£" (UTF-8)
    char symbolByte;           // the symbol as stored: one Windows-1252 byte
    Single rate;               // units of the currency per pound
};

// Pounds, US dollars, euros, in option order.
const std::array<DisplayCurrency, 3>& displayCurrencies();

// The currency whose symbol the preferences hold; nothing for another symbol.
std::optional<int> currencyCodeOf(const Game& g);

// An option of the currency screen was clicked: codes 0 to 2 put that
// currency's symbol and rate into the preferences in memory at once; any
// other code changes nothing.
void chooseDisplayCurrency(Game& g, int code);
// The currency screen's Confirm: writes the preferences record (raising
// DataError when it cannot be written) and leads to the news inbox.
NextScreen confirmDisplayCurrency(Game& g);

}  // namespace vm
