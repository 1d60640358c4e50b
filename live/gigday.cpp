// The gig day: crowd, takings, provisions and sponsor products.
#include "live/gigday.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "live/reviews.h"
#include "live/scores.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "talent/bandmoney.h"
#include "talent/members.h"
#include "talent/popularity.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct ProvisionRates {
    Long showBase, showPerDay, hospitalityPerDay, accommodationPerMemberDay;
};
constexpr std::array<ProvisionRates, 5> kProvisions = {{
    {100000, 2500, 3000, 750},
    {20000, 1000, 1500, 350},
    {5000, 400, 750, 75},
    {750, 120, 300, 50},
    {250, 50, 100, 20},
}};

// The acts on a gig's bill: the filled places from the headliner up to the first empty one.
int billLength(const GigRecord& gig) {
    int n = 0;
    while (n < GigRecord::kMaxActs && gig.bandIds[at(n)] != 0) ++n;
    return n;
}

// The share of one act paid out: to its members, or to its label while the
// act owes it money; a loss is booked to the act and its label. The band
// buffer holds the act, the label buffer its label.
void payAct(Game& g, Long share) {
    BandRecord& act = g.buf.band;
    const bool signed_ = act.labelId > 0;
    const Long balance = toLong((act.grossIncome - act.advancesPaid).toDouble());
    if (share >= 0) {
        if (balance >= 0) {
            splitMoneyEqually(g, share);
        } else if (signed_) {
            const Long debt = -balance;
            if (share <= debt) {
                addLabelIncome(g, Currency::fromUnits(share), kLedgerRecoupedAdvances);
                act.grossIncome += Currency::fromUnits(share);
            } else {
                addLabelIncome(g, Currency::fromUnits(debt), kLedgerRecoupedAdvances);
                splitMoneyEqually(g, share - debt);
                act.grossIncome += Currency::fromUnits(debt);
            }
        }
    } else if (signed_) {
        addBandMoney(g, Currency::fromUnits(-static_cast<std::int64_t>(share)), kLedgerOtherExpense);
    }
    g.store.write(kBandFile, act.id, act);
}

// The acts of the gig buffer's gig that have retired leave its bill and the
// bills of the tour buffer's later gigs (the gig buffer is read again): a
// retired act plays no more. A retired headliner of an ordinary tour stays:
// its gigs do not go ahead.
void dropRetiredActs(Game& g) {
    const TourRecord& tour = g.buf.tour;
    int index = 0;
    while (index < std::min<int>(tour.gigCount, TourRecord::kMaxGigs) && tour.gigIds[at(index)] != g.buf.gig.id) ++index;
    BandRecord act;
    for (int k = 0; k < GigRecord::kMaxActs && g.buf.gig.bandIds[at(k)] != 0;) {
        const Integer id = g.buf.gig.bandIds[at(k)];
        if (g.store.tryRead(kBandFile, id, act) && act.retired && takeActOffBill(g, id, index)) {
            // The acts after it have moved up: place k is looked at again.
            g.store.tryRead(kGigFile, g.buf.gig.id, g.buf.gig);
            continue;
        }
        ++k;
    }
}

}  // namespace

void registerGigDayHandlers(Dispatcher& d) { d.on(kGigDay, processGigDay); }

