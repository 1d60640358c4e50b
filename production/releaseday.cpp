#include "production/releaseday.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/labelmodel.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

namespace {

// What a territory's market weighs against the first week's sales.
constexpr std::array<int, 5> kTerritoryDivisor = {3, 1, 2, 6, 1};

// The territories' words of the territory list.
constexpr std::array<const char*, 5> kTerritoryWords = {"Uk", "US", "Europe", "Oceania", "Other Territories"};

}  // namespace

std::string getTerritoryList(Game& g) {
    const DiscRecord& disc = g.buf.disc;
    const Date day = g.buf.schedule.date;
    if (std::all_of(disc.releaseDates.begin(), disc.releaseDates.end(), [day](Date d) { return d == day; }))
        return "worldwide";
    std::string list;
    for (std::size_t t = 0; t < disc.releaseDates.size(); ++t) {
        if (!(disc.releaseDates[t] == day)) continue;
        if (!list.empty()) list += ",";
        list += kTerritoryWords[t];
    }
    return list;
}

std::string getReleaseDescription(Game& g) {
    return g.buf.disc.title.str() + (g.buf.disc.discType == 0 ? "(album)" : "(single)") + " released (" +
           getTerritoryList(g) + ")";
}

Byte getTerritoryHype(const Game& g, Byte popularity) {
    const int m = g.buf.label.departments[kMarketing].rating;
    const Integer x = toInteger(m / 2.0 * m);
    Integer hype = static_cast<Integer>(popularity + toInteger(x / 200.0));
    return static_cast<Byte>(clampInteger(hype, 0, 100));
}

Long firstWeekSalesBeforeScatter(Game& g, Byte territory) {
    const std::size_t t = std::min<std::size_t>(territory, 4);
    const DiscRecord& disc = g.buf.disc;
    g.store.read(kBandFile, disc.bandId, g.buf.band);
    const BandRecord& band = g.buf.band;
    g.store.read(kStyleFile, band.styleId, g.buf.style);

    const int members = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    int lookSum = 0;
    for (int i = 0; i < members; ++i) {
        g.store.read(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], g.buf.artist);
        lookSum += g.buf.artist.lookMatch;
    }
    const int look = members > 0 ? toInteger(static_cast<double>(lookSum) / members) : 0;

    const int s = g.buf.style.qualityValue;
    const double p = band.reputation[t];
    const double k = disc.potential[t];
    const int h0 = disc.hype[t];
    const double sp = g.buf.style.popularity[t];

    const int a = toInteger((3.0 * disc.commerciality + disc.quality) / 4.0);
    const int b = toInteger(((100.0 - s) * look + static_cast<double>(s) * band.ability) / 100.0);
    const double c = toInteger((2.0 * b + a) / 3.0);
    Integer h = toInteger(h0 * c / 100.0);
    clampInteger(h, 1, 100);
    const double e = (std::pow(c, 4) / 2000.0 * (h / 10.0 + 1.0) * (k / 100.0 + 1.0) + 4.0 * p * p) /
                     kTerritoryDivisor[t] * sp / 100.0;
    return toLong(e);
}

Long estimateFirstWeekSales(Game& g, Byte territory) {
    Long e = firstWeekSalesBeforeScatter(g, territory);
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    e = toLong(intPart(e / 10.0 * r1) + e - intPart(e / 10.0 * r2));
    if (g.buf.disc.discType == 1) e = toLong(e / 5.0);
    return e;
}

Byte countReleasedSongs(Game& g) {
    const int tracks = std::min<int>(g.buf.disc.trackCount, DiscRecord::kMaxTracks);
    int count = 0;
    for (int i = 0; i < tracks; ++i) {
        if (!g.store.tryRead(kSongFile, g.buf.disc.songIds[static_cast<std::size_t>(i)], g.buf.song)) continue;
        if (isSongReleased(g)) ++count;
    }
    return static_cast<Byte>(count);
}

}  // namespace vm
