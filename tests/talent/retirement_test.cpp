// Bands retire and split, members retire and leave, and replacements are
// found; every band that goes is replaced by a new one.
#include "talent/retirement.h"

#include <gtest/gtest.h>

#include "acts_world.h"
#include "engine/dispatch.h"
#include "game/handlers.h"
#include "support/fulldays.h"

namespace vm {
namespace {

class RetirementTest : public talenttest::ActsWorld {
protected:
    Integer bandCount() { return static_cast<Integer>(nextRecord(g(), kBandFile) - 1); }
    Integer artistCount() { return static_cast<Integer>(nextRecord(g(), kArtistFile) - 1); }
    Integer activeBands() {
        Integer n = 0;
        for (const BandRecord& b : records<BandRecord>(kBandFile)) n += !b.retired;
        return n;
    }
    // A band of `size` fresh members.
    Integer bandOf(const char* name, int size, Integer label = 0) {
        std::vector<Integer> members;
        for (int i = 0; i < size; ++i) members.push_back(addArtist(someone("Ada", name, false)));
        return addBand(name, members, label);
    }
    // The member has gone to a new act, as the link before his leaving moves him.
    void movedOn(Integer artistId) { addBand("New Act", {artistId}); }
    // Files an entry for today and runs the day's schedule.
    void runEntry(Byte type, Integer band, Integer artistId = 0, Integer replacement = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = g().gameDate;
        e.bandId = band;
        e.artistId = artistId;
        e.replacementArtistId = replacement;
        ASSERT_TRUE(addScheduleEntry(g(), e));
        checkDaysSchedule(g());
    }
    void runDay(Date day) {
        g().gameDate = day;
        checkDaysSchedule(g());
    }
};

TEST_F(RetirementTest, ChanceOfAnnouncingAfterAnAlbum) {
    struct Case {
        Byte age;
        int low, high;  // announcements in 1000 finished albums (career length 20)
    };
    const Case cases[] = {{10, 0, 0}, {12, 160, 240}, {15, 440, 560}, {20, 1000, 1000}, {35, 1000, 1000}};
    for (const Case& c : cases) {
        const Integer b = bandOf("Night Owls", 3);
        BandRecord r = band(b);
        r.age = c.age;
        put(r);
        const std::size_t before = entriesOfType(kBandPlansRetirement).size();
        for (int i = 0; i < 1000; ++i) {
            g().buf.band = band(b);
            retirementChance(g());
        }
        const auto filed = entriesOfType(kBandPlansRetirement);
        const int n = static_cast<int>(filed.size() - before);
        EXPECT_GE(n, c.low) << int(c.age);
        EXPECT_LE(n, c.high) << int(c.age);
        for (std::size_t i = before; i < filed.size(); ++i) {
            EXPECT_EQ(filed[i].bandId, b);
            const int days = daysBetween(g().gameDate, filed[i].date);
            EXPECT_GE(days, 7);
            EXPECT_LE(days, 20);
        }
    }
    // A band that has planned its retirement already draws no more.
    const Integer b = bandOf("Late Show", 2);
    BandRecord r = band(b);
    r.age = 40;
    r.retirementDate = dateSerial(2006, 1, 1);
    put(r);
    g().buf.band = r;
    const std::size_t before = entriesOfType(kBandPlansRetirement).size();
    retirementChance(g());
    EXPECT_EQ(entriesOfType(kBandPlansRetirement).size(), before);
}

TEST_F(RetirementTest, AnnouncedRetirementComesExactlyAYearLater) {
    g().gameDate = dateSerial(2007, 6, 1);  // the year ahead holds 29 February
    const Integer b = bandOf("Night Owls", 3, g().player.labelId);
    const Integer solo = bandOf("Ada Solo", 1);
    runEntry(kBandPlansRetirement, b);
    const Date day = dateSerial(2008, 5, 31);
    EXPECT_EQ(band(b).retirementDate, day);
    const auto planned = entriesOn(day);
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].entryType, kBandRetires);
    EXPECT_EQ(planned[0].bandId, b);
    const NewsItem n = newsHeadlined("Night Owls announce planned retirement.");
    EXPECT_EQ(n.date, g().gameDate);
    EXPECT_EQ(n.text.str(),
              "Night Owls have announced they are planning to retire from the industry in 12 months' time. Although "
              "they confirmed they will continue to honour their commitments up until then all activities after "
              "their retirement date will be cancelled.");

