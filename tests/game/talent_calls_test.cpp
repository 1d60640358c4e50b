// The band, shortlist and offer routines the shell's menus, the news replies,
// the dispatcher and the label model rely on.
#include "talent/bandmoney.h"
#include "talent/contracts.h"
#include "talent/discdates.h"
#include "talent/generation.h"
#include "talent/offerterms.h"
#include "talent/popularity.h"
#include "talent/retirement.h"
#include "talent/shortlist.h"
#include "talent/styles.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "engine/labelmodel.h"
#include "game/menus.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

// The routines work on the band, label and offer held in g().buf, so tests load them with useBand
// and useLabel. band() also leaves its record in the buffer, so after SetUp the buffer holds band
// 2.
class TalentServicesTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        player = g().player.labelId;
        LabelRecord rival;
        // Using the first free record number puts the rival after every existing label, so no
        // label is overwritten.
        rival.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        rival.name = "Northlight Discs";
        g().store.write(kLabelFile, rival.id, rival);
        rivalId = rival.id;
        band(1, "Copper Tide");
        band(2, "Salt Road");
    }
    void band(Integer id, const char* name) {
        BandRecord b;
        b.id = id;
        b.name = name;
        g().store.write(kBandFile, id, b);
        g().buf.band = b;
    }
    void useBand(Integer id) { g().store.read(kBandFile, id, g().buf.band); }
    void useLabel(Integer id) { g().store.read(kLabelFile, id, g().buf.label); }
    // The offer's record number is its id.
    void offer(Long id, Integer label, Integer bandId) {
        ContractOffer o;
        o.id = id;
        o.labelId = label;
        o.bandId = bandId;
        g().store.write(kOfferFile, id, o);
    }
    ContractOffer storedOffer(Long id) {
        ContractOffer o;
        g().store.read(kOfferFile, id, o);
        return o;
    }
    Integer player = 0, rivalId = 0;
};

// Entries are kept per band-and-label pair, and adding a pair twice stores it once. With the
// player's and the rival's entries for band 1, the first free record is 3. fillInterestedLabelsBox
// lists the labels that shortlisted the current band, or "None".
TEST_F(TalentServicesTest, ShortlistsAreKeptPerLabel) {
    useBand(1);
    useLabel(player);
    EXPECT_FALSE(isOnShortlist(g()));
    EXPECT_EQ(fillInterestedLabelsBox(g()), std::vector<std::string>{"None"});
    addToShortlist(g());
    addToShortlist(g());  // a pair is listed once
    useLabel(rivalId);
    EXPECT_FALSE(isOnShortlist(g()));
    addToShortlist(g());
    EXPECT_EQ(nextRecord(g(), kShortlistFile), 3);
    EXPECT_EQ(fillInterestedLabelsBox(g()), (std::vector<std::string>{"Quiet Harbour Records", "Northlight Discs"}));

    useBand(2);
    EXPECT_FALSE(isOnShortlist(g()));

    // The menu's caption and its toggle follow the player's shortlist only.
    useBand(1);
    EXPECT_EQ(unsignedBandMenu(g()).shortlistCaption, "Remove from Shortlist");
    std::string caption = "Remove from Shortlist";
    EXPECT_TRUE(getScoutReport(g(), caption).done);
    EXPECT_EQ(caption, "Shortlist Band");
    useLabel(player);
    EXPECT_FALSE(isOnShortlist(g()));
    EXPECT_EQ(unsignedBandMenu(g()).shortlistCaption, "Shortlist Band");
    EXPECT_EQ(fillInterestedLabelsBox(g()), std::vector<std::string>{"Northlight Discs"});
    EXPECT_EQ(toggleShortlist(g(), "Shortlist Band"), "Remove from Shortlist");
    EXPECT_TRUE(isOnShortlist(g()));
}

// Cancelling marks every offer to band 1 with bandId -1, the player's and the rival's alike. The
// offer to band 2 is untouched, and findOffer then gives 0.
TEST_F(TalentServicesTest, OffersToABandAreListedAndVoidedWhateverTheirLabel) {
    offer(1, player, 1);
    offer(2, rivalId, 1);
    offer(3, rivalId, 2);
    useBand(1);
    EXPECT_EQ(listOfferingLabels(g()), (std::vector<std::string>{"Quiet Harbour Records", "Northlight Discs"}));
    cancelBandOffers(g(), 1);
    EXPECT_EQ(storedOffer(1).bandId, -1);
    EXPECT_EQ(storedOffer(2).bandId, -1);
    EXPECT_EQ(storedOffer(3).bandId, 2);
    useBand(1);
    EXPECT_TRUE(listOfferingLabels(g()).empty());
    EXPECT_EQ(findOffer(g(), rivalId, 1), 0);
}

