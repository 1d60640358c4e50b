// Award ceremonies: yearly editions, invitations, winners and the show's start.
#include "industry/ceremonies.h"

#include <string>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "engine/shellhooks.h"
#include "industry/achievements.h"
#include "industry/nominations.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"

namespace vm {

// Day 13 runs holdCeremony before showCeremony, so every award of the edition has its winner
// written before the show can open and read it.
void registerCeremonyHandlers(Dispatcher& d) {
    d.on(13, [](Game& g) {
        holdCeremony(g);
        showCeremony(g);
    });
    d.on(14, makeNominations);
    d.on(21, sendCeremonyInvitation);
}

// With a week number, 1 January plus 7 × weekNumber days falls in the target week, and the offset
// moves within that week; the +1 matches the template's Sunday-0 index to weekday()'s count from
// 1. Example: a Wednesday (4) with weekday 5 gives 5 + 1 − 4 = 2 days on, a Friday.
Date ceremonyDate(const CeremonyRecord& c, int year) {
    if (c.weekNumber != 0) {
        const Date d = addDays(dateSerial(year, 1, 1), 7 * c.weekNumber);
        return addDays(d, c.weekday + 1 - weekday(d));
    }
    return addDays(dateSerial(year, 1, 1), c.dayNumber - 1);
}

namespace {

// Files an otherwise empty entry of `type` for the edition; a day already
// passed never comes, and a full day gives way to the next one with room.
void scheduleEditionDay(Game& g, Byte type, Date date, Integer edition) {
    // Only a date before the game date is dropped; an entry for today's date is still filed.
    if (date < g.gameDate) return;
    ScheduleEntry e;
    e.entryType = type;
    e.date = date;
    e.ceremonyId = edition;
    addScheduleEntryFromDate(g, e);
}

}  // namespace

void scheduleCeremonies(Game& g, Integer year) {
    // The last record number is taken once, so editions appended by this loop are never visited as
    // templates.
    const std::int32_t last = nextRecord(g, kCeremonyFile) - 1;
    for (std::int32_t n = 1; n <= last; ++n) {
        CeremonyRecord& c = g.buf.ceremony;
        g.store.read(kCeremonyFile, n, c);
        if (c.seriesId == 0) continue;  // an edition
        // Only the buffer copy becomes the edition: record n is never written back, so the
        // template stays a template for later years.
        c.date = ceremonyDate(c, year);
        c.seriesId = 0;
        for (Integer& slot : c.awardIds) {
            if (slot == 0) continue;
            AwardRecord& a = g.buf.award;
            g.store.read(kAwardFile, slot, a);
            // Each filled slot gets a fresh award record copied from the template's, and the slot
            // is pointed at it, so editions never share an award record.
            a.id = static_cast<Integer>(nextRecord(g, kAwardFile));
            g.store.write(kAwardFile, a.id, a);
            slot = a.id;
        }
        c.id = static_cast<Integer>(nextRecord(g, kCeremonyFile));
        g.store.write(kCeremonyFile, c.id, c);
        scheduleEditionDay(g, 13, c.date, c.id);
        // The invitation falls 21 days before the ceremony and the nominations 7 × nominationWeeks
        // days before; with nominationWeeks 4 that is 28 days.
        scheduleEditionDay(g, 21, addDays(c.date, -21), c.id);
        scheduleEditionDay(g, 14, addDays(c.date, -7 * c.nominationWeeks), c.id);
    }
}

void sendCeremonyInvitation(Game& g) {
    const ScheduleEntry entry = g.buf.schedule;
    // An edition that cannot be read sends nothing; the entry was copied first, and its ownId goes
    // out with the question.
    if (!g.store.tryRead(kCeremonyFile, entry.ceremonyId, g.buf.ceremony)) return;
    const std::string name = g.buf.ceremony.name.str();
    addNews(g, g.gameDate, "Invitation to " + name,
            "You have been invited to attend this year's " + name + " ceremony on " + shortDate(g.buf.ceremony.date) +
                ". Do you want to accept the invitation?",
            kNewsQuestion, entry.ownId, 0, false, "");
}

void holdCeremony(Game& g) {
    if (!g.store.tryRead(kCeremonyFile, g.buf.schedule.ceremonyId, g.buf.ceremony)) return;
    // The edition is kept by value because the winners' achievement reads use the shared buffers;
    // it is put back before each award and once more at the end.
    const CeremonyRecord edition = g.buf.ceremony;
    for (Integer slot : edition.awardIds) {
        if (slot <= 0 || !g.store.tryRead(kAwardFile, slot, g.buf.award)) continue;
        g.buf.ceremony = edition;  // an achievement may not disturb the edition
        announceAwardWinner(g, slot);
    }
    g.buf.ceremony = edition;
}

void announceAwardWinner(Game& g, std::int32_t awardNo) {
    AwardRecord& a = g.buf.award;
    // Place 1 is written as the winner before any nominee is checked, so an award without nominees
    // is still decided; only the achievement needs a first nominee.
    a.winner = 1;
    g.store.write(kAwardFile, awardNo, a);
    const std::string text = "Winner of " + a.name.str() + " award. (" + g.buf.ceremony.name.str() + ")";
    const Integer first = a.nomineeIds[0];
    if (first <= 0) return;
    // The achievement goes to the act behind the first nominee: a disc's or song's band, an
    // artist's band, the band itself, or the label. These reads overwrite the shared buffers, and
    // any other type gets none.
    switch (a.awardType) {
        case 0:
        case 4:
            if (g.store.tryRead(kDiscFile, first, g.buf.disc) && g.store.tryRead(kBandFile, g.buf.disc.bandId, g.buf.band))
                addAchievement(g, kAchievementBand, text);
            break;
        case 2:
            if (g.store.tryRead(kBandFile, first, g.buf.band)) addAchievement(g, kAchievementBand, text);
            break;
        case 1:
        case 5:
            // An artist who belongs to no band gets no achievement.
            if (g.store.tryRead(kArtistFile, first, g.buf.artist) && g.buf.artist.bandId > 0 &&
                g.store.tryRead(kBandFile, g.buf.artist.bandId, g.buf.band))
                addAchievement(g, kAchievementBand, text);
            break;
        case 3:
            if (g.store.tryRead(kLabelFile, first, g.buf.label)) addAchievement(g, kAchievementLabel, text);
            break;
        case 6:
            if (g.store.tryRead(kSongFile, first, g.buf.song) && g.store.tryRead(kBandFile, g.buf.song.bandId, g.buf.band))
                addAchievement(g, kAchievementBand, text);
            break;
        default:
            break;
    }
}

std::optional<std::string> nomineeCaption(Game& g, Byte awardType, Long id) {
    switch (awardType) {
        case 0:
        case 4: {
            DiscRecord d;
            BandRecord b;
            // A missing disc gives the bare " by " joiner; a missing band leaves the part after it
            // blank.
            if (!g.store.tryRead(kDiscFile, id, d)) return std::string(" by ");
            g.store.tryRead(kBandFile, d.bandId, b);
            return d.title.str() + " by " + b.name.str();
        }
        case 1:
        case 5: {
            ArtistRecord a;
            g.store.tryRead(kArtistFile, id, a);
            return a.forename.str() + " " + a.surname.str();
        }
        case 2: {
            BandRecord b;
            g.store.tryRead(kBandFile, id, b);
            return b.name.str();
        }
        case 3: {
            LabelRecord l;
            g.store.tryRead(kLabelFile, id, l);
            return l.name.str();
        }
        case 6: {
            SongRecord s;
            g.store.tryRead(kSongFile, id, s);
            return s.title.str();
        }
        default: return std::nullopt;
    }
}

void showCeremony(Game& g) {
    if (!g.store.tryRead(kCeremonyFile, g.buf.schedule.ceremonyId, g.buf.ceremony)) return;
    const CeremonyRecord& c = g.buf.ceremony;
    // Nothing opens unless the player attends and the first award slot is filled; without a shell
    // nothing opens either.
    if (!c.attending || c.awardIds[0] == 0) return;
    if (g.shell) g.shell->showCeremonyScreen();
}

}  // namespace vm