    // A second announcement, and one for a retired band, change nothing.
    g().gameDate = addDays(g().gameDate, 30);
    runEntry(kBandPlansRetirement, b);
    EXPECT_EQ(band(b).retirementDate, day);
    runEntry(kBandPlansRetirement, solo);
    EXPECT_EQ(band(solo).retirementDate, dateSerial(2008, 6, 30));
    EXPECT_EQ(newsHeadlined("Ada Solo announces planned retirement.").date, g().gameDate);

    // On the day the band retires, with its news, and a new band takes its place.
    const Integer active = activeBands();
    const Integer bands = bandCount();
    LabelRecord label = get<LabelRecord>(g().player.labelId);
    label.bandCount = 4;
    g().store.write(kLabelFile, label.id, label);
    runDay(day);
    EXPECT_TRUE(band(b).retired);
    // Released by its label first, which says nothing of a retired band.
    EXPECT_EQ(band(b).labelId, 0);
    EXPECT_EQ(get<LabelRecord>(g().player.labelId).bandCount, 3);
    for (const std::string& h : headlines()) EXPECT_EQ(h.find("released by"), std::string::npos) << h;
    EXPECT_EQ(activeBands(), active);
    EXPECT_EQ(bandCount(), bands + 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(artist(band(b).memberIds[static_cast<std::size_t>(k)]).bandId, 0);
    EXPECT_EQ(newsHeadlined("Night Owls retire.").text.str(),
              "Following completion of all agreed commitments Night Owls have announced that they have officially "
              "retired.");
    // Its retirement entry a second time: nothing more.
    runEntry(kBandRetires, b);
    EXPECT_EQ(bandCount(), bands + 1);
}

// The retirement day full: the band stops on the next day with room, its
// record saying so; no day with room: no announcement and no date.
TEST_F(RetirementTest, AFullRetirementDayMovesTheDayOrKeepsTheBandOn) {
    g().gameDate = dateSerial(2007, 6, 1);
    const Integer b = bandOf("Night Owls", 3);
    fillScheduleDays(g(), dateSerial(2008, 5, 31), 1);
    runEntry(kBandPlansRetirement, b);
    EXPECT_EQ(band(b).retirementDate, dateSerial(2008, 6, 1));
    ASSERT_EQ(entriesOn(dateSerial(2008, 6, 1)).size(), 1u);
    EXPECT_EQ(entriesOn(dateSerial(2008, 6, 1))[0].entryType, kBandRetires);

    const Integer c = bandOf("Day Larks", 3);
    fillScheduleDays(g(), dateSerial(2008, 5, 31), 40);
    runEntry(kBandPlansRetirement, c);
    EXPECT_FALSE(isDateSet(band(c).retirementDate));
    for (const std::string& h : headlines()) EXPECT_EQ(h.find("Day Larks"), std::string::npos) << h;
}

TEST_F(RetirementTest, AMemberWhoHasMovedOnKeepsTheNewBand) {
    const Integer b = bandOf("Night Owls", 2);
    const Integer moved = band(b).memberIds[1];
    const Integer other = addBand("Daybreak", {moved});
    runEntry(kBandRetires, b);
    EXPECT_EQ(artist(band(b).memberIds[0]).bandId, 0);
    EXPECT_EQ(artist(moved).bandId, other);
}

TEST_F(RetirementTest, MonthsWithoutADeal) {
    const Integer counting = bandOf("Counting", 2);
    const Integer signedBand = bandOf("Signed", 2, g().player.labelId);
    const Integer due = bandOf("Due", 2);
    const Integer gone = bandOf("Gone", 2);
    BandRecord r = band(signedBand);
    r.monthsUnsigned = 9;  // signed at nine months: the count is kept
    put(r);
    r = band(due);
    r.monthsUnsigned = 9;
    put(r);
    r = band(gone);
    r.retired = true;
    r.monthsUnsigned = 3;
    put(r);
    const Integer bands = bandCount();
    const Integer active = activeBands();
    const std::size_t news = headlines().size();

    updateBandTimeWithoutADeal(g());
    EXPECT_EQ(band(counting).monthsUnsigned, 1);
    EXPECT_EQ(band(signedBand).monthsUnsigned, 9);
    EXPECT_EQ(band(gone).monthsUnsigned, 3);
    // Ten months: a silent split, replaced at once; the new band counts no month.
    EXPECT_TRUE(band(due).retired);
    EXPECT_EQ(band(due).monthsUnsigned, 10);
    EXPECT_EQ(bandCount(), bands + 1);
    EXPECT_EQ(activeBands(), active);
    EXPECT_EQ(band(bands + 1).monthsUnsigned, 0);
    EXPECT_EQ(headlines().size(), news);

    // Released at nine months: it splits on the next 20th.
    r = band(signedBand);
    r.labelId = 0;
    put(r);
    updateBandTimeWithoutADeal(g());
    EXPECT_TRUE(band(signedBand).retired);
    EXPECT_EQ(band(counting).monthsUnsigned, 2);
}

TEST_F(RetirementTest, BandsAgeEveryYearRetiredOrNot) {
    const Integer a = bandOf("One", 1);
    const Integer b = bandOf("Two", 2);
    BandRecord r = band(b);
    r.retired = true;
    r.age = 7;
    put(r);
    increaseBandAges(g());
    EXPECT_EQ(band(a).age, 1);
    EXPECT_EQ(band(b).age, 8);
}

class ReplacementTest : public RetirementTest {
protected:
    void SetUp() override {
        RetirementTest::SetUp();
        // The band seeking: popularity 40 everywhere (fame 40), the leaving
        // member at 40 popularity and ability 50.
        leaving = addArtist(someone("Ada", "Leaving", false));
        seeker = addBand("Night Owls", {leaving, addArtist(someone("Ben", "Stays"))});
    }
    Integer find() {
        g().buf.artist = artist(leaving);
        g().buf.band = band(seeker);
        const Integer r = findReplacementArtist(g());
        EXPECT_EQ(g().buf.artist.id, leaving);
        EXPECT_EQ(g().buf.band.id, seeker);
        return r;
    }
    // A candidate in a band of the given fame, with the given professionalism.
    Integer candidateIn(Byte bandFame, Byte professionalism) {
        ArtistRecord c = someone("Cy", "Candidate");
        c.professionalism = professionalism;
        const Integer id = addArtist(c);
        const Integer b = addBand("Elsewhere", {id});
        BandRecord r = band(b);
        r.reputation = {bandFame, bandFame, bandFame, bandFame, bandFame};
        put(r);
        return id;
    }
    Integer leaving = 0, seeker = 0;
};

TEST_F(ReplacementTest, WhoIsAvailable) {
    struct Case {
        Byte otherFame, professionalism;
        bool available;
    };
    const Case cases[] = {{20, 50, true},  {20, 49, false}, {40, 100, true},
                          {40, 99, false}, {41, 100, false}, {0, 0, true}};
    for (const Case& c : cases) {
        const Integer id = candidateIn(c.otherFame, c.professionalism);
        EXPECT_EQ(find() == id, c.available) << int(c.otherFame) << " " << int(c.professionalism);
        ArtistRecord a = artist(id);
        a.retired = true;  // out of the way of the next case
        put(a);
    }
}

TEST_F(ReplacementTest, ScoresRangeAndTiesGoToTheLowestRecord) {
    ArtistRecord weak = someone("Di", "Weak");
    weak.ability = 10;
    weak.reputation = {5, 5, 5, 5, 5};  // scores about 17: too weak
    addArtist(weak);
    ArtistRecord star = someone("Ed", "Star");
    star.ability = 100;
    star.reputation = {100, 100, 100, 100, 100};  // 250: too strong
    addArtist(star);
    EXPECT_EQ(find(), 0);

    const Integer first = addArtist(someone("Fay", "Equal"));
    addArtist(someone("Gus", "Equal"));
    EXPECT_EQ(find(), first);
    ArtistRecord better = someone("Hal", "Better");
    better.ability = 60;  // 110
    const Integer betterId = addArtist(better);
    EXPECT_EQ(find(), betterId);

    // Another job, or in the band: never.
    for (Integer id : {first, static_cast<Integer>(first + 1), betterId}) {
        ArtistRecord a = artist(id);
        a.jobId = guitar;
        put(a);
    }
    ArtistRecord member = artist(band(seeker).memberIds[1]);
    member.jobId = vocals;
    put(member);
    EXPECT_EQ(find(), 0);
}

TEST_F(ReplacementTest, ZeroDivisorsCountAsOne) {
    // A leaving member with no popularity or ability in a band nobody knows.
    ArtistRecord a = artist(leaving);
    a.reputation = {};
    a.ability = 0;
    put(a);
    BandRecord b = band(seeker);
    b.reputation = {};
    put(b);
    ArtistRecord c = someone("Cy", "Modest");
    c.ability = 0;
    c.reputation = {1, 0, 0, 0, 0};  // main market: the UK; scores (1 + 0 + 0) x 25 = 25
    addArtist(c);
    EXPECT_EQ(find(), 0);
    ArtistRecord d = someone("Di", "Modest");
    d.ability = 1;
    d.reputation = {1, 0, 0, 0, 0};  // (1 + 0 + 2) x 25 = 75
    const Integer dId = addArtist(d);
    EXPECT_EQ(find(), dId);
}

class MemberChainTest : public RetirementTest {
protected:
    void planRetirement(Integer artistId) {
        runEntry(kArtistPlansRetirement, 0, artistId);
        day = addDays(g().gameDate, 365);
    }
    Date day;
};

TEST_F(MemberChainTest, ASoloActRetiresAsABand) {
    const Integer solo = bandOf("Ada Solo", 1);
    const Integer ada = band(solo).memberIds[0];
    const Integer artists = artistCount();
    planRetirement(ada);
    EXPECT_EQ(artist(ada).retirementDate, day);
    EXPECT_EQ(band(solo).retirementDate, day);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"Ada Solo announces planned retirement."}));
    const auto planned = entriesOn(day);
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].entryType, kArtistRetires);
    EXPECT_EQ(planned[0].replacementArtistId, 0);
    EXPECT_EQ(planned[1].entryType, kBandRetires);

    runDay(day);
    EXPECT_TRUE(artist(ada).retired);
    EXPECT_TRUE(band(solo).retired);
    EXPECT_EQ(artist(ada).bandId, 0);
    // One new free artist, and a new band with its members.
    const Integer made = artistCount() - artists;
    const BandRecord newBand = band(bandCount());
    EXPECT_FALSE(newBand.retired);
    EXPECT_EQ(made, 1 + newBand.memberCount);
    EXPECT_EQ(artist(artists + 1).bandId, 0);
}

