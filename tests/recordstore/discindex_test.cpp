// The per-band disc index follows the disc file: discs added, a disc given
// to another band or taken from one, and a file opened afresh.
#include <gtest/gtest.h>

#include <vector>

#include "recordstore/discindex.h"
#include "recordstore/recordfile.h"
#include "recordstore/records.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

void put(RecordFile& f, std::int32_t n, Integer band) {
    DiscRecord d;
    d.id = static_cast<Integer>(n);
    d.bandId = band;
    f.write(n, d);
}

TEST(DiscIndex, FollowsTheFile) {
    TempDir dir;
    const auto path = dir.path() / "disc.wrk";
    std::vector<std::int32_t> none;
    {
        RecordFile f(path, DiscRecord::kLength);
        put(f, 1, 7);
        put(f, 2, 8);
        put(f, 3, 7);
        DiscIndex index;
        EXPECT_EQ(index.discsOf(f, 7), (std::vector<std::int32_t>{1, 3}));
        EXPECT_EQ(index.discsOf(f, 9), none);
        put(f, 4, 7);                                   // a new disc
        put(f, 2, 7);                                   // given to the band
        put(f, 3, 0);                                   // taken away
        put(f, 1, 7);                                   // written again unchanged
        EXPECT_EQ(index.discsOf(f, 7), (std::vector<std::int32_t>{1, 2, 4}));
        EXPECT_EQ(index.discsOf(f, 8), none);
        put(f, 6, 8);  // past the end: record 5 stays empty
        EXPECT_EQ(index.discsOf(f, 8), (std::vector<std::int32_t>{6}));
        f.flush();

        // Another file under the same index is read afresh.
        RecordFile g(path, DiscRecord::kLength);
        put(g, 1, 9);
        EXPECT_EQ(index.discsOf(g, 9), (std::vector<std::int32_t>{1}));
        EXPECT_EQ(index.discsOf(g, 7), (std::vector<std::int32_t>{2, 4}));
    }
}

}  // namespace
