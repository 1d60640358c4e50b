/*
 * Routines on the shared record buffers: reading a song's state, marking a band's songs, drawing
 * titles from a pool, and averaging a disc's quality. The B-side routines for rival singles are
 * here as well. Song states live in each song's discId; the band index and field reads let a walk
 * skip unrelated records without reading them whole. The B-side chooser swaps the disc buffer
 * between the single and the album, re-reading the single before each write so the last record
 * written is current.
 */
#include "production/songs.h"

#include <algorithm>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "talent/discdates.h"

namespace vm {

namespace {

// This is the most pool draws one title pick may take before giving up.
constexpr int kTitleDraws = 50;

// The callers always pass a count above 0; calculateDiscQuality returns before an empty album
// could divide by zero.
Byte averageOf(int sum, int count) { return toByte(static_cast<double>(sum) / count); }

// Reads song n into the song buffer; a slot naming no song reads as an
// empty song (quality and commerciality 0).
void readTrack(Game& g, std::int64_t n) {
    // Resetting the buffer keeps an earlier song's values out of the sums.
    if (!g.store.tryRead(kSongFile, n, g.buf.song)) g.buf.song = SongRecord{};
}

}  // namespace

Byte songQuality(const Game& g) {
    const SongRecord& s = g.buf.song;
    // For example, quality 70 and commerciality 75 give 145 / 2 = 72.5, which becomes 72.
    return averageOf(s.quality + s.commerciality, 2);
}

bool isSongReleased(const Game& g) {
    // Ids of 0 or below in any territory do not count as a release.
    for (Integer d : g.buf.song.territoryDiscIds)
        if (d >= 1) return true;
    return false;
}

const char* discKindWord(Byte discType) { return discType == 0 ? "album" : "single"; }

bool readDiscBand(Game& g) {
    if (!g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band)) return false;
    return g.buf.band.labelId == g.buf.disc.labelId;
}

void markBandSongsUsed(Game& g) {
    // The offset is found once, so each song's discId can be checked without reading the whole
    // record.
    static const long kDiscAt = fieldOffset<SongRecord>("discId");
    const Integer band = g.buf.band.id;
    const RecordFile& songs = g.store.file(kSongFile);
    const std::int32_t next = songs.nextRecord();
    // Only the band's available songs are read whole.
    const std::vector<std::int32_t> own = g.byBand.songs.records(g.store, band);
    for (const std::int32_t n : own) {
        if (songs.readField<Integer>(n, kDiscAt) != kSongAvailable) continue;
        g.store.read(kSongFile, n, g.buf.song);
        g.buf.song.discId = kSongSetAside;
        g.store.write(kSongFile, n, g.buf.song);
    }
    // An empty song file (next of 1) leaves the song buffer as it was.
    if (next > 1) g.store.read(kSongFile, next - 1, g.buf.song);
}

std::string pickSongTitle(Game& g) {
    // A style of -1 keeps every draw failing, so the last drawn title is returned.
    int style = -1;  // an artist of no band matches no title
    if (g.store.tryRead(kBandFile, g.buf.artist.bandId, g.buf.band)) style = g.buf.band.styleId;
    const std::int32_t count = nextRecord(g, kNewSongFile) - 1;
    if (count < 1) return {};
    SongNameRecord& t = g.buf.songName;
    for (int draw = 0; draw < kTitleDraws; ++draw) {
        // This gives a record number from 1 to count.
        const std::int32_t n = g.rng.below(count) + 1;
        g.store.read(kNewSongFile, n, t);
        if (t.styleId != style) continue;
        // For example, a title used 30 times is taken on a draw of 31 to 99, which is 69 chances
        // in 100.
        if (g.rng.below(100) > t.timesUsed) {
            t.timesUsed = static_cast<Byte>(t.timesUsed + 1);
            g.store.write(kNewSongFile, n, t);
            break;
        }
    }
    // The buffer holds the last record drawn, whether it matched or not.
    return t.title.str();
}

