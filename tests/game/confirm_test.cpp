/*
 * Tests the confirmation dialog that sits between a booking or action screen and its effect.
 * confirmView builds the title and question from the criteria in ConfirmParams and the game's
 * buffers, confirmAccept carries the action out and names the next screen, and confirmCancel backs
 * out. The fixture fills the band, venue and tour buffers and the tour and gig files that these
 * texts read from. Several tests check that a refused booking leaves the tour, gig and schedule
 * files as they were and returns to the date chooser with a notice giving the reason.
 */
#include "game/confirm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/dispatch.h"
#include "game/driver.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class ConfirmTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        // Every dialog text names the band and the venue from the game's buffers, so both names
        // are set once here before any test builds a view.
        g().buf.band.name = "Copper Tide";
        g().buf.venue.name = "The Alder Rooms";
    }
    // A tour of n gigs, a week apart from 10 September 2004.
    void makeTour(int n, Byte acts = 0) {
        // Writes gig records 1 to n and tour record 1, then copies the tour into the buffer so the
        // file and the buffer agree; three gigs fall on 10, 17 and 24 September. Calling it again
        // with fewer gigs rewrites the tour with a smaller gigCount, and the leftover gig records
        // stay in the file but are no longer listed.
        TourRecord t;
        t.id = 1;
        t.gigCount = static_cast<Byte>(n);
        t.actCount = acts;
        // Content 0, hospitality 4 and accommodation 2 are the codes the tour summary below
        // expects to read as Extravagant, None and Upmarket.
        t.content = 0;
        t.hospitality = 4;
        t.accommodation = 2;
        for (int i = 0; i < n; ++i) {
            GigRecord gig;
            gig.id = i + 1;
            gig.tourId = 1;
            gig.date = addDays(dateSerial(2004, 9, 10), 7 * i);
            g().store.write(kGigFile, i + 1, gig);
            // gigIds is indexed from zero while gig records start at 1, so slot i holds record i +
            // 1.
            t.gigIds[static_cast<std::size_t>(i)] = i + 1;
        }
        g().store.write(kTourFile, 1, t);
        g().buf.tour = t;
    }
};

TEST_F(ConfirmTest, TitlesAndQuestions) {
    ConfirmParams p;
    p.criteria = kConfirmGigDate;
    // 10 September 2004 falls on a Friday, which the question spells out before the numeric date.
    p.datDate = dateSerial(2004, 9, 10);
    ConfirmView v = confirmView(g(), p);
    EXPECT_EQ(v.title, "Confirm Gig Date");
    EXPECT_EQ(v.text, "Are you sure you want Copper Tide to play The Alder Rooms on Friday 10/09/2004?");

    // One gig gives the singular wording with no date range; three gigs add the span from the
    // first gig's date to the last, 10 to 24 September.
    makeTour(1);
    p.criteria = kConfirmFinaliseTour;
    EXPECT_EQ(confirmView(g(), p).text, "You have booked Copper Tide to play 1 gig. Finalise the tour?");
    makeTour(3);
    EXPECT_EQ(confirmView(g(), p).text,
              "You have booked Copper Tide to play 3 gigs between 10/09/2004 and 24/09/2004. Finalise the tour?");

    p.criteria = kConfirmTourSummary;
    makeTour(1);
    EXPECT_EQ(confirmView(g(), p).text,
              "Tour Length : 1 gig on 10/09/2004.\nSupport Acts : None\nShow Content : Extravagant\n"
              "Hospitality : None\nAccommodation : Upmarket\n\nFinalise the Tour?");
    // Two support acts replace None with the act count, and two gigs a week apart give the range
    // 10 to 17 September.
    makeTour(2, 2);
    EXPECT_NE(confirmView(g(), p).text.find("2 gigs between 10/09/2004 and 17/09/2004.\nSupport Acts : 2\n"),
              std::string::npos);

    // A full tour is only a notice: the dialog shows an OK picture and no Cancel, and accepting it
    // returns to the venue list.
    p.criteria = kConfirmTourFull;
    v = confirmView(g(), p);
    EXPECT_EQ(v.title, "Can't Add Gig");
    EXPECT_TRUE(v.okPicture);
    EXPECT_FALSE(v.cancelVisible);
    EXPECT_EQ(confirmAccept(g(), p).next.screen, ScreenId::frmVenueBrowse);
}

