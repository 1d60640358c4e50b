// The rival labels' Monday offers: which shortlist entries lead to an offer,
// the decision day and its answer entry, the haggling and the player's news.
#include "industry/rivaloffers.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/turn.h"
#include "industry/rival_world.h"

namespace vm {
namespace {

using rivaltest::seedDrawing;

class RivalOffersTest : public rivaltest::RivalWorld {
protected:
    // A seed whose first `offers` targets (90 to 101) all agree on the asked
    // terms the bands below score 91.
    static std::uint64_t askedTermsSeed(int offers) {
        for (std::uint64_t seed = 1;; ++seed) {
            Random r(seed);
            int n = 0;
            while (n < offers && r.below(60) < 12) ++n;
            if (n == offers) return seed;
        }
    }
    // The (label, band) pairs of the offers on file.
    std::set<std::pair<Integer, Integer>> offered() {
        std::set<std::pair<Integer, Integer>> out;
        for (const auto& o : offers()) out.insert({o.labelId, o.bandId});
        return out;
    }
    // An offer of the label to the band at its asked terms, dated `day`.
    void fileOffer(Integer label, Integer band, Date day) {
        const BandRecord b = get<BandRecord>(band);
        ContractOffer o;
        o.id = nextRecord(g(), kOfferFile);
        o.date = day;
        o.labelId = label;
        o.bandId = band;
        o.initialAdvance = static_cast<Long>(b.askedInitialAdvance.toDouble());
        o.subsequentAdvance = static_cast<Long>(b.askedSubsequentAdvance.toDouble());
        o.subsequentOptions = b.furtherOptions;
        o.optionMonths = b.optionMonths;
        o.royalty = b.royalty;
        put(o);
    }
};

// Entries of the player's label, cleared entries, retired bands, labels at
// their level or short of cash, and a label with a live offer make none; a
// label one band below its level makes one offer, to the first of its
// affordable bands.
TEST_F(RivalOffersTest, WhichShortlistEntriesMakeOffers) {
    const Integer a = addLabel("Northlight Discs");
    const Integer full = addLabel("Brimful Records");
    edit<LabelRecord>(full, [](LabelRecord& l) { l.level = 2, l.bandCount = 2; });
    const Integer roomForOne = addLabel("Onemore Music");
    edit<LabelRecord>(roomForOne, [](LabelRecord& l) { l.level = 3, l.bandCount = 2; });
    // Half the asked 600,000 is 300,000: exactly reserve plus that is not enough.
    const Integer exact = addLabel("Exact Sums");
    edit<LabelRecord>(exact, [](LabelRecord& l) { l.cash = Currency::fromUnits(1300000); });
    const Integer above = addLabel("Penny Over");
    edit<LabelRecord>(above, [](LabelRecord& l) { l.cash = Currency::fromRaw(1300000 * 10000LL + 1); });

    const Integer playersOwn = addBand("Player Pick");
    const Integer cleared = addBand("Cleared Out");
    const Integer retired = addBand("Long Gone");
    edit<BandRecord>(retired, [](BandRecord& b) { b.retired = true; });
    const Integer offeredAlready = addBand("Asked Twice");
    const Integer plain = addBand("Plain Sailing");
    const Integer second = addBand("Second Wind");

    shortlist(player, playersOwn);
    shortlist(a, cleared);
    edit<ShortlistRecord>(nextRecord(g(), kShortlistFile) - 1, [](ShortlistRecord& s) { s.labelId = 0; });
    shortlist(a, retired);
    shortlist(a, offeredAlready);
    fileOffer(a, offeredAlready, addDays(today, 3));
    shortlist(a, plain);
    shortlist(full, plain);
    shortlist(roomForOne, plain);
    shortlist(roomForOne, second);
    shortlist(exact, second);
    shortlist(above, second);
    // Every target drawn takes the asked terms.
    g().rng.seed(askedTermsSeed(4));

    computerApproachBands(g());

    const std::set<std::pair<Integer, Integer>> want = {
        {a, offeredAlready}, {a, plain}, {roomForOne, plain}, {above, second}};
    EXPECT_EQ(offered(), want);
    EXPECT_EQ(offers().size(), want.size());
    // Every offer is 18 months with the band's further options.
    for (const auto& o : offers()) {
        EXPECT_EQ(o.optionMonths, 18);
        EXPECT_EQ(o.subsequentOptions, 3);
    }
}

// A label's live offers hold places of its level as its signed bands do, and
// the half advances they carry are set against its cash above the reserve:
// one Monday's offers stay within both, and so do those of later Mondays.
// Every band asks 600,000 and the target drawn takes the asked terms, so
// each offer commits 300,000.
TEST_F(RivalOffersTest, LiveOffersCountAgainstTheLevelAndTheCash) {
    struct Case {
        const char* what;
        Byte level;
        Integer bandCount;
        Long cash;          // the reserve is 1,000,000
        int earlierOffers;  // live offers of an earlier Monday, answered next week
        int voidOffers;     // offers of an earlier Monday since settled
        int want;           // of four affordable shortlisted bands
    } cases[] = {
        {"level 5, four bands signed", 5, 4, 5000000, 0, 0, 1},
        {"level 5, none signed", 5, 0, 5000000, 0, 0, 4},
        {"cash above the reserve for two halves", 9, 0, 1600001, 0, 0, 2},
        {"cash for two halves exactly is not enough for the second", 9, 0, 1600000, 0, 0, 1},
        {"level 5, two bands and two offers of last Monday", 5, 2, 5000000, 2, 0, 1},
        {"cash for three halves, two taken by last Monday's offers", 9, 0, 1900001, 2, 0, 1},
        {"settled offers hold nothing", 5, 2, 5000000, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer rival = addLabel("Northlight Discs");
        edit<LabelRecord>(rival, [&](LabelRecord& l) {
            l.level = c.level;
            l.bandCount = c.bandCount;
            l.cash = Currency::fromUnits(c.cash);
        });
        for (int i = 0; i < c.earlierOffers + c.voidOffers; ++i) {
            const Integer elsewhere = addBand("Asked Last Week");
            fileOffer(rival, elsewhere, addDays(today, 4));
            if (i >= c.earlierOffers) edit<ContractOffer>(offers().back().id, [](ContractOffer& o) { o.bandId = -1; });
        }
        const std::size_t before = offers().size();
        for (const char* name : {"First Light", "Second Sight", "Third Rail", "Fourth Wall"}) shortlist(rival, addBand(name));
        g().rng.seed(askedTermsSeed(4));

        computerApproachBands(g());

        const auto all = offers();
        EXPECT_EQ(static_cast<int>(all.size() - before), c.want);
        for (std::size_t i = before; i < all.size(); ++i) EXPECT_EQ(all[i].initialAdvance, 600000);
    }
}

// What an offer commits is its haggled initial advance: a label whose cash
// above the reserve covers half the band's asked 600,000 but not half the
// advance the haggling raised it to makes no offer and files no answer.
TEST_F(RivalOffersTest, TheHaggledAdvanceIsWhatTheCashMustCover) {
    struct Case {
        const char* what;
        int draw;   // the target is 90 + draw
        Long cash;  // the reserve is 1,000,000
        bool offered;
    } cases[] = {
        {"asked terms kept, cash for their half", 5, 1300001, true},
        {"terms raised past the cash above the reserve", 59, 1300001, false},
        {"terms raised within the cash", 59, 5000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer rival = addLabel("Northlight Discs");
        edit<LabelRecord>(rival, [&](LabelRecord& l) { l.cash = Currency::fromUnits(c.cash); });
        const Integer band = addBand("Haggle Band");
        shortlist(rival, band);
        const std::size_t offersBefore = offers().size();
        const std::size_t answersBefore = entries(kBandAnswersOffers).size();
        g().rng.seed(seedDrawing({{60, c.draw}}));

        computerApproachBands(g());

        const auto all = offers();
        ASSERT_EQ(all.size() - offersBefore, c.offered ? 1u : 0u);
        EXPECT_EQ(entries(kBandAnswersOffers).size() - answersBefore, c.offered ? 1u : 0u);
        if (!c.offered) continue;
        const LabelRecord l = get<LabelRecord>(rival);
        EXPECT_GT(l.cash - Currency::fromDouble(all.back().initialAdvance / 2.0), l.cashReserve);
    }
}

// Two rivals on one Monday's turn: the first files the answer a week on, the
// second rides on it; the player, who follows the band, hears of both in
// shortlist order in one notice. On the answer day the band settles both.
TEST_F(RivalOffersTest, TwoRivalsShareOneAnswerDayAndOneNotice) {
    const Integer first = addLabel("Northlight Discs");
    const Integer second = addLabel("Amberline");
    const Integer band = addBand("The Lantern Drift");
    shortlist(second, band);
    shortlist(player, band);
    shortlist(first, band);

    advanceDay(g());

    const auto all = offers();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].labelId, second);
    EXPECT_EQ(all[1].labelId, first);
    for (const auto& o : all) EXPECT_EQ(o.date, addDays(today, 7));
    const auto answers = entries(kBandAnswersOffers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].date, addDays(today, 7));
    EXPECT_EQ(answers[0].bandId, band);
    EXPECT_EQ(answers[0].labelId, second);
    EXPECT_EQ(answers[0].offerId, all[0].id);

