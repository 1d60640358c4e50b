/*
 * Runs a booked media appearance on its day. mediaAppearance loads the outlet, band, style and
 * country into the game's buffers, scores the interview, live performance or article from the
 * band's values and random draws, and scales that score by energy. applyMediaEffect turns the
 * score and the outlet's reach into an effect: it moves the band's popularity in the territories
 * the outlet reaches and, when a disc is promoted, the latest disc's sales potential. A band on
 * the player's label then gets a review from mediaReviewNews. Territory lookups go through
 * territoryReached, and outletTerritories keeps a copy of them per outlet in the game, refreshed
 * from the media and country files' identities and change counters.
 */
#include "live/media.h"

#include <algorithm>
#include <array>

#include "engine/dispatch.h"
#include "live/mediareview.h"
#include "production/sales.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/territories.h"
#include "talent/discdates.h"
#include "talent/energy.h"
#include "talent/popularity.h"

namespace vm {

namespace {

// A value drawn within a tenth of x either side: two generator values, the
// first raising and the second lowering it.
Byte drawAround(Game& g, Byte x) {
    // Each side moves by the whole part of a tenth scaled by one draw. For x = 80 with draws 0.5
    // and 0.9, the tenth is 8 and the value is 80 + 4 - 7 = 77 when intPart drops the fraction.
    const double tenth = x / 10.0;
    const double r1 = g.rng.rnd();
    const double r2 = g.rng.rnd();
    Integer v = static_cast<Integer>(x + intPart(tenth * r1) - intPart(tenth * r2));
    return static_cast<Byte>(clampInteger(v, 0, 100));
}

}  // namespace

const char* bookingKindText(Byte kind) {
    switch (kind) {
    case kInterview: return "Interview";
    case kLivePerformance: return "Live Performance";
    case kInterviewAndLive: return "Interview & Live Performance";
    case kSmallArticle: return "Small Article";
    case kLargeArticle: return "Large Article";
    default: return "";
    }
}

Byte kindReach(const MediaRecord& media, Byte kind) {
    switch (kind) {
    case kInterview: return media.promotionBytes[kInterviewReach];
    case kLivePerformance: return media.promotionBytes[kLiveReach];
    case kInterviewAndLive: return media.promotionBytes[kInterviewAndLiveReach];
    case kSmallArticle: return media.promotionBytes[kSmallArticleReach];
    case kLargeArticle: return media.promotionBytes[kLargeArticleReach];
    default: return 0;
    }
}

bool isBroadcast(const MediaRecord& media) { return media.mediaType == kRadioShow || media.mediaType == kTvShow; }

namespace {

// The territory an outlet of that scope in that country reaches (outletTerritory).
int territoryReached(Byte scope, const CountryRecord& country) {
    // An international outlet reaches every territory, whatever its country. A country that
    // territoryOfCountry maps to no territory gives -2, so callers can tell both cases apart from
    // 0-4.
    if (scope == kInternational) return -1;
    const int t = territoryOfCountry(country.continent.str(), country.name.str());
    return t < 0 ? -2 : t;
}

}  // namespace

int outletTerritory(Game& g) {
    // A country that cannot be read is replaced by an empty record, so the buffer never keeps an
    // earlier outlet's country.
    if (!g.store.tryRead(kCountryFile, g.buf.media.countryId, g.buf.country)) g.buf.country = CountryRecord{};
    return territoryReached(g.buf.media.scope, g.buf.country);
}

const std::vector<std::int8_t>& outletTerritories(Game& g) {
    // The offsets are looked up once and let each record's scope and country be read straight from
    // the file, without loading the media buffer.
    static const long kScopeAt = fieldOffset<MediaRecord>("scope");
    static const long kCountryAt = fieldOffset<MediaRecord>("countryId");
    Game::OutletReach& c = g.outletReach;
    // With no media file the cache is emptied, so an empty list comes back and a file opened later
    // is counted from scratch.
    if (!g.store.isOpen(kMediaFile)) {
        c = Game::OutletReach{};
        return c.territory;
    }
    const RecordFile& media = g.store.file(kMediaFile);
    const bool countriesOpen = g.store.isOpen(kCountryFile);
    const std::uint64_t countries = countriesOpen ? g.store.file(kCountryFile).identity() : 0;
    const std::uint64_t countriesSeen = countriesOpen ? g.store.file(kCountryFile).changes() : 0;
    const auto reach = [&](std::int32_t n) {
        CountryRecord country;
        if (!g.store.tryRead(kCountryFile, media.readField<Byte>(n, kCountryAt), country)) country = CountryRecord{};
        return static_cast<std::int8_t>(territoryReached(media.readField<Byte>(n, kScopeAt), country));
    };
    const auto known = static_cast<std::int32_t>(c.territory.size());
    const auto recount = [&] {
        c.territory.clear();
        for (std::int32_t n = 1; n < media.nextRecord(); ++n) c.territory.push_back(reach(n));
    };
    // A different media or country file, a changed country file, or a media file now holding fewer
    // records than the cache forces a full recount, since any entry may be stale.
    if (media.identity() != c.media || countries != c.countries || countriesSeen != c.countriesSeen ||
        media.nextRecord() - 1 < known) {
        recount();
    } else if (media.changes() != c.mediaSeen) {
        const bool followed = media.forEachWriteSince(c.mediaSeen, [&](std::int32_t n) {
            if (n <= known) c.territory[static_cast<std::size_t>(n - 1)] = reach(n);
        });
        if (!followed) recount();
        // Records added since the last look are appended; after a recount this adds none.
        for (auto n = static_cast<std::int32_t>(c.territory.size()) + 1; n < media.nextRecord(); ++n) c.territory.push_back(reach(n));
    }
    // The identities and counters are stored last, so the next call compares against the state
    // just counted.
    c.media = media.identity();
    c.mediaSeen = media.changes();
    c.countries = countries;
    c.countriesSeen = countriesSeen;
    return c.territory;
}

Byte popularityAtOutlet(Game& g) {
    const int t = outletTerritory(g);
    if (t == -1) return bandFameRating(g);
    return t < 0 ? Byte{0} : g.buf.band.reputation[static_cast<std::size_t>(t)];
}

Byte livePerformanceScore(Game& g) {
    const BandRecord& b = g.buf.band;
    // The weights are percentages: off TV the live draw counts in full and the dancing draw not at
    // all.
    Integer wL = 100, wD = 0;
    if (g.buf.media.mediaType == kTvShow) {
        if (!g.store.tryRead(kStyleFile, b.styleId, g.buf.style)) g.buf.style = StyleRecord{};
        const int s = g.buf.style.singingWeight + g.buf.style.dancingWeight;
        // A style that rates neither counts the live draw alone.
        if (s > 0) {
            // For example, a style with singing 3 and dancing 1 weighs 75 and 25; draws of 80 and
            // 60 then give (6000 + 1500) / 100 = 75.
            wL = toInteger(g.buf.style.singingWeight * 100.0 / s);
            wD = toInteger(g.buf.style.dancingWeight * 100.0 / s);
        }
    }
    const Byte base = b.live > 70 ? b.live : b.ability;
    const Byte sL = drawAround(g, base);
    const Byte sD = drawAround(g, b.dancing);  // drawn whatever the weights
    return toByte((sL * wL + sD * wD) / 100.0);
}

Byte interviewScore(Game& g) { return drawAround(g, g.buf.band.charisma); }

float mediaEffect(Byte popularity, Byte reach, Byte& quality) {
    // A popularity of 0 counts as 1, as a popularity step counts it.
    const int a = std::max<int>(popularity, 1);
    // This reduces to (q - 65) x r³ / 100. Quality 85, reach 60 and popularity 30 give r = 2, r³ =
    // 8 and 20 x 8 / 100 = 1.6. A quality above 65 helps and a quality below it harms.
    const float r = static_cast<float>(static_cast<double>(reach) / a);
    const float r3 = r * r * r;
    float e = static_cast<float>((35.0 * quality * r3 - 65.0 * (100 - quality) * r3) / 10000.0);
    if (e > 20.0f) e = 20.0f;
    if (e < -20.0f) e = -20.0f;
    return e;
}

void applyMediaEffect(Game& g, Byte& reach, Byte& quality) {
    const int territory = outletTerritory(g);
    // This is the same figure popularityAtOutlet gives, taken while outletTerritory refreshes the
    // country buffer.
    const Byte a = territory == -1 ? bandFameRating(g)
                   : territory >= 0 ? g.buf.band.reputation[static_cast<std::size_t>(territory)]
                                    : Byte{0};
    // The products are taken in double precision from the stored single.
    const double e = mediaEffect(a, reach, quality);
    const Byte aim = g.buf.schedule.appearanceKind2;
    const bool promotesDisc = aim == kPromoteAlbum || aim == kPromoteSingle;
    Integer discDelta = 0, popDelta = 0;
    // A disc promotion puts ten times the effect on the disc and the plain effect on popularity;
    // any other aim puts twice the effect on popularity and nothing on a disc. An effect of 1.6 on
    // an album gives toInteger(16.0) for its potential.
    if (promotesDisc) {
        discDelta = toInteger(e * 10);
        clampInteger(discDelta, -40, 40);
        popDelta = toInteger(e);
    } else {
        popDelta = toInteger(e * 2);
        clampInteger(popDelta, -20, 20);
    }
    std::array<Integer, 5> pop{}, disc{};
    // Only the territories reached get a delta: all five for -1, one for 0-4 and none for -2. The
    // rest stay 0.
    for (int t = 0; t < 5; ++t) {
        if (territory != -1 && territory != t) continue;  // an unknown country reaches none
        pop[static_cast<std::size_t>(t)] = popDelta;
        disc[static_cast<std::size_t>(t)] = discDelta;
    }
    applyActivityResult(g, pop[0], pop[1], pop[2], pop[3], pop[4]);
    if (!promotesDisc) return;
    // The disc is read into the disc buffer for addDiscPotential. When there is no such disc or
    // the read fails, the popularity change stands alone.
    const Integer discNo = latestDisc(g, aim);
    if (discNo < 1 || !g.store.tryRead(kDiscFile, discNo, g.buf.disc)) return;
    addDiscPotential(g, disc[0], disc[1], disc[2], disc[3], disc[4]);
}

void mediaAppearance(Game& g) {
    // The entry is copied first and put back before the review, so mediaReviewNews reads the entry
    // this handler ran for, whatever the calls in between leave in the schedule buffer.
    const ScheduleEntry entry = g.buf.schedule;
    // An outlet or band that cannot be read drops the appearance with no effect.
    if (!g.store.tryRead(kMediaFile, entry.mediaId, g.buf.media)) return;
    if (!g.store.tryRead(kBandFile, entry.bandId, g.buf.band)) return;
    if (!g.store.tryRead(kStyleFile, g.buf.band.styleId, g.buf.style)) g.buf.style = StyleRecord{};
    if (!g.store.tryRead(kCountryFile, g.buf.media.countryId, g.buf.country)) g.buf.country = CountryRecord{};
    Byte interview = 0, live = 0, quality = 0;
    switch (entry.appearanceKind) {
    case kInterview:
    case kSmallArticle:
    case kLargeArticle:
        // Written articles are judged on the band's interview.
        interview = interviewScore(g);
        quality = interview;
        break;
    case kLivePerformance:
        live = livePerformanceScore(g);
        quality = live;
        break;
    case kInterviewAndLive:
        live = livePerformanceScore(g);
        interview = interviewScore(g);
        // Both parts count equally: live 80 and interview 60 give quality 70.
        quality = toByte((live + interview) / 2.0);
        break;
    default: return;
    }
    quality = energyScaledScore(g, quality);
    Byte reach = kindReach(g.buf.media, entry.appearanceKind);
    applyMediaEffect(g, reach, quality);
    // Only a band on the player's label gets a review; a band with labelId 0 never does.
    if (g.buf.band.labelId != 0 && g.buf.band.labelId == g.player.labelId) {
        g.buf.schedule = entry;
        mediaReviewNews(g, interview, live, quality);
    }
}

void registerMediaHandlers(Dispatcher& d) { d.on(kMediaAppearance, mediaAppearance); }

}  // namespace vm
