/*
 * Builds the rows of a song grid from the song file. A walk either goes over the disc buffer's
 * track slots or over every song record of the band buffer's band, and each song is read into the
 * song buffer and tested against the mode. The not-on-newest-disc test overwrites the disc buffer,
 * so the track walk keeps a copy and restores it. Column codes pick which cells each row gets, and
 * a hidden record number closes each row.
 */
#include "production/songgrid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "production/songs.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// Each entry is a code, its caption and its width; columnOf finds an entry by its code.
constexpr CodedColumn kColumns[] = {
    {kSongPosition, "", 400},          {kSongName, "Name", 2500},    {kSongQuality, "Quality", 1000},
    {kSongCommerciality, "Commerciality", 1000}, {kSongWriter, "Writer", 2500}, {kSongBand, "Band", 2500},
    {kSongAlbum, "Album", 2500},       {kSongAdded, "Added?", 750},
};

std::string writerText(const SongRecord& s) {
    const std::string first = shownText(s.text1), last = shownText(s.text2);
    // When only one name is empty a space is still added, so a first name "" and a surname "Smith"
    // give " Smith".
    if (first.empty() && last.empty()) return "Unknown";
    return first + " " + last;
}

// One row for the song buffer's song.
std::vector<std::string> songRow(Game& g, Byte mode, const std::vector<Byte>& used, std::size_t position) {
    const SongRecord& s = g.buf.song;
    std::vector<std::string> row;
    // The extra slot is for the hidden record number appended after the shown cells.
    row.reserve(used.size() + 1);
    for (Byte code : used) {
        switch (code) {
        // The caller passes rows.size() + 1, so the first listed song shows 1.
        case kSongPosition: row.push_back(std::to_string(position)); break;
        case kSongName: {
            std::string name = shownText(s.title);
            // The marker depends on the stored first writer name being exactly "Unknown", and it
            // appears only in mode 3.
            if (mode == kSongsAvailable && s.text1.str() == "Unknown") name += " (SW)";
            row.push_back(std::move(name));
            break;
        }
        case kSongQuality: row.push_back(std::to_string(s.quality) + "%"); break;
        case kSongCommerciality: row.push_back(std::to_string(s.commerciality) + "%"); break;
        case kSongWriter: row.push_back(writerText(s)); break;
        case kSongBand: {
            BandRecord b;
            // The band is read into a local record, so the band buffer is not disturbed; a band id
            // of 0 or an unreadable band shows "None".
            row.push_back(s.bandId != 0 && g.store.tryRead(kBandFile, s.bandId, b) ? shownText(b.name) : "None");
            break;
        }
        case kSongAlbum: {
            DiscRecord d;
            // A discId of 0 or below (on no album, available or set aside) shows "None"; a local
            // record leaves the disc buffer alone.
            row.push_back(s.discId > 0 && g.store.tryRead(kDiscFile, s.discId, d) ? shownText(d.title) : "None");
            break;
        }
        // An unhandled code such as the "Added?" column gets an empty cell, so the cells stay
        // aligned with the captions.
        default: row.emplace_back(); break;
        }
    }
    // The record number closes the row, and a row click reads it back to find the song.
    row.push_back(std::to_string(s.id));
    return row;
}

bool walksTracks(Byte mode) {
    return mode == kSongsOfDisc || mode == kSongsOfDiscUnreleased || mode == kSongsOfDiscNotOnLast;
}

}  // namespace

bool isSongNotOnLastDisc(Game& g) {
    // The newest disc is the file's last record; for example, a next record of 12 means disc 11,
    // and a next record of 1 means no disc at all.
    const std::int32_t last = nextRecord(g, kDiscFile) - 1;
    if (last < 1) return true;
    g.store.read(kDiscFile, last, g.buf.disc);
    const DiscRecord& d = g.buf.disc;
    // Bounding by both the track count and the slot vector keeps the loop inside the stored ids.
    const std::size_t tracks = std::min<std::size_t>(d.trackCount, d.songIds.size());
    for (std::size_t k = 0; k < tracks; ++k)
        if (d.songIds[k] == g.buf.song.id) return false;
    return true;
}

BrowseGrid fillSongGrid(Game& g, Byte mode, const std::array<Byte, 10>& codes) {
    BrowseGrid grid;
    // Only the non-zero codes become columns, in the order given.
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kColumns, code); });
    auto list = [&] { grid.rows.push_back(songRow(g, mode, used, grid.rows.size() + 1)); };

    if (walksTracks(mode)) {
        // This copy is needed because the not-on-newest-disc test reads another disc into the disc
        // buffer.
        const DiscRecord disc = g.buf.disc;
        const std::size_t tracks = std::min<std::size_t>(disc.trackCount, disc.songIds.size());
        for (std::size_t k = 0; k < tracks; ++k) {
            // Slots that name no readable song are skipped and add no row.
            if (!g.store.tryRead(kSongFile, disc.songIds[k], g.buf.song)) continue;
            bool listed = true;
            // Mode 2 lists every track, while modes 5 and 7 drop tracks released anywhere.
            if (mode != kSongsOfDisc) listed = !isSongReleased(g);
            if (listed && mode == kSongsOfDiscNotOnLast) {
                listed = isSongNotOnLastDisc(g);
                // The disc is restored at once so the buffer holds this disc again before the next
                // slot.
                g.buf.disc = disc;
            }
            if (listed) list();
        }
        g.buf.disc = disc;
        return grid;
    }
    // Any other mode returns the grid with its columns set but no rows.
    if (mode != kSongsAvailable && mode != kSongsUnreleased && mode != kSongsSetAsideNotOnLast &&
        mode != kSongsUnreleasedNotOnLast)
        return grid;
    const Integer band = g.buf.band.id;
    const std::int32_t next = nextRecord(g, kSongFile);
    // Every song record is read, so the song buffer ends on the file's last record, not the last
    // song listed.
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kSongFile, n, g.buf.song);
        const SongRecord& s = g.buf.song;
        if (s.bandId != band) continue;
        bool listed = false;
        switch (mode) {
        case kSongsAvailable: listed = s.discId == kSongAvailable; break;
        case kSongsUnreleased: listed = !isSongReleased(g); break;
        // A set-aside song (discId -2) is listed only if it is also not a track of the newest
        // disc.
        case kSongsSetAsideNotOnLast: listed = s.discId == kSongSetAside && isSongNotOnLastDisc(g); break;
        case kSongsUnreleasedNotOnLast: listed = !isSongReleased(g) && isSongNotOnLastDisc(g); break;
        default: break;
        }
        if (listed) list();
    }
    return grid;
}

void sortSongGrid(Game& g, BrowseGrid& grid, int index) {
    // The shared sort pair steps before the rows are reordered, so repeated clicks on one header
    // can change the order.
    headerClick(g, index);
    applyGridSort(g, grid);
}

}  // namespace vm
