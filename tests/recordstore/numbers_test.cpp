/*
 * Checks the numeric helpers: rounding halves to even whatever the floating-point rounding mode,
 * and saturating conversions into fixed-width integers. It also covers the money step table and
 * rounding to a step, stepping a value up or down, reading digits out of text, clamping, the
 * regional split and pattern formatting.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "support/tempdir.h"

using namespace vm;

TEST(Numbers, WholeNumbersRoundHalvesToEvenWhateverTheRoundingMode) {
    struct Case { double in; double out; };
    const Case cases[] = {{18.5, 18}, {19.5, 20}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {0.49999, 0},
                          {2.5000001, 3}, {-18.6, -19}};
    // roundHalfEven must give the same results under all three modes, so it cannot rely on the
    // current mode.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD}) {
        std::fesetround(mode);
        for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    }
    // The rounding mode is shared state, so it is put back before the remaining checks.
    std::fesetround(FE_TONEAREST);
    // Conversions saturate at the ends of the target type instead of wrapping, and NaN becomes 0.
    EXPECT_EQ(toByte(300.0), 255);
    EXPECT_EQ(toByte(-3.0), 0);
    EXPECT_EQ(toInteger(40000.0), 32767);
    EXPECT_EQ(toInteger(-40000.0), -32768);
    EXPECT_EQ(toLong(1e12), std::numeric_limits<Long>::max());
    EXPECT_EQ(toLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toInt64(1e30), std::numeric_limits<std::int64_t>::max());
    // intPart floors while fixPart truncates toward zero, so they differ on negative values that
    // are not whole.
    EXPECT_EQ(intPart(-1.5), -2.0);
    EXPECT_EQ(fixPart(-1.5), -1.0);
}

TEST(Numbers, MoneyStepBoundsAreInclusive) {
    struct Case { Long amount; Long step; };
    const Case cases[] = {{0, 5},           {99, 5},          {100, 50},         {999, 50},
                          {1000, 250},      {4999, 250},      {5000, 500},       {24999, 500},
                          {25000, 1000},    {49999, 1000},    {50000, 5000},     {99999, 5000},
                          {100000, 10000},  {249999, 10000},  {250000, 25000},   {499999, 25000},
                          {500000, 50000},  {999999, 50000},  {1000000, 100000}, {4999999, 100000},
                          {5000000, 250000}, {9999999, 250000}, {10000000, 500000}, {-1, 500000}};
    // Each step holds from its lower bound up to the next bound minus one, and a negative amount
    // takes the largest step, 500,000.
    for (const Case& c : cases) EXPECT_EQ(moneyStep(c.amount), c.step) << c.amount;
}

TEST(Numbers, RoundToStepGoesToTheNearestMultipleTiesToEven) {
    struct Case { Long in; Long out; };
    // Worked: 125 has step 50, and 125/50 = 2.5 ties to 2, giving 100, while 175 gives 3.5,
    // rounded to 4, so 200. For 2,147,483,647 the nearest multiple of 500,000, 2,147,500,000, does
    // not fit a Long, and the result is 2,147,000,000.
    const Case cases[] = {{12, 10},        {13, 15},         {125, 100},          {175, 200},
                          {225, 200},      {0, 0},           {99, 100},           {100, 100},
                          {9999999, 10000000}, {10000001, 10000000}, {-200000, 0}, {-300000, -500000},
                          {2147483647, 2147000000}, {std::numeric_limits<Long>::min(), -2147000000}};
    for (const Case& c : cases) {
        Long a = c.in;
        EXPECT_EQ(roundToStep(a), c.out) << c.in;
        EXPECT_EQ(a, c.out);
    }
}

TEST(Numbers, StepValueTakesTheStepBeforeTheChange) {
    // The step comes from the value before the change. From 95 the step is 5, giving 100, and from
    // 100 the step is 50, giving 150. Going down from 100 the first step is 50 and the next, from
    // 50, is 5, giving 45.
    auto walk = [](Long start, bool up, int times) {
        for (int i = 0; i < times; ++i) stepValue(up, start);
        return start;
    };
    EXPECT_EQ(walk(12, true, 1), 17);  // not rounded
    EXPECT_EQ(walk(95, true, 1), 100);
    EXPECT_EQ(walk(95, true, 2), 150);
    EXPECT_EQ(walk(100, false, 1), 50);
    EXPECT_EQ(walk(100, false, 2), 45);
    EXPECT_EQ(walk(1000, false, 1), 750);
    // A step down that would pass zero stops at 0, and a negative value stepped down also ends at
    // 0.
    EXPECT_EQ(walk(3, false, 1), 0);
    EXPECT_EQ(walk(0, true, 1), 5);
    EXPECT_EQ(walk(999, true, 1), 1049);
    EXPECT_EQ(walk(-10, false, 1), 0);
    // Adding the 500,000 step here would overflow, so the result saturates at the Long maximum.
    EXPECT_EQ(walk(2147400000, true, 1), std::numeric_limits<Long>::max());
    Long a = 40;
    EXPECT_EQ(stepValue(true, a), 45);
    EXPECT_EQ(a, 45);
}

TEST(Numbers, DigitsOnlyKeepsAsciiDigits) {
    // Every byte that is not an ASCII digit is dropped, the decimal point included, so 1.5 reads
    // as 15; too many digits saturate at the Long maximum.
    EXPECT_EQ(digitsOnly("\xa3" "25,000 pounds"), 25000);
    EXPECT_EQ(digitsOnly("1.5"), 15);
    EXPECT_EQ(digitsOnly("007"), 7);
    EXPECT_EQ(digitsOnly("\xb2\xb3"), 0);  // superscript two and three are not digits
    EXPECT_EQ(digitsOnly("none"), 0);
    EXPECT_EQ(digitsOnly("99999999999"), std::numeric_limits<Long>::max());
    EXPECT_EQ(digitsOnlyChecked("2147483647"), 2147483647);
    // The checked form gives no value on overflow instead of saturating, and no value when there
    // are no digits.
    EXPECT_FALSE(digitsOnlyChecked("2147483648").has_value());
    EXPECT_FALSE(digitsOnlyChecked("").has_value());
    EXPECT_FALSE(digitsOnlyChecked("$").has_value());
}

TEST(Numbers, ClampsRaiseThenLower) {
    Integer v = 50;
    EXPECT_EQ(clampInteger(v, 2, 100), 50);
    v = 1;
    EXPECT_EQ(clampInteger(v, 2, 100), 2);
    EXPECT_EQ(v, 2);
    v = 120;
    EXPECT_EQ(clampInteger(v, 2, 100), 100);
    // With low above high a value below low ends at low, any other at high.
    v = 5;
    EXPECT_EQ(clampInteger(v, 10, 0), 10);
    v = 20;
    EXPECT_EQ(clampInteger(v, 10, 0), 0);
    Long l = -5;
    EXPECT_EQ(clampLong(l, 0, 1000000), 0);
    l = 2000000;
    EXPECT_EQ(clampLong(l, 0, 1000000), 1000000);
}

TEST(Numbers, RegionalSplit) {
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};
    Byte o[5] = {1, 2, 3, 4, 5};
    g.buf.band.ability = 99;
    // Mode 1 sets the five outputs to 40, 20, 15, 10 and 5, overwriting what they held.
    regionalSplit(g, 1, o[0], o[1], o[2], o[3], o[4]);
    EXPECT_EQ((std::array<Byte, 5>{o[0], o[1], o[2], o[3], o[4]}), (std::array<Byte, 5>{40, 20, 15, 10, 5}));
    regionalSplit(g, 7, o[0], o[1], o[2], o[3], o[4]);
    EXPECT_EQ(o[0], 40);
    g.buf.band.ability = 70;
    int lo[5] = {99, 99, 99, 99, 99}, hi[5] = {0, 0, 0, 0, 0};
    // 2000 draws under mode 2, at ability 70, record the lowest and highest value each output
    // reaches.
    for (int i = 0; i < 2000; ++i) {
        regionalSplit(g, 2, o[0], o[1], o[2], o[3], o[4]);
        for (int k = 0; k < 5; ++k) {
            lo[k] = std::min<int>(lo[k], o[k]);
            hi[k] = std::max<int>(hi[k], o[k]);
        }
    }
    // 70/7 = 10: 10 - 1 + Int(2r) = 9..10; 70/10 = 7: 7 - 0.875 + Int(7/3 r) = 6..8 (6.125 -> 6, 8.125 -> 8);
    // 70/12 = 5.83 -> 6: 6 - 6/7 + Int(2r) = 5.14..6.14 -> 5..6; 70/15 -> 5: 5 - 5/6 + Int(5/3 r) -> 4..5;
    // 70/20 = 3.5 -> 4 (even): 4 - 1 + Int(4/3 r) = 3..4.
    const int wantLo[5] = {9, 6, 5, 4, 3}, wantHi[5] = {10, 8, 6, 5, 4};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lo[k], wantLo[k]) << k;
        EXPECT_EQ(hi[k], wantHi[k]) << k;
    }
}

TEST(Numbers, FormatsFollowThePattern) {
    struct Case { double v; const char* pattern; const char* out; };
    // In a pattern, # marks an optional digit, 0 a forced one and a comma a group break, and text
    // around the digits is copied. A minus goes before a prefix, as in -$1,234, and halves round
    // up, as 0.125 to 0.13 and 2.5 to 3. A value that rounds to zero loses its sign, and an all-#
    // pattern prints nothing for 0.
    const Case cases[] = {
        {1234567, "###,###,##0", "1,234,567"},
        {0, "###,###,##0", "0"},
        {999, "###,###,##0", "999"},
        {1000, "###,##0", "1,000"},
        {0, "###,###,###,###", ""},
        {1500000, "\xc2\xa3###,###,###,##0", "\xc2\xa3" "1,500,000"},
        {-1234.4, "$###,###,##0", "-$1,234"},
        {2.5, "###,###,##0", "3"},
        {-0.4, "###,###,##0", "0"},
        {120, "###,##0 per week", "120 per week"},
        {5, "00", "05"},
        {1234, "#", "1234"},
        {62.5, "##0.00", "62.50"},
        {0.125, "##0.00", "0.13"},
        {0, "##0.00", "0.00"},
        {1234.567, "###,##0.0%", "1,234.6%"},
        {-0.004, "##0.00", "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.v, c.pattern), c.out) << c.v << " " << c.pattern;
    // Without a pattern, the number is shown whole with comma groups.
    EXPECT_EQ(formatNumber(1234567.0), "1,234,567");
}
