#include <gtest/gtest.h>

#include <vector>

#include "recordstore/records.h"

using namespace vm;

namespace {

template <class R>
void expectLength() {
    EXPECT_EQ(encodedSize<R>(), static_cast<std::size_t>(R::kLength)) << typeid(R).name();
}

}  // namespace

TEST(Records, EveryKindMatchesItsRecordLength) {
    expectLength<LedgerRecord>();
    expectLength<DepartmentRecord>();
    expectLength<LabelRecord>();
    expectLength<StaffOfferRecord>();
    expectLength<StaffRecord>();
    expectLength<DaySchedule>();
    expectLength<ScheduleEntry>();
    expectLength<NewsItem>();
    expectLength<ArtistRecord>();
    expectLength<BandRecord>();
    expectLength<SongRecord>();
    expectLength<ContractOffer>();
    expectLength<ShortlistRecord>();
}
