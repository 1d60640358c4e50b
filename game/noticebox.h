// What one action of the player found and tells the player, as one box: the
// action's own messages (why it failed) and the notices the game gathered
// on the way (Game::notices: files set aside, preferences made anew). A
// notice that says of other files what an earlier one said is not repeated:
// the earlier one's part lists the other files' names, so a load that sets
// aside fifty leftovers tells it in one short box.
#pragma once

#include <string>
#include <vector>

namespace vm {

struct NoticeBox {
    struct Part {
        std::string text;                // said once, as the first of its kind had it
        std::string listIntro;           // "The same holds for 49 more names:", with a list
        std::vector<std::string> list;   // the names of each further notice of the kind, a line each
    };
    std::vector<Part> parts;

    bool empty() const { return parts.empty(); }
    // The whole box as plain text: the parts apart by a blank line, a list a
    // name line after its introduction.
    std::string plainText() const;
};

// The box for an action's texts, its messages first and then its notices,
// in their order. Notices that differ only in the file names they hold are
// one part; a text told twice is told once. In a list line the names of one
// notice stand in its order, apart by " → " ("band.wrk.spare → band.wrk.spare.damaged");
// the lines are sorted, as the grids sort text.
NoticeBox noticeBox(const std::vector<std::string>& texts);

// The file names a text holds, in their order: words of letters, digits,
// "_" and "-" joined by dots, with a letter in a word after the first
// ("band.sg1", "2006.wrk", "prefs.gam.damaged"; not "1.5" nor a sentence's
// closing dot).
std::vector<std::string> fileNamesIn(const std::string& text);

}  // namespace vm
