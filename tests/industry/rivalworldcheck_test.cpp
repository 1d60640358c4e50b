// What the shipped labels must hold for the rival labels to deal and stay
// in business.
#include "game/worldcheck_rivals.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// A level-1 label paying 5,000 a week (260,000 a year, within the 320,000
// its one band brings in a typical year) with 1,000,000 above its reserve.
LabelRecord soundLabel() {
    LabelRecord l;
    l.level = 1;
    l.wageBill = Currency::fromUnits(5000);
    l.cashReserve = Currency::fromUnits(1000000);
    l.cash = Currency::fromUnits(2000000);
    return l;
}

TEST(RivalWorldCheck, EachLabelCanOfferHoldABandPayItsStaffAndRideOutAYear) {
    struct Case {
        const char* what;
        void (*change)(LabelRecord&);
        const char* field;  // nullptr: sound
        const char* says;
    } cases[] = {
        {"sound", [](LabelRecord&) {}, nullptr, ""},
        {"cash at the reserve, no wages", [](LabelRecord& l) { l.cash = l.cashReserve, l.wageBill = Currency{}; }, "cashReserve", "never make an offer"},
        {"level 0", [](LabelRecord& l) { l.level = 0, l.wageBill = Currency{}; }, "level", "never hold a band"},
        {"wages of exactly its level's bands",
         [](LabelRecord& l) { l.level = 2, l.wageBill = Currency::fromDouble(640000.0 / 52); }, nullptr, ""},
        {"wages above its level's bands", [](LabelRecord& l) { l.wageBill = Currency::fromUnits(6200); }, "wageBill",
         "are more than the 320000 its level (1) of bands brings in a typical year"},
        {"a year's wages above the reserve exactly",
         [](LabelRecord& l) { l.cash = l.cashReserve + Currency::fromUnits(260000); }, nullptr, ""},
        {"less than a year's wages above the reserve",
         [](LabelRecord& l) { l.cash = l.cashReserve + Currency::fromUnits(259999); }, "cash",
         "does not pay a year's wages of 260000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelRecord l = soundLabel();
        c.change(l);
        const auto v = checkRivalLabels("label.gam", {soundLabel(), l});
        if (!c.field) {
            EXPECT_TRUE(v.empty()) << v.front().field << ": " << v.front().message;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << v.front().message;
        EXPECT_EQ(v[0].record, 2);
        EXPECT_EQ(v[0].field, c.field);
        EXPECT_NE(v[0].message.find(c.says), std::string::npos) << v[0].message;
    }
}

}  // namespace
}  // namespace vm
