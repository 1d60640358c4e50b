/*
 * Tests the news inbox and the reply handlers on a headless game. The fixture adds news items and
 * schedule entries to the store, and each test reads the reader view through showNewsItem. It then
 * presses a reply button and reads the affected records back, such as schedule entries, offers,
 * tours, gigs, artists and ceremonies. Replies act on the schedule entry whose id the item carries
 * as refId. Tour-support cases share a subclass that builds a two-gig tour and the invitation that
 * goes with it.
 */
#include "game/newsreply.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "game/scenario.h"
#include "engine/schedule.h"
#include "live/tours.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// Sets the player's forename and surname, which the reader title is expected to combine into the
// possessive heading checked in the notice test.
class NewsReplyTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        g().player.forename = "Rosa";
        g().player.surname = "Keane";
    }

    // Adds an item dated on the current game date, with body "Body of " plus the headline, and
    // returns its record number. must marks an item that blocks delete and the sidebar until
    // answered. refValue carries a further id, such as the press event record.
    Long news(const std::string& headline, Byte category, Long refId = 0, bool must = false, Integer refValue = 0,
              const std::string& help = "") {
        return addNews(g(), g().gameDate, headline, "Body of " + headline, category, refId, refValue, must, help);
    }
    // Stores an entry three days ahead for the player's label. EXPECT_TRUE reports a failed add
    // without stopping the test, and ownId is read back after addScheduleEntry has filled it in.
    Long entry(Byte type, Integer band = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = addDays(g().gameDate, 3);
        e.bandId = band;
        e.labelId = g().player.labelId;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return e.ownId;
    }
    // Reads the record fresh from the store each time, so checks see the persisted read and
    // answered flags.
    NewsItem item(Long r) {
        NewsItem it;
        g().store.read(kNewsFile, r, it);
        return it;
    }

};

// With the founding item as record 1, records 2 to 5 are added and 3 is deleted, so four rows
// remain in the order 5, 4, 2, 1.
TEST_F(NewsReplyTest, InboxListsItemsNewestFirstWithoutDeletedOnes) {
    // Record 1 is the founding news of the label.
    for (int i = 2; i <= 5; ++i) news("Item " + std::to_string(i), kNewsNotice);
    // A successful delete returns to the news screen; a blocked one returns ScreenId::None, as the
    // decision test shows.
    EXPECT_EQ(deleteNewsItem(g(), 3).screen, ScreenId::frmNews);
    auto rows = newsInboxRows(g());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].record, "5");
    EXPECT_EQ(rows[1].record, "4");
    EXPECT_EQ(rows[2].record, "2");
    EXPECT_EQ(rows[3].record, "1");
    EXPECT_EQ(rows[0].read, "Unread");
    EXPECT_EQ(rows[0].message, "Item 5");
    EXPECT_EQ(rows[3].message, "New indie label founded by Alex Morrow");
    EXPECT_EQ(rows[0].date, "Thu 05/08/2004");

    // Opening an item marks it read, which empties its read column.
    showNewsItem(g(), 5);
    EXPECT_EQ(newsInboxRows(g())[0].read, "");
}

// With refId 0 there is nothing to answer, so Ok only goes back. The item is marked read but never
// answered.
TEST_F(NewsReplyTest, NoticeWithoutLinkGoesBackUnanswered) {
    Long r = news("Plain", kNewsNotice);
    ReaderView v = showNewsItem(g(), r);
    EXPECT_EQ(v.title, "Rosa Keane's News");
    EXPECT_EQ(v.text, "Body of Plain");
    EXPECT_EQ(v.buttonCount, 1);
    EXPECT_EQ(v.faces[0], ReplyFace::Ok);
    EXPECT_TRUE(v.deleteEnabled);
    EXPECT_TRUE(v.sidebarEnabled);
    EXPECT_FALSE(v.helpVisible);
    EXPECT_TRUE(replyPrimary(g(), r).next.goBack);
    EXPECT_FALSE(item(r).answered);
    EXPECT_TRUE(item(r).read);
}

