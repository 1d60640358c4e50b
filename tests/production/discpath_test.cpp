// The whole way of a player's disc through the daily turn, on a new game that
// takes over a label of the shipped world: the album or single is made with
// the routines its screens call, recorded, dated, pressed, distributed,
// released, and sold on the first Sunday after its release.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/confirm.h"
#include "game/driver.h"
#include "game/labelmodel.h"
#include "game/menus.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/newsreply.h"
#include "game/turn.h"
#include "production/albums.h"
#include "production/business.h"
#include "production/businessdetails.h"
#include "production/businessgrid.h"
#include "production/chartgrid.h"
#include "production/distributorform.h"
#include "production/pressorder.h"
#include "production/recording.h"
#include "production/releasedateform.h"
#include "production/singles.h"
#include "production/songgrid.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/text.h"
#include "support/tempdir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VM_PROGRAM_DIR;

// Ledger slots of the label's This Year ledger.
constexpr std::size_t kManufactureSlot = kLedgerManufacture - 94;
constexpr std::size_t kStudioSlot = kLedgerStudioFees - 94;
constexpr std::size_t kDistributionSlot = kLedgerOtherExpense - 94;
constexpr std::size_t kRecordSalesSlot = kLedgerRecordSales - 108;

Currency ledger(Game& g, std::size_t slot) {
    LabelRecord l;
    g.store.read(kLabelFile, g.player.labelId, l);
    return l.ledgers[kLedgerThisYear].slots[slot];
}

DiscRecord readDisc(Game& g, Integer id) {
    DiscRecord d;
    g.store.read(kDiscFile, id, d);
    return d;
}

BandRecord readBand(Game& g, Integer id) {
    BandRecord b;
    g.store.read(kBandFile, id, b);
    return b;
}

std::string studioName(Game& g, Integer discId) {
    BusinessRecord b;
    g.store.read(kBusinessFile, readDisc(g, discId).studioId, b);
    return shownText(b.name);
}

Long hiddenId(const BrowseGrid& grid, std::size_t row) {
    return std::stol(grid.rows[row][static_cast<std::size_t>(grid.idColumn())]);
}

// Daily turns until `done` holds; false when `limit` days pass first.
bool playUntil(Game& g, int limit, const std::function<bool()>& done) {
    for (int day = 0; day < limit; ++day) {
        if (done()) return true;
        advanceDay(g);
    }
    return done();
}

// The unanswered distributor notice of the disc, 0 when there is none.
Long distributorNotice(Game& g, Integer discId) {
    for (std::int32_t r = 1; r < nextRecord(g, kNewsFile); ++r) {
        NewsItem it;
        g.store.read(kNewsFile, r, it);
        if (!it.mustAnswer || it.answered || it.refId <= 0) continue;
        ScheduleEntry e;
        if (g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(it.refId), e) && e.entryType == 26 &&
            e.discId == discId)
            return r;
    }
    return 0;
}

// The chooser's list of kind `criteria`, and the first business in it that
// the player's label does not own (so its price reaches the ledgers), read
// into the business buffer as a row click does.
void chooseFromChooser(Game& g, Byte criteria) {
    const BrowseGrid grid = fillBusinessGrid(g, 1, chooserFilter(criteria), chooserLayout(criteria));
    ASSERT_FALSE(grid.rows.empty());
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const NextScreen next = openBusinessDetails(g, grid, static_cast<int>(r));
        ASSERT_EQ(next.screen, ScreenId::frmBusinessDetails);
        if (g.buf.business.ownerLabelId != g.player.labelId && g.buf.business.quality > 1) return;
    }
    FAIL() << "every business of kind " << int(criteria) << " is the player's";
}

