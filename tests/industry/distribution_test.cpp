// Distribution firms for a disc's territories: what a firm can carry, which
// firm is chosen, and the rivals' firms a week before a release.
#include "industry/distribution.h"

#include <gtest/gtest.h>

#include "production/business.h"
#include "support/discworld.h"

namespace vm {
namespace {

class DistributionTest : public DiscWorldTest {
protected:
    void SetUp() override {
        DiscWorldTest::SetUp();
        // A disc of an unknown band: a few hundred copies a week, which any
        // working firm can carry.
        BandRecord b = band(addBand(rival, "Northern Lines"));
        b.reputation = {0, 0, 0, 0, 0};
        save(b);
        discNo = addDisc(0, b.id);
        g().buf.disc = disc(discNo);
        g().buf.disc.hype = {11, 22, 33, 44, 55};
    }
    Integer discNo = 0;
};

TEST_F(DistributionTest, AFirmCanHandleWhatItsCapacityExceeds) {
    struct Case {
        Byte type;
        bool open;
        Byte quality;  // 10: 2,000 copies a day
        Long units;
        bool handles;
    } cases[] = {
        {kDistributionFirm, true, 10, 1999, true}, {kDistributionFirm, true, 10, 2000, false},
        {kDistributionFirm, false, 10, 0, false},  {kManufacturingPlant, true, 10, 0, false},
        {kStudio, true, 100, 0, false},            {kDistributionFirm, true, 1, 0, false},
    };
    for (const Case& c : cases) {
        g().buf.business = BusinessRecord{};
        g().buf.business.businessType = c.type;
        g().buf.business.openFlag = c.open ? -1 : 0;
        g().buf.business.quality = c.quality;
        EXPECT_EQ(distributorCanHandle(g(), c.units), c.handles)
            << "type " << int(c.type) << " quality " << int(c.quality) << " units " << c.units;
    }
}

// The label's own firm comes first when it can carry the disc; otherwise an
// open firm that can is drawn, and the disc in memory is left as it was.
TEST_F(DistributionTest, TheLabelsOwnFirmFirstThenADrawnOne) {
    addBusiness(kStudio, 50);
    const Integer open = addBusiness(kDistributionFirm, 40);
    addBusiness(kDistributionFirm, 40, 0, false);  // being built
    addBusiness(kDistributionFirm, 1, rival);      // carries nothing
    addBusiness(kManufacturingPlant, 40, rival);
    const DiscRecord before = g().buf.disc;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chooseDistributor(g(), static_cast<Byte>(i % 5)), open);
    EXPECT_EQ(g().buf.disc.hype, before.hype);
    EXPECT_EQ(g().buf.label.id, rival);

    const Integer own = addBusiness(kDistributionFirm, 20, rival);
    EXPECT_EQ(chooseDistributor(g(), 0), own);
}

// When no firm can carry the disc, after a thousand draws any distribution
// firm drawn is taken; a world without distribution firms gives none.
TEST_F(DistributionTest, FallbacksWhenNoFirmCan) {
    addBusiness(kStudio, 50);
    EXPECT_EQ(chooseDistributor(g(), 0), 0);
    const Integer weak = addBusiness(kDistributionFirm, 1);
    addBusiness(kManufacturingPlant, 50);
    EXPECT_EQ(chooseDistributor(g(), 0), weak);
}

}  // namespace
}  // namespace vm
