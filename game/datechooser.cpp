#include "game/datechooser.h"

#include "live/publication.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

namespace {

bool beforeRetirement(const Game& g, Date d) {
    const Date r = g.buf.band.retirementDate;
    return !isDateSet(r) || d < dateOnly(r);
}

// Before the band retires and no later than the schedule plans.
bool notTooLate(const Game& g, Date d) { return beforeRetirement(g, d) && withinPlannedDays(g, d); }

// The first day of the month of the last day a booking can take.
Date lastMonth(const DateChooser& c) { return dateSerial(yearOf(c.lastDay), monthOf(c.lastDay), 1); }

// A day the chooser may offer: not past and not too late. Days already gone
// are never underlined, even when browsing back to an earlier month, since no
// booking can be made on them.
bool open(const Game& g, Date d) { return !(d < dateOnly(g.gameDate)) && notTooLate(g, d); }

bool sameMonth(Date a, Date b) { return yearOf(a) == yearOf(b) && monthOf(a) == monthOf(b); }

// The band has nothing on day index i of the shown month's calendar.
bool freeOn(const DateChooser& c, int i) {
    const auto& row = c.calendar.rows[static_cast<std::size_t>(i)];
    return row.visible && row.event == "None";
}

// Only a day that can be taken is underlined: a suitable day on which the
// band is busy (a gig, a rest day) is not.
void underline(DateChooser& c, Date d) {
    if (!sameMonth(d, c.shownMonth)) return;
    const int i = dayOf(d) - 1;
    if (i >= 0 && i < 31 && freeOn(c, i)) c.underlined[static_cast<std::size_t>(i)] = true;
}

void readBack(Game& g, DateChooser& c) {
    if (c.criteria == kChooseGigDate) g.store.tryRead(kTourFile, c.tourId, g.buf.tour);
    if (c.criteria == kChoosePromotionDate) g.store.tryRead(kMediaFile, c.mediaId, g.buf.media);
}

}  // namespace

void setUpDateChooser(Game& g, DateChooser& c) {
    c.tourId = g.buf.tour.id;
    Date start = g.gameDate;
    c.anyFreeDay = false;
    if (c.criteria == kChooseGigDate) {
        c.venueId = g.buf.venue.id;
        c.anyFreeDay = g.buf.tour.gigCount == 0;
        start = g.buf.tour.gigCount > 0 ? g.buf.gig.date : addDays(g.gameDate, 42);
        g.store.tryRead(kVenueFile, c.venueId, g.buf.venue);
    } else if (c.criteria == kChoosePromotionDate) {
        c.mediaId = g.buf.media.id;
        start = addMonths(g.gameDate, 1);
    }
    c.earliest = dateOnly(start);
    c.shownMonth = dateSerial(yearOf(start), monthOf(start), 1);
    updateSchedule(g, c);
}

void moveShownMonth(Game& g, DateChooser& c, int months) {
    // The calendar goes no further than the month of the last day a booking
    // can take; a month already shown past it (a tour's latest gig booked
    // further ahead) stays.
    if (months > 0 && !canMoveShownMonth(c, months)) return;
    c.shownMonth = dateSerial(yearOf(c.shownMonth), monthOf(c.shownMonth) + months, 1);
    if (months > 0 && lastMonth(c) < c.shownMonth) c.shownMonth = lastMonth(c);
    updateSchedule(g, c);
}

bool canMoveShownMonth(const DateChooser& c, int months) { return months <= 0 || c.shownMonth < lastMonth(c); }

std::string dateChooserLimitNote(const DateChooser& c) {
    if (c.shownMonth < lastMonth(c)) return {};
    return bookingLimitText(c.lastDay) + ", so the calendar goes no further ahead.";
}

void updateSchedule(Game& g, DateChooser& c) {
    c.lastDay = lastPlannedDay(g);
    c.calendar = displayMonth(g, c.shownMonth);
    Date last = c.shownMonth;
    hideUnusedDays(c.calendar, last);
    readBack(g, c);
    underlineDates(g, c);
}

