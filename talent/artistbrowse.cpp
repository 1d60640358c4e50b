/*
 * Builds the artist grid and handles its header and row clicks. fillArtistGrid turns the caller's
 * column codes into grid columns, walks the artist file in record order through the artist buffer,
 * and makes one text cell per column plus the record number for each artist it keeps.
 * sortArtistGrid and openArtistDetails work on the grid it returns. While the grid fills, the
 * game's artist, job, country and band buffers are overwritten.
 */
#include "talent/artistbrowse.h"

#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// Code, caption and width of each column; the raw wealth column has no caption and no width, so it
// stays hidden.
constexpr CodedColumn kArtistColumns[] = {
    {kArtistColumnName, "Name", 3000},          {kArtistColumnAge, "Age", 750},
    {kArtistColumnJob, "Job", 2000},            {kArtistColumnNationality, "Nationality", 2000},
    {kArtistColumnBand, "Band", 2500},          {kArtistColumnWealth, "Wealth", 1500},
    {kArtistColumnRawWealth, "", 0},
};

}  // namespace

// The forename is always followed by a space, so a blank surname leaves a trailing space; a
// non-blank nickname is quoted with a space after it.
std::string artistFullName(const ArtistRecord& a) {
    std::string name = shownText(a.forename) + " ";
    if (!a.nickname.blank()) name += "'" + shownText(a.nickname) + "' ";
    return name + shownText(a.surname);
}

BrowseGrid fillArtistGrid(Game& g, Byte mode, const ArtistCriteriaRecord& criteria,
                          const std::array<Byte, 10>& codes, bool listRetired) {
    BrowseGrid grid;
    const std::vector<Byte> used = setGridColumns(grid, codes, [](Byte code) { return columnOf(kArtistColumns, code); });
    if (mode == 1) {
        const std::int32_t next = nextRecord(g, kArtistFile);
        // Record numbers run from 1 up to, but not including, nextRecord; once the grid holds
        // kPersonGridMaxRows rows, later artists are left out even if they would pass.
        for (std::int32_t n = 1; n < next && grid.rows.size() < static_cast<std::size_t>(kPersonGridMaxRows); ++n) {
            g.store.read(kArtistFile, n, g.buf.artist);
            const ArtistRecord a = g.buf.artist;
            if (a.retired && !listRetired) continue;
            // A criteria bandId of 0 skips this test, so every band's members and band-less
            // artists are kept.
            if (criteria.bandId != 0 && criteria.bandId != a.bandId) continue;
            std::vector<std::string> row;
            for (Byte code : used) {
                switch (code) {
                case kArtistColumnName: row.push_back(artistFullName(a)); break;
                case kArtistColumnAge: row.push_back(std::to_string(a.age)); break;
                case kArtistColumnJob:
                    row.push_back(shownName(g.store, kJobFile, a.jobId, g.buf.job));
                    break;
                case kArtistColumnNationality:
                    row.push_back(shownName(g.store, kCountryFile, a.birthCountryId, g.buf.country));
                    break;
                case kArtistColumnBand:
                    // A bandId of 0 means no band, so no band record is read.
                    if (a.bandId == 0) row.emplace_back("None");
                    else row.push_back(shownName(g.store, kBandFile, a.bandId, g.buf.band));
                    break;
                case kArtistColumnWealth: row.push_back(formatMoney(g, static_cast<double>(a.earnings))); break;
                case kArtistColumnRawWealth: row.push_back(std::to_string(a.earnings)); break;
                // An unknown code still gives a cell, keeping each row as long as the column list.
                default: row.emplace_back(); break;
                }
            }
            // The record number goes after the last visible cell, so each row still names its
            // artist after sorting moves it.
            row.push_back(std::to_string(n));
            grid.rows.push_back(std::move(row));
        }
    }
    // The row order is fixed to column 1 ascending and does not follow the shared sort pair.
    sortGridRows(grid, 1, 1);
    return grid;
}

void sortArtistGrid(Game& g, BrowseGrid& grid, int index) {
    // The sort pair must step before it is applied, or the click would sort by the previous pair.
    headerClick(g, index);
    applyGridSort(g, grid);
}

NextScreen openArtistDetails(Game& g, const BrowseGrid& grid, int row, ScreenId from) {
    const std::int32_t n = rowRecord(grid, row);
    if (!g.store.tryRead(kArtistFile, n, g.buf.artist)) return NextScreen::none();
    // The retired artist stays in the artist buffer even though nothing opens.
    if (g.buf.artist.retired) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmArtistDetails);
    next.parent = from;
    return next;
}

// Only four of the ten codes are set; the rest stay zero. Mode 1 with default criteria lists every
// band, and retired artists are left out.
BrowseGrid artistSearchGrid(Game& g) {
    return fillArtistGrid(g, 1, ArtistCriteriaRecord{},
                          {kArtistColumnName, kArtistColumnAge, kArtistColumnJob, kArtistColumnNationality});
}

}  // namespace vm
