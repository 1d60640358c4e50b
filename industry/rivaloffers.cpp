#include "industry/rivaloffers.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/offerterms.h"
#include "talent/shortlist.h"

namespace vm {

namespace {

constexpr int kMostScorings = 100;
constexpr Byte kOptionMonths = 18;

Long wholePounds(Currency c) { return toLong(c.toDouble()); }

// The band buffer's asked terms on the offer buffer.
void askedTerms(Game& g) {
    const BandRecord& b = g.buf.band;
    ContractOffer& o = g.buf.offer;
    o.royalty = b.royalty;
    o.subsequentAdvance = wholePounds(b.askedSubsequentAdvance);
    o.initialAdvance = wholePounds(b.askedInitialAdvance);
}

Currency halfOf(Currency c) { return Currency::fromDouble(c.toDouble() / 2.0); }

// Whether the label can pay `half` on top of what its live offers would cost
// and still keep more than its reserve.
bool canAfford(const LabelRecord& label, const OfferCommitments& c, Currency half) {
    return label.cash - c.halfAdvances - half > label.cashReserve;
}

// The notice to the player about the band buffer's band and the labels that
// offered it a contract.
void tellPlayer(Game& g, const std::vector<Integer>& labels) {
    const std::string name = g.buf.band.name.str();
    std::string body = "As you are registered as interested in " + name + " " + actWord(g, kActHisHerTheir, false) +
                       " manager has chosen to inform you that the following labels have offered " +
                       actWord(g, kActHimHerThem, false) + " a contract :-\r\n\r\n";
    for (const Integer l : labels)
        if (g.store.tryRead(kLabelFile, l, g.buf.label)) body += "- " + g.buf.label.name.str() + "\r\n";
    addNews(g, g.gameDate, "Rival offers for " + name, body, kNewsNotice, 0, 0, false, "");
}

}  // namespace

std::map<Integer, OfferCommitments> liveOffersByLabel(Game& g) {
    std::map<Integer, OfferCommitments> out;
    const RecordFile& file = g.store.file(kOfferFile);
    const long bandAt = fieldOffset<ContractOffer>("bandId");
    const std::int32_t last = nextRecord(g, kOfferFile);
    ContractOffer o;
    for (std::int32_t r = 1; r < last; ++r) {
        if (file.readField<std::int16_t>(r, bandAt) <= 0) continue;
        g.store.read(kOfferFile, r, o);
        OfferCommitments& c = out[o.labelId];
        ++c.offers;
        c.halfAdvances += halfOf(Currency::fromUnits(o.initialAdvance));
    }
    return out;
}

void adjustOfferTerms(Game& g, Integer percent, bool lower) {
    const double f = lower ? (100 - percent) / 100.0 : 1.0 + percent / 100.0;
    ContractOffer& o = g.buf.offer;
    Integer royalty = toInteger(f * o.royalty);
    o.royalty = static_cast<Byte>(clampInteger(royalty, 0, 100));
    Long subsequent = toLong(f * o.subsequentAdvance);
    o.subsequentAdvance = clampLong(subsequent, 0, kMostContractAdvance);
    Long initial = toLong(f * o.initialAdvance);
    o.initialAdvance = clampLong(initial, 0, kMostContractAdvance);
}

bool offerAgreed(Integer score, Byte target) {
    const double t = target;
    return toInteger(t - t / 10.0) <= score && score <= toInteger(t + t / 5.0);
}

void negotiateOffer(Game& g, Byte target) {
    const double t = target;
    for (int scorings = 1;; ++scorings) {
        Integer best = 0, worst = 0;
        const Integer v = scoreOffer(g, 1, best, worst);
        if (offerAgreed(v, target)) return;
        Integer percent = toInteger(std::fabs(v / t * 100.0 - 100.0));
        if (percent > 33) percent = 33;
        adjustOfferTerms(g, percent, v > t + t / 10.0);
        if (scorings == kMostScorings) {
            askedTerms(g);
            return;
        }
    }
}

void computerApproachBands(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Integer player = g.player.labelId;
    // The labels that offered each band on the player's shortlist, by band.
    std::map<Integer, std::vector<Integer>> tally;
    std::set<Integer> notFollowed;
    std::map<Integer, OfferCommitments> live = liveOffersByLabel(g);

    const std::int32_t last = nextRecord(g, kShortlistFile);
    for (std::int32_t r = 1; r < last; ++r) {
        ShortlistRecord entry;
        g.store.read(kShortlistFile, r, entry);
        if (entry.labelId == player || entry.labelId == 0) continue;
        if (!g.store.tryRead(kLabelFile, entry.labelId, g.buf.label)) continue;
        const LabelRecord& label = g.buf.label;
        OfferCommitments& committed = live[label.id];
        // The label's own limits first: they need no band. Its live offers
        // hold places of its level as its signed bands do.
        if (label.level <= label.bandCount + committed.offers) continue;
        if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) continue;
        // A retired band answers nothing: its offers would stay open for ever.
        if (g.buf.band.retired) continue;
        if (!canAfford(label, committed, halfOf(g.buf.band.askedInitialAdvance)) || offerExists(g)) continue;
        const LabelRecord offering = label;

        Date day = pendingOfferDate(g, today);
        const bool first = !isDateSet(day);
        if (first) day = addDays(today, 7);
        const Byte target = static_cast<Byte>(g.rng.below(60) + 90);

        ContractOffer& o = g.buf.offer;
        o = ContractOffer{};
        o.date = day;
        o.labelId = label.id;
        o.optionMonths = kOptionMonths;
        o.subsequentOptions = g.buf.band.furtherOptions;
        o.bandId = g.buf.band.id;
        askedTerms(g);
        o.id = nextRecord(g, kOfferFile);
        negotiateOffer(g, target);
        // The haggling may have raised the advance: what the offer commits
        // is what the cash above the reserve must cover.
        const Currency half = halfOf(Currency::fromUnits(o.initialAdvance));
        if (!canAfford(offering, committed, half)) continue;

        if (first) {
            // The answer is filed before the offer is written: an offer
            // nobody will answer is never made.
            ScheduleEntry e;
            e.entryType = kBandAnswersOffers;
            e.date = day;
            e.bandId = g.buf.band.id;
            e.labelId = label.id;
            e.offerId = o.id;
            if (!addScheduleEntry(g, e)) continue;
        }
        g.store.write(kOfferFile, o.id, o);
        ++committed.offers;
        committed.halfAdvances += half;

        const Integer band = g.buf.band.id;
        auto it = tally.find(band);
        if (it == tally.end() && !notFollowed.contains(band)) {
            if (g.store.tryRead(kLabelFile, player, g.buf.label) && isOnShortlist(g))
                it = tally.emplace(band, std::vector<Integer>{}).first;
            else
                notFollowed.insert(band);
            g.buf.label = offering;
        }
        if (it != tally.end()) it->second.push_back(entry.labelId);
    }

    for (const auto& [band, labels] : tally) {
        if (!g.store.tryRead(kBandFile, band, g.buf.band)) continue;
        tellPlayer(g, labels);
    }
}

}  // namespace vm
