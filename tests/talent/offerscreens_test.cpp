// What the contract offer screen and the staff contract screen decide: the
// starting terms, the step limits, and what OK writes or why it refuses.
#include <gtest/gtest.h>

#include <limits>

#include "game/currency.h"
#include "recordstore/money.h"
#include "recordstore/numbers.h"
#include "talent/bandcontract.h"
#include "talent/contract_world.h"
#include "talent/staffcontract.h"

namespace vm {
namespace {

using contracttest::ContractWorld;

class BandContractTest : public ContractWorld {
protected:
    void SetUp() override {
        ContractWorld::SetUp();
        g().prefs.currencySymbol = "$";
        g().prefs.exchangeRate = 1.77f;
        g().buf.band = get<BandRecord>(band);
    }
    // The band buffer's band, as the menus leave it, then the screen's load.
    BandContractForm load(Integer bandId) {
        g().buf.band = get<BandRecord>(bandId);
        return bandContractForm(g());
    }
    bool onShortlist(Integer bandId) {
        g().buf.band = get<BandRecord>(bandId);
        g().store.read(kLabelFile, player, g().buf.label);
        return isOnShortlist(g());
    }
};

TEST_F(BandContractTest, TheScreenStartsFromTheDemandsInTheDisplayCurrency) {
    BandRecord b = get<BandRecord>(band);
    b.askedInitialAdvance = b.askedSubsequentAdvance = Currency::fromUnits(60000);
    g().store.write(kBandFile, band, b);
    const BandContractForm f = load(band);
    EXPECT_EQ(f.title, "Offer The Lantern Drift Contract");
    // 60,000 x 1.77 = 106,200, shown on its step of 10,000.
    EXPECT_EQ(f.demands,
              "The Lantern Drift are demanding $110,000 as an initial advance with a further 3 options all carrying "
              "advances of $110,000 being negotiable in no more than 18 months' time. They also expect a royalty "
              "rate of 12 percent.");
    EXPECT_EQ(f.terms.initialAdvance, 110000);
    EXPECT_EQ(contractAmountText(g(), f.terms.initialAdvance), "$110,000");
    EXPECT_TRUE(f.refusal.empty());
    EXPECT_EQ(load(solo).demands.substr(0, 36), "Mara Quill is demanding $1,100,000 a");
    EXPECT_NE(load(solo).demands.find("She also expects a royalty"), std::string::npos);

    // Offered unchanged, 110,000 dollars are stored as 62,147 pounds.
    ASSERT_TRUE(confirmBandContract(g(), f.terms).refusal.empty());
    const ContractOffer o = get<ContractOffer>(1);
    EXPECT_EQ(o.initialAdvance, 62147);
    EXPECT_EQ(o.subsequentAdvance, 62147);
    EXPECT_EQ(o.subsequentOptions, 3);
    EXPECT_EQ(o.optionMonths, 18);
    EXPECT_EQ(o.royalty, 12);
    EXPECT_EQ(o.labelId, player);
    EXPECT_EQ(o.bandId, band);
}

TEST_F(BandContractTest, StepsKeepEveryTermWithinItsLimits) {
    BandContractTerms t = load(band).terms;
    struct Case {
        ContractTerm term;
        bool up;
        int presses;
        int expected;
    };
    const Case cases[] = {
        {ContractTerm::Royalty, true, 40, 30},         {ContractTerm::Royalty, false, 40, 5},
        {ContractTerm::SubsequentOptions, true, 9, 5}, {ContractTerm::SubsequentOptions, false, 9, 1},
        {ContractTerm::OptionLength, false, 3, 12},    {ContractTerm::OptionLength, true, 3, 18},
        {ContractTerm::InitialAdvance, false, 400, 0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) stepContractTerm(g(), t, c.term, c.up);
        const long got = c.term == ContractTerm::Royalty             ? t.royalty
                         : c.term == ContractTerm::SubsequentOptions ? t.subsequentOptions
                         : c.term == ContractTerm::OptionLength      ? t.optionMonths
                                                                     : t.initialAdvance;
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.term) << (c.up ? " up" : " down");
    }
    // One money step at a time: 600,000 asked is 1,100,000 shown, stepped by 100,000.
    t = load(band).terms;
    stepContractTerm(g(), t, ContractTerm::SubsequentAdvances, true);
    EXPECT_EQ(t.subsequentAdvance, 1200000);
}

// Both advances stop at the top of the steps in each display currency, where
// "+" is greyed and "-" is not; OK stores no more whole pounds than a
// contract holds.
TEST_F(BandContractTest, AdvancesStopAtTheMostAContractHolds) {
    struct Case {
        int currency;
        const char* top;
        Long stored;  // the top / the rate, in whole pounds
    };
    const Case cases[] = {
        {0, "\xC2\xA3" "28,000,000", 28000000},
        {1, "$49,500,000", 27966102},
        {2, "\xE2\x82\xAC" "41,000,000", 27891156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        chooseDisplayCurrency(g(), c.currency);
        BandContractTerms t = load(band).terms;
        for (const ContractTerm term : {ContractTerm::InitialAdvance, ContractTerm::SubsequentAdvances}) {
            Long& amount = term == ContractTerm::InitialAdvance ? t.initialAdvance : t.subsequentAdvance;
            int presses = 0;
            for (; presses < 10000 && contractTermCanStep(g(), t, term, true); ++presses)
                stepContractTerm(g(), t, term, true);
            EXPECT_LT(presses, 10000);
            EXPECT_EQ(contractAmountText(g(), amount), c.top);
            EXPECT_EQ(amount, largestOfferedAmount(g()));
            stepContractTerm(g(), t, term, true);
            EXPECT_EQ(contractAmountText(g(), amount), c.top) << "a press at the top changes nothing";
            EXPECT_TRUE(contractTermCanStep(g(), t, term, false));
        }
        ASSERT_TRUE(confirmBandContract(g(), t).refusal.empty());
        const ContractOffer o = get<ContractOffer>(1);
        EXPECT_EQ(o.initialAdvance, c.stored);
        EXPECT_EQ(o.subsequentAdvance, c.stored);
        EXPECT_LE(o.initialAdvance, kMostContractAdvance);
        // Shown again, the offer is at the top and says nothing.
        const BandContractForm again = load(band);
        EXPECT_EQ(contractAmountText(g(), again.terms.initialAdvance), c.top);
        EXPECT_TRUE(again.note.empty());
    }
}

// An offer on file beyond the top (made before the steps stopped there)
// starts at the top, with a word to the player; OK stores the top.
TEST_F(BandContractTest, AnOfferBeyondTheTopStartsAtTheTopAndSaysSo) {
    offer(player, band, [](ContractOffer& o) {
        o.initialAdvance = 1500000000;
        o.subsequentAdvance = 900000;
    });
    const BandContractForm f = load(band);
    EXPECT_EQ(f.terms.initialAdvance, 49500000);
    EXPECT_EQ(f.terms.subsequentAdvance, 1600000);  // 900,000 x 1.77 = 1,593,000 on its step
    EXPECT_EQ(f.note, "Advances stop at $49,500,000, so the offer starts at that amount.");
    EXPECT_TRUE(f.refusal.empty());
    EXPECT_FALSE(contractTermCanStep(g(), f.terms, ContractTerm::InitialAdvance, true));
    ASSERT_TRUE(confirmBandContract(g(), f.terms).refusal.empty());
    EXPECT_EQ(get<ContractOffer>(1).initialAdvance, 27966102);
}

// Terms no screen can give are held to what the screen offers when stored.
TEST_F(BandContractTest, StoredTermsStayWithinWhatTheScreenOffers) {
    BandContractTerms t = load(band).terms;
    t.royalty = 200;
    t.subsequentOptions = 0;
    t.optionMonths = 7;
    t.initialAdvance = -500;
    t.subsequentAdvance = std::numeric_limits<Long>::max();
    ASSERT_TRUE(confirmBandContract(g(), t).refusal.empty());
    const ContractOffer o = get<ContractOffer>(1);
    EXPECT_EQ(o.royalty, 30);
    EXPECT_EQ(o.subsequentOptions, 1);
    EXPECT_EQ(o.optionMonths, 12);
    EXPECT_EQ(o.initialAdvance, 0);
    EXPECT_LE(o.subsequentAdvance, toLong(fromDisplay(g(), static_cast<double>(largestOfferedAmount(g())))));
    EXPECT_GT(o.subsequentAdvance, 0);
}

TEST_F(BandContractTest, TheFirstOfferFilesTheAnswerAndLaterOffersRideOnIt) {
    // A first offer: answered in a week, one answer entry.
    const BandContractOutcome out = confirmBandContract(g(), load(band).terms);
    ASSERT_TRUE(out.refusal.empty());
    EXPECT_EQ(out.next.screen, ScreenId::frmBandDetails);
    EXPECT_EQ(get<ContractOffer>(1).date, addDays(g().gameDate, 7));
    auto answers = entries(4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].date, addDays(g().gameDate, 7));
    EXPECT_EQ(answers[0].bandId, band);
    EXPECT_EQ(answers[0].labelId, player);
    EXPECT_EQ(answers[0].offerId, 1);
    EXPECT_TRUE(onShortlist(band));

    // Changed two days later: same record, same date, no second entry.
    g().gameDate = addDays(g().gameDate, 2);
    BandContractForm f = load(band);
    EXPECT_EQ(f.terms.pendingOffer, 1);
    f.terms.royalty = 20;
    ASSERT_TRUE(confirmBandContract(g(), f.terms).refusal.empty());
    EXPECT_EQ(nextRecord(g(), kOfferFile), 2);
    EXPECT_EQ(get<ContractOffer>(1).royalty, 20);
    EXPECT_EQ(get<ContractOffer>(1).date, addDays(g().gameDate, 5));
    EXPECT_EQ(load(band).terms.royalty, 20);  // the screen starts from the pending offer
    EXPECT_EQ(entries(4).size(), 1u);

    // A band a rival approached first: the player's offer takes the rival's
    // answer day, is appended, and files nothing.
    const Date rivalsDay = addDays(g().gameDate, 3);
    offer(rival, solo, [](ContractOffer&) {}, rivalsDay);
    ASSERT_TRUE(confirmBandContract(g(), load(solo).terms).refusal.empty());
    EXPECT_EQ(get<ContractOffer>(3).date, rivalsDay);
    EXPECT_EQ(get<ContractOffer>(3).labelId, player);
    EXPECT_EQ(entries(4).size(), 2u);
}

TEST_F(BandContractTest, NoOfferIsMadeOrChangedThatTheBandWillNotAnswer) {
    // The answer day has come: the offer stands as made.
    ASSERT_TRUE(confirmBandContract(g(), load(band).terms).refusal.empty());
    g().gameDate = addDays(g().gameDate, 7);
    BandContractForm f = load(band);
    EXPECT_EQ(f.refusal, "The Lantern Drift answer your offer today, so it can no longer be changed.");
    f.terms.initialAdvance = 0;
    EXPECT_EQ(confirmBandContract(g(), f.terms).refusal, f.refusal);
    EXPECT_EQ(get<ContractOffer>(1).initialAdvance, 621469);  // 1,100,000 / 1.77

    // A rival's deal awaiting its signing: no new offer rides on its past day.
    offer(rival, solo, [](ContractOffer&) {}, addDays(g().gameDate, -1));
    f = load(solo);
    EXPECT_EQ(f.refusal, "Mara Quill is already answering the offers made to her, so no offer can be made until "
                         "that is settled.");
    EXPECT_FALSE(confirmBandContract(g(), f.terms).refusal.empty());
    EXPECT_EQ(nextRecord(g(), kOfferFile), 3);

    // A full answer day: nothing is written.
    const Integer other = addBand("Copper Tide", {"Eve", "Fay"}, {false, false});
    ScheduleEntry filler;
    filler.entryType = 16;
    filler.date = addDays(g().gameDate, 7);
    for (int i = 0; i < DaySchedule::kSlots; ++i) {
        ScheduleEntry e = filler;
        ASSERT_TRUE(addScheduleEntry(g(), e));
    }
    const BandContractOutcome out = confirmBandContract(g(), load(other).terms);
    EXPECT_NE(out.refusal.find("a day already full of events, so no offer was made."), std::string::npos);
    EXPECT_EQ(nextRecord(g(), kOfferFile), 3);
    EXPECT_FALSE(onShortlist(other));
}

class StaffContractTest : public ContractWorld {
protected:
    void SetUp() override {
        ContractWorld::SetUp();
        StaffRecord s;
        s.id = 1;
        s.forename = "Iris";
        s.surname = "Pell";
        s.wage = Currency::fromUnits(1000);
        g().store.write(kStaffFile, 1, s);
        g().buf.staff = s;
        g().prefs.currencySymbol = "$";
        g().prefs.exchangeRate = 1.77f;
    }
};

TEST_F(StaffContractTest, TheScreenStartsFromTheAskedWageForThreeYears) {
    const StaffContractForm f = staffContractForm(g());
    EXPECT_EQ(f.title, "Offer Iris Pell Contract");
    // 1,770 a week on its step of 250; 92,040 a year on its step of 5,000.
    EXPECT_EQ(f.demands, "Iris Pell is demanding $1,750 per week ($90,000 per year) for a period of 3 years.");
    EXPECT_EQ(f.terms.wage, 1750);
    EXPECT_EQ(f.terms.years, 3);
    EXPECT_EQ(staffWageText(g(), f.terms.wage), "$1,750");
    EXPECT_EQ(staffYearsText(f.terms.years), "3 years");
    EXPECT_EQ(staffRoleChoices()[0], "Head of Artist and Repertoire");

    StaffContractTerms t = f.terms;
    for (int i = 0; i < 9; ++i) stepStaffYears(t, true);
    EXPECT_EQ(t.years, 5);
    for (int i = 0; i < 9; ++i) stepStaffYears(t, false);
    EXPECT_EQ(t.years, 1);
    for (auto [from, to] : {std::pair<Long, Long>{100, 50}, {99, 94}, {3, 0}}) {
        t.wage = from;
        stepStaffWage(t, false);
        EXPECT_EQ(t.wage, to) << from;
    }
}

TEST_F(StaffContractTest, OkStoresTheOfferAndFilesTheAnswerAWeekOn) {
    StaffContractTerms t = staffContractForm(g()).terms;
    t.role = staffRoleOf("Head of Security");
    EXPECT_EQ(t.role, 5);
    EXPECT_EQ(staffRoleOf("Tea Maker"), 0);
    t.years = 2;
    const StaffContractOutcome out = confirmStaffContract(g(), t);
    ASSERT_TRUE(out.refusal.empty());
    EXPECT_EQ(out.next.screen, ScreenId::frmStaffDetails);
    const StaffRecord s = get<StaffRecord>(1);
    EXPECT_EQ(s.pendingOffer.labelId, player);
    EXPECT_EQ(s.pendingOffer.years, 2);
    EXPECT_EQ(s.pendingOffer.wage, Currency::fromDouble(1750 / static_cast<double>(1.77f)));
    const auto answers = entries(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].date, addDays(g().gameDate, 7));
    EXPECT_EQ(answers[0].staffId, 1);
    EXPECT_EQ(answers[0].labelId, player);
    EXPECT_EQ(answers[0].role, 5);

