/*
 * Checks that the numbers, money and dates stored in a saved file's records lie within each
 * field's range, raising DataError that names the record and field of the first value outside.
 * Each kind's table of Range entries is turned once, by walking a default record's fields with
 * RunFinder, into Runs: stretches of elements of one type and range at fixed offsets in a record.
 * checkFieldRanges picks a kind's Runs by the file's base name and tests each run over all records
 * with checkColumn. eventActorFault separately tests one event actor against limits partly given
 * by its caller.
 */
#include "recordstore/fieldranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/records.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// How an element of a field is stored, which decides how it is compared.
enum class Leaf : unsigned char { Byte, Integer, Long, Single, Money, Day };

// Bytes per element; add uses it to tell whether an element lies straight after a run.
constexpr long widthOf(Leaf leaf) {
    switch (leaf) {
        case Leaf::Byte: return 1;
        case Leaf::Integer: return 2;
        case Leaf::Long:
        case Leaf::Single: return 4;
        case Leaf::Money:
        case Leaf::Day: return 8;
    }
    return 0;
}

// Maps a stored type to its Leaf; any other type fails to compile.
template <class T>
constexpr Leaf leafOf() {
    if constexpr (std::is_same_v<T, Byte>) return Leaf::Byte;
    else if constexpr (std::is_same_v<T, Integer>) return Leaf::Integer;
    else if constexpr (std::is_same_v<T, Long>) return Leaf::Long;
    else if constexpr (std::is_same_v<T, Single>) return Leaf::Single;
    else if constexpr (std::is_same_v<T, Currency>) return Leaf::Money;
    else {
        static_assert(std::is_same_v<T, Date>, "a field with a range is a number, money or a date");
        return Leaf::Day;
    }
}

// Whether collect takes a type as one element, rather than as an array to walk or a record with
// fields of its own.
template <class T>
constexpr bool kLeafType = std::is_same_v<T, Byte> || std::is_same_v<T, Integer> || std::is_same_v<T, Long> ||
                           std::is_same_v<T, Single> || std::is_same_v<T, Currency> || std::is_same_v<T, Date>;

// A field's range as the tables below give it: whole numbers, real numbers
// and money (in pounds) from lo to hi; a date keeps to the game's span.
struct Range {
    const char* field;  // a field, or a field of each sub-record ("departments.rating")
    // Both are 0 for a date: Limits<double> ignores them and uses the game's span.
    long long lo = 0, hi = 0;
};

// Elements of the same type and range that stand one after another in a
// record: one field's, or several fields' in turn.
struct Run {
    Leaf leaf;
    // Byte offset of the first element within a record.
    long offset;
    // Number of elements, one after another, each widthOf(leaf) bytes.
    long count;
    long long lo, hi;
    std::vector<std::pair<long, const char*>> fields;  // each field's first offset and name, in order

    // The last field whose first offset is at or before the given one, so an element inside a
    // merged run is named by its own field: with fields {(10, a), (14, b)}, an offset of 16 gives
    // b.
    const char* fieldAt(long at) const {
        const char* name = fields.front().second;
        for (const auto& [from, field] : fields)
            if (from <= at) name = field;
        return name;
    }
};
using Runs = std::vector<Run>;

// Finds where the elements of a field named by a path lie in a record.
struct RunFinder {
    // The part of the range's field path still to match at this level.
    std::string_view path;
    const Range* range;
    // Offset of the record or sub-record being walked, added to every field's offset within it.
    long base;
    Runs* out;
    bool* found;
    // Running size of the fields visited so far, which gives the next field's offset.
    codec::Sizer size{};