TEST_F(MemberChainTest, ReplacementsLeaveTheirActsOnTheSameDay) {
    // Ada leaves Night Owls; Ben (from Daybreak, her equal, professionalism
    // 100) replaces her, and Cy (the solo act Cy Solo, far less famous than
    // Daybreak) replaces Ben. Ada herself is not professional enough to move
    // to Daybreak, so the chain does not come back to her.
    const Integer adaId = addArtist(someone("Ada", "Vale", false));
    ArtistRecord dee = someone("Dee", "Keys", false);
    dee.jobId = guitar;
    const Integer owls = addBand("Night Owls", {adaId, addArtist(dee)});
    ArtistRecord ben = someone("Ben", "Hart");
    ben.professionalism = 100;
    const Integer benId = addArtist(ben);
    ArtistRecord eve = someone("Eve", "Low", false);
    eve.jobId = guitar;
    const Integer daybreak = addBand("Daybreak", {addArtist(eve), benId});
    const Integer cyId = addArtist(someone("Cy", "Moss"));
    const Integer cySolo = addBand("Cy Solo", {cyId});
    BandRecord c = band(cySolo);
    c.reputation = {10, 10, 10, 10, 10};
    put(c);

    planRetirement(adaId);
    EXPECT_EQ(headlines(), (std::vector<std::string>{"Ada Vale announces forthcoming retirement."}));
    EXPECT_EQ(newsHeadlined("Ada Vale announces forthcoming retirement.").date, g().gameDate);
    EXPECT_EQ(newsHeadlined("Ada Vale announces forthcoming retirement.").text.str(),
              "Ada Vale has announced she is planning to retire from the industry in 12 months' time. Although she "
              "will continue to be a member of Night Owls up until then the band have confirmed they will spend this "
              "time looking for a suitable replacement.");
    auto planned = entriesOn(day);
    ASSERT_EQ(planned.size(), 3u);
    EXPECT_EQ(planned[0].entryType, kArtistRetires);
    EXPECT_EQ(planned[0].replacementArtistId, benId);
    EXPECT_EQ(planned[0].bandId, owls);
    EXPECT_EQ(planned[1].entryType, kArtistLeavesBand);
    EXPECT_EQ(planned[1].artistId, benId);
    EXPECT_EQ(planned[1].replacementArtistId, cyId);
    EXPECT_EQ(planned[1].bandId, daybreak);
    EXPECT_EQ(planned[2].entryType, kBandRetires);
    EXPECT_EQ(planned[2].bandId, cySolo);
    EXPECT_EQ(band(cySolo).retirementDate, day);

    const Integer active = activeBands();
    runDay(day);
    EXPECT_TRUE(artist(adaId).retired);
    EXPECT_EQ(band(owls).memberIds[0], benId);
    EXPECT_EQ(artist(benId).bandId, owls);
    EXPECT_EQ(band(daybreak).memberIds[1], cyId);
    EXPECT_EQ(artist(cyId).bandId, daybreak);
    EXPECT_TRUE(band(cySolo).retired);
    EXPECT_EQ(activeBands(), active);
    EXPECT_EQ(newsHeadlined("Ada Vale retires.").text.str(),
              "Ada Vale has announced that as of today she has officially retired from Night Owls. The band revealed "
              "to assembled journalists that she will be replaced immediately by Daybreak's Ben Hart, although the "
              "decision was made some time ago Night Owls revealed they didn't want to make the announcement until "
              "they were certain Ada was definitely going to leave the band.");
    EXPECT_EQ(newsHeadlined("Ben Hart leaves Daybreak.").text.str(),
              "Daybreak have confirmed that Ben Hart has left the band. They added that the departure was very "
              "amicable, they praised Ben's decision to give plenty of warning, allowing time to find a suitable "
              "replacement. The replacement was unveiled today as Cy Solo's Cy Moss. Cy announced he was very much "
              "looking forward to being a part of Daybreak.");
}

