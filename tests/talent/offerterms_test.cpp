// Asked terms, the offer score and its aspects, and the offer-file questions.
#include "talent/offerterms.h"

#include <gtest/gtest.h>

#include "recordstore/dates.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

class OfferTermsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        StyleRecord style;
        style.id = 1;
        style.careerLength = 20;
        g().store.write(kStyleFile, 1, style);
    }
    // A band of age 0 known in North America (50) and Other Territories (50):
    // fame 650, main market North America at 50, popularity sum 100.
    void knownBand() {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = 1;
        b.styleId = 1;
        b.reputation = {0, 50, 0, 0, 50};
        setAskedTerms(g());
        g().store.write(kBandFile, 1, b);
    }
    // The label term of a label with `strength` in North America and `rest`
    // in the United Kingdom, against the band above: rest + 3 x strength - 100
    // while strength is below 50.
    void label(Byte strength, Byte rest) {
        g().buf.label.reputation = {rest, strength, 0, 0, 0};
    }
    // The offer of exactly the asked terms.
    void askedOffer() {
        const BandRecord& b = g().buf.band;
        ContractOffer& o = g().buf.offer;
        o = ContractOffer{};
        o.bandId = b.id;
        o.initialAdvance = static_cast<Long>(b.askedInitialAdvance.toDouble());
        o.subsequentAdvance = static_cast<Long>(b.askedSubsequentAdvance.toDouble());
        o.subsequentOptions = b.furtherOptions;
        o.optionMonths = b.optionMonths;
        o.royalty = b.royalty;
    }
    Integer score(Byte kind = 1) {
        best = worst = -1;
        return scoreOffer(g(), kind, best, worst);
    }
    Integer best = -1, worst = -1;
};

TEST_F(OfferTermsTest, AskedTermsFollowFame) {
    struct Case {
        std::array<Byte, 5> reputation;
        Long advance;  // after rounding to the money step
        Byte royalty;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 60000, 9},                // fame 0: the floor
        {{1, 19, 0, 0, 0}, 60000, 10},              // fame 198: 36 x 1500 is raised to the floor
        {{50, 50, 50, 50, 50}, 3800000, 17},        // fame 1650: 3,750,000 steps to the even 3,800,000
        {{100, 100, 100, 100, 100}, 15000000, 25},  // fame 3300
    };
    for (const Case& c : cases) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.reputation = c.reputation;
        b.contractAdvance = Currency::fromUnits(125000);
        setAskedTerms(g());
        EXPECT_EQ(b.askedInitialAdvance, Currency::fromUnits(c.advance));
        EXPECT_EQ(b.askedSubsequentAdvance, Currency::fromUnits(c.advance));
        EXPECT_EQ(b.royalty, c.royalty);
        EXPECT_EQ(b.initialOptionAlbums, 1);
        EXPECT_EQ(b.furtherOptions, 3);
        EXPECT_EQ(b.optionMonths, 18);
        EXPECT_EQ(b.contractAdvance, Currency::fromUnits(120000));  // rounded with the asked terms
    }
}

TEST_F(OfferTermsTest, TheAskedTermsScoreNinetyAndTheLabelDecidesTheRest) {
    knownBand();
    askedOffer();
    label(35, 0);  // term 5
    EXPECT_EQ(score(), 90);
    label(35, 1);  // term 6: 90 x 1.006 = 90.54
    EXPECT_EQ(score(), 91);
    // A shorter initial option for the same advance counts half as much again.
    g().buf.offer.optionMonths = 12;
    EXPECT_GT(score(), 91);
    // An option renewal judges the initial part as asked, whatever was offered.
    g().buf.offer.initialAdvance = 0;
    EXPECT_EQ(score(2), 91);
    EXPECT_EQ(best, -1);
    EXPECT_EQ(worst, -1);
}

