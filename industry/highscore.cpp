// The daily update of the player's hall-of-fame entry.
#include "industry/highscore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

namespace {

// Reads the player's staff record into the staff buffer and gives 0 when it cannot be read. The
// points are summed in 64 bits so that several large counters cannot overflow, and the sum is then
// clamped to the range of Long: a sum above the largest Long is held at that largest value.
Long totalScore(Game& g) {
    if (!g.store.tryRead(kStaffFile, g.player.staffId, g.buf.staff)) return 0;
    std::int64_t sum = 0;
    for (Long p : g.buf.staff.points) sum += p;
    return static_cast<Long>(std::clamp<std::int64_t>(sum, std::numeric_limits<Long>::min(),
                                                      std::numeric_limits<Long>::max()));
}

// The record id is not compared, so a stored entry that matches on these four fields counts as
// unchanged.
bool sameEntry(const HighScoreRecord& a, const HighScoreRecord& b) {
    return a.gameNumber == b.gameNumber && a.totalScore == b.totalScore && a.playerName == b.playerName &&
           a.labelName == b.labelName;
}

}  // namespace

void updateHighScoreTable(Game& g) {
    HighScoreRecord entry;
    entry.gameNumber = g.player.gameNumber;
    entry.totalScore = totalScore(g);
    entry.labelName = g.player.labelName.str();
    entry.playerName = g.player.forename.str() + " " + g.player.surname.str();

    // When the entry last written is equal, the file is not opened at all.
    if (g.highScoreOnFile && sameEntry(*g.highScoreOnFile, entry)) return;
    // The remembered entry is dropped here and set again only after the file has been brought up
    // to date.
    g.highScoreOnFile.reset();
    openHighScoreFile(g);
    const std::int32_t next = nextRecord(g, kHighScoreFile);
    std::int32_t own = 0;
    // Records run from 1 to next - 1. Every match overwrites own, so the last record with this
    // game number wins, and own stays 0 when no record matches.
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kHighScoreFile, n, g.buf.highScore);
        if (g.buf.highScore.gameNumber == entry.gameNumber) own = n;
    }
    HighScoreRecord stored;
    if (own > 0) g.store.read(kHighScoreFile, own, stored);
    if (own == 0 || !sameEntry(stored, entry)) {
        // The id is the record number that is written: the game's own record, or next when the
        // game has none.
        entry.id = static_cast<Integer>(own > 0 ? own : next);
        g.buf.highScore = entry;
        g.store.write(kHighScoreFile, own > 0 ? own : next, entry);
    }
    closeHighScoreFile(g);
    g.highScoreOnFile = entry;
}

}  // namespace vm