TEST_F(MemberChainTest, WithoutAReplacementTheBandSplits) {
    const Integer owls = bandOf("Night Owls", 3, g().player.labelId);
    const Integer leaver = band(owls).memberIds[2];
    movedOn(leaver);
    const Integer artists = artistCount();
    const Integer active = activeBands();
    // Leaving with nobody to follow: a split, and no new free artist.
    runEntry(kArtistLeavesBand, owls, leaver, 0);
    EXPECT_TRUE(band(owls).retired);
    EXPECT_EQ(activeBands(), active);
    EXPECT_EQ(artistCount() - artists, band(bandCount()).memberCount);
    const NewsItem n = newsHeadlined("Night Owls call it a day.");
    EXPECT_NE(n.text.str().find("unable to find a replacement for Ada Night Owls, they are going to retire"),
              std::string::npos);
    // No retirement news of the band's own.
    for (const std::string& h : headlines()) EXPECT_NE(h, "Night Owls retire.");

    // Retiring with nobody to follow: a split, and one new free artist.
    const Integer dusk = bandOf("Dusk", 2);
    const Integer retiring = band(dusk).memberIds[0];
    const Integer before = artistCount();
    runEntry(kArtistRetires, dusk, retiring, 0);
    EXPECT_TRUE(artist(retiring).retired);
    EXPECT_TRUE(band(dusk).retired);
    EXPECT_EQ(artistCount() - before, 1 + band(bandCount()).memberCount);
}

