/*
 * Converts between Windows-1252 record bytes and UTF-8: byte to code point through a table for
 * 0x80..0x9F, other bytes being their own code point, and back by parsing UTF-8 and looking the
 * code point up. The typed-text checks on top find the first character that does not survive that
 * round trip and turn it into a message for the player.
 */
#include "recordstore/text.h"

#include <array>
#include <cstdint>

namespace vm {

namespace {

// Code points of bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside 0x80..0x9F are their own code point, so 0xE9 gives U+00E9; only the 32 bytes in
// that range index the table, at b - 0x80.
char32_t decodeByte(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

// Every code point from decodeByte is below 0x10000, so three bytes always suffice. Example: 0xE9
// gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Code points below 0x80 or in 0xA0..0xFF are their own byte; the rest are searched in the table,
// index plus 0x80 being the byte, so the unassigned values kept there come back as their own byte.
char encodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) appendUtf8(out, decodeByte(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t c = 0;
        // 0xC0 and 0xC1 are refused as leads because they could only start an overlong two-byte
        // form; 0xF5 and up would go past 0x10FFFF.
        if (b < 0x80) { len = 1; c = b; }
        else if (b >= 0xC2 && b <= 0xDF) { len = 2; c = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) { len = 3; c = b & 0x0F; }
        else if (b >= 0xF0 && b <= 0xF4) { len = 4; c = b & 0x07; }
        else { out += '?'; ++i; continue; }  // stray continuation or invalid lead byte
        int k = 1;
        for (; k < len && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) break;
            c = (c << 6) | (cb & 0x3F);
        }
        // Only the bytes read so far are skipped, so the byte that broke the sequence is read
        // again as a new lead.
        if (k < len) { out += '?'; i += static_cast<std::size_t>(k); continue; }  // cut short
        // Two-byte overlongs need no test here: leads of 0xC2 and up already give c >= 0x80.
        const bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
        const bool bad = overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
        out += bad ? '?' : encodeChar(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string firstUnstorableCharacter(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte alone; a lone continuation byte (0x80..0xBF) counts
        // as length 2, and the length is cut at the end of the text.
        std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + len > utf8.size()) len = utf8.size() - i;
        const std::string_view one = utf8.substr(i, len);
        // A character is storable when it comes back unchanged from its byte.
        if (cp1252ToUtf8(utf8ToCp1252(one)) != one) {
            // A well-formed character that 1252 cannot hold converts to "?" and is shown as typed;
            // anything else is malformed and is shown by the fixed three-byte text instead.
            const bool wellFormed = utf8ToCp1252(one) == "?" && len > 1;
            return wellFormed ? std::string(one) : std::string("\xef\xbf\xbd");
        }
        i += len;
    }
    return {};
}

std::string unstorableTextMessage(std::string_view box, std::string_view utf8) {
    const std::string c = firstUnstorableCharacter(utf8);
    if (c.empty()) return {};
    return "The character \"" + c + "\" in " + std::string(box) +
           " cannot be stored by the game. Please type it without that character.";
}

std::string typedNameRefusal(std::string_view what, std::string_view box, std::string_view utf8) {
    // An empty or all-blank name is refused before its characters are checked.
    if (trimmedView(utf8).empty()) return "Please enter a name for " + std::string(what) + ".";
    return unstorableTextMessage(box, utf8);
}

}  // namespace vm
