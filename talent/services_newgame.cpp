/*
 * Fills in birth dates, ages, birthday entries and default pictures for the staff and artist
 * buffers, writing each record back. setArtistAge ends by calling scheduleBirthday.
 */
#include "talent/services_newgame.h"

#include "game/dispatch.h"
#include "game/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"

namespace vm {

void setStaffBirthDate(Game& g) {
    StaffRecord& s = g.buf.staff;
    if (isDateSet(s.birthDate)) return;
    s.birthDate = randomBirthday(g, s.age);
    g.store.write(StaffRecord::kFile, s.id, s);
}

void defaultStaffPicture(Game& g) {
    StaffRecord& s = g.buf.staff;
    if (!s.picture.blank()) return;
    s.picture = "none.jpg";
    g.store.write(StaffRecord::kFile, s.id, s);
}

void setArtistAge(Game& g) {
    ArtistRecord& a = g.buf.artist;
    if (!isDateSet(a.birthDate)) {
        a.birthDate = randomBirthday(g, a.age);
    } else {
        // With a birth date set, the stored age is replaced by the years since then at 365.25 days
        // a year; 7,305 days, for example, gives 20.
        a.age = toByte(fixPart(daysBetween(a.birthDate, g.gameDate) / 365.25));
    }
    scheduleBirthday(g);
    g.store.write(ArtistRecord::kFile, a.id, a);
}

void scheduleBirthday(Game& g) {
    const ArtistRecord& a = g.buf.artist;
    if (!isDateSet(a.birthDate)) return;
    const Ymd b = toYmd(a.birthDate);
    // dateSerial runs 29 February on into 1 March in a common year.
    const Date d = dateSerial(yearOf(g.gameDate), b.month, b.day);
    // Only a birthday strictly after the game date is scheduled. A birthday that falls today or
    // has passed this year adds nothing.
    if (daysBetween(g.gameDate, d) <= 0) return;
    ScheduleEntry e;
    e.entryType = kArtistBirthday;
    e.date = d;
    e.artistId = a.id;
    // The schedule buffer is saved before addScheduleEntry and restored after it, so the caller's
    // current entry survives the new one being added.
    const ScheduleEntry keep = g.buf.schedule;
    addScheduleEntry(g, e);
    g.buf.schedule = keep;
}

void defaultArtistPicture(Game& g) {
    ArtistRecord& a = g.buf.artist;
    if (!a.picture.blank()) return;
    a.picture = "none.jpg";
    g.store.write(ArtistRecord::kFile, a.id, a);
}

}  // namespace vm