    std::vector<NewsItem> items;
    for (const auto& n : news())
        if (n.headline.str().rfind("Rival offers for ", 0) == 0) items.push_back(n);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].headline.str(), "Rival offers for The Lantern Drift");
    EXPECT_EQ(items[0].text.str(),
              "As you are registered as interested in The Lantern Drift their manager has chosen to inform you that "
              "the following labels have offered them a contract :-\r\n\r\n- Amberline\r\n- Northlight Discs");
    EXPECT_EQ(items[0].category, kNewsNotice);
    EXPECT_FALSE(items[0].mustAnswer);

    // The answer a week on, a rival's signing the day after.
    while (!(addDays(today, 8) < g().gameDate)) advanceDay(g());
    for (const auto& o : offers()) EXPECT_EQ(o.bandId, -1) << "every offer is settled";
    const BandRecord b = get<BandRecord>(band);
    EXPECT_TRUE(b.labelId == 0 || b.labelId == first || b.labelId == second) << b.labelId;
    if (b.labelId != 0) {
        bool noted = false;
        for (const auto& a : records<AchievementRecord>(kAchieveFile))
            noted = noted || a.text.str() == "Signed for " + get<LabelRecord>(b.labelId).name.str();
        EXPECT_TRUE(noted);
    }
}

// The decision day: a pending offer of the player's sets it and no answer is
// filed; an offer dated before today was never answered and does not count.
TEST_F(RivalOffersTest, TheDecisionDayComesFromTheFirstLiveOfferFromToday) {
    const Integer rival = addLabel("Northlight Discs");
    const Integer other = addLabel("Old Flame Records");
    const Integer pending = addBand("Pending Band");
    const Integer stale = addBand("Stale Band");
    fileOffer(player, pending, addDays(today, 3));
    fileOffer(other, stale, addDays(today, -1));
    shortlist(rival, pending);
    shortlist(rival, stale);

    computerApproachBands(g());

    const auto all = offers();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].bandId, pending);
    EXPECT_EQ(all[2].date, addDays(today, 3));
    EXPECT_EQ(all[3].bandId, stale);
    EXPECT_EQ(all[3].date, addDays(today, 7));
    const auto answers = entries(kBandAnswersOffers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].bandId, stale);
}

