// The takings of a tour gig: ticket money less the venue and the provisions,
// shared between the headliner and its support acts, paid to the members or
// recouped by the label, a loss booked to the act; the sponsor products.
#include <gtest/gtest.h>

#include <limits>

#include "engine/labelmodel.h"
#include "live/gigday.h"
#include "live_world.h"
#include "recordstore/numbers.h"

using namespace vm;
using namespace vm::livetest;

namespace {

class Takings : public LiveWorld {
protected:
    struct Gig {
        Byte popularity = 50;
        Long attendance = 5000;
        Long capacity = 6000;
        Byte content = 2, hospitality = 2, accommodation = 2;
        int members = 4;
        int supports = 0;  // of fame 10 and three members each
        int gap = 0;       // days since the tour's previous gig; 0 for its first
    };
    // Plays the takings of a gig of a new tour of a headliner of the player's
    // label; the gig is left in the gig buffer.
    void settle(const Gig& s, Long owed = 0, Currency earned = {}) {
        head = act("Glass Orchard", s.members, player);
        edit(head, [&](BandRecord& b) {
            b.advancesPaid = Currency::fromUnits(owed);
            b.grossIncome = earned;
        });
        const Integer hall = venue("Test Hall", s.capacity, 1);
        tour(head);
        book(hall, 10);
        if (s.gap > 0) book(hall, 10 + s.gap, 1);
        supportActs.clear();
        for (int i = 0; i < s.supports; ++i) {
            const Integer id = act("Tin Kestrel", 3, 0);
            edit(id, [](BandRecord& b) { b.fame = 10; });
            supportActs.push_back(id);
        }
        addSupport(supportActs);
        TourRecord& t = g().buf.tour;
        t.content = s.content;
        t.hospitality = s.hospitality;
        t.accommodation = s.accommodation;
        g().store.write(kTourFile, t.id, t);
        g().buf.gig = get<GigRecord>(t.gigIds[static_cast<std::size_t>(t.gigCount - 1)]);
        g().buf.gig.attendance = s.attendance;
        g().store.read(kVenueFile, hall, g().buf.venue);
        settleGigTakings(g(), s.popularity);
    }
    Long profit() { return get<GigRecord>(g().buf.gig.id).profit; }
    Long earningsOfFirstMember(Integer bandId) { return get<ArtistRecord>(get<BandRecord>(bandId).memberIds[0]).earnings; }
    std::int64_t ledger(Byte code) {
        const LabelRecord l = get<LabelRecord>(player);
        const int slot = code >= 108 ? code - 108 : code - 94;
        return l.ledgers[kLedgerThisMonth].slots[static_cast<std::size_t>(slot)].raw / 10000;
    }

