/*
 * Moves a band's popularity through per-territory progress counters: updateMarketPopularity
 * doubles earned points and runs them through popularityStep. When a popularity steps,
 * applyActivityResult clamps it, writes the band and passes the change on to the members and a
 * signed label. dropBandHype runs every band through that path with a fixed loss. The remaining
 * functions read the band buffer.
 */
#include "talent/popularity.h"

#include <algorithm>
#include <array>

#include "engine/labelmodel.h"
#include "production/charts.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "talent/members.h"

namespace vm {

namespace {

// The number of member slots of the band buffer that are in use.
int memberSlots(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

// A territory's popularity moved by doubled points of progress: the progress
// left and the change of the popularity.
struct PopularityStep {
    // Negative while the band owes points; after a rise it lies within 0 to 100, after a fall
    // within -80 to 0.
    int progress = 0;
    // The summed steps of the popularity; -1 for a fall, 0 when it holds.
    int change = 0;
};

// Works on a copy of the popularity p, so only the returned change reaches the band. Example: p
// 20, progress 10, doubled 30 gives progress 40, a step of round(40 / 20) = 2, p 22 and progress
// 40 - 22 = 18, which no longer tops 22, so {18, 2}.
PopularityStep popularityStep(int p, int progress, int doubled) {
    if (progress < -p && doubled > 0) progress = -p;  // a gain first cancels a deficit deeper than the popularity
    progress += doubled;
    int change = 0;
    bool rose = false;
    // Each pass raises p by at least one and leaves progress at most 100, so the loop ends.
    while (progress > p) {
        rose = true;
        const int step = std::clamp(static_cast<int>(roundHalfEven(static_cast<double>(progress) / std::max(p, 1))), 1, 5);
        change += step;
        p = std::clamp(p + step, 2, 100);
        progress = std::clamp(progress - p, 0, 100);
    }
    // Example: p 50, progress -99 and doubled -2 give -101, so p becomes 49, change -1 and
    // progress restarts at -49; a p of 90 would restart at -80.
    if (!rose && progress < -100) {
        p = std::clamp(p - 1, 2, 100);
        change = -1;
        progress = std::clamp(-p, -80, 0);
    }
    return {progress, change};
}

// The points of the weekly drop of hype, doubled as they are applied.
constexpr Integer kHypeDropPoints = -1;

}  // namespace

void orderMarketsByHome(Game& g) {
    BandRecord& b = g.buf.band;
    // homeId names a city when homeIsCountry is off, and that city's country is used.
    Integer country = b.homeId;
    if (!b.homeIsCountry) {
        if (!g.store.tryRead(kCityFile, b.homeId, g.buf.city)) return;
        country = g.buf.city.countryId;
    }
    if (!g.store.tryRead(kCountryFile, country, g.buf.country)) return;
    const auto order = marketsFromHome(g.buf.country.continent.str(), g.buf.country.name.str());
    if (!order) return;
    auto& r = b.reputation;
    // at(i) is the reputation slot of the i-th territory outwards from home, so the home territory
    // comes first.
    const auto at = [&](int i) -> Byte& { return r[static_cast<std::size_t>((*order)[static_cast<std::size_t>(i)])]; };
    regionalSplit(g, 2, at(0), at(1), at(2), at(3), at(4));
}

void updateMarketPopularity(Game& g, Integer& points, Byte territory, bool openChartFile) {
    // An unknown territory returns before the doubling, so points keeps its value.
    if (territory > 4) return;
    // Progress is worked out in wide integers and stored within its range.
    const int doubled = std::clamp(points * 2, -32768, 32767);
    points = static_cast<Integer>(doubled);
    BandRecord& b = g.buf.band;
    const auto [progress, change] = popularityStep(b.reputation[territory], b.reputationProgress[territory], doubled);
    if (territory != 4 && change != 0 && b.labelId > 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label))
        boostChartedDiscs(g, kBoostBandDiscs, territory, static_cast<Integer>(change), openChartFile);
    // Set before applyActivityResult, whose write then stores it with the new popularity; the last
    // write covers the case of no step.
    b.reputationProgress[territory] = static_cast<Integer>(progress);
    if (change != 0) {
        std::array<Integer, 5> c{};
        c[territory] = static_cast<Integer>(change);
        applyActivityResult(g, c[0], c[1], c[2], c[3], c[4]);
    }
    g.store.write(kBandFile, b.id, b);
}

void applyActivityResult(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other) {
    BandRecord& b = g.buf.band;
    const std::array<Integer, 5> change = {uk, us, euro, oceania, other};
    for (std::size_t t = 0; t < 5; ++t) b.reputation[t] = static_cast<Byte>(std::clamp(b.reputation[t] + change[t], 2, 100));
    g.store.write(kBandFile, b.id, b);
    applyMemberPopularityGains(g, uk, us, euro, oceania, other);
    if (b.labelId > 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label))
        addLabelReputation(g, uk, us, euro, oceania, other);
}

