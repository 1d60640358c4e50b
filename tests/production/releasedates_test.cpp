// A disc's release dates turned into release-day and distributor entries,
// and its first release date.
#include "production/releasedates.h"

#include <gtest/gtest.h>

#include "support/discworld.h"
#include "support/fulldays.h"

namespace vm {
namespace {

class ReleaseDatesTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        const Integer b = addBand(player);
        DiscRecord d = disc(addDisc(0, b));
        d.studioId = 7;
        d.discValue = player;
        save(d);
        g().buf.disc = d;
    }
    void date(std::size_t t, Date when) {
        g().buf.disc.releaseDates[t] = when;
        save(g().buf.disc);
    }
    std::vector<Date> datesOf(Byte type) {
        std::vector<Date> out;
        for (const ScheduleEntry& e : entriesOfType(type)) out.push_back(e.date);
        return out;
    }
    const Date monday = dateSerial(2004, 9, 20);
};

// UK and Europe on one Monday, North America a week later, Oceania today:
// one release day and one distributor entry a week before it for each
// distinct future date; a date already scheduled for the disc gets nothing
// more, and a later date added to the disc only its own.
TEST_F(ReleaseDatesTest, OneReleaseDayAndOneDistributorWeekForEachFutureDate) {
    date(0, monday);
    date(2, monday);
    date(1, addDays(monday, 7));
    date(3, today);
    scheduleReleaseDays(g(), true);

    EXPECT_EQ(datesOf(kReleaseDay), (std::vector<Date>{monday, addDays(monday, 7)}));
    EXPECT_EQ(datesOf(kDistributorRequired), (std::vector<Date>{addDays(monday, -7), monday}));
    const DiscRecord& d = g().buf.disc;
    for (const ScheduleEntry& e : entriesOfType(kReleaseDay)) {
        EXPECT_EQ(e.bandId, d.bandId);
        EXPECT_EQ(e.discId, d.id);
        EXPECT_EQ(e.businessId, 7);
        EXPECT_EQ(e.labelId, player);
    }
    for (const ScheduleEntry& e : entriesOfType(kDistributorRequired)) {
        EXPECT_EQ(e.bandId, d.bandId);
        EXPECT_EQ(e.discId, d.id);
        EXPECT_EQ(e.labelId, 0);
    }

    // Oceania added on the UK's date, Other Territories on a new one.
    date(3, monday);
    date(4, addDays(monday, 21));
    scheduleReleaseDays(g(), false);
    EXPECT_EQ(datesOf(kReleaseDay), (std::vector<Date>{monday, addDays(monday, 7), addDays(monday, 21)}));
    EXPECT_EQ(datesOf(kDistributorRequired).size(), 3u);
    EXPECT_EQ(g().scheduledReleaseDates.size(), 3u);

    // A new disc starts a new list.
    scheduleReleaseDays(g(), true);
    EXPECT_EQ(datesOf(kReleaseDay).size(), 6u);
}

// A release day that cannot be filed is taken off the disc with its
// distributor week: no territory waits for a day that never comes.
TEST_F(ReleaseDatesTest, AFullReleaseDayIsTakenOffTheDisc) {
    fillScheduleDays(g(), monday, 1);
    date(0, monday);
    date(1, addDays(monday, 14));
    EXPECT_FALSE(scheduleReleaseDays(g(), true));
    EXPECT_EQ(datesOf(kReleaseDay), (std::vector<Date>{addDays(monday, 14)}));
    EXPECT_EQ(datesOf(kDistributorRequired), (std::vector<Date>{addDays(monday, 7)}));
    EXPECT_FALSE(isDateSet(disc(g().buf.disc.id).releaseDates[0]));
    EXPECT_EQ(disc(g().buf.disc.id).releaseDates[1], addDays(monday, 14));
}

TEST_F(ReleaseDatesTest, DatesOnOrBeforeTodayAreNotScheduled) {
    date(0, today);
    date(1, addDays(today, -7));
    scheduleReleaseDays(g(), true);
    EXPECT_TRUE(entriesOfType(kReleaseDay).empty());
    EXPECT_TRUE(entriesOfType(kDistributorRequired).empty());
}

TEST_F(ReleaseDatesTest, FirstReleaseDate) {
    EXPECT_EQ(getFirstReleaseDate(g()), "01/01/1900");
    date(2, dateSerial(2004, 10, 4));
    EXPECT_EQ(getFirstReleaseDate(g()), "04/10/2004");
    date(4, dateSerial(2004, 9, 27));
    date(0, dateSerial(2005, 1, 3));
    EXPECT_EQ(firstReleaseDate(g()), dateSerial(2004, 9, 27));
}

}  // namespace
}  // namespace vm
