// Band requests, the Thursday thank-you for a break and the A&R department's
// report on the player's idle bands.
#include "talent/requests.h"

#include <gtest/gtest.h>

#include "act_fixture.h"

namespace vm {
namespace {

class RequestsTest : public talenttest::ActWorld {
protected:
    // Writes the three request slots to the stored band and copies the same record into the
    // buffered band, so code reading either one sees the same requests.
    void withRequests(Integer b, std::array<Byte, 3> r) {
        BandRecord rec = get<BandRecord>(b);
        rec.requests = r;
        g().store.write(kBandFile, b, rec);
        g().buf.band = rec;
    }
    // Keeps the band busy on a day (a recording session).
    void busyOn(Integer b, Date day) {
        ScheduleEntry e;
        e.entryType = 7;
        e.bandId = b;
        e.date = day;
        // A failed ASSERT in a void helper only returns from the helper; the calling test carries
        // on.
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }
    Date start() const { return game->gameStartDate; }
};

TEST_F(RequestsTest, RequestSlots) {
    // Requests live in the buffered band's three slots; a new request fills a free slot.
    band("Copper Tide", {member(50)}, player);
    EXPECT_TRUE(hasFreeRequestSlot(g()));
    EXPECT_FALSE(hasRequest(g(), 1));
    addRequest(g(), 1);
    addRequest(g(), 1);  // held twice
    // The same code is accepted twice, so the slots become {1, 1, 7} and none is left free.
    addRequest(g(), 7);
    addRequest(g(), 8);  // no slot left: nothing happens
    EXPECT_EQ(get<BandRecord>(g().buf.band.id).requests, (std::array<Byte, 3>{1, 1, 7}));
    EXPECT_FALSE(hasFreeRequestSlot(g()));
    // Removal clears every slot holding the code and reports whether any matched: {1, 1, 7}
    // becomes {0, 0, 7}, and removing 1 again returns false.
    EXPECT_TRUE(removeRequest(g(), 1));
    EXPECT_EQ(get<BandRecord>(g().buf.band.id).requests, (std::array<Byte, 3>{0, 0, 7}));
    EXPECT_FALSE(removeRequest(g(), 1));
    EXPECT_TRUE(hasFreeRequestSlot(g()));

    // requestText takes the pronoun from the buffered artist's isMale flag, and code 2 has no text
    // at all.
    g().buf.artist.isMale = true;
    EXPECT_EQ(requestText(g(), 1), "Requested time off from his busy schedule.");
    g().buf.artist.isMale = false;
    EXPECT_EQ(requestText(g(), 1), "Requested time off from her busy schedule.");
    EXPECT_EQ(requestText(g(), 2), "");
}

TEST_F(RequestsTest, ABandBackOnItsFeetThanksThePlayerForTheBreak) {
    struct Case {
        const char* what;
        std::vector<Integer> energies;
        bool rival;
        bool asked;
        bool cleared;
        bool thanks;
    };
    // The band's average member energy decides each case: 40 and 60 average exactly 50, which
    // clears the time-off request, while 40 and 58 average 49, which keeps it. A band on another
    // label has its request cleared but posts no thanks.
    const Case cases[] = {
        {"average exactly 50", {40, 60}, false, true, true, true},
        {"average 49", {40, 58}, false, true, false, false},
        {"no time off asked for", {80, 80}, false, false, false, false},
        {"another label's band", {80, 80}, true, true, true, false},
    };
    const Integer rival = rivalLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = news().size();
        std::vector<ArtistRecord> members;
        for (Integer e : c.energies) members.push_back(member(e));
        const Integer b = band("Salt Road", members, c.rival ? rival : player);
        // The time-off request sits in the middle slot beside another code, so the check has to
        // find it among other requests.
        withRequests(b, {2, c.asked ? kRequestTimeOff : Byte{0}, 0});
        checkBandEnergy(g());
        // The slot keeps the time-off code only when it was asked for and the energy was too low
        // to clear it.
        EXPECT_EQ(get<BandRecord>(b).requests[1], c.asked && !c.cleared ? kRequestTimeOff : 0);
        ASSERT_EQ(news().size(), before + (c.thanks ? 1 : 0));
        if (!c.thanks) continue;
        EXPECT_EQ(news().back().headline.str(), "Salt Road say thanks to Alex Morrow");
        EXPECT_EQ(news().back().text.str(),
                  "Salt Road rang your office today to thank you for the recent break. Although they are still "
                  "feeling a little jaded the break that they have just had has made a huge difference.");
        // Cleared: next Thursday says nothing more.
        checkBandEnergy(g());
        // The second pass adds no item because the request was cleared on the first.
        EXPECT_EQ(news().size(), before + 1);
    }
    // A one-member act gets singular wording ("says", "she is") in place of the band's "say" and
    // "they are".
    const Integer solo = band("Ada Quill", {member(90, false, 0, "Ada", "Quill")}, player);
    withRequests(solo, {kRequestTimeOff, 0, 0});
    checkBandEnergy(g());
    EXPECT_EQ(news().back().headline.str(), "Ada Quill says thanks to Alex Morrow");
    EXPECT_EQ(news().back().text.str(),
              "Ada Quill rang your office today to thank you for the recent break. Although she is still feeling a "
              "little jaded the break that she has just had has made a huge difference.");
}

// The game date is 70 days after the start and the band was last busy on day 9, so 70 - 9 = 61
// days. The optional argument caps the count, giving 20.
TEST_F(RequestsTest, DaysInactiveCountBackToTheLastBusyDay) {
    const Integer b = band("Idle Hands", {member(50)}, player);
    EXPECT_EQ(daysInactive(g()), 0);  // the game's first day never counts
    g().gameDate = addDays(start(), 70);
    busyOn(b, addDays(start(), 9));
    g().store.read(kBandFile, b, g().buf.band);
    // The buffered band is reloaded from the store before this count is taken.
    EXPECT_EQ(daysInactive(g()), 61);
    EXPECT_EQ(daysInactive(g(), 20), 20);
    busyOn(b, g().gameDate);
    EXPECT_EQ(daysInactive(g()), 0);
    // Never busy: every day but the first counts.
    band("Never Booked", {member(50)}, player);
    // The new band is never booked, so it counts days 1 to 70: all 70 days except the first.
    EXPECT_EQ(daysInactive(g()), 70);
}

class ActivityReportTest : public RequestsTest {
protected:
    // A band of the player's idle since the start of the game, 70 days ago.
    Integer idleBand(const std::string& name, bool songwriter = true, Byte albumState = 0) {
        // The first of the two members writes songs at 60 when songwriter is set, and at 0
        // otherwise.
        const Integer b = band(name.c_str(), {member(50, true, songwriter ? 60 : 0), member(50)}, player);
        BandRecord rec = get<BandRecord>(b);
        rec.albumState = albumState;
        g().store.write(kBandFile, b, rec);
        return b;
    }
    void SetUp() override {
        RequestsTest::SetUp();
        // Moves the date 70 days past the start, so every idleBand has been idle for 70 days.
        g().gameDate = addDays(start(), 70);
    }
    std::string report() {
        // Expects no item, or exactly one report item whose body is returned.
        checkPlayerControlledBands(g());
        if (news().empty()) return {};
        EXPECT_EQ(news().size(), 1u);
        EXPECT_EQ(news()[0].headline.str(), "A&R Department present their band activity report");
        return news()[0].text.str();
    }
    static constexpr const char* kOpening =
        "In a meeting today a spokesperson for your Artist and Repertoire team informed you that the following "
        "band(s) are concerned that they have been inactive for some time :-\r\n";
    static constexpr const char* kAdvice =
        "\r\n\r\nThe team suggest that in order to prevent the reputation of the above band(s) from slipping you "
        "give them activities that will put them in the public eye. This could include promotion, touring etc.";
};

TEST_F(ActivityReportTest, ListsTheIdleBandsAndThoseWithNothingToWrite) {
    const Integer busy = idleBand("Busy Bees");
    // This band idle 50 days, and the 60-day band in NothingIdleNothingPosted, are both left
    // unlisted, so the reporting cut-off is above 60 days.
    busyOn(busy, addDays(start(), 20));  // 50 days idle: not reported
    idleBand("Quiet Storm");
    idleBand("No Pens", false);
    idleBand("No Pens Either", false);
    // A non-zero albumState removes the "Not currently working on an album" note and keeps the
    // band out of the count of bands without a songwriter, which is why that count is 2.
    idleBand("Writing Already", false, 1);
    band("Rival Act", {member(50)}, rivalLabel());
    EXPECT_EQ(report(),
              std::string(kOpening) +
                  "\r\n- Quiet Storm\r\n- No Pens (Not currently working on an album)\r\n- No Pens Either (Not "
                  "currently working on an album)\r\n- Writing Already" +
                  kAdvice +
                  " The department also report that there are 2 bands who do not have a songwriter and yet have not "
                  "been instructed to work on an album, unless you instruct them to begin work on an album no "
                  "material will be written for them.");
}

TEST_F(ActivityReportTest, OneBandWithoutASongwriterAndTheHeadOfTheDepartment) {
    StaffRecord head;
    head.forename = "Nell";
    head.surname = "Okafor";
    // The staff record number returned by append becomes the id of the department head.
    const Integer headId = static_cast<Integer>(append(head));
    LabelRecord l = get<LabelRecord>(player);
    l.departments[kArtistAndRepertoire].headStaffId = headId;
    g().store.write(kLabelFile, player, l);
    idleBand("No Pens", false);
    const std::string text = report();
    // With a head set, the opening names that person in place of the spokesperson, and a count of
    // one switches the sentence to "there is 1 band".
    EXPECT_EQ(text.rfind("In a meeting today your head of Artist and Repertoire Nell Okafor informed you", 0), 0u);
    EXPECT_NE(text.find(" there is 1 band who do not have a songwriter"), std::string::npos);
}

TEST_F(ActivityReportTest, NothingIdleNothingPosted) {
    const Integer b = idleBand("Busy Bees");
    busyOn(b, addDays(start(), 10));  // 60 days idle
    EXPECT_EQ(report(), "");
}

TEST_F(ActivityReportTest, TenBandsAtMostAndTheTextIsCutToItsField) {
    for (int k = 1; k <= 12; ++k)
        idleBand("Long Named Band Number " + std::to_string(k), false);
    const std::string text = report();
    // Twelve idle bands produce a report that lists only the first ten and is cut to exactly 1024
    // characters.
    EXPECT_EQ(text.size(), 1024u);
    EXPECT_NE(text.find("Number 10 (Not"), std::string::npos);
    EXPECT_EQ(text.find("Number 11"), std::string::npos);
}

}  // namespace
}  // namespace vm
