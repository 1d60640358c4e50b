/*
 * Decides, for a rival label's band whose option has run out, whether to keep it or let it go.
 * renewalScore builds the next option's terms in the offer buffer from the band's current contract
 * and has the band score them for its label. computerOptionDecision releases the band on a high
 * score; otherwise it weighs the band's unearned advances against a label's cash and checks its
 * latest album's income before extending or releasing.
 */
#include "industry/rivaloptions.h"

#include <cmath>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "talent/contracts.h"
#include "talent/discdates.h"
#include "talent/offerterms.h"

namespace vm {

namespace {

constexpr Integer kHighestKeptScore = 110;

// The band's score of the next option on the terms it has now, priced as it
// would ask today; the band buffer is left as it was.
Integer renewalScore(Game& g) {
    const BandRecord kept = g.buf.band;
    ContractOffer& o = g.buf.offer;
    o = ContractOffer{};
    // On the last option the offer carries the asked subsequent advance and the remaining further
    // options; before that, the asked initial advance and one option.
    const bool lastOption = kept.albumsOwed - 1 == kept.furtherOptions;
    o.subsequentAdvance = toLong((lastOption ? kept.askedSubsequentAdvance : kept.askedInitialAdvance).toDouble());
    o.subsequentOptions = lastOption ? kept.furtherOptions : Byte{1};
    o.royalty = kept.royalty;

    setAskedTerms(g);
    if (!g.store.tryRead(kLabelFile, kept.labelId, g.buf.label)) g.buf.label = LabelRecord{};
    Integer best = 0, worst = 0;
    const Integer score = scoreOffer(g, 2, best, worst);
    g.buf.band = kept;
    return score;
}

}  // namespace

void computerOptionDecision(Game& g) {
    if (renewalScore(g) > kHighestKeptScore) {
        releaseFromLabel(g, kLabelReleasesBand);
        return;
    }
    const BandRecord band = g.buf.band;
    const Integer album = latestDisc(g, 0);
    DiscRecord disc;
    const bool hasAlbum = album > 0 && g.store.tryRead(kDiscFile, album, disc);

    bool drop = false;
    // Earnings minus advances; for example, a band 5000 behind against a label cash of 40000 gives
    // 0.125, above a tenth, so the band goes.
    const float balance = static_cast<float>((band.grossIncome - band.advancesPaid).toDouble());
    if (balance < 0.0f) {
        LabelRecord judge;
        if (!g.store.tryRead(kLabelFile, hasAlbum ? disc.labelId : band.labelId, judge)) judge = LabelRecord{};
        const float cash = static_cast<float>(judge.cash.toDouble());
        // A label with no cash cannot carry any shortfall.
        const bool tooFar = cash <= 0.0f || std::fabs(balance) / cash > 0.1f;
        const bool drawn = g.rng.below(100) > 75;
        drop = tooFar || drawn;
    }
    g.buf.band = band;
    if (drop || (hasAlbum && disc.income.raw < 0)) releaseFromLabel(g, kLabelReleasesBand);
    else extendContract(g);
}

}  // namespace vm
