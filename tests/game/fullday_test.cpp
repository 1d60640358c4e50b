// Work the player orders whose day is already full: nothing is promised,
// nothing changes, and the player is told why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/confirm.h"
#include "game/menus.h"
#include "game/newsreply.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"
#include "talent/shortlist.h"

namespace vm {
namespace {

class FullDayTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        BandRecord band;
        band.id = 1;
        band.name = "The Lantern Drift";
        g().store.write(kBandFile, 1, band);
        g().buf.band = band;
        g().buf.staff.id = 3;
        g().buf.artist.id = 9;
        g().buf.artist.forename = "Ines";
        g().buf.artist.surname = "Varga";
        ContractOffer offer;
        offer.id = 1;
        offer.labelId = g().player.labelId;
        offer.bandId = 1;
        g().store.write(kOfferFile, 1, offer);
        // The questions the player answers, filed before the days fill up.
        question(1, 0);
        question(4, 1);
    }

    Long question(Byte type, Long offerId) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = g().gameDate;
        e.staffId = 7;
        e.bandId = 1;
        e.offerId = offerId;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return addNews(g(), g().gameDate, "Finalise the deal?", "Body", kNewsQuestion, e.ownId, 0, true, "");
    }

    // Every day of the coming week lists the most entries a day holds.
    void fillTheWeek() {
        DaySchedule full;
        for (int i = 0; i < DaySchedule::kSlots; ++i) full.entryIds[static_cast<std::size_t>(i)] = 1;
        full.count = DaySchedule::kSlots;
        openYearFile(g(), 2004);
        for (int d = 0; d <= 7; ++d) g().store.write(kYearFile, dayOfYear(addDays(g().gameDate, d)), full);
    }

    bool answered(Long r) {
        NewsItem it;
        g().store.read(kNewsFile, r, it);
        return it.answered;
    }
};

TEST_F(FullDayTest, EveryOrderRefusedByAFullDayTellsThePlayerAndChangesNothing) {
    fillTheWeek();
    const Long staffQuestion = 2, dealQuestion = 3;  // record 1 is the founding news
    const Long entries = nextRecord(g(), kScheduleFile);
    const Long news = nextRecord(g(), kNewsFile);
    std::string caption = "Shortlist Band";

    struct Case {
        const char* what;
        std::function<std::string()> order;
    };
    const Case cases[] = {
        {"scout report", [&] {
             const MenuAction a = getScoutReport(g(), caption);
             EXPECT_FALSE(a.done);
             return a.refusal;
         }},
        {"ending a staff contract", [&] {
             const MenuAction a = terminateStaffContract(g());
             EXPECT_FALSE(a.done);
             return a.refusal;
         }},
        {"Yes to a staff offer", [&] { return replyPrimary(g(), staffQuestion).notice; }},
        {"cancelling a band's deal", [&] { return replySecondary(g(), dealQuestion).notice; }},
        {"image analysis", [&] {
             ConfirmParams p;
             p.criteria = kConfirmImageAnalysis;
             return confirmAccept(g(), p).notice;
         }},
    };
    for (const Case& c : cases) {
        const std::string told = c.order();
        EXPECT_NE(told.find("is full"), std::string::npos) << c.what << ": " << told;
        EXPECT_EQ(nextRecord(g(), kScheduleFile), entries) << c.what;
        EXPECT_EQ(nextRecord(g(), kNewsFile), news) << c.what;  // no "will be done" notice, no deal news
    }
    EXPECT_EQ(caption, "Shortlist Band");
    EXPECT_FALSE(isOnShortlist(g()));
    // The questions stay open to be answered again, the deal stands.
    EXPECT_FALSE(answered(staffQuestion));
    EXPECT_FALSE(answered(dealQuestion));
    ContractOffer offer;
    g().store.read(kOfferFile, 1, offer);
    EXPECT_EQ(offer.bandId, 1);
}

}  // namespace
}  // namespace vm
