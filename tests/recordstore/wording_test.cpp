// The act wording, the person pronouns and the possessive of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "recordstore/game.h"
#include "recordstore/wording.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

// Writes two artist records into file 8 before each test: record 1 is a man named Aldo and record
// 2 a woman named Runa, so actWord can look up a solo member's gender and forename.
class WordingTest : public ::testing::Test {
protected:
    TempDir dir;
    Game g{Folders{dir.path(), dir.path()}};

    void SetUp() override {
        // The file must be opened through g.store before the writes, since actWord reads the
        // members back through the same store the game uses.
        g.store.open(ArtistRecord::kFile, dir.path() / "artist.wrk", ArtistRecord::kLength);
        ArtistRecord man;
        man.id = 1;
        man.forename = "Aldo";
        man.isMale = true;
        g.store.write(8, 1, man);
        ArtistRecord woman;
        woman.id = 2;
        woman.forename = "Runa";
        woman.isMale = false;
        g.store.write(8, 2, woman);
    }
    // Puts an act into the band buffer that actWord reads from. memberIds is cleared first so that
    // only slot 0 holds an id; for example act(1, 2) gives a solo act whose one member is Runa.
    void act(Byte members, Integer first) {
        g.buf.band.memberCount = members;
        g.buf.band.memberIds = {};
        g.buf.band.memberIds[0] = first;
    }
};

}  // namespace

// Each code is checked for a band of four, for Aldo alone and for Runa alone. The capital flag
// changes only codes that have a capital form: code 3 still gives "were". Codes past 16, such as
// 17 and 255, give an empty word for every act.
TEST_F(WordingTest, WordsForBandsAndSoloArtists) {
    struct Case { Byte code; bool capital; const char* band; const char* man; const char* woman; };
    const Case cases[] = {
        {0, false, "are", "is", "is"},
        {1, true, "They", "He", "She"},
        {1, false, "they", "he", "she"},
        {2, false, "", "s", "s"},
        {3, true, "were", "was", "was"},  // no capital form
        {4, false, "them", "him", "her"},
        {5, true, "Their", "His", "Her"},
        {5, false, "their", "his", "her"},
        {6, false, "the band", "Aldo", "Runa"},
        {6, true, "The band", "Aldo", "Runa"},
        {7, false, "have", "has", "has"},
        {8, false, "do", "does", "does"},
        {9, false, "act", "artist", "artist"},
        {10, false, "band", "artist", "artist"},
        {11, false, "themselves", "himself", "herself"},
        {12, false, "we", "I", "I"},
        {13, false, "our", "my", "my"},
        {14, false, "are", "am", "am"},
        {15, false, "us", "me", "me"},
        {16, false, "s", "", ""},
        {17, true, "", "", ""},
        {255, false, "", "", ""},
    };
    // The act is set again before every call because each of the three expectations needs a
    // different member count or member.
    for (const auto& c : cases) {
        act(4, 1);
        EXPECT_EQ(actWord(g, c.code, c.capital), c.band) << "code " << int(c.code);
        act(1, 1);
        EXPECT_EQ(actWord(g, c.code, c.capital), c.man) << "code " << int(c.code);
        act(1, 2);
        EXPECT_EQ(actWord(g, c.code, c.capital), c.woman) << "code " << int(c.code);
    }
}

// A stored isMale of 1 is read as not male, so Kit gets "she". Reading a solo member's record
// overwrites g.buf.artist, while a code that needs no gender, such as 0, reads nothing and leaves
// the buffer as it was.
TEST_F(WordingTest, OnlyMinusOneIsMaleAndTheArtistBufferIsReplaced) {
    ArtistRecord odd;
    odd.forename = "Kit";
    odd.isMale.raw = 1;  // neither -1 nor 0: not male
    g.store.write(8, 3, odd);
    act(1, 3);
    EXPECT_EQ(actWord(g, 1, false), "she");
    EXPECT_EQ(g.buf.artist.forename.str(), "Kit");

    g.buf.artist.forename = "Held";
    act(1, 1);
    EXPECT_EQ(actWord(g, 0, false), "is");  // codes without gender read nothing
    EXPECT_EQ(g.buf.artist.forename.str(), "Held");
}

// With no members, or with one member whose number is 0, gendered codes fall back to the band form
// and record 0 is never read. Codes 2 and 4 give the solo form only when there is exactly one
// member.
TEST_F(WordingTest, AnActWithoutMembersNeverReadsRecordZero) {
    g.buf.artist.forename = "Held";
    act(0, 0);
    EXPECT_EQ(actWord(g, 1, true), "They");
    EXPECT_EQ(actWord(g, 6, false), "the band");
    EXPECT_EQ(actWord(g, 11, false), "themselves");
    EXPECT_EQ(actWord(g, 0, false), "is");  // ungendered codes keep the solo word
    EXPECT_EQ(actWord(g, 2, false), "");    // codes 2 and 4 are solo only for exactly one member
    EXPECT_EQ(actWord(g, 4, false), "them");
    EXPECT_EQ(g.buf.artist.forename.str(), "Held");
    act(1, 0);  // one member but no member number
    EXPECT_EQ(actWord(g, 5, false), "their");
    EXPECT_EQ(g.buf.artist.forename.str(), "Held");
}

// Codes 0 to 3 select the subject, reflexive, object and possessive forms; code 4 is out of range
// and gives "".
TEST(PersonPronoun, ByCodeAndGender) {
    const char* male[] = {"he", "himself", "him", "his"};
    const char* female[] = {"she", "herself", "her", "her"};
    for (Byte c = 0; c < 4; ++c) {
        EXPECT_EQ(personPronoun(c, true), male[c]);
        EXPECT_EQ(personPronoun(c, false), female[c]);
    }
    EXPECT_EQ(personPronoun(4, true), "");
}

// A final s in either case gets only an apostrophe, so "JONAS" becomes "JONAS'"; every other name
// gets "'s".
TEST(Possessive, AnApostropheAloneAfterAFinalS) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mara Quill", "Mara Quill's"},
        {"The Lunar Transmitters", "The Lunar Transmitters'"},
        {"JONAS", "JONAS'"},
        {"the band", "the band's"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(possessive(name), expected);
}

// A text joined by hand as name + "'s ..." reads "Transmitters's" for a name
// ending in s: every possessive of the game's texts is made by possessive().
TEST(Possessive, NoTextOfTheGameJoinsOneByHand) {
    namespace fs = std::filesystem;
    // Matches 's right after a closing quote or after a %N placeholder, when a non-letter follows.
    // This is a text fragment joined onto a name by hand, as in name + "'s ...".
    const std::regex handJoin(R"("'s[^A-Za-z]|%[0-9]'s[^A-Za-z])");
    std::vector<std::string> found;
    int files = 0;
    // Only .cpp and .h files are scanned, walking each listed folder under VM_SOURCE_DIR
    // recursively. Each hit is reported as its relative path and line number.
    for (const char* room : {"recordstore", "engine", "talent", "production", "live", "industry", "game", "ui", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(VM_SOURCE_DIR) / room)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            if (e.path().filename() == "wording.cpp") continue;  // the helper itself
            ++files;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, handJoin))
                    found.push_back(fs::relative(e.path(), VM_SOURCE_DIR).string() + ":" + std::to_string(n));
        }
    }
    // Requiring more than 100 scanned files guards against a wrong VM_SOURCE_DIR, which would let
    // an empty result pass without checking anything.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << "possessives joined by hand: " << ::testing::PrintToString(found);
}
