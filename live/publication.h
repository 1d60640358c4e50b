// When a media outlet publishes: whether a day is one of its publication days
// (a daily, weekly, monthly or yearly edition) and the rule as the outlet
// screen words it ("Every Tuesday and Friday", "The 24th of June.").
#pragma once

#include <string>

#include "recordstore/codec.h"
#include "recordstore/records.h"

namespace vm {

// The day of the month (1 to 31) of a monthly or yearly outlet's edition in
// that month; 0 when it has none there (a yearly outlet outside its month, a
// daily or weekly outlet, an edition day the month does not have). The
// edition is the outlet's edition day, or with an edition weekday (1 Monday
// to 7 Sunday) that weekday of the edition day's Monday-to-Sunday week; a
// weekday falling in the month before is taken a week later and one falling
// in the month after a week earlier, so the edition always lies in the month.
int editionDayInMonth(const MediaRecord& media, int year, int month);

// True when the outlet publishes on that day: every day (daily), a flagged
// weekday (weekly), or the edition day of the month (monthly and yearly).
// An unknown rule publishes on no day.
bool isPublicationDay(const MediaRecord& media, Date day);

// The outlet's rule in words: "Daily"; "Every Monday", "Every Tuesday and
// Friday", "Every Monday, Wednesday and Friday"; "The 1st of every month.",
// "The nearest Friday to the 15th of every month.", "The 24th of June.". An
// unknown rule gives nothing (the screen keeps its text).
std::string publicationText(const MediaRecord& media);

}  // namespace vm
