// Birthdays: filed on 31 December for the coming year, kept on the day.
#include "talent/birthdays.h"

#include <gtest/gtest.h>

#include <map>

#include "acts_world.h"
#include "engine/dispatch.h"
#include "support/fulldays.h"

namespace vm {
namespace {

// bornOn adds an artist with the given birth date and retired flag. birthdayOf returns the date of
// the first birthday entry filed for an artist, and fails the test if there is none.
class BirthdaysTest : public talenttest::ActsWorld {
protected:
    Integer bornOn(Date birth, bool retired = false) {
        ArtistRecord a = someone("Ada", "Vale");
        a.birthDate = birth;
        a.retired = retired;
        return addArtist(a);
    }
    Date birthdayOf(Integer artistId) {
        for (const ScheduleEntry& e : entriesOfType(kArtistBirthday))
            if (e.artistId == artistId) return e.date;
        ADD_FAILURE() << "no birthday filed for " << artistId;
        return {};
    }
};

// The game date is 31 December 2005, so addThisYearsBirthdays files every date in 2006. A retired
// artist is filed too.
TEST_F(BirthdaysTest, TheComingYearsBirthdaysOnTheirDays) {
    g().gameDate = dateSerial(2005, 12, 31);
    const Integer lastDay = bornOn(dateSerial(1980, 12, 31));
    const Integer firstDay = bornOn(dateSerial(1981, 1, 1), true);  // retired artists too
    const Integer leapling = bornOn(dateSerial(1980, 2, 29));
    const Integer summer = bornOn(dateSerial(1979, 7, 14));
    addThisYearsBirthdays(g());
    EXPECT_EQ(birthdayOf(lastDay), dateSerial(2006, 12, 31));
    EXPECT_EQ(birthdayOf(firstDay), dateSerial(2006, 1, 1));
    // 2006 is not a leap year, so a 29 February birthday falls on 1 March.
    EXPECT_EQ(birthdayOf(leapling), dateSerial(2006, 3, 1));  // no 29 February in 2006
    EXPECT_EQ(birthdayOf(summer), dateSerial(2006, 7, 14));

    // On the day the artist is a year older.
    const Byte age = artist(summer).age;
    // The birthday entry is handed over before artistBirthday runs, and the age must then be
    // exactly one higher.
    handOver(kArtistBirthday, 0, summer);
    artistBirthday(g());
    EXPECT_EQ(artist(summer).age, age + 1);
}

// A birthday whose day is full goes on the next day with room.
TEST_F(BirthdaysTest, AFullDayPutsTheBirthdayOnTheNextDayWithRoom) {
    g().gameDate = dateSerial(2005, 3, 1);
    // The expected 16 July shows that both 14 and 15 July were left without room.
    fillScheduleDays(g(), dateSerial(2005, 7, 14), 2);
    const Integer summer = bornOn(dateSerial(1979, 7, 14));
    // scheduleBirthday works on the artist buffer, so the record is read into g().buf.artist
    // first.
    g().store.read(kArtistFile, summer, g().buf.artist);
    scheduleBirthday(g());
    EXPECT_EQ(birthdayOf(summer), dateSerial(2005, 7, 16));
}

TEST_F(BirthdaysTest, ArtistsWithoutADateOfBirthAreGivenOneNotFirstJanuary) {
    g().gameDate = dateSerial(2005, 12, 31);
    std::vector<Integer> ids;
    // Three hundred artists have no date of birth. Each must get one whose age on the game date
    // equals the age already stored, and their birthday entry must fall on that same month and
    // day.
    for (int i = 0; i < 300; ++i) ids.push_back(bornOn(notSetDate()));
    addThisYearsBirthdays(g());
    int onNewYear = 0;
    for (Integer id : ids) {
        const ArtistRecord a = artist(id);
        ASSERT_TRUE(isDateSet(a.birthDate));
        EXPECT_EQ(ageOn(a.birthDate, g().gameDate), a.age);
        const Date day = birthdayOf(id);
        EXPECT_EQ(monthOf(day), monthOf(a.birthDate));
        EXPECT_EQ(dayOf(day), dayOf(a.birthDate));
        onNewYear += monthOf(day) == 1 && dayOf(day) == 1;
    }
    // Fewer than 10 of 300 on 1 January shows the drawn dates are spread over the year rather than
    // set to New Year.
    EXPECT_LT(onNewYear, 10);
}

TEST_F(BirthdaysTest, TwentyThousandArtistsFillNoDayPastItsLimit) {
    // A long game's world: most members made in play before dates of birth
    // were drawn for them, so none is set.
    g().gameDate = dateSerial(2010, 12, 31);
    ArtistRecord a = someone("Ada", "Vale");
    a.birthDate = notSetDate();
    for (int i = 1; i <= 20000; ++i) {
        a.id = static_cast<Integer>(i);
        // The ages run from 18 to 57 and cycle with i. Every record has an unset birth date, so
        // all 20,000 dates are drawn during the call.
        a.age = static_cast<Byte>(18 + i % 40);
        g().store.write(kArtistFile, i, a);
    }
    addThisYearsBirthdays(g());
    int filed = 0, fullest = 0;
    // The loop walks each day of 2011 and reads its schedule. It adds up the entry counts and
    // keeps the largest single day.
    for (Date d = dateSerial(2011, 1, 1); yearOf(d) == 2011; d = addDays(d, 1)) {
        readDaySchedule(g(), d);
        filed += g().buf.daySchedule.count;
        fullest = std::max<int>(fullest, g().buf.daySchedule.count);
    }
    EXPECT_EQ(filed, 20000);
    // 20,000 birthdays over 365 days is about 55 a day. The limit of 200 shows they are spread out
    // and not stacked on a few days.
    EXPECT_LT(fullest, 200);
}

}  // namespace
}  // namespace vm