void dropBandHype(Game& g) {
    const Long n = nextRecord(g, kBandFile);
    BandRecord& b = g.buf.band;
    for (Long r = 1; r < n; ++r) {
        g.store.read(kBandFile, r, b);
        if (b.id != r) continue;  // an empty or damaged record is no band
        // A territory whose popularity holds moves only the band's progress:
        // the band is written once for those, before any step that does more.
        bool unwritten = false;
        for (Byte t = 0; t < 5; ++t) {
            // This only tests whether the popularity moves; when it does, updateMarketPopularity
            // works the step out again from the same buffer values.
            const PopularityStep step = popularityStep(b.reputation[t], b.reputationProgress[t], 2 * kHypeDropPoints);
            if (step.change == 0) {
                b.reputationProgress[t] = static_cast<Integer>(step.progress);
                unwritten = true;
                continue;
            }
            if (unwritten) g.store.write(kBandFile, b.id, b);
            unwritten = false;
            // A fresh variable each time, since updateMarketPopularity doubles it in place.
            Integer points = kHypeDropPoints;
            updateMarketPopularity(g, points, t, true);
        }
        if (unwritten) g.store.write(kBandFile, b.id, b);
    }
}

void negateMarketChanges(Game& g) {
    BandRecord& b = g.buf.band;
    for (std::size_t t = 0; t < 5; ++t) b.reputationProgress[t] = static_cast<Integer>(-b.reputation[t]);
}

Byte bandMarketPopularity(Game& g, Byte territory) {
    return territory <= 4 ? g.buf.band.reputation[territory] : Byte{0};
}

Byte bandFameRating(Game& g) { return worldFigure(g.buf.band.reputation); }

Byte strongestMarket(Game& g) {
    const auto& r = g.buf.band.reputation;
    Byte best = 0;
    for (Byte t = 1; t < 5; ++t)
        if (r[t] > r[best]) best = t;
    return best;
}

Byte countryPopularity(Game& g) {
    const int t = territoryOfCountry(g.buf.country.continent.str(), g.buf.country.name.str());
    return t < 0 ? Byte{0} : g.buf.band.reputation[static_cast<std::size_t>(t)];
}

Byte countSongwriters(Game& g) {
    const BandRecord& b = g.buf.band;
    Byte count = 0;
    for (int i = 0; i < memberSlots(b); ++i) {
        if (!g.store.tryRead(kArtistFile, b.memberIds[static_cast<std::size_t>(i)], g.buf.artist)) continue;
        if (g.buf.artist.songwriter != 0) ++count;
    }
    return count;
}

void mostControversialMember(Game& g) {
    const BandRecord& b = g.buf.band;
    // Starting at the first member names one even when none has controversy above 0 or none can be
    // read.
    Integer chosen = b.memberIds[0];
    Byte best = 0;
    for (int i = 0; i < memberSlots(b); ++i) {
        const Integer id = b.memberIds[static_cast<std::size_t>(i)];
        if (!g.store.tryRead(kArtistFile, id, g.buf.artist)) continue;
        if (g.buf.artist.controversy > best) {
            best = g.buf.artist.controversy;
            chosen = id;
        }
    }
    // Reloads the chosen member, since the loop leaves the last one read in the buffer.
    g.store.tryRead(kArtistFile, chosen, g.buf.artist);
}

Byte averageMemberHiddenStat2(Game& g) {
    const BandRecord& b = g.buf.band;
    if (b.memberCount == 0) return 0;
    long sum = 0;
    for (int i = 0; i < memberSlots(b); ++i) {
        if (!g.store.tryRead(kArtistFile, b.memberIds[static_cast<std::size_t>(i)], g.buf.artist)) continue;
        sum += g.buf.artist.hiddenStat2;
    }
    // The divisor is memberCount, so a member whose record cannot be read counts as 0 in the
    // average.
    return toByte(static_cast<double>(sum) / b.memberCount);
}

}  // namespace vm