// The player hears only of bands on the player's shortlist, whatever their
// record number.
TEST_F(RivalOffersTest, OnlyFollowedBandsMakeNewsWhateverTheirNumber) {
    const Integer rival = addLabel("Northlight Discs");
    const Integer unfollowed = addBand("Nobody's Band");
    const Integer high = addBand("Far Down The File", 1, 1100);
    shortlist(rival, unfollowed);
    shortlist(rival, high);
    shortlist(player, high);

    computerApproachBands(g());

    EXPECT_EQ(offers().size(), 2u);
    const auto items = news();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].headline.str(), "Rival offers for Far Down The File");
    // A solo artist: her manager, offered her.
    EXPECT_NE(items[0].text.str().find("in Far Down The File her manager"), std::string::npos);
    EXPECT_NE(items[0].text.str().find("offered her a contract"), std::string::npos);
}

// A band's first offer whose answer cannot be filed (its day is full) is
// not made: no offer is ever left unanswered.
TEST_F(RivalOffersTest, NoOfferWhenItsAnswerCannotBeFiled) {
    const Integer rival = addLabel("Northlight Discs");
    const Integer band = addBand("Crowded Week");
    shortlist(rival, band);
    ScheduleEntry filler;
    filler.entryType = kRestDay;
    filler.date = addDays(today, 7);
    for (int i = 0; i < 1000; ++i) {
        ScheduleEntry e = filler;
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }

    computerApproachBands(g());

    EXPECT_TRUE(offers().empty());
    EXPECT_TRUE(entries(kBandAnswersOffers).empty());
}

