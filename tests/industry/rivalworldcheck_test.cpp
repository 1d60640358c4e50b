// What the shipped labels must hold for the rival labels to deal.
#include "game/worldcheck_rivals.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(RivalWorldCheck, EveryLabelCanOfferAndHoldABand) {
    LabelRecord fine, atReserve, noLevel;
    fine.cash = Currency::fromUnits(1000001);
    fine.cashReserve = Currency::fromUnits(1000000);
    fine.level = 1;
    atReserve = fine;
    atReserve.cash = atReserve.cashReserve;
    noLevel = fine;
    noLevel.level = 0;
    const auto v = checkRivalLabels("label.gam", {fine, atReserve, noLevel});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].record, 2);
    EXPECT_EQ(v[0].field, "cashReserve");
    EXPECT_EQ(v[1].record, 3);
    EXPECT_EQ(v[1].field, "level");
}

}  // namespace
}  // namespace vm
