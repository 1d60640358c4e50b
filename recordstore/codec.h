// Fixed-length record encoding: every record kind declares its fields once,
// in on-disk order, with VM_FIELDS(a, b, c); that yields a `fields(F&)` member
// calling f("a", a), f("b", b), ... One codec reads and writes every kind;
// the world builder and checker use the same names. Little-endian, packed, no
// alignment. Field types: Byte, Integer, Long, Single, Double, Boolean16,
// Currency, Date, Text<N>, std::array of any of them, and sub-records (any
// struct with its own VM_FIELDS).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#define VM_PARENS ()
#define VM_EXPAND(...) VM_EXPAND4(VM_EXPAND4(VM_EXPAND4(VM_EXPAND4(__VA_ARGS__))))
#define VM_EXPAND4(...) VM_EXPAND3(VM_EXPAND3(VM_EXPAND3(VM_EXPAND3(__VA_ARGS__))))
#define VM_EXPAND3(...) VM_EXPAND2(VM_EXPAND2(VM_EXPAND2(VM_EXPAND2(__VA_ARGS__))))
#define VM_EXPAND2(...) VM_EXPAND1(VM_EXPAND1(VM_EXPAND1(VM_EXPAND1(__VA_ARGS__))))
#define VM_EXPAND1(...) __VA_ARGS__
#define VM_FOR_EACH(macro, ...) __VA_OPT__(VM_EXPAND(VM_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define VM_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(VM_FOR_EACH_AGAIN VM_PARENS(macro, __VA_ARGS__))
#define VM_FOR_EACH_AGAIN() VM_FOR_EACH_HELPER
#define VM_FIELD_VISIT(x) f(#x, x);
// Declares a record's fields in on-disk order.
#define VM_FIELDS(...) \
    template <class F> void fields(F& f) { VM_FOR_EACH(VM_FIELD_VISIT, __VA_ARGS__) }