TEST_F(TalentServicesTest, ASigningCompletesTodayForThePlayerAndTomorrowForARival) {
    for (Integer label : {player, rivalId}) {
        // The offer id equals the label id here, so each pass reads its own offer. The last
        // schedule record is the entry just added.
        offer(label, label, 1);
        useBand(1);
        g().store.read(kOfferFile, label, g().buf.offer);
        scheduleSigning(g());
        ScheduleEntry e;
        g().store.read(kScheduleFile, nextRecord(g(), kScheduleFile) - 1, e);
        EXPECT_EQ(e.entryType, 5);
        EXPECT_EQ(e.bandId, 1);
        EXPECT_EQ(e.labelId, label);
        EXPECT_EQ(e.offerId, label);
        EXPECT_EQ(e.date, label == player ? g().gameDate : addDays(g().gameDate, 1));
    }
}

// An empty band counts as available. Energy 60 is available, -3 is not, and only the first
// memberCount ids are checked.
TEST_F(TalentServicesTest, AMemberOutOfActionMakesTheBandUnavailable) {
    for (Integer id : {1, 2}) {
        ArtistRecord a;
        a.id = id;
        a.energy = 60;
        g().store.write(kArtistFile, id, a);
    }
    useBand(1);
    EXPECT_TRUE(allMembersAvailable(g()));  // no members
    g().buf.band.memberCount = 2;
    g().buf.band.memberIds[0] = 1;
    g().buf.band.memberIds[1] = 2;
    EXPECT_TRUE(allMembersAvailable(g()));
    ArtistRecord a;
    g().store.read(kArtistFile, 2, a);
    a.energy = -3;
    g().store.write(kArtistFile, 2, a);
    EXPECT_FALSE(allMembersAvailable(g()));
    g().buf.band.memberCount = 1;  // only the first member counts now
    EXPECT_TRUE(allMembersAvailable(g()));
}

