// Business prices, capacities, build and running costs, and the monthly
// upkeep of the facilities labels own.
#include "production/business.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

Currency pounds(double v) { return Currency::fromDouble(v); }

// The worked values of every level: capacities a day, a studio session, the
// build costs and the running costs a month.
TEST(BusinessRules, WorkedValuesOfEveryLevel) {
    struct Row {
        Byte q;
        Long plant, firm;
        double session, buildStudio, buildPlantOrFirm, runStudio, runPlant, runFirm;
    } rows[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 2, 0, 0, 10, 0, 0},
        {2, 20, 15, 6, 2000, 20000, 40, 150, 112},
        {10, 2000, 2000, 150, 50000, 500000, 1000, 15000, 15000},
        {25, 31000, 31000, 938, 300000, 3000000, 6250, 232500, 232500},
        {30, 54000, 55000, 1350, 450000, 4500000, 9000, 405000, 412500},
        {50, 240000, 250000, 3750, 1250000, 12500000, 25000, 1800000, 1875000},
        {51, 260000, 275000, 3902, 1326000, 13260000, 26010, 1950000, 2062500},
        {53, 300000, 300000, 4214, 1378000, 13780000, 28090, 2250000, 2250000},
        {75, 850000, 850000, 8438, 2850000, 28500000, 56250, 6375000, 6375000},
        {100, 2000000, 2000000, 15000, 5000000, 50000000, 100000, 15000000, 15000000},
    };
    Game g(Folders{});
    for (const Row& r : rows) {
        SCOPED_TRACE("quality " + std::to_string(r.q));
        g.buf.business.quality = r.q;
        EXPECT_EQ(getPlantCapacity(g), r.plant);
        EXPECT_EQ(getDistributorCapacity(g), r.firm);
        EXPECT_EQ(getStudioCost(g, 1), pounds(r.session));
        EXPECT_EQ(getStudioCost(g, 20), pounds(r.session * 20));
        EXPECT_EQ(getFacilityBuildCost(r.q, kStudio), pounds(r.buildStudio));
        EXPECT_EQ(getFacilityBuildCost(r.q, kManufacturingPlant), pounds(r.buildPlantOrFirm));
        EXPECT_EQ(getFacilityBuildCost(r.q, kDistributionFirm), pounds(r.buildPlantOrFirm));
        EXPECT_EQ(getFacilityFigure(r.q, kStudio), pounds(r.runStudio));
        EXPECT_EQ(getFacilityFigure(r.q, kManufacturingPlant), pounds(r.runPlant));
        EXPECT_EQ(getFacilityFigure(r.q, kDistributionFirm), pounds(r.runFirm));
        EXPECT_EQ(getFacilityFigure(r.q, 3), Currency{});
        EXPECT_EQ(g.buf.business.quality, r.q) << "the running cost leaves the business buffer alone";
    }

    // Distribution: the rate and the price a copy pass through single precision.
    struct Charge {
        Byte discType, q;
        Long units;
        double expected;
    } charges[] = {
        {0, 50, 10000, 13036}, {1, 50, 10000, 3476}, {0, 0, 10000, 11250}, {0, 100, 10000, 14821},
        {0, 0, 1, 1},  // 1.125 a copy
        {1, 0, 0, 0},
    };
    for (const Charge& c : charges) {
        g.buf.disc.discType = c.discType;
        EXPECT_EQ(getDistributionCost(g, c.units, c.q), pounds(c.expected))
            << "type " << int(c.discType) << " quality " << int(c.q) << " units " << c.units;
    }

    // Pressing: about 1,250 plus 0.75 a copy, the factor in single precision.
    struct Run {
        Long total;
        double expected;
    } runs[] = {{1000, 2000}, {10000, 8750}, {100000, 76249.9988}, {0, 0}};
    for (const Run& r : runs) EXPECT_EQ(getPressingCost(r.total), pounds(r.expected)) << r.total << " copies";
    EXPECT_FLOAT_EQ(getPressingFactor(100000), 0.7625f);
    EXPECT_FLOAT_EQ(getPressingFactor(0), 0.75f);
}

class UpkeepTest : public HeadlessGameTest {
protected:
    Integer label(const char* name, double cash) {
        LabelRecord l;
        l.id = static_cast<Integer>(nextRecord(g(), kLabelFile));
        l.name = name;
        l.cash = pounds(cash);
        g().store.write(kLabelFile, l.id, l);
        return l.id;
    }
    void business(Integer owner, bool open, Long runningCost) {
        BusinessRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBusinessFile));
        b.name = "Works";
        b.ownerLabelId = owner;
        b.openFlag = open ? -1 : 0;
        b.runningCost = runningCost;
        g().store.write(kBusinessFile, b.id, b);
    }
    LabelRecord stored(Integer id) {
        LabelRecord l;
        g().store.read(kLabelFile, id, l);
        return l;
    }
};

// On the 10th the daily turn charges the stored running cost of every open
// facility to its owner, even into debt; one still being built, and an
// independent company, pay nothing.
TEST_F(UpkeepTest, OpenOwnedFacilitiesPayOnTheTenth) {
    const Integer player = g().player.labelId;
    const Integer rival = label("Northlight Discs", 100);
    business(player, true, 25000);
    business(player, false, 1000000);  // in construction
    business(0, true, 7000);           // independent
    business(rival, true, 500);
    business(rival, true, 300);
    const Currency playerCash = stored(player).cash;

    g().gameDate = dateSerial(2004, 8, 9);
    advanceDay(g());
    EXPECT_EQ(stored(rival).cash, pounds(100)) << "nothing is charged on the 9th";

    advanceDay(g());  // the 10th, a Tuesday
    const LabelRecord p = stored(player), r = stored(rival);
    EXPECT_EQ(p.cash, playerCash - pounds(25000));
    EXPECT_EQ(g().player.cash, p.cash);
    EXPECT_EQ(p.ledgers[kLedgerThisMonth].slots[105 - 94], pounds(25000));
    EXPECT_EQ(r.cash, pounds(-700));
    EXPECT_EQ(r.ledgers[kLedgerThisMonth].slots[105 - 94], pounds(800));
    EXPECT_EQ(r.ledgers[kLedgerThisYear].slots[105 - 94], pounds(800));
}

}  // namespace
}  // namespace vm