    // Called by fields() for each member in order. When the path's first part equals the member's
    // name, the rest after the dot (empty when there is none) is passed on. The sizer then steps
    // past the member whether or not it matched.
    template <class T> void operator()(const char* name, T& v) {
        const long at = base + static_cast<long>(size.n);
        const auto dot = path.find('.');
        if (path.substr(0, dot) == name) collect(v, at, dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1));
        size.visit(v);
    }
    template <class T> void collect(T& v, long at, std::string_view rest) {
        using U = std::remove_cv_t<T>;
        // Each element of an array is taken at its own stride, measured from the first element's
        // size.
        if constexpr (IsStdArray<U>::value) {
            codec::Sizer one;
            one.visit(v[0]);
            for (std::size_t i = 0; i < v.size(); ++i) collect(v[i], at + static_cast<long>(i * one.n), rest);
        } else if constexpr (kLeafType<U>) {
            add(leafOf<U>(), at);
        } else if constexpr (requires { v.fields(*this); }) {
            // A finder for the sub-record starts its size at zero with its base at the
            // sub-record's offset, so nested offsets add up.
            RunFinder sub{rest, range, at, out, found};
            v.fields(sub);
        }
    }
    // Extends the last run when the element has its leaf and range and lies straight after it. A
    // run of two Integers at offset 20 covers bytes 20 to 23, so an Integer at 24 makes it three.
    void add(Leaf leaf, long at) {
        *found = true;
        if (!out->empty()) {
            Run& r = out->back();
            if (r.leaf == leaf && r.lo == range->lo && r.hi == range->hi && r.offset + r.count * widthOf(leaf) == at) {
                // Names are compared by pointer: the elements of one Range entry share its
                // pointer, so a new name is recorded only where another entry's elements begin.
                if (r.fields.back().second != range->field) r.fields.emplace_back(at, range->field);
                ++r.count;
                return;
            }
        }
        out->push_back({leaf, at, 1, range->lo, range->hi, {{at, range->field}}});
    }
};

// Walks a value-initialised R once per range entry, appending to one Runs in table order. Only
// fields listed one after another in record order can merge.
template <class R>
Runs runsOf(std::initializer_list<Range> ranges) {
    Runs out;
    R r{};
    for (const Range& range : ranges) {
        bool found = false;
        RunFinder finder{range.field, &range, 0, &out, &found};
        r.fields(finder);
        // A table entry that reaches no element is a logic_error, raised on the first call of
        // runsFor that builds the table.
        if (!found) throw std::logic_error(std::string("no field ") + range.field + " with a range");
    }
    return out;
}

constexpr long long kPercent = 100;
constexpr long long kMostInteger = std::numeric_limits<Integer>::max();
// Money bounds are in pounds; Limits scales them by 10000 to match the stored value.
constexpr long long kMoney = Currency::kMostPounds;

