/*
 * Charges each scheduled day's energy cost to the acts it concerns and reads band energy back for
 * other rules. registerEnergyRule hooks energyCostOfEntry to run after every entry; it picks a
 * cost and creativity change from the entry type, then charges either the entry's own band or each
 * act on the gig's bill. For every act it reads the band into the band buffer and calls
 * applyEnergyCost, which rereads the gig and tour named by the schedule buffer, writes every
 * charged member and may post a break demand with a time-off request. bandAverageEnergy and
 * energyScaledScore only read the band buffer.
 */
#include "talent/energy.h"

#include <algorithm>
#include <string>

#include "engine/dispatch.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/wording.h"
#include "talent/requests.h"

namespace vm {

namespace {

// Reads a band as the current band; false when it cannot be read or has
// retired (a retired band's members may be in other bands by now).
bool readActiveBand(Game& g, Integer bandId) {
    // The band buffer is filled even for a retired band, and applyEnergyCost charges whatever band
    // this leaves there.
    if (!g.store.tryRead(kBandFile, bandId, g.buf.band)) return false;
    return !g.buf.band.retired;
}

// A recording session's cost by its studio's quality: 3 from 84%, 4 from
// 51%, 5 from 17% and 6 below.
Integer recordingCost(Game& g, Integer studioId) {
    BusinessRecord studio;
    g.store.tryRead(kBusinessFile, studioId, studio);
    const int quality = std::clamp<int>(studio.quality, 0, 100);
    // Quality 100 gives 0 + 3 = 3, quality 0 gives 3 + 3 = 6.
    return static_cast<Integer>(toInteger((100 - quality) * 3 / 100.0) + 3);
}

// The members' energies of the band buffer, a member out of action counting
// 0; `members` receives the number of member slots.
int memberEnergySum(Game& g, int& members) {
    const BandRecord& band = g.buf.band;
    // The cap keeps the memberIds index within the array.
    members = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    int sum = 0;
    ArtistRecord a;
    for (int i = 0; i < members; ++i)
        if (g.store.tryRead(kArtistFile, band.memberIds[static_cast<std::size_t>(i)], a))
            sum += std::clamp<int>(a.energy, 0, 100);
    return sum;
}

void postBreakDemand(Game& g) {
    const std::string name = g.buf.band.name.str();
    const std::string he = actWord(g, kActHeSheThey, false);
    const std::string He = actWord(g, kActHeSheThey, true);
    const std::string is = actWord(g, kActIsAre, false);
    const std::string his = actWord(g, kActHisHerTheir, false);
    const std::string has = actWord(g, kActHasHave, false);
    const std::string headline = name + " demand" + actWord(g, kActVerbEnding, false) + " a break";
    const std::string body = name + " " + has + " made it known to you that " + he + " " + is +
                             " feeling extremely jaded after " + his + " recent activity. " + He + " " + is +
                             " concerned that " + he + " " + is + " currently unable to give 100% in " + his +
                             " recent activities. As a result " + he + " " + is +
                             " requesting you incorporate a lengthy break into " + his +
                             " schedule as soon as possible.";
    // Posted as a notice dated today.
    addNews(g, g.gameDate, headline, body, kNewsNotice, 0, 0, false, "");
}

}  // namespace

Integer provisionsAdjustment(Byte hospitality, Byte accommodation) {
    return toInteger((3 - (hospitality + accommodation)) / 2.0);
}

void energyCostOfEntry(Game& g) {
    // applyEnergyCost still rereads the gig through the schedule buffer's refId, so that buffer
    // must hold this entry throughout.
    const ScheduleEntry entry = g.buf.schedule;
    Integer cost = 0, creativity = 0;
    bool onBill = false;
    switch (entry.entryType) {
        case kRecordingSession:
            cost = recordingCost(g, entry.businessId);
            creativity = -4;
            break;
        case kGigDay:
            cost = 7;
            creativity = -5;
            onBill = true;
            break;
        case kTravelDay:
            cost = 4;
            creativity = 3;
            onBill = true;
            break;
        case kRestDay:
            cost = -2;
            creativity = 5;
            onBill = true;
            break;
        case kMediaAppearance:
            cost = 6;
            creativity = -10;
            break;
        default: return;
    }

    if (!onBill) {
        // A band id of 0 or less, or a band that is unreadable or retired, costs nothing.
        if (entry.bandId > 0 && readActiveBand(g, entry.bandId)) applyEnergyCost(g, cost, creativity, false);
        return;
    }
    GigRecord gig;
    // An unreadable gig charges no act on the bill.
    if (!g.store.tryRead(kGigFile, entry.refId, gig)) return;
    TourRecord tour;
    g.store.tryRead(kTourFile, gig.tourId, tour);
    // The bill is walked from the headliner over the tour's act count, and
    // never beyond the line-up's last slot.
    const int last = std::min<int>(tour.actCount, GigRecord::kMaxActs - 1);
    // The walk includes slot `last`: an act count of 2 visits slots 0, 1 and 2.
    for (int slot = 0; slot <= last; ++slot) {
        const Integer act = gig.bandIds[static_cast<std::size_t>(slot)];
        // Empty slots hold band 0.
        if (act == 0 || !readActiveBand(g, act)) continue;
        applyEnergyCost(g, cost, creativity, true);
    }
}

void applyEnergyCost(Game& g, Integer cost, Integer creativityChange, bool onBill) {
    int actCost = cost;
    if (onBill) {
        GigRecord gig;
        TourRecord tour;
        g.store.tryRead(kGigFile, g.buf.schedule.refId, gig);
        g.store.tryRead(kTourFile, gig.tourId, tour);
        // Example: hospitality plus accommodation of 7 gives -2, so a gig day's 7 becomes 9.
        actCost -= provisionsAdjustment(tour.hospitality, tour.accommodation);
    }

    const BandRecord band = g.buf.band;
    const int slots = std::min<int>(band.memberCount, BandRecord::kMaxMembers);
    int sum = 0, charged = 0;
    for (int i = 0; i < slots; ++i) {
        const Integer member = band.memberIds[static_cast<std::size_t>(i)];
        // Each member is read into the artist buffer, which is left holding the last one read.
        if (!g.store.tryRead(kArtistFile, member, g.buf.artist)) continue;
        ArtistRecord& a = g.buf.artist;
        // A member who has left is no longer charged for the band's work.
        if (a.bandId != band.id) continue;
        // A result below 0, including one from an already negative energy, is stored as 0.
        Integer energy = static_cast<Integer>(a.energy - actCost);
        a.energy = clampInteger(energy, 0, 100);
        // Only songwriters' creativity moves.
        if (a.songwriter != 0) {
            Integer creativity = static_cast<Integer>(a.creativity + creativityChange);
            a.creativity = static_cast<Byte>(clampInteger(creativity, 0, 100));
        }
        sum += a.energy;
        ++charged;
        g.store.write(kArtistFile, member, a);
    }
    // With nobody charged there is no average and no warning.
    if (charged == 0) return;

    // Three members left at 30, 30 and 40 average 33, below the 35 threshold.
    const Integer average = toInteger(static_cast<double>(sum) / charged);
    // A player without a label (id 0) gets no warning.
    if (g.player.labelId == 0 || band.labelId != g.player.labelId) return;
    // The notice is posted once per pending request, and only when a slot is free to record it.
    if (average >= 35 || hasRequest(g, kRequestTimeOff) || !hasFreeRequestSlot(g)) return;
    postBreakDemand(g);
    addRequest(g, kRequestTimeOff);
}

Byte bandAverageEnergy(Game& g) {
    int members = 0;
    const int sum = memberEnergySum(g, members);
    // Guards the division for a band without member slots.
    if (members == 0) return 0;
    return toByte(static_cast<double>(sum) / members);
}

Byte energyScaledScore(Game& g, Byte value) {
    const double e = bandAverageEnergy(g);
    const double third = value / 3.0;
    // Example: value 90 at energy 50 gives third 30, 30 × 50 / 100 = 15, then 60 + 15 = 75.
    const double t = roundHalfEven(roundHalfEven(third * e) / 100.0);
    return static_cast<Byte>(std::min<int>(toInteger(2 * third + t), 100));
}

// The rule runs after each entry's handler, whatever its type.
void registerEnergyRule(Dispatcher& d) { d.afterEntry(energyCostOfEntry); }

}  // namespace vm
