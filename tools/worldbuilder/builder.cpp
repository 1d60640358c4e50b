/*
 * Turns a directory of source tables into the byte images of the world's record files, gathering
 * every problem as a "file:line: field: message" string instead of stopping at the first.
 * forEachWorldFile hands the Builder each record type with its base name; the Builder reads
 * base.tsv or base.json, starts each record zeroed with its dates set to "not set", fills it
 * through the record's fields() visitor, checks or assigns its id, and encodes all records at the
 * fixed length into base.gam. Parsing helpers throw BadValue, which the row and JSON assigners
 * catch per field and turn into messages. The Builder shares its error list, output map and set of
 * consumed sources across all kinds. buildWorld then adds empty.gam, reports unused sources, and
 * returns the files only when no error was found.
 */
#include "tools/worldbuilder/builder.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/worldcheck.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A value that cannot be stored; the caller adds where it came from.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A type counts as a record when fields() can be called on it with a vm::codec::Sizer; overload
// resolution prefers the int overload, which exists only when that call compiles.
template <class T> struct IsRecordLike {
    template <class U> static auto test(int) -> decltype(std::declval<U&>().fields(std::declval<vm::codec::Sizer&>()), std::true_type{});
    template <class U> static std::false_type test(...);
    static constexpr bool value = decltype(test<T>(0))::value;
};

template <class T> struct IsRecordArray : std::false_type {};
// Only arrays whose elements are records match, and they are addressed per element
// ("subs.0.field"); arrays of scalars stay single cells.
template <class T, std::size_t N> struct IsRecordArray<std::array<T, N>> : std::bool_constant<IsRecordLike<T>::value> {};

template <class T>
std::string rangeOf() {
    // For int16_t this gives "-32768 to 32767", used only in messages.
    return std::to_string(static_cast<long long>(std::numeric_limits<T>::min())) + " to " +
           std::to_string(static_cast<long long>(std::numeric_limits<T>::max()));
}

template <class T>
T parseInteger(const std::string& text) {
    long long v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading '-' but no '+' and no surrounding spaces, so "+5" and " 5" are
    // both "not a whole number".
    auto [p, ec] = std::from_chars(first, last, v);
    // Digits too many for long long fill the whole text yet overflow; this tells them apart from
    // garbage, so "99999999999999999999" reads as out of range.
    if (ec == std::errc::result_out_of_range && p == last) throw BadValue(text + " is out of range " + rangeOf<T>());
    if (ec != std::errc() || p != last) throw BadValue("\"" + text + "\" is not a whole number");
    // Range check against the field type: "70000" parses as a long long but is refused for an
    // int16_t.
    if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        v > static_cast<long long>(std::numeric_limits<T>::max()))
        throw BadValue(text + " is out of range " + rangeOf<T>());
    return static_cast<T>(v);
}

double parseDecimal(const std::string& text) {
    std::size_t used = 0;
    double v = 0;
    try {
        // stod skips leading whitespace and counts it in `used`, so " 1.5" passes while "1.5 "
        // does not; it also reads "inf" and "nan", which fittedDecimal refuses.
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        // Both invalid_argument and out_of_range land here, so "1e999" is reported as not a
        // number.
        used = 0;
    }
    // The empty check is needed because stod throws on "", leaving used == 0 == size, which would
    // otherwise pass.
    if (used != text.size() || text.empty()) throw BadValue("\"" + text + "\" is not a number");
    return v;
}

// A number as a floating-point field of type U holds it: one too large for
// the field would be stored as infinity.
template <class U>
U fittedDecimal(double v, const std::string& text) {
    // NaN fails isfinite as well; for a float field, 1e39 exceeds its maximum and is refused
    // rather than stored as infinity.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<U>::max()))
        throw BadValue(text + " is too large for the field (at most " +
                       std::to_string(static_cast<double>(std::numeric_limits<U>::max())) + ")");
    return static_cast<U>(v);
}

// The shortest text that reads back as the number: how a JSON number is
// checked as an amount or named in a message.
std::string numberText(double v) {
    // to_chars without a precision writes the shortest round-tripping form, so 0.1 becomes "0.1",
    // not its long binary expansion.
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("?");
}

