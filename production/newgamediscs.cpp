#include "production/newgamediscs.h"

#include <algorithm>
#include <string>

#include "production/services.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "talent/services.h"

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
        "In one of your introductory meetings today you were briefed on how the bands on signed to your new label "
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

}  // namespace vm
