/*
 * Drives the confirm dialog. For each criteria code, confirmView builds the title and question
 * from the game buffers, confirmAccept carries out the confirmed action and names the next screen,
 * and confirmCancel names where to go back to. The screens that open the dialog must leave the
 * records it talks about (band, venue, artist, song, media, product) in the buffers and the chosen
 * date in the params. The four tour-arranging steps reread the tour being arranged themselves. An
 * accept that can no longer be honoured returns a notice and usually sends the player back to the
 * date chooser.
 */
#include "game/confirm.h"

#include <vector>

#include "engine/schedule.h"
#include "game/startup.h"
#include "live/gigday.h"
#include "live/tours.h"
#include "live/venuebrowse.h"
#include "production/albums.h"
#include "talent/discdates.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// Level names indexed by the tour's content, hospitality and accommodation bytes; index 0 is the
// most lavish and 4 the plainest.
constexpr const char* kContent[] = {"Extravagant", "Elaborate", "Average", "Understated", "Basic"};
constexpr const char* kHospitality[] = {"Excessive", "Indulgent", "Average", "Basic", "None"};
constexpr const char* kAccommodation[] = {"Decadent", "Chic", "Upmarket", "Average", "Basic"};

// A byte of 5 or more shows as empty text instead of indexing past the five names.
const char* level(const char* const (&names)[5], Byte v) { return v < 5 ? names[v] : ""; }

// The first and last gig of the tour buffer's tour; false for a tour without gigs.
bool tourEnds(Game& g, GigRecord& first, GigRecord& last) {
    // The tour is copied because both gig reads go through g.buf.gig, which ends up holding the
    // last gig. The range check keeps gigIds indexing within kMaxGigs.
    const TourRecord tour = g.buf.tour;
    if (tour.gigCount == 0 || tour.gigCount > TourRecord::kMaxGigs) return false;
    bool ok = g.store.tryRead(kGigFile, tour.gigIds[0], g.buf.gig);
    first = g.buf.gig;
    // The read comes before "&& ok" so the last gig is read even when the first read failed. first
    // and last hold whatever the buffer had in either case.
    ok = g.store.tryRead(kGigFile, tour.gigIds[tour.gigCount - 1u], g.buf.gig) && ok;
    last = g.buf.gig;
    return ok;
}

// The pending media appearance (6) is the last entry of the schedule file:
// the screen that leads here files it just before and lets no day pass in
// between.
Long pendingMediaEntry(Game& g) { return nextRecord(g, kScheduleFile) - 1; }

std::string tourSummaryText(Game& g) {
    const TourRecord tour = g.buf.tour;
    GigRecord first, last;
    // Example: one gig gives "1 gig on <date>", and three give "3 gigs between <first date> and
    // <last date>". A tour with no support acts shows "None" rather than 0.
    if (!tourEnds(g, first, last)) return "This tour has no gigs yet.";
    std::string t = "Tour Length : " + std::to_string(tour.gigCount) + " gig";
    if (tour.gigCount > 1)
        t += "s between " + shortDate(first.date) + " and " + shortDate(last.date);
    else
        t += " on " + shortDate(first.date);
    t += ".\nSupport Acts : " + (tour.actCount == 0 ? std::string("None") : std::to_string(tour.actCount));
    t += "\nShow Content : " + std::string(level(kContent, tour.content));
    t += "\nHospitality : " + std::string(level(kHospitality, tour.hospitality));
    t += "\nAccommodation : " + std::string(level(kAccommodation, tour.accommodation));
    t += "\n\nFinalise the Tour?";
    return t;
}

