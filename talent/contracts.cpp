#include "talent/contracts.h"

#include "game/dispatch.h"
#include "game/labelmodel.h"
#include "game/schedule.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/wording.h"
#include "talent/offerterms.h"
#include "talent/services.h"

namespace vm {

namespace {

// The word of `code` for the act in the band buffer.
std::string w(Game& g, Byte code, bool capital = false) { return actWord(g, code, capital); }

void notice(Game& g, const std::string& headline, const std::string& text, Long entry = 0) {
    addNews(g, g.gameDate, headline, text, kNewsNotice, entry, 0, false, "");
}

// Whether the band buffer's band is on the player's shortlist. Leaves the
// player's label in the label buffer.
bool onPlayersShortlist(Game& g) {
    if (!g.store.tryRead(kLabelFile, g.player.labelId, g.buf.label)) return false;
    return isOnShortlist(g);
}

// What won the band over, by the accepted offer's best aspect.
std::string clincher(Game& g, Integer aspect, const ContractOffer& o) {
    const std::string good = "the clincher was the particularly good ";
    switch (aspect) {
    case kAspectInitialAdvance:
        return good + "initial advance offered by the label, guaranteeing " + w(g, kActHimHerThem) +
               " a sizeable guaranteed income.";
    case kAspectSubsequentAdvances:
        return good + "advance" + (o.subsequentOptions > 1 ? "s" : "") + " " + w(g, kActHeSheThey) + " stand" +
               w(g, kActVerbEnding) + " to receive after " + w(g, kActHisHerTheir) + " initial album is completed.";
    case kAspectRoyalty: return good + "royalty rate the label offered.";
    case kAspectLabelSize:
        return w(g, kActHeSheThey) + " " + w(g, kActIsAre) + " looking forward to working with such a prestigious label.";
    case kAspectLabelStanding:
        return w(g, kActHeSheThey) + " " + w(g, kActIsAre) +
               " looking forward to working with a label so well equipped to represent " + w(g, kActHimHerThem) +
               " in " + w(g, kActHisHerTheir) + " main market.";
    default: return {};
    }
}

// How far short a rejected offer fell. The two lowest bands are the strong
// ones, whose reasons begin with a space of their own. A best score of 90
// (rejected, yet above the 80-89 band) reads as the 80-89 band.
std::string rejectionDegree(Game& g, Integer score, bool& strong) {
    strong = score <= 60;
    if (score <= 0) return "laughable.";
    if (score <= 60) return "way short of what " + w(g, kActHeSheThey) + " " + w(g, kActWasWere) + " hoping for.";
    if (score <= 79)
        return "short of what " + w(g, kActHeSheThey) + " wanted but " + w(g, kActHeSheThey) +
               " would welcome an improved offer from you.";
    return "a little below what " + w(g, kActHeSheThey) + " " + w(g, kActWasWere) + " after but at the same time " +
           w(g, kActHeSheThey) + " made it known it would only take a small improvement to clinch the deal.";
}

// What the band disliked most about the player's offer.
std::string rejectionReason(Game& g, Integer worstAspect, bool strong) {
    if (strong) {
        switch (worstAspect) {
        case kAspectInitialAdvance:
            return " The initial advance offered has been singled out by " + w(g, kActName) +
                   " as being particularly disappointing.";
        case kAspectSubsequentAdvances:
            return " " + w(g, kActHeSheThey, true) + " " + w(g, kActHasHave) + " indicated " + w(g, kActHisHerTheir) +
                   " main criticism of the deal concerns the additional advances offered.";
        case kAspectRoyalty:
            return " The royalty rate in particular is way below what " + w(g, kActHeSheThey) + " " +
                   w(g, kActWasWere) + " hoping for.";
        case kAspectLabelSize:
        case kAspectLabelStanding:
            return " " + w(g, kActHeSheThey, true) + " " + w(g, kActHasHave) + " indicated " + w(g, kActHeSheThey) +
                   " would require a much better deal to consider representing a label of your size.";
        default: return {};
        }
    }
    switch (worstAspect) {
    case kAspectInitialAdvance:
        return "It is believed an increase in the initial advance offered is what " + w(g, kActHeSheThey) + " " +
               w(g, kActIsAre) + " after.";
    case kAspectSubsequentAdvances:
        return w(g, kActName, true) + " " + w(g, kActHasHave) +
               " informed you that the additional advances package you offered is proving the sticking point.";
    case kAspectRoyalty:
        return w(g, kActName, true) + " " + w(g, kActHasHave) +
               " indicated an improved royalty rate should be enough to make your offer acceptable.";
    case kAspectLabelSize:
        return "It is believed " + w(g, kActHisHerTheir) + " main concern is the size of your label, however, " +
               w(g, kActName) + " " + w(g, kActHasHave) +
               " indicated an improved contract offer would help overcome this problem.";
    case kAspectLabelStanding:
        return w(g, kActHeSheThey, true) + " " + w(g, kActIsAre) + " concerned about under-representation in " +
               w(g, kActHisHerTheir) + " main market, however it is believed an improved contract would do much to ease the problem.";
    default: return {};
    }
}

// The accepted deal, as the player's question and the rival's announcement
// word it: the band buffer, the accepted offer and its label in their buffers.
void writeAcceptance(Game& g, Integer bestAspect, Long entry, bool askPlayer) {
    const ContractOffer o = g.buf.offer;
    const std::string band = g.buf.band.name.str();
    const std::string label = g.buf.label.name.str();
    const std::string headline = band + " agree" + w(g, kActVerbEnding) + " terms with " + label + ".";
    std::string text = band + " today announed " + w(g, kActHeSheThey) + " " + w(g, kActIsAre) +
                       " delighted to have agreed to " + label + "'s contract terms and " + w(g, kActIsAre) +
                       " due to sign a " + std::to_string(o.subsequentOptions + 1) +
                       " album deal with them tomorrow morning. " + w(g, kActHeSheThey, true) + " added " +
                       clincher(g, bestAspect, o);
    if (askPlayer) {
        text += " Confirm the deal?";
        addNews(g, g.gameDate, headline, text, kNewsQuestion, entry, 0, true, "");
    } else {
        notice(g, headline, text, entry);
    }
}

}  // namespace

void answerOffers(Game& g) {
    ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    const Integer bandNo = g.buf.band.id;

    Integer best = 0, bestAspect = 0;
    Long bestOffer = 0;
    bool playerInvolved = false;
    const Long n = nextRecord(g, kOfferFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kOfferFile, r, g.buf.offer);
        const ContractOffer& o = g.buf.offer;
        if (o.bandId != bandNo || !(o.date == entry.date)) continue;
        if (o.labelId == g.player.labelId) playerInvolved = true;
        // An offer from a label that is not on file cannot be judged or signed.
        if (!g.store.tryRead(kLabelFile, o.labelId, g.buf.label)) continue;
        Integer bestOf = 0, worstOf = 0;
        const Integer score = scoreOffer(g, 1, bestOf, worstOf);
        // Among equal scores the later offer wins; an offer scoring 0 is still taken.
        if (score >= best) {
            best = score;
            bestOffer = r;
            bestAspect = bestOf;
        }
    }
    if (!playerInvolved) playerInvolved = onPlayersShortlist(g);
    if (bestOffer == 0) return;

