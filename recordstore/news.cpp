/*
 * Files news items in the news file, or holds them in the game while that file is closed, and
 * keeps the last posted item in the game's news buffer together with its record number. addNews
 * clamps the date and then either queues the item or empties the queue and files it.
 * flushPendingNews files the queued items without disturbing the buffer. readNews and writeNews
 * move the buffer to and from a record by its number, and the id helpers map record numbers into
 * the 16-bit id field.
 */
#include "recordstore/news.h"

#include <stdexcept>

#include "recordstore/dates.h"
#include "recordstore/game.h"

namespace vm {

namespace {

// Takes the next free record, stamps the id from that record number, writes the item, and leaves
// the item and its number in the buffer as addNews promises.
std::int32_t fileNews(Game& g, NewsItem item) {
    const std::int32_t n = g.store.nextRecord(NewsItem::kFile);
    item.id = newsIdField(n);
    g.store.write(NewsItem::kFile, n, item);
    g.buf.news = item;
    g.buf.newsRecord = n;
    return n;
}

}  // namespace

std::int32_t addNews(Game& g, Date date, std::string_view headline, std::string_view text, Byte category,
                     Long refId, Integer refValue, bool mustAnswer, std::string_view helpText) {
    NewsItem item;
    // No item is dated after the day the player sees: the game date, or while
    // the day's schedule runs, the day the turn ends on.
    const Date latest = g.runningDaySchedule ? addDays(dateOnly(g.gameDate), 1) : g.gameDate;
    // When the game date is unset (no game running yet), the requested date is kept as given.
    item.date = isDateSet(g.gameDate) && latest < date ? latest : date;
    item.headline = headline;
    item.text = text;
    item.category = category;
    item.refId = refId;
    item.answered = false;
    item.read = false;
    item.refValue = refValue;
    item.mustAnswer = mustAnswer;
    item.helpText = helpText;
    item.deleted = false;

    if (!g.store.isOpen(NewsItem::kFile)) {
        g.pendingNews.push_back(item);
        g.buf.news = item;
        g.buf.newsRecord = 0;
        return 0;
    }
    // Queued items are filed first so they take lower record numbers than this one, which keeps
    // posting order.
    flushPendingNews(g);
    return fileNews(g, item);
}

void flushPendingNews(Game& g) {
    if (!g.store.isOpen(NewsItem::kFile) || g.pendingNews.empty()) return;
    // Save what the caller holds in the buffer: flushing is not posting.
    const NewsItem held = g.buf.news;
    const std::int32_t heldRecord = g.buf.newsRecord;
    for (const NewsItem& item : g.pendingNews) fileNews(g, item);
    g.pendingNews.clear();
    g.buf.news = held;
    g.buf.newsRecord = heldRecord;
}

void readNews(Game& g, std::int32_t n) {
    g.store.read(NewsItem::kFile, n, g.buf.news);
    g.buf.newsRecord = n;
}

void writeNews(Game& g) {
    const std::int32_t n = g.buf.newsRecord;
    // A record number below 1 means the buffer holds an item that was only queued (addNews
    // returned 0), or nothing at all.
    if (n < 1) throw std::logic_error("the news buffer holds no filed news item");
    g.buf.news.id = newsIdField(n);
    g.store.write(NewsItem::kFile, n, g.buf.news);
}

Integer newsIdField(std::int32_t record) {
    // Keeps the record number's low 16 bits: record 65,537 is stored as 1.
    return static_cast<Integer>(static_cast<std::uint16_t>(record));
}

std::int32_t storedNewsId(const NewsItem& item) {
    // Reads the 16 bits back as unsigned, so any id up to 65,535 returns exactly.
    return static_cast<std::uint16_t>(item.id);
}

}  // namespace vm
