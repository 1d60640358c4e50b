/*
 * The news inbox and the reader: the inbox lists every item not deleted, showing an item marks it
 * read and picks reply buttons by its category, and each reply marks the item answered before
 * acting on the schedule entry its refId names. Questions can schedule a staff start, a signing, a
 * tour-support place, ceremony attendance or a festival change; press items post the label's
 * answer through respondToMedia. Every read lands in the shared game buffers (news, schedule,
 * band, gig, tour and others), so a record still needed after further reads is first copied into a
 * local. When a follow-on entry cannot be added because the day is full, the answered mark is
 * taken off again so the question can be answered later.
 */
#include "game/newsreply.h"

#include <algorithm>
#include <vector>

#include "engine/schedule.h"
#include "industry/newstokens.h"
#include "live/festivals.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/banddetails.h"
#include "talent/contracts.h"
#include "talent/looks.h"

namespace vm {

namespace {

// Support acts a tour can take beside its headliner.
constexpr int kMaxSupportActs = 5;

void readItem(Game& g, Long record) { readNews(g, record); }
// The record is not passed on: writeNews gets only the game, so what it writes is the item in the
// news buffer, and each caller reads the same record just before.
void writeItem(Game& g, Long) { writeNews(g); }

// Read, change, write: leaves the updated item in the news buffer.
void markAnswered(Game& g, Long record) {
    readItem(g, record);
    g.buf.news.answered = true;
    writeItem(g, record);
}

// Used when the action behind a reply could not be scheduled, so the reply buttons come back for
// another try.
void unmarkAnswered(Game& g, Long record) {
    readItem(g, record);
    g.buf.news.answered = false;
    writeItem(g, record);
}

// Only 1 to nextRecord - 1 are entries (with nextRecord 10: 1..9); 0 or less means the item has no
// link. On false the schedule buffer keeps what it held before.
bool readEntry(Game& g, Long entry) {
    if (entry <= 0 || entry >= nextRecord(g, kScheduleFile)) return false;
    g.store.read(kScheduleFile, entry, g.buf.schedule);
    return true;
}

// Yes to a tour-support invitation: the band joins the gigs still to come,
// each at the first free support place of its bill (the gigs played keep
// the bill they were played with), when the tour has such gigs, their bills
// have room and the band is free on every day from the first of them to the
// last.
ReplyResult acceptTourSupport(Game& g) {
    // Copied because the reads and calls below reuse the shared buffers, and the entry's bandId is
    // needed at the end.
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kGigFile, entry.refId, g.buf.gig) || !g.store.tryRead(kTourFile, g.buf.gig.tourId, g.buf.tour))
        return {NextScreen::back(), "The tour could not be found, so the invitation can no longer be accepted."};
    const Integer tourNo = g.buf.gig.tourId;
    TourRecord tour = g.buf.tour;
    // The gigs still to come: today's too, whose turn has not run yet.
    const int count = std::min<int>(tour.gigCount, TourRecord::kMaxGigs);
    std::vector<GigRecord> toCome;
    // Stays at count when no gig is still to come; otherwise the index of the first gig whose day
    // is today or later. Gigs that cannot be read are skipped.
    int firstToCome = count;
    for (int i = 0; i < count; ++i) {
        GigRecord gig;
        if (!g.store.tryRead(kGigFile, tour.gigIds[static_cast<std::size_t>(i)], gig)) continue;
        if (dateOnly(gig.date) < dateOnly(g.gameDate)) continue;
        if (toCome.empty()) firstToCome = i;
        toCome.push_back(gig);
    }
    // A tour cancelled, whose last gig has passed, or whose bill is full, takes nobody more.
    if (tour.headlineBandId == 0)
        return {NextScreen::back(), "The tour has been cancelled, so the invitation can no longer be accepted."};
    // The empty test comes first so gigIds[count - 1] is never looked at with count 0. Example:
    // gigs on days 1 to 5 and today is day 6, so toCome is empty and the tour is over.
    if (toCome.empty() || toCome.back().id != tour.gigIds[static_cast<std::size_t>(count - 1)])
        return {NextScreen::back(), "The tour is already over, so the invitation can no longer be accepted."};
    if (tour.actCount >= kMaxSupportActs)
        return {NextScreen::back(), "The tour's bill is already full, so the invitation can no longer be accepted."};
    // Each gig's first free support place.
    std::vector<int> places;
    // Every gig to come is checked before anything is written, so a single full bill refuses the
    // whole invitation and no gig changes.
    for (const GigRecord& gig : toCome) {
        // Place 0 is never searched; places 1 to kMaxSupportActs are. Example: bandIds {h, a, b,
        // 0, ...} gives place 3.
        int place = 1;
        while (place <= kMaxSupportActs && gig.bandIds[static_cast<std::size_t>(place)] != 0) ++place;
        if (place > kMaxSupportActs)
            return {NextScreen::back(), "The tour's bill is already full, so the invitation can no longer be accepted."};
        places.push_back(place);
    }
    // The band may have been booked elsewhere while the question waited: it
    // supports a tour only when free on every day still to come of it.
    g.buf.tour = tour;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band))
        return {NextScreen::back(), "The band could not be found, so the invitation can no longer be accepted."};
    const BandRecord band = g.buf.band;
    if (band.retired || !bandFreeForTour(g, firstToCome)) {
        // The band buffer is put back to the band read above in both outcomes, whatever the check
        // left in it.
        g.buf.band = band;
        return {NextScreen::back(), shownText(band.name) + " " + actWord(g, kActIsAre, false) +
                                        " no longer free on every day of the tour, so the invitation can no longer "
                                        "be accepted."};
    }
    g.buf.band = band;
    // Reached only after every check has passed, so either each gig to come gets the band at its
    // own place or none does.
    for (std::size_t i = 0; i < toCome.size(); ++i) {
        toCome[i].bandIds[static_cast<std::size_t>(places[i])] = entry.bandId;
        g.store.write(kGigFile, toCome[i].id, toCome[i]);
    }
    g.buf.gig = toCome.back();
    // The support acts of the gigs to come.
    tour.actCount = static_cast<Byte>(*std::max_element(places.begin(), places.end()));
    g.buf.tour = tour;
    g.store.write(kTourFile, tourNo, tour);
    return {NextScreen::back(), {}};
}