    g.store.read(kOfferFile, bestOffer, g.buf.offer);
    g.store.read(kLabelFile, g.buf.offer.labelId, g.buf.label);

    if (best >= kAcceptedOfferScore) {
        entry.offerId = bestOffer;
        g.store.write(kScheduleFile, entry.ownId, entry);
        g.buf.schedule = entry;
        if (!playerInvolved) {
            scheduleSigning(g);
            return;
        }
        const bool players = g.buf.offer.labelId == g.player.labelId;
        writeAcceptance(g, bestAspect, entry.ownId, players);
        // The player's deal is signed only on the player's Yes.
        if (!players) scheduleSigning(g);
        return;
    }

    const Integer player = g.player.labelId;
    if (playerInvolved && findOffer(g, player, bandNo) != 0 && g.store.tryRead(kLabelFile, player, g.buf.label)) {
        Integer bestOf = 0, worstOf = 0;
        const Integer score = scoreOffer(g, 1, bestOf, worstOf);
        bool strong = false;
        const std::string degree = rejectionDegree(g, score, strong);
        const std::string band = g.buf.band.name.str();
        notice(g, band + " reject" + w(g, kActVerbEnding) + " " + g.buf.label.name.str() + " deal.",
               band + " " + w(g, kActHasHave) + " rejected your contract offer as " + degree + " " +
                   rejectionReason(g, worstOf, strong),
               entry.ownId);
    }
    cancelBandOffers(g, bandNo);
}

