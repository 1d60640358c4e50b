#include "game/halloffame.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "game/currency.h"
#include "game/gridsort.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"

namespace vm {

namespace {

std::int32_t recordNumberOf(const std::string& text) {
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size()) return 0;
    return n;
}

std::string artistName(const ArtistRecord& a) {
    std::string name = shownText(a.forename) + " ";
    if (!a.nickname.blank()) name += "'" + shownText(a.nickname) + "' ";
    return name + shownText(a.surname);
}

}  // namespace

// ---- hall of fame ------------------------------------------------------------------

std::vector<HighScoreRow> hallOfFameRows(Game& g) {
    openHighScoreFile(g);
    std::vector<HighScoreRecord> all;
    const std::int32_t next = nextRecord(g, kHighScoreFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kHighScoreFile, n, g.buf.highScore);
        all.push_back(g.buf.highScore);
    }
    closeHighScoreFile(g);

    std::stable_sort(all.begin(), all.end(),
                     [](const HighScoreRecord& a, const HighScoreRecord& b) { return a.totalScore > b.totalScore; });
    if (all.size() > static_cast<std::size_t>(kHallOfFameSize)) all.resize(kHallOfFameSize);

    std::vector<HighScoreRow> rows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const HighScoreRecord& h = all[i];
        rows.push_back({std::to_string(i + 1), shownText(h.playerName), shownText(h.labelName),
                        formatNumber(h.totalScore, "###,###,##0"), std::to_string(h.totalScore)});
    }
    return rows;
}

// ---- rich list ---------------------------------------------------------------------

BrowseGrid richListGrid(Game& g) {
    BrowseGrid grid;
    grid.headers = {"Pos", "Name", "Age", "Nationality", "", "Wealth"};
    grid.widths = {500, 3000, 750, 2000, 0, 1500};

    const std::int32_t next = nextRecord(g, kArtistFile);
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(kArtistFile, n, g.buf.artist);
        const ArtistRecord& a = g.buf.artist;
        std::string nationality;
        if (g.store.tryRead(kCountryFile, a.birthCountryId, g.buf.country)) nationality = shownText(g.buf.country.name);
        grid.rows.push_back({"", artistName(a), std::to_string(a.age), nationality, std::to_string(a.earnings),
                             formatMoney(g, static_cast<double>(a.earnings)), std::to_string(n)});
    }
    sortGridRows(grid, 4, 2);
    grid.rows.resize(kRichListSize, std::vector<std::string>(grid.headers.size() + 1));
    for (int i = 0; i < kRichListSize; ++i) grid.rows[static_cast<std::size_t>(i)][0] = std::to_string(i + 1);
    return grid;
}

int richListSortColumn(int header) { return header == 5 ? 4 : header; }

void sortRichList(Game& g, BrowseGrid& grid, int header) {
    headerClick(g, richListSortColumn(header));
    sortGridRows(grid, g.sortColumn, g.sortOrder);
}

NextScreen openRichListArtist(Game& g, const BrowseGrid& grid, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= grid.rows.size()) return NextScreen::none();
    const auto& cells = grid.rows[static_cast<std::size_t>(row)];
    const auto id = static_cast<std::size_t>(grid.idColumn());
    if (id >= cells.size()) return NextScreen::none();
    const std::int32_t n = recordNumberOf(cells[id]);
    if (!g.store.tryRead(kArtistFile, n, g.buf.artist)) return NextScreen::none();
    if (g.buf.artist.retired) return NextScreen::none();
    NextScreen next = NextScreen::to(ScreenId::frmArtistDetails);
    next.rememberLast = true;
    return next;
}

// ---- birthday ----------------------------------------------------------------------

BirthdayText birthdayText(Game& g) {
    BirthdayText out;
    out.title = shownText(g.player.forename) + " " + shownText(g.player.surname) + "'s Birthday";

    StaffRecord me;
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
        if (!std::filesystem::is_regular_file(shipped, ec)) throw DataError(shipped, "A game file is missing");
        const RecordFile artists(shipped, ArtistRecord::kLength, true);

        ArtistRecord a;
        JobRecord job;
        BandRecord band;
        for (std::int32_t n = 1; n < artists.nextRecord(); ++n) {
            artists.read(n, a);
            if (!isDateSet(a.birthDate) || dayOf(a.birthDate) != day || monthOf(a.birthDate) != month) continue;
            ++out.matches;
            std::string jobTitle;
            if (g.store.tryRead(kJobFile, a.jobId, job)) jobTitle = shownText(job.title);
            std::string act = "independent artist";
            if (a.bandId != 0) act = g.store.tryRead(kBandFile, a.bandId, band) ? shownText(band.name) : std::string();
            text += "\n- " + shownText(a.forename) + " " + shownText(a.surname) + " (" + std::to_string(a.age) + ") " +
                    jobTitle + ", " + act;
        }
    }
    out.text = out.matches > 0 ? text : "Unfortunately no artists in Velmora share your birthday, sorry about that.";
    return out;
}

}  // namespace vm
