// Record texts are Windows-1252 bytes; screens and typing use UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

// A text without blanks at either end (spaces, tabs, line ends, NULs).
inline std::string trimmed(std::string_view s) { return std::string(trimmedView(s)); }

// Windows-1252 bytes to UTF-8. The five bytes 1252 leaves unassigned map to
// the control characters of the same number, so every byte survives a round trip.
std::string cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252 bytes. A character 1252 cannot hold, and every
// malformed sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// The first character of typed (UTF-8) text that the records' single-byte
// text cannot hold, as UTF-8 ("\xc5\x81" for "Łucja"); empty when every
// character can be stored. A malformed sequence counts as such a character.
std::string firstUnstorableCharacter(std::string_view utf8);
// What to tell the player when typed text holds such a character, naming it
// and the box it was typed into ("your forename"); empty when all can be stored.
std::string unstorableTextMessage(std::string_view box, std::string_view utf8);
// What to tell the player about a typed name: "Please enter a name for
// `what`." when it is empty or all spaces, else unstorableTextMessage for the
// box `box`; empty when the name can be stored.
std::string typedNameRefusal(std::string_view what, std::string_view box, std::string_view utf8);

// The trimmed text of a record field, ready to show (UTF-8): the one way a
// record's text reaches a screen or a message.
template <std::size_t N>
std::string shownText(const Text<N>& t) {
    return cp1252ToUtf8(t.str());
}

// Stores typed (UTF-8) text into a record field, converted and cut to its width.
template <std::size_t N>
void setTypedText(Text<N>& t, std::string_view utf8) {
    t.set(utf8ToCp1252(utf8));
}

}  // namespace vm
