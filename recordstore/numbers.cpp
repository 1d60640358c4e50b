/*
 * Provides the number helpers behind money screens and generators. Rounding is half-to-even, done
 * by hand with floor and fmod, and the whole-number conversions build on it, saturating at the
 * type's limits. The money-step functions look amounts up in kMoneySteps, and the typed-amount
 * readers collect digits in 64 bits to detect overflow. formatNumber splits a placeholder pattern
 * into prefix, body and suffix and builds the digits itself.
 */
#include "recordstore/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "recordstore/game.h"

namespace vm {

double roundHalfEven(double x) {
    // Infinities and not-a-number are returned as they are, because the floor difference below
    // would be not-a-number for them.
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    // An exact half picks the even neighbour: 2.5 gives f = 2, which is even, so 2; -2.5 gives f =
    // -3, whose fmod is -1, so -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace {
template <class T>
T toWhole(double x) {
    // Not-a-number is tested first because it fails every comparison below and would reach the
    // cast.
    if (std::isnan(x)) return 0;
    const double r = roundHalfEven(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // 2^63 is not representable in int64; compare against the first value past the range.
    if (r >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
}  // namespace

Byte toByte(double x) { return toWhole<Byte>(x); }
Integer toInteger(double x) { return toWhole<Integer>(x); }
Long toLong(double x) { return toWhole<Long>(x); }
std::int64_t toInt64(double x) { return toWhole<std::int64_t>(x); }
double intPart(double x) { return std::floor(x); }
double fixPart(double x) { return std::trunc(x); }

Long moneyStep(Long amount) {
    if (amount < 0) return kLargestMoneyStep;
    if (amount >= 10000000) return kLargestMoneyStep;
    Long step = kMoneySteps.front().step;
    // Rows rise by `from`, so the last row reached wins: 3,000 gets 250 from the 1,000 row, and
    // 60,000 gets 5,000.
    for (const MoneyStep& s : kMoneySteps)
        if (amount >= s.from) step = s.step;
    return step;
}

Long roundToStep(Long& amount) {
    const Long step = moneyStep(amount);
    // The product is kept in 64 bits so a result past Long's range can be seen. For example, 1,130
    // has step 250 and 4.52 rounds to 5, giving 1,250, while 1,125 gives 4.5, which rounds to 4,
    // giving 1,000.
    std::int64_t r = static_cast<std::int64_t>(roundHalfEven(static_cast<double>(amount) / step)) * step;
    constexpr std::int64_t kMax = std::numeric_limits<Long>::max();
    constexpr std::int64_t kMin = std::numeric_limits<Long>::min();
    // Moving back one step brings the multiple inside the range.
    if (r > kMax) r -= step;
    if (r < kMin) r += step;
    amount = static_cast<Long>(r);
    return amount;
}

Long stepValue(bool up, Long& amount) {
    // The step comes from the old amount, so 100 down uses 50 and gives 50, and 50 down then uses
    // 5 and gives 45.
    const std::int64_t step = moneyStep(amount);
    std::int64_t r = static_cast<std::int64_t>(amount) + (up ? step : -step);
    if (!up && r < 0) r = 0;
    if (r > std::numeric_limits<Long>::max()) r = std::numeric_limits<Long>::max();
    amount = static_cast<Long>(r);
    return amount;
}

std::optional<Long> digitsOnlyChecked(std::string_view text) {
    std::int64_t v = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        any = true;
        v = v * 10 + (c - '0');
        // The check after each digit keeps the running value at most Long's largest, so the next
        // multiply by 10 still fits in 64 bits.
        if (v > std::numeric_limits<Long>::max()) return std::nullopt;
    }
    if (!any) return std::nullopt;
    return static_cast<Long>(v);
}

Long digitsOnly(std::string_view text) {
    bool any = false;
    // This pre-scan separates "no digit" (0) from "too many digits" (Long's largest), both of
    // which the checked form reports as nothing.
    for (char c : text) any = any || (c >= '0' && c <= '9');
    if (!any) return 0;
    return digitsOnlyChecked(text).value_or(std::numeric_limits<Long>::max());
}

Integer clampInteger(Integer& value, Integer low, Integer high) {
    if (value < low) value = low;
    else if (value > high) value = high;
    return value;
}

Long clampLong(Long& value, Long low, Long high) {
    if (value < low) value = low;
    else if (value > high) value = high;
    return value;
}

void regionalSplit(Game& g, Byte mode, Byte& a, Byte& b, Byte& c, Byte& d, Byte& e) {
    // The five outputs are gathered as pointers so that each mode fills them in one loop.
    Byte* out[5] = {&a, &b, &c, &d, &e};
    if (mode == 1) {
        static constexpr Byte kStart[5] = {40, 20, 15, 10, 5};
        for (int i = 0; i < 5; ++i) *out[i] = kStart[i];
    } else if (mode == 2) {
        struct Div {
            double d, e, f;
        };
        static constexpr Div kDiv[5] = {{7, 5, 10}, {10, 3, 8}, {12, 3, 7}, {15, 3, 6}, {20, 3, 4}};
        const double base = g.buf.band.ability;
        for (int i = 0; i < 5; ++i) {
            const Byte o = toByte(base / kDiv[i].d);
            *out[i] = o;
            const double r = g.rng.rnd();
            *out[i] = toByte(intPart(o / kDiv[i].e * r) + o - o / kDiv[i].f);
        }
    }
}

std::string formatNumber(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("#0");
    if (first == std::string_view::npos) return std::string(pattern);
    const std::size_t last = pattern.find_last_of("#0");
    const std::string_view prefix = pattern.substr(0, first);
    // For example, "£###,##0.00" gives prefix "£", body "###,##0.00" and an empty suffix.
    std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);
    // Placeholders after a '.' are decimals, each always shown.
    int decimals = 0;
    if (const std::size_t point = body.find('.'); point != std::string_view::npos) {
        for (char ch : body.substr(point + 1))
            if (ch == '0' || ch == '#') ++decimals;
        body = body.substr(0, point);
    }
    int zeros = 0;
    bool grouping = false;
    for (char ch : body) {
        if (ch == '0') ++zeros;
        if (ch == ',') grouping = true;
    }
    const double scale = std::pow(10.0, decimals);
    // Halves away from zero, at the last decimal shown.
    const double r = std::isfinite(value) ? std::round(std::fabs(value) * scale) : 0.0;
    char buf[400];
    // With 1234.567 and two decimals, r is 123457, so fraction is "57" and digits is "1234", which
    // grouping turns into "£1,234.57".
    std::snprintf(buf, sizeof buf, "%.0f", r);
    std::string all = buf;
    // Pads so at least one whole digit stays: 0.05 with two decimals gives "5", padded to "005",
    // so the fraction is "05".
    if (static_cast<int>(all.size()) <= decimals)
        all = std::string(static_cast<std::size_t>(decimals) + 1 - all.size(), '0') + all;
    std::string fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    std::string digits = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    // A lone zero is dropped so a pattern without '0' shows nothing for 0; the padding below
    // restores as many zeros as the pattern demands.
    if (digits == "0") digits.clear();
    if (static_cast<int>(digits.size()) < zeros)
        digits = std::string(static_cast<std::size_t>(zeros) - digits.size(), '0') + digits;
    if (grouping) {
        std::string grouped;
        const std::size_t n = digits.size();
        grouped.reserve(n + n / 3);
        for (std::size_t i = 0; i < n; ++i) {
            // A comma goes in wherever the digits left form a multiple of three: "1234567" gets
            // one before index 1 and before index 4.
            if (i > 0 && (n - i) % 3 == 0) grouped += ',';
            grouped += digits[i];
        }
        digits = std::move(grouped);
    }
    std::string out;
    // The sign needs at least one unit of the last shown place, so -0.4 with no decimals shows
    // "0", not "-0"; the sign comes before the prefix, as in "-£735,551".
    if (value < 0.0 && r >= 1.0) out += '-';
    out += prefix;
    out += digits;
    if (decimals > 0) out += "." + fraction;
    out += suffix;
    return out;
}

}  // namespace vm