namespace vm {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

// Boolean stored in two bytes: -1 true, 0 false. Any non-zero reads as true.
struct Boolean16 {
    std::int16_t raw = 0;
    Boolean16() = default;
    Boolean16(bool b) : raw(b ? -1 : 0) {}  // NOLINT(google-explicit-constructor)
    operator bool() const { return raw != 0; }  // NOLINT(google-explicit-constructor)
    Boolean16& operator=(bool b) { raw = b ? -1 : 0; return *this; }
};

// Money stored as a signed 64-bit count of ten-thousandths of a pound. No
// game reaches money beyond what a Long of pounds holds: an amount is kept
// within kMostPounds either way, sums, differences, negations and conversions
// stopping there rather than overflowing, so a sum of money in whole pounds
// always fits a Long and can be negated. A load refuses a saved amount
// beyond it (a damaged file).
struct Currency {
    static constexpr std::int64_t kMostPounds = INT32_MAX;
    static constexpr std::int64_t kMaxRaw = kMostPounds * 10000;
    static constexpr std::int64_t kMinRaw = -kMaxRaw;
    std::int64_t raw = 0;
    // Exactly these ten-thousandths (as a record holds them).
    static Currency fromRaw(std::int64_t r) { Currency c; c.raw = r; return c; }
    static Currency fromUnits(std::int64_t pounds) {
        return fromRaw(pounds > kMostPounds ? kMaxRaw : pounds < -kMostPounds ? kMinRaw : pounds * 10000);
    }
    // Rounds half to even at the fourth decimal place; an amount beyond the
    // range stops at its limit, and not-a-number gives 0.
    static Currency fromDouble(double v);
    // Whether ten-thousandths lie within the range money is kept to.
    static constexpr bool inRange(std::int64_t r) { return r >= kMinRaw && r <= kMaxRaw; }
    double toDouble() const { return static_cast<double>(raw) / 10000.0; }
    friend bool operator==(Currency a, Currency b) { return a.raw == b.raw; }
    friend auto operator<=>(Currency a, Currency b) { return a.raw <=> b.raw; }
    Currency& operator+=(Currency o) { raw = (*this + o).raw; return *this; }
    Currency& operator-=(Currency o) { raw = (*this - o).raw; return *this; }
    friend Currency operator+(Currency a, Currency b) {
        std::int64_t r;
        if (__builtin_add_overflow(a.raw, b.raw, &r)) r = b.raw > 0 ? kMaxRaw : kMinRaw;
        return kept(r);
    }
    friend Currency operator-(Currency a, Currency b) {
        std::int64_t r;
        if (__builtin_sub_overflow(a.raw, b.raw, &r)) r = b.raw < 0 ? kMaxRaw : kMinRaw;
        return kept(r);
    }
    friend Currency operator-(Currency a) { return kept(a.raw < -kMaxRaw ? kMaxRaw : -a.raw); }

private:
    static Currency kept(std::int64_t r) { return fromRaw(r > kMaxRaw ? kMaxRaw : r < kMinRaw ? kMinRaw : r); }
};

// OLE Automation date: days since 30 December 1899, time of day as the fraction.
struct Date {
    double serial = 0.0;
    Date() = default;
    explicit Date(double s) : serial(s) {}
    friend bool operator==(Date a, Date b) { return a.serial == b.serial; }
    friend auto operator<=>(Date a, Date b) { return a.serial <=> b.serial; }
};

// A text without blanks at either end: spaces, tabs, line ends, and the NULs
// of a hand-made or damaged file. The one trimming routine of the game
// (trimmed() in recordstore/text.h gives it as a string).
constexpr std::string_view trimmedView(std::string_view s) {
    // A plain scan: record texts are mostly padding, and walks over thousands
    // of records trim every name they compare.
    constexpr auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    // The padding is mostly spaces: eight at a time while they last.
    constexpr std::string_view kEightSpaces = "        ";
    constexpr std::size_t kStep = kEightSpaces.size();
    while (e - b >= kStep && std::string_view(s.data() + e - kStep, kStep) == kEightSpaces) e -= kStep;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Fixed-width single-byte text (Windows-1252), padded with spaces on the right.
template <std::size_t N>
struct Text {
    std::array<char, N> bytes;
    Text() { bytes.fill(' '); }
    Text(std::string_view s) { set(s); }  // NOLINT(google-explicit-constructor)
    // Stores s cut to the width and padded with spaces.
    void set(std::string_view s) {
        bytes.fill(' ');
        std::memcpy(bytes.data(), s.data(), s.size() < N ? s.size() : N);
    }
    Text& operator=(std::string_view s) { set(s); return *this; }
    // The stored bytes with their padding.
    std::string raw() const { return std::string(bytes.data(), N); }
    // The text with blanks removed from both ends (single-byte, as stored).
    std::string str() const { return std::string(trimmedView(std::string_view(bytes.data(), N))); }
    bool blank() const { return str().empty(); }
    friend bool operator==(const Text& a, const Text& b) { return a.bytes == b.bytes; }
    static constexpr std::size_t size() { return N; }
};

template <class T> struct IsText : std::false_type {};
template <std::size_t N> struct IsText<Text<N>> : std::true_type {};
template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

// Types whose in-memory bytes are their encoded bytes (on a little-endian
// host): numbers, the fixed-size wrappers, texts and arrays of these. An
// array of them is read and written with one copy.
template <class T>
inline constexpr bool kFlatField = std::is_arithmetic_v<T> || std::is_same_v<T, Boolean16> ||
                                   std::is_same_v<T, Currency> || std::is_same_v<T, Date> || IsText<T>::value;
template <class T, std::size_t N>
inline constexpr bool kFlatField<std::array<T, N>> = kFlatField<T> && sizeof(std::array<T, N>) == N * sizeof(T);
static_assert(sizeof(Boolean16) == 2 && sizeof(Currency) == 8 && sizeof(Date) == 8 && sizeof(Text<40>) == 40);

namespace codec {

// Visitors used by the codec. Each handles every field type, recursing into
// arrays and sub-records (anything with a fields() member).
struct Sizer {
    std::size_t n = 0;
    template <class T> void operator()(const char* /*name*/, T& v) { visit(v); }
    template <class T> void visit(T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsText<U>::value) n += U::size();
        else if constexpr (IsStdArray<U>::value && kFlatField<U>) n += sizeof(U);
        else if constexpr (IsStdArray<U>::value) { for (auto& e : v) visit(e); }
        else if constexpr (std::is_same_v<U, Boolean16>) n += 2;
        else if constexpr (std::is_same_v<U, Currency>) n += 8;
        else if constexpr (std::is_same_v<U, Date>) n += 8;
        else if constexpr (std::is_arithmetic_v<U>) n += sizeof(U);
        else v.fields(*this);
    }
};

struct Writer {
    unsigned char* p;
    template <class T> void operator()(const char* /*name*/, T& v) { visit(v); }
    template <class T> void visit(T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsText<U>::value) { std::memcpy(p, v.bytes.data(), U::size()); p += U::size(); }
        else if constexpr (IsStdArray<U>::value && kFlatField<U>) { std::memcpy(p, static_cast<const void*>(v.data()), sizeof(U)); p += sizeof(U); }
        else if constexpr (IsStdArray<U>::value) { for (auto& e : v) visit(e); }
        else if constexpr (std::is_same_v<U, Boolean16>) put(v.raw);
        else if constexpr (std::is_same_v<U, Currency>) put(v.raw);
        else if constexpr (std::is_same_v<U, Date>) put(v.serial);
        else if constexpr (std::is_arithmetic_v<U>) put(v);
        else v.fields(*this);
    }
    template <class S> void put(S v) {
        // Little-endian host assumed (x86-64 / AArch64); the static_assert below guards it.
        std::memcpy(p, &v, sizeof v);
        p += sizeof v;
    }
};

struct Reader {
    const unsigned char* p;
    template <class T> void operator()(const char* /*name*/, T& v) { visit(v); }
    template <class T> void visit(T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsText<U>::value) { std::memcpy(v.bytes.data(), p, U::size()); p += U::size(); }
        else if constexpr (IsStdArray<U>::value && kFlatField<U>) { std::memcpy(static_cast<void*>(v.data()), p, sizeof(U)); p += sizeof(U); }
        else if constexpr (IsStdArray<U>::value) { for (auto& e : v) visit(e); }
        else if constexpr (std::is_same_v<U, Boolean16>) get(v.raw);
        else if constexpr (std::is_same_v<U, Currency>) get(v.raw);
        else if constexpr (std::is_same_v<U, Date>) get(v.serial);
        else if constexpr (std::is_arithmetic_v<U>) get(v);
        else v.fields(*this);
    }
    template <class S> void get(S& v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    }
};

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

}  // namespace codec

// Encoded size of a record kind, computed from its field declarations.
template <class R>
std::size_t encodedSize() {
    R r{};
    codec::Sizer s;
    r.fields(s);
    return s.n;
}

// Byte offset of a top-level field by its declared name, -1 when absent.
namespace codec {
struct OffsetFinder {
    std::string_view want;
    long found = -1;
    Sizer size;
    template <class T> void operator()(const char* n, T& v) {
        if (found < 0 && want == n) found = static_cast<long>(size.n);
        size.visit(v);
    }
};
}  // namespace codec

template <class R>
long fieldOffset(std::string_view name) {
    R r{};
    codec::OffsetFinder fd;
    fd.want = name;
    r.fields(fd);
    return fd.found;
}

template <class R>
void encodeRecord(const R& r, unsigned char* out) {
    codec::Writer w{out};
    const_cast<R&>(r).fields(w);
}

template <class R>
void decodeRecord(R& r, const unsigned char* in) {
    codec::Reader rd{in};
    r.fields(rd);
}

}  // namespace vm