class DiscPath : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kProgram / "Data" / "label.gam") || fs::file_size(kProgram / "Data" / "label.gam") == 0)
            GTEST_SKIP() << "the shipped world is not built";
        game = makeHeadlessGame(kProgram, dir.path() / "user");
        Game& g = *game;
        openNewGame(g);
        const PlayerDetails d = HeadlessStart::defaultPlayer();
        acceptPlayerDetails(g, d);
        // The label of the shipped world's most popular signed band that
        // records reliably and is not about to stop.
        Integer label = 0;
        Byte best = 0;
        for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
            const BandRecord b = readBand(g, n);
            if (b.labelId > 0 && b.albumState == 0 && b.professionalism >= 60 && !isDateSet(b.retirementDate) &&
                b.reputation[0] > best) {
                best = b.reputation[0];
                label = b.labelId;
            }
        }
        ASSERT_GT(label, 0);
        ASSERT_EQ(startGameWithExistingLabel(g, d, label), "");
    }

    // The player's band the way is tried with: signed, idle, recording
    // reliably, no stop date; the most popular in the UK.
    Integer pickBand() {
        Game& g = *game;
        Integer band = 0;
        Byte best = 0;
        for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
            const BandRecord b = readBand(g, n);
            if (b.labelId == g.player.labelId && b.albumState == 0 && b.professionalism >= 60 &&
                !isDateSet(b.retirementDate) && b.reputation[0] >= best) {
                best = b.reputation[0];
                band = static_cast<Integer>(n);
            }
        }
        return band;
    }

    // The band details screen of the band: the band buffer holds it.
    void showBand(Integer band) { g().store.read(kBandFile, band, g().buf.band); }

    Game& g() { return *game; }

    // Books the studio for the disc in the disc buffer, as the chooser and
    // the business details screen do; checks the studio fees reached the label.
    void bookStudioFor(Integer discId) {
        Game& gm = g();
        ASSERT_NO_FATAL_FAILURE(chooseFromChooser(gm, kChooseStudio));
        const BusinessDetailsView view = businessDetailsView(gm, true, 0);
        ASSERT_TRUE(view.chooser);
        const Currency studioBefore = ledger(gm, kStudioSlot);
        EXPECT_EQ(chooseBusiness(gm, view, 0).screen, ScreenId::frmBandDetails);
        EXPECT_EQ(ledger(gm, kStudioSlot) - studioBefore, view.estimatedCost);
        EXPECT_GT(view.estimatedCost.raw, 0);
        EXPECT_GT(readDisc(gm, discId).studioId, 0);
    }

    // From the recorded disc in the disc buffer (its band in the band
    // buffer): release dates in the UK and Europe, the assistants' pressing
    // proposal, a plant, then the daily turn through the distributor notice,
    // the release day and the first Sunday after it.
    void releaseAndSell(Integer discId, Byte chartNo) {
        Game& gm = g();
        ReleaseDateForm form = loadReleaseDateForm(gm);
        ASSERT_EQ(form.discId, discId);
        for (int t : {0, 2}) {
            ASSERT_TRUE(form.t[static_cast<std::size_t>(t)].enabled) << t;
            tickReleaseTerritory(gm, form, t, true);
        }
        // Europe on the UK's Monday, so one distributor notice covers both.
        const ReleaseTerritory uk = form.t[0];
        chooseReleaseYear(gm, form, 2, uk.year);
        chooseReleaseMonth(gm, form, 2, uk.month);
        chooseReleaseDay(form, 2, uk.day);
        ASSERT_TRUE(releaseDateConfirmEnabled(form)) << releaseDateProblem(form);
        const std::array<Byte, 5> flags = confirmReleaseDates(gm, form);
        EXPECT_EQ(flags, (std::array<Byte, 5>{1, 0, 1, 0, 0}));
        DiscRecord disc = readDisc(gm, discId);
        const Date releaseDay = disc.releaseDates[0];
        ASSERT_EQ(disc.releaseDates[2], releaseDay);
        ASSERT_EQ(weekday(releaseDay), 2);  // a Monday
        ASSERT_GT(releaseDay, addDays(gm.gameDate, 13));

        // The pressing order, as its screen loads it.
        gm.store.read(kDiscFile, discId, gm.buf.disc);
        gm.store.read(kBandFile, gm.buf.disc.bandId, gm.buf.band);
        gm.store.read(kLabelFile, gm.buf.disc.labelId, gm.buf.label);
        const PressOrder order = proposePressing(gm, flags);
        ASSERT_GT(order.quantities[0], 0);
        ASSERT_GT(order.quantities[2], 0);
        EXPECT_EQ(order.quantities[1] + order.quantities[3] + order.quantities[4], 0);
        const Long total = confirmPressing(gm, order);
        EXPECT_EQ(total, order.quantities[0] + order.quantities[2]);
        EXPECT_EQ(readDisc(gm, discId).pressQuantity[0], order.quantities[0]);

        // The plant: its charge reaches the label's manufacturing ledger.
        ASSERT_NO_FATAL_FAILURE(chooseFromChooser(gm, kChoosePlant));
        const BusinessDetailsView plant = businessDetailsView(gm, true, 0);
        ASSERT_GT(plant.estimatedCost.raw, 0);
        const Currency pressedBefore = ledger(gm, kManufactureSlot);
        EXPECT_EQ(chooseBusiness(gm, plant, 0).screen, ScreenId::frmBandDetails);
        EXPECT_EQ(ledger(gm, kManufactureSlot) - pressedBefore, plant.estimatedCost);

        // A week before the release the notice stops the game until it is
        // answered; its decision opens the distributor chooser.
        Long notice = 0;
        ASSERT_TRUE(playUntil(gm, 120, [&] { return (notice = distributorNotice(gm, discId)) != 0; }));
        EXPECT_EQ(gm.gameDate, addDays(releaseDay, -6));
        EXPECT_GT(readDisc(gm, discId).stock[0], 0) << "pressing has not begun a week before the release";
        const ReplyResult reply = replyPrimary(gm, notice);
        ASSERT_EQ(reply.next.screen, ScreenId::frmChooseDistributor);
        const DistributorForm firms = loadDistributorForm(gm);
        ASSERT_EQ(firms.rows.size(), 2u);
        EXPECT_EQ(firms.rows[0].territory, 0);
        EXPECT_EQ(firms.rows[1].territory, 2);
        disc = readDisc(gm, discId);
        Currency expected;
        for (const DistributorRow& r : firms.rows) {
            ASSERT_GT(r.firm, 0);
            BusinessRecord firm;
            gm.store.read(kBusinessFile, r.firm, firm);
            expected += getDistributionCost(gm, disc.stock[r.territory], firm.quality);
        }
        const Currency distributedBefore = ledger(gm, kDistributionSlot);
        confirmDistributors(gm, firms);
        EXPECT_GT(expected.raw, 0);
        EXPECT_EQ(ledger(gm, kDistributionSlot) - distributedBefore, expected);
        disc = readDisc(gm, discId);
        EXPECT_EQ(disc.distributorIds[0], firms.rows[0].firm);
        EXPECT_EQ(disc.distributorIds[2], firms.rows[1].firm);
        EXPECT_EQ(distributorNotice(gm, discId), 0);

        // Released on its Monday, sold on the Sunday after it.
        const Currency salesBefore = ledger(gm, kRecordSalesSlot);
        const Date sunday = addDays(releaseDay, 6);
        ASSERT_TRUE(playUntil(gm, 30, [&] { return addDays(sunday, 1) <= gm.gameDate; }));
        disc = readDisc(gm, discId);
        for (int t : {0, 2}) {
            SCOPED_TRACE(t);
            EXPECT_GT(disc.totalSales[static_cast<std::size_t>(t)], 0);
            EXPECT_EQ(disc.totalSales[static_cast<std::size_t>(t)], disc.weeklySales[static_cast<std::size_t>(t)]);
        }
        EXPECT_EQ(disc.totalSales[1], 0);
        EXPECT_GT(ledger(gm, kRecordSalesSlot) - salesBefore, Currency{});
        const BrowseGrid chart = fillChartGrid(gm, chartNo);
        bool charted = false;
        for (std::size_t r = 0; r < chart.rows.size(); ++r) charted = charted || hiddenId(chart, r) == discId;
        EXPECT_TRUE(charted) << "not in the top " << chart.rows.size() << " of chart " << int(chartNo);
    }

    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(DiscPath, AnAlbumIsWrittenRecordedPressedReleasedAndSold) {
    Game& gm = g();
    const Integer band = pickBand();
    ASSERT_GT(band, 0);

    // Work On Album: the band commits with the default budget.
    showBand(band);
    commitBandToAlbum(gm, kDefaultMaterialBudget);
    EXPECT_EQ(readBand(gm, band).albumState, 1);

    // The band writes until the album progress screen offers ten songs.
    BrowseGrid songs;
    ASSERT_TRUE(playUntil(gm, 200, [&] {
        showBand(band);
        songs = fillSongGrid(gm, kSongsAvailable, kAlbumProgressSongColumns);
        return songs.rows.size() >= 10;
    }));
    showBand(band);
    ASSERT_EQ(signedBandAlbumItem(gm).screen, ScreenId::frmAlbumProgress);
    int marked = 0;
    for (int r = 0; r < 10; ++r) marked += toggleAlbumMark(songs, r);
    ASSERT_TRUE(checkFinalise(marked));
    const std::vector<Long> tracks = markedAlbumSongs(songs);
    const Integer discId = finaliseAlbumTracklist(gm, tracks);
    ASSERT_GT(discId, 0);

    // Finalise Album: the suggested title is taken.
    const std::string title = generateAlbumName(gm);
    ASSERT_FALSE(title.empty());
    nameAlbum(gm, title);
    DiscRecord disc = readDisc(gm, discId);
    EXPECT_EQ(disc.title.str(), title);
    EXPECT_EQ(disc.trackCount, 10);
    for (std::size_t i = 0; i < tracks.size(); ++i) EXPECT_EQ(disc.songIds[i], tracks[i]);

    ASSERT_NO_FATAL_FAILURE(bookStudioFor(discId));
    EXPECT_EQ(readBand(gm, band).albumState, 2);
    EXPECT_EQ(readBand(gm, band).albumProgress, discId);

    // The band's menu opens the recording progress on the album; it counts
    // the tracks as the sessions record them.
    const auto progress = [&] {
        showBand(band);
        EXPECT_EQ(signedBandAlbumItem(gm).screen, ScreenId::frmRecordingProgress);
        return recordingProgressText(gm);
    };
    std::string v = progress();
    EXPECT_EQ(recordingProgressTitle(gm), "Album Progress");
    EXPECT_NE(v.find(" currently in " + studioName(gm, discId) + " recording "), std::string::npos) << v;
    EXPECT_NE(v.find(" forthcoming album. So far "), std::string::npos) << v;
    EXPECT_NE(v.find(" completed recording on 0 of a total of 10 tracks."), std::string::npos) << v;
    ASSERT_TRUE(playUntil(gm, 60, [&] { return readDisc(gm, discId).tracksRecorded > 0; }));
    v = progress();
    const int sofar = readDisc(gm, discId).tracksRecorded;
    EXPECT_NE(v.find(" on " + std::to_string(sofar) + " of a total of 10 tracks."), std::string::npos) << v;
    ASSERT_TRUE(playUntil(gm, 120, [&] { return readBand(gm, band).albumState == 3; }));
    EXPECT_EQ(readDisc(gm, discId).tracksRecorded, 10);

    // Release Album opens the release dates on the recorded album.
    showBand(band);
    ASSERT_EQ(signedBandAlbumItem(gm).screen, ScreenId::frmSetReleaseDate);
    ASSERT_EQ(gm.buf.disc.id, discId);
    releaseAndSell(discId, 0);
}