// A help text made only of spaces counts as none, so the help button stays hidden.
TEST_F(NewsReplyTest, HelpButtonOnlyForARealHelpText) {
    EXPECT_FALSE(showNewsItem(g(), news("Blank help", kNewsNotice, 0, false, 0, "    ")).helpVisible);
    Long r = news("With help", kNewsNotice, 0, false, 0, "Read the contract first.");
    EXPECT_TRUE(showNewsItem(g(), r).helpVisible);
    EXPECT_EQ(newsHelpText(g(), r), "Read the contract first.");
}

// Entry type 18 links the notice to a band option decision. While unanswered, the must flag
// disables delete and the sidebar. The first Ok opens the decision and sets answered, and after
// that Ok only goes back.
TEST_F(NewsReplyTest, DecisionNoticeBlocksUntilOkThenOpensTheDecisionOnce) {
    Long e = entry(18, 1);
    Long r = news("Option ends", kNewsNotice, e, true);
    ReaderView v = showNewsItem(g(), r);
    EXPECT_FALSE(v.deleteEnabled);
    EXPECT_FALSE(v.sidebarEnabled);
    EXPECT_TRUE(deleteNewsItem(g(), r).screen == ScreenId::None);  // cannot be deleted unanswered
    EXPECT_EQ(replyPrimary(g(), r).next.screen, ScreenId::frmBandOptionDecision);
    EXPECT_TRUE(item(r).answered);
    v = showNewsItem(g(), r);
    EXPECT_TRUE(v.deleteEnabled);
    EXPECT_TRUE(replyPrimary(g(), r).next.goBack);
}

// Entry type 26 routes Ok to the distributor choice and marks the item answered.
TEST_F(NewsReplyTest, DistributorNoticeOpensTheDistributorChoice) {
    Long e = entry(26, 1);
    Long r = news("Distributor needed", kNewsNotice, e, true);
    EXPECT_EQ(replyPrimary(g(), r).next.screen, ScreenId::frmChooseDistributor);
    EXPECT_TRUE(item(r).answered);
}

// A type 1 offer for staff 7 in role 3. Yes appends a type 2 entry copying staff and role, dated
// on the current game date for the player's label.
TEST_F(NewsReplyTest, YesToAStaffOfferStartsTheRoleTodayOnlyOnce) {
    ScheduleEntry offer;
    offer.entryType = 1;
    offer.date = g().gameDate;
    offer.staffId = 7;
    offer.role = 3;
    ASSERT_TRUE(addScheduleEntry(g(), offer));
    Long r = news("Finalise the deal?", kNewsQuestion, offer.ownId);
    ReaderView v = showNewsItem(g(), r);
    EXPECT_EQ(v.buttonCount, 2);
    EXPECT_TRUE(v.enabled[1]);
    EXPECT_TRUE(replyPrimary(g(), r).next.goBack);
    // Index 0 is the offer itself, so index 1 is the entry the reply added.
    auto es = records<ScheduleEntry>(kScheduleFile);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[1].entryType, 2);
    EXPECT_EQ(es[1].staffId, 7);
    EXPECT_EQ(es[1].role, 3);
    EXPECT_EQ(es[1].labelId, g().player.labelId);
    EXPECT_EQ(es[1].date, g().gameDate);

    // Opened again: Yes still enabled, No disabled; Yes repeats nothing.
    v = showNewsItem(g(), r);
    EXPECT_TRUE(v.enabled[0]);
    EXPECT_FALSE(v.enabled[1]);
    replyPrimary(g(), r);
    EXPECT_EQ(records<ScheduleEntry>(kScheduleFile).size(), 2u);
}