    Integer head = 0;
    std::vector<Integer> supportActs;
};

TEST_F(Takings, SharesOfTheNetGoToTheActs) {
    struct Case {
        const char* what;
        Gig gig;
        Long profit;
        Long supportShare;
    };
    const std::vector<Case> cases = {
        // 15 a ticket; 75,000 - 9,000 less 5,400, 750 and 300; 80 per cent of 59,550.
        {"the worked gig", {}, 47640, 0},
        // Their provisions 2 x (20 x 3 + 100): net 59,230, 47,384 to the acts, 80 per cent of it to the headliner.
        {"two support acts", {.supports = 2}, 37907, 4738},
        // Popularity 4: the least ticket price of 3, and a loss.
        {"minimum ticket price", {.popularity = 4}, -3360, 0},
        // 15 and 25 both give 6 a ticket, a half going to the even neighbour.
        {"popularity 15", {.popularity = 15}, 11640, 0},
        {"popularity 25", {.popularity = 25}, 11640, 0},
        // Five days since the last gig; bands' net -1,000, half the base 5,000.
        {"a loss", {.attendance = 1000, .capacity = 3333, .accommodation = 3, .members = 2, .gap = 5}, -6000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t expenseBefore = ledger(kLedgerOtherExpense);
        settle(c.gig);
        EXPECT_EQ(profit(), c.profit);
        const BandRecord h = get<BandRecord>(head);
        if (c.profit >= 0) {
            EXPECT_EQ(earningsOfFirstMember(head), toLong(static_cast<double>(c.profit) / c.gig.members));
            EXPECT_EQ(h.advancesPaid.raw, 0);
        } else {
            // The loss falls on the act and is paid by its label.
            EXPECT_EQ(earningsOfFirstMember(head), 0);
            EXPECT_EQ(h.advancesPaid, Currency::fromUnits(-c.profit));
            EXPECT_EQ(ledger(kLedgerOtherExpense) - expenseBefore, -c.profit);
        }
        for (Integer s : supportActs) EXPECT_EQ(earningsOfFirstMember(s), toLong(c.supportShare / 3.0));
    }
}

TEST_F(Takings, ALabelRecoupsWhatItsActOwesBeforeTheMembersArePaid) {
    // Popularity 100: the acts take the whole net, 30 a ticket, provisions of
    // 420 at the cheapest levels for a solo act.
    struct Case {
        Long attendance, capacity, share, recouped, paid;
    };
    for (const Case& c : {Case{100, 387, 2000, 2000, 0}, Case{300, 2387, 5000, 3000, 2000}}) {
        SCOPED_TRACE(c.share);
        const std::int64_t incomeBefore = ledger(kLedgerRecoupedAdvances);
        Gig gig{.popularity = 100, .attendance = c.attendance, .capacity = c.capacity, .content = 4, .hospitality = 4,
                .accommodation = 4, .members = 1};
        // The act owes its label 3,000.
        settle(gig, 3000);
        EXPECT_EQ(profit(), c.share);
        EXPECT_EQ(ledger(kLedgerRecoupedAdvances) - incomeBefore, c.recouped);
        EXPECT_EQ(get<BandRecord>(head).grossIncome, Currency::fromUnits(c.recouped));
        EXPECT_EQ(earningsOfFirstMember(head), c.paid);
    }
}

// An act as far in debt as money goes: it owes the most a Long of pounds
// holds, twice over, and the label still recoups the share from it.
TEST_F(Takings, AnActInTheDeepestDebtStillRepaysItsLabel) {
    const std::int64_t recoupedBefore = ledger(kLedgerRecoupedAdvances);
    const Long most = std::numeric_limits<Long>::max();
    Gig gig{.popularity = 100, .attendance = 100, .capacity = 387, .content = 4, .hospitality = 4, .accommodation = 4,
            .members = 1};
    settle(gig, most, Currency::fromUnits(-most));
    EXPECT_EQ(profit(), 2000);
    EXPECT_EQ(ledger(kLedgerRecoupedAdvances) - recoupedBefore, 2000);
    EXPECT_EQ(get<BandRecord>(head).grossIncome, Currency::fromUnits(2000 - static_cast<std::int64_t>(most)));
    EXPECT_EQ(earningsOfFirstMember(head), 0);
}

TEST_F(Takings, ProvisionCostsHoldForEveryGap) {
    // Dearest levels for 255 days and a band of six: whole numbers without overflow.
    EXPECT_EQ(stageShowCost(0, 255), 100000 + 2500 * 255);
    EXPECT_EQ(hospitalityCost(0, 255), 3000 * 255);
    EXPECT_EQ(hospitalityCost(7, 3), 0);
    act("Glass Orchard", 6, player);
    EXPECT_EQ(accommodationCost(g(), 0, 255), 750 * 6 * 255);
    EXPECT_EQ(accommodationCost(g(), 9, 3), 6);
    // Fame tiers, and a fame above 100 keeping the tier before it.
    EXPECT_EQ(fameTier(95, 4), 0);
    EXPECT_EQ(fameTier(70, 4), 1);
    EXPECT_EQ(fameTier(69, 0), 2);
    EXPECT_EQ(fameTier(20, 0), 3);
    EXPECT_EQ(fameTier(19, 0), 4);
    EXPECT_EQ(fameTier(150, 2), 2);
}

TEST_F(Takings, SponsorProductsPayByLevelAndBackTheToursTheyFit) {
    for (auto [level, price] : {std::pair<Byte, Long>{10, 470}, {50, 12950}, {100, 200450}}) {
        g().buf.product.level = level;
        EXPECT_EQ(productPrice(g()), price) << int(level);
    }
    const Integer band = act("Glass Orchard", 4, player);
    edit(band, [](BandRecord& b) { b.controversy = 40; });
    g().store.read(kBandFile, band, g().buf.band);
    auto product = [](const char* region, Byte country, Byte level = 30, Byte lo = 0, Byte hi = 100) {
        ProductRecord p;
        p.region = region;
        p.countryIds[0] = country;
        p.level = level;
        p.controversyMin = lo;
        p.controversyMax = hi;
        return p;
    };
    struct Case {
        const char* what;
        ProductRecord product;
        Byte tourCountry;
        const char* tourRegion;
        Byte popularity;
        bool allowed;
    };
    const Byte fr = static_cast<Byte>(france);
    const std::vector<Case> cases = {
        {"sold everywhere", product("", 0), 0, "X", 50, true},
        {"of the tour's continent", product("E", 0), 0, "E", 50, true},
        {"of another continent", product("N", 0), 0, "E", 50, false},
        {"of the tour's country", product("", fr), fr, "", 50, true},
        {"of another country", product("", fr), 1, "", 50, false},
        {"too controversial a band", product("", 0, 30, 0, 39), 0, "X", 50, false},
        {"controversy at the range's end", product("", 0, 30, 40, 60), 0, "X", 50, true},
        {"popularity below its level", product("", 0, 51), 0, "X", 50, false},
    };
    for (const Case& c : cases) {
        g().buf.product = c.product;
        g().buf.tour = TourRecord{};
        g().buf.tour.countryId = c.tourCountry;
        g().buf.tour.region = c.tourRegion;
        EXPECT_EQ(productAllowedOnTour(g(), c.popularity), c.allowed) << c.what;
    }
}

}  // namespace
