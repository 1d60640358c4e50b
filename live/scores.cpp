// Act scores of a gig, the gig's rating, and the popularity the acts gain or lose.
#include "live/scores.h"

#include <algorithm>
#include <array>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "talent/bandmoney.h"
#include "talent/energy.h"
#include "talent/popularity.h"

namespace vm {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The share of the stage show in the overall score, by the tour's content level.
constexpr std::array<Integer, 5> kShowPercent = {100, 80, 50, 25, 5};

// A score spread of a tenth of its base either way: two draws, the first
// added, the second taken off; within 0..100.
Integer spreadScore(Game& g, Byte base) {
    const double tenth = base / 10.0;
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    Integer s = static_cast<Integer>(base + static_cast<int>(intPart(tenth * r1)) - static_cast<int>(intPart(tenth * r2)));
    return clampInteger(s, 0, 100);
}

// The crowd divisor of a tour gig's popularity change.
int attendanceDivisor(Long attendance) {
    if (attendance <= 1000) return 30;
    if (attendance <= 5000) return 20;
    if (attendance <= 10000) return 15;
    if (attendance <= 40000) return 10;
    if (attendance <= 100000) return 7;
    return 10;
}

}  // namespace

int venueTerritory(Game& g) {
    g.store.tryRead(kCityFile, g.buf.venue.cityId, g.buf.city);
    g.store.tryRead(kCountryFile, g.buf.city.countryId, g.buf.country);
    return territoryOfCountry(g.buf.country.continent.str(), g.buf.country.name.str());
}

void rateGigPerformances(Game& g, Byte actCount) {
    GigRecord& gig = g.buf.gig;
    const TourRecord& tour = g.buf.tour;
    const bool festival = tour.festivalId > 0;
    const int n = std::min<int>(actCount, GigRecord::kMaxActs);
    for (int k = 0; k < n; ++k) {
        if (!g.store.tryRead(kBandFile, gig.bandIds[at(k)], g.buf.band)) continue;
        g.buf.style = StyleRecord{};
        g.store.tryRead(kStyleFile, g.buf.band.styleId, g.buf.style);
        const StyleRecord& style = g.buf.style;

        Integer wS = style.singingWeight, wD = style.dancingWeight, wG = 0, show = 0;
        if (!festival) {
            wG = style.gigValue;
            show = tour.content < kShowPercent.size() ? kShowPercent[tour.content] : 0;
        } else {
            const int s = style.singingWeight + style.dancingWeight;
            if (s == 0) {
                // A style that weighs neither is scored on its performance alone.
                wS = 100;
                wD = 0;
            } else {
                wS = toInteger(style.singingWeight * 100.0 / s);
                wD = toInteger(style.dancingWeight * 100.0 / s);
            }
        }

        BandRecord& act = g.buf.band;
        const Byte base = act.live > 70 ? act.live : act.ability;
        const Integer perf = spreadScore(g, base);
        const Integer dance = spreadScore(g, act.dancing);
        Integer overall = toInteger((perf * wS + dance * wD + show * wG) / 100.0);
        clampInteger(overall, 0, 100);

        const Byte overallScaled = energyScaledScore(g, static_cast<Byte>(overall));
        const Byte perfScaled = energyScaledScore(g, static_cast<Byte>(perf));
        const Byte danceScaled = energyScaledScore(g, static_cast<Byte>(dance));
        gig.actScores[at(k)] = overallScaled;
        gig.singingScores[at(k)] = perfScaled;
        gig.dancingScores[at(k)] = danceScaled;
        if (k == 0 && !festival) {
            gig.rating = overallScaled;
            gig.gigValue1 = perfScaled;
            gig.gigValue2 = danceScaled;
        }

        const double played = act.gigCount;
        act.averageGigRating = static_cast<Single>((played * act.averageGigRating + overallScaled) / (played + 1.0));
        act.gigCount = addSaturating<Integer>(act.gigCount, 1);
        if (k == 0) {
            // The best gig is the headlined one with the largest crowd; a tie keeps the older.
            GigRecord best;
            if (act.bestGigId == 0 || !g.store.tryRead(kGigFile, act.bestGigId, best) ||
                gig.attendance > best.attendance)
                act.bestGigId = gig.id;
        }
        g.store.write(kBandFile, act.id, act);
    }

    if (festival) {
        // A weighted mean over the festival's places, the headliner weighing
        // most; an empty place counts with scores of 0.
        const int places = std::min<int>(g.buf.festival.festivalValue, GigRecord::kMaxActs);
        double weights = 0, overall = 0, perf = 0, dance = 0;
        for (int k = 0; k < places; ++k) {
            const double w = g.buf.festival.festivalValue - k;
            weights += w;
            overall += w * gig.actScores[at(k)];
            perf += w * gig.singingScores[at(k)];
            dance += w * gig.dancingScores[at(k)];
        }
        if (weights > 0) {
            gig.rating = static_cast<Byte>(toLong(overall / weights));
            gig.gigValue1 = static_cast<Byte>(toLong(perf / weights));
            gig.gigValue2 = static_cast<Byte>(toLong(dance / weights));
        }
    }
    g.store.write(kGigFile, gig.id, gig);
}

void applyGigPopularity(Game& g, Byte place) {
    const GigRecord& gig = g.buf.gig;
    const int t = venueTerritory(g);
    if (t >= 0 && place < GigRecord::kMaxActs) {
        double change = (gig.actScores[place] - 50) * 2.0;
        Integer c = 0;
        if (g.buf.tour.festivalId == 0) {
            c = toInteger(change / attendanceDivisor(gig.attendance));
            if (place != 0) c = toInteger(c / 2.0);
        } else {
            // The weight steps down by 2 a place while above 80, then by 1, never below 0.
            int w = g.buf.festival.status;
            for (int k = 0; k < place; ++k) w = std::max(0, w - (w > 80 ? 2 : 1));
            c = toInteger(w * change / 100.0);
        }
        // The points follow the change itself, not the doubled progress
        // updateMarketPopularity leaves in its argument.
        Integer moved = c;
        updateMarketPopularity(g, moved, static_cast<Byte>(t), true);
        addBandPoints(g, static_cast<Byte>(t), static_cast<Integer>(2 * c));
    }
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}

void gigMarketUpdate(Game& g) {
    const int t = venueTerritory(g);
    if (t >= 0) {
        Integer change = 20;
        updateMarketPopularity(g, change, static_cast<Byte>(t), true);
    }
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}

}  // namespace vm