// Yes to a festival line-up question.
ReplyResult acceptFestival(Game& g) {
    ScheduleEntry entry = g.buf.schedule;
    // The result is not checked; the band buffer only serves what the line-up change reads.
    g.store.tryRead(kBandFile, entry.bandId, g.buf.band);
    if (!g.store.tryRead(kGigFile, entry.refId, g.buf.gig) || !g.store.tryRead(kTourFile, g.buf.gig.tourId, g.buf.tour))
        return {NextScreen::back(), "The festival could not be found, so the invitation can no longer be accepted."};
    // The gig's stored date is compared with the game date as a whole, not by day as the tour
    // check does.
    if (g.buf.gig.date < g.gameDate)
        return {NextScreen::back(), "The festival has already taken place, so the invitation can no longer be accepted."};
    g.store.tryRead(kFestivalFile, g.buf.tour.festivalId, g.buf.festival);
    // The schedule buffer is set back to this question's entry before changeFestivalLineup, which
    // gets only the entry's chain number.
    g.buf.schedule = entry;
    changeFestivalLineup(g, static_cast<Byte>(entry.chainId));
    return {NextScreen::back(), {}};
}

}  // namespace

std::string newsTitle(const Game& g) {
    return possessive(shownText(g.player.forename) + " " + shownText(g.player.surname)) + " News";
}

