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
#include "engine/labelmodel.h"
#include "game/menus.h"
#include "game/newgame.h"
#include "game/newlabel.h"
#include "game/newsreply.h"
#include "game/saveloadscreen.h"
#include "game/startup.h"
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
#include "support/headlessgame.h"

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

// The first unanswered distributor notice, of the disc or (discId 0) of
// any disc, 0 when there is none; `noticeDisc` receives its disc.
Long distributorNotice(Game& g, Integer discId, Integer* noticeDisc = nullptr) {
    for (std::int32_t r = 1; r < nextRecord(g, kNewsFile); ++r) {
        NewsItem it;
        g.store.read(kNewsFile, r, it);
        if (!it.mustAnswer || it.answered || it.refId <= 0) continue;
        ScheduleEntry e;
        if (g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(it.refId), e) && e.entryType == 26 &&
            (discId == 0 || e.discId == discId)) {
            if (noticeDisc) *noticeDisc = e.discId;
            return r;
        }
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
        if (!shippedWorldBuilt("label.gam"))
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

    // The distributor notices of the disc answered so far: the day, the
    // territories listed, and the distribution charged.
    struct Answer {
        Date on;
        std::vector<Byte> territories;
        Currency charged;
    };
    std::vector<Answer> answers;

    // The player answers the disc's distributor notice: its decision opens
    // the distributor chooser, whose proposals are confirmed; the firms are
    // stored and the distribution charged to the label.
    void answerDistributorNotice(Integer discId, Long notice) {
        Game& gm = g();
        const ReplyResult reply = replyPrimary(gm, notice);
        ASSERT_EQ(reply.next.screen, ScreenId::frmChooseDistributor);
        DistributorForm firms = loadDistributorForm(gm);
        ASSERT_FALSE(firms.rows.empty());
        if (answers.empty()) {
            // The first row's firm is changed through the chooser: the firm
            // picked there is kept, the other rows take their proposals.
            const Byte t = firms.rows[0].territory;
            EXPECT_FALSE(chooserText(gm, kChooseFirm, 0, t).text.empty());
            const BrowseGrid grid = fillBusinessGrid(gm, 1, chooserFilter(kChooseFirm), chooserLayout(kChooseFirm));
            std::size_t r = 0;
            while (r < grid.rows.size() && hiddenId(grid, r) == firms.rows[0].firm) ++r;
            ASSERT_LT(r, grid.rows.size());
            ASSERT_EQ(openBusinessDetails(gm, grid, static_cast<int>(r)).screen, ScreenId::frmBusinessDetails);
            const Integer changed = gm.buf.business.id;
            const BusinessDetailsView view = businessDetailsView(gm, true, t);
            EXPECT_EQ(chooseBusiness(gm, view, t).screen, ScreenId::frmChooseDistributor);
            EXPECT_EQ(readDisc(gm, discId).distributorIds[t], changed);
            gm.store.read(kDiscFile, gm.buf.schedule.discId, gm.buf.disc);
            firms = loadDistributorForm(gm);
            ASSERT_FALSE(firms.rows.empty());
            EXPECT_EQ(firms.rows[0].firm, changed);
        }
        const DiscRecord disc = readDisc(gm, discId);
        Answer a;
        a.on = gm.gameDate;
        Currency expected;
        for (const DistributorRow& r : firms.rows) {
            ASSERT_GT(r.firm, 0);
            EXPECT_EQ(disc.releaseDates[r.territory], addDays(gm.gameDate, 6));
            EXPECT_GT(disc.stock[r.territory], 0) << "nothing pressed for territory " << int(r.territory);
            BusinessRecord firm;
            gm.store.read(kBusinessFile, r.firm, firm);
            expected += getDistributionCost(gm, disc.stock[r.territory], firm.quality);
            a.territories.push_back(r.territory);
        }
        const Currency before = ledger(gm, kDistributionSlot);
        confirmDistributors(gm, firms);
        a.charged = ledger(gm, kDistributionSlot) - before;
        EXPECT_GT(expected.raw, 0);
        EXPECT_EQ(a.charged, expected);
        const DiscRecord stored = readDisc(gm, discId);
        for (const DistributorRow& r : firms.rows) EXPECT_EQ(stored.distributorIds[r.territory], r.firm);
        EXPECT_EQ(distributorNotice(gm, discId), 0);
        answers.push_back(a);
    }

    // One press of Continue. The game does not advance while a notice waits
    // for an answer, so the player first answers the distributor notices as
    // they come: those of the disc followed (`discId`) with the checks of
    // answerDistributorNotice, those of the label's other discs by taking
    // the proposals.
    void continueDay(Integer discId = 0) {
        Game& gm = g();
        Integer of = 0;
        while (const Long notice = distributorNotice(gm, 0, &of)) {
            if (discId != 0 && of == discId) {
                ASSERT_NO_FATAL_FAILURE(answerDistributorNotice(discId, notice));
            } else {
                ASSERT_EQ(replyPrimary(gm, notice).next.screen, ScreenId::frmChooseDistributor);
                confirmDistributors(gm, loadDistributorForm(gm));
            }
        }
        advanceDay(gm);
    }

    // Days until `done` holds; false when `limit` days pass first.
    bool playUntil(int limit, const std::function<bool()>& done) {
        for (int day = 0; day < limit; ++day) {
            if (done()) return true;
            continueDay();
            if (::testing::Test::HasFatalFailure()) return false;
        }
        return done();
    }

    // Days up to `until`, following the disc's distributor notices.
    void playTo(Integer discId, Date until) {
        while (g().gameDate < until) ASSERT_NO_FATAL_FAILURE(continueDay(discId));
    }

    // Whether the disc stands in the chart proper of chart chartNo.
    bool charted(Integer discId, Byte chartNo) {
        const BrowseGrid chart = fillChartGrid(g(), chartNo);
        for (std::size_t r = 0; r < chart.rows.size(); ++r)
            if (hiddenId(chart, r) == discId) return true;
        return false;
    }

    // From the recorded disc in the disc buffer (its band in the band
    // buffer): release dates in the UK and Europe on one Monday (and, when
    // asked, North America a week later), the assistants' pressing proposal,
    // a plant, then the daily turn through the distributor notices, the
    // release days and the first Sunday after each.
    void releaseAndSell(Integer discId, Byte chartNo, bool northAmericaLater) {
        Game& gm = g();
        ReleaseDateForm form = loadReleaseDateForm(gm);
        ASSERT_EQ(form.discId, discId);
        std::vector<int> ticked = {0, 2};
        if (northAmericaLater) ticked.push_back(1);
        for (int t : ticked) {
            ASSERT_TRUE(form.t[static_cast<std::size_t>(t)].enabled) << t;
            tickReleaseTerritory(gm, form, t, true);
        }
        // Europe on the UK's Monday, so one distributor notice covers both.
        const ReleaseTerritory uk = form.t[0];
        const Date ukDay = dateSerial(uk.year, uk.month, uk.day);
        chooseReleaseYear(gm, form, 2, uk.year);
        chooseReleaseMonth(gm, form, 2, uk.month);
        chooseReleaseDay(form, 2, uk.day);
        if (northAmericaLater) {
            const Date later = addDays(ukDay, 7);
            chooseReleaseYear(gm, form, 1, yearOf(later));
            chooseReleaseMonth(gm, form, 1, monthOf(later));
            const auto& days = form.t[1].days;
            ASSERT_NE(std::find(days.begin(), days.end(), dayOf(later)), days.end()) << "the band is busy that Monday";
            chooseReleaseDay(form, 1, dayOf(later));
        }
        ASSERT_TRUE(releaseDateConfirmEnabled(form)) << releaseDateProblem(form);
        const std::array<Byte, 5> flags = confirmReleaseDates(gm, form);
        EXPECT_EQ(flags, (std::array<Byte, 5>{1, Byte(northAmericaLater ? 1 : 0), 1, 0, 0}));
        DiscRecord disc = readDisc(gm, discId);
        const Date releaseDay = disc.releaseDates[0];
        ASSERT_EQ(releaseDay, ukDay);
        ASSERT_EQ(disc.releaseDates[2], releaseDay);
        if (northAmericaLater) {
            ASSERT_EQ(disc.releaseDates[1], addDays(releaseDay, 7));
        }
        ASSERT_EQ(weekday(releaseDay), 2);  // a Monday
        ASSERT_GT(releaseDay, addDays(gm.gameDate, 13));

        // The pressing order, as its screen loads it.
        gm.store.read(kDiscFile, discId, gm.buf.disc);
        gm.store.read(kBandFile, gm.buf.disc.bandId, gm.buf.band);
        gm.store.read(kLabelFile, gm.buf.disc.labelId, gm.buf.label);
        const PressOrder order = proposePressing(gm, flags);
        Long proposed = 0;
        for (std::size_t t = 0; t < 5; ++t) {
            EXPECT_EQ(order.quantities[t] > 0, flags[t] == 1) << t;
            proposed += order.quantities[t];
        }
        const Long total = confirmPressing(gm, order);
        EXPECT_EQ(total, proposed);
        EXPECT_EQ(readDisc(gm, discId).pressQuantity[0], order.quantities[0]);

        // The plant: its charge reaches the label's manufacturing ledger.
        ASSERT_NO_FATAL_FAILURE(chooseFromChooser(gm, kChoosePlant));
        const BusinessDetailsView plant = businessDetailsView(gm, true, 0);
        ASSERT_GT(plant.estimatedCost.raw, 0);
        const Currency pressedBefore = ledger(gm, kManufactureSlot);
        EXPECT_EQ(chooseBusiness(gm, plant, 0).screen, ScreenId::frmBandDetails);
        EXPECT_EQ(ledger(gm, kManufactureSlot) - pressedBefore, plant.estimatedCost);

        // A week before the release the notice asks for distributors; the
        // disc is released on its Monday and sold on the Sunday after it.
        const Currency salesBefore = ledger(gm, kRecordSalesSlot);
        const int yearBefore = yearOf(gm.gameDate);
        ASSERT_NO_FATAL_FAILURE(playTo(discId, addDays(releaseDay, 7)));
        ASSERT_GE(answers.size(), 1u);
        EXPECT_EQ(answers[0].on, addDays(releaseDay, -6));
        EXPECT_EQ(answers[0].territories, (std::vector<Byte>{0, 2}));
        disc = readDisc(gm, discId);
        for (std::size_t t : {0u, 2u}) {
            SCOPED_TRACE(t);
            EXPECT_GT(disc.totalSales[t], 0);
            EXPECT_EQ(disc.totalSales[t], disc.weeklySales[t]);
        }
        EXPECT_EQ(disc.totalSales[1], 0);
        // A year's ledger starts afresh on 1 January: a release in the new year sells into an empty one.
        const Currency salesBase = yearOf(gm.gameDate) == yearBefore ? salesBefore : Currency{};
        EXPECT_GT(ledger(gm, kRecordSalesSlot) - salesBase, Currency{});
        EXPECT_TRUE(charted(discId, chartNo)) << "not in the chart proper of chart " << int(chartNo);
        if (!northAmericaLater) {
            EXPECT_EQ(answers.size(), 1u);
            return;
        }

        // North America's own notice, the day after its entry ran (the UK's
        // release day), and its own first Sunday.
        ASSERT_NO_FATAL_FAILURE(playTo(discId, addDays(releaseDay, 14)));
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[1].on, addDays(releaseDay, 1));
        EXPECT_EQ(answers[1].territories, (std::vector<Byte>{1}));
        const DiscRecord later = readDisc(gm, discId);
        EXPECT_GT(later.totalSales[1], 0);
        EXPECT_EQ(later.totalSales[1], later.weeklySales[1]);
        EXPECT_EQ(later.totalSales[0], disc.totalSales[0] + later.weeklySales[0]);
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
    ASSERT_TRUE(playUntil(200, [&] {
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

    // The game is saved with the sessions booked, left, and loaded again.
    enterSaveScreen(gm, true);
    const SlotActionResult saved = saveGameIntoSlot(gm, 0, "Booked");
    ASSERT_TRUE(saved.ok) << saved.message;
    const Date bookedOn = gm.gameDate;
    discardWorkingGame(gm);
    const SlotActionResult loaded = loadGameFromSlot(gm, 0);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    ASSERT_EQ(gm.gameDate, bookedOn);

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
    ASSERT_TRUE(playUntil(60, [&] { return readDisc(gm, discId).tracksRecorded > 0; }));
    v = progress();
    const int sofar = readDisc(gm, discId).tracksRecorded;
    EXPECT_NE(v.find(" on " + std::to_string(sofar) + " of a total of 10 tracks."), std::string::npos) << v;
    ASSERT_TRUE(playUntil(120, [&] { return readBand(gm, band).albumState == 3; }));
    EXPECT_EQ(readDisc(gm, discId).tracksRecorded, 10);

    // Release Album opens the release dates on the recorded album.
    showBand(band);
    ASSERT_EQ(signedBandAlbumItem(gm).screen, ScreenId::frmSetReleaseDate);
    ASSERT_EQ(gm.buf.disc.id, discId);
    releaseAndSell(discId, 0, false);
}

TEST_F(DiscPath, ASingleIsChosenRecordedPressedReleasedAndSold) {
    Game& gm = g();
    const Integer band = pickBand();
    ASSERT_GT(band, 0);

    // Release A Single, "All Unreleased": the band needs three songs.
    SongBrowseFields browse;
    BrowseGrid songs;
    ASSERT_TRUE(playUntil(60, [&] {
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
    ASSERT_TRUE(playUntil(60, [&] { return readDisc(gm, discId).tracksRecorded == 3; }));
    EXPECT_EQ(readBand(gm, band).albumState, 0);

    // Disc Details of the recorded single: its options set the release dates.
    gm.store.read(kDiscFile, discId, gm.buf.disc);
    ASSERT_EQ(contextMenuFor(gm, "Disc Details"), MenuId::Disc);
    ASSERT_EQ(menuItems(MenuId::Disc).size(), 1u);
    EXPECT_EQ(menuItems(MenuId::Disc)[0].caption, "Set Release Date");
    ASSERT_EQ(menuItemEffect(MenuId::Disc, 0).screen.screen, ScreenId::frmSetReleaseDate);
    gm.store.read(kBandFile, gm.buf.disc.bandId, gm.buf.band);
    releaseAndSell(discId, 5, true);
    // Its A-side is released in the UK, North America and Europe (slots UK, North
    // America, Other Territories, Europe, Oceania).
    SongRecord s;
    gm.store.read(kSongFile, static_cast<std::int32_t>(aSide), s);
    EXPECT_EQ(s.territoryDiscIds, (std::array<Integer, 5>{discId, discId, 0, discId, 0}));
}

}  // namespace
}  // namespace vm