// A type 4 entry tied to offer 1 for band 1. Yes appends a type 5 entry with the same band and
// offer, for the player's label and dated today. The must flag keeps the sidebar off until then.
TEST_F(NewsReplyTest, YesToABandDealCompletesTheSigningInTheNextTurn) {
    BandRecord band;
    band.id = 1;
    g().store.write(kBandFile, 1, band);
    ContractOffer offer;
    offer.id = 1;
    offer.labelId = g().player.labelId;
    offer.bandId = 1;
    g().store.write(kOfferFile, 1, offer);
    ScheduleEntry e;
    e.entryType = 4;
    e.date = g().gameDate;
    e.bandId = 1;
    e.offerId = 1;
    ASSERT_TRUE(addScheduleEntry(g(), e));
    Long r = news("Confirm the deal?", kNewsQuestion, e.ownId, true);
    EXPECT_FALSE(showNewsItem(g(), r).sidebarEnabled);
    EXPECT_TRUE(replyPrimary(g(), r).next.goBack);
    EXPECT_TRUE(item(r).answered);
    auto es = records<ScheduleEntry>(kScheduleFile);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[1].entryType, 5);
    EXPECT_EQ(es[1].bandId, 1);
    EXPECT_EQ(es[1].labelId, g().player.labelId);
    EXPECT_EQ(es[1].offerId, 1);
    EXPECT_EQ(es[1].date, g().gameDate);
}

// No voids the player's offer and also the rival label's offer to the same band, setting each
// bandId to -1. It then appends a fresh type 4 entry for the band with labelId 0 and posts a news
// item about the failed deal.
TEST_F(NewsReplyTest, NoToABandDealVoidsTheOfferAndTellsThePlayer) {
    BandRecord band;
    band.id = 1;
    band.name = "The Lantern Drift";
    g().store.write(kBandFile, 1, band);
    ContractOffer offer;
    offer.id = 1;
    offer.labelId = g().player.labelId;
    offer.bandId = 1;
    g().store.write(kOfferFile, 1, offer);
    ContractOffer rival = offer;  // another label's open offer to the same band
    rival.id = 2;
    rival.labelId = 77;
    g().store.write(kOfferFile, 2, rival);
    ScheduleEntry e;
    e.entryType = 4;
    e.date = g().gameDate;
    e.bandId = 1;
    e.offerId = 1;
    ASSERT_TRUE(addScheduleEntry(g(), e));
    Long r = news("Confirm the deal?", kNewsQuestion, e.ownId, true);
    showNewsItem(g(), r);

    EXPECT_TRUE(replySecondary(g(), r).next.goBack);
    EXPECT_TRUE(item(r).answered);
    g().store.read(kOfferFile, 1, offer);
    EXPECT_EQ(offer.bandId, -1);
    g().store.read(kOfferFile, 2, rival);
    EXPECT_EQ(rival.bandId, -1);
    auto es = records<ScheduleEntry>(kScheduleFile);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[1].entryType, 4);
    EXPECT_EQ(es[1].labelId, 0);
    EXPECT_EQ(es[1].bandId, 1);
    // nextRecord minus one is the last news record written, here the one the No reply posted.
    NewsItem told = item(nextRecord(g(), kNewsFile) - 1);
    EXPECT_EQ(told.headline.str(), "The Lantern Drift deal falls through.");
    EXPECT_EQ(told.text.str(), "The Lantern Drift's proposed move to Quiet Harbour Records has fallen through after the "
                               "label cancelled the deal.");
    EXPECT_EQ(told.date, g().gameDate) << "never dated after the game date";
}

