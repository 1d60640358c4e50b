// Money as the player sees it. Every amount is held in pounds; the screens
// and the news show it in the display currency the player chose: the amount
// times the currency's rate, the sign first, then the currency's symbol and
// the digits grouped by thousands ("-£735,551", "$177,000"). Typed amounts
// are divided by the rate before they are stored. The symbol and the rate
// live in the preferences; every screen and message goes through here.
#pragma once

#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// Whether a stored display rate can be used: a number from 0.01 to 1,000. A
// rate outside that range (zero, negative, not a number, or a damaged value so
// small or large that every amount would vanish or overflow) is not.
inline constexpr Single kLowestDisplayRate = 0.01f;
inline constexpr Single kHighestDisplayRate = 1000.0f;
bool usableDisplayRate(Single rate);
// The display rate in force. A rate that cannot be used (a preferences
// record that never held a currency, or a damaged one) counts as 1, so no
// amount is ever divided by zero or shown as nonsense.
double displayRate(const Game& g);
// The display currency's symbol as UTF-8 ("£", "$", "€").
std::string displaySymbol(const Game& g);

// Pounds as shown: pounds x rate.
double toDisplay(const Game& g, double pounds);
// An amount typed in the display currency, as pounds: amount / rate.
double fromDisplay(const Game& g, double shown);

// How the shown amount is made whole: to the nearest unit (halves away from
// zero), or to the nearest whole number and then to its money step, as the
// grids of asked advances and the sponsor offers show amounts.
enum class MoneyRounding { Unit, Step };

// An amount in pounds as the player sees it: "-£735,551", "£0", "€147,000".
std::string formatMoney(const Game& g, double pounds, MoneyRounding rounding = MoneyRounding::Unit);
std::string formatMoney(const Game& g, Currency pounds, MoneyRounding rounding = MoneyRounding::Unit);
// An amount already in the display currency, made whole and written as
// formatMoney writes it.
std::string formatShownMoney(const Game& g, double shown);

}  // namespace vm
