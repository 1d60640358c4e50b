/*
 * Runs the player's album and single workflows over the shared record buffers. A band is first
 * committed to an album. Rows of the progress grid are then marked, their songs finalised into a
 * new disc record, a title drawn from the pool, and the typed name stored on the disc buffer's
 * album. Finalising must therefore come before naming. A single is written with a blank picture,
 * which is what pendingSingle looks for, so it stays pending until a picture is set; backing out
 * either clears its band or rereads its A-side.
 */
#include "production/albums.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gridsort.h"
#include "production/songs.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// Draws of the title pool before generateAlbumName stops looking for a free title of the band's
// style.
constexpr int kAlbumNameDraws = 1001;
constexpr const char* kBudgetCaptions[kBudgetOptions] = {"Astronomical", "Large", "Average", "Low", "Minimal"};
// A finalised album gets this picture at once, so pendingSingle never takes it for a pending
// single, which needs a blank picture.
constexpr const char* kAlbumCover = "none.jpg";
// The mark text in a row's first cell; toggleAlbumMark and markedAlbumSongs both compare against
// it.
constexpr const char* kAdded = "Added";

}  // namespace

// An index outside 0 to kBudgetOptions-1 gives an empty caption instead of reading past the table.
const char* materialBudgetCaption(int index) {
    return index >= 0 && index < kBudgetOptions ? kBudgetCaptions[index] : "";
}

// With albumProgress 3 a second sentence is added quoting "3 track(s)"; with 0 the question stands
// alone.
std::string workOnAlbumText(Game& g) {
    std::string t = "Are you sure you want " + shownText(g.buf.band.name) + " to dedicate all " +
                    actWord(g, kActHisHerTheir, false) + " free time to working on material for a new album?";
    const std::int64_t written = g.buf.band.albumProgress;
    if (written >= 1) {
        const std::string they = actWord(g, kActHeSheThey, false);
        const std::string have = actWord(g, kActHasHave, false);
        t += " So far, although " + they + " " + have + " written " + std::to_string(written) + " track(s) " + they +
             " " + have + " not been working full-time on material.";
    }
    return t;
}

std::string materialBudgetText(Game& g) {
    return actWord(g, kActName, true) +
           " may wish to use material not written by themselves for this album. What budget will you allow for this?";
}

// A budget past the last option is clamped, so 9 is stored as 4; the band is written at its own
// record number.
void commitBandToAlbum(Game& g, Byte budget) {
    BandRecord& b = g.buf.band;
    b.materialBudget = std::min<Byte>(budget, kBudgetOptions - 1);
    b.albumState = 1;
    g.store.write(kBandFile, b.id, b);
}

std::string albumProgressText(Game& g) {
    return shownText(g.buf.band.name) + " " + actWord(g, kActHasHave, false) + " written the following " +
           std::to_string(g.buf.band.albumProgress) + " songs to appear on a future album.";
}

// Both ends count: 9 fails, 10 and 15 pass, 16 fails.
bool checkFinalise(int marked) { return marked >= kFewestAlbumTracks && marked <= kMostAlbumTracks; }

// The count is checked before any record is touched, so a refused list returns 0 and writes
// nothing. The new disc takes the next record number of the disc file.
Integer finaliseAlbumTracklist(Game& g, const std::vector<Long>& songIds) {
    if (!checkFinalise(static_cast<int>(songIds.size()))) return 0;
    DiscRecord d;
    d.id = static_cast<Integer>(nextRecord(g, kDiscFile));
    d.picture = kAlbumCover;
    d.discType = 0;
    d.trackCount = static_cast<Byte>(songIds.size());
    d.bandId = g.buf.band.id;
    d.labelId = g.buf.band.labelId;
    for (Date& r : d.releaseDates) r = notSetDate();
    for (std::size_t k = 0; k < songIds.size(); ++k) {
        d.songIds[k] = songIds[k];
        // An unreadable song keeps its place in the tracklist but gets no disc link.
        if (!g.store.tryRead(kSongFile, songIds[k], g.buf.song)) continue;
        g.buf.song.discId = d.id;
        g.store.write(kSongFile, songIds[k], g.buf.song);
    }
    // The disc goes into the buffer before the two calls, which work from the shared buffers. It
    // is written after them, so the stored record holds whatever they set.
    g.buf.disc = d;
    calculateDiscQuality(g);
    markBandSongsUsed(g);
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    return g.buf.disc.id;
}

// The return is the change to the marked count: a marked row gives -1, an unmarked one +1, and a
// row outside the grid or with no cells gives 0.
int toggleAlbumMark(BrowseGrid& grid, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= grid.rows.size()) return 0;
    auto& cells = grid.rows[static_cast<std::size_t>(row)];
    if (cells.empty()) return 0;
    const bool marked = cells[0] == kAdded;
    cells[0] = marked ? "" : kAdded;
    return marked ? -1 : 1;
}

// Row order is kept, so after a sort the tracklist follows the grid's current order.
std::vector<Long> markedAlbumSongs(const BrowseGrid& grid) {
    std::vector<Long> songs;
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
        if (!grid.rows[static_cast<std::size_t>(r)].empty() && grid.rows[static_cast<std::size_t>(r)][0] == kAdded)
            songs.push_back(rowRecord(grid, r));
    return songs;
}

