#include "production/releaseday.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "industry/achievements.h"
#include "industry/distribution.h"
#include "production/charts.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/bandmoney.h"
#include "talent/contracts.h"

namespace vm {

namespace {

// What a territory's market weighs against the first week's sales.
constexpr std::array<int, 5> kTerritoryDivisor = {3, 1, 2, 6, 1};

// The territories' words of the territory list.
constexpr std::array<const char*, 5> kTerritoryWords = {"UK", "US", "Europe", "Oceania", "Other Territories"};

// The player's band has been paid the last third of its advance (the band
// in the buffer).
void postFinalInstallmentNews(Game& g) {
    const BandRecord& b = g.buf.band;
    const std::string n = b.name.str();
    const std::string their = actWord(g, kActHisHerTheir, false);
    addNews(g, g.gameDate, n + " paid the final installment of " + their + " advance.",
            "The final installment of " + possessive(n) + " advance (" +
                formatMoney(g, b.contractAdvance.toDouble() / 3.0) + ") has been paid into " + their +
                " account today.",
            kNewsNotice, 0, 0, false, "");
}

// A rival's single released today everywhere it is out: the band's next
// single from the same album is planned six to nine weeks on, unless the band
// stops more than 60 days before that. The disc buffer ends on the album.
void planRivalFollowUpSingle(Game& g) {
    const Date today = g.gameDate;
    if (!g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) return;
    const BandRecord& band = g.buf.band;
    if (band.labelId == g.player.labelId) return;
    for (Date d : g.buf.disc.releaseDates)
        if (d < today) return;  // not the single's first day, or a territory left out
    if (!g.store.tryRead(kSongFile, g.buf.disc.songIds[0], g.buf.song)) return;
    // Only a positive disc is an album: -1 and -2 are states of a song.
    const Long album = g.buf.song.discId;
    if (album <= 0 || !g.store.tryRead(kDiscFile, album, g.buf.disc)) return;
    const int weeks = static_cast<int>(intPart(g.rng.rnd() * 4.0)) + 6;
    const Date planned = addDays(today, 7 * weeks);
    if (isDateSet(band.retirementDate) && band.retirementDate < addDays(planned, -60)) return;
    ScheduleEntry e;
    e.entryType = kRivalReleasePlanning;
    e.date = planned;
    e.bandId = band.id;
    e.labelId = band.labelId;
    e.discId = static_cast<Integer>(album);
    addScheduleEntryFromDate(g, e);  // a full day puts the planning off to the next with room
}

}  // namespace

void processReleaseDay(Game& g) {
    const Date today = g.gameDate;
    if (!g.store.tryRead(kDiscFile, g.buf.schedule.discId, g.buf.disc)) return;
    g.store.tryRead(kLabelFile, g.buf.disc.labelId, g.buf.label);
    if (!readDiscBand(g)) return;  // the band has left the disc's label
    BandRecord& band = g.buf.band;

    // While every album of the deal is still owed, the initial option's
    // countdown stops once a disc is out.
    if (band.albumsOwed == band.initialOptionAlbums + band.furtherOptions) {
        band.optionMonthsLeft = kNoCountdown;
        g.store.write(kBandFile, band.id, band);
    }
    addAchievement(g, kAchievementBand, getReleaseDescription(g));

    DiscRecord& disc = g.buf.disc;
    if (disc.discType == 0) {
        const bool firstDay = std::none_of(disc.releaseDates.begin(), disc.releaseDates.end(),
                                           [today](Date d) { return isDateSet(d) && d < today; });
        if (firstDay) {
            payAdvanceInstallment(g);
            if (g.buf.band.labelId == g.player.labelId) postFinalInstallmentNews(g);
            disc.income -= g.buf.band.contractAdvance;
            extendAndSchedule(g, today);
        }
    }

    g.buf.chartEntry = ChartEntryRecord{};
    g.buf.chartEntry.discId = disc.id;
    for (std::size_t t = 0; t < disc.releaseDates.size(); ++t) {
        if (!(disc.releaseDates[t] == today)) continue;
        const Byte territory = static_cast<Byte>(t);
        if (disc.distributorIds[t] == 0) {
            disc.distributorIds[t] = chooseDistributor(g, territory);
            g.store.write(kDiscFile, disc.id, disc);
        }
        // The hype comes from the band's popularity and the disc's own label's marketing.
        g.store.read(kBandFile, disc.bandId, g.buf.band);
        g.store.tryRead(kLabelFile, disc.labelId, g.buf.label);
        const Byte hype = getTerritoryHype(g, g.buf.band.reputation[t]);
        disc.hype[t] = hype;
        Integer potential = static_cast<Integer>(disc.potential[t] + hype);
        disc.potential[t] = static_cast<Byte>(clampInteger(potential, 0, 100));
        g.buf.chartEntry.territory = territory;
        g.buf.chartEntry.hypeAtEntry = hype;  // rewritten by the first Sunday before it is read
        appendChartEntry(g, static_cast<Byte>(disc.discType * 5 + t));
    }
    g.store.write(kDiscFile, disc.id, disc);

    if (disc.discType == 1) planRivalFollowUpSingle(g);
}

std::string getTerritoryList(Game& g) {
    const DiscRecord& disc = g.buf.disc;
    const Date day = g.buf.schedule.date;
    if (std::all_of(disc.releaseDates.begin(), disc.releaseDates.end(), [day](Date d) { return d == day; }))
        return "worldwide";
    std::string list;
    for (std::size_t t = 0; t < disc.releaseDates.size(); ++t) {
        if (!(disc.releaseDates[t] == day)) continue;
        if (!list.empty()) list += ", ";
        list += kTerritoryWords[t];
    }
    return list;
}

std::string getReleaseDescription(Game& g) {
    return g.buf.disc.title.str() + (g.buf.disc.discType == 0 ? " (album)" : " (single)") + " released (" +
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

void registerReleaseDayHandlers(Dispatcher& d) {
    d.on(kReleaseDay, processReleaseDay);
}

}  // namespace vm