    // A second OK for someone already considering an offer writes nothing.
    EXPECT_EQ(confirmStaffContract(g(), t).refusal, "Iris Pell is already considering an offer, so no offer was made.");
    EXPECT_EQ(entries(1).size(), 1u);
}

// A post with a head is marked in the role list, not offered first, and
// refused by OK; so are terms the screen cannot give. Nothing is written.
TEST_F(StaffContractTest, AFilledPostAndTermsOutOfRangeAreRefused) {
    LabelRecord label = get<LabelRecord>(player);
    label.departments[kArtistAndRepertoire].headStaffId = 9;
    label.departments[kMarketing].headStaffId = 8;
    g().store.write(kLabelFile, player, label);
    const StaffContractForm f = staffContractForm(g());
    ASSERT_EQ(f.roles.size(), 6u);
    EXPECT_EQ(f.roles[0], "Head of Artist and Repertoire (Filled)");
    EXPECT_EQ(f.roles[1], "Head of Finance and Law");
    EXPECT_EQ(f.roles[3], "Head of Marketing (Filled)");
    EXPECT_EQ(f.terms.role, 1) << "the first free post";

    struct Case {
        const char* what;
        Byte role, years;
        Long wage;
        const char* refusal;
    } cases[] = {
        {"a filled post", kMarketing, 3, 1750,
         "The post of Head of Marketing is already filled. Please choose another post."},
        {"no such post", 6, 3, 1750, "Please choose a post from the list."},
        {"no years", 1, 0, 1750, "Please choose a contract length of 1 to 5 years."},
        {"six years", 1, 6, 1750, "Please choose a contract length of 1 to 5 years."},
        {"a negative wage", 1, 3, -5, "The wage cannot be below nothing."},
    };
    for (const Case& c : cases) {
        StaffContractTerms t = f.terms;
        t.role = c.role;
        t.years = c.years;
        t.wage = c.wage;
        EXPECT_EQ(confirmStaffContract(g(), t).refusal, c.refusal) << c.what;
        EXPECT_EQ(get<StaffRecord>(1).pendingOffer.labelId, 0) << c.what;
        EXPECT_TRUE(entries(1).empty()) << c.what;
    }
}

}  // namespace
}  // namespace vm