// Exact decimal to ten-thousandths: "1234.5" -> 12345000.
std::int64_t parseCurrency(const std::string& text) {
    // Worked case: "-0.05" sets neg, whole "0", frac "05", padded to "0500", giving 500 and then
    // -500.
    std::string s = text;
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    auto dot = s.find('.');
    std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    // ".5" (empty whole), "1e3", "1.23456" and "--1" are all refused; capping the whole part at 14
    // digits keeps whole * 10000 inside int64_t.
    if (whole.empty() || frac.size() > 4 || whole.find_first_not_of("0123456789") != std::string::npos ||
        frac.find_first_not_of("0123456789") != std::string::npos || whole.size() > 14)
        throw BadValue("\"" + text + "\" is not an amount with at most four decimals");
    // Pads the fraction to four digits, so "1.5" gives 1 * 10000 + 5000 = 15000.
    frac.resize(4, '0');
    std::int64_t v = std::stoll(whole) * 10000 + std::stoll(frac);
    return neg ? -v : v;
}

vm::Date parseDate(const std::string& text) {
    // An empty text is the "not set" date, the same value ClearDates puts in.
    if (text.empty()) return vm::notSetDate();
    int y = 0, m = 0, d = 0;
    char extra = 0;
    // %c catches anything after the day, making the count 4; the length test refuses short forms
    // such as "2024-1-05", which sscanf reads as three numbers.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || text.size() != 10)
        throw BadValue("\"" + text + "\" is not a date of the form yyyy-mm-dd");
    // Years before 1800 are refused, and the day is checked against vm::daysInMonth, so day 31 of
    // a 30-day month fails.
    if (y < 1800 || m < 1 || m > 12 || d < 1 || d > vm::daysInMonth(y, m))
        throw BadValue("\"" + text + "\" is not a day of the calendar");
    return vm::dateSerial(y, m, d);
}

bool parseBoolean(const std::string& text) {
    // "-1" counts as true alongside "1" and "true"; anything else, such as "yes", is refused.
    if (text == "1" || text == "-1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    throw BadValue("\"" + text + "\" is not 1 or 0");
}

template <std::size_t N>
void setText(vm::Text<N>& t, const std::string& utf8) {
    // A character Windows-1252 cannot hold does not survive the round trip back to UTF-8, which is
    // how it is detected.
    std::string bytes = vm::utf8ToCp1252(utf8);
    if (vm::cp1252ToUtf8(bytes) != utf8) throw BadValue("\"" + utf8 + "\" holds a character Windows-1252 cannot store");
    // Width is measured in Windows-1252 bytes, one per character, so "café" counts 4 although its
    // UTF-8 takes 5.
    if (bytes.size() > N)
        throw BadValue("\"" + utf8 + "\" is " + std::to_string(bytes.size()) + " characters, wider than " +
                       std::to_string(N));
    t.set(bytes);
}

// Assigns a scalar field from the text of a table cell.
template <class T>
void assignScalar(T& v, const std::string& text) {
    using U = std::remove_cv_t<T>;
    // The special types are tested before the generic floating and integral branches; a type
    // matching none stops compilation at the static_assert.
    if constexpr (vm::IsText<U>::value) setText(v, text);
    else if constexpr (std::is_same_v<U, vm::Boolean16>) v = parseBoolean(text);
    else if constexpr (std::is_same_v<U, vm::Currency>) v = vm::Currency::fromRaw(parseCurrency(text));
    else if constexpr (std::is_same_v<U, vm::Date>) v = parseDate(text);
    else if constexpr (std::is_floating_point_v<U>) v = fittedDecimal<U>(parseDecimal(text), text);
    else if constexpr (std::is_integral_v<U>) v = parseInteger<U>(text);
    else static_assert(sizeof(U) == 0, "not a scalar field");
}

// Every leaf of an array field, first index fastest.
template <class T, class F>
void forEachLeaf(T& v, F&& f) {
    using U = std::remove_cv_t<T>;
    // Nested arrays are walked element by element, so a 2×3 array yields [0][0], [0][1], [0][2],
    // [1][0], and so on.
    if constexpr (vm::IsStdArray<U>::value) {
        for (auto& e : v) forEachLeaf(e, f);
    } else {
        f(v);
    }
}