// The ranges of each kind. Percentages, attributes and ratings run from 0 to
// 100; codes keep to their lists; a count to the array it counts.
const Runs* runsFor(std::string_view base) {
    static const Runs artist = runsOf<ArtistRecord>({
        {"retirementDate"}, {"birthDate"},
        {"ability", 0, kPercent}, {"reputation", 0, kPercent}, {"hiddenStat1", 0, kPercent}, {"hiddenStat2", 0, kPercent},
        {"charisma", 0, kPercent}, {"controversy", 0, kPercent}, {"hiddenStat3", 0, kPercent}, {"flair", 0, kPercent},
        {"dancing", 0, kPercent}, {"visual", 0, kPercent}, {"live", 0, kPercent}, {"professionalism", 0, kPercent},
        {"fame", 0, kPercent}, {"attitude", 0, kPercent}, {"angst", 0, kPercent}, {"lookMatch", 0, kPercent},
        {"songwriter", 0, kPercent}, {"songwritingSkill", 0, kPercent}, {"songValue", 0, kPercent},
        {"creativity", 0, kPercent}, {"morale", 0, kPercent}, {"royaltyShare", 0, kPercent},
        // Below 0 it counts the days out of action.
        {"energy", std::numeric_limits<Integer>::min(), kPercent},
        {"earnings", 0, kMoney},
    });
    static const Runs band = runsOf<BandRecord>({
        {"retirementDate"}, {"signingDate"},
        {"ability", 0, kPercent}, {"visual", 0, kPercent}, {"live", 0, kPercent}, {"flair", 0, kPercent},
        {"dancing", 0, kPercent}, {"fame", 0, kPercent}, {"charisma", 0, kPercent}, {"controversy", 0, kPercent},
        {"professionalism", 0, kPercent}, {"reputation", 0, kPercent}, {"royalty", 0, kPercent},
        {"averageGigRating", 0, kPercent},
        {"albumState", 0, 3}, {"firstInstallmentDue", 0, 1}, {"materialBudget", 0, 4},
        // 100 when no option is running.
        {"optionMonthsLeft", 0, 100},
        {"grossIncome", -kMoney, kMoney}, {"advancesPaid", -kMoney, kMoney},
        {"askedInitialAdvance", 0, kMoney}, {"askedSubsequentAdvance", 0, kMoney}, {"contractAdvance", 0, kMoney},
        {"sales", 0, kMostCopies}, {"bestWeekSingleSales", 0, kMostCopies}, {"bestWeekAlbumSales", 0, kMostCopies},
        {"chartWeeks", 0, kMostInteger}, {"requests", 0, kRequestTimeOff},
    });
    static const Runs song = runsOf<SongRecord>({{"writtenDate"}, {"quality", 0, kPercent}, {"commerciality", 0, kPercent}});
    static const Runs offer = runsOf<ContractOffer>({
        {"date"}, {"initialAdvance", 0, kMoney}, {"subsequentAdvance", 0, kMoney}, {"royalty", 0, kPercent}});
    static const Runs label = runsOf<LabelRecord>({
        {"cash", -kMoney, kMoney}, {"wageBill", 0, kMoney}, {"cashReserve", 0, kMoney},
        {"ledgers.slots", -kMoney, kMoney},
        {"departments.rating", 0, kPercent}, {"reputation", 0, kPercent},
        {"sales", 0, kMostCopies}, {"bestWeekSingleSales", 0, kMostCopies}, {"bestWeekAlbumSales", 0, kMostCopies},
        {"chartWeeks", 0, kMostInteger},
    });
    static const Runs staff = runsOf<StaffRecord>({
        {"birthDate"}, {"contractExpiry"}, {"roleDate"},
        {"ability", 0, kPercent}, {"reputation", 0, kPercent}, {"financialSkills", 0, kPercent},
        {"judgingAbility", 0, kPercent}, {"judgingPotential", 0, kPercent}, {"peopleSkills", 0, kPercent},
        {"pressSkills", 0, kPercent}, {"motivationalSkills", 0, kPercent}, {"determination", 0, kPercent},
        {"loyalty", 0, kPercent}, {"pressure", 0, kPercent},
        {"wage", 0, kMoney}, {"pendingOffer.years", 0, 5}, {"pendingOffer.wage", 0, kMoney},
    });
    static const Runs news = runsOf<NewsItem>({{"date"}});
    static const Runs schedule = runsOf<ScheduleEntry>({{"date"}, {"appearanceKind", 0, 4}, {"appearanceKind2", 0, 2}});
    static const Runs disc = runsOf<DiscRecord>({
        {"hype", 0, kPercent}, {"potential", 0, kPercent}, {"quality", 0, kPercent}, {"commerciality", 0, kPercent},
        {"totalSales", 0, kMostCopies}, {"yearSales", 0, kMostCopies}, {"weeklySales", 0, kMostCopies},
        {"stock", 0, kMostCopies}, {"pressQuantity", 0, kMostCopies}, {"chartWeeks", 0, kMostInteger},
        // A disc's chart positions are last positions a chart entry takes.
        {"chartPosition", 0, ChartEntryRecord::kMostLastPosition},
        {"releaseDates"}, {"plannedEndDate"},
        {"income", -kMoney, kMoney}, {"tracksRecorded", 0, DiscRecord::kMaxTracks},
    });
    static const Runs business = runsOf<BusinessRecord>({{"quality", 0, kPercent}, {"runningCost", 0, kMoney}});
    static const Runs chart = runsOf<ChartEntryRecord>({
        {"lastPosition", 0, ChartEntryRecord::kMostLastPosition}, {"hypeAtEntry", 0, kPercent}});
    // A record's figure is a count of copies, weeks or points, an age in
    // days or a share; its holder a disc's, band's or label's number.
    static const Runs chartrecs = runsOf<ChartRecordsRecord>({
        {"chartNo", 0, kChartFileCount - 1}, {"entries.value", 0, kMostCopies}, {"entries.value2", 0, kMostInteger},
        {"labelShares", 0, kMostCopies}});
    static const Runs tour = runsOf<TourRecord>({
        {"content", 0, 4}, {"hospitality", 0, 4}, {"accommodation", 0, 4},
        // The acts on the bill fill the places of its gigs.
        {"actCount", 0, GigRecord::kMaxActs},
        {"averageRating", 0, kPercent},
    });
    static const Runs gig = runsOf<GigRecord>({
        {"actScores", 0, kPercent}, {"singingScores", 0, kPercent}, {"dancingScores", 0, kPercent},
        {"rating", 0, kPercent}, {"date"}, {"profit", -kMoney, kMoney},
    });
    static const Runs festival = runsOf<FestivalRecord>({{"status", 0, kPercent}, {"festivalValue", 1, FestivalRecord::kMostOnBill}});
    static const Runs product = runsOf<ProductRecord>({{"level", ProductRecord::kLowestLevel, ProductRecord::kHighestLevel}});
    static const Runs media = runsOf<MediaRecord>({
        {"mediaType", 0, 3}, {"scope", 0, 3}, {"frequency", 0, kYearly},
        {"editionDay", 0, 31}, {"editionMonth", 0, 12}, {"editionWeekday", 0, 7}, {"rating", 0, kPercent},
    });
    static const Runs event = runsOf<EventRecord>({
        // The number of actors, and a slot of their eleven event flags.
        {"eventKind", 1, 2}, {"actionKind", 0, 10},
        {"probability", 0, kPercent}, {"stageValue2", 0, kNewsPress},
        {"followUpRollMax", 0, EventRecord::kHighestDraw},
    });
    static const Runs award = runsOf<AwardRecord>({{"weight", 0, kPercent}, {"nomineeScores", 0, kPercent}, {"memberKind", 0, 3}});
    static const Runs ceremony = runsOf<CeremonyRecord>({
        {"reputation", 0, kPercent}, {"date"}, {"weekNumber", 0, 53}, {"weekday", 0, 6}, {"dayNumber", 0, 366}});
    static const Runs achieve = runsOf<AchievementRecord>({{"date"}});
    static const Runs venue = runsOf<VenueRecord>({{"capacity", 0, std::numeric_limits<Long>::max()}});

    if (base == "artist") return &artist;
    if (base == "band") return &band;
    if (base == "song") return &song;
    if (base == "offer") return &offer;
    if (base == "label") return &label;
    if (base == "staff") return &staff;
    if (base == "news") return &news;
    if (base == "schedule") return &schedule;
    if (base == "disc") return &disc;
    if (base == "business") return &business;
    // Every six-letter name beginning with chart shares the chart-entry table; chartrecs is longer
    // and has its own.
    if (base.size() == 6 && base.starts_with("chart")) return &chart;
    if (base == "chartrecs") return &chartrecs;
    if (base == "tour") return &tour;
    if (base == "gig") return &gig;
    if (base == "festival") return &festival;
    if (base == "media") return &media;
    if (base == "event") return &event;
    if (base == "award") return &award;
    if (base == "ceremony") return &ceremony;
    if (base == "achieve") return &achieve;
    if (base == "venue") return &venue;
    if (base == "product") return &product;
    return nullptr;
}

