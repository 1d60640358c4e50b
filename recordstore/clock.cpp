#include "recordstore/clock.h"

#include <chrono>
#include <ctime>

namespace vm {

Date SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Days from 30 Dec 1899 to the civil date, by the days-from-civil algorithm.
    const std::chrono::year_month_day ymd{std::chrono::year{tm.tm_year + 1900},
                                          std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                          std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
    const auto days = std::chrono::sys_days{ymd}.time_since_epoch().count();
    constexpr int kEpochToOle = 25569;  // 1 Jan 1970 as an OLE date
    const double frac = (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
    return Date(static_cast<double>(days + kEpochToOle) + frac);
}

}  // namespace vm
