#include "talent/offerterms.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/labelmodel.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/numbers.h"

namespace vm {

namespace {

// A divisor of 0 counts as 1: a damaged or hand-made band record can make a
// score odd but never stops an answer day.
double divisor(double d) { return d == 0.0 ? 1.0 : d; }

double nearest(double x) { return roundHalfEven(x); }

}  // namespace

void setAskedTerms(Game& g) {
    BandRecord& b = g.buf.band;
    const Long fame = bandRegionScore(g);
    // fame^2 / 1089 is held as money (four decimals) before it is scaled.
    const Currency q = Currency::fromDouble(static_cast<double>(fame) * fame / 1089.0);
    Long advance = toLong(static_cast<double>(q.raw) * 1500.0 / 10000.0);
    advance = std::max<Long>(advance, 60000);
    b.askedInitialAdvance = Currency::fromUnits(advance);
    b.askedSubsequentAdvance = b.askedInitialAdvance;
    b.royalty = static_cast<Byte>(std::min<Long>(fame / 33 / 6 + 9, 255));
    b.initialOptionAlbums = 1;
    b.furtherOptions = 3;
    b.optionMonths = 18;
    roundAskedTerms(g);
}

void roundAskedTerms(Game& g) {
    BandRecord& b = g.buf.band;
    for (Currency* amount : {&b.askedInitialAdvance, &b.askedSubsequentAdvance, &b.contractAdvance}) {
        Long whole = toLong(amount->toDouble());
        roundToStep(whole);
        *amount = Currency::fromUnits(whole);
    }
}

void mainMarket(Game& g, Byte& popularity, Byte& market) {
    // North America, Europe, Oceania and Other Territories are looked at
    // before the home market of the United Kingdom.
    const auto& rep = g.buf.band.reputation;
    market = 1;
    for (Byte t = 1; t < 5; ++t) {
        if (rep[t] > 0) {
            market = static_cast<Byte>(t + 1);
            break;
        }
    }
    popularity = rep[market - 1u];
}

Byte labelMarketStrength(Game& g, Byte market) {
    return market >= 1 && market <= 5 ? g.buf.label.reputation[market - 1u] : Byte{0};
}

Integer marketPopularitySum(Game& g) { return marketPopularitySum(g.buf.band.reputation); }

Integer marketPopularitySum(const std::array<Byte, 5>& reputation) {
    Integer sum = 0;
    for (Byte r : reputation) sum = static_cast<Integer>(sum + r);
    return sum;
}

Integer scoreOfferTerm(Integer& bandPopularity, Byte& labelStrength, Integer& popularitySum, Long& labelSum) {
    const int shortfall = bandPopularity - labelStrength;
    bandPopularity = toInteger(shortfall >= 0 ? 2.0 * shortfall : 0.0);
    if (popularitySum == 0) popularitySum = 1;
    const std::int64_t term = toInt64(static_cast<double>(labelSum) * 100.0 / popularitySum) - bandPopularity;
    labelSum = static_cast<Long>(std::clamp<std::int64_t>(term, std::numeric_limits<Long>::min(),
                                                          std::numeric_limits<Long>::max()));
    return static_cast<Integer>(std::clamp<std::int64_t>(term, std::numeric_limits<Integer>::min(),
                                                         std::numeric_limits<Integer>::max()));
}

Integer scoreOffer(Game& g, Byte kind, Integer& bestAspect, Integer& worstAspect) {
    const BandRecord& b = g.buf.band;
    const ContractOffer& o = g.buf.offer;

    // The label's standing against the band's popularity. The arguments are
    // read afterwards as the term left them: the band's popularity as the
    // shortfall penalty, the label's sum as the term itself.
    Byte mainPopularity = 0, market = 0;
    mainMarket(g, mainPopularity, market);
    Integer penalty = mainPopularity;
    Byte strength = labelMarketStrength(g, market);
    Integer popularitySum = marketPopularitySum(g);
    Long labelSum = reputationTotal(g);
    scoreOfferTerm(penalty, strength, popularitySum, labelSum);
    const double term = labelSum;

    if (!g.store.tryRead(kStyleFile, b.styleId, g.buf.style)) g.buf.style = StyleRecord{};

    // Every intermediate is a double: no offer, however large, can wrap.
    const double askedInitial = divisor(b.askedInitialAdvance.toDouble());
    const double askedSubsequent = divisor(b.askedSubsequentAdvance.toDouble());
    const double askedMonths = divisor(b.optionMonths);
    const double askedOptions = divisor(b.furtherOptions);
    const double askedRoyalty = divisor(b.royalty);
    const double halfCareer = divisor(g.buf.style.careerLength / 2.0);
    const double options = o.subsequentOptions;

    // The initial advance per month of the initial option, against the asked one.
    const double s1 =
        kind == 1 ? nearest(nearest(o.initialAdvance / divisor(o.optionMonths)) * 100.0 / (askedInitial / askedMonths))
                  : 100.0;

    // Past 60 % of half its career a band wants more options, before it fewer.
    const double stage = std::min(nearest(b.age * 100.0 / halfCareer), 100.0);
    const double s2 = nearest(nearest(o.subsequentAdvance / askedInitial * 100.0) +
                              (stage - 60.0) * 2.0 * (options / askedOptions - 1.0));

    // The royalty weighs more when the advances fall short of the demands.
    const double excess = nearest(o.royalty * 100.0 / askedRoyalty - 100.0);
    const double initialRatio = kind == 1 ? o.initialAdvance / askedInitial : 1.0;
    const double ratio =
        std::min((initialRatio + o.subsequentAdvance / askedSubsequent * options) / (options + 1.0) * 100.0, 100.0);
    const double s3 = nearest(nearest((200.0 - ratio) * excess) / 100.0 + 100.0);

    double t = nearest((s1 + s2 + s3) / 3.0);
    t = nearest(t * 0.9);
    t = nearest(t + (term * t / 100.0) * 0.1);
    t = std::clamp(t, 0.0, static_cast<double>(std::numeric_limits<Integer>::max()));

    if (kind == 1) {
        double best = s2, worst = s1;
        Integer bestCode = kAspectSubsequentAdvances, worstCode = kAspectInitialAdvance;
        if (s1 > s2) {
            best = s1;
            worst = s2;
            bestCode = kAspectInitialAdvance;
            worstCode = kAspectSubsequentAdvances;
        }
        if (s3 > best) {
            best = s3;
            bestCode = kAspectRoyalty;
        } else if (s3 < worst) {
            worstCode = kAspectRoyalty;
        }
        // The label term is weighed against the best term score alone.
        if (term > best) {
            bestCode = labelSum < popularitySum + 100 ? kAspectLabelStanding : kAspectLabelSize;
        } else if (term < best) {
            worstCode = penalty > 20 ? kAspectLabelStanding : kAspectLabelSize;
        }
        bestAspect = bestCode;
        worstAspect = worstCode;
    }
    return static_cast<Integer>(t);
}

bool offerExists(Game& g) {
    for (const std::int32_t r : g.byBand.offers.records(g.store, g.buf.band.id)) {
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId == g.buf.band.id && g.buf.offer.labelId == g.buf.label.id) return true;
    }
    return false;
}

