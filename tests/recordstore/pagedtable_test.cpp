// Tables by record number that grow a page at a time.
#include "recordstore/pagedtable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vm {
namespace {

// Rows keep their values and their places while the tables grow past many
// pages; rows added take the fill given.
TEST(PagedTable, RowsStayPutAsTheTableGrows) {
    PagedTable<long> only;
    only.reach(3, -1);
    only[3] = 30;
    const long* third = &only[3];
    only.reach(5 * kTableRowsPerPage + 2, -1);
    EXPECT_EQ(&only[3], third);
    EXPECT_EQ(only[3], 30);
    EXPECT_EQ(only[0], -1);
    EXPECT_EQ(only[5 * kTableRowsPerPage + 2], -1);
    EXPECT_EQ(only.size(), 6 * kTableRowsPerPage);
    only.forEach([](long& v) { v = 7; });
    EXPECT_EQ(only[3], 7);

    PagedRows bytes;
    bytes.reach(1, 3);
    std::memcpy(bytes[1], "abc", 3);
    unsigned char* row = bytes[1];
    bytes.reach(4 * kTableRowsPerPage, 3);
    std::memcpy(bytes[4 * kTableRowsPerPage], "xyz", 3);
    EXPECT_EQ(bytes[1], row);
    EXPECT_EQ(std::memcmp(bytes[1], "abc", 3), 0);
    EXPECT_EQ(std::memcmp(bytes[4 * kTableRowsPerPage], "xyz", 3), 0);
    EXPECT_EQ(bytes[2], row + 3);
}

}  // namespace
}  // namespace vm