// Sets every Date of a record to 1 January 1900 (the "not set" value) before
// the sources fill it, so an omitted date means "not set" and not 30 Dec 1899.
struct ClearDates {
    // Called by fields() with each name and value; recursing into arrays and sub-records clears
    // dates at any depth, and other types are left as they are.
    template <class T> void operator()(const char*, T& v) { visit(v); }
    template <class T> void visit(T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<U, vm::Date>) v = vm::notSetDate();
        else if constexpr (vm::IsStdArray<U>::value) { for (auto& e : v) visit(e); }
        else if constexpr (IsRecordLike<U>::value) v.fields(*this);
    }
};

// ---- tables ------------------------------------------------------------------

// Fills one record from a row of named cells. Sub-record fields are named
// "sub.field" and "subs.k.field" (k from 0); an array is one cell whose
// elements are separated by ";" (missing trailing elements stay 0 / blank).
struct RowAssigner {
    // The row's cells by column name; each sub-assigner points at the same row.
    const std::map<std::string, std::string>& row;
    // Column names that matched a field, shared by every sub-assigner and across rows.
    std::set<std::string>& used;
    std::string prefix;
    std::vector<std::string>& errors;
    // The source position, "data/name.tsv:12", prefixed to each message.
    std::string where;

    template <class T> void operator()(const char* name, T& v) { visit(prefix + name, v); }

    template <class T> void visit(const std::string& key, T& v) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsRecordLike<U>::value) {
            // A sub-record field named "sub" gives its own fields the prefix "sub.".
            RowAssigner sub{row, used, key + ".", errors, where};
            v.fields(sub);
        } else if constexpr (IsRecordArray<U>::value) {
            for (std::size_t k = 0; k < v.size(); ++k) {
                // Element k of an array of records takes the prefix "subs.k.", so element 0 reads
                // columns like "subs.0.field".
                RowAssigner sub{row, used, key + "." + std::to_string(k) + ".", errors, where};
                v[k].fields(sub);
            }
        } else {
            auto it = row.find(key);
            // A missing column leaves the field at its default: zero, blank, or the cleared date.
            if (it == row.end()) return;
            // Marked as used before the empty-cell check, so a blank column still counts as naming
            // a field; the header probe in fromTsv depends on this.
            used.insert(key);
            // Scalar cells are not trimmed; only the parts of an array cell are.
            const std::string cell = it->second;
            if (cell.empty()) return;
            try {
                if constexpr (vm::IsStdArray<U>::value) {
                    std::vector<std::string> parts;
                    std::stringstream ss(cell);
                    std::string part;
                    while (std::getline(ss, part, ';')) parts.push_back(vm::trimmed(part));
                    std::size_t i = 0;
                    forEachLeaf(v, [&](auto& leaf) {
                        if (i < parts.size() && !parts[i].empty()) assignScalar(leaf, parts[i]);
                        ++i;
                    });
                    // After the walk i equals the leaf count, so 4 parts for a 3-element array
                    // report "4 elements given, the field holds 3"; the first three are already
                    // assigned.
                    if (parts.size() > i)
                        throw BadValue(std::to_string(parts.size()) + " elements given, the field holds " + std::to_string(i));
                } else {
                    assignScalar(v, cell);
                }
            } catch (const BadValue& e) {
                // The message is collected and the remaining fields of the row still get filled.
                errors.push_back(where + ": " + key + ": " + e.what());
            }
        }
    }
};

// The first non-comment line is the header; rows keep their file line numbers so messages point at
// the source.
struct TsvTable {
    std::vector<std::string> header;
    int headerLine = 0;
    std::vector<std::pair<int, std::vector<std::string>>> rows;  // line number, cells
};

// Always returns at least one cell: "a\t\tb" gives "a", "", "b", and a trailing tab adds an empty
// last cell.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    // Strips a carriage return left before a tab, which the line-level strip in readTsv cannot
    // reach.
    for (auto& c : cells)
        if (!c.empty() && c.back() == '\r') c.pop_back();
    return cells;
}

TsvTable readTsv(const fs::path& path) {
    // Binary mode keeps carriage returns, which are removed by hand so both line endings read
    // alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    TsvTable t;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before skipping, so blank and '#' lines still advance the numbers used in
        // messages.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (t.header.empty()) {
            t.header = splitTabs(line);
            t.headerLine = lineNo;
            for (auto& h : t.header) h = vm::trimmed(h);
        } else {
            t.rows.emplace_back(lineNo, splitTabs(line));
        }
    }
    return t;
}

// ---- JSON --------------------------------------------------------------------