TEST_F(RivalOffersTest, TheAgreementBandRoundsHalvesToEven) {
    struct Case {
        Byte target;
        Integer score;
        bool agreed;
    } cases[] = {
        {95, 85, false},  {95, 86, true},   {95, 114, true},  {95, 115, false},
        {125, 111, false}, {125, 112, true}, {125, 150, true}, {125, 151, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offerAgreed(c.score, c.target), c.agreed) << "T " << int(c.target) << " score " << c.score;
}

TEST_F(RivalOffersTest, AdjustingScalesEveryTermWithinItsLimits) {
    struct Case {
        Integer percent;
        bool lower;
        Byte royalty;
        Long advance;
        Byte wantRoyalty;
        Long wantAdvance;
    } cases[] = {
        {33, false, 12, 600000, 16, 798000},        // 15.96 -> 16
        {33, true, 12, 600000, 8, 402000},          // 8.04 -> 8
        {33, false, 80, 25000000, 100, kMostContractAdvance},  // both stop at their limits
        {10, false, 25, 5, 28, 6},                  // 27.5 -> 28, 5.5 -> 6
    };
    for (const Case& c : cases) {
        ContractOffer& o = g().buf.offer;
        o = ContractOffer{};
        o.royalty = c.royalty;
        o.initialAdvance = o.subsequentAdvance = c.advance;
        o.optionMonths = 18;
        o.subsequentOptions = 3;
        adjustOfferTerms(g(), c.percent, c.lower);
        EXPECT_EQ(o.royalty, c.wantRoyalty) << c.percent << (c.lower ? " down" : " up");
        EXPECT_EQ(o.initialAdvance, c.wantAdvance);
        EXPECT_EQ(o.subsequentAdvance, c.wantAdvance);
        EXPECT_EQ(o.optionMonths, 18);
        EXPECT_EQ(o.subsequentOptions, 3);
    }
}

// Through the Monday step: T = 95 takes the asked terms the band scores 91;
// T = 149 raises them until the band's score lies within 134 and 179.
TEST_F(RivalOffersTest, TheTargetDrawnSetsTheTerms) {
    for (const int draw : {5, 59}) {
        SCOPED_TRACE(draw + 90);
        const Integer rival = addLabel("Northlight Discs");
        const Integer band = addBand("Haggle Band");
        shortlist(rival, band);
        g().rng.seed(seedDrawing({{60, draw}}));
        computerApproachBands(g());

        const ContractOffer o = offers().back();
        const BandRecord b = get<BandRecord>(band);
        g().buf.band = b;
        g().store.read(kLabelFile, rival, g().buf.label);
        g().buf.offer = o;
        Integer best = 0, worst = 0;
        const Integer score = scoreOffer(g(), 1, best, worst);
        if (draw == 5) {
            EXPECT_EQ(score, 91);
            EXPECT_EQ(o.initialAdvance, 600000);
            EXPECT_EQ(o.royalty, b.royalty);
        } else {
            EXPECT_TRUE(offerAgreed(score, 149)) << score;
            EXPECT_GT(o.initialAdvance, 600000);
            EXPECT_GT(o.royalty, b.royalty);
        }
    }
}

}  // namespace
}  // namespace vm
