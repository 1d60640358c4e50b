#include "talent/birthdays.h"

#include <vector>

#include "engine/dispatch.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

void artistBirthday(Game& g) {
    ArtistRecord& a = g.buf.artist;
    if (!g.store.tryRead(kArtistFile, g.buf.schedule.artistId, a)) return;
    if (a.age == 255) return;  // the age stops at its limit
    a.age = static_cast<Byte>(a.age + 1);
    g.store.write(kArtistFile, a.id, a);
}

void addThisYearsBirthdays(Game& g) {
    // The year that begins tomorrow.
    const int year = yearOf(addDays(g.gameDate, 1));
    const std::int32_t last = nextRecord(g, kArtistFile);
    ArtistRecord& a = g.buf.artist;
    std::vector<ScheduleEntry> birthdays;
    birthdays.reserve(static_cast<std::size_t>(last));
    // Each artist is told by the birth date, read without the rest of the
    // record; the artist buffer is left on the last artist, as a walk leaves it.
    static const long kBornAt = fieldOffset<ArtistRecord>("birthDate");
    const RecordFile& artists = g.store.file(kArtistFile);
    for (std::int32_t n = 1; n < last; ++n) {
        Date birthDate = artists.readField<Date>(n, kBornAt);
        if (!isDateSet(birthDate) || n == last - 1) {
            g.store.read(kArtistFile, n, a);
            if (!isDateSet(a.birthDate)) {
                a.birthDate = randomBirthday(g, a.age);
                g.store.write(kArtistFile, n, a);
            }
            birthDate = a.birthDate;
        }
        const Ymd born = toYmd(birthDate);
        ScheduleEntry& e = birthdays.emplace_back();
        e.entryType = kArtistBirthday;
        // dateSerial runs 29 February on into 1 March in a common year.
        e.date = dateSerial(year, born.month, born.day);
        e.artistId = static_cast<Integer>(n);
    }
    // Filed together: every day's list is read and written once.
    addScheduleEntries(g, birthdays);
}

void registerBirthdayHandlers(Dispatcher& d) {
    d.on(kArtistBirthday, artistBirthday);
}

void setStaffBirthDate(Game& g) {
    StaffRecord& s = g.buf.staff;
    if (isDateSet(s.birthDate)) return;
    s.birthDate = randomBirthday(g, s.age);
    g.store.write(StaffRecord::kFile, s.id, s);
}

void setArtistAge(Game& g) {
    ArtistRecord& a = g.buf.artist;
    if (!isDateSet(a.birthDate)) {
        a.birthDate = randomBirthday(g, a.age);
    } else {
        a.age = toByte(fixPart(daysBetween(a.birthDate, g.gameDate) / 365.25));
    }
    scheduleBirthday(g);
    g.store.write(ArtistRecord::kFile, a.id, a);
}

void scheduleBirthday(Game& g) {
    const ArtistRecord& a = g.buf.artist;
    if (!isDateSet(a.birthDate)) return;
    const Ymd b = toYmd(a.birthDate);
    const Ymd today = toYmd(g.gameDate);
    // dateSerial runs 29 February on into 1 March in a common year.
    Date d = dateSerial(today.year, b.month, b.day);
    if (daysBetween(g.gameDate, d) <= 0) {
        // The coming year's birthdays are filed on 31 December before the
        // day's schedule runs: an artist the schedule makes that day would
        // have none.
        if (!(g.runningDaySchedule && today.month == 12 && today.day == 31)) return;
        d = dateSerial(today.year + 1, b.month, b.day);
    }
    ScheduleEntry e;
    e.entryType = kArtistBirthday;
    e.date = d;
    e.artistId = a.id;
    const ScheduleEntry keep = g.buf.schedule;
    addScheduleEntryFromDate(g, e);  // a full day puts the birthday on the next day with room
    g.buf.schedule = keep;
}

}  // namespace vm
