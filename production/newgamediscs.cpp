#include "production/newgamediscs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/schedule.h"
#include "industry/distribution.h"
#include "industry/tourarrangement.h"
#include "live/tours.h"
#include "production/chartrecords.h"
#include "production/charts.h"
#include "production/chartrun.h"
#include "production/releasedates.h"
#include "production/releaseday.h"
#include "production/salesestimates.h"
#include "production/songs.h"
#include "talent/contracts.h"
#include "talent/discdates.h"
#include "talent/popularity.h"
#include "talent/songwriting.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// The released-on field of a song that holds territory t: the fields run UK,
// North America, Other Territories, Europe, Oceania.
constexpr std::size_t kReleasedOnField[5] = {0, 1, 3, 4, 2};

constexpr int kSongwriterDraws = 1000;

// The disc buffer's best track by song quality, passing over released tracks
// when asked: the first strictly above every earlier one, or the first track.
Long bestTrack(Game& g, bool unreleasedOnly) {
    const DiscRecord& d = g.buf.disc;
    const int tracks = std::min<int>(d.trackCount, DiscRecord::kMaxTracks);
    if (tracks < 1) return d.songIds[0];
    Long pick = d.songIds[0];
    int best = 0;
    for (int k = 0; k < tracks; ++k) {
        const Long id = d.songIds[static_cast<std::size_t>(k)];
        if (id < 1 || id >= nextRecord(g, SongRecord::kFile)) continue;
        g.store.read(SongRecord::kFile, static_cast<std::int32_t>(id), g.buf.song);
        if (unreleasedOnly && isSongReleased(g)) continue;
        const int q = songQuality(g);
        if (q > best) {
            best = q;
            pick = id;
        }
    }
    return pick;
}

bool validSong(Game& g, Long id) { return id >= 1 && id < nextRecord(g, SongRecord::kFile); }

}  // namespace

void linkSongsToDisc(Game& g) {
    const DiscRecord& d = g.buf.disc;
    const int tracks = std::min<int>(d.trackCount, DiscRecord::kMaxTracks);
    for (int k = 0; k < tracks; ++k) {
        const Long id = d.songIds[static_cast<std::size_t>(k)];
        if (!validSong(g, id)) continue;
        g.store.read(SongRecord::kFile, static_cast<std::int32_t>(id), g.buf.song);
        g.buf.song.discId = d.id;
        g.store.write(SongRecord::kFile, static_cast<std::int32_t>(id), g.buf.song);
    }
}

void markSongReleases(Game& g) {
    const DiscRecord& d = g.buf.disc;
    if (d.trackCount < 1 || !validSong(g, d.songIds[0])) return;
    const auto id = static_cast<std::int32_t>(d.songIds[0]);
    g.store.read(SongRecord::kFile, id, g.buf.song);
    for (std::size_t t = 0; t < 5; ++t)
        if (isDateSet(d.releaseDates[t])) g.buf.song.territoryDiscIds[kReleasedOnField[t]] = d.id;
    g.store.write(SongRecord::kFile, id, g.buf.song);
}

void simulatePastSongwriting(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Integer album = latestDisc(g, 0);
    Date first = notSetDate();
    if (album > 0) {
        g.store.read(DiscRecord::kFile, album, g.buf.disc);
        first = discFirstReleaseDate(g, 100);
    }
    if (album > 0 && isDateSet(first) && first > addMonths(today, -2)) {
        g.buf.band.albumState = 3;
        g.buf.band.albumProgress = album;
        // An album already out moves the contract on to its next option.
        if (first <= today) extendAndSchedule(g, first);
    }
    if (album == 0 || first < addYears(today, -1)) writeSongsForBand(g);
}

void writeSongsForBand(Game& g) {
    if (countSongwriters(g) == 0) return;
    int n = g.rng.between(0, 19);
    if (g.buf.band.age == 0) n = std::min(n, 5);
    for (int i = 0; i <= n; ++i) {
        pickSongwriter(g);
        writeSong(g, true, true);
    }
}