// Where the values of a JSON array of records stand: the line each record
// starts on, and the line of each value by its field path
// ("departments.0.rating"). The text has already been parsed, so the scan
// only follows its structure.
struct JsonLines {
    // The line on which record i starts, indexed like the document array.
    std::vector<int> record;
    // For record i, the line of each value by its dotted path; the record itself has no entry
    // under "".
    std::vector<std::map<std::string, int>> field;

    // The line of a field of record i (from 0), or of the record itself.
    int of(std::size_t i, const std::string& path) const {
        // An index past the scanned records gives 0; a path never recorded, such as "", falls back
        // to the record's own line.
        if (i >= record.size()) return 0;
        auto it = field[i].find(path);
        return it != field[i].end() ? it->second : record[i];
    }
};

// No record nests deeper than a handful of levels (an array in an object in
// the array of records).
constexpr int kMaxJsonNesting = 32;

// The line where the text first opens more than `limit` arrays and objects
// within one another (strings skipped), or 0 when it never does.
int lineBeyondNesting(const std::string& text, int limit) {
    // Newlines inside strings are counted too, so the returned line matches the file's raw lines.
    int depth = 0, line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 32, the 33rd open bracket still unclosed returns the line it stands on.
            if (++depth > limit) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// Follows text that nlohmann already parsed and does no validation; it keeps only a reference to
// the text, which must outlive it.
class JsonLineScanner {
public:
    explicit JsonLineScanner(const std::string& text) : s_(text) {}

    JsonLines scan() {
        space();
        // A non-array text yields no lines; fromJson has already refused such a document.
        if (at() != '[') return std::move(out_);
        ++i_;
        space();
        while (i_ < s_.size() && at() != ']') {
            // space() has just run, so line_ is the line of the element's first character.
            out_.record.push_back(line_);
            out_.field.emplace_back();
            value(out_.field.size() - 1, "");
            space();
            if (at() == ',') ++i_;
            space();
        }
        return std::move(out_);
    }

private:
    char at() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    void space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) {
            if (s_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    // Returns the raw contents with escapes undecoded; a key written with an escape then never
    // matches the parsed key's path, and `of` falls back to the record's line.
    std::string string() {
        std::string text;
        ++i_;  // the opening quote
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') text += s_[i_++];
            if (i_ < s_.size()) text += s_[i_++];
        }
        ++i_;
        return text;
    }
    static std::string joined(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }
    // Records the path before reading the value, with the line of its first character; emplace
    // keeps the first entry if a path repeats.
    void value(std::size_t rec, const std::string& path) {
        space();
        if (!path.empty()) out_.field[rec].emplace(path, line_);
        const char c = at();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i_;
            space();
            for (std::size_t k = 0; i_ < s_.size() && at() != close; ++k) {
                if (c == '{') {
                    const std::string key = string();
                    space();
                    // Skips the colon blindly, which holds only because the text is known to be
                    // valid JSON.
                    ++i_;  // the colon
                    value(rec, joined(path, key));
                } else {
                    value(rec, joined(path, std::to_string(k)));
                }
                space();
                if (at() == ',') ++i_;
                space();
            }
            ++i_;
        } else if (c == '"') {
            string();
        } else {
            while (i_ < s_.size() && !std::strchr(",]} \t\r\n", s_[i_])) ++i_;
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
    int line_ = 1;
    JsonLines out_;
};

// Fills one record (or sub-record) from a JSON object; `prefix` is the path of
// the sub-record ("departments.0.").
struct JsonAssigner {
    // The object being read, and for a sub-record the nested object rather than the whole record.
    const json& obj;
    std::vector<std::string>& errors;
    const std::string& file;
    const JsonLines& lines;
    // The record's index in the document, used only to look up lines for messages.
    std::size_t record;
    std::string prefix;
    // Every field name the record visited, present in the object or not, against which
    // reportUnknown checks the keys.
    std::set<std::string> known;

    void report(const std::string& path, const std::string& message) {
        // The line is that of the offending value when the scanner recorded its path, and the
        // record's start otherwise.
        errors.push_back(file + ":" + std::to_string(lines.of(record, path)) + ": " + path + ": " + message);
    }

    template <class T> void operator()(const char* name, T& v) {
        // Inserted before the presence test, so an absent field still counts as known.
        known.insert(name);
        auto it = obj.find(name);
        if (it == obj.end()) return;
        // The full dotted path, such as "departments.0.rating", names the field in messages and
        // line lookups.
        assign(v, *it, prefix + name);
    }

    template <class T> void assign(T& v, const json& j, const std::string& path) {
        // Catching per value lets one bad value be reported while the remaining fields are still
        // read.
        try {
            assignValue(v, j, path);
        } catch (const BadValue& e) {
            report(path, e.what());
        }
    }

    template <class T> void assignValue(T& v, const json& j, const std::string& path) {
        using U = std::remove_cv_t<T>;
        if constexpr (IsRecordLike<U>::value) {
            if (!j.is_object()) throw BadValue("an object is expected");
            // The sub-assigner shares the error list and record index, so its messages carry full
            // paths and correct lines.
            JsonAssigner sub{j, errors, file, lines, record, path + ".", {}};
            v.fields(sub);
            sub.reportUnknown();
        } else if constexpr (vm::IsStdArray<U>::value) {
            if (!j.is_array()) throw BadValue("an array is expected");
            // Fewer elements leave the rest at their defaults; each element goes through assign,
            // so an error names e.g. "scores.2".
            if (j.size() > v.size())
                throw BadValue(std::to_string(j.size()) + " elements given, the field holds " + std::to_string(v.size()));
            for (std::size_t k = 0; k < j.size(); ++k) assign(v[k], j[k], path + "." + std::to_string(k));
        } else if constexpr (vm::IsText<U>::value) {
            if (!j.is_string()) throw BadValue("a string is expected");
            setText(v, j.get<std::string>());
        } else if constexpr (std::is_same_v<U, vm::Boolean16>) {
            // Integers go through parseBoolean as text, so 1, 0 and -1 are accepted and 2 or 1.0
            // are refused.
            if (j.is_boolean()) v = j.get<bool>();
            else if (j.is_number_integer()) v = parseBoolean(j.dump());
            else throw BadValue("true or false is expected");
        } else if constexpr (std::is_same_v<U, vm::Date>) {
            // A number would be taken as a day count nobody can check.
            if (!j.is_string()) throw BadValue("a date yyyy-mm-dd is expected, as a string");
            v = parseDate(j.get<std::string>());
        } else if constexpr (std::is_same_v<U, vm::Currency>) {
            // A string is taken exactly; integer 12 gives "12", which is 120000; a float goes
            // through numberText, so 12.345 gives 123450 and 1e21 ("1e+21") is refused.
            if (j.is_string()) v = vm::Currency::fromRaw(parseCurrency(j.get<std::string>()));
            else if (j.is_number_integer()) v = vm::Currency::fromRaw(parseCurrency(j.dump()));
            else if (j.is_number()) v = vm::Currency::fromRaw(parseCurrency(numberText(j.get<double>())));
            else throw BadValue("an amount is expected");
        } else if constexpr (std::is_floating_point_v<U>) {
            if (!j.is_number() || j.is_boolean()) throw BadValue("a number is expected");
            // j.dump() is used only to name the value in a message.
            v = fittedDecimal<U>(j.get<double>(), j.dump());
        } else if constexpr (std::is_integral_v<U>) {
            if (!j.is_number_integer()) throw BadValue("a whole number is expected, not " + j.dump());
            // The dumped text goes through the range check, so 300 in a uint8_t reports "out of
            // range 0 to 255" and an integer beyond long long reads as out of range.
            v = parseInteger<U>(j.dump());
        } else {
            static_assert(sizeof(U) == 0, "unhandled field type");
        }
    }

    void reportUnknown() {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!known.count(it.key()) && !it.key().starts_with("#")) report(prefix + it.key(), "no such field");
    }
};

// ---- kinds ---------------------------------------------------------------------

template <class R>
bool hasIdField() {
    // A non-negative offset for the name "id" is taken to mean the record has such a field.
    return vm::fieldOffset<R>("id") >= 0;
}

// Reads field "id" of any integer type.
struct IdAccess {
    // The id as read, after any assignment.
    long value = 0;
    // When set, the id field is first overwritten with `assign`.
    bool set = false;
    long assign = 0;
    template <class T> void operator()(const char* name, T& v) {
        using U = std::remove_cv_t<T>;
        // Only an integral field named "id" is touched; any other id leaves value at 0.
        if constexpr (std::is_integral_v<U>) {
            if (std::string_view(name) == "id") {
                if (set) v = static_cast<U>(assign);
                value = v;
            }
        }
    }
};

struct Builder {
    fs::path sourceDir;
    std::vector<std::string> errors;
    // One entry per world file, keyed "base.gam".
    std::map<std::string, std::vector<unsigned char>> output;  // file name -> bytes
    // Source file names read by some kind; buildWorld reports any other .tsv or .json.
    std::set<std::string> consumed;                             // source files used

    template <class R>
    void operator()(std::string_view baseView) {
        const std::string base(baseView);
        static_assert(R::kLength > 0);
        // A layout that does not encode to the declared kLength stops this kind before any source
        // is read, and no .gam is written for it.
        if (vm::encodedSize<R>() != static_cast<std::size_t>(R::kLength)) {
            errors.push_back(base + ": record layout is " + std::to_string(vm::encodedSize<R>()) + " bytes, not " +
                             std::to_string(R::kLength));
            return;
        }
        const fs::path tsv = sourceDir / (base + ".tsv");
        const fs::path js = sourceDir / (base + ".json");
        std::vector<R> records;
        if (fs::exists(tsv) && fs::exists(js)) {
            errors.push_back(base + ": both " + base + ".tsv and " + base + ".json exist; keep one");
            return;
        }
        // When neither source exists, records stays empty and a zero-byte .gam is written.
        if (fs::exists(tsv)) {
            consumed.insert(tsv.filename().string());
            fromTsv(tsv, records);
        } else if (fs::exists(js)) {
            consumed.insert(js.filename().string());
            fromJson(js, records);
        }
        // Records are laid end to end: 3 records of 40 bytes give 120 bytes, with record 2 at
        // offset 80.
        std::vector<unsigned char> bytes(records.size() * static_cast<std::size_t>(R::kLength));
        for (std::size_t i = 0; i < records.size(); ++i)
            vm::encodeRecord(records[i], bytes.data() + i * static_cast<std::size_t>(R::kLength));
        output[base + ".gam"] = std::move(bytes);
    }

    template <class R>
    void finishRecord(R& r, std::size_t number, bool idGiven, const std::string& where) {
        // Records without an id field are neither numbered nor checked.
        if (!hasIdField<R>()) return;
        IdAccess id;
        // An omitted id takes the record number; a given one must equal it.
        if (!idGiven) {
            id.set = true;
            id.assign = static_cast<long>(number);
        }
        r.fields(id);
        // Numbers count only records kept, from 1, so a third kept row with id 5 reports "id: 5 is
        // not the record number 3".
        if (id.value != static_cast<long>(number))
            errors.push_back(where + ": id: " + std::to_string(id.value) + " is not the record number " +
                             std::to_string(number));
    }

    template <class R>
    void fromTsv(const fs::path& path, std::vector<R>& records) {
        TsvTable t;
        try {
            t = readTsv(path);
        } catch (const std::exception& e) {
            // An unreadable file gives one message and no records.
            errors.push_back(e.what());
            return;
        }
        const std::string file = "data/" + path.filename().string();
        if (t.header.empty() || t.rows.empty()) {
            noRecords(file, t.header.empty() ? 1 : t.headerLine);
            return;
        }
        const std::string headerAt = file + ":" + std::to_string(t.headerLine) + ": ";
        std::set<std::string> seen;
        for (const auto& h : t.header)
            if (!seen.insert(h).second) errors.push_back(headerAt + h + ": the column appears twice");
        std::set<std::string> usedColumns;
        for (const auto& [lineNo, cells] : t.rows) {
            const std::string where = file + ":" + std::to_string(lineNo);
            // A short row would leave its last fields blank without a word.
            if (cells.size() != t.header.size()) {
                const std::string counts = "the row has " + std::to_string(cells.size()) + " cells, the header names " +
                                           std::to_string(t.header.size());
                // A short row is reported at the first column it lacks; either way the row is
                // skipped and does not take a record number.
                if (cells.size() < t.header.size())
                    errors.push_back(where + ": " + t.header[cells.size()] + ": missing (" + counts + ")");
                else
                    errors.push_back(where + ": " + counts);
                continue;
            }
            std::map<std::string, std::string> row;
            for (std::size_t i = 0; i < t.header.size(); ++i) row[t.header[i]] = cells[i];
            R r{};
            ClearDates clear;
            // Dates are cleared before the cells are assigned so an omitted date stays "not set".
            r.fields(clear);
            RowAssigner a{row, usedColumns, "", errors, where};
            r.fields(a);
            // A present but blank id cell counts as not given, so the record number is assigned.
            const bool idGiven = row.count("id") && !row["id"].empty();
            records.push_back(r);
            finishRecord(records.back(), records.size(), idGiven, where);
        }
        // A column that names no field would silently be ignored: refuse it.
        R probe{};
        std::map<std::string, std::string> all;
        // Every header column with an empty value: RowAssigner marks each matched column known but
        // assigns nothing, so only the column names are checked.
        for (const auto& h : t.header) all[h] = "";
        std::set<std::string> known;
        RowAssigner a{all, known, "", errors, file};
        probe.fields(a);
        for (const auto& h : t.header)
            if (!known.count(h)) errors.push_back(headerAt + h + ": no such field");
    }

    template <class R>
    void fromJson(const fs::path& path, std::vector<R>& records) {
        const std::string file = "data/" + path.filename().string();
        std::string text;
        json doc;
        try {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error("cannot be read");
            // The whole text is kept, both for parsing and for the line scanner.
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Reading and following a value goes down one level a nesting:
            // a source nested deeper than any record is refused unread.
            if (const int line = lineBeyondNesting(text, kMaxJsonNesting)) {
                errors.push_back(file + ":" + std::to_string(line) + ": nested more than " +
                                 std::to_string(kMaxJsonNesting) + " levels deep");
                return;
            }
            // Parse errors arrive as exceptions and are reported as one message for the file.
            doc = json::parse(text);
        } catch (const std::exception& e) {
            errors.push_back(file + ": " + e.what());
            return;
        }
        if (!doc.is_array()) {
            errors.push_back(file + ":1: the file must hold an array of records");
            return;
        }
        // An empty array is reported but the build goes on, leaving this kind's .gam empty.
        if (doc.empty()) noRecords(file, 1);
        const JsonLines lines = JsonLineScanner(text).scan();
        for (std::size_t i = 0; i < doc.size(); ++i) {
            // Messages for a record point at the line where the record opens.
            const std::string where = file + ":" + std::to_string(lines.of(i, ""));
            if (!doc[i].is_object()) {
                errors.push_back(where + ": an object is expected");
                continue;
            }
            R r{};
            ClearDates clear;
            r.fields(clear);
            JsonAssigner a{doc[i], errors, file, lines, i, "", {}};
            r.fields(a);
            a.reportUnknown();
            records.push_back(r);
            // An "id" key counts as given even when its value is null; its assignment then fails
            // with "a whole number is expected".
            finishRecord(records.back(), records.size(), doc[i].contains("id"), where);
        }
    }

    // A source with no records: a file that ships empty has no source, so an
    // empty one is a source emptied by mistake.
    void noRecords(const std::string& file, int line) {
        errors.push_back(file + ":" + std::to_string(line) +
                         ": holds no records (a file that ships empty has no source)");
    }
};

}  // namespace

