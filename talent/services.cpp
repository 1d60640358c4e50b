#include "talent/services.h"

#include <algorithm>
#include <cmath>

#include "game/dispatch.h"
#include "game/labelmodel.h"
#include "game/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"

namespace vm {

void registerTalentHandlers(Dispatcher& d) {
    d.on(1, staffAnswersOffer);
    d.on(2, staffStartsRole);
    d.on(3, staffContractTerminated);
    d.on(4, answerOffers);
    d.on(5, signingCompletes);
    d.on(6, anrBandReport);
    d.on(9, imageReport);
    d.on(16, artistBirthday);
    d.on(18, optionFinished);
    d.on(27, [](Game& g) { bandPlansRetirement(g, 0); });
    d.on(28, [](Game& g) { bandRetires(g, 0); });
    d.on(29, memberPlansRetirement);
    d.on(30, [](Game& g) { memberRetires(g, 1, g.buf.schedule.artistId); });
    d.on(31, memberLeaves);
    d.afterEntry(energyCostOfEntry);
}

void addBandMoney(Game& g, Currency amount, Byte code) {
    BandRecord& b = g.buf.band;
    b.advancesPaid += amount;
    g.store.write(kBandFile, b.id, b);
    if (b.labelId != 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label)) addLabelExpense(g, amount, code);
}

void addBandPoints(Game& g, Byte territory, Integer points) {
    BandRecord& b = g.buf.band;
    if (territory <= 4) b.points[territory] += points;
    g.store.write(kBandFile, b.id, b);
    if (b.labelId > 0 && g.store.tryRead(kLabelFile, b.labelId, g.buf.label)) addLabelPoints(g, territory, points);
}

bool isOnShortlist(Game& g) {
    const Long n = nextRecord(g, kShortlistFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        if (g.buf.shortlist.bandId == g.buf.band.id && g.buf.shortlist.labelId == g.buf.label.id) return true;
    }
    return false;
}

void addToShortlist(Game& g) {
    if (g.buf.band.id <= 0 || isOnShortlist(g)) return;
    ShortlistRecord& s = g.buf.shortlist;
    s.id = nextRecord(g, kShortlistFile);
    s.bandId = g.buf.band.id;
    s.labelId = g.buf.label.id;
    g.store.write(kShortlistFile, s.id, s);
}

void removeFromShortlist(Game& g) {
    // The entry is cleared in place; the monthly tidy compacts it away.
    const Long n = nextRecord(g, kShortlistFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        ShortlistRecord& s = g.buf.shortlist;
        if (s.bandId == g.buf.band.id && s.labelId == g.player.labelId) {
            s.bandId = 0;
            s.labelId = 0;
            g.store.write(kShortlistFile, r, s);
        }
    }
}

std::vector<std::string> fillShortlistBox(Game& g) {
    std::vector<std::string> names;
    const Long n = nextRecord(g, kShortlistFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kShortlistFile, r, g.buf.shortlist);
        const ShortlistRecord s = g.buf.shortlist;
        if (s.bandId != g.buf.band.id || s.labelId <= 0) continue;
        if (g.store.tryRead(kLabelFile, s.labelId, g.buf.label)) names.push_back(g.buf.label.name.str());
    }
    if (names.empty()) names.push_back("None");
    return names;
}

void tidyShortlist(Game&) {}

std::vector<std::string> listOfferingLabels(Game& g) {
    std::vector<std::string> names;
    const Long n = nextRecord(g, kOfferFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kOfferFile, r, g.buf.offer);
        if (g.buf.offer.bandId != g.buf.band.id || g.buf.band.id <= 0) continue;
        if (g.store.tryRead(kLabelFile, g.buf.offer.labelId, g.buf.label)) names.push_back(g.buf.label.name.str());
    }
    return names;
}

void payAdvanceInstallment(Game&) {}
void retirementChance(Game&) {}

bool allMembersAvailable(Game& g) {
    const BandRecord band = g.buf.band;
    const int count = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    for (int i = 0; i < count; ++i) {
        if (!g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], g.buf.artist)) continue;
        if (g.buf.artist.energy < 0) return false;  // out of action
    }
    return true;
}
void defaultBandPicture(Game& g) {
    if (!g.buf.band.picture.blank()) return;
    g.buf.band.picture = "none.jpg";
    g.store.write(kBandFile, g.buf.band.id, g.buf.band);
}
Integer findReplacementArtist(Game&) { return 0; }
Integer latestDisc(Game& g, Byte kind) {
    const Integer bandNo = g.buf.band.id;
    Integer best = 0;
    Date bestDate = notSetDate();
    const Long n = nextRecord(g, kDiscFile);
    for (Long r = 1; r < n; ++r) {
        g.store.read(kDiscFile, r, g.buf.disc);
        const DiscRecord& d = g.buf.disc;
        if (d.bandId != bandNo || d.discType != kind) continue;
        Date latest = notSetDate();  // an unreleased disc
        for (Date rd : d.releaseDates)
            if (isDateSet(rd) && latest < rd) latest = rd;
        if (best == 0 || !(latest < bestDate)) {  // a later record wins a tie
            best = static_cast<Integer>(r);
            bestDate = latest;
        }
    }
    return best;
}

void deliverScoutingReports(Game&) {}
void bandPotentialCalculations(Game&) {}
void updateBandTimeWithoutADeal(Game&) {}
void updateMonthsRemainingOnOption(Game&) {}
void increaseBandAges(Game&) {}
void updateSongs(Game&) {}
void addThisYearsBirthdays(Game&) {}
void increaseArtistEnergy(Game&) {}

void signingCompletes(Game&) {}
void artistBirthday(Game&) {}
void optionFinished(Game&) {}
void bandPlansRetirement(Game&, Integer) {}
void bandRetires(Game&, Integer) {}
void memberPlansRetirement(Game&) {}
void memberRetires(Game&, Byte, Integer) {}
void memberLeaves(Game&) {}

}  // namespace vm
