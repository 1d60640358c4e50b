/*
 * Builds the disc details view from a copy of the disc buffer's disc: names come from the band,
 * label and business files, and the sales table gets one row per territory with dates, sales,
 * chart position and weeks on chart. The five territories' sales and points are also summed for
 * the total fields. The copy is put back into the disc buffer before each call that works on it
 * and again at the end. That way each call sees the same disc, and the caller finds it there
 * afterwards.
 */
#include "production/discdetails.h"

#include <cstdint>

#include "production/charts.h"
#include "production/sales.h"
#include "production/songgrid.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "recordstore/text.h"

namespace vm {

namespace {

std::string count(std::int64_t n) { return formatNumber(static_cast<double>(n)); }

}  // namespace

DiscDetailsView discDetailsView(Game& g) {
    DiscDetailsView v;
    // Taken by value so that later reads into the buffers cannot change the disc this view is
    // built from.
    const DiscRecord disc = g.buf.disc;
    const bool released = isDiscReleased(g);

    v.noCover = g.folders.picture("images/discs", "none.jpg");
    v.cover = g.folders.picture("images/discs", disc.picture.str());
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable file from throwing; an empty path or
    // anything but a regular file falls back to none.jpg.
    if (v.cover.empty() || !std::filesystem::is_regular_file(v.cover, ec)) v.cover = v.noCover;

    v.name = shownText(disc.title);
    if (g.store.tryRead(kBandFile, disc.bandId, g.buf.band)) v.band = shownText(g.buf.band.name);
    v.studio = "Unknown";
    if (disc.studioId != 0 && g.store.tryRead(kBusinessFile, disc.studioId, g.buf.business))
        v.studio = shownText(g.buf.business.name);
    v.label = "Unknown";
    if (disc.labelId != 0 && g.store.tryRead(kLabelFile, disc.labelId, g.buf.label))
        v.label = shownText(g.buf.label.name);
    v.quality = std::to_string(disc.quality) + "%";
    v.commerciality = std::to_string(disc.commerciality) + "%";
    v.income = released ? formatMoney(g, disc.income) : "N/A";

    std::int64_t totalSales = 0, weeklySales = 0, points = 0;
    for (std::size_t t = 0; t < 5; ++t) {
        auto& row = v.sales[t];
        const Date date = disc.releaseDates[t];
        // A release date on or before the not-set date shows as "N/A".
        row[0] = dateOnly(date) > notSetDate() ? shortDate(date) : "N/A";
        row[1] = count(disc.totalSales[t]);
        // Last week's sales count only once a full week has passed: released on the 1st with the
        // game on the 7th, the 8th is still ahead, so "0" shows.
        row[2] = addDays(date, 7) <= g.gameDate ? count(disc.weeklySales[t]) : "0";
        // Only territories 0-3 have a chart column here; the fifth row is Worldwide and shows
        // "N/A" for both chart fields.
        if (t < 4) {
            g.buf.disc = disc;
            // Chart number is disc type times five plus territory, e.g. a single (type 1) in
            // Europe (2) reads chart 7.
            row[3] = getChartPosition(g, static_cast<Byte>(disc.discType * 5 + t));
            row[4] = formatNumber(disc.chartWeeks[t], "#,##0");
        } else {
            row[3] = "N/A";
            row[4] = "N/A";
        }
        totalSales += disc.totalSales[t];
        weeklySales += disc.weeklySales[t];
        points += disc.points[t];
        v.points[t] = formatNumber(disc.points[t], "##,##0");
        // Copies made are counted as stock left plus copies sold, widened first so the sum cannot
        // overflow.
        v.copies[t] = count(static_cast<std::int64_t>(disc.stock[t]) + disc.totalSales[t]);
        v.inStock[t] = count(disc.stock[t]);
    }
    v.grandTotalSales = count(totalSales);
    v.grandTotalWeeklySales = count(weeklySales);
    v.points[5] = formatNumber(static_cast<double>(points), "##,##0");

    g.buf.disc = disc;
    v.tracks = fillSongGrid(g, kSongsOfDisc, kDiscTrackColumns);
    g.buf.disc = disc;
    return v;
}

}  // namespace vm