std::string suggestedTourText(Game& g) {
    const TourRecord tour = g.buf.tour;
    // Picks the assistant's pronoun at random: a draw above 50 gives "his", any other gives "her".
    const std::string pronoun = g.rng.between(0, 99) > 50 ? "his" : "her";
    std::string t = "Your assistant has presented " + pronoun +
                    " suggested tour schedule. The schedule consists of the following " +
                    std::to_string(tour.gigCount) + " gigs :-\n";
    // The loop is bounded by both gigCount and kMaxGigs, and an unreadable gig is left out of the
    // list. Each later read takes its id from the buffer the previous read filled: gig to venue,
    // venue to city, city to country.
    for (int i = 0; i < tour.gigCount && i < TourRecord::kMaxGigs; ++i) {
        if (!g.store.tryRead(kGigFile, tour.gigIds[static_cast<std::size_t>(i)], g.buf.gig)) continue;
        g.store.tryRead(kVenueFile, g.buf.gig.venueId, g.buf.venue);
        g.store.tryRead(kCityFile, g.buf.venue.cityId, g.buf.city);
        g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
        t += "\n- " + formatDate(g.buf.gig.date, "dd mmm yyyy") + " - " + shownText(g.buf.venue.name) + " (" +
             shownText(g.buf.city.name) + ", " + shownText(g.buf.country.name) + ")";
    }
    t += "\n\nDo you want to confirm the tour?";
    return t;
}

std::string promotionText(Game& g, const ConfirmParams& p) {
    // Loads the pending appearance into the schedule buffer. Its appearanceKind 0 to 4 picks the
    // phrase, and any other value uses the general " to appear on ".
    g.store.tryRead(kScheduleFile, pendingMediaEntry(g), g.buf.schedule);
    static constexpr const char* kKinds[] = {
        " to be the subject of an interview on ", " to perform live on ",
        " to do both an interview and a live performance on ", " to appear in a small article in ",
        " to appear in a large article in "};
    const Byte kind = g.buf.schedule.appearanceKind;
    const std::string phrase = kind < 5 ? kKinds[kind] : " to appear on ";
    return "You have selected " + shownText(g.buf.band.name) + phrase + shownText(g.buf.media.name) + " on " +
           shortDate(p.datDate) + ". Confirm?";
}

}  // namespace

// The finalise and summary steps share the title "Finalise Tour", and an unknown criteria code
// gets plain "Confirm".
std::string confirmTitle(Byte criteria) {
    switch (criteria) {
    case kConfirmGigDate: return "Confirm Gig Date";
    case kConfirmFinaliseTour: return "Finalise Tour";
    case kConfirmSponsor: return "Confirm Sponsor";
    case kConfirmTourSummary: return "Finalise Tour";
    case kConfirmImageAnalysis: return "Confirm Image Analysis";
    case kConfirmPromotion: return "Confirm Promotion";
    case kConfirmRelease: return "Confirm Release";
    case kConfirmBSide: return "Confirm B-Side";
    case kConfirmSuggestedTour: return "Confirm Tour";
    case kConfirmTourFull: return "Can't Add Gig";
    case kConfirmDeleteSave: return "Delete Saved Game?";
    default: return "Confirm";
    }
}

std::string bookingSummary(Game& g) {
    const TourRecord tour = g.buf.tour;
    // With one gig, the text stops at "1 gig". With more, the date range is added only when both
    // end gigs could be read, so the caller appends the punctuation.
    std::string t = "You have booked " + shownText(g.buf.band.name) + " to play " + std::to_string(tour.gigCount) + " gig";
    GigRecord first, last;
    if (tour.gigCount > 1 && tourEnds(g, first, last))
        t += "s between " + shortDate(first.date) + " and " + shortDate(last.date);
    return t;
}

std::string sponsorText(Game& g, Long pricePerGig) {
    // sponsorOffer turns the price per gig and the tour's gig count into the two display strings,
    // total and per gig.
    const SponsorOffer offer = sponsorOffer(g, pricePerGig, g.buf.tour.gigCount);
    return "You have chosen " + shownText(g.buf.product.name) + " to sponsor " + possessive(shownText(g.buf.band.name)) +
           " tour, they are willing to pay " + offer.total + " (" + offer.perGig + " per gig) for this, finalise?";
}

namespace {

// The tour steps work on the tour being arranged and its headliner, whatever
// else was read since.
bool onArrangedTour(Byte criteria) {
    return criteria == kConfirmFinaliseTour || criteria == kConfirmSponsor || criteria == kConfirmTourSummary ||
           criteria == kConfirmSuggestedTour;
}

}  // namespace