void scheduleSigning(Game& g) {
    ScheduleEntry e;
    e.entryType = kSigningCompletes;
    e.bandId = g.buf.band.id;
    e.labelId = g.buf.offer.labelId;
    e.offerId = g.buf.offer.id;
    // The player's own deal completes in the next turn; a rival's a day later.
    e.date = g.buf.offer.labelId == g.player.labelId ? g.gameDate : addDays(g.gameDate, 1);
    // A deal agreed is never lost to a full day: it completes a day later.
    addScheduleEntryFromDate(g, e);
}

void cancelBandOffers(Game& g, Integer bandId) {
    const Long n = nextRecord(g, kOfferFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId != bandId) continue;
        g.buf.offer.bandId = -1;
        g.store.write(kOfferFile, r, g.buf.offer);
    }
}

void titleUntitledSongs(Game& g) {
    const BandRecord band = g.buf.band;
    if (band.memberCount > 0 && band.memberIds[0] > 0) g.store.tryRead(kArtistFile, band.memberIds[0], g.buf.artist);
    const Long n = nextRecord(g, kSongFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kSongFile, r, g.buf.song);
        if (g.buf.song.bandId != band.id || g.buf.song.title.str() != "Untitled") continue;
        const std::string title = pickSongTitle(g);  // reads the band into the band buffer
        g.store.read(kSongFile, r, g.buf.song);
        if (title.empty()) continue;  // an empty title pool leaves the song as it is
        g.buf.song.title = title;
        g.store.write(kSongFile, r, g.buf.song);
    }
    g.buf.band = band;
}

void extendContract(Game& g) {
    BandRecord& b = g.buf.band;
    b.contractAdvance = b.askedSubsequentAdvance;
    if (b.albumsOwed > 0) b.albumsOwed = static_cast<Byte>(b.albumsOwed - 1);
    b.firstInstallmentDue = 1;
    b.albumState = 0;
    b.albumProgress = 0;
    g.store.write(kBandFile, b.id, b);

    // The player's own bands are never on the player's shortlist.
    const BandRecord band = b;
    if (!onPlayersShortlist(g)) return;
    if (!g.store.tryRead(kLabelFile, band.labelId, g.buf.label)) return;
    const bool first = band.albumsOwed == band.furtherOptions;
    const std::string label = g.buf.label.name.str();
    const std::string name = band.name.str();
    notice(g, name + "'s contract extended by " + label,
           label + " announced today that they are extending " + name +
               "'s contract. As a result they are now committed to producing at least " +
               std::to_string(first ? band.furtherOptions : 1) + " more album" + (first ? "s" : "") + " with the " +
               w(g, kActBandArtist) + ".");
}

void extendAndSchedule(Game& g, Date date) {
    BandRecord& b = g.buf.band;
    if (b.labelId <= 0) return;  // a band that has left its label owes it nothing
    if (b.albumsOwed >= 1 && b.albumsOwed <= b.furtherOptions) {
        extendContract(g);
        return;
    }
    // The first album is in (or the last one): the decision, or the end,
    // comes three months on, and no breach can be claimed meanwhile.
    b.optionMonthsLeft = 100;
    g.store.write(kBandFile, b.id, b);
    ScheduleEntry e;
    e.entryType = kOptionEnds;
    e.date = addMonths(date, 3);
    e.bandId = b.id;
    e.labelId = b.labelId;
    addScheduleEntryFromDate(g, e);
}

}  // namespace vm