TEST_F(DiscPath, ASingleIsChosenRecordedPressedReleasedAndSold) {
    Game& gm = g();
    const Integer band = pickBand();
    ASSERT_GT(band, 0);

    // Release A Single, "All Unreleased": the band needs three songs.
    SongBrowseFields browse;
    BrowseGrid songs;
    ASSERT_TRUE(playUntil(gm, 60, [&] {
        showBand(band);
        const SingleMaterial m = loadReleaseSingle(gm);
        const SingleStep step = confirmReleaseSingle(gm, m, 1, browse);
        EXPECT_EQ(step.next.screen, ScreenId::frmSongBrowse);
        songs = loadSongBrowse(gm, browse);
        return songs.rows.size() >= 3;
    }));
    // A song row asks for the A-side's confirmation, then for each B-side's.
    const auto pick = [&](ConfirmParams& p) {
        const NextScreen next = songBrowseRowClicked(gm, songs, 0, browse);
        EXPECT_EQ(next.screen, ScreenId::frmConfirm);
        p.criteria = static_cast<Byte>(next.criteria);
        return gm.buf.song.id;
    };
    ConfirmParams p;
    const Long aSide = pick(p);
    const std::string aTitle = gm.buf.song.title.str();
    EXPECT_EQ(confirmView(gm, p).title, "Confirm Release");
    EXPECT_EQ(confirmAccept(gm, p).next.screen, ScreenId::frmChooseBSides);
    const Integer discId = pendingSingle(gm);
    ASSERT_GT(discId, 0);

    // Two B-sides from the full list; the second leads to the studios.
    const SingleMaterial bm = loadChooseBSides(gm);
    EXPECT_EQ(confirmChooseBSides(gm, bm, 2, browse).next.screen, ScreenId::frmSongBrowse);
    std::vector<Long> bSides;
    for (int i = 0; i < 2; ++i) {
        songs = loadSongBrowse(gm, browse);
        ASSERT_FALSE(songs.rows.empty());
        bSides.push_back(pick(p));
        EXPECT_EQ(confirmView(gm, p).title, "Confirm B-Side");
        EXPECT_EQ(confirmAccept(gm, p).next.screen, i == 0 ? ScreenId::frmSongBrowse : ScreenId::frmChooseStudio);
    }
    ASSERT_EQ(gm.buf.disc.id, discId);
    DiscRecord disc = readDisc(gm, discId);
    EXPECT_EQ(disc.songIds[0], aSide);
    EXPECT_EQ(disc.songIds[1], bSides[0]);
    EXPECT_EQ(disc.songIds[2], bSides[1]);
    EXPECT_NE(bSides[0], bSides[1]);
    EXPECT_NE(bSides[0], aSide);

    ASSERT_NO_FATAL_FAILURE(bookStudioFor(discId));
    disc = readDisc(gm, discId);
    EXPECT_EQ(disc.title.str(), aTitle);
    EXPECT_EQ(disc.bandId, band);
    EXPECT_EQ(disc.picture.str(), "none.jpg");
    EXPECT_EQ(pendingSingle(gm), 0);
    EXPECT_EQ(readBand(gm, band).albumState, 0);  // a single leaves the album state alone

    // Its recording counts three tracks.
    gm.store.read(kDiscFile, discId, gm.buf.disc);
    showBand(band);
    EXPECT_EQ(recordingProgressTitle(gm), "Single Progress");
    const std::string v = recordingProgressText(gm);
    EXPECT_NE(v.find(" forthcoming single. So far "), std::string::npos) << v;
    EXPECT_NE(v.find(" completed recording on 0 of a total of 3 tracks."), std::string::npos) << v;
    ASSERT_TRUE(playUntil(gm, 60, [&] { return readDisc(gm, discId).tracksRecorded == 3; }));
    EXPECT_EQ(readBand(gm, band).albumState, 0);

    // Disc Details of the recorded single: its options set the release dates.
    gm.store.read(kDiscFile, discId, gm.buf.disc);
    ASSERT_EQ(contextMenuFor(gm, "Disc Details"), MenuId::Disc);
    ASSERT_EQ(menuItems(MenuId::Disc).size(), 1u);
    EXPECT_EQ(menuItems(MenuId::Disc)[0].caption, "Set Release Date");
    ASSERT_EQ(menuItemEffect(MenuId::Disc, 0).screen.screen, ScreenId::frmSetReleaseDate);
    gm.store.read(kBandFile, gm.buf.disc.bandId, gm.buf.band);
    releaseAndSell(discId, 5);
    // Its A-side is released in the UK and in Europe.
    SongRecord s;
    gm.store.read(kSongFile, static_cast<std::int32_t>(aSide), s);
    EXPECT_EQ(s.territoryDiscIds, (std::array<Integer, 5>{discId, 0, 0, discId, 0}));
}

}  // namespace
}  // namespace vm
