#include "talent/contracts.h"

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "industry/achievements.h"
#include "industry/rivaloptions.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/offerterms.h"
#include "talent/generation.h"
#include "talent/members.h"
#include "talent/popularity.h"
#include "talent/shortlist.h"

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
    std::string text = band + " today announced " + w(g, kActHeSheThey) + " " + w(g, kActIsAre) +
                       " delighted to have agreed to " + possessive(label) + " contract terms and " + w(g, kActIsAre) +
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

// An amount as the news shows it: the display currency, in the records' text.
std::string newsMoney(const Game& g, Currency pounds) { return utf8ToCp1252(formatMoney(g, pounds)); }

// The label's name, or nothing when the label cannot be found.
std::string labelName(Game& g, Integer label) {
    return g.store.tryRead(kLabelFile, label, g.buf.label) ? g.buf.label.name.str() : std::string();
}

// The months left when the player is warned.
constexpr Byte kWarningMonths = 6;

// A band that walked out over a breach: its label pays it three quarters of
// the initial advance, shared among the members, and the band leaves.
void sueForBreach(Game& g) {
    const BandRecord band = g.buf.band;
    Long damages = toLong(0.75 * band.askedInitialAdvance.toDouble());
    roundToStep(damages);
    const Currency owed = Currency::fromUnits(damages);
    const std::string name = band.name.str();
    if (g.store.tryRead(kLabelFile, band.labelId, g.buf.label)) {
        if (band.labelId == g.player.labelId) {
            notice(g, g.buf.label.name.str() + " sued for breach of contract",
                   "Due to your label not fulfilling contract obligations with " + name + " " + w(g, kActHeSheThey) +
                       " " + w(g, kActHasHave) + " successfully sued you for breach of contract. " + name + " " +
                       w(g, kActIsAre) + " now released from " + w(g, kActHisHerTheir) +
                       " contract. You have also been forced to pay " + newsMoney(g, owed) + " in damages.");
            g.store.read(kLabelFile, band.labelId, g.buf.label);
        }
        // Damages are owed whatever the label's cash.
        addLabelExpense(g, owed, 107);
    }
    g.buf.band = band;
    splitMoneyEqually(g, damages);
    g.buf.band = band;
    releaseFromLabel(g, kBandLeavesLabel);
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
    // The band's offers, in record order, found without walking the file.
    const std::vector<std::int32_t> offers = g.byBand.offers.records(g.store, bandId);
    for (const std::int32_t r : offers) {
        g.store.read(kOfferFile, r, g.buf.offer);
        g.buf.offer.bandId = -1;
        g.store.write(kOfferFile, r, g.buf.offer);
    }
}

// The signing rounds the agreed advances to their money step: the most a
// contract holds is on its step, so the rounding never carries past it.
static_assert(kMostContractAdvance % kLargestMoneyStep == 0);

void signingCompletes(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kOfferFile, entry.offerId, g.buf.offer) || g.buf.offer.bandId <= 0) return;
    const ContractOffer o = g.buf.offer;
    if (!g.store.tryRead(kBandFile, o.bandId, g.buf.band)) return;
    const bool followed = onPlayersShortlist(g);
    if (!g.store.tryRead(kLabelFile, o.labelId, g.buf.label)) return;
    LabelRecord label = g.buf.label;
    label.bandCount = static_cast<Integer>(label.bandCount + 1);

    BandRecord b = g.buf.band;
    b.firstInstallmentDue = 1;  // paid with the band's next song
    b.labelId = o.labelId;
    // The agreed advances, held to the most a contract holds (an offer on
    // file from before the offer steps stopped there may ask for more).
    b.askedInitialAdvance = Currency::fromUnits(std::clamp<Long>(o.initialAdvance, 0, kMostContractAdvance));
    b.askedSubsequentAdvance = Currency::fromUnits(std::clamp<Long>(o.subsequentAdvance, 0, kMostContractAdvance));
    b.furtherOptions = o.subsequentOptions;
    b.optionMonths = o.optionMonths;
    b.royalty = o.royalty;
    b.grossIncome = Currency{};
    b.advancesPaid = Currency{};
    b.contractAdvance = b.askedInitialAdvance;
    b.optionMonthsLeft = b.optionMonths;
    b.albumsOwed = static_cast<Byte>(b.furtherOptions + 1);
    b.signingDate = g.gameDate;
    g.buf.band = b;
    setMemberShares(g);
    g.buf.label = label;
    g.store.write(kLabelFile, label.id, label);
    g.buf.band = b;
    g.store.write(kBandFile, b.id, b);

    const bool players = label.id == g.player.labelId;
    const std::string name = b.name.str();
    const std::string labelText = label.name.str();
    if (bandFameRating(g) > 60 || players || followed) {
        notice(g, name + " sign" + w(g, kActVerbEnding) + " for " + labelText + ".",
               name + " completed " + w(g, kActHisHerTheir) + " move to " + labelText +
                   " today after initially agreeing contracts yesterday.");
    }
    g.buf.band = b;
    if (players) titleUntitledSongs(g);
    g.buf.band = b;
    addAchievement(g, 0, "Signed for " + labelText);
    cancelBandOffers(g, b.id);
    g.buf.band = b;
    purgeShortlistOnSigning(g);
    g.buf.band = b;
    roundAskedTerms(g);
    g.store.write(kBandFile, b.id, g.buf.band);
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