void processGigDay(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    if (!g.store.tryRead(kGigFile, entry.refId, g.buf.gig) || !g.store.tryRead(kTourFile, g.buf.gig.tourId, g.buf.tour))
        return;
    dropRetiredActs(g);
    if (g.buf.gig.bandIds[0] == 0) return;  // nobody is left to play
    g.store.tryRead(kVenueFile, g.buf.gig.venueId, g.buf.venue);
    g.store.tryRead(kCityFile, g.buf.venue.cityId, g.buf.city);
    g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
    const bool festival = g.buf.tour.festivalId > 0;

    if (!festival) {
        g.store.tryRead(kBandFile, g.buf.gig.bandIds[0], g.buf.band);
        g.store.tryRead(kStyleFile, g.buf.band.styleId, g.buf.style);
        const Byte p = countryPopularity(g);
        Byte level = p;
        Integer weighted = toInteger(static_cast<double>(bandRegionScore(g)) / 7.0);
        g.buf.gig.attendance = gigAttendance(g, 0, level, weighted);
        settleGigTakings(g, p);
    } else {
        g.store.tryRead(kFestivalFile, g.buf.tour.festivalId, g.buf.festival);
        Byte level = 0;
        Integer weighted = -1;
        g.buf.gig.attendance = gigAttendance(g, 0, level, weighted);
    }

    const int n = billLength(g.buf.gig);
    rateGigPerformances(g, static_cast<Byte>(n));
    updateTourRating(g);

    const TourRecord tour = g.buf.tour;
    const VenueRecord venue = g.buf.venue;
    const FestivalRecord fest = g.buf.festival;
    g.store.tryRead(kGigFile, entry.refId, g.buf.gig);
    const GigRecord gig = g.buf.gig;
    const bool lastOfEdition = tour.gigCount > 0 && tour.gigIds[at(std::min<int>(tour.gigCount, TourRecord::kMaxGigs) - 1)] == gig.id;
    const Integer player = g.player.labelId;
    bool festivalReviewed = false;
    for (int k = 0; k < n; ++k) {
        // Each step may read other records into the buffers: the gig's own are set again.
        g.buf.gig = gig;
        g.buf.tour = tour;
        g.buf.venue = venue;
        g.buf.festival = fest;
        if (!g.store.tryRead(kBandFile, gig.bandIds[at(k)], g.buf.band)) continue;
        applyGigPopularity(g, static_cast<Byte>(k));
        const bool players = player > 0 && g.buf.band.labelId == player;
        if (!players) continue;
        g.buf.gig = gig;
        g.buf.venue = venue;
        if (k == 0 && !festival) {
            gigReviewNews(g);
        } else if (festival && lastOfEdition && !festivalReviewed) {
            g.buf.tour = tour;
            g.buf.festival = fest;
            festivalReviewNews(g);
            festivalReviewed = true;
        }
    }
    g.buf.gig = gig;
    g.buf.tour = tour;
    g.buf.venue = venue;
}

Long attendanceEstimate(Byte level, Integer popularity, Long multiplier) {
    const double p = level;
    // Held within 0..100, so that 101 - w5 never reaches 0.
    Integer w5 = toInteger(static_cast<double>(popularity) / 5.0);
    clampInteger(w5, 0, 100);
    const Long b = toLong(static_cast<double>(w5 * w5) / static_cast<double>(101 - w5));
    const Long q = toLong(7.0 * p / 10.0);
    const Long t1 = (2 * q - 28) * q;
    const double t = t1 < 0 ? p * p : static_cast<double>(t1 + b);
    return multiplier * (toLong((p / 10.0 + 1.0) * t) + 250);
}

Long gigAttendance(Game& g, Byte mode, Byte& level, Integer& popularity) {
    Long m = 1;
    if ((mode == 0 || mode == 3) && g.buf.tour.festivalId > 0) {
        m = 2;
        level = g.buf.festival.status;
        popularity = static_cast<Integer>(5 * g.buf.festival.status);
    }
    Long n = attendanceEstimate(level, popularity, m);
    Integer w5 = toInteger(static_cast<double>(popularity) / 5.0);
    popularity = clampInteger(w5, 0, 100);
    if (mode != 0) return n;
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    const double tenth = static_cast<double>(n) / 10.0;
    n = static_cast<Long>(n - static_cast<Long>(intPart(tenth * r1)) + static_cast<Long>(intPart(tenth * r2)));
    const Long c = g.buf.venue.capacity;
    if (n > c) {
        const double r3 = g.rng.rnd();
        n = c - static_cast<Long>(intPart(static_cast<double>(c) / 50.0 * r3));
    }
    return n;
}

Long stageShowCost(Byte level, Byte days) {
    if (level >= kProvisions.size()) return 0;
    return kProvisions[level].showBase + kProvisions[level].showPerDay * days;
}

Long hospitalityCost(Byte tier, Byte days) {
    if (tier >= kProvisions.size()) return 0;
    return kProvisions[tier].hospitalityPerDay * days;
}

Long accommodationCost(Game& g, Byte tier, Byte days) {
    const Long members = g.buf.band.memberCount;
    if (tier >= kProvisions.size()) return members;
    return kProvisions[tier].accommodationPerMemberDay * members * days;
}

Byte fameTier(Byte fame, Byte previous) {
    if (fame > 100) return previous;
    if (fame >= 90) return 0;
    if (fame >= 70) return 1;
    if (fame >= 40) return 2;
    if (fame >= 20) return 3;
    return 4;
}

Long tourProvisionsCost(Game& g, Byte days) {
    const TourRecord& tour = g.buf.tour;
    const GigRecord gig = g.buf.gig;
    Long total = 0;
    Byte tier = 0;
    const int last = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    for (int k = 1; k <= last; ++k) {
        if (!g.store.tryRead(kBandFile, gig.bandIds[at(k)], g.buf.band)) continue;
        tier = fameTier(g.buf.band.fame, tier);
        const Byte accommodation = std::max(tier, tour.accommodation);
        const Byte hospitality = std::max(tier, tour.hospitality);
        total += accommodationCost(g, accommodation, days) + hospitalityCost(hospitality, days);
    }
    return total;
}