std::vector<InboxRow> newsInboxRows(Game& g) {
    std::vector<InboxRow> rows;
    const Long n = nextRecord(g, kNewsFile);
    // Walks from the highest record number down to 1, so the newest items come first; the record
    // number goes in the last column so a row leads back to its item.
    for (Long r = n - 1; r >= 1; --r) {
        readItem(g, r);
        const NewsItem& it = g.buf.news;
        if (it.deleted) continue;
        rows.push_back({it.read ? std::string() : std::string("Unread"),
                        formatDate(it.date, "ddd") + " " + shortDate(it.date), shownText(it.headline),
                        std::to_string(r)});
    }
    return rows;
}

// ReplyFace::None, and any value outside the listed cases, give an empty text.
const char* replyFacePicture(ReplyFace f) {
    switch (f) {
    case ReplyFace::Ok: return "ok.jpg";
    case ReplyFace::Yes: return "yes.jpg";
    case ReplyFace::No: return "no.jpg";
    case ReplyFace::Defend: return "defend.jpg";
    case ReplyFace::Condemn: return "condemn.jpg";
    case ReplyFace::NoComment: return "nocomment.jpg";
    case ReplyFace::None: break;
    }
    return "";
}

const char* replyFaceCaption(ReplyFace f) {
    switch (f) {
    case ReplyFace::Ok: return "OK";
    case ReplyFace::Yes: return "Yes";
    case ReplyFace::No: return "No";
    case ReplyFace::Defend: return "Defend";
    case ReplyFace::Condemn: return "Condemn";
    case ReplyFace::NoComment: return "No Comment";
    case ReplyFace::None: break;
    }
    return "";
}

ReaderView showNewsItem(Game& g, Long record) {
    readItem(g, record);
    // The read mark is written before the view is built, so opening an item counts as reading it
    // even if nothing is answered.
    g.buf.news.read = true;
    writeItem(g, record);
    const NewsItem it = g.buf.news;

    ReaderView v;
    v.title = newsTitle(g);
    v.text = shownText(it.text);
    // Leaves the linked entry in the schedule buffer for the screens a reply may open.
    if (it.refId > 0) readEntry(g, it.refId);
    v.helpVisible = !it.helpText.blank();
    switch (it.category) {
    case kNewsNotice: v.faces = {ReplyFace::Ok, ReplyFace::None, ReplyFace::None}; v.buttonCount = 1; break;
    case kNewsQuestion: v.faces = {ReplyFace::Yes, ReplyFace::No, ReplyFace::None}; v.buttonCount = 2; break;
    case kNewsPress: v.faces = {ReplyFace::Defend, ReplyFace::Condemn, ReplyFace::NoComment}; v.buttonCount = 3; break;
    default:
        // A kind the reader has no replies for reads as a notice: OK goes back.
        v.faces = {ReplyFace::Ok, ReplyFace::None, ReplyFace::None};
        v.buttonCount = 1;
        break;
    }
    // The first button stays enabled after an answer (a second press only goes back); the others
    // only while unanswered. Example: an answered question shows Yes enabled and No disabled.
    for (int i = 0; i < 3; ++i) v.enabled[static_cast<std::size_t>(i)] = i < v.buttonCount && (i == 0 || !it.answered);
    // Delete and the sidebar are locked only while an item that must be answered has no answer,
    // the same rule deleteNewsItem applies.
    const bool free = !it.mustAnswer || it.answered;
    v.deleteEnabled = free;
    v.sidebarEnabled = free;
    return v;
}

