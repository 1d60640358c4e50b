// The news inbox and the news reader: the inbox's rows, what the reader shows
// for an item, and what each reply does to the item's schedule entry.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/screenid.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

// "<forename> <surname>'s News".
std::string newsTitle(const Game& g);

// One inbox row: "Unread" or empty, "Thu 05/08/2004", the headline, and the
// record number as text (the hidden column).
struct InboxRow {
    std::string read;
    std::string date;
    std::string message;
    std::string record;
};
// Every item not deleted, newest first. Leaves news record 1 in the buffer.
std::vector<InboxRow> newsInboxRows(Game& g);

// The reply buttons' faces.
enum class ReplyFace { None, Ok, Yes, No, Defend, Condemn, NoComment };
// Picture file of a face in the graphics folder ("ok.jpg") and its caption.
const char* replyFacePicture(ReplyFace f);
const char* replyFaceCaption(ReplyFace f);

struct ReaderView {
    std::string title;
    std::string text;
    int buttonCount = 0;
    std::array<ReplyFace, 3> faces{};
    std::array<bool, 3> enabled{};
    bool helpVisible = false;
    bool deleteEnabled = true;
    bool sidebarEnabled = true;
};

// Opens news record `record` in the reader: marks it read, writes it, reads
// its linked schedule entry and says what the reader shows.
ReaderView showNewsItem(Game& g, Long record);

// What a reply leads to. A non-empty notice is told to the player (an action
// that could no longer be carried out).
struct ReplyResult {
    NextScreen next;
    std::string notice;
};

// The first button: OK, Yes or Defend.
ReplyResult replyPrimary(Game& g, Long record);
// The second button: No or Condemn.
ReplyResult replySecondary(Game& g, Long record);
// The third button: No comment (answers with the event's third response).
ReplyResult replyThird(Game& g, Long record);
// Delete: marks the item deleted; the inbox comes next.
NextScreen deleteNewsItem(Game& g, Long record);
// The help text of a record (UTF-8, trimmed).
std::string newsHelpText(Game& g, Long record);

// The label's answer to a press event: 0 defend, 1 condemn, 2 no comment.
void respondToMedia(Game& g, Long record, Byte choice);

}  // namespace vm