// Event 1 holds three response texts, and refValue 1 points the press item at it. The loop presses
// each button in turn and expects the posted item to carry the response of the same index.
TEST_F(NewsReplyTest, PressResponsesAnswerOnceWithTheChosenText) {
    EventRecord ev;
    ev.id = 1;
    ev.responses[0] = "We stand by them.";
    ev.responses[1] = "We are appalled.";
    ev.responses[2] = "No comment at this time.";
    g().store.write(kEventFile, 1, ev);
    Long stage = entry(12);
    // Each pass adds a new press item but reuses the same stage entry and event record.
    for (int choice = 0; choice < 3; ++choice) {
        Long r = news("Scandal", kNewsPress, stage, false, 1);
        ReaderView v = showNewsItem(g(), r);
        EXPECT_EQ(v.buttonCount, 3);
        EXPECT_EQ(v.faces[2], ReplyFace::NoComment);
        EXPECT_TRUE(v.enabled[2]);
        if (choice == 0) replyPrimary(g(), r);
        if (choice == 1) replySecondary(g(), r);
        if (choice == 2) replyThird(g(), r);
        Long told = nextRecord(g(), kNewsFile) - 1;
        EXPECT_EQ(item(told).headline.str(), "Quiet Harbour Records boss responds to media");
        EXPECT_EQ(item(told).text.str(), ev.responses[static_cast<std::size_t>(choice)].str());
        EXPECT_TRUE(item(r).answered);
        // After an answer only the first button remains enabled. Pressing it must post nothing, so
        // the last news record stays the same.
        v = showNewsItem(g(), r);
        EXPECT_TRUE(v.enabled[0]);
        EXPECT_FALSE(v.enabled[1]);
        EXPECT_FALSE(v.enabled[2]);
        replyPrimary(g(), r);
        EXPECT_EQ(nextRecord(g(), kNewsFile) - 1, told);  // no second response
    }
}

// Each makeTour call overwrites band, tour 1 and gig records 1 and 2. The schedule entries and
// news items it adds pile up, and item_ always points at the newest question.
class TourSupportTest : public NewsReplyTest {
protected:
    // A tour of two gigs with the headliner and one support act, and the
    // question inviting band 33 to support it.
    void makeTour(Byte actCount, Date lastGig) {
        // Bands 20 and 21 sit on every bill, and band 33 is the one invited to support.
        for (Integer n : {20, 21, 33}) {
            BandRecord b;
            b.id = n;
            b.name = n == 33 ? "Tin Kestrel" : "Act";
            b.memberCount = 2;
            g().store.write(kBandFile, n, b);
        }
        TourRecord t;
        t.id = 1;
        t.gigCount = 2;
        t.gigIds[0] = 1;
        t.gigIds[1] = 2;
        t.actCount = actCount;
        t.headlineBandId = 20;
        g().store.write(kTourFile, 1, t);
        for (Long n = 1; n <= 2; ++n) {
            GigRecord gig;
            gig.id = n;
            gig.tourId = 1;
            gig.bandIds[0] = 20;
            gig.bandIds[1] = 21;
            // Gig 1 falls on the current game date and gig 2 on lastGig, so lastGig decides
            // whether the tour is still to come, under way or over.
            gig.date = n == 1 ? g().gameDate : lastGig;
            g().store.write(kGigFile, n, gig);
        }
        ScheduleEntry e;
        e.entryType = 19;
        e.date = g().gameDate;
        e.bandId = 33;
        e.refId = 1;
        ASSERT_TRUE(addScheduleEntry(g(), e));
        item_ = news("Support slot?", kNewsQuestion, e.ownId);
    }
    Long item_ = 0;
};

// With actCount 1, Yes puts band 33 in slot 2 behind 20 and 21 on both gigs and raises actCount to
// 2. An empty notice means the invitation was accepted.
TEST_F(TourSupportTest, YesPutsTheBandAfterTheActsOnEveryGig) {
    makeTour(1, addDays(g().gameDate, 10));
    ReplyResult res = replyPrimary(g(), item_);
    EXPECT_TRUE(res.notice.empty());
    TourRecord t;
    g().store.read(kTourFile, 1, t);
    EXPECT_EQ(t.actCount, 2);
    for (Long n = 1; n <= 2; ++n) {
        GigRecord gig;
        g().store.read(kGigFile, n, gig);
        EXPECT_EQ(gig.bandIds[2], 33);
        EXPECT_EQ(gig.bandIds[1], 21);
    }
}