ReplyResult replyPrimary(Game& g, Long record) {
    readItem(g, record);
    const NewsItem it = g.buf.news;
    if (it.category == kNewsNotice) {
        // A notice with no link, one already answered or one whose entry is gone just goes back.
        if (it.refId == 0 || it.answered || !readEntry(g, it.refId)) return {NextScreen::back(), {}};
        // Entry types 18 and 26 are marked answered before the next screen opens, so a second OK
        // later only goes back.
        if (g.buf.schedule.entryType == 18) {
            markAnswered(g, record);
            // The decision screen is told which entry it decides.
            return {NextScreen::to(ScreenId::frmBandOptionDecision, static_cast<int>(it.refId)), {}};
        }
        if (g.buf.schedule.entryType == 26) {
            markAnswered(g, record);
            g.store.tryRead(kDiscFile, g.buf.schedule.discId, g.buf.disc);
            g.store.tryRead(kBandFile, g.buf.schedule.bandId, g.buf.band);
            NextScreen next = NextScreen::to(ScreenId::frmChooseDistributor);
            // The distributor screen gets the disc, the band and the entry number; the disc and
            // band records are already in their buffers.
            next.subject = {static_cast<Integer>(g.buf.schedule.discId), g.buf.schedule.bandId, it.refId};
            return {next, {}};
        }
        return {NextScreen::back(), {}};
    }
    if (it.category == kNewsQuestion) {
        if (it.answered) return {NextScreen::back(), {}};
        // Marked before acting: when the linked entry is gone the question still counts as
        // answered.
        markAnswered(g, record);
        if (!readEntry(g, it.refId)) return {NextScreen::back(), {}};
        const ScheduleEntry entry = g.buf.schedule;
        switch (entry.entryType) {
        case 1: {
            // A type 2 entry dated today for the same staff member and role under the player's
            // label.
            ScheduleEntry start;
            start.entryType = 2;
            start.date = g.gameDate;
            start.staffId = entry.staffId;
            start.role = entry.role;
            start.labelId = g.player.labelId;
            if (!addScheduleEntry(g, start)) {
                // Nothing is promised: the question stays open to be answered again.
                unmarkAnswered(g, record);
                return {NextScreen::back(), fullDayRefusal("The new member of staff's start", start.date)};
            }
            break;
        }
        case 4:
            g.store.tryRead(kBandFile, entry.bandId, g.buf.band);
            g.store.tryRead(kOfferFile, entry.offerId, g.buf.offer);
            // scheduleSigning takes only the game, so the band and offer buffers filled just above
            // are what it works on.
            scheduleSigning(g);
            break;
        case 9:
            if (g.store.tryRead(kArtistFile, entry.artistId, g.buf.artist)) {
                g.store.tryRead(kLookFile, entry.lookId, g.buf.look);
                // The artist takes the entry's look, the match score is worked out with the
                // buffers now holding that look, and further image changes are turned off; an
                // artist that cannot be read changes nothing.
                g.buf.artist.lookId = static_cast<Byte>(g.buf.look.id);
                g.buf.artist.lookMatch = static_cast<Byte>(lookMatchScore(g));
                g.buf.artist.imageChangeAllowed = false;
                g.store.write(kArtistFile, entry.artistId, g.buf.artist);
            }
            break;
        // These return their own result; when it carries a notice the question still stays
        // answered.
        case 19: return acceptTourSupport(g);
        case 21:
            if (g.store.tryRead(kCeremonyFile, entry.ceremonyId, g.buf.ceremony)) {
                g.buf.ceremony.attending = true;
                g.store.write(kCeremonyFile, entry.ceremonyId, g.buf.ceremony);
            }
            break;
        case 23: return acceptFestival(g);
        default: break;
        }
        return {NextScreen::back(), {}};
    }
    if (it.category == kNewsPress) {
        if (it.answered) return {NextScreen::back(), {}};
        markAnswered(g, record);
        // The first press answer is response 0, defend.
        respondToMedia(g, record, 0);
        return {NextScreen::back(), {}};
    }
    // Any other kind reads as a plain notice.
    return {NextScreen::back(), {}};
}

