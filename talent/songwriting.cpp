/*
 * Runs the weekly songwriting. updateSongs walks the artist file and, for each artist with a band,
 * either lets a songwriter try for a song through songwritingChance or lets the band's first
 * member buy outside material. Both paths end in writeSong, which adds a song record, raises the
 * band's album count and settles the first advance installment. The artist, band, style and song
 * buffers are shared with the helpers, so writeSong copies the artist first and rereads the band
 * before updating it.
 */
#include "talent/songwriting.h"

#include <algorithm>
#include <string>

#include "engine/labelmodel.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/generation.h"
#include "talent/bandmoney.h"

namespace vm {

namespace {

// Whether the band in the band buffer is one of the player's.
bool isPlayersBand(const Game& g) { return g.player.labelId != 0 && g.buf.band.labelId == g.player.labelId; }

// A band that has announced its retirement, or has retired, writes nothing more.
bool retirementPlanned(const BandRecord& b) { return isDateSet(b.retirementDate) || b.retired; }

// The player hears of progress only at these counts. The list skips 45, so a band at 45 songs
// sends no report.
bool isProgressCount(Long songs) {
    switch (songs) {
        case 10: case 15: case 20: case 25: case 30: case 35: case 40: case 50: return true;
        default: return false;
    }
}

void postInstallmentNews(Game& g) {
    const std::string name = g.buf.band.name.str();
    // The installment is a third of the advance. An advance of 30,000 reports 10,000, converted to
    // the news encoding.
    const std::string amount = utf8ToCp1252(formatMoney(g, g.buf.band.contractAdvance.toDouble() / 3.0));
    addNews(g, g.gameDate, name + " paid the first installment of " + actWord(g, kActHisHerTheir, false) + " advance.",
            "The first installment of " + possessive(name) + " advance (" + amount + ") has been paid from your accounts.",
            kNewsNotice, 0, 0, false, "");
}

void postProgressNews(Game& g) {
    const BandRecord& b = g.buf.band;
    const std::string name = b.name.str();
    // albumState 1 means the band is writing for an album; any other state reports the songs as
    // stock for a later album.
    const std::string ending = b.albumState == 1
                                   ? " for " + actWord(g, kActHisHerTheir, false) + " forthcoming album."
                                   : std::string(" ready to appear on a future album.");
    addNews(g, g.gameDate, name + " album update.",
            "In a progress meeting today " + name + " informed you that " + actWord(g, kActHeSheThey, false) + " " +
                actWord(g, kActHasHave, false) + " now written " + std::to_string(g.buf.band.albumProgress) +
                " tracks" + ending,
            kNewsNotice, 0, 0, false, "");
}

}  // namespace

OutsideMaterial outsideMaterial(Byte materialBudget) {
    switch (materialBudget) {
        case 0: return {90, 50000};
        case 1: return {80, 20000};
        case 2: return {65, 5000};
        case 3: return {50, 2500};
        case 4: return {40, 500};
        default: return {0, 0};
    }
}

// With skill 50 and factor 100 the threshold is 50 × 7 × 100 / 100 = 350, so draws 0 to 349
// succeed, 350 chances in 900. With creativity 60 instead of 100 the threshold is 210.
int songwritingThreshold(Byte songwritingSkill, int factor) {
    return static_cast<int>(roundHalfEven(songwritingSkill * 7.0 * factor / 100.0));
}

bool songwritingChance(Game& g) {
    const ArtistRecord& a = g.buf.artist;
    int factor = a.creativity;
    // The band read also fills the band buffer that updateSongs goes on to use. A missing band
    // keeps the artist's own creativity.
    if (a.bandId > 0 && g.store.tryRead(kBandFile, a.bandId, g.buf.band) && g.buf.band.albumState == 1) factor = 100;
    return songwritingThreshold(a.songwritingSkill, factor) > g.rng.below(900);
}

void updateSongs(Game& g) {
    const std::int32_t last = nextRecord(g, kArtistFile);
    for (std::int32_t n = 1; n < last; ++n) {
        g.store.read(kArtistFile, n, g.buf.artist);
        const ArtistRecord& a = g.buf.artist;
        // An artist without a readable band takes no part at all, since a song needs a band.
        if (a.bandId <= 0 || !g.store.tryRead(kBandFile, a.bandId, g.buf.band)) continue;
        const BandRecord& b = g.buf.band;
        if (a.songwriter != 0 && !a.retired) {
            if ((b.albumState == 0 || b.albumState == 1) && !retirementPlanned(b)) {
                // A candidate takes no further part this week, whether or not it wrote.
                if (songwritingChance(g)) writeSong(g, true, false);
                continue;
            }
        }
        // This is reached by non-songwriters, retired songwriters, and songwriters whose band is
        // in another album state. The last group can never buy, because buying needs albumState 1.
        if (retirementPlanned(b)) continue;
        // Outside material: bought on the first member's turn, more often the
        // less that member writes.
        const int r = g.rng.below(100);
        // With skill 30, draws of 31 to 99 buy, 69 times in 100. With skill 99 or more nothing is
        // ever bought. Checking the first member means a band buys at most once a week.
        if (r > a.songwritingSkill && b.memberCount > 0 && b.memberIds[0] == a.id && b.albumState == 1)
            writeSong(g, false, false);
    }
}

void writeSong(Game& g, bool ownSong, bool simulated) {
    // This is a copy, because pickSongTitle, the style read and the band reads may reuse the
    // buffers while the artist's fields are still needed.
    const ArtistRecord artist = g.buf.artist;
    if (!g.store.tryRead(kBandFile, artist.bandId, g.buf.band)) return;  // a song needs a band

    SongRecord song;
    song.title = isPlayersBand(g) ? pickSongTitle(g) : std::string("Untitled");
    song.writtenDate = g.gameDate;
    song.styleId = artist.styleId;
    song.bandId = artist.bandId;
    song.discId = kSongAvailable;
    if (ownSong) {
        song.writerId = artist.id;
        song.text1 = artist.forename.str();
        song.text2 = artist.surname.str();
        // Own songs take commerciality from the artist's song value and quality from the
        // songwriter value, each spread by spread().
        song.commerciality = spread(g, artist.songValue);
        song.quality = spread(g, artist.songwriter);
    } else {
        song.writerId = 0;
        song.text1 = "Unknown";
        song.text2 = "";
        int worldBonus = 0;
        if (g.store.tryRead(kStyleFile, artist.styleId, g.buf.style)) worldBonus = g.buf.style.worldBonus;
        const Byte budget = g.buf.band.materialBudget;
        {
            const int up = g.rng.below(10);
            // The deduction grows with a cheaper budget. At budget 4 it runs up to 50, and at
            // budget 0 up to 10, while the gain stays at 0 to 9 plus the style's world bonus.
            const int down = static_cast<int>(intPart((10.0 * budget + 10.0) * g.rng.rnd()));
            song.commerciality = static_cast<Byte>(std::clamp(up + worldBonus - down, 0, 100));
        }
        const OutsideMaterial m = outsideMaterial(budget);
        {
            const int up = g.rng.below(10);
            const int down = g.rng.below(10);
            // Quality varies by up to 9 either way around the budget's table value. Budget 2 gives
            // 56 to 74.
            song.quality = static_cast<Byte>(std::clamp(up + m.quality - down, 0, 100));
        }
        // The cost is charged even when the song is simulated.
        addBandMoney(g, Currency::fromUnits(m.cost), kLedgerOtherExpense);
    }

    // The band's count for its next album; the first song after a signing
    // brings the first third of the advance.
    g.store.read(kBandFile, artist.bandId, g.buf.band);
    g.buf.band.albumProgress += 1;
    if (g.buf.band.firstInstallmentDue == 1) {
        if (!simulated) {
            payAdvanceInstallment(g);
            if (isPlayersBand(g)) postInstallmentNews(g);
        }
        // The due is cleared in both cases, so a simulated first song leaves no installment to pay
        // later.
        g.buf.band.firstInstallmentDue = 0;
    }
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);

    // The count is checked after the write, so the report shows the new total.
    if (!simulated && isPlayersBand(g) && isProgressCount(g.buf.band.albumProgress)) postProgressNews(g);

    // The song takes the next free record number. It is written before it is copied to the song
    // buffer for the caller.
    song.id = nextRecord(g, kSongFile);
    g.store.write(kSongFile, song.id, song);
    g.buf.song = song;
}

}  // namespace vm