void calculateDiscQuality(Game& g) {
    DiscRecord& d = g.buf.disc;
    // Any non-zero type is a single, and a single's values come from slot 0 alone.
    if (d.discType != 0) {
        readTrack(g, d.songIds[0]);
        d.quality = g.buf.song.quality;
        d.commerciality = g.buf.song.commerciality;
        return;
    }
    // The count is clamped to the slot capacity so a larger stored count cannot read past the ids.
    const int tracks = std::min<int>(d.trackCount, DiscRecord::kMaxTracks);
    if (tracks == 0) {
        d.quality = 0;
        d.commerciality = 0;
        return;
    }
    int quality = 0, commerciality = 0;
    for (int k = 0; k < tracks; ++k) {
        readTrack(g, d.songIds[static_cast<std::size_t>(k)]);
        quality += g.buf.song.quality;
        commerciality += g.buf.song.commerciality;
    }
    // For example, three tracks of quality 60, 70 and 81 sum to 211, and 211 / 3 = 70.33 gives 70.
    d.quality = averageOf(quality, tracks);
    d.commerciality = averageOf(commerciality, tracks);
}

void pickSongsForDisc(Game& g, Byte& count) {
    static const long kDiscAt = fieldOffset<SongRecord>("discId");
    count = 0;
    const Integer band = g.buf.disc.bandId;
    const RecordFile& songs = g.store.file(kSongFile);
    // The band's songs, latest first; only its available ones are read whole.
    const std::vector<std::int32_t> own = g.byBand.songs.records(g.store, band);
    // The walk goes from the end of the band index and stops once two songs are taken.
    for (auto it = own.rbegin(); it != own.rend() && count < 2; ++it) {
        const std::int32_t n = *it;
        if (songs.readField<Integer>(n, kDiscAt) != kSongAvailable) continue;
        g.store.read(kSongFile, n, g.buf.song);
        // Counting first sends the picks to slots 1 and 2, since slot 0 holds the A-side.
        ++count;
        if (g.buf.song.title.str() == "Untitled") {
            g.buf.song.title = pickSongTitle(g);
            // Only a retitled song is written back, and its discId stays available.
            g.store.write(kSongFile, n, g.buf.song);
        }
        g.buf.disc.songIds[count] = n;
    }
    // The disc is written even when no song was taken.
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
}

void chooseBSide(Game& g, Byte& counter) {
    // The single's id is kept because the disc buffer alternates between the album and the single.
    const Integer single = g.buf.disc.id;
    g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band);
    const Integer album = latestDisc(g, 0);
    if (album < 1) {
        g.store.read(kDiscFile, single, g.buf.disc);
        return;
    }
    g.store.read(kDiscFile, album, g.buf.disc);
    Long skip = 0;
    while (counter < 2) {
        const int tracks = std::min<int>(g.buf.disc.trackCount, DiscRecord::kMaxTracks);
        // Starting at 101, above any percentage, lets the first readable track be chosen; the
        // strict comparison keeps the first of equal tracks.
        int lowest = 101;
        Long chosen = 0;
        for (int k = 0; k < tracks; ++k) {
            const Long song = g.buf.disc.songIds[static_cast<std::size_t>(k)];
            // The skip is set only after slot 1 is filled in this call, so a call starting at
            // counter 1 may choose any track for slot 2.
            if (skip != 0 && song == skip) continue;
            if (!g.store.tryRead(kSongFile, song, g.buf.song)) continue;
            const int q = songQuality(g);
            if (q < lowest) {
                lowest = q;
                chosen = song;
            }
        }
        if (chosen == 0) break;  // every track is taken already
        g.store.read(kSongFile, chosen, g.buf.song);
        // For example, starting at 0, the weakest track goes to slot 1 and is skipped, and the
        // next weakest goes to slot 2.
        if (counter == 0) skip = chosen;
        ++counter;
        // The single is re-read before each write, and the album is read again for the next pass.
        g.store.read(kDiscFile, single, g.buf.disc);
        g.buf.disc.songIds[counter] = chosen;
        g.store.write(kDiscFile, single, g.buf.disc);
        g.store.read(kDiscFile, album, g.buf.disc);
    }
    // The single is read last so the disc buffer ends on it on every path that reaches here.
    g.store.read(kDiscFile, single, g.buf.disc);
}

}  // namespace vm
