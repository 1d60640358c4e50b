#include <gtest/gtest.h>

#include "recordstore/text.h"

using namespace vm;

TEST(Text, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Text, SymbolsAndAccentsConvertBothWays) {
    EXPECT_EQ(cp1252ToUtf8("\xa3"), "\xc2\xa3");            // pound sign
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\xe2\x82\xac");        // euro sign
    EXPECT_EQ(cp1252ToUtf8("Caf\xe9"), "Caf\xc3\xa9");
    EXPECT_EQ(utf8ToCp1252("\xe2\x82\xac" "5"), "\x80" "5");
    EXPECT_EQ(utf8ToCp1252("\xe2\x80\x99"), "\x92");        // right single quote
}

TEST(Text, WhatWindows1252CannotHoldBecomesAQuestionMark) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"\xe6\x9d\xb1" "A", "?A"},          // CJK character
        {"\xf0\x9f\x8e\xb8", "?"},           // guitar emoji (4 bytes)
        {"\xc5\x81" "odz", "?odz"},          // L with stroke
        {"a\x80" "b", "a?b"},                // stray continuation byte
        {"a\xc3", "a?"},                     // cut short at the end
        {"\xc3" "A", "?A"},                  // cut short before a plain letter
        {"\xc0\xaf", "??"},                  // overlong slash
        {"\xed\xa0\x80", "?"},               // surrogate half
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCp1252(c.in), c.out) << c.in;
}

TEST(Text, RecordFieldsAreShownTrimmedAndTypedTextIsCutToWidth) {
    Text<6> t;
    setTypedText(t, "Z\xc3\xbcrich!!");  // 8 UTF-8 bytes, 7 characters
    EXPECT_EQ(t.raw(), "Z\xfcrich");
    EXPECT_EQ(shownText(t), "Z\xc3\xbcrich");
    setTypedText(t, "  ab");
    EXPECT_EQ(shownText(t), "ab");
}

TEST(Text, TheFirstCharacterTheRecordsCannotHoldIsNamed) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"\xc5\x81" "ucja", "\xc5\x81"},                   // L with stroke
        {"Caf\xc3\xa9 \xe2\x82\xac", ""},                   // accents and the euro sign fit
        {"Rock \xf0\x9f\x8e\xb8 \xe6\x9d\xb1", "\xf0\x9f\x8e\xb8"},  // the first of two
        {"a?b", ""},                                        // a typed question mark is a character like any
        {"a\xc3", "\xef\xbf\xbd"},                          // malformed: the replacement character
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(firstUnstorableCharacter(c.in), c.out) << c.in;
    EXPECT_EQ(unstorableTextMessage("your forename", "Anna"), "");
    EXPECT_NE(unstorableTextMessage("your forename", "\xc5\x81" "ucja").find("\"\xc5\x81\" in your forename"),
              std::string::npos);
}

TEST(Text, TrimmingDropsBlanksAtBothEndsOnly) {
    struct Case {
        std::string_view in;
        const char* out;
    };
    const Case cases[] = {
        {"  Alex  ", "Alex"},
        {"\tMorrow\r\n", "Morrow"},
        {std::string_view("Cash\0\0", 6), "Cash"},  // a hand-made record padded with NULs
        {"Quiet  Harbour", "Quiet  Harbour"},         // inner blanks stay
        {"   ", ""},
        {"", ""},
        // Long padding, of spaces and of other blanks among them.
        {"Alex                                          ", "Alex"},
        {"        ", ""},
        {"         ", ""},
        {std::string_view("  Morrow \0       \t                ", 34), "Morrow"},
        {"Quiet Harbour        x        ", "Quiet Harbour        x"},
    };
    for (const Case& c : cases) EXPECT_EQ(trimmed(c.in), c.out) << c.in;
    Text<8> t;
    t.bytes = {'\0', ' ', 'a', 'b', '\t', '\0', ' ', ' '};
    EXPECT_EQ(t.str(), "ab");
}