Date pendingOfferDate(Game& g) { return pendingOfferDate(g, Date{}); }

Date pendingOfferDate(Game& g, Date from) {
    ContractOffer o;
    for (const std::int32_t r : g.byBand.offers.records(g.store, g.buf.band.id)) {
        g.store.read(kOfferFile, r, o);
        if (o.bandId == g.buf.band.id && o.labelId != 0 && !(o.date < from)) return o.date;
    }
    return notSetDate();
}

Integer bestOfferScore(Game& g) {
    Integer best = 0;
    // A copy: each scoring may read other records, never writes an offer.
    const std::vector<std::int32_t> offers = g.byBand.offers.records(g.store, g.buf.band.id);
    for (const std::int32_t r : offers) {
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId != g.buf.band.id) continue;
        if (!g.store.tryRead(kLabelFile, g.buf.offer.labelId, g.buf.label)) continue;
        Integer bestAspect = 0, worstAspect = 0;
        best = std::max(best, scoreOffer(g, 1, bestAspect, worstAspect));
    }
    return best;
}

Integer bandInterestInLabel(Game& g) {
    Byte popularity = 0, market = 0;
    mainMarket(g, popularity, market);
    Byte strength = labelMarketStrength(g, market);
    Integer sum = marketPopularitySum(g);
    Long total = reputationTotal(g);
    Integer asked = popularity;
    return scoreOfferTerm(asked, strength, sum, total);
}

}  // namespace vm