TEST_F(MemberChainTest, TheChainIsCheckedAgainOnTheDay) {
    const Integer owls = bandOf("Night Owls", 2);
    const Integer ada = band(owls).memberIds[0];
    const Integer ben = addArtist(someone("Ben", "Free"));
    // A replacement who has retired since: the band splits.
    ArtistRecord b = artist(ben);
    b.retired = true;
    put(b);
    runEntry(kArtistRetires, owls, ada, ben);
    EXPECT_TRUE(band(owls).retired);
    EXPECT_EQ(artist(ben).bandId, 0);

    // A replacement already in the band: the band splits rather than list him twice.
    const Integer dusk = bandOf("Dusk", 3);
    const BandRecord d = band(dusk);
    movedOn(d.memberIds[0]);
    runEntry(kArtistLeavesBand, dusk, d.memberIds[0], d.memberIds[1]);
    EXPECT_TRUE(band(dusk).retired);

    // A member no longer in the band leaves it unchanged.
    const Integer dawn = bandOf("Dawn", 2);
    const Integer stranger = addArtist(someone("Sam", "Else"));
    const Integer cy = addArtist(someone("Cy", "Free"));
    const std::size_t news = headlines().size();
    runEntry(kArtistLeavesBand, dawn, stranger, cy);
    EXPECT_FALSE(band(dawn).retired);
    EXPECT_EQ(artist(cy).bandId, 0);
    EXPECT_EQ(headlines().size(), news);
    // The same member leaving a band that has since retired: nothing.
    BandRecord r = band(dawn);
    r.retired = true;
    put(r);
    runEntry(kArtistLeavesBand, dawn, r.memberIds[0], cy);
    EXPECT_EQ(artist(cy).bandId, 0);
    EXPECT_EQ(headlines().size(), news);
}