TEST_F(TalentServicesTest, MainMarketLooksAbroadBeforeHome) {
    struct Case { std::array<Byte, 5> rep; Byte market, popularity; };
    // Market numbers are 1 to 5 and follow reputation positions. These cases show a nonzero value
    // in position 2 winning over a larger position 1 (1 over 80), position 3 winning over
    // positions 4 and 1, and all zeros giving market 1 with popularity 0.
    const Case cases[] = {
        {{50, 0, 0, 0, 0}, 1, 50},
        {{50, 0, 30, 20, 0}, 3, 30},
        {{0, 0, 0, 0, 9}, 5, 9},
        {{80, 1, 0, 0, 0}, 2, 1},  // known at all in North America: that is the main market
        {{0, 0, 0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        g().buf.band.reputation = c.rep;
        Byte popularity = 99, market = 99;
        mainMarket(g(), popularity, market);
        EXPECT_EQ(market, c.market);
        EXPECT_EQ(popularity, c.popularity);
    }
    g().buf.band.reputation = {10, 20, 30, 40, 50};
    // 10 + 20 + 30 + 40 + 50 = 150.
    EXPECT_EQ(marketPopularitySum(g()), 150);
    negateMarketChanges(g());
    EXPECT_EQ(g().buf.band.reputationProgress, (std::array<Integer, 5>{-10, -20, -30, -40, -50}));
    g().buf.label.reputation = {1, 2, 3, 4, 5};
    // Markets are numbered from 1, so market 4 reads reputation[3], which is 4. Market 0 and
    // market 6 are out of range and give 0.
    EXPECT_EQ(labelMarketStrength(g(), 4), 4);
    EXPECT_EQ(labelMarketStrength(g(), 0), 0);
    EXPECT_EQ(labelMarketStrength(g(), 6), 0);
}

// For a band signed to the player's label, 500 units is added to the band's advancesPaid and taken
// from the label's cash. As asserted, code 104 lands in slot 10 of this month's ledger. Points are
// added to both records, and the player's cash follows the label's cash.
TEST_F(TalentServicesTest, BandMoneyAndPointsReachASignedBandsLabel) {
    useLabel(player);
    const Currency cash = g().buf.label.cash;
    useBand(1);
    g().buf.band.labelId = player;
    addBandMoney(g(), Currency::fromUnits(500), 104);
    addBandPoints(g(), 2, 7);
    BandRecord b;
    g().store.read(kBandFile, 1, b);
    EXPECT_EQ(b.advancesPaid, Currency::fromUnits(500));
    EXPECT_EQ(b.points[2], 7);
    LabelRecord l;
    g().store.read(kLabelFile, player, l);
    EXPECT_EQ(l.cash, cash - Currency::fromUnits(500));
    EXPECT_EQ(l.ledgers[kLedgerThisMonth].slots[10], Currency::fromUnits(500));
    EXPECT_EQ(l.points[2], 7);
    EXPECT_EQ(g().player.cash, l.cash);

    // An unsigned band keeps its costs to itself.
    useBand(2);
    addBandMoney(g(), Currency::fromUnits(80), 107);
    g().store.read(kLabelFile, player, l);
    EXPECT_EQ(l.cash, cash - Currency::fromUnits(500));
}

TEST_F(TalentServicesTest, StylesBelongToTheirAncestors) {
    // 1 Rock; 2 Metal under Rock; 3 Doom under Metal; 4 Jazz.
    const Byte parents[] = {0, 1, 2, 0};
    for (Byte id = 1; id <= 4; ++id) {
        StyleRecord s;
        s.id = id;
        s.parentStyleId = parents[id - 1];
        g().store.write(kStyleFile, id, s);
    }
    // styleWithin(g, a, b) holds when a is b or an ancestor of b; for example, 1 holds 3 through
    // 2.
    EXPECT_TRUE(styleWithin(g(), 1, 3));
    EXPECT_TRUE(styleWithin(g(), 2, 2));
    EXPECT_FALSE(styleWithin(g(), 3, 1));  // a parent is not within its child
    EXPECT_FALSE(styleWithin(g(), 4, 3));
    StyleRecord loop;
    loop.id = 4;
    loop.parentStyleId = 4;  // damaged: its own parent
    g().store.write(kStyleFile, 4, loop);
    // The call ends and returns false, even though style 4 is its own parent.
    EXPECT_FALSE(styleWithin(g(), 1, 4));
}

// releaseDates[3] is the date compared. Discs of other bands, other types, or with no date there
// are skipped, and 0 means no disc was found.
TEST_F(TalentServicesTest, LatestDiscOfAKindAndTheDefaultPicture) {
    auto disc = [&](Integer id, Integer bandId, Byte type, Date released) {
        DiscRecord d;
        d.id = id;
        d.bandId = bandId;
        d.discType = type;
        d.releaseDates.fill(notSetDate());
        d.releaseDates[3] = released;
        g().store.write(kDiscFile, id, d);
    };
    useBand(1);
    EXPECT_EQ(latestDisc(g(), 0), 0);
    disc(1, 1, 0, dateSerial(2003, 5, 1));
    disc(2, 1, 0, dateSerial(2004, 2, 1));
    disc(3, 1, 1, dateSerial(2004, 6, 1));  // a single
    disc(4, 2, 0, dateSerial(2004, 7, 1));  // another band's album
    disc(5, 1, 0, notSetDate());            // not released yet
    EXPECT_EQ(latestDisc(g(), 0), 2);
    EXPECT_EQ(latestDisc(g(), 1), 3);
    disc(6, 1, 0, dateSerial(2004, 2, 1));  // the same day: the later record wins
    // Disc 6 ties with disc 2 on date and wins as the higher record number.
    EXPECT_EQ(latestDisc(g(), 0), 6);

    // With no picture set, "none.jpg" is written to the band file. A set picture stays in the
    // buffer, and the stored record is left unchanged.
    defaultBandPicture(g());
    BandRecord b;
    g().store.read(kBandFile, 1, b);
    EXPECT_EQ(b.picture.str(), "none.jpg");
    g().buf.band.picture = "copper.jpg";
    defaultBandPicture(g());
    g().store.read(kBandFile, 1, b);
    EXPECT_EQ(b.picture.str(), "none.jpg");  // a named picture is kept and nothing written
    EXPECT_EQ(g().buf.band.picture.str(), "copper.jpg");
}

}  // namespace
}  // namespace vm
