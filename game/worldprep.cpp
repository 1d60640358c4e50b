/*
 * Prepares the copied world for a new game in one fixed pass. It does the player's record and year
 * file first, then business running costs and the new bands and staff. It then walks every band,
 * artist, staff member, label, venue and disc to set start values, and then sets up the charts,
 * this year's and next year's ceremonies and festivals, and the games-started count. Most steps
 * work through the shared record buffers in g.buf: each walk reads a record into its buffer, calls
 * helpers that act on that buffer, and writes it back. The band and artist walks run after the new
 * bands are created, so they include them.
 */
#include "game/worldprep.h"

#include "game/cheatband.h"
#include "engine/labelmodel.h"
#include "game/newgame.h"
#include "engine/schedule.h"
#include "industry/ceremonies.h"
#include "live/festivals.h"
#include "production/business.h"
#include "production/chartrecords.h"
#include "production/newgamediscs.h"
#include "talent/birthdays.h"
#include "talent/generation.h"
#include "talent/looks.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/retirement.h"
#include "talent/staff.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"

namespace vm {

namespace {

// Record numbers 1 to the last, taken before the walk starts: records
// appended during a walk are not visited by it.
template <class F>
void forEachRecord(Game& g, int fileNo, F&& f) {
    // next is read once, so records appended inside f fall outside the walk. An empty file (next
    // of 1) runs f zero times.
    const std::int32_t next = nextRecord(g, fileNo);
    for (std::int32_t n = 1; n < next; ++n) f(n);
}

}  // namespace

// Example: a next record of 1001 means 1000 artists, and 1001 / 200 = 5.005 gives 5 rolls.
Byte eventRollsFor(std::int32_t nextArtist) { return toByte(static_cast<double>(nextArtist) / 200.0); }

void prepareArtistForNewGame(Game& g) {
    ArtistRecord& a = g.buf.artist;
    // An artist without a valid look is matched against an empty look.
    if (a.lookId >= 1 && a.lookId < nextRecord(g, LookRecord::kFile)) {
        g.store.read(LookRecord::kFile, a.lookId, g.buf.look);
    } else {
        g.buf.look = LookRecord{};
    }
    // lookMatchScore works from the look buffer filled just above, so the read has to come first.
    a.lookMatch = static_cast<Byte>(lookMatchScore(g));
    setArtistAge(g);
    g.store.write(ArtistRecord::kFile, g.buf.artist.id, g.buf.artist);
    defaultArtistPicture(g);
}

void startNewGame(Game& g) {
    g.startYear = kStartYear;
    resetChartRecords(g);

    g.player.startDate = g.gameDate;
    g.player.labelName = g.buf.label.name;
    g.player.cash = g.buf.label.cash;
    g.player.labelId = g.buf.label.id;
    g.player.staffId = g.buf.staff.id;
    // createPlayer runs only after the player fields have been copied from the label and staff
    // buffers, which hold the player's label and staff on entry.
    createPlayer(g);

    createYearFile(g, g.startYear);

    // Each business's running cost is recomputed from its quality and type, replacing the shipped
    // figure.
    forEachRecord(g, BusinessRecord::kFile, [&](std::int32_t n) {
        BusinessRecord& b = g.buf.business;
        g.store.read(BusinessRecord::kFile, n, b);
        b.runningCost = toLong(getFacilityFigure(b.quality, b.businessType).toDouble());
        g.store.write(BusinessRecord::kFile, n, b);
    });

    // The members' birthdays are filed with every artist's below.
    // The new acts start a month apart in turn, as the shipped unsigned acts
    // do: made on one day at 0 months, the whole crowd would split together
    // every tenth month for the rest of the game.
    for (int i = 0; i < kNewGameBands; ++i) {
        // A band that could not be made, or that came out signed, is skipped. The index still
        // advances, so the staggered months can have gaps.
        if (!createBand(g, false) || g.buf.band.labelId != 0) continue;
        // Band i starts i modulo kMonthsWithoutADeal months into its unsigned time, spreading the
        // new acts across the whole cycle.
        g.buf.band.monthsUnsigned = static_cast<Byte>(i % kMonthsWithoutADeal);
        g.store.write(BandRecord::kFile, g.buf.band.id, g.buf.band);
    }
    for (int i = 0; i < kNewGameStaff; ++i) createStaff(g);

    // This walk covers the new bands as well, because nextRecord is read after they were created.
    forEachRecord(g, BandRecord::kFile, [&](std::int32_t n) {
        g.store.read(BandRecord::kFile, n, g.buf.band);
        if (g.buf.band.labelId > 0) {
            // Only signed bands get a first installment due; unsigned ones keep theirs.
            g.buf.band.firstInstallmentDue = 1;
            g.store.write(BandRecord::kFile, n, g.buf.band);
        }
        setMemberShares(g);
        defaultBandPicture(g);
        roundAskedTerms(g);
        negateMarketChanges(g);
        // The band is saved before simulatePastSongwriting runs and saved again after it, keeping
        // whatever that step leaves in the band buffer.
        g.store.write(BandRecord::kFile, n, g.buf.band);
        simulatePastSongwriting(g);
        g.store.write(BandRecord::kFile, n, g.buf.band);
    });

    // The roll count is taken from the artist file's size after the new bands' members have been
    // added.
    g.eventRolls = eventRollsFor(nextRecord(g, ArtistRecord::kFile));
    forEachRecord(g, ArtistRecord::kFile, [&](std::int32_t n) {
        g.store.read(ArtistRecord::kFile, n, g.buf.artist);
        prepareArtistForNewGame(g);
    });

    forEachRecord(g, StaffRecord::kFile, [&](std::int32_t n) {
        g.store.read(StaffRecord::kFile, n, g.buf.staff);
        setStaffBirthDate(g);
        defaultStaffPicture(g);
    });

    forEachRecord(g, LabelRecord::kFile, [&](std::int32_t n) {
        g.store.read(LabelRecord::kFile, n, g.buf.label);
        setDefaultLabelLogo(g);
        updateLabelLevel(g);
        initReputationProgress(g);
        g.store.write(LabelRecord::kFile, n, g.buf.label);
    });

    forEachRecord(g, VenueRecord::kFile, [&](std::int32_t n) {
        g.store.read(VenueRecord::kFile, n, g.buf.venue);
        // A venue with no city is put in city 1. Venues that already have a city are not
        // rewritten.
        if (g.buf.venue.cityId == 0) {
            g.buf.venue.cityId = 1;
            g.store.write(VenueRecord::kFile, n, g.buf.venue);
        }
    });

    forEachRecord(g, DiscRecord::kFile, [&](std::int32_t n) {
        g.store.read(DiscRecord::kFile, n, g.buf.disc);
        // Disc type 0 goes through linkSongsToDisc and every other type through markSongReleases.
        // Either way, tracksRecorded is set to trackCount.
        if (g.buf.disc.discType == 0) {
            linkSongsToDisc(g);
        } else {
            markSongReleases(g);
        }
        g.buf.disc.tracksRecorded = g.buf.disc.trackCount;
        g.store.write(DiscRecord::kFile, n, g.buf.disc);
    });

    // The charts are set up after every disc has been linked, and the second disc walk depends on
    // them being in place.
    initialiseCharts(g);

    forEachRecord(g, DiscRecord::kFile, [&](std::int32_t n) {
        g.store.read(DiscRecord::kFile, n, g.buf.disc);
        initialiseWorldDiscs(g);
    });

    unlockCheatBand(g);
    sendAlbumProgressBriefing(g);

    // Ceremonies and festivals are scheduled for the game date's year and the year after it.
    const Integer year = static_cast<Integer>(yearOf(g.gameDate));
    scheduleCeremonies(g, year);
    scheduleCeremonies(g, static_cast<Integer>(year + 1));
    scheduleFestivals(g, year);
    scheduleFestivals(g, static_cast<Integer>(year + 1));

    loadPreferences(g);
    // The preferences are loaded, raised and saved before the player takes the new number.
    // addSaturating keeps the count from wrapping past its maximum.
    g.prefs.gamesStarted = addSaturating(g.prefs.gamesStarted, Long{1});
    savePreferences(g);
    g.player.gameNumber = g.prefs.gamesStarted;

    // The player's own staff record is read back and tied to the player's label.
    g.store.read(StaffRecord::kFile, g.player.staffId, g.buf.staff);
    g.buf.staff.labelId = g.player.labelId;
    g.store.write(StaffRecord::kFile, g.player.staffId, g.buf.staff);

    // The label walk above left the last label in the buffer, so the player's label is read in
    // again for the screens.
    g.store.read(LabelRecord::kFile, g.player.labelId, g.buf.label);
}

}  // namespace vm