ConfirmView confirmView(Game& g, ConfirmParams& p) {
    // Rereads the tour being arranged before any text is built, since other screens may have read
    // tours into the buffer since.
    if (onArrangedTour(p.criteria)) readTourBeingArranged(g);
    ConfirmView v;
    v.title = confirmTitle(p.criteria);
    switch (p.criteria) {
    case kConfirmGigDate:
        v.text = "Are you sure you want " + shownText(g.buf.band.name) + " to play " + shownText(g.buf.venue.name) +
                 " on " + formatDate(p.datDate, "dddd") + " " + shortDate(p.datDate) + "?";
        break;
    case kConfirmFinaliseTour: v.text = bookingSummary(g) + ". Finalise the tour?"; break;
    case kConfirmSponsor: v.text = sponsorText(g, productPrice(g)); break;
    case kConfirmTourSummary: v.text = tourSummaryText(g); break;
    case kConfirmImageAnalysis:
        v.text = "Are you sure you want your marketing department to analyse " +
                 possessive(shownText(g.buf.artist.forename) + " " + shownText(g.buf.artist.surname)) + " image?";
        break;
    case kConfirmPromotion: v.text = promotionText(g, p); break;
    case kConfirmRelease:
        v.text = "You have selected to release " + shownText(g.buf.song.title) + ". Do you wish to confirm?";
        break;
    case kConfirmBSide:
        v.text = "You have selected to add " + shownText(g.buf.song.title) + " as a B-Side. Do you want to confirm?";
        break;
    case kConfirmSuggestedTour: v.text = suggestedTourText(g); break;
    case kConfirmTourFull:
        v.text = "The tour you are booking already contains 40 gigs - this is the maximum allowed for a single tour, "
                 "as a result this gig cannot be added. Please either finalise or cancel the tour (by pressing the "
                 "relevant buttons on the next screen.)";
        // The tour-full case is only a notice: OK shows as a picture and Cancel is hidden, so the
        // only way on is accept, back to the venue list.
        v.okPicture = true;
        v.cancelVisible = false;
        break;
    case kConfirmDeleteSave: v.text = "Are you sure you want to delete the selected saved game?"; break;
    default: break;
    }
    return v;
}

