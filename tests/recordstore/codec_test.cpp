#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>
#include <limits>
#include <vector>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "support/tempdir.h"

using namespace vm;

TEST(Codec, PlayerAndSlotRecordsMatchTheirLengthsAndOffsets) {
    EXPECT_EQ(encodedSize<PlayerRecord>(), 120u);
    EXPECT_EQ(encodedSize<SaveSlotRecord>(), 167u);
    EXPECT_EQ(encodedSize<PreferencesRecord>(), 272u);

    SaveSlotRecord s;
    s.saveName = "My game";
    s.eventRolls = 7;
    s.player.gameNumber = 0x01020304;
    s.player.cash = Currency::fromUnits(1000000);
    unsigned char buf[167];
    encodeRecord(s, buf);
    EXPECT_EQ(buf[0], 'M');
    EXPECT_EQ(buf[31], ' ');
    EXPECT_EQ(buf[46], 7);
    EXPECT_EQ(buf[47 + 116], 0x04);  // gameNumber, little-endian
    SaveSlotRecord back;
    decodeRecord(back, buf);
    EXPECT_EQ(back.saveName.str(), "My game");
    EXPECT_EQ(back.player.cash, Currency::fromUnits(1000000));
    EXPECT_EQ(back.player.gameNumber, 0x01020304);
}

TEST(RecordFile, CountsWholeRecordsAndGrowsOnWrite) {
    TempDir dir;
    RecordFile f(dir.path() / "x.wrk", 10);
    EXPECT_EQ(f.nextRecord(), 1);
    unsigned char rec[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    f.writeRaw(10, rec);
    EXPECT_EQ(f.nextRecord(), 11);
    unsigned char out[10];
    f.readRaw(3, out);  // a gap record reads as zeros
    EXPECT_EQ(out[0], 0);
    f.flush();
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "x.wrk"), 100u);
    // There is no record 0: writing it is a program error, as writing a shipped file is.
    EXPECT_THROW(f.writeRaw(0, rec), std::logic_error);
    EXPECT_THROW(f.writeRaw(-3, rec), std::logic_error);
    EXPECT_EQ(f.nextRecord(), 11);
}

// A working file is written over in place: it ends holding exactly the new
// bytes whether they are more, fewer or none, and a file that cannot be
// written is reported.
TEST(RecordFile, WritingOverAFileLeavesExactlyTheNewBytes) {
    TempDir dir;
    const auto path = dir.path() / "x.wrk";
    for (const std::size_t n : {std::size_t{40}, std::size_t{100}, std::size_t{9}, std::size_t{0}, std::size_t{27}}) {
        SCOPED_TRACE(n);
        const std::vector<unsigned char> bytes(n, static_cast<unsigned char>(n));
        writeWholeFile(path, bytes);
        EXPECT_EQ(readWholeFile(path), bytes);
    }
    EXPECT_THROW(writeWholeFile(dir.path(), {1, 2}), DataError);
    EXPECT_THROW(writeWholeFile(dir.path() / "no folder" / "x.wrk", {1, 2}), DataError);
}

TEST(Codec, CurrencyFromDoubleRoundsHalfToEvenAndStopsAtItsLimits) {
    struct Case { double pounds; std::int64_t raw; };
    const Case cases[] = {
        {0.00025, 2},            // 2.5 ten-thousandths: the even neighbour
        {0.00035, 4},
        {-0.00045, -4},
        {0.1, 1000},
        {1e300, Currency::kMaxRaw},
        {-1e300, Currency::kMinRaw},
        {std::numeric_limits<double>::infinity(), Currency::kMaxRaw},
        {2147483647.5, Currency::kMaxRaw},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.pounds).raw, c.raw) << c.pounds;
    // The rule holds whatever rounding mode the floating-point unit is left in.
    for (int mode : {FE_UPWARD, FE_DOWNWARD}) {
        std::fesetround(mode);
        EXPECT_EQ(Currency::fromDouble(0.1).raw, 1000) << mode;
        EXPECT_EQ(Currency::fromDouble(-123.4567).raw, -1234567) << mode;
    }
    std::fesetround(FE_TONEAREST);
}

TEST(Codec, FieldOffsetsFollowDeclarationOrder) {
    EXPECT_EQ(fieldOffset<PreferencesRecord>("currencySymbol"), 259);
    EXPECT_EQ(fieldOffset<PreferencesRecord>("minutesPlayed"), 268);
    EXPECT_EQ(fieldOffset<SaveSlotRecord>("player"), 47);
    EXPECT_EQ(fieldOffset<SaveSlotRecord>("nothing"), -1);
}

TEST(Codec, MoneyAndCountersStopAtTheirLimitsInsteadOfOverflowing) {
    // Money stops at what a Long of pounds holds, either way.
    const Currency top = Currency::fromRaw(Currency::kMaxRaw);
    const Currency bottom = Currency::fromRaw(Currency::kMinRaw);
    const Currency pound = Currency::fromUnits(1);
    EXPECT_EQ(top, Currency::fromUnits(std::numeric_limits<Long>::max()));
    EXPECT_EQ(top + pound, top);
    EXPECT_EQ(bottom - pound, bottom);
    EXPECT_EQ(pound - bottom, top);
    EXPECT_EQ(top - bottom, top);
    EXPECT_EQ(-bottom, top);
    EXPECT_EQ(-top, bottom);
    Currency c = bottom + pound;
    c -= Currency::fromUnits(1000);
    EXPECT_EQ(c, bottom);
    c = top;
    c += pound;
    EXPECT_EQ(c, top);
    EXPECT_EQ(pound + pound, Currency::fromUnits(2));
    EXPECT_EQ(Currency::fromUnits(std::numeric_limits<std::int64_t>::max()), top);
    EXPECT_EQ(Currency::fromUnits(std::numeric_limits<std::int64_t>::min()), bottom);
    // An amount from outside the range (a record not checked) comes back into it.
    const Currency wild = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(-wild, top);
    EXPECT_EQ(wild + pound, bottom);
    EXPECT_EQ(wild - Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), bottom);
    // So whole pounds of any difference fit a Long and can be negated.
    EXPECT_EQ(toLong((bottom - top).toDouble()), -std::numeric_limits<Long>::max());

    EXPECT_EQ(addSaturating<Long>(std::numeric_limits<Long>::max(), 1), std::numeric_limits<Long>::max());
    EXPECT_EQ(addSaturating<Long>(std::numeric_limits<Long>::min(), -1), std::numeric_limits<Long>::min());
    EXPECT_EQ(addSaturating<Integer>(32766, 1), 32767);
    EXPECT_EQ(addSaturating<Byte>(255, 1), 255);
}