// Three refusals in turn: a full bill with actCount 5, a last gig before the game date, and a
// cancelled tour. Each returns a notice and leaves actCount unchanged.
TEST_F(TourSupportTest, AFullBillAFinishedTourOrACancelledOneTakesNobody) {
    makeTour(5, addDays(g().gameDate, 10));
    EXPECT_FALSE(replyPrimary(g(), item_).notice.empty());
    TourRecord t;
    g().store.read(kTourFile, 1, t);
    EXPECT_EQ(t.actCount, 5);

    // Moving the date 30 days on puts the last gig five days in the past.
    g().gameDate = addDays(g().gameDate, 30);
    makeTour(1, addDays(g().gameDate, -5));
    EXPECT_FALSE(replyPrimary(g(), item_).notice.empty());
    g().store.read(kTourFile, 1, t);
    EXPECT_EQ(t.actCount, 1);

    // Cancelled while the question waited (its headliner retired): no headliner, empty bills.
    makeTour(1, addDays(g().gameDate, 10));
    // cancelTour works on the tour in g().buf.tour, so the tour is loaded there first. After
    // cancelling, the gigs' support slots read 0.
    g().store.read(kTourFile, 1, g().buf.tour);
    cancelTour(g());
    EXPECT_EQ(replyPrimary(g(), item_).notice,
              "The tour has been cancelled, so the invitation can no longer be accepted.");
    for (Long n = 1; n <= 2; ++n) {
        GigRecord gig;
        g().store.read(kGigFile, n, gig);
        EXPECT_EQ(gig.bandIds[1], 0);
    }
}

// A Yes on a tour under way: the gig played keeps the bill it was played
// with, though an act of it (22) has retired since and left the bill of the
// gig to come; the band joins that gig only, in its first free support
// place. A day of the past tour it was busy on does not stand in its way.
TEST_F(TourSupportTest, AYesOnATourUnderWayLeavesThePlayedGigAsItWas) {
    // Band 22 is retired and sits in slot 2 of gig 1, which was played three days ago with a score
    // of 71. Yes must leave that gig unchanged and put band 33 in the first free slot of gig 2,
    // which is slot 2.
    g().gameDate = addDays(g().gameDate, 30);
    BandRecord gone;
    gone.id = 22;
    gone.name = "Pale Vane";
    gone.retired = true;
    g().store.write(kBandFile, 22, gone);
    // The second pass also books band 33 a recording session on the day of the played gig. That
    // day must not block the Yes, because the gig is already over.
    for (const bool busyThen : {false, true}) {
        SCOPED_TRACE(busyThen);
        makeTour(1, addDays(g().gameDate, 10));
        GigRecord played;
        g().store.read(kGigFile, 1, played);
        played.date = addDays(g().gameDate, -3);
        played.bandIds[2] = 22;
        played.actScores[2] = 71;
        g().store.write(kGigFile, 1, played);
        if (busyThen) {  // the band's own recording session on the day of the gig played
            ScheduleEntry busy;
            busy.entryType = kRecordingSession;
            busy.date = played.date;
            busy.bandId = 33;
            ASSERT_TRUE(addScheduleEntry(g(), busy));
        }

        const ReplyResult res = replyPrimary(g(), item_);
        EXPECT_TRUE(res.notice.empty()) << res.notice;
        GigRecord after;
        g().store.read(kGigFile, 1, after);
        EXPECT_EQ(after.bandIds, played.bandIds);
        EXPECT_EQ(after.actScores[2], 71);
        g().store.read(kGigFile, 2, after);
        EXPECT_EQ(after.bandIds[1], 21);
        EXPECT_EQ(after.bandIds[2], 33);
        EXPECT_EQ(after.bandIds[3], 0);
        TourRecord t;
        g().store.read(kTourFile, 1, t);
        EXPECT_EQ(t.actCount, 2);
    }
}

