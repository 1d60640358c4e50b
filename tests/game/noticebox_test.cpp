#include "game/noticebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm {
namespace {

TEST(NoticeBox, FileNamesAreWordsJoinedByDotsWithALetterAfterTheFirst) {
    EXPECT_EQ(fileNamesIn("Something stood under the name band.wrk.spare. It has been kept aside as "
                          "band.wrk.spare.damaged."),
              (std::vector<std::string>{"band.wrk.spare", "band.wrk.spare.damaged"}));
    EXPECT_EQ(fileNamesIn("could not be written completely (input/output error): 2006.wrk"),
              (std::vector<std::string>{"2006.wrk"}));
    EXPECT_EQ(fileNamesIn("needs 1.5 MB free, and version 1.1.3 runs. End."), std::vector<std::string>{});
}

// The notices of one load that set aside fifty spares are one part: the
// first told whole, the others by their names, sorted; an action's
// own message comes first, a notice of another kind stands on its own, and a
// notice told twice is told once.
TEST(NoticeBox, NoticesSayingTheSameOfManyFilesAreToldOnceWithTheFilesListed) {
    const auto setAside = [](const std::string& name) {
        return "Something the game did not put there stood under the name " + name +
               ", which the game uses for its own files. It has been kept aside as " + name + ".damaged.";
    };
    std::vector<std::string> texts{"The saved game could not be loaded: the disk is full."};
    // Met in no order: the names are listed sorted.
    for (int i = 0; i < 50; ++i) texts.push_back(setAside("file" + std::to_string(100 + (i * 7) % 50) + ".wrk.spare"));
    texts.push_back("The hall of fame file was damaged. It has been kept aside as highscore.gam.damaged and a new "
                    "hall of fame started.");
    texts.push_back(setAside("file107.wrk.spare"));

    const NoticeBox box = noticeBox(texts);
    ASSERT_EQ(box.parts.size(), 3u);
    EXPECT_EQ(box.parts[0].text, texts[0]);
    EXPECT_TRUE(box.parts[0].list.empty());
    EXPECT_EQ(box.parts[1].text, setAside("file100.wrk.spare"));
    EXPECT_EQ(box.parts[1].listIntro, "The same holds for 49 more names:");
    ASSERT_EQ(box.parts[1].list.size(), 49u);
    EXPECT_EQ(box.parts[1].list[0], "file101.wrk.spare \u2192 file101.wrk.spare.damaged");
    EXPECT_EQ(box.parts[1].list[1], "file102.wrk.spare \u2192 file102.wrk.spare.damaged");
    EXPECT_EQ(box.parts[1].list[48], "file149.wrk.spare \u2192 file149.wrk.spare.damaged");
    EXPECT_EQ(box.parts[2].text, texts[51]);

    const std::string all = box.plainText();
    EXPECT_EQ(all.find(texts[0] + "\n\n" + setAside("file100.wrk.spare") +
                       "\n\nThe same holds for 49 more names:\nfile101.wrk.spare \u2192 file101.wrk.spare.damaged\n"),
              0u)
        << all;
    EXPECT_NE(all.find("file149.wrk.spare.damaged\n\nThe hall of fame"), std::string::npos) << all;

    // Two of a kind: "one more name"; nothing to tell, no box.
    const NoticeBox two = noticeBox({setAside("a.wrk"), setAside("b.wrk")});
    ASSERT_EQ(two.parts.size(), 1u);
    EXPECT_EQ(two.parts[0].listIntro, "The same holds for one more name:");
    EXPECT_TRUE(noticeBox({}).empty());
}

// Against the notices the game really words: leftovers set aside one by one
// make one part naming them all, sorted rather than in the folder's order.
class NoticeBoxGame : public HeadlessGameTest {};

TEST_F(NoticeBoxGame, LeftoversSetAsideOneByOneMakeOneBoxPart) {
    namespace fs = std::filesystem;
    const fs::path user = g().folders.user;
    for (const char* name : {"band.wrk.spare", "news.wrk.spare", "2004.wrk.spare"}) {
        fs::create_directories(user / name / "inside");
        setAsideLeftover(g(), user / name);
    }
    ASSERT_EQ(g().notices.size(), 3u);
    const NoticeBox box = noticeBox(g().notices);
    ASSERT_EQ(box.parts.size(), 1u) << box.plainText();
    EXPECT_NE(box.parts[0].text.find("band.wrk.spare.damaged"), std::string::npos) << box.parts[0].text;
    EXPECT_EQ(box.parts[0].list, (std::vector<std::string>{"2004.wrk.spare \u2192 2004.wrk.spare.damaged",
                                                           "news.wrk.spare \u2192 news.wrk.spare.damaged"}));
}

}  // namespace
}  // namespace vm