// The sponsor's offer states what it pays: every gig the same amount, and in
// total that amount on each of the tour's gigs, in pounds and in another
// currency alike. A level-32 product pays 2,547 a gig.
TEST_F(ConfirmTest, ASponsorsTotalIsItsPaymentPerGigOnEveryGig) {
    g().buf.product.name = "Brightwater Cola";
    g().buf.product.level = 32;
    ConfirmParams p;
    p.criteria = kConfirmSponsor;
    struct Case {
        int gigs;
        const char* pounds;   // total, per gig at rate 1
        const char* dollars;  // the same at rate 1.77
    };
    // The pound total is the per-gig payment times the gigs, for example 39 × 2,547 = 99,333. The
    // dollar total is the rounded per-gig figure times the gigs, 40 × 4,508 = 180,320, not 101,880
    // × 1.77, which would round to 180,328.
    for (Case c : {Case{1, "\xC2\xA3" "2,547 (\xC2\xA3" "2,547", "$4,508 ($4,508"},
                   Case{2, "\xC2\xA3" "5,094 (\xC2\xA3" "2,547", "$9,016 ($4,508"},
                   Case{10, "\xC2\xA3" "25,470 (\xC2\xA3" "2,547", "$45,080 ($4,508"},
                   Case{39, "\xC2\xA3" "99,333 (\xC2\xA3" "2,547", "$175,812 ($4,508"},
                   Case{40, "\xC2\xA3" "101,880 (\xC2\xA3" "2,547", "$180,320 ($4,508"}}) {
        makeTour(c.gigs);
        g().prefs.currencySymbol = "\xA3";  // the pound, as stored
        g().prefs.exchangeRate = 1.0f;
        EXPECT_EQ(confirmView(g(), p).text, std::string("You have chosen Brightwater Cola to sponsor Copper Tide's tour, "
                                                        "they are willing to pay ") +
                                                c.pounds + " per gig) for this, finalise?")
            << c.gigs;
        g().prefs.currencySymbol = "$";
        g().prefs.exchangeRate = 1.77f;
        // sponsorText is called directly with the per-gig amount, so the search checks only the
        // converted per-gig and total figures for this tour length.
        EXPECT_NE(sponsorText(g(), 2547).find(std::string("pay ") + c.dollars + " per gig)"), std::string::npos)
            << c.gigs << ": " << sponsorText(g(), 2547);
    }
}

TEST_F(ConfirmTest, ATourWithoutGigsIsDescribedWithoutReadingAGig) {
    // With gigCount 0 there is no first gig to take a date from, so the summary gives its own
    // sentence instead.
    makeTour(0);
    ConfirmParams p;
    p.criteria = kConfirmTourSummary;
    EXPECT_EQ(confirmView(g(), p).text, "This tour has no gigs yet.");
    p.criteria = kConfirmSuggestedTour;
    EXPECT_NE(confirmView(g(), p).text.find("following 0 gigs"), std::string::npos);
}

TEST_F(ConfirmTest, TheSuggestedTourListsEachGigOnALine) {
    makeTour(2);
    // City 1 of the headless world is what appears as London, England after each gig's date and
    // venue name.
    g().buf.venue.cityId = 1;
    ConfirmParams p;
    p.criteria = kConfirmSuggestedTour;
    const std::string text = confirmView(g(), p).text;
    // Only the text from the list marker on is compared, leaving the lead-in wording free; each
    // gig gets its own line with a day, short month and year.
    EXPECT_EQ(text.substr(text.find(":-\n")),
              ":-\n\n- 10 Sep 2004 - The Alder Rooms (London, England)\n- 17 Sep 2004 - The Alder Rooms (London, England)"
              "\n\nDo you want to confirm the tour?");
}

TEST_F(ConfirmTest, AGigDateThatCannotBeBookedIsNotTakenAsBooked) {
    makeTour(1);
    // The day already lists the most entries a day can hold.
    ScheduleEntry filler;
    filler.entryType = kImageReport;
    filler.date = dateSerial(2004, 9, 20);
    // DaySchedule::kSlots entries fill the 20th, and addScheduleEntries must report every one of
    // them stored, so the gig has no slot left on that day.
    std::vector<ScheduleEntry> full(DaySchedule::kSlots, filler);
    ASSERT_EQ(addScheduleEntries(g(), full), full.size());
    ConfirmParams p;
    p.criteria = kConfirmGigDate;
    p.datDate = dateSerial(2004, 9, 20);
    p.gap = 3;
    ConfirmResult r = confirmAccept(g(), p);
    EXPECT_EQ(p.gap, 2);  // lowered by one on every Confirm
    // The gig was not added to the tour, so the player is told and chooses again.
    EXPECT_FALSE(r.notice.empty());
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseDate);

    // A day before the game date is also refused with a notice, and with gap starting at 0 the
    // decrement leaves it at 0 rather than going below zero.
    p.datDate = addDays(g().gameDate, -1);
    p.gap = 0;
    r = confirmAccept(g(), p);
    EXPECT_EQ(p.gap, 0);
    EXPECT_FALSE(r.notice.empty());
}