// The title bytes are trimmed before the lookup, so trailing padding does not make a taken title
// look free.
bool isAlbumNameFree(Game& g) {
    const auto& title = g.buf.albumName.title.bytes;
    return !g.discTitles.holds(g.store, trimmedView(std::string_view(title.data(), title.size())));
}

// An empty pool (nextRecord 1, count 0) returns an empty title without drawing.
std::string generateAlbumName(Game& g) {
    const std::int32_t count = nextRecord(g, kNewAlbumFile) - 1;
    if (count < 1) return {};
    AlbumNameRecord& t = g.buf.albumName;
    // A draw of another style is told by its style alone; the buffer ends on
    // the title taken or, when none is, on the last title drawn.
    static const long kStyleAt = fieldOffset<AlbumNameRecord>("styleId");
    const RecordFile& pool = g.store.file(kNewAlbumFile);
    std::int32_t drawn = 0;
    for (int draw = 0; draw < kAlbumNameDraws; ++draw) {
        drawn = g.rng.below(count) + 1;
        if (pool.readField<Byte>(drawn, kStyleAt) != g.buf.band.styleId) continue;
        g.store.read(kNewAlbumFile, drawn, t);
        if (isAlbumNameFree(g)) return t.title.str();
    }
    // Reread because the buffer may still hold an earlier matching draw; this leaves the last
    // drawn record there, whatever its style.
    g.store.read(kNewAlbumFile, drawn, t);
    return t.title.str();
}

std::string finaliseAlbumText(Game& g, const std::string& suggestion) {
    return "Now the tracklist has been finalised the album is ready to be recorded, firstly a title for the album "
           "must be chosen. " +
           actWord(g, kActName, true) + " suggest" + actWord(g, kActVerbEnding, false) + " " + suggestion + ".";
}

// A refusal returns before anything changes; an empty result means the title was stored and the
// disc written.
std::string nameAlbum(Game& g, const std::string& typed) {
    if (std::string refusal = typedNameRefusal("the album", "the album name", typed); !refusal.empty()) return refusal;
    setTypedText(g.buf.disc.title, trimmed(typed));
    g.store.write(kDiscFile, g.buf.disc.id, g.buf.disc);
    return {};
}

std::string recordingProgressTitle(const Game& g) {
    return g.buf.disc.discType == 0 ? "Album Progress" : "Single Progress";
}

std::string recordingProgressText(Game& g) {
    const DiscRecord& d = g.buf.disc;
    // A failed studio read clears the business buffer, so the text shows an empty name rather than
    // a studio left from an earlier read.
    if (!g.store.tryRead(kBusinessFile, d.studioId, g.buf.business)) g.buf.business = BusinessRecord{};
    const std::string they = actWord(g, kActHeSheThey, false);
    return shownText(g.buf.band.name) + " " + actWord(g, kActIsAre, false) + " currently in " +
           shownText(g.buf.business.name) + " recording " + actWord(g, kActHisHerTheir, false) + " forthcoming " +
           (d.discType == 0 ? "album" : "single") + ". So far " + they + " " + actWord(g, kActHasHave, false) +
           " completed recording on " + std::to_string(d.tracksRecorded) + " of a total of " +
           std::to_string(d.trackCount) + " tracks.";
}

// An empty disc file or an unreadable last record gives 0, as does a last disc that has a picture.
Integer pendingSingle(Game& g) {
    const std::int32_t last = nextRecord(g, kDiscFile) - 1;
    DiscRecord d;
    if (last < 1 || !g.store.tryRead(kDiscFile, last, d)) return 0;
    return d.picture.blank() ? last : 0;
}

// Reusing the pending record means backing out and choosing again does not add a disc per attempt.
// The picture is left blank so pendingSingle keeps finding it.
void createSingleFromSong(Game& g) {
    const Integer pending = pendingSingle(g);
    DiscRecord d;  // every field zero, the release dates included
    d.id = pending > 0 ? pending : static_cast<Integer>(nextRecord(g, kDiscFile));
    d.discType = 1;
    d.trackCount = 3;
    d.title = g.buf.song.title.str();
    d.songIds[0] = g.buf.song.id;
    d.bandId = g.buf.song.bandId;
    d.labelId = g.buf.band.labelId;
    g.buf.disc = d;
    g.store.write(kDiscFile, d.id, d);
}

// Only the band is cleared; the blank picture stays, so the record remains pending and
// createSingleFromSong reuses it.
void abandonPendingSingle(Game& g) {
    const Integer pending = pendingSingle(g);
    if (pending < 1) return;
    g.store.read(kDiscFile, pending, g.buf.disc);
    g.buf.disc.bandId = 0;
    g.store.write(kDiscFile, pending, g.buf.disc);
}

// The disc buffer is loaded first because the A-side's id is read from its first song slot.
bool reloadSingleASide(Game& g) {
    const Integer pending = pendingSingle(g);
    if (pending < 1) return false;
    g.store.read(kDiscFile, pending, g.buf.disc);
    return g.store.tryRead(kSongFile, g.buf.disc.songIds[0], g.buf.song);
}

Byte aSideMode(int option) { return option == 0 ? 5 : 4; }

// Example: option 2 (or any value above 1) gives 8.
Byte bSideMode(int option) { return option == 0 ? 6 : option == 1 ? 7 : 8; }

}  // namespace vm
