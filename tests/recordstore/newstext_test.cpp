// How finished news texts are read: sentence starts and the faults of a text.
#include "recordstore/newstext.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(NewsText, SentencesBeginAfterStopsAndOpeningQuotes) {
    // Offsets point at the first letter of each sentence, past any opening quote, as at 25 for Why
    // after the quote at 24. A lower-case start, such as ok at 40, is still a start.
    EXPECT_EQ(sentenceStarts("Sam left. He said \"no\". \"Why?\" Ask him! ok? Yes."),
              (std::vector<std::size_t>{0, 10, 25, 31, 40, 44}));
    EXPECT_TRUE(sentenceStarts("").empty());
    // Leading blanks and the opening quote are skipped, so the only start is the Q at offset 3.
    EXPECT_EQ(sentenceStarts("  \"Quiet\""), std::vector<std::size_t>{3});
}

TEST(NewsText, FaultsOfAFinishedText) {
    struct Case {
        const char* text;
        const char* fault;  // the start of the message, "" for none
    } cases[] = {
        {"Sam Reed was released on bail. He is due in court.", ""},
        {"The 3.5 million deal, e.g.the best yet.", ""},
        {"soloist Sam Reed faces a court date.", "a sentence begins in lower case"},
        {"Sam was fined. \"he will appeal,\" a friend said.", "a sentence begins in lower case"},
        {"Sam left ! he said so.", "a sentence begins in lower case"},
        {"Sam Reed, <abr1>, was arrested.", "a token marker is left"},
        {"Sam Reed >", "a token marker is left"},
        {"Sam has written 10 tracks  for the album.", "a blank is doubled"},
    };
    for (const Case& c : cases) {
        const std::string fault = newsTextFault(c.text);
        // Only the start of each message is fixed, so it is compared as a prefix; the next check
        // makes sure a text with no expected fault gets an empty result.
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault) << c.text;
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << c.text << ": " << fault;
    }
}

}  // namespace
}  // namespace vm