ConfirmResult confirmAccept(Game& g, ConfirmParams& p) {
    // Every accept lowers gap by one, stopping at zero, before the cases run. The gig-date case
    // hands a copy of the lowered value to bookGig.
    if (p.gap > 0) p.gap = static_cast<Byte>(p.gap - 1);
    if (onArrangedTour(p.criteria)) readTourBeingArranged(g);
    ConfirmResult r;
    switch (p.criteria) {
    case kConfirmGigDate: {
        // The day must still be open: not past, and the band free.
        const TourRecord tourKept = g.buf.tour;
        const VenueRecord venueKept = g.buf.venue;
        const GigRecord gigKept = g.buf.gig;
        const bool busy = bandEntryOn(g, 1, p.datDate) != 0;
        g.buf.tour = tourKept;
        g.buf.venue = venueKept;
        g.buf.gig = gigKept;
        // A day now in the past or already busy gets the general notice. This is checked before
        // the planned-days limit.
        if (p.datDate < g.gameDate || busy) {
            r.notice = "That day can no longer be booked. Please choose another date.";
            r.next = NextScreen::to(ScreenId::frmChooseDate);
            break;
        }
        if (!withinPlannedDays(g, p.datDate)) {
            r.notice = pastPlannedDaysRefusal(g, "The gig");
            r.next = NextScreen::to(ScreenId::frmChooseDate);
            break;
        }
        // Success is judged by the gig count: the tour is reread by its id after bookGig and
        // compared with the count taken before. No increase means the gig was refused. fullDay,
        // when bookGig sets it, names a day that was full and selects the specific refusal.
        const Integer tourNo = g.buf.tour.id;
        const Byte before = g.buf.tour.gigCount;
        Date d = p.datDate;
        Byte gap = p.gap;
        Date fullDay;
        bookGig(g, d, gap, &fullDay);
        g.store.tryRead(kTourFile, tourNo, g.buf.tour);
        if (g.buf.tour.gigCount <= before) {
            r.notice = isDateSet(fullDay) ? fullDayRefusal("The gig", fullDay)
                                          : "The gig could not be booked on that day. Please choose another date.";
            r.next = NextScreen::to(ScreenId::frmChooseDate);
            break;
        }
        // Once the tour holds kMaxGigs gigs, the flow goes straight to the finalise question;
        // otherwise it goes back to the venue list for the next gig.
        r.next = g.buf.tour.gigCount >= TourRecord::kMaxGigs ? NextScreen::to(ScreenId::frmConfirm, kConfirmFinaliseTour)
                                                              : NextScreen::to(ScreenId::frmVenueBrowse);
        break;
    }
    case kConfirmFinaliseTour: r.next = NextScreen::to(ScreenId::frmChooseProvisions, 0); break;
    case kConfirmSponsor: {
        const Integer tourNo = g.buf.tour.id;
        // Stores the chosen product on the tour, but writes it only when the tour already has a
        // record number.
        g.buf.tour.productId = g.buf.product.id;
        if (tourNo > 0) g.store.write(kTourFile, tourNo, g.buf.tour);
        r.next = NextScreen::to(ScreenId::frmChooseProvisions);
        break;
    }
    case kConfirmTourSummary: {
        // Loads the headliner and its label so that the band details screen, opened with criteria
        // 1, shows the act whose tour was just finalised.
        g.store.tryRead(kBandFile, g.buf.tour.headlineBandId, g.buf.band);
        g.store.tryRead(kLabelFile, g.buf.band.labelId, g.buf.label);
        r.enableSidebar = true;
        // The tour stands: its screens are forgotten, and the headliner's
        // details lead back to the label, whose act it is.
        r.next = NextScreen::to(ScreenId::frmBandDetails, 1);
        r.next.parent = ScreenId::frmLabelDetails;
        r.next.endsFlow = true;
        break;
    }
    case kConfirmImageAnalysis: {
        const std::string who = g.buf.artist.forename.str() + " " + g.buf.artist.surname.str();
        ScheduleEntry e;
        // The entry is dated seven days after the game date and tied to the artist and the
        // player's label. If that day is full, the refusal is shown and no news is posted.
        e.entryType = 9;
        e.date = addDays(g.gameDate, 7);
        e.artistId = g.buf.artist.id;
        e.labelId = g.player.labelId;
        r.next = NextScreen::to(ScreenId::frmArtistDetails);
        if (!addScheduleEntry(g, e)) {
            r.notice = fullDayRefusal("The Marketing Department's work on " + possessive(who) + " image", e.date);
            break;
        }
        addNews(g, g.gameDate, "Marketing Department to work on " + possessive(who) + " image",
                "You have instructed your Marketing Department to analyse " + possessive(who) +
                    " image and inform you of any improvements they think can be made, the department indicate "
                    "they anticipate this assignment will be finished within the week.",
                kNewsNotice, 0, 0, false, "");
        break;
    }
    case kConfirmPromotion: {
        // Relies on the appearance being the schedule file's last record. A date now in the past,
        // or a record that cannot be read, sends the player back to choose again.
        const Long entryNo = pendingMediaEntry(g);
        if (p.datDate < g.gameDate || !g.store.tryRead(kScheduleFile, entryNo, g.buf.schedule)) {
            r.notice = "That day can no longer be booked. Please choose another date.";
            r.next = NextScreen::to(ScreenId::frmChooseDate);
            break;
        }
        // Every refusal below keeps the date chooser as the next screen; only a filed appearance
        // moves on to the media list.
        r.next = NextScreen::to(ScreenId::frmChooseDate);
        if (!withinPlannedDays(g, p.datDate)) {
            r.notice = pastPlannedDaysRefusal(g, "The appearance");
            break;
        }
        // A full day is caught here so it gets the full-day notice. addScheduleEntry can still
        // refuse for its other reasons, which gives the general notice below.
        if (dayRoom(g, p.datDate) == 0) {
            r.notice = fullDayRefusal("The appearance", p.datDate);
            break;
        }
        g.buf.schedule.date = p.datDate;
        // Giving the entry its existing record number makes addScheduleEntry overwrite the pending
        // record rather than append a second copy.
        if (g.buf.schedule.ownId == 0) g.buf.schedule.ownId = entryNo;
        if (!addScheduleEntry(g, g.buf.schedule)) {
            r.notice = "The appearance could not be booked on that day. Please choose another date.";
            break;
        }
        r.next = NextScreen::to(ScreenId::frmMediaBrowse);
        break;
    }
    case kConfirmRelease:
        createSingleFromSong(g);
        r.next = NextScreen::to(ScreenId::frmChooseBSides);
        break;
    case kConfirmBSide: {
        // Only the pending single takes B-sides: a finished disc is never changed.
        const Integer discNo = pendingSingle(g);
        const Long songId = g.buf.song.id;
        if (discNo < 1 || !g.store.tryRead(kDiscFile, discNo, g.buf.disc)) {
            r.notice = "The single could not be found.";
            r.next = NextScreen::to(ScreenId::frmSongBrowse);
            break;
        }
        // The first B-side fills slot 1 and returns to the song list for a second. After saving,
        // the disc buffer is reloaded with latestDisc(g, 0) when that is above 0. A second B-side
        // fills slot 2 and moves on to choosing a studio, with the single and band as the subject.
        if (g.buf.disc.songIds[1] == 0) {
            g.buf.disc.songIds[1] = songId;
            g.store.write(kDiscFile, discNo, g.buf.disc);
            const Integer album = latestDisc(g, 0);
            if (album > 0) g.store.tryRead(kDiscFile, album, g.buf.disc);
            r.next = NextScreen::to(ScreenId::frmSongBrowse);
        } else {
            g.buf.disc.songIds[2] = songId;
            g.store.write(kDiscFile, discNo, g.buf.disc);
            r.next = NextScreen::to(ScreenId::frmChooseStudio, 0);
            r.next.subject = {discNo, g.buf.band.id};
        }
        break;
    }
    case kConfirmSuggestedTour: r.next = NextScreen::to(ScreenId::frmChooseProvisions, 1); break;
    case kConfirmTourFull: r.next = NextScreen::to(ScreenId::frmVenueBrowse); break;
    case kConfirmDeleteSave:
        // The slot index is checked against the slot table before deleting. The save screen is
        // shown again whether or not anything was deleted.
        if (p.slot < g.prefs.slotUsed.size()) deleteSaveSlot(g, p.slot);
        r.showSaveGame = true;
        break;
    default: break;
    }
    return r;
}