namespace vm {

BuiltWorld buildWorld(const fs::path& sourceDir) {
    Builder b;
    b.sourceDir = sourceDir;
    // Each kind reads its source and stores its .gam, or records its errors.
    forEachWorldFile(b);
    // empty.gam is the template of year and scratch files: always zero bytes.
    for (const char* ext : {".tsv", ".json"})
        if (fs::exists(b.sourceDir / (std::string("empty") + ext)))
            b.errors.push_back(std::string("data/empty") + ext + ":1: empty.gam has no records");
    // Written unconditionally as zero bytes, even when an empty source was reported.
    b.output["empty.gam"] = {};
    // A source that names no file of the world would be lost without a word.
    std::error_code ec;
    // The error_code form ends the scan quietly if the directory cannot be listed, instead of
    // throwing.
    for (fs::directory_iterator it(b.sourceDir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        const auto ext = it->path().extension().string();
        // Only regular .tsv or .json files that no kind read are flagged; names starting with
        // "empty." were handled above.
        if (it->is_regular_file() && (ext == ".tsv" || ext == ".json") && !b.consumed.count(name) &&
            !name.starts_with("empty."))
            b.errors.push_back("data/" + name + ":1: no file of the world is called " + it->path().stem().string());
    }
    BuiltWorld out;
    out.errors = std::move(b.errors);
    // Any single error withholds every file, so nothing partial is produced.
    if (out.errors.empty()) out.files = std::move(b.output);
    return out;
}

}  // namespace vm
