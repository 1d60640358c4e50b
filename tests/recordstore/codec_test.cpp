#include <gtest/gtest.h>

#include <filesystem>

#include "recordstore/game.h"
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
}

TEST(Codec, FieldOffsetsFollowDeclarationOrder) {
    EXPECT_EQ(fieldOffset<PreferencesRecord>("currencySymbol"), 259);
    EXPECT_EQ(fieldOffset<PreferencesRecord>("minutesPlayed"), 268);
    EXPECT_EQ(fieldOffset<SaveSlotRecord>("player"), 47);
    EXPECT_EQ(fieldOffset<SaveSlotRecord>("nothing"), -1);
}