void updateMonthsRemainingOnOption(Game& g) {
    const Long n = nextRecord(g, kBandFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kBandFile, r, g.buf.band);
        BandRecord& b = g.buf.band;
        // Only the initial option counts down: no label, the first album
        // delivered, or no countdown agreed, and there is nothing to count.
        if (b.labelId <= 0 || b.id != r) continue;
        if (b.albumsOwed != b.furtherOptions + b.initialOptionAlbums || b.optionMonthsLeft == kNoCountdown) continue;
        if (b.optionMonthsLeft > 0) b.optionMonthsLeft = static_cast<Byte>(b.optionMonthsLeft - 1);
        g.store.write(kBandFile, r, b);
        if (b.optionMonthsLeft == kWarningMonths && b.labelId == g.player.labelId) {
            const std::string name = b.name.str();
            notice(g, "6 months remain on " + possessive(name) + " option",
                   "One of your assistants has informed you that there is now only 6 months left on " + possessive(name) +
                       " initial option - if you do not release an album within this time then you will be in "
                       "breach of your contract agreement.");
        }
        if (g.buf.band.optionMonthsLeft == 0) sueForBreach(g);
    }
}

void optionFinished(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    const BandRecord b = g.buf.band;
    // A retired band, or one that has no label to finish an option with.
    if (b.retired || b.labelId <= 0) return;
    const std::string name = b.name.str();

    if (b.albumsOwed != 0) {
        if (b.labelId != g.player.labelId) {
            computerOptionDecision(g);
            return;
        }
        addNews(g, g.gameDate, name + " request" + w(g, kActVerbEnding) + " decision on contract.",
                name + " " + w(g, kActHasHave) + " finished " + w(g, kActHisHerTheir) + " option, as a result " +
                    w(g, kActHeSheThey) + " request" + w(g, kActVerbEnding) + " you make a decision regarding " +
                    w(g, kActHisHerTheir) + " future options.",
                kNewsNotice, entry.ownId, 0, true, "");
        return;
    }

    // Every album delivered: the contract is fulfilled.
    const Integer oldLabel = b.labelId;
    releaseFromLabel(g, kLabelReleasesBand);
    const BandRecord freed = g.buf.band;
    const std::string label = labelName(g, oldLabel);
    g.buf.band = freed;
    notice(g, name + " complete" + w(g, kActVerbEnding) + " contractual obligations with " + label,
           name + " today announced that " + w(g, kActHeSheThey) + " " + w(g, kActHasHave) + " now fulfilled " +
               w(g, kActHisHerTheir) + " contractual obligation with label " + label + ". As a result " +
               w(g, kActHeSheThey) + " " + w(g, kActIsAre) + " on the lookout for a new deal. Insiders claim the " +
               w(g, kActBandArtist) + " will hold out for a deal carrying advances in the region of " +
               newsMoney(g, freed.askedInitialAdvance));
}

