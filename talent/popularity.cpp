#include "talent/popularity.h"

#include <algorithm>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"

namespace vm {

namespace {

// The number of member slots of the band buffer that are in use.
int memberSlots(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

}  // namespace

void orderMarketsByHome(Game& g) {
    BandRecord& b = g.buf.band;
    Integer country = b.homeId;
    if (!b.homeIsCountry) {
        if (!g.store.tryRead(kCityFile, b.homeId, g.buf.city)) return;
        country = g.buf.city.countryId;
    }
    if (!g.store.tryRead(kCountryFile, country, g.buf.country)) return;
    const auto order = marketsFromHome(g.buf.country.continent.str(), g.buf.country.name.str());
    if (!order) return;
    auto& r = b.reputation;
    const auto at = [&](int i) -> Byte& { return r[static_cast<std::size_t>((*order)[static_cast<std::size_t>(i)])]; };
    regionalSplit(g, 2, at(0), at(1), at(2), at(3), at(4));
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
    return toByte(static_cast<double>(sum) / b.memberCount);
}

}  // namespace vm
