/*
 * Builds the text of a band's month calendar. displayMonth hides the rows past the month's end,
 * then for each day finds the band's entry with bandEntryOn and has scheduleEventText word it.
 * scheduleEventText reads the entry and the record its type names (label, disc, gig with tour and
 * venue or festival, media) into the shared buffers, so displayMonth saves and restores the tour,
 * gig and venue buffers around the walk.
 */
#include "talent/calendar.h"

#include "engine/schedule.h"
#include "production/releaseday.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

std::string scheduleEventText(Game& g, Long entryNo) {
    Byte type = 0;
    // Entry 0 is not read: the type stays 0, giving "None" and leaving the schedule buffer
    // untouched.
    if (entryNo != 0) {
        g.store.read(kScheduleFile, entryNo, g.buf.schedule);
        type = g.buf.schedule.entryType;
    }
    const ScheduleEntry& e = g.buf.schedule;
    switch (type) {
        case 28: return "Retiring";
        case 0: return "None";
        case 5:
            g.store.read(kLabelFile, e.labelId, g.buf.label);
            return "Signing for " + shownText(g.buf.label.name);
        case 7:
            g.store.read(kDiscFile, e.discId, g.buf.disc);
            return "Recording " + shownText(g.buf.disc.title) + " " + (g.buf.disc.discType == 0 ? "(album)" : "(single)");
        case 8:
            g.store.read(kGigFile, e.refId, g.buf.gig);
            g.store.read(kTourFile, g.buf.gig.tourId, g.buf.tour);
            // A tour with no festival names the gig's venue; otherwise the festival's name is
            // shown.
            if (g.buf.tour.festivalId == 0) {
                g.store.read(kVenueFile, g.buf.gig.venueId, g.buf.venue);
                return "Playing " + shownText(g.buf.venue.name);
            }
            g.store.read(kFestivalFile, g.buf.tour.festivalId, g.buf.festival);
            return "Playing " + shownText(g.buf.festival.name);
        case 10: return "Travelling";
        case 11: return "Resting";
        case 15:
            g.store.read(kDiscFile, e.discId, g.buf.disc);
            return cp1252ToUtf8(getReleaseDescription(g));
        case 17:
            g.store.read(kMediaFile, e.mediaId, g.buf.media);
            return "Promotion (" + shownText(g.buf.media.name) + ")";
        // Any other type has no calendar text.
        default: return {};
    }
}

void hideUnusedDays(MonthCalendar& cal, Date& day) {
    // First of next month minus a day: from 1 April, 1 May less one is 30 April, so last is 30 and
    // only row 30 (day 31) is hidden.
    day = addDays(addMonths(day, 1), -1);
    const int last = dayOf(day);
    for (int i = last; i <= 30; ++i) cal.rows[static_cast<std::size_t>(i)].visible = false;
}

MonthCalendar displayMonth(Game& g, Date firstDay) {
    // The busy test and the day texts read other acts' gigs and tours: a
    // screen showing the calendar keeps the tour it is booking.
    const TourRecord tour = g.buf.tour;
    const GigRecord gig = g.buf.gig;
    const VenueRecord venue = g.buf.venue;
    MonthCalendar cal;
    Date last = firstDay;
    hideUnusedDays(cal, last);
    cal.month = std::string(monthName(monthOf(firstDay)));
    cal.year = std::to_string(yearOf(firstDay));
    // All 31 rows get text; rows past the month's end show the next month's days but stay hidden.
    for (int i = 0; i <= 30; ++i) {
        const Date d = addDays(firstDay, i);
        auto& row = cal.rows[static_cast<std::size_t>(i)];
        row.event = scheduleEventText(g, bandEntryOn(g, 1, d));
        row.dayLabel = std::string(weekdayAbbrev(weekday(d))) + " " + dayWithSuffix(i + 1) + " : ";
    }
    g.buf.tour = tour;
    g.buf.gig = gig;
    g.buf.venue = venue;
    return cal;
}

}  // namespace vm