// The question may wait while the band is booked elsewhere or retires: a
// late Yes is refused, and the band stands on one bill a day.
TEST_F(TourSupportTest, ALateYesToABandNoLongerFreeTakesNobody) {
    // Band 33 headlines its own tour with gig 3 on day10. Gig-day entries for bands 33 and 20 make
    // that day busy.
    const Date day10 = addDays(g().gameDate, 10);
    // The band's own gig on the tour's last day.
    TourRecord own;
    own.id = 2;
    own.headlineBandId = 33;
    own.gigCount = 1;
    own.gigIds[0] = 3;
    g().store.write(kTourFile, 2, own);
    GigRecord gig;
    gig.id = 3;
    gig.tourId = 2;
    gig.bandIds[0] = 33;
    gig.date = day10;
    g().store.write(kGigFile, 3, gig);
    ScheduleEntry e;
    e.entryType = kGigDay;
    e.date = day10;
    e.bandId = 33;
    e.refId = 3;
    ASSERT_TRUE(addScheduleEntry(g(), e));
    e.bandId = 20;
    e.refId = 2;
    ASSERT_TRUE(addScheduleEntry(g(), e));

    struct Case {
        const char* what;
        bool retired;
        Date lastGig;
    };
    // In the first case the invited tour ends on day10, where band 33 already has a gig. In the
    // second case the band is retired. Both must return the same refusal and add the band to no
    // bill.
    for (const Case& c : {Case{"booked elsewhere", false, day10}, Case{"retired", true, addDays(g().gameDate, 5)}}) {
        SCOPED_TRACE(c.what);
        makeTour(1, c.lastGig);
        BandRecord b;
        g().store.read(kBandFile, 33, b);
        b.retired = c.retired;
        g().store.write(kBandFile, 33, b);
        const ReplyResult res = replyPrimary(g(), item_);
        EXPECT_EQ(res.notice,
                  "Tin Kestrel are no longer free on every day of the tour, so the invitation can no longer be accepted.");
        TourRecord t;
        g().store.read(kTourFile, 1, t);
        EXPECT_EQ(t.actCount, 1);
        for (Long n = 1; n <= 2; ++n) {
            GigRecord played;
            g().store.read(kGigFile, n, played);
            EXPECT_EQ(played.bandIds[2], 0);
        }
    }
    // day10 must have no bill conflicts. The streamed front() runs only when the check fails, so
    // the list is not empty when it is read.
    EXPECT_TRUE(checkBillsOfDay(g(), day10).empty()) << checkBillsOfDay(g(), day10).front();
}

// Yes to a type 9 entry sets the artist's lookId to 4 and clears imageChangeAllowed. Yes to a type
// 21 invitation sets the ceremony's attending flag.
TEST_F(NewsReplyTest, YesToAnImageReportAndACeremonyInvitation) {
    ArtistRecord a;
    a.id = 1;
    a.imageChangeAllowed = true;
    g().store.write(kArtistFile, 1, a);
    LookRecord look;
    look.id = 4;
    g().store.write(kLookFile, 4, look);
    ScheduleEntry e;
    e.entryType = 9;
    e.date = g().gameDate;
    e.artistId = 1;
    e.lookId = 4;
    ASSERT_TRUE(addScheduleEntry(g(), e));
    replyPrimary(g(), news("New look?", kNewsQuestion, e.ownId));
    g().store.read(kArtistFile, 1, a);
    EXPECT_EQ(a.lookId, 4);
    EXPECT_FALSE(a.imageChangeAllowed);

    CeremonyRecord c;
    c.id = 1;
    g().store.write(kCeremonyFile, 1, c);
    ScheduleEntry inv;
    inv.entryType = 21;
    inv.date = g().gameDate;
    inv.ceremonyId = 1;
    ASSERT_TRUE(addScheduleEntry(g(), inv));
    replyPrimary(g(), news("Attend?", kNewsQuestion, inv.ownId));
    g().store.read(kCeremonyFile, 1, c);
    EXPECT_TRUE(c.attending);
}

// Category 9 is none of the kinds used above, and it still shows a single Ok that goes back.
TEST_F(NewsReplyTest, AnUnknownKindReadsAsANotice) {
    Long r = news("Odd", 9);
    ReaderView v = showNewsItem(g(), r);
    EXPECT_EQ(v.buttonCount, 1);
    EXPECT_EQ(v.faces[0], ReplyFace::Ok);
    EXPECT_TRUE(replyPrimary(g(), r).next.goBack);
}

}  // namespace
}  // namespace vm