// Up to ten significant digits, without trailing zeros: 12.5 shows as 12.5.
std::string shown(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Builds the message for one bad element: for a number, its value and range; for a date, the span
// in words, with an empty value meaning the serial names no calendar day. Marked cold and not
// inlined, so the reporting stays out of the checking loops.
[[noreturn, gnu::cold, gnu::noinline]] void outside(const fs::path& file, long rec, const Run& r, long at,
                                                    const std::string& value) {
    std::string what;
    if (r.leaf != Leaf::Day) what = value + " is outside " + std::to_string(r.lo) + " to " + std::to_string(r.hi);
    else if (value.empty()) what = "names no day the calendar holds; it must be a day from 1 January 1800 to 31 December 2299";
    else what = value + " is not a day from 1 January 1800 to 31 December 2299";
    // The message begins with "This saved game", which withCause turns into "it" after an outer
    // message.
    throw DataError(file, "This saved game is damaged (record " + std::to_string(rec) + ": " + r.fieldAt(at) + " " + what + ")");
}

// memcpy reads a value at any offset, since field offsets are sums of field sizes and need not be
// aligned.
template <class T>
T read(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A run's range in the type of its elements (money in ten-thousandths),
// so that a test of many elements can be made many at a time.
template <class T>
struct Limits {
    T lo, hi;
    // Dates take the game's span, whose ends are excluded. Money is scaled to ten-thousandths, so
    // 0 to 100 pounds becomes 0 to 1000000. Whole numbers clamp the range to the type, so a bound
    // past the type's largest value can never be exceeded.
    explicit Limits(const Run& r) {
        if constexpr (std::is_same_v<T, double>) {
            lo = kLastSerialBeforeGameSpan;
            hi = kFirstSerialAfterGameSpan;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            lo = r.lo * 10000;
            hi = r.hi * 10000;
        } else if constexpr (std::is_floating_point_v<T>) {
            lo = static_cast<T>(r.lo);
            hi = static_cast<T>(r.hi);
        } else {
            constexpr long long least = std::numeric_limits<T>::min(), most = std::numeric_limits<T>::max();
            lo = static_cast<T>(std::clamp(r.lo, least, most));
            hi = static_cast<T>(std::clamp(r.hi, least, most));
        }
    }
    // Whether a value lies outside (not-a-number does).
    bool outside(T v) const {
        if constexpr (std::is_same_v<T, double>) return !(v > lo) | !(v < hi);  // the span's ends lie outside it
        else if constexpr (std::is_floating_point_v<T>) return !(v >= lo) | !(v <= hi);
        else return (v < lo) | (v > hi);
    }
};

// A value as the player reads it: money in pounds, a date as the screens name
// one ("7 January 2300"; empty for one that names no day).
template <class T>
std::string valueText(const unsigned char* p) {
    const T v = read<T>(p);
    // Money is shown in pounds, dividing the stored ten-thousandths.
    if constexpr (std::is_same_v<T, std::int64_t>) return shown(static_cast<double>(v) / 10000.0);
    else if constexpr (std::is_same_v<T, double>) return withinCalendar(Date(v)) ? formatDate(Date(v), "d mmmm yyyy") : "";
    else if constexpr (std::is_floating_point_v<T>) return shown(static_cast<double>(v));
    else return std::to_string(v);
}

// One run over records first..last: its elements tested with no early exit
// (whole numbers by their least and largest), so that the loop is
// vectorised; only a run with an element outside is walked again, to report
// the first.
template <class T>
void checkColumn(const fs::path& file, const unsigned char* bytes, std::size_t len, long first, long last, const Run& r) {
    const Limits<T> limits(r);
    const long count = r.count;
    bool bad = false;
    if constexpr (std::is_integral_v<T>) {
        // The least and the largest element, the tests the processor makes many at a time.
        T least = std::numeric_limits<T>::max(), most = std::numeric_limits<T>::min();
        for (long n = first; n <= last; ++n) {
            // Record n, counted from 1, starts at (n - 1) * len; with len 200, the run at offset
            // 12 of record 3 starts at byte 412.
            const unsigned char* p = bytes + static_cast<std::size_t>(n - 1) * len + static_cast<std::size_t>(r.offset);
            for (long i = 0; i < count; ++i) {
                const T v = read<T>(p + i * static_cast<long>(sizeof(T)));
                least = std::min(least, v);
                most = std::max(most, v);
            }
        }
        // first <= last keeps an empty range from passing least and most at their starting values,
        // which would compare as outside.
        bad = first <= last && (least < limits.lo || most > limits.hi);
    } else {
        unsigned any = 0;
        for (long n = first; n <= last; ++n) {
            const unsigned char* p = bytes + static_cast<std::size_t>(n - 1) * len + static_cast<std::size_t>(r.offset);
            // The tests are joined with bitwise or, so nothing branches inside the loop.
            for (long i = 0; i < count; ++i) any |= limits.outside(read<T>(p + i * static_cast<long>(sizeof(T))));
        }
        bad = any != 0;
    }
    if (!bad) [[likely]] return;
    // The second pass goes in record order, then element order, and outside raises at the first
    // bad element, so that is the one reported.
    for (long n = first; n <= last; ++n) {
        const unsigned char* p = bytes + static_cast<std::size_t>(n - 1) * len + static_cast<std::size_t>(r.offset);
        for (long i = 0; i < count; ++i) {
            const long at = i * static_cast<long>(sizeof(T));
            if (limits.outside(read<T>(p + at))) outside(file, n, r, r.offset + at, valueText<T>(p + at));
        }
    }
}

}  // namespace

// Returns the first field outside its bounds, with its value and bounds, or nothing when all fit.
// The order of the tests decides which fault is reported. styles, labels and jobs are upper bounds
// given by the caller.
std::optional<ActorFault> eventActorFault(const EventActorRecord& a, int slot, long styles, long labels, long jobs) {
    constexpr long long kThreshold = 100;
    // For slot 3 the fault's field is named "actors.3.criteria1" and so on.
    const std::string at = "actors." + std::to_string(slot) + ".";
    auto outside = [&](const char* field, long long v, long long lo, long long hi) -> std::optional<ActorFault> {
        if (v >= lo && v <= hi) return std::nullopt;
        return ActorFault{at + field, v, lo, hi};
    };
    // criteria1: style, fame, label, age, job, controversy.
    const long long lo1[6] = {-2, -kThreshold, -2, -kThreshold, -2, -kThreshold};
    const long long hi1[6] = {styles, kThreshold, labels, kThreshold, jobs, kThreshold};
    for (std::size_t k = 0; k < a.criteria1.size(); ++k)
        if (auto f = outside("criteria1", a.criteria1[k], lo1[k], hi1[k])) return f;
    // criteria2: the band rule, then thresholds of attributes.
    if (auto f = outside("criteria2", a.criteria2[0], -3, 1)) return f;
    for (std::size_t k = 1; k < a.criteria2.size(); ++k)
        if (auto f = outside("criteria2", a.criteria2[k], -kThreshold, kThreshold)) return f;
    if (auto f = outside("criterion", a.criterion, 0, 4)) return f;
    if (auto f = outside("criterion2", a.criterion2, 0, 4)) return f;
    for (std::size_t k = 0; k < a.effectKinds.size(); ++k) {
        if (auto f = outside("effectKinds", a.effectKinds[k], 0, kLastEffect)) return f;
        // A money effect's value may reach kMoney either way; every other effect keeps within plus
        // or minus 100.
        const long long most = a.effectKinds[k] == kEffectMoney ? kMoney : kThreshold;
        if (auto f = outside("effectValues", a.effectValues[k], -most, most)) return f;
    }
    return std::nullopt;
}

// An unknown base or an empty range of records checks nothing. The bytes must hold records first
// to last, each recordLengthOfName(base) bytes long.
void checkFieldRanges(const fs::path& file, std::string_view base, std::span<const unsigned char> bytes, long first,
                      long last) {
    const Runs* runs = runsFor(base);
    if (!runs || first > last) return;
    const std::size_t len = static_cast<std::size_t>(recordLengthOfName(base));
    // Records 1 to 10 of length 200 need 2000 bytes; fewer is raised as logic_error rather than
    // DataError.
    if (first < 1 || static_cast<std::size_t>(last) * len > bytes.size())
        throw std::logic_error("records outside the bytes given of " + std::string(base));
    // Field by field over the records: each field's test stays the same over
    // a long loop.
    for (const Run& r : *runs) {
        // Money is read as a 64-bit whole number of ten-thousandths and a day as a double serial,
        // matching Limits and valueText.
        switch (r.leaf) {
            case Leaf::Byte: checkColumn<Byte>(file, bytes.data(), len, first, last, r); break;
            case Leaf::Integer: checkColumn<Integer>(file, bytes.data(), len, first, last, r); break;
            case Leaf::Long: checkColumn<Long>(file, bytes.data(), len, first, last, r); break;
            case Leaf::Single: checkColumn<Single>(file, bytes.data(), len, first, last, r); break;
            case Leaf::Money: checkColumn<std::int64_t>(file, bytes.data(), len, first, last, r); break;
            case Leaf::Day: checkColumn<double>(file, bytes.data(), len, first, last, r); break;
        }
    }
}

}  // namespace vm