TEST_F(MemberChainTest, AChainThatComesBackOnItselfEnds) {
    // Two bands whose vocalists are each other's best replacement: Ada's
    // replacement Ben would be replaced by Ada again.
    const Integer adaId = addArtist(someone("Ada", "Vale", false));
    const Integer owls = addBand("Night Owls", {adaId, addArtist(someone("Dee", "Keys", false))});
    ArtistRecord ben = someone("Ben", "Hart");
    ben.professionalism = 100;
    const Integer benId = addArtist(ben);
    const Integer daybreak = addBand("Daybreak", {benId, addArtist(someone("Eve", "Low", false))});
    ArtistRecord a = artist(adaId);
    a.professionalism = 100;
    put(a);
    planRetirement(adaId);
    const auto planned = entriesOn(day);
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].replacementArtistId, benId);
    EXPECT_EQ(planned[1].entryType, kArtistLeavesBand);
    EXPECT_EQ(planned[1].artistId, benId);
    EXPECT_EQ(planned[1].replacementArtistId, 0);  // Ada again: no replacement

    runDay(day);
    EXPECT_EQ(band(owls).memberIds[0], benId);
    EXPECT_EQ(artist(benId).bandId, owls);
    EXPECT_TRUE(band(daybreak).retired);  // Daybreak split without Ben
    EXPECT_FALSE(band(owls).retired);
}

}  // namespace
}  // namespace vm