TEST_F(ConfirmTest, ImageAnalysisPostsNewsAndAReportInAWeek) {
    g().buf.artist.id = 9;
    g().buf.artist.forename = "Ines";
    g().buf.artist.surname = "Varga";
    ConfirmParams p;
    p.criteria = kConfirmImageAnalysis;
    // The news record number is taken before accepting, so the read below finds the item this
    // confirm posts, whatever news the headless world already holds.
    const Long newsAt = nextRecord(g(), kNewsFile);
    EXPECT_EQ(confirmView(g(), p).text,
              "Are you sure you want your marketing department to analyse Ines Varga's image?");
    EXPECT_EQ(confirmAccept(g(), p).next.screen, ScreenId::frmArtistDetails);
    NewsItem it;
    g().store.read(kNewsFile, newsAt, it);
    EXPECT_EQ(it.headline.str(), "Marketing Department to work on Ines Varga's image");
    ScheduleEntry e;
    // The schedule file starts empty in this test, so the report entry lands in record 1; its type
    // 9 and a date seven days after the game date are what the test name calls a report in a week.
    g().store.read(kScheduleFile, 1, e);
    EXPECT_EQ(e.entryType, 9);
    EXPECT_EQ(e.artistId, 9);
    EXPECT_EQ(e.labelId, g().player.labelId);
    EXPECT_EQ(e.date, addDays(g().gameDate, 7));
}

TEST_F(ConfirmTest, PromotionBooksThePendingAppearanceOnlyOnConfirm) {
    ScheduleEntry pending;
    // The pending entry has a record but no day; Cancel must leave the day empty, and Accept must
    // file this same record rather than write a new one.
    pending.entryType = 17;
    pending.bandId = 1;
    pending.appearanceKind = 1;
    g().store.write(kScheduleFile, 1, pending);  // written by the outlet screen, in no day yet
    g().buf.media.name = "Night Owl Radio";
    ConfirmParams p;
    p.criteria = kConfirmPromotion;
    p.datDate = dateSerial(2004, 9, 15);
    EXPECT_EQ(confirmView(g(), p).text,
              "You have selected Copper Tide to perform live on Night Owl Radio on 15/09/2004. Confirm?");
    EXPECT_EQ(confirmCancel(g(), p).next.screen, ScreenId::frmChooseDate);
    // Reading the day's schedule after Cancel shows that nothing was filed on the 15th.
    readDaySchedule(g(), p.datDate);
    EXPECT_EQ(dayEntryCount(g().buf.daySchedule), 0);

    EXPECT_EQ(confirmAccept(g(), p).next.screen, ScreenId::frmMediaBrowse);
    EXPECT_EQ(nextRecord(g(), kScheduleFile), 2);  // the pending entry kept its record
    readDaySchedule(g(), p.datDate);
    EXPECT_EQ(dayEntryCount(g().buf.daySchedule), 1);
}

