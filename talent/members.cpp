#include "talent/members.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"

namespace vm {

namespace {

int memberSlots(const BandRecord& b) { return std::min<int>(b.memberCount, BandRecord::kMaxMembers); }

// Earnings plus an amount, to the nearest whole number, kept within a Long.
Long addEarnings(Long earnings, double amount) {
    return toLong(static_cast<double>(earnings) + amount);
}

}  // namespace

Byte jobProminence(Game& g, Byte jobId) {
    int prominence = 0;
    if (g.store.tryRead(kJobFile, jobId, g.buf.job)) prominence = g.buf.job.prominence;
    return static_cast<Byte>(std::clamp(prominence, 1, 5));
}

void applyMemberPopularityGains(Game& g, Integer uk, Integer us, Integer euro, Integer oceania, Integer other) {
    const BandRecord band = g.buf.band;
    const std::array<Integer, 5> change = {uk, us, euro, oceania, other};
    for (int k = 0; k < memberSlots(band); ++k) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        ArtistRecord& a = g.buf.artist;
        // A retired band's members may have moved on to other bands since.
        if (a.bandId != band.id) continue;
        const double prominence = band.memberCount > 1 ? jobProminence(g, a.jobId) : 3.0;
        for (std::size_t t = 0; t < 5; ++t) {
            const double share = roundHalfEven(change[t] * 3.0 / prominence);
            a.reputation[t] = static_cast<Byte>(std::clamp(a.reputation[t] + share, 2.0, 100.0));
        }
        g.store.write(kArtistFile, a.id, a);
    }
}

void bestMember(Game& g) {
    const BandRecord& b = g.buf.band;
    const int count = std::clamp<int>(b.memberCount, 0, static_cast<int>(b.memberIds.size()));
    ArtistRecord best, member;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (!g.store.tryRead(kArtistFile, b.memberIds[static_cast<std::size_t>(i)], member)) continue;
        if (!found || member.controversy > best.controversy) best = member;
        found = true;
    }
    if (found) g.buf.artist = best;
}

Byte artistFameRating(Game& g) { return worldFigure(g.buf.artist.reputation); }

Byte artistMarketPopularity(Game& g, Byte territory) {
    return territory <= 4 ? g.buf.artist.reputation[territory] : Byte{0};
}

void splitMoneyEqually(Game& g, Long amount) {
    const BandRecord band = g.buf.band;
    if (band.memberCount == 0) return;
    const double share = roundHalfEven(static_cast<double>(amount) / band.memberCount);
    for (int k = 0; k < memberSlots(band); ++k) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist)) continue;
        g.buf.artist.earnings = addEarnings(g.buf.artist.earnings, share);
        g.store.write(kArtistFile, g.buf.artist.id, g.buf.artist);
    }
}

void splitDiscIncome(Game& g, Currency amount) {
    const BandRecord band = g.buf.band;
    const DiscRecord disc = g.buf.disc;
    const double value = amount.toDouble();
    const int tracks = std::min<int>(disc.trackCount, DiscRecord::kMaxTracks);
    const int members = memberSlots(band);
    // Nothing to pay (a disc that sold nothing this week): every member would
    // be written as he stands. The buffers are left as paying would leave
    // them: the last member who can be read, and the disc's last track's song.
    if (value == 0) {
        bool paidOne = false;
        for (int k = members - 1; k >= 0 && !paidOne; --k)
            paidOne = g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(k)], g.buf.artist);
        if (!paidOne || !g.store.isOpen(kSongFile)) return;
        const RecordFile& songs = g.store.file(kSongFile);
        for (int i = tracks - 1; i >= 0; --i) {
            const Long song = disc.songIds[static_cast<std::size_t>(i)];
            if (song < 1 || song >= songs.nextRecord()) continue;
            g.store.read(kSongFile, song, g.buf.song);
            return;
        }
        return;
    }
    std::array<int, BandRecord::kMaxMembers> written{};

    // The writer of each track, read once (0 for a track whose song cannot be read).
    static const long kWriterAt = fieldOffset<SongRecord>("writerId");
    std::array<Integer, DiscRecord::kMaxTracks> writers{};
    Long lastSong = 0;  // the last track's song that can be read
    if (g.store.isOpen(kSongFile)) {
        const RecordFile& songs = g.store.file(kSongFile);
        for (int i = 0; i < tracks; ++i) {
            const Long song = disc.songIds[static_cast<std::size_t>(i)];
            if (song < 1 || song >= songs.nextRecord()) continue;
            writers[static_cast<std::size_t>(i)] = songs.readField<Integer>(song, kWriterAt);
            lastSong = song;
        }
    }

    // Each member's songs on the disc (a member paid has an id of 1 or more:
    // a track without a song counts for no one).
    for (int k = 0; k < members; ++k)
        for (int i = 0; i < tracks; ++i)
            if (writers[static_cast<std::size_t>(i)] == band.memberIds[static_cast<std::size_t>(k)])
                ++written[static_cast<std::size_t>(k)];
    // Royalty shares first, then the writers' bonus (none on a disc without
    // tracks). Members who are all different people are each read and
    // written once with both; a member listed twice is paid share by share.
    const auto share = [&] { return static_cast<float>(value * g.buf.artist.royaltyShare / 100.0); };
    const auto bonus = [&](int k) {
        return static_cast<float>(value * (static_cast<double>(written[static_cast<std::size_t>(k)]) / disc.trackCount) * 0.3);
    };
    bool distinct = true;
    for (int k = 0; k < members && distinct; ++k)
        for (int j = 0; j < k && distinct; ++j)
            distinct = band.memberIds[static_cast<std::size_t>(j)] != band.memberIds[static_cast<std::size_t>(k)];
    const bool bonuses = disc.trackCount != 0;
    bool paidOne = false;
    for (int k = 0; k < members; ++k) {
        const Integer id = band.memberIds[static_cast<std::size_t>(k)];
        if (!g.store.tryRead(kArtistFile, id, g.buf.artist)) continue;
        g.buf.artist.earnings = addEarnings(g.buf.artist.earnings, share());
        if (distinct && bonuses) g.buf.artist.earnings = addEarnings(g.buf.artist.earnings, bonus(k));
        g.store.write(kArtistFile, id, g.buf.artist);
        paidOne = true;
    }
    // The song buffer as reading every track's song for each member paid leaves it.
    if (paidOne && lastSong != 0) g.store.read(kSongFile, lastSong, g.buf.song);
    if (distinct || !bonuses) return;
    for (int k = 0; k < members; ++k) {
        const Integer id = band.memberIds[static_cast<std::size_t>(k)];
        if (!g.store.tryRead(kArtistFile, id, g.buf.artist)) continue;
        g.buf.artist.earnings = addEarnings(g.buf.artist.earnings, bonus(k));
        g.store.write(kArtistFile, id, g.buf.artist);
    }
}

}  // namespace vm