void pickSongwriter(Game& g) {
    const BandRecord& b = g.buf.band;
    const int members = std::clamp<int>(b.memberCount, 0, BandRecord::kMaxMembers);
    Integer last = 0;
    for (int draw = 0; draw < kSongwriterDraws && members > 0; ++draw) {
        const Integer id = b.memberIds[static_cast<std::size_t>(g.rng.below(members))];
        if (id < 1 || id >= nextRecord(g, ArtistRecord::kFile)) continue;
        g.store.read(ArtistRecord::kFile, id, g.buf.artist);
        if (g.buf.artist.songwriter == 0) continue;
        last = id;
        if (g.rng.below(100) < g.buf.artist.songwritingSkill) return;
    }
    if (last == 0) {
        // No songwriter came up at all: the first one of the line-up.
        for (int k = 0; k < members && last == 0; ++k) {
            const Integer id = b.memberIds[static_cast<std::size_t>(k)];
            if (id < 1 || id >= nextRecord(g, ArtistRecord::kFile)) continue;
            g.store.read(ArtistRecord::kFile, id, g.buf.artist);
            if (g.buf.artist.songwriter != 0) last = id;
        }
    }
    if (last != 0) g.store.read(ArtistRecord::kFile, last, g.buf.artist);
}

void sendAlbumProgressBriefing(Game& g) {
    const Integer labelId = g.player.labelId;
    if (labelId < 1 || labelId >= nextRecord(g, LabelRecord::kFile)) return;
    g.store.read(LabelRecord::kFile, labelId, g.buf.label);
    const Integer bands = g.buf.label.bandCount;
    if (bands < 1) return;
    std::string body =
        "In one of your introductory meetings today you were briefed on how the bands signed to your new label "
        "are progressing on forthcoming albums, the report can be seen below :-\r\n";
    Integer found = 0;
    const std::int32_t last = nextRecord(g, BandRecord::kFile);
    BandRecord b;
    for (std::int32_t n = 1; n < last && found < bands; ++n) {
        g.store.read(BandRecord::kFile, n, b);
        if (b.labelId != labelId) continue;
        ++found;
        if (b.albumState > 1 || b.albumProgress < 1) continue;
        body += "\r\n- " + trimmed(b.name.str()) + " : written " + std::to_string(b.albumProgress) + " track" +
                (b.albumProgress == 1 ? "" : "s") + " to appear on a future album.";
    }
    addNews(g, g.gameDate, "Introductory album progress briefing", body, 0, 0, 0, false, "");
}

Long pickSongForRelease(Game& g) { return bestTrack(g, false); }

Long pickSongForSingle(Game& g) { return bestTrack(g, true); }

Long getDiscAwardFigure(Game& g, Byte scope) {
    Long sum = 0;
    const auto& y = g.buf.disc.yearSales;
    if (scope < 5) sum = y[scope];
    else if (scope == 100)
        for (const Long s : y) sum = addSaturating(sum, s);
    if (g.buf.disc.id >= 1 && g.buf.disc.id < nextRecord(g, DiscRecord::kFile))
        g.store.read(DiscRecord::kFile, g.buf.disc.id, g.buf.disc);
    return sum;
}

namespace {

constexpr Long kMinimumStock = 5000;

bool readBandAndLabel(Game& g, const DiscRecord& d) {
    if (d.bandId < 1 || d.bandId >= nextRecord(g, BandRecord::kFile)) return false;
    g.store.read(BandRecord::kFile, d.bandId, g.buf.band);
    if (d.labelId >= 1 && d.labelId < nextRecord(g, LabelRecord::kFile)) g.store.read(LabelRecord::kFile, d.labelId, g.buf.label);
    return true;
}

// The rival planning and touring of the disc buffer's album when it is its
// band's latest: the next single two months after the last one (tomorrow
// when that is past), and a tour when the album is recent and no gig is
// booked before its release.
void startRivalAlbum(Game& g, std::int32_t discNo) {
    const Date today = dateOnly(g.gameDate);
    const BandRecord& b = g.buf.band;
    if (b.labelId == g.player.labelId || latestDisc(g, 0) != discNo) return;
    const Date lastSingle = latestDiscDate(g, 100, 1);
    if (lastSingle < today) {
        Date planned = addMonths(dateOnly(lastSingle), 2);
        if (planned < today) planned = addDays(today, 1);
        ScheduleEntry e;
        e.entryType = 20;
        e.date = planned;
        e.bandId = b.id;
        e.labelId = b.labelId;
        e.discId = discNo;
        addScheduleEntryFromDate(g, e);
    }
    const Date lastAlbum = latestDiscDate(g, 100, 0);
    g.store.read(DiscRecord::kFile, discNo, g.buf.disc);
    if (addMonths(lastAlbum, 2) > today && !gigBookedBeforeRelease(g)) arrangeTour(g, 3);
}

}  // namespace

