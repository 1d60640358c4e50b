// The staff pool and the three steps of a staff contract, run through the
// day's schedule as the turn runs them.
#include "talent/staff.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "game/menus.h"
#include "engine/schedule.h"
#include "talent/generation.h"
#include "talent_world.h"
#include "game/handlers.h"

namespace vm {
namespace {

// Each test starts from one unsigned staff member, Nell Varga. She has ability 70, reputation 50
// in all five places, style 3 and an asked wage of 1,235, and holds a two-year offer of 1,112 from
// the player's label. The label has no department staff, so each test can read its wage bill as
// the heads' wages alone.
class StaffTest : public talenttest::TalentWorld {
public:
    void SetUp() override {
        TalentWorld::SetUp();
        label = g().player.labelId;
        g().player.forename = "Alex";
        g().player.surname = "Morrow";
        StaffRecord s;
        s.forename = "Nell";
        s.surname = "Varga";
        s.isMale = false;
        s.ability = 70;
        s.reputation = {50, 50, 50, 50, 50};
        s.wage = Currency::fromUnits(1235);
        s.styleId = 3;
        s.pendingOffer.labelId = label;
        s.pendingOffer.years = 2;
        s.pendingOffer.wage = Currency::fromUnits(1112);
        // append gives the record the next free record number as its id, and staffId keeps that
        // number for every read and write below.
        staffId = static_cast<Integer>(append(s));
        // The next news record number is taken before any test step runs, so news() can skip the
        // items the new game posted.
        firstNews = nextRecord(g(), NewsItem::kFile);
        // A label without department staff: its wage bill is its heads' wages.
        changeLabel([](LabelRecord& l) {
            for (auto& d : l.departments) d.gradeCounts = {};
            l.wageBill = Currency{};
        });
    }

    // Each call reads the record from the store again, so it shows whatever the day's run wrote,
    // not an earlier copy.
    StaffRecord staff() { return get<StaffRecord>(staffId); }
    void changeStaff(const std::function<void(StaffRecord&)>& f) {
        // This is a read, change and write-back under staffId. Edits made through it persist in
        // the staff file, where the scheduled routines read them.
        StaffRecord s = staff();
        f(s);
        g().store.write(StaffRecord::kFile, staffId, s);
    }
    LabelRecord playerLabel() { return get<LabelRecord>(label); }
    void changeLabel(const std::function<void(LabelRecord&)>& f) {
        LabelRecord l = playerLabel();
        f(l);
        g().store.write(LabelRecord::kFile, label, l);
    }

    // Files an entry of the type for the staff member today and runs the day.
    Long runEntry(Byte type, Integer role = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = g().gameDate;
        e.staffId = staffId;
        e.labelId = label;
        e.role = role;
        // The entry must be accepted for the day to run it. ownId is read after the add, and the
        // answer test matches it against the refId of the news item.
        EXPECT_TRUE(addScheduleEntry(g(), e));
        // This runs every entry dated today, including the one just filed.
        checkDaysSchedule(g());
        return e.ownId;
    }
    // The news posted since the set-up (the founding news comes before).
    std::vector<NewsItem> news() {
        auto all = records<NewsItem>(NewsItem::kFile);
        // News records are numbered from 1, so firstNews - 1 is the index of the first item posted
        // after set-up. For example, with firstNews 4 the indices 0 to 2 are dropped.
        all.erase(all.begin(), all.begin() + (firstNews - 1));
        return all;
    }