void settleGigTakings(Game& g, Byte popularity) {
    GigRecord& gig = g.buf.gig;
    const TourRecord& tour = g.buf.tour;
    g.store.write(kGigFile, gig.id, gig);

    // Days since the tour's previous gig; 1 for its first.
    int days = 1;
    for (int i = 0; i < TourRecord::kMaxGigs; ++i) {
        if (tour.gigIds[at(i)] != gig.id) continue;
        GigRecord previous;
        if (i > 0 && g.store.tryRead(kGigFile, tour.gigIds[at(i - 1)], previous))
            days = std::abs(daysBetween(previous.date, gig.date));
        break;
    }
    const Byte d = static_cast<Byte>(std::min(days, 255));

    const Long price = std::max<Long>(3, 3 * toLong(popularity / 10.0));
    Currency base = Currency::fromUnits(static_cast<std::int64_t>(gig.attendance) * price);
    if (tour.productId > 0 && g.store.tryRead(kProductFile, tour.productId, g.buf.product))
        base += Currency::fromUnits(productPrice(g));
    base -= Currency::fromUnits(toLong(1.5 * static_cast<double>(g.buf.venue.capacity)));
    const Long half = toLong(base.toDouble() / 2.0);

    // The headliner's provisions follow the tour's levels; the support acts' their tiers.
    g.store.tryRead(kBandFile, gig.bandIds[0], g.buf.band);
    Currency net = base - Currency::fromUnits(stageShowCost(tour.content, d)) -
                   Currency::fromUnits(hospitalityCost(tour.hospitality, d));
    net -= Currency::fromUnits(accommodationCost(g, tour.accommodation, d));
    // The support acts' provisions read each act into the band buffer: after the headliner's.
    net -= Currency::fromUnits(tourProvisionsCost(g, d));
    // The acts take 80 to 100 per cent of the net, the more popular the headliner the more.
    const Currency bandsNet = Currency::fromDouble(net.toDouble() * std::max<int>(popularity, 80) / 100.0);

    g.store.tryRead(kBandFile, gig.bandIds[0], g.buf.band);
    const int supports = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    Long headShare = toLong(supports > 0 ? bandsNet.toDouble() * 0.8 : bandsNet.toDouble());
    Long supportShare = 0;
    if (bandsNet.raw <= 0) {
        headShare = toLong(bandsNet.toDouble() - static_cast<double>(half));
    } else if (supports > 0) {
        supportShare = toLong((bandsNet.toDouble() - static_cast<double>(headShare)) / supports);
    }
    gig.profit = headShare;

    const GigRecord kept = gig;
    for (int k = 0; k <= supports; ++k) {
        if (!g.store.tryRead(kBandFile, kept.bandIds[at(k)], g.buf.band)) continue;
        if (g.buf.band.labelId > 0) g.store.tryRead(kLabelFile, g.buf.band.labelId, g.buf.label);
        payAct(g, k == 0 ? headShare : supportShare);
    }
    g.buf.gig = kept;
    g.store.write(kGigFile, kept.id, kept);
}

bool productAllowedOnTour(Game& g, Byte level) {
    const ProductRecord& product = g.buf.product;
    const TourRecord& tour = g.buf.tour;
    // A product of a region backs tours of that area; one without a region
    // backs national tours of its countries only.
    bool allowed = !product.region.blank() && product.region.str() == tour.region.str();
    if (!allowed && tour.countryId != 0)
        allowed = std::find(product.countryIds.begin(), product.countryIds.end(), tour.countryId) !=
                  product.countryIds.end();
    // A product with no first country and a blank region is sold everywhere.
    if (!allowed) allowed = product.countryIds[0] == 0 && product.region.blank();
    if (!allowed) return false;
    const Byte controversy = g.buf.band.controversy;
    if (controversy < product.controversyMin || controversy > product.controversyMax) return false;
    return level >= product.level;
}

Long productPrice(Game& g) {
    const double level = g.buf.product.level;
    const Long cubed = toLong(level * level * level * (level / 5.0));
    return toLong(static_cast<double>(cubed) / 100.0) + 450;
}

SponsorOffer sponsorOffer(const Game& g, Long pricePerGig, int gigs) {
    // Each gig pays the same; what one gig pays is made whole in the display
    // currency first, so the total is that figure times the gigs.
    const double perGig = std::round(toDisplay(g, static_cast<double>(pricePerGig)));
    return {formatShownMoney(g, perGig), formatShownMoney(g, perGig * std::max(gigs, 0))};
}

}  // namespace vm