void initialiseCharts(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const std::int32_t last = nextRecord(g, DiscRecord::kFile);
    // The discs each chart takes, in record order; the entries are appended
    // chart by chart afterwards so that each chart file is opened once.
    std::array<std::vector<std::int32_t>, 10> entering;
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(DiscRecord::kFile, n, g.buf.disc);
        bool anyDate = false, firstToCome = true;
        for (Byte t = 0; t < 5; ++t) {
            const Date date = g.buf.disc.releaseDates[t];
            if (!isDateSet(date)) continue;
            anyDate = true;
            if (dateOnly(date) >= today) {
                // Release day schedules only dates after today: a disc dated
                // on the start date is neither charted nor released.
                scheduleReleaseDays(g, firstToCome);
                firstToCome = false;
                continue;
            }
            if (!readBandAndLabel(g, g.buf.disc)) continue;
            const int weeks = sundaysBetween(dateOnly(date), today);
            // On the chart it enters, a disc out for less than a week has its first week.
            if (t < 4 && g.buf.disc.discType <= 1) {
                const auto shown = static_cast<Integer>(std::clamp(weeks, 1, 32767));
                g.buf.disc.chartWeeks[t] = shown;
                // The band's and the label's weeks on the chart are their discs'.
                const std::size_t at = g.buf.disc.discType == 0 ? 2u * t : 2u * t + 1;
                g.buf.band.chartWeeks[at] = addSaturating<Integer>(g.buf.band.chartWeeks[at], shown);
                g.store.write(BandRecord::kFile, g.buf.band.id, g.buf.band);
                const Integer label = g.buf.disc.labelId;
                if (label >= 1 && label < nextRecord(g, LabelRecord::kFile) && g.buf.label.id == label) {
                    g.buf.label.chartWeeks[at] = addSaturating<Integer>(g.buf.label.chartWeeks[at], shown);
                    g.store.write(LabelRecord::kFile, label, g.buf.label);
                }
            }
            // The hype has worn down by a fifth every week since the release.
            double hype = getTerritoryHype(g, g.buf.band.reputation[t]);
            for (int w = 0; w < weeks && hype > 0; ++w) hype = roundHalfEven(hype * 0.8);
            g.buf.disc.hype[t] = toByte(hype);
            if (g.buf.disc.discType <= 1) entering[static_cast<std::size_t>(g.buf.disc.discType * 5 + t)].push_back(n);
        }
        g.store.write(DiscRecord::kFile, n, g.buf.disc);
        if (g.buf.disc.discType != 0 || !anyDate) continue;
        if (g.buf.disc.bandId < 1 || g.buf.disc.bandId >= nextRecord(g, BandRecord::kFile)) continue;
        g.store.read(BandRecord::kFile, g.buf.disc.bandId, g.buf.band);
        startRivalAlbum(g, n);
    }
    for (int c = 0; c < 10; ++c) {
        openChartFile(g, c);
        for (const std::int32_t n : entering[static_cast<std::size_t>(c)]) {
            g.store.read(DiscRecord::kFile, n, g.buf.disc);
            addDiscToChart(g, static_cast<Byte>(c % 5));
        }
        sortChart(g);
        closeChartFile(g);
    }
    // The charts' statistics and records start from the charts as filled.
    for (int c = 0; c < 10; ++c) updateChartRecords(g, static_cast<Byte>(c));
}

void initialiseWorldDiscs(Game& g) {
    const Date today = dateOnly(g.gameDate);
    const Integer id = g.buf.disc.id;
    if (id < 1 || id >= nextRecord(g, DiscRecord::kFile)) return;
    std::array<Long, 5> stock{};
    std::array<bool, 5> marked{};
    if (readBandAndLabel(g, g.buf.disc)) {
        for (Byte t = 0; t < 5; ++t) {
            const Date date = g.buf.disc.releaseDates[t];
            if (!isDateSet(date)) continue;
            Long figure = 0;
            if (addDays(dateOnly(date), 6) <= today) {
                figure = getSalesPotential(g, t, g.buf.disc.hype[t], 0);
            } else {
                // Out within the last six days or still to come: its whole run
                // from the hype its band and label give it now.
                g.buf.disc.hype[t] = getTerritoryHype(g, g.buf.band.reputation[t]);
                figure = getSalesPotential(g, t, g.buf.disc.hype[t], -1);
            }
            stock[t] = addSaturating(figure, figure);
            marked[t] = true;
        }
    }
    // The estimates' hype is not kept.
    g.store.read(DiscRecord::kFile, id, g.buf.disc);
    for (std::size_t t = 0; t < 5; ++t) g.buf.disc.stock[t] = std::max(stock[t], kMinimumStock);
    g.store.write(DiscRecord::kFile, id, g.buf.disc);
    for (Byte t = 0; t < 5; ++t)
        if (marked[t]) g.buf.disc.distributorIds[t] = chooseDistributor(g, t);
    g.store.write(DiscRecord::kFile, id, g.buf.disc);
}

}  // namespace vm