    Integer label = 0, staffId = 0;
    Long firstNews = 1;
};

TEST_F(StaffTest, WageFollowsFameAndAbility) {
    g().buf.staff = staff();
    // The wage is checked in the stored record, not in the buffer, so setStaffWage writes the
    // buffered staff member back to the staff file.
    setStaffWage(g());
    EXPECT_EQ(staff().wage, Currency::fromUnits(4308));  // fame 50, ability 70
    // This raises fame and ability to their tops. The same routine then gives 12,185, which is the
    // test's upper bound.
    g().buf.staff.reputation = {100, 100, 100, 100, 100};
    g().buf.staff.ability = 99;
    setStaffWage(g());
    EXPECT_EQ(staff().wage, Currency::fromUnits(12185));  // the highest wage there is
}

TEST_F(StaffTest, OfferIsAnsweredAgainstTheWageTheLabelMustPay) {
    struct Case {
        Byte labelStyle;
        Long offered;
        bool accepted;
    };
    // Asked 1,235: 90 per cent is 1,111.5 (1,112) for a label of no style or
    // of the staff member's style 3; 110 per cent is 1,358.5 (1,358) otherwise.
    const Case cases[] = {{0, 1112, true}, {0, 1111, false}, {3, 1112, true},
                          {5, 1358, true}, {5, 1357, false}, {5, 1112, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.labelStyle) + " " + std::to_string(c.offered));
        g().gameDate = addDays(g().gameDate, 1);  // a day of its own
        changeLabel([&](LabelRecord& l) { l.styleId = c.labelStyle; });
        // The offer is rebuilt each round because a rejection clears it, as the else branch
        // checks.
        changeStaff([&](StaffRecord& s) {
            s.pendingOffer.labelId = label;
            s.pendingOffer.years = 2;
            s.pendingOffer.wage = Currency::fromUnits(c.offered);
        });
        // The count is taken before the run, so each answer must add exactly one news item
        // whichever way it goes.
        const auto before = news().size();
        const Long entry = runEntry(kStaffAnswersOffer);
        const auto items = news();
        ASSERT_EQ(items.size(), before + 1);
        const NewsItem& n = items.back();
        if (c.accepted) {
            // An acceptance is posted as a question tied to the schedule entry through refId. The
            // offer stays pending until the player answers.
            EXPECT_EQ(n.category, kNewsQuestion);
            EXPECT_EQ(n.refId, entry);
            EXPECT_EQ(n.headline.str(), "Nell Varga agrees terms with Quiet Harbour Records.");
            EXPECT_EQ(n.text.str(), "Nell Varga has agreed to your contract terms, finalise the deal?");
            EXPECT_EQ(staff().pendingOffer.labelId, label);  // waits for the player's answer
        } else {
            EXPECT_EQ(n.category, kNewsNotice);
            EXPECT_EQ(n.headline.str(), "Nell Varga rejects Quiet Harbour Records' contract offer");
            EXPECT_EQ(n.text.str(), "Nell Varga has rejected your contract terms.");
            // A rejection clears both the label and the wage of the pending offer, so a later
            // answer entry finds nothing to answer.
            EXPECT_EQ(staff().pendingOffer.labelId, 0);
            EXPECT_EQ(staff().pendingOffer.wage, Currency{});
        }
    }
}

TEST_F(StaffTest, AnswerNeedsThePlayersOfferStillPending) {
    g().buf.staff = staff();
    // After the withdrawal there is no pending offer, so the answer entry must post nothing.
    withdrawStaffOffer(g());  // the staff menu's Withdraw Offer
    runEntry(kStaffAnswersOffer);
    EXPECT_TRUE(news().empty());

    // The offer now belongs to label 2, not the player's label. The entry must neither answer it
    // nor clear it.
    changeStaff([&](StaffRecord& s) { s.pendingOffer.labelId = 2; });  // someone else's offer
    runEntry(kStaffAnswersOffer);
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(staff().pendingOffer.labelId, 2);
}

TEST_F(StaffTest, StartingTheRoleTakesTheOfferAsItStandsThatDay) {
    changeStaff([&](StaffRecord& s) {
        // The offer is changed after the agreement, and the contract must use these figures (2,500
        // for 3 years), not the 1,112 over 2 years from set-up.
        s.pendingOffer.wage = Currency::fromUnits(2500);
        s.pendingOffer.years = 3;
    });
    g().gameDate = dateSerial(2004, 9, 1);  // a 1st: the role date falls in the month before
    runEntry(kStaffStartsRole, kMarketing);
    const StaffRecord s = staff();
    EXPECT_EQ(s.labelId, label);
    EXPECT_EQ(s.role, kMarketing);
    EXPECT_EQ(s.wage, Currency::fromUnits(2500));
    // The expiry is the start date plus the offer's 3 years: 1 Sep 2004 gives 1 Sep 2007.
    EXPECT_EQ(s.contractExpiry, dateSerial(2007, 9, 1));
    EXPECT_EQ(s.roleDate, dateSerial(2004, 8, 31));
    EXPECT_EQ(s.pendingOffer.labelId, 0);
    const LabelRecord l = playerLabel();
    EXPECT_EQ(l.departments[kMarketing].headStaffId, staffId);
    // The set-up zeroed the bill and the department grades, so the new head's 2,500 is the whole
    // bill.
    EXPECT_EQ(l.wageBill, Currency::fromUnits(2500));
    EXPECT_EQ(l.departments[kMarketing].rating, 4);  // ability 70 / 20, no staff
    const auto items = news();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].headline.str(), "Nell Varga hired by Quiet Harbour Records.");
    EXPECT_EQ(items[0].text.str(),
              "Nell Varga was revealed today as the new Head of Marketing at Quiet Harbour Records. A spokesperson "
              "for the label said everyone at the company was delighted with the appointment whilst Nell herself "
              "announced she was looking forward to the new challenges the role would bring.");
}