void releaseFromLabel(Game& g, Byte kind) {
    BandRecord b = g.buf.band;
    if (b.labelId <= 0) return;
    const Integer oldLabel = b.labelId;
    b.labelId = 0;
    b.albumState = 0;
    b.albumProgress = 0;
    std::string label;
    if (g.store.tryRead(kLabelFile, oldLabel, g.buf.label)) {
        label = g.buf.label.name.str();
        if (g.buf.label.bandCount > 0) g.buf.label.bandCount = static_cast<Integer>(g.buf.label.bandCount - 1);
        g.store.write(kLabelFile, oldLabel, g.buf.label);
    }
    g.buf.band = b;
    setAskedTerms(g);
    b = g.buf.band;
    b.contractAdvance = b.askedInitialAdvance;
    b.grossIncome = Currency{};
    b.advancesPaid = Currency{};
    g.buf.band = b;
    g.store.write(kBandFile, b.id, b);
    if (b.retired) return;

    addAchievement(g, 0, "Released by " + label);
    g.buf.band = b;
    const bool followed = onPlayersShortlist(g);
    if (bandFameRating(g) <= 50 && !followed) return;
    const std::string name = b.name.str();
    if (kind == kLabelReleasesBand) {
        notice(g, name + " released by " + label,
               label + " have announced they are releasing " + name + " from " + w(g, kActHisHerTheir) +
                   " contract with them. As a result, " + name + " will be looking for a new label to represent " +
                   w(g, kActHimHerThem) + ".");
    } else {
        notice(g, name + " leave" + w(g, kActVerbEnding) + " " + label,
               name + " " + w(g, kActHasHave) + " announced " + w(g, kActHeSheThey) + " " + w(g, kActIsAre) +
                   " leaving " + label +
                   " after the label failed to deliver on their contractual promises. As a result, " + name +
                   " will be looking for a new label to represent " + w(g, kActHimHerThem) + ".");
    }
    g.buf.band = b;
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
    notice(g, possessive(name) + " contract extended by " + label,
           label + " announced today that they are extending " + possessive(name) +
               " contract. As a result they are now committed to producing at least " +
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
    b.optionMonthsLeft = kNoCountdown;
    g.store.write(kBandFile, b.id, b);
    ScheduleEntry e;
    e.entryType = kOptionEnds;
    e.date = addMonths(date, 3);
    e.bandId = b.id;
    e.labelId = b.labelId;
    addScheduleEntryFromDate(g, e);
}

OptionDecisionView optionDecisionView(Game& g, Long entryNo) {
    OptionDecisionView v;
    ScheduleEntry e;
    if (!g.store.tryRead(kScheduleFile, entryNo, e) || !g.store.tryRead(kBandFile, e.bandId, g.buf.band)) return v;
    const BandRecord& b = g.buf.band;
    const std::string name = shownText(b.name);
    // The first decision names every further option at its agreed advance.
    const bool all = b.albumsOwed - 1 == b.furtherOptions;
    const int n = all ? b.furtherOptions : 1;
    const Currency pay = Currency::fromUnits(toInt64((all ? b.askedSubsequentAdvance : b.askedInitialAdvance).toDouble()));
    const std::string ending = n != 1 ? "s" : "";
    v.title = name + " Option Decision";
    v.details = "You must choose whether to extend " + possessive(name) +
                " contract or terminate it. If you choose to extend the contract you will be committed to producing " +
                std::to_string(n) + " further album" + ending + ". " + name + " will be paid " + formatMoney(g, pay) +
                " for " + (n != 1 ? "each of these" : "this") + " album" + ending + ". Do you wish to extend the contract?";
    return v;
}

NextScreen decideOption(Game& g, Long entryNo, bool extend) {
    ScheduleEntry e;
    if (g.store.tryRead(kScheduleFile, entryNo, e) && g.store.tryRead(kBandFile, e.bandId, g.buf.band)) {
        const BandRecord& b = g.buf.band;
        // The decision is open while the band is the player's and still owes
        // more than its further options (the first album delivered, nothing taken up).
        const bool open = !b.retired && b.labelId == g.player.labelId && b.labelId > 0 && b.labelId == e.labelId &&
                          b.albumsOwed > b.furtherOptions;
        if (open && extend) extendContract(g);
        else if (open) releaseFromLabel(g, kLabelReleasesBand);
    }
    return NextScreen::to(ScreenId::frmNews);
}

void registerContractHandlers(Dispatcher& d) {
    d.on(kBandAnswersOffers, answerOffers);
    d.on(kSigningCompletes, signingCompletes);
    d.on(kOptionEnds, optionFinished);
}

}  // namespace vm
