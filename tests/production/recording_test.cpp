// Studio booking and recording sessions: the sessions booked on the band's
// free days, their cost, each session's track, the completion of a recording
// and the extra sessions while tracks remain.
#include "production/recording.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "recordstore/wording.h"
#include "support/discworld.h"

namespace vm {
namespace {

class RecordingTest : public DiscWorldTest {
protected:
    // Books the disc at the studio the way the booking screens do: the disc,
    // the studio and the band in their buffers.
    void book(Integer discNo, Integer studio) {
        g().buf.disc = disc(discNo);
        g().buf.business = stored<BusinessRecord>(kBusinessFile, studio);
        g().buf.band = band(g().buf.disc.bandId);
        bookStudio(g());
    }
    // A session of the disc today, as booking writes it.
    Long session(Integer discNo, Integer studio, Date when) {
        const DiscRecord d = disc(discNo);
        ScheduleEntry e;
        e.entryType = kRecordingSession;
        e.date = when;
        e.bandId = d.bandId;
        e.labelId = d.labelId;
        e.discId = d.id;
        e.businessId = studio;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return e.ownId;
    }
    std::vector<Date> sessionDays() {
        std::vector<Date> days;
        for (const ScheduleEntry& e : entriesOfType(kRecordingSession)) days.push_back(e.date);
        return days;
    }
    static std::vector<Date> span(Date from, int first, int last, int skip = -1) {
        std::vector<Date> days;
        for (int k = first; k <= last; ++k)
            if (k != skip) days.push_back(addDays(from, k));
        return days;
    }
};

// A 10-track album booked on day D: 20 sessions from D + 14, passing over a
// busy day, and a planned end of D + 33 whatever was passed over; the band
// is recording the album and its label has paid 20 sessions.
TEST_F(RecordingTest, BookingTwentySessionsOnTheBandsFreeDays) {
    for (bool gig : {false, true}) {
        SCOPED_TRACE(gig ? "gig on D + 20" : "no busy day");
        SetUp();
        const Integer studio = addBusiness(kStudio, 50);
        const Integer b = addBand(player);
        const Integer album = addDisc(0, b, 10);
        if (gig) {
            ScheduleEntry e;
            e.entryType = kGigDay;
            e.date = day(20);
            e.bandId = b;
            addScheduleEntry(g(), e);
        }
        const Currency cash = label(player).cash;
        book(album, studio);

        EXPECT_EQ(sessionDays(), gig ? span(today, 14, 34, 20) : span(today, 14, 33));
        for (const ScheduleEntry& e : entriesOfType(kRecordingSession)) {
            EXPECT_EQ(e.bandId, b);
            EXPECT_EQ(e.labelId, player);
            EXPECT_EQ(e.discId, album);
            EXPECT_EQ(e.businessId, studio);
        }
        EXPECT_EQ(disc(album).plannedEndDate, day(33));
        EXPECT_EQ(band(b).albumState, 2);
        EXPECT_EQ(band(b).albumProgress, album);
        const Currency cost = Currency::fromUnits(20 * 3750);
        EXPECT_EQ(band(b).advancesPaid, cost);
        EXPECT_EQ(ledger(player, kLedgerStudioFees), cost);
        EXPECT_EQ(label(player).cash, cash - cost);
    }
}

// A band that never records (professionalism 0): sessions before the
// planned end fail quietly; a failed session on or after the planned end
// books and pays one more on the band's next free day, which becomes the
// planned end, so every extra session books the next.
TEST_F(RecordingTest, FailedSessionsFromThePlannedEndBookOneMore) {
    const Integer studio = addBusiness(kStudio, 50);
    const Integer b = addBand(player, "The Quiet Ones", 0);
    const Integer album = addDisc(0, b, 10);
    ScheduleEntry gig;
    gig.entryType = kGigDay;
    gig.date = day(20);
    gig.bandId = b;
    addScheduleEntry(g(), gig);
    book(album, studio);
    const Currency booked = band(b).advancesPaid;

    runSchedule(day(32));
    EXPECT_EQ(sessionDays().size(), 20u);
    runSchedule(day(33));  // the planned end: D + 34 holds a session, so D + 35
    EXPECT_EQ(sessionDays().back(), day(35));
    EXPECT_EQ(disc(album).plannedEndDate, day(35));
    EXPECT_EQ(disc(album).tracksRecorded, 0);
    runSchedule(day(34));  // before the moved planned end
    EXPECT_EQ(sessionDays().size(), 21u);
    runSchedule(day(35));
    EXPECT_EQ(sessionDays().back(), day(36));
    EXPECT_EQ(sessionDays().size(), 22u);
    EXPECT_EQ(band(b).advancesPaid, booked + Currency::fromUnits(2 * 3750));
    const ScheduleEntry extra = entriesOfType(kRecordingSession).back();
    EXPECT_EQ(extra.discId, album);
    EXPECT_EQ(extra.businessId, studio);
}

// The last track: the player hears of it in the act's own words (an album
// with the second third of its advance), an album waits for its release
// dates, a single leaves the album state alone, and a rival's completion is
// silent. Completed on the planned end, no further session is booked.
TEST_F(RecordingTest, CompletingARecording) {
    struct Case {
        const char* name;
        bool players;
        Byte type;
        int members;
        const char* headline;
        const char* text;
    } cases[] = {
        {"The Quiet Ones", true, 0, 2, "The Quiet Ones complete the recording of their new album.",
         "The Quiet Ones have informed you they have finished recording the new album. As a result the second "
         "installment of their advance has been paid."},
        {"Mara Voss", true, 1, 1, "Mara Voss completes the recording of her new single.",
         "Mara Voss has informed you she has finished recording the new single."},
        {"Northern Lines", false, 0, 2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Integer studio = addBusiness(kStudio, 50);
        const Integer b = addBand(c.players ? player : rival, c.name, 100, c.members);
        BandRecord before = band(b);
        before.albumState = 1;  // writing for an album while the single is recorded
        save(before);
        const Integer d = addDisc(c.type, b, 3);
        DiscRecord rec = disc(d);
        rec.tracksRecorded = 2;
        rec.plannedEndDate = today;
        save(rec);
        session(d, studio, today);

        runSchedule(today);
        EXPECT_EQ(disc(d).tracksRecorded, 3);
        EXPECT_EQ(band(b).albumState, c.type == 0 ? 3 : 1);
        EXPECT_EQ(entriesOfType(kRecordingSession).size(), 1u) << "no session after the last track";
        // Only the player's album pays the second third of the advance.
        EXPECT_EQ(band(b).advancesPaid, Currency::fromUnits(c.players && c.type == 0 ? 100000 : 0));
        const auto items = news();
        if (!c.headline) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].headline.str(), c.headline);
        EXPECT_EQ(items[0].text.str(), c.text);
        EXPECT_EQ(items[0].category, kNewsNotice);
        EXPECT_FALSE(items[0].mustAnswer);
        EXPECT_EQ(items[0].helpText.str(),
                  std::string("As recording is now complete you can set a release date for the disc, to do "
                              "this go into ") +
                      possessive(c.name) +
                      " discography and select the relevant disc (Blue Hours). You will notice a button in the "
                      "sidebar marked disc options, upon clicking this you will have the option to set a release "
                      "date.");
    }
}

// A label recording in its own studio pays the fee and is paid it back; the
// band's recoupable costs still grow. Another label's studio is paid.
TEST_F(RecordingTest, AStudioOwnerIsPaidForEveryBooking) {
    const Integer own = addBusiness(kStudio, 10, player);
    const Integer theirs = addBusiness(kStudio, 10, rival);
    const Integer b = addBand(player);
    const Currency cash = label(player).cash;
    book(addDisc(1, b, 2), own);  // 4 sessions of 150
    EXPECT_EQ(ledger(player, kLedgerStudioFees), Currency::fromUnits(600));
    EXPECT_EQ(ledger(player, kLedgerBusinessIncome), Currency::fromUnits(600));
    EXPECT_EQ(label(player).cash, cash);
    EXPECT_EQ(band(b).advancesPaid, Currency::fromUnits(600));

    book(addDisc(1, b, 1), theirs);
    EXPECT_EQ(ledger(rival, kLedgerBusinessIncome), Currency::fromUnits(300));
    EXPECT_EQ(label(player).cash, cash - Currency::fromUnits(300));
}

// A session skipped because a member is out of action still books the next
// one on or after the planned end, so the recording never stalls; before the
// planned end, for a retired band, or for a band that has left the disc's
// label since, nothing is booked or recorded.
TEST_F(RecordingTest, SkippedAndOrphanedSessions) {
    struct Case {
        const char* what;
        int plannedEnd;  // days from today
        bool memberOut, retired, leftLabel;
        bool booksOneMore;
    } cases[] = {
        {"member out at the planned end", 0, true, false, false, true},
        {"member out after the planned end", -3, true, false, false, true},
        {"member out before the planned end", 1, true, false, false, false},
        {"retired band", 0, false, true, false, false},
        {"band released from its contract", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const Integer studio = addBusiness(kStudio, 50);
        const Integer b = addBand(player);
        const Integer d = addDisc(0, b, 10);
        DiscRecord rec = disc(d);
        rec.plannedEndDate = day(c.plannedEnd);
        save(rec);
        BandRecord br = band(b);
        br.albumState = 2;
        br.retired = c.retired;
        if (c.leftLabel) br.labelId = 0;
        save(br);
        if (c.memberOut) {
            ArtistRecord a = stored<ArtistRecord>(kArtistFile, br.memberIds[1]);
            a.energy = -1;
            g().store.write(kArtistFile, a.id, a);
        }
        session(d, studio, today);

        runSchedule(today);
        const auto sessions = entriesOfType(kRecordingSession);
        EXPECT_EQ(sessions.size(), c.booksOneMore ? 2u : 1u);
        EXPECT_EQ(disc(d).tracksRecorded, 0);
        EXPECT_EQ(band(b).advancesPaid, Currency::fromUnits(c.booksOneMore ? 3750 : 0));
        if (c.booksOneMore) {
            EXPECT_EQ(sessions.back().date, day(1));
            EXPECT_EQ(disc(d).plannedEndDate, day(1));
        }
    }
}

}  // namespace
}  // namespace vm