// Each case breaks one condition the start of the role needs. The run must then post the
// falls-through news and leave the staff member and the department as they were.
TEST_F(StaffTest, RoleFallsThroughUnlessTheOfferAndThePostAreStillThere) {
    struct Case {
        const char* what;
        std::function<void(StaffTest&)> setUp;
    };
    const Case cases[] = {
        {"the department found a head meanwhile",
         [](StaffTest& t) { t.changeLabel([](LabelRecord& l) { l.departments[kMarketing].headStaffId = 9; }); }},
        {"the offer was withdrawn after the agreement",
         [](StaffTest& t) { t.changeStaff([](StaffRecord& s) { s.pendingOffer = StaffOfferRecord{}; }); }},
        {"already heading another department",
         [](StaffTest& t) {
             t.changeStaff([&](StaffRecord& s) {
                 s.labelId = t.label;
                 // She already heads Security at this same label, so she is not free to take
                 // Marketing.
                 s.role = kSecurity;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calling SetUp again appends a fresh staff member with its own staffId and resets
        // firstNews. News and records from an earlier case therefore do not count.
        SetUp();
        c.setUp(*this);
        const StaffRecord before = staff();
        const LabelRecord labelBefore = playerLabel();
        runEntry(kStaffStartsRole, kMarketing);
        const auto items = news();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].headline.str(), "Nell Varga deal falls through.");
        EXPECT_EQ(items[0].text.str(),
                  "Nell Varga's proposed move into a new role as Head of Marketing at Quiet Harbour Records has "
                  "fallen through. A spokesperson for the company has revealed there was no longer a position for "
                  "her.");
        const StaffRecord after = staff();
        EXPECT_EQ(after.labelId, before.labelId);
        // This compares the pending offer's label rather than assuming it is cleared, because one
        // case has already emptied it.
        EXPECT_EQ(after.pendingOffer.labelId, before.pendingOffer.labelId);
        EXPECT_EQ(after.wage, before.wage);
        EXPECT_EQ(playerLabel().departments[kMarketing].headStaffId,
                  labelBefore.departments[kMarketing].headStaffId);
    }
}

// The release text depends on how long she held the role. Calendar months are counted, not days:
// 31 Jan to 1 Feb is one day yet reads as 1 month, while 1 Sep to 28 Sep reads as less than a
// month. 1 Sep 2004 to 30 Sep 2005 gets the neutral text; one day later it reads as over a year.
TEST_F(StaffTest, EndOfContractIsWordedByTheTimeInTheJob) {
    struct Case {
        Date roleDate, end;
        const char* text;
    };
    const Case cases[] = {
        {dateSerial(2004, 9, 1), dateSerial(2004, 9, 28),
         "A furious Nell Varga said she felt betrayed by her treatment at the hands of Quiet Harbour Records boss "
         "Alex Morrow. The sensational outburst came as news broke that her contract had been terminated after "
         "less than a month in the job."},
        {dateSerial(2005, 1, 31), dateSerial(2005, 2, 1),
         "A furious Nell Varga said she felt betrayed by her treatment at the hands of Quiet Harbour Records boss "
         "Alex Morrow. The sensational outburst came as news broke that her contract had been terminated after only "
         "1 months in the job."},
        {dateSerial(2004, 9, 1), dateSerial(2005, 9, 30),
         "Nell Varga's contract has been terminated a spokesperson for Quiet Harbour Records announced today, "
         "adding that Nell had done all she could for the label."},
        {dateSerial(2004, 9, 1), dateSerial(2005, 10, 1),
         "Nell Varga parted ways with Quiet Harbour Records after over a year together. After working so well "
         "together it is believed the split is because Nell and label boss Alex Morrow have developed conflicting "
         "views on how the label should move forward."},
        {dateSerial(2004, 9, 1), dateSerial(2007, 9, 1),
         "Nell Varga parted ways with Quiet Harbour Records after over 2 years together. After working so well "
         "together it is believed the split is because Nell and label boss Alex Morrow have developed conflicting "
         "views on how the label should move forward."},
        {dateSerial(2004, 9, 1), dateSerial(2007, 10, 1),
         "Nell Varga parted ways with Quiet Harbour Records after a number of years together. After working so "
         "well together it is believed the split is because Nell and label boss Alex Morrow have developed "
         "conflicting views on how the label should move forward."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        changeStaff([&](StaffRecord& s) {
            s.labelId = label;
            s.role = kHospitality;
            s.roleDate = c.roleDate;
            s.wage = Currency::fromUnits(3000);
            // The pending offer is cleared so that she is only a current employee when the
            // contract ends.
            s.pendingOffer = StaffOfferRecord{};
        });
        // She is made the Hospitality head so the end of the contract has a post to clear.
        changeLabel([&](LabelRecord& l) { l.departments[kHospitality].headStaffId = staffId; });
        g().gameDate = c.end;
        runEntry(kStaffContractEnds);
        const StaffRecord s = staff();
        EXPECT_EQ(s.labelId, 0);
        // Once released, her wage returns to what she asks on the open market, the same 4,308 that
        // WageFollowsFameAndAbility finds.
        EXPECT_EQ(s.wage, Currency::fromUnits(4308));  // the wage asked again, fame 50 and ability 70
        EXPECT_EQ(s.role, kHospitality);
        EXPECT_EQ(s.roleDate, c.roleDate);
        EXPECT_EQ(playerLabel().departments[kHospitality].headStaffId, 0);
        // With the only head gone and no department staff, the wage bill falls back to zero.
        EXPECT_EQ(playerLabel().wageBill, Currency{});
        const auto items = news();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].headline.str(), "Nell Varga released by Quiet Harbour Records.");
        EXPECT_EQ(items[0].text.str(), c.text);
    }
}

TEST_F(StaffTest, ContractEndsOnce) {
    changeStaff([&](StaffRecord& s) {
        s.labelId = label;
        s.role = kSecurity;
        s.roleDate = dateSerial(2004, 8, 1);
        s.pendingOffer = StaffOfferRecord{};
    });
    changeLabel([&](LabelRecord& l) { l.departments[kSecurity].headStaffId = staffId; });
    // Terminate Contract confirmed twice before the day runs.
    g().buf.staff = staff();
    // Two confirmations file two end entries for the same member on the same day.
    terminateStaffContract(g());
    terminateStaffContract(g());
    // Head 5 in another department is a marker value. A second entry that cleared heads by the
    // wrong label or department would change it.
    changeLabel([&](LabelRecord& l) { l.departments[kArtistAndRepertoire].headStaffId = 5; });
    checkDaysSchedule(g());
    // Only one release is reported, so the second entry finds her no longer at the label and does
    // nothing.
    EXPECT_EQ(news().size(), 1u);
    EXPECT_EQ(staff().labelId, 0);
    // The second entry touched no department, of this label or of label 0.
    EXPECT_EQ(playerLabel().departments[kArtistAndRepertoire].headStaffId, 5);
}

// The pool fixture has four styles, two countries and small name pools. Each gender has a single
// forename that can be drawn, so the gender fixes the forename and nationality checked below.
class StaffPoolTest : public talenttest::TalentWorld {
protected:
    void SetUp() override {
        TalentWorld::SetUp();
        for (const char* n : {"Rock", "Jazz", "Folk", "Legend"}) addStyle(style(n));
        country("England");
        country("France");
        forename("Iris", false, {2, 1});
        forename("Owen", true, {1});
        forename("Last", true, {1});  // the last record is never drawn
        surname("Penhallow", {1, 2});
        surname("Marais", {2});
        surname("Last", {1, 2});
    }
};

TEST_F(StaffPoolTest, GeneratedStaffDrawEveryValueWithinItsRange) {
    std::set<Byte> styles;
    int withStyle = 0;
    // Staff the new game made already come first.
    const std::int32_t first = nextRecord(g(), StaffRecord::kFile);
    for (int i = 0; i < 200; ++i) createStaff(g());
    auto pool = records<StaffRecord>(StaffRecord::kFile);
    // The staff records the new game made are dropped, in the same way news() drops earlier news,
    // leaving only the 200 made here.
    pool.erase(pool.begin(), pool.begin() + (first - 1));
    ASSERT_EQ(pool.size(), 200u);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const StaffRecord& s = pool[i];
        SCOPED_TRACE(i);
        // The ids run on with no gaps from the first free record.
        EXPECT_EQ(s.id, static_cast<Integer>(first + static_cast<std::int32_t>(i)));
        // A staff member takes the first country of the forename drawn.
        if (s.isMale) {
            EXPECT_EQ(s.forename.str(), "Owen");
            EXPECT_EQ(s.nationalityId, 1);
        } else {
            EXPECT_EQ(s.forename.str(), "Iris");
            EXPECT_EQ(s.nationalityId, 2);
        }
        EXPECT_NE(s.surname.str(), "Last");
        EXPECT_GE(s.age, 22);
        EXPECT_LE(s.age, 39);
        EXPECT_GE(s.ability, 35);
        EXPECT_LE(s.ability, 99);
        for (Byte r : s.reputation) {
            EXPECT_GE(r, 5);
            // The upper bound follows the ability. For example, ability 40 allows reputations from
            // 5 to 44.
            EXPECT_LE(r, s.ability + 4);
        }
        for (Byte k : {s.determination, s.financialSkills, s.judgingAbility, s.judgingPotential, s.loyalty,
                       s.motivationalSkills, s.peopleSkills, s.pressSkills, s.pressure}) {
            // For example, ability 70 keeps each of the nine skills between 35 and 70.
            EXPECT_GE(k, s.ability / 2);
            EXPECT_LE(k, s.ability);
        }
        EXPECT_EQ(s.labelId, 0);
        EXPECT_FALSE(isDateSet(s.birthDate));  // set by the new game's staff step
        EXPECT_EQ(s.picture.str(), "none.jpg");
        StaffRecord priced = s;
        // The stored wage must equal what setStaffWage computes for the same member, so creation
        // prices staff as the wage routine does.
        g().buf.staff = priced;
        setStaffWage(g());
        EXPECT_EQ(s.wage, g().buf.staff.wage);
        styles.insert(s.styleId);
        if (s.styleId != 0) ++withStyle;
    }
    // Preferred styles run from 0 to the number of styles less one.
    EXPECT_EQ(styles, (std::set<Byte>{0, 1, 2, 3}));
    // About half prefer a style (a quarter of those draw 0, "All Styles").
    EXPECT_GT(withStyle, 45);
    // The bounds are loose because the draws are random: about 100 of 200 are expected, and 46 to
    // 99 pass.
    EXPECT_LT(withStyle, 100);
}

TEST_F(StaffPoolTest, NoStaffIdPastTheSixteenBitLimit) {
    // Writing a blank record at kLastActId - 1 makes kLastActId the next record number.
    g().store.write(StaffRecord::kFile, kLastActId - 1, StaffRecord{});
    createStaff(g());
    EXPECT_EQ(nextRecord(g(), StaffRecord::kFile), kLastActId + 1);
    // Once the file reaches kLastActId, a further call adds no record, so the next number stays at
    // kLastActId + 1.
    createStaff(g());
    EXPECT_EQ(nextRecord(g(), StaffRecord::kFile), kLastActId + 1);
}

}  // namespace
}  // namespace vm