ConfirmResult confirmCancel(Game& g, ConfirmParams& p) {
    if (onArrangedTour(p.criteria)) readTourBeingArranged(g);
    ConfirmResult r;
    // Cancelling writes nothing except in the suggested-tour case, where cancelTour drops the
    // assistant's tour and the side bar is re-enabled. Every other case only routes back to the
    // screen that led here.
    switch (p.criteria) {
    case kConfirmGigDate:
    case kConfirmPromotion: r.next = NextScreen::to(ScreenId::frmChooseDate); break;
    case kConfirmFinaliseTour: r.next = NextScreen::to(ScreenId::frmVenueBrowse); break;
    case kConfirmSponsor:
    case kConfirmTourSummary: r.next = NextScreen::to(ScreenId::frmChooseProvisions); break;
    case kConfirmImageAnalysis: r.next = NextScreen::to(ScreenId::frmArtistDetails); break;
    case kConfirmRelease:
    case kConfirmBSide: r.next = NextScreen::to(ScreenId::frmSongBrowse); break;
    case kConfirmSuggestedTour:
        cancelTour(g);
        r.enableSidebar = true;
        r.next = NextScreen::to(ScreenId::frmArrangeTour);
        break;
    case kConfirmTourFull: r.next = NextScreen::to(ScreenId::frmVenueBrowse); break;
    case kConfirmDeleteSave: r.showSaveGame = true; break;
    default: break;
    }
    return r;
}

}  // namespace vm
