/*
 * Tests addNews and the calls around it on the news file. Each posted item is appended at the next
 * record, its record number is returned and stored as its id, and its headline is cut or padded to
 * 256 characters. The game's news buffer is left holding the item. While the news file is closed,
 * items wait in the game's pending list and are written in order by flushPendingNews or before the
 * next posting. Items are read and written back by record number, which keeps working past what
 * the 16-bit id field holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/game.h"
#include "recordstore/news.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class NewsTest : public ::testing::Test {
protected:
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};

    void openNews() { g.store.open(NewsItem::kFile, dir.path() / "news.wrk", NewsItem::kLength); }
    NewsItem record(std::int32_t n) {
        NewsItem item;
        g.store.read(NewsItem::kFile, n, item);
        return item;
    }
};

}  // namespace

TEST_F(NewsTest, FillsEveryFieldAndAppends) {
    openNews();
    // Set first, to show that posting replaces whatever the buffer held.
    g.buf.news.headline = "Something the caller held";
    // The 300-character headline is cut to 256 characters when stored.
    const std::int32_t first =
        addNews(g, Date(38300), std::string(300, 'h'), "Body", 1, 42, 7, true, "Press Yes to accept.");
    const std::int32_t second = addNews(g, Date(38205), "Short", "", 0, 0, 0, false, "");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // consecutive record numbers, whatever the dates

    const NewsItem a = record(1);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.date.serial, 38300);  // a later date is kept as posted
    EXPECT_EQ(a.category, 1);
    EXPECT_EQ(a.headline.raw(), std::string(256, 'h'));
    EXPECT_EQ(a.text.str(), "Body");
    EXPECT_EQ(a.refId, 42);
    EXPECT_EQ(a.refValue, 7);
    EXPECT_TRUE(a.mustAnswer);
    EXPECT_FALSE(a.answered);
    EXPECT_FALSE(a.read);
    EXPECT_FALSE(a.deleted);
    EXPECT_EQ(a.helpText.str(), "Press Yes to accept.");

    const NewsItem b = record(2);
    EXPECT_EQ(b.headline.raw(), "Short" + std::string(251, ' '));
    EXPECT_FALSE(b.mustAnswer);
    // The buffer holds the newest item, whatever it held before.
    EXPECT_EQ(g.buf.news.headline.str(), "Short");
    EXPECT_EQ(g.buf.newsRecord, 2);
}

TEST_F(NewsTest, ItemsPostedWhileTheFileIsClosedAreHeldAndWrittenInOrder) {
    // With no news file open nothing is written, so 0 is returned and the item is queued.
    EXPECT_EQ(addNews(g, Date(38300), "Donation", "Please", 0, 0, 0, false, ""), 0);
    EXPECT_EQ(addNews(g, Date(38301), "Second", "", 0, 0, 0, false, ""), 0);
    EXPECT_EQ(g.pendingNews.size(), 2u);
    flushPendingNews(g);  // still closed: nothing lost
    EXPECT_EQ(g.pendingNews.size(), 2u);

    openNews();
    // The held items take records 1 and 2 ahead of the new one, which lands at 3, and each gets
    // its own record number as its id.
    addNews(g, Date(38290), "Existing", "", 0, 0, 0, false, "");  // posting flushes the held ones first
    EXPECT_TRUE(g.pendingNews.empty());
    EXPECT_EQ(record(1).headline.str(), "Donation");
    EXPECT_EQ(record(2).headline.str(), "Second");
    EXPECT_EQ(record(2).id, 2);
    EXPECT_EQ(record(3).headline.str(), "Existing");

    addNews(g, Date(38300), "Third", "", 0, 0, 0, false, "");
    g.store.closeAll();
    // closeAll shuts the news file, so this item is held; after reopening, the flush writes it to
    // record 5, after Third at 4.
    addNews(g, Date(38300), "While saving", "", 0, 0, 0, false, "");
    openNews();
    g.buf.news.headline = "On screen";
    flushPendingNews(g);
    EXPECT_EQ(record(5).headline.str(), "While saving");
    EXPECT_EQ(g.buf.news.headline.str(), "On screen");  // flushing leaves the buffer alone
}

TEST_F(NewsTest, ItemsPastTheSixteenBitLimitAreFiledAndAnsweredByRecordNumber) {
    openNews();
    // Make 32,767 items exist without writing each one.
    std::vector<unsigned char> filler(NewsItem::kLength, 0);
    g.store.file(NewsItem::kFile).writeRaw(32767, filler.data());

    const std::int32_t n = addNews(g, Date(40000), "Late news", "", 1, 9, 0, true, "");
    EXPECT_EQ(n, 32768);
    // 32,768 is outside the signed 16-bit range, so the id field wraps to -32,768, and
    // storedNewsId turns it back into 32,768.
    EXPECT_EQ(record(n).id, -32768);  // what the 16-bit field can hold
    EXPECT_EQ(storedNewsId(record(n)), 32768);

    // The reader opens the item, answers it and writes it back to its own record.
    readNews(g, n);
    g.buf.news.read = true;
    g.buf.news.answered = true;
    // writeNews goes to the record held in the game's newsRecord, which readNews set, not to the
    // wrapped id.
    writeNews(g);
    EXPECT_TRUE(record(n).answered);
    EXPECT_EQ(record(n).headline.str(), "Late news");
    EXPECT_EQ(g.store.nextRecord(NewsItem::kFile), 32769);  // nothing written elsewhere
    EXPECT_EQ(storedNewsId(record(32767)), 0);

    EXPECT_EQ(newsIdField(65535), -1);
    EXPECT_EQ(newsIdField(100), 100);
}

TEST_F(NewsTest, WritingBackAnItemNeverFiledIsRefused) {
    openNews();
    g.buf.newsRecord = 0;
    // A newsRecord of 0 marks a buffer never filed; writeNews throws instead of writing, and the
    // file stays empty.
    EXPECT_THROW(writeNews(g), std::logic_error);
    EXPECT_EQ(g.store.nextRecord(NewsItem::kFile), 1);
}
