// The bytes of a whole record file in memory, small and mapped alike.
#include "recordstore/filebytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vm {
namespace {

// Grows a block a record at a time past the sizes at which it moves from the
// heap to a mapping and to large pages, and checks every byte on the way.
TEST(FileBytes, GrowingKeepsEveryByteAndFillsTheNewOnes) {
    FileBytes b;
    std::vector<unsigned char> expected;
    const std::size_t record = 4099;  // never a page's multiple
    for (std::size_t n = 0; expected.size() < (std::size_t{5} << 20); ++n) {
        const auto fill = static_cast<unsigned char>(n % 251 + 1);
        b.resize(b.size() + record, fill);
        expected.resize(expected.size() + record, fill);
        b[b.size() - 1] = static_cast<unsigned char>(n);
        expected.back() = static_cast<unsigned char>(n);
    }
    ASSERT_EQ(b.size(), expected.size());
    EXPECT_TRUE(std::equal(b.begin(), b.end(), expected.begin()));

    FileBytes copy(b);
    FileBytes moved(std::move(b));
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), expected.begin()));
    EXPECT_TRUE(std::equal(moved.begin(), moved.end(), expected.begin()));
    moved.resize(10);
    moved.resize(20, 7);
    EXPECT_EQ(moved[9], expected[9]);
    EXPECT_EQ(moved[10], 7);
    copy = moved;
    EXPECT_EQ(copy.size(), 20u);
    EXPECT_EQ(FileBytes::uninitialised(std::size_t{3} << 20).size(), std::size_t{3} << 20);
}

// A mapped block grows where it lies: what it holds is not copied on each
// growth, so a turn that grows a long game's file pays for the new room only.
TEST(FileBytes, AMappedBlockGrowsWhereItLies) {
    FileBytes b;
    b.resize(std::size_t{3} << 20, 5);
    const unsigned char* at = b.data();
    b[0] = 9;
    for (int step = 0; step < 20; ++step) b.resize(b.size() + (std::size_t{1} << 20), static_cast<unsigned char>(step));
    EXPECT_EQ(b.data(), at);
    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(b[(std::size_t{3} << 20) - 1], 5);
    EXPECT_EQ(b[b.size() - 1], 19);
}

}  // namespace
}  // namespace vm