ReplyResult replySecondary(Game& g, Long record) {
    readItem(g, record);
    const NewsItem before = g.buf.news;
    // The answer is taken from the record as stored, so a press on a stale screen changes nothing.
    if (before.answered) return {NextScreen::back(), {}};  // the button is disabled then
    markAnswered(g, record);
    // Only a type 4 question has a No action; No on any other question, or on a notice, only marks
    // the item answered.
    if (before.category == kNewsQuestion && readEntry(g, before.refId) && g.buf.schedule.entryType == 4) {
        const ScheduleEntry entry = g.buf.schedule;
        // The band answers its other offers again today; when today is full
        // the deal stands as it is and the question stays open.
        ScheduleEntry answer;
        answer.entryType = 4;
        answer.date = g.gameDate;
        answer.bandId = entry.bandId;
        // labelId 0 and today's date: the band answers its other offers afresh today.
        answer.labelId = 0;
        if (!addScheduleEntry(g, answer)) {
            unmarkAnswered(g, record);
            return {NextScreen::back(), fullDayRefusal("Cancelling the deal", answer.date)};
        }
        g.store.tryRead(kBandFile, entry.bandId, g.buf.band);
        if (g.store.tryRead(kOfferFile, entry.offerId, g.buf.offer)) {
            // bandId -1 detaches the offer from the band before the deal's news is posted and the
            // band's offers are cancelled.
            g.buf.offer.bandId = -1;
            g.store.write(kOfferFile, static_cast<std::int32_t>(entry.offerId), g.buf.offer);
        }
        std::string bandName = g.buf.band.name.str();
        std::string labelName = g.player.labelName.str();
        // Falls back to the label name in the player record when the label record cannot be read.
        if (g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label)) labelName = g.buf.label.name.str();
        addNews(g, g.gameDate, bandName + " deal falls through.",
                possessive(bandName) + " proposed move to " + labelName +
                    " has fallen through after the label cancelled the deal.",
                kNewsNotice, 0, 0, false, "");
        cancelBandOffers(g, entry.bandId);
    } else if (before.category == kNewsPress) {
        // The second press answer is response 1, condemn.
        respondToMedia(g, record, 1);
    }
    return {NextScreen::back(), {}};
}

ReplyResult replyThird(Game& g, Long record) {
    readItem(g, record);
    const NewsItem before = g.buf.news;
    // Only press items have a third button; for any other category this only goes back.
    if (before.category != kNewsPress || before.answered) return {NextScreen::back(), {}};
    markAnswered(g, record);
    respondToMedia(g, record, 2);
    return {NextScreen::back(), {}};
}

NextScreen deleteNewsItem(Game& g, Long record) {
    readItem(g, record);
    // NextScreen::none() keeps the reader open on an item that still must be answered; nothing is
    // written then.
    if (g.buf.news.mustAnswer && !g.buf.news.answered) return NextScreen::none();
    g.buf.news.deleted = true;
    writeItem(g, record);
    return NextScreen::to(ScreenId::frmNews);
}

std::string newsHelpText(Game& g, Long record) {
    readItem(g, record);
    return shownText(g.buf.news.helpText);
}

void respondToMedia(Game& g, Long record, Byte choice) {
    // Reads the item afresh, so the news buffer holds it afterwards whatever the caller had
    // loaded.
    readItem(g, record);
    const NewsItem it = g.buf.news;
    // A choice above 2 or an event that cannot be found (by the item's refValue) posts nothing.
    if (choice > 2 || !g.store.tryRead(kEventFile, it.refValue, g.buf.event)) return;
    readEntry(g, it.refId);
    const ScheduleEntry entry = g.buf.schedule;
    // The actors the item's stage names; an entry without a second actor has
    // none, so the second actor's tokens are empty.
    g.buf.eventActors = {};
    if (g.store.tryRead(kArtistFile, entry.artistId, g.buf.artist)) g.buf.eventActors[0] = g.buf.artist;
    // The second actor is filled only when the entry names a replacement artist (nonzero) who can
    // be read.
    if (entry.replacementArtistId != 0 && g.store.tryRead(kArtistFile, entry.replacementArtistId, g.buf.artist))
        g.buf.eventActors[1] = g.buf.artist;
    std::string text = expandNewsTemplate(g, g.buf.event.responses[choice].str());
    addNews(g, g.gameDate, g.player.labelName.str() + " boss responds to media", text, kNewsNotice, 0, 0, false, "");
}

}  // namespace vm