void underlineDates(Game& g, DateChooser& c) {
    c.underlined.fill(false);
    const int y = yearOf(c.shownMonth), m = monthOf(c.shownMonth);
    const int days = daysInMonth(y, m);
    if (c.criteria == kChooseGigDate) {
        if (g.buf.tour.gigCount > 0) {
            g.store.tryRead(kVenueFile, c.venueId, g.buf.venue);
            const TourRecord tour = g.buf.tour;
            g.store.tryRead(kGigFile, tour.gigIds[tour.gigCount - 1u], g.buf.gig);
            c.travelCount = travelDays(g);
            const Date first = addDays(dateOnly(g.buf.gig.date), c.travelCount);
            for (int k = 0; k < 5; ++k) {
                const Date d = addDays(first, k);
                if (open(g, d)) underline(c, d);
            }
            g.buf.tour = tour;
        } else {
            for (int day = 1; day <= days; ++day) {
                const Date d = dateSerial(y, m, day);
                if (!(d < c.earliest) && open(g, d)) underline(c, d);
            }
        }
        return;
    }
    if (c.criteria != kChoosePromotionDate) return;
    // The outlet's publication days, from the 1st until the band retires.
    for (int day = 1; day <= days; ++day) {
        const Date d = dateSerial(y, m, day);
        if (!notTooLate(g, d)) break;
        if (d < dateOnly(g.gameDate)) continue;
        if (isPublicationDay(g.buf.media, d)) underline(c, d);
    }
}

std::string dateChooserHint(const DateChooser& c) {
    if (c.anyFreeDay)
        return "The first gig may go on any free day from today on (the days from six weeks ahead are "
               "underlined). Click a day to choose it.";
    return "Underlined days suit the booking. Click one to choose it.";
}

namespace {

// What to pick instead, for a refused day.
std::string pickInstead(const DateChooser& c) {
    return c.anyFreeDay ? "Please choose a free day." : "Please choose an underlined day.";
}

}  // namespace

DayChoice chooseDay(Game& g, DateChooser& c, int index) {
    DayChoice out;
    if (index < 0 || index >= 31) return out;
    const auto& row = c.calendar.rows[static_cast<std::size_t>(index)];
    if (!row.visible) return out;
    if (c.criteria != kChooseGigDate && c.criteria != kChoosePromotionDate) return out;
    if (row.event != "None") {
        out.notice = "The band is busy that day (" + row.event + "). " + pickInstead(c);
        return out;
    }
    const Date d = addDays(c.shownMonth, index);
    if (!beforeRetirement(g, d)) {
        out.notice = "The band will have retired by then. Please choose an earlier day.";
        return out;
    }
    if (d < dateOnly(g.gameDate)) {
        out.notice = "That day has already passed. Please choose a day from today on.";
        return out;
    }
    if (!withinPlannedDays(g, d)) {
        out.notice = bookingLimitText(lastPlannedDay(g)) + ". Please choose an earlier day.";
        return out;
    }
    readBack(g, c);
    const bool firstGig = c.criteria == kChooseGigDate && g.buf.tour.gigCount == 0;
    if (!c.underlined[static_cast<std::size_t>(index)] && !firstGig) {
        out.notice = "That day does not suit the booking. Please choose an underlined day.";
        return out;
    }
    // The calendar's text was drawn earlier: check the band is still free.
    const BandRecord band = g.buf.band;
    const TourRecord tour = g.buf.tour;
    const Long busy = bandEntryOn(g, 1, d);
    g.buf.band = band;
    g.buf.tour = tour;
    if (busy != 0) {
        out.notice = "The band is already busy that day. Please choose another day.";
        return out;
    }
    if (c.criteria == kChooseGigDate) {
        g.store.tryRead(kVenueFile, c.venueId, g.buf.venue);
        g.store.tryRead(kTourFile, c.tourId, g.buf.tour);
        g.store.tryRead(kBandFile, g.buf.tour.headlineBandId, g.buf.band);
    } else {
        g.store.tryRead(kMediaFile, c.mediaId, g.buf.media);
    }
    out.accepted = true;
    out.confirm.criteria = c.criteria;
    out.confirm.datDate = d;
    out.confirm.gap = c.travelCount;
    out.next = NextScreen::to(ScreenId::frmConfirm, c.criteria);
    return out;
}

NextScreen cancelDateChooser(Game& g, DateChooser& c) {
    if (c.criteria == kChooseGigDate) {
        g.store.tryRead(kVenueFile, c.venueId, g.buf.venue);
        g.store.tryRead(kTourFile, c.tourId, g.buf.tour);
        g.store.tryRead(kBandFile, g.buf.tour.headlineBandId, g.buf.band);
        return NextScreen::to(ScreenId::frmVenueDetails);
    }
    if (c.criteria == kChoosePromotionDate) return NextScreen::to(ScreenId::frmMediaDetails);
    NextScreen n;
    n.reshow = true;
    return n;
}

}  // namespace vm
