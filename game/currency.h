// The display currency: every amount is held in pounds; screens show it in
// the currency the player chose (pounds, US dollars or euros), multiplied by
// that currency's rate and led by its symbol, and divide typed amounts by the
// rate before storing them. The symbol and rate live in the preferences.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/screenid.h"
#include "recordstore/codec.h"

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

// The rate in force. A rate that is not a positive number (a preferences
// record that never held a currency) counts as 1, so no amount is ever
// divided by zero.
double displayRate(const Game& g);
// The symbol in force as UTF-8.
std::string displaySymbol(const Game& g);

// Pounds as shown: pounds x rate.
double toDisplay(const Game& g, double pounds);
// A typed amount in the display currency as pounds: amount / rate.
double fromDisplay(const Game& g, double shown);
// Pounds shown with the symbol: symbol followed by the amount x rate in the
// number pattern ("£1,234,567").
std::string formatDisplayMoney(const Game& g, double pounds, std::string_view pattern = "###,###,###,##0");

// An option of the currency screen was clicked: codes 0 to 2 put that
// currency's symbol and rate into the preferences in memory at once; any
// other code changes nothing.
void chooseDisplayCurrency(Game& g, int code);
// The currency screen's Confirm: writes the preferences record (raising
// DataError when it cannot be written) and leads to the news inbox.
NextScreen confirmDisplayCurrency(Game& g);

}  // namespace vm
