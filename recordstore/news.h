// Posting news items, and reading and writing them back by record number.
#pragma once

#include <cstdint>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

struct Game;
struct NewsItem;

// Appends a news item to the news file: unread, unanswered, not deleted;
// texts cut to their widths; a date after the game date becomes the game date
// (while the day's schedule runs, the next day, which the turn ends on). The news buffer holds the new item afterwards.
// Returns its record number. When the news file is not open (the start or
// save screen, between games) the item is held in the game and 0 is
// returned; flushPendingNews writes it once the file is open again. Items
// held earlier are always written first, so the order is kept.
std::int32_t addNews(Game& g, Date date, std::string_view headline, std::string_view text, Byte category,
                     Long refId, Integer refValue, bool mustAnswer, std::string_view helpText);

// Writes every held item, oldest first. Call whenever the working set has
// been opened. Does nothing while the news file is closed.
void flushPendingNews(Game& g);

// The stored `NewsItem::id` is 16 bits wide, but news is never removed and a
// long game passes 32,767 items. The record number is what counts: these read
// and write an item by record number and keep it with the buffer.

// Reads news record n into the news buffer and remembers n.
void readNews(Game& g, std::int32_t n);
// Writes the news buffer back at the record it was read from or added at.
// Raises std::logic_error when the buffer holds no filed item.
void writeNews(Game& g);

// What the 16-bit id field holds for record n: n itself up to 32,767, beyond
// that its low 16 bits, as the file format allows.
Integer newsIdField(std::int32_t record);
// The stored id read as the unsigned number it was written from (exact up
// to 65,535 items; use the record number beyond that).
std::int32_t storedNewsId(const NewsItem& item);

}  // namespace vm
