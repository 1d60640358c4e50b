/*
 * Builds the data for three screens. The hall of fame is the best totals from the high-score file.
 * The rich list is an artist grid ranked by raw wealth with a position column. The birthday
 * message lists the shipped-world artists born on the player's day and month.
 */
#include "game/halloffame.h"

#include <algorithm>
#include <filesystem>

#include "game/currency.h"
#include "engine/gridsort.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/artistbrowse.h"

namespace vm {

// ---- hall of fame ------------------------------------------------------------------

std::vector<HighScoreRow> hallOfFameRows(Game& g) {
    // The file is opened only for this pass. Every record from 1 up to, but not including, the
    // next free one is copied in before the file is closed.
    openHighScoreFile(g);
    std::vector<HighScoreRecord> all;
    const std::int32_t next = nextRecord(g, kHighScoreFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kHighScoreFile, n, g.buf.highScore);
        all.push_back(g.buf.highScore);
    }
    closeHighScoreFile(g);

    // The stable sort keeps file order between equal totals, and only the first kHallOfFameSize
    // entries are kept.
    std::stable_sort(all.begin(), all.end(),
                     [](const HighScoreRecord& a, const HighScoreRecord& b) { return a.totalScore > b.totalScore; });
    if (all.size() > static_cast<std::size_t>(kHallOfFameSize)) all.resize(kHallOfFameSize);

    std::vector<HighScoreRow> rows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const HighScoreRecord& h = all[i];
        // The rank is the position after sorting, so tied totals get different ranks. The last
        // cell holds the unformatted total.
        rows.push_back({std::to_string(i + 1), shownText(h.playerName), shownText(h.labelName),
                        formatNumber(h.totalScore, "###,###,##0"), std::to_string(h.totalScore)});
    }
    return rows;
}

// ---- rich list ---------------------------------------------------------------------

BrowseGrid richListGrid(Game& g) {
    // Every artist, retired ones included: a free position column, then
    // name, age, nationality, the hidden raw wealth and the wealth shown.
    BrowseGrid grid = fillArtistGrid(g, 1, ArtistCriteriaRecord{},
                                     {255, kArtistColumnName, kArtistColumnAge, kArtistColumnNationality,
                                      kArtistColumnRawWealth, kArtistColumnWealth},
                                     true);
    // Rows are ordered on column 4, the hidden raw wealth, rather than on the shown wealth text.
    sortGridRows(grid, 4, 2);
    // The grid always ends with kRichListSize rows: extra artists are cut off, and missing ones
    // become blank rows.
    grid.rows.resize(kRichListSize, std::vector<std::string>(grid.headers.size() + 1));
    grid.headers[0] = "Pos";
    grid.widths[0] = 500;
    // Every row is numbered 1 upward, blank rows included.
    for (int i = 0; i < kRichListSize; ++i) grid.rows[static_cast<std::size_t>(i)][0] = std::to_string(i + 1);
    return grid;
}

// A click on header 5, the shown wealth, sorts by column 4, the raw wealth. Every other header
// sorts its own column.
int richListSortColumn(int header) { return header == 5 ? 4 : header; }

void sortRichList(Game& g, BrowseGrid& grid, int header) { sortArtistGrid(g, grid, richListSortColumn(header)); }

NextScreen openRichListArtist(Game& g, const BrowseGrid& grid, int row) {
    NextScreen next = openArtistDetails(g, grid, row, ScreenId::frmRichList);
    // rememberLast is set only when an artist screen actually opens.
    if (next.screen != ScreenId::None) next.rememberLast = true;
    return next;
}

// ---- birthday ----------------------------------------------------------------------

BirthdayText birthdayText(Game& g) {
    BirthdayText out;
    out.title = possessive(shownText(g.player.forename) + " " + shownText(g.player.surname)) + " Birthday";

    StaffRecord me;
    // If the player's staff record cannot be read or has no birth date, nothing matches and the
    // fallback text is shown.
    const bool known = g.store.tryRead(kStaffFile, g.player.staffId, me) && isDateSet(me.birthDate);
    const int day = known ? dayOf(me.birthDate) : 0;
    const int month = known ? monthOf(me.birthDate) : 0;

    std::string text;
    if (known) {
        text = "Congratulations! You share your birthday (" + std::to_string(day) + " " +
               std::string(monthName(month)) + ") with :-\n";

        // The world as shipped, read beside the working set rather than in its place.
        const std::filesystem::path shipped = g.folders.world("artist", "gam");
        std::error_code ec;
        // A missing shipped artist file raises DataError instead of giving an empty list.
        if (!std::filesystem::is_regular_file(shipped, ec)) throw DataError(shipped, "A game file is missing");
        const RecordFile artists(shipped, ArtistRecord::kLength, true);

        ArtistRecord a;
        JobRecord job;
        BandRecord band;
        for (std::int32_t n = 1; n < artists.nextRecord(); ++n) {
            artists.read(n, a);
            // Only the day and month are compared; the year does not matter.
            if (!isDateSet(a.birthDate) || dayOf(a.birthDate) != day || monthOf(a.birthDate) != month) continue;
            ++out.matches;
            std::string jobTitle;
            // If the job record cannot be read, the job title stays empty.
            if (g.store.tryRead(kJobFile, a.jobId, job)) jobTitle = shownText(job.title);
            std::string act = "independent artist";
            // A band member is shown with the band's name; an artist with band 0 is shown as an
            // independent artist.
            if (a.bandId != 0) act = shownName(g.store, kBandFile, a.bandId, band);
            text += "\n- " + shownText(a.forename) + " " + shownText(a.surname) + " (" + std::to_string(a.age) + ") " +
                    jobTitle + ", " + act;
        }
    }
    // The fallback text is used both when the birthday is unknown and when no artist matches.
    out.text = out.matches > 0 ? text : "Unfortunately no artists in Velmora share your birthday, sorry about that.";
    return out;
}

}  // namespace vm