TEST_F(OfferTermsTest, AspectsNameTheBestAndWorstOfTheOffer) {
    struct Case {
        const char* what;
        Byte strength, rest, royalty;
        Integer best, worst;
    };
    knownBand();
    const Byte asked = g().buf.band.royalty;  // 12
    const Case cases[] = {
        // Three equal term scores: the subsequent advances are best, the
        // initial advance worst, and a label term below them is the worst.
        {"weak label", 35, 0, asked, kAspectSubsequentAdvances, kAspectLabelStanding},
        {"small label", 50, 40, asked, kAspectSubsequentAdvances, kAspectLabelSize},  // term 90, no penalty
        {"royalty above asked", 35, 0, 15, kAspectRoyalty, kAspectLabelStanding},
        {"term equal to the best", 50, 50, asked, kAspectSubsequentAdvances, kAspectInitialAdvance},
        // Above the best: the label's standing while the term is below the
        // popularity sum + 100, its size from there on.
        {"strong label", 50, 99, asked, kAspectLabelStanding, kAspectInitialAdvance},
        {"big label", 50, 150, asked, kAspectLabelSize, kAspectInitialAdvance},
        {"royalty below asked", 50, 50, 6, kAspectSubsequentAdvances, kAspectRoyalty},
    };
    for (const Case& c : cases) {
        askedOffer();
        g().buf.offer.royalty = c.royalty;
        label(c.strength, c.rest);
        score();
        EXPECT_EQ(best, c.best) << c.what;
        EXPECT_EQ(worst, c.worst) << c.what;
    }
}

TEST_F(OfferTermsTest, ScoresStayWithinZeroAndTheIntegerRange) {
    knownBand();
    label(50, 50);
    askedOffer();
    g().buf.offer.initialAdvance = 0;
    g().buf.offer.subsequentAdvance = 0;
    g().buf.offer.royalty = 0;
    EXPECT_EQ(score(), 0);  // (0 + 0 - 100) / 3 and below
    askedOffer();
    g().buf.offer.initialAdvance = 2000000000;
    g().buf.offer.optionMonths = 1;
    EXPECT_EQ(score(), 32767);

    // A damaged band asking nothing, with no terms and no career length, and
    // an offer of no months: every divisor counts as 1.
    BandRecord& b = g().buf.band;
    b.askedInitialAdvance = Currency{};
    b.askedSubsequentAdvance = Currency{};
    b.optionMonths = b.furtherOptions = b.royalty = 0;
    b.styleId = 9;  // no such style
    askedOffer();
    g().buf.offer.initialAdvance = 60000;
    g().buf.offer.optionMonths = 0;
    g().buf.offer.royalty = 10;
    EXPECT_EQ(score(), 32767);
    // Nothing offered: s1 0, s2 120 (no options against one), s3 -100; 7 x 0.9
    // = 6, lifted by the label term of 100 to 6.6.
    g().buf.offer.initialAdvance = g().buf.offer.subsequentAdvance = 0;
    g().buf.offer.royalty = 0;
    EXPECT_EQ(score(), 7);
}

TEST_F(OfferTermsTest, OfferFileQuestions) {
    knownBand();
    const Integer player = g().player.labelId;
    LabelRecord rival;
    rival.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
    rival.reputation = {100, 100, 100, 100, 100};
    g().store.write(kLabelFile, rival.id, rival);
    auto offer = [&](Long id, Integer label, Integer band, Date date, Long advance) {
        askedOffer();
        ContractOffer o = g().buf.offer;
        o.id = id;
        o.labelId = label;
        o.bandId = band;
        o.date = date;
        o.initialAdvance = o.subsequentAdvance = advance;
        g().store.write(kOfferFile, id, o);
    };
    g().store.read(kLabelFile, player, g().buf.label);
    EXPECT_FALSE(offerExists(g()));
    EXPECT_EQ(pendingOfferDate(g()), notSetDate());
    EXPECT_EQ(bestOfferScore(g()), 0);

    const Long asked = static_cast<Long>(g().buf.band.askedInitialAdvance.toDouble());
    offer(1, rival.id, -1, dateSerial(2004, 8, 9), asked);  // void
    offer(2, 0, 1, dateSerial(2004, 8, 10), asked);         // no label
    offer(3, player, 2, dateSerial(2004, 8, 11), asked);    // another band
    EXPECT_FALSE(offerExists(g()));
    EXPECT_EQ(pendingOfferDate(g()), notSetDate());
    offer(4, rival.id, 1, dateSerial(2004, 8, 12), asked / 2);
    offer(5, player, 1, dateSerial(2004, 8, 12), asked);
    EXPECT_TRUE(offerExists(g()));
    EXPECT_EQ(g().buf.offer.id, 5);
    EXPECT_EQ(pendingOfferDate(g()), dateSerial(2004, 8, 12));

    // The player's new English label, 15 in North America against the band's
    // 50 (term 9,000 / 100 - 2 x 35 = 20), offers the asked terms:
    // 90 x 1.02 = 91.8. The rival's half advance (60 before its term of 500)
    // scores 90.
    EXPECT_EQ(bestOfferScore(g()), 92);
    EXPECT_EQ(g().buf.label.id, player);  // the last offering label stays loaded
}

}  // namespace
}  // namespace vm