// A gig or an appearance the schedule cannot file is refused with the
// reason, back on the date chooser, and nothing is booked.
TEST_F(ConfirmTest, ABookingTheScheduleCannotFileIsRefusedWithTheReason) {
    // With the fixture's years-ahead setting, the last plannable day is 31 December 2014, the date
    // named in pastLast; one day later is refused before any gig is written.
    const Date last = dateSerial(2004 + kScheduleYearsAhead, 12, 31);
    const std::string pastLast = "nothing can be booked after Wednesday 31 December 2014";
    makeTour(1);
    ConfirmParams p;
    p.criteria = kConfirmGigDate;
    p.datDate = addDays(last, 1);
    ConfirmResult r = confirmAccept(g(), p);
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseDate);
    // rfind from position 0 checks only that the notice starts with this prefix, so the reason may
    // continue after it.
    EXPECT_EQ(r.notice.rfind("The gig could not be arranged: " + pastLast, 0), 0u) << r.notice;
    TourRecord t;
    g().store.read(kTourFile, 1, t);
    EXPECT_EQ(t.gigCount, 1);
    // nextRecord still at 2 means no gig record was written past the one makeTour made.
    EXPECT_EQ(nextRecord(g(), kGigFile), 2);

    // The day before the last is full.
    ScheduleEntry filler;
    filler.entryType = kImageReport;
    filler.date = addDays(last, -1);
    // Filling the day before the last lets one run show both refusals: a date past the last day,
    // and a full day inside the range.
    std::vector<ScheduleEntry> full(DaySchedule::kSlots, filler);
    ASSERT_EQ(addScheduleEntries(g(), full), full.size());
    ScheduleEntry pending;
    pending.entryType = 17;
    pending.bandId = 1;
    // The pending appearance takes whatever record number comes next, so the final checks compare
    // against pendingNo rather than a fixed number.
    const std::int32_t pendingNo = nextRecord(g(), kScheduleFile);
    g().store.write(kScheduleFile, pendingNo, pending);  // written by the outlet screen, in no day yet
    // A gig on the full day is refused naming it.
    p.datDate = addDays(last, -1);
    r = confirmAccept(g(), p);
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseDate);
    EXPECT_EQ(r.notice, fullDayRefusal("The gig", p.datDate));
    g().store.read(kTourFile, 1, t);
    EXPECT_EQ(t.gigCount, 1);
    p.datDate = addDays(last, 1);
    p.criteria = kConfirmPromotion;
    r = confirmAccept(g(), p);
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseDate);
    EXPECT_EQ(r.notice.rfind("The appearance could not be arranged: " + pastLast, 0), 0u) << r.notice;
    p.datDate = addDays(last, -1);
    r = confirmAccept(g(), p);
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseDate);
    EXPECT_EQ(r.notice, fullDayRefusal("The appearance", p.datDate));
    g().store.read(kScheduleFile, pendingNo, pending);
    // The refused appearances leave the pending entry with no date, so it is still unfiled.
    EXPECT_FALSE(isDateSet(pending.date));

    // On the last day itself the appearance is filed.
    p.datDate = last;
    r = confirmAccept(g(), p);
    EXPECT_EQ(r.next.screen, ScreenId::frmMediaBrowse) << r.notice;
    readDaySchedule(g(), last);
    ASSERT_EQ(dayEntryCount(g().buf.daySchedule), 1);
    EXPECT_EQ(g().buf.daySchedule.entryIds[0], pendingNo);
}

TEST_F(ConfirmTest, TwoBSidesFillTheSecondThenTheThirdTrack) {
    DiscRecord single;
    single.id = 1;
    // The single starts with its A-side in track 0 and the other tracks empty, so the two B-sides
    // should fill tracks 1 and then 2.
    single.songIds[0] = 10;
    g().store.write(kDiscFile, 1, single);
    ConfirmParams p;
    p.criteria = kConfirmBSide;
    g().buf.song.id = 11;
    EXPECT_EQ(confirmAccept(g(), p).next.screen, ScreenId::frmSongBrowse);
    g().buf.song.id = 12;
    ConfirmResult r = confirmAccept(g(), p);
    // The first B-side returns to the song list; the second moves on to choosing a studio with
    // criteria 0.
    EXPECT_EQ(r.next.screen, ScreenId::frmChooseStudio);
    EXPECT_EQ(r.next.criteria, 0);
    g().store.read(kDiscFile, 1, single);
    EXPECT_EQ(single.songIds[1], 11);
    EXPECT_EQ(single.songIds[2], 12);
}

TEST_F(ConfirmTest, DeletingASavedGameClearsTheSlotAndReturnsToTheSaveScreen) {
    // Slot 4 is marked used and its two save files are created, one the size of a SaveSlotRecord
    // and one empty, so deletion can be seen to clear the flag and both files.
    g().prefs.slotUsed[4] = -1;
    savePreferences(g());
    writeWholeFile(g().folders.writable("svar.sg4"), std::vector<unsigned char>(SaveSlotRecord::kLength));
    writeWholeFile(g().folders.writable("band.sg4"), {});
    ConfirmParams p;
    p.criteria = kConfirmDeleteSave;
    p.slot = 4;
    // Cancel also returns to the save screen, but it leaves the files in place.
    EXPECT_TRUE(confirmCancel(g(), p).showSaveGame);
    EXPECT_TRUE(std::filesystem::exists(g().folders.writable("band.sg4")));
    EXPECT_TRUE(confirmAccept(g(), p).showSaveGame);
    EXPECT_EQ(g().prefs.slotUsed[4], 0);
    EXPECT_FALSE(std::filesystem::exists(g().folders.writable("band.sg4")));
    EXPECT_FALSE(std::filesystem::exists(g().folders.writable("svar.sg4")));
}

}  // namespace
}  // namespace vm
