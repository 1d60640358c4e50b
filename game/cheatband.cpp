/*
 * When the player's trimmed full name matches a cheat name, grants a ready-made band. cheatBandFor
 * finds the band name, and unlockCheatBand copies that band and its members from the two cheat
 * files into the band and artist files. Everything is read first, inside a try block whose guard
 * opens both cheat files and closes them on every exit. Writing starts only after that, so a
 * failed lookup or a DataError changes nothing in the world files.
 */
#include "game/cheatband.h"

#include <string>
#include <vector>

#include "engine/labelmodel.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/wording.h"

namespace vm {

namespace {

// Closes the two cheat files however the import ends.
struct CheatFiles {
    Game& g;
    explicit CheatFiles(Game& game) : g(game) {
        openCbFile(g);
        openCaFile(g);
    }
    // Runs on every exit from the try block: on normal completion, on an early return false, and
    // when a DataError unwinds to the catch. Copying is deleted so the files cannot be closed
    // twice.
    ~CheatFiles() {
        g.store.close(kCbFile);
        g.store.close(kCaFile);
    }
    CheatFiles(const CheatFiles&) = delete;
    CheatFiles& operator=(const CheatFiles&) = delete;
};

}  // namespace

// Example: forename " A " and surname "B" become "A B". The table is searched in order and the
// first match wins; an unmatched name gives an empty view.
std::string_view cheatBandFor(std::string_view forename, std::string_view surname) {
    std::string full(trimmedView(forename));
    full += ' ';
    full += trimmedView(surname);
    for (const CheatName& c : kCheatTable) {
        if (full == c.playerName) return c.bandName;
    }
    return {};
}

bool unlockCheatBand(Game& g) {
    const std::string_view bandName = cheatBandFor(g.player.forename.raw(), g.player.surname.raw());
    if (bandName.empty()) return false;

    // The new record numbers are taken before anything is written. The band goes at newBandId and
    // its members at firstArtistId, firstArtistId + 1, and so on, in member order.
    const auto newBandId = static_cast<Integer>(nextRecord(g, BandRecord::kFile));
    const auto firstArtistId = static_cast<Integer>(nextRecord(g, ArtistRecord::kFile));
    BandRecord band;
    std::vector<ArtistRecord> members;
    try {
        CheatFiles files(g);
        const std::int32_t bands = nextRecord(g, kCbFile);
        const std::int32_t artists = nextRecord(g, kCaFile);
        bool found = false;
        // nextRecord gives one past the last record, so valid numbers run from 1 to bands - 1. The
        // scan stops at the first name match and leaves that record in band.
        for (std::int32_t n = 1; n < bands && !found; ++n) {
            g.store.read(kCbFile, n, band);
            found = band.name.str() == bandName;
        }
        if (!found) return false;
        // A count of 0 or above kMaxMembers refuses the band. This keeps memberIds indexing within
        // bounds here and in the write loop.
        if (band.memberCount < 1 || band.memberCount > BandRecord::kMaxMembers) return false;
        for (int m = 0; m < band.memberCount; ++m) {
            const Integer from = band.memberIds[static_cast<std::size_t>(m)];
            // One member number outside 1..artists-1 refuses the whole band before any write.
            if (from < 1 || from >= artists) return false;
            ArtistRecord a;
            g.store.read(kCaFile, from, a);
            members.push_back(a);
        }
    } catch (const DataError&) {
        return false;  // the cheat files are missing or damaged: no band
    }

    // Everything was read: now write the members and the band. The members
    // keep every field as the cheat file stores it (age, date of birth, look
    // match, picture): those records are shipped ready for play.
    for (std::size_t m = 0; m < members.size(); ++m) {
        // Members are written before the band so that memberIds can be rewritten to their new
        // numbers. With firstArtistId 120 and three members, they land at 120, 121 and 122, each
        // with bandId set to the new band.
        ArtistRecord& a = members[m];
        a.id = static_cast<Integer>(firstArtistId + static_cast<int>(m));
        a.bandId = newBandId;
        g.store.write(ArtistRecord::kFile, a.id, a);
        band.memberIds[m] = a.id;
    }
    band.id = newBandId;
    band.labelId = g.player.labelId;
    g.store.write(BandRecord::kFile, band.id, band);

    // Loads the player's label into the label buffer before countLabelBands, now that the new band
    // is on file under that label.
    g.store.read(LabelRecord::kFile, g.player.labelId, g.buf.label);
    countLabelBands(g);

    g.buf.band = band;
    const std::string text = "Congratulations, you correctly entered a cheat code, as a result the cheat band " +
                             std::string(bandName) + " " + actWord(g, kActHasHave, false) +
                             " been unlocked and automatically signed to your label.";
    addNews(g, g.gameDate, "Cheat band unlocked", text, kNewsNotice, 0, 0, false, "");
    return true;
}

}  // namespace vm
