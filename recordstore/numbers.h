// Number helpers shared by every money screen and generator: whole-number
// conversions, single-precision passes, money steps, clamps, typed amounts,
// regional shares and number formats.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "recordstore/codec.h"

namespace vm {

struct Game;

// ---- whole numbers ----
// Nearest whole number, a half going to the even neighbour (18.5 -> 18,
// 19.5 -> 20, -0.5 -> 0); independent of the floating-point rounding mode.
double roundHalfEven(double x);
// Conversions to the record types by roundHalfEven. Results beyond the type's
// range stop at its limit; not-a-number gives 0.
Byte toByte(double x);
Integer toInteger(double x);
Long toLong(double x);
std::int64_t toInt64(double x);
// The largest whole number not above x.
double intPart(double x);
// x without its fraction (towards zero).
double fixPart(double x);

// A counter field raised (or lowered) by an amount, stopping at the limits of
// its type instead of overflowing: a damaged or very long-lived count stays at
// its largest value.
template <class T>
    requires std::is_integral_v<T>
T addSaturating(T value, T amount) {
    T r;
    if (__builtin_add_overflow(value, amount, &r))
        return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

// ---- money steps ----
// The step of an amount: amounts from `from` upwards (to the next row) use `step`.
struct MoneyStep {
    Long from;
    Long step;
};
inline constexpr std::array<MoneyStep, 11> kMoneySteps = {{
    {0, 5},
    {100, 50},
    {1000, 250},
    {5000, 500},
    {25000, 1000},
    {50000, 5000},
    {100000, 10000},
    {250000, 25000},
    {500000, 50000},
    {1000000, 100000},
    {5000000, 250000},
}};
// 10,000,000 and above, and every negative amount.
inline constexpr Long kLargestMoneyStep = 500000;

// The step that goes with an amount.
Long moneyStep(Long amount);
// The amount rounded to a whole multiple of its step (ties to the even
// multiple); written back and returned. A result that would pass the 32-bit
// range stays at the last multiple inside it.
Long roundToStep(Long& amount);
// One step up or down, the step chosen from the amount before the change;
// down never goes below 0 and up stops at the largest 32-bit number. Written
// back and returned.
Long stepValue(bool up, Long& amount);

// ---- typed amounts ----
// The ASCII digits of a text in their order, read as a number: "£25,000 cash"
// gives 25000 and "1.5" gives 15. No digit gives 0; more than a 32-bit number
// holds gives the largest 32-bit number.
Long digitsOnly(std::string_view text);
// As digitsOnly, but nothing when the text has no digit or too many, so that
// a screen can say the amount was not understood.
std::optional<Long> digitsOnlyChecked(std::string_view text);

// ---- clamps ----
// Below low becomes low, otherwise above high becomes high; written back and returned.
Integer clampInteger(Integer& value, Integer low, Integer high);
Long clampLong(Long& value, Long low, Long high);

// ---- regional shares ----
// Fills five territory values given in home-region order (home first).
// Mode 1: 40, 20, 15, 10, 5. Mode 2: popularity shares of the ability of the
// band in the band buffer, with a random lift each. Other modes change nothing.
void regionalSplit(Game& g, Byte mode, Byte& a, Byte& b, Byte& c, Byte& d, Byte& e);

// ---- formats ----
// Formats a number by a pattern of '#', '0' and ',' placeholders ("###,###,##0"):
// the value is rounded to a whole number (halves away from zero), a ',' among
// the placeholders separates thousands, each '0' is a digit always shown (so
// "###,###,###,###" shows 0 as nothing). Characters before the first and after
// the last placeholder are copied. Placeholders after a '.' are decimals,
// each always shown ("##0.00": 62.5 -> "62.50"), the last one rounded with
// halves away from zero. Negative values get a leading '-'.
std::string formatNumber(double value, std::string_view pattern = "###,###,##0");

}  // namespace vm
