/*
 * Folds an action's texts into one box: each distinct text appears once, and a text that differs
 * from an earlier one only in the file names it holds becomes a line of names under that earlier
 * text's part. File names are found by a scan for dotted words, and each text's shape (its wording
 * with every name replaced by a marker byte) is what two notices must share to be merged. The
 * lists are sorted as the grids sort text, and plainText renders the parts with blank lines
 * between them.
 */
#include "game/noticebox.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string_view>

#include "engine/gridsort.h"

namespace vm {

namespace {

// Bytes are cast to unsigned char, as std::isalnum requires for bytes above 127.
bool nameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-'; }

bool hasLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

struct FoundName {
    std::size_t at;
    std::size_t length;
};

// Where the file names of `text` stand (see fileNamesIn).
std::vector<FoundName> findNames(const std::string& text) {
    std::vector<FoundName> found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!nameCharacter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && nameCharacter(text[i])) ++i;
        std::size_t end = i;
        bool named = false;
        // Further parts: a dot with a name character after it.
        while (end + 1 < text.size() && text[end] == '.' && nameCharacter(text[end + 1])) {
            std::size_t partEnd = end + 1;
            while (partEnd < text.size() && nameCharacter(text[partEnd])) ++partEnd;
            named = named || hasLetter(std::string_view(text).substr(end + 1, partEnd - end - 1));
            end = partEnd;
        }
        if (named) found.push_back({start, end - start});
        // Jumps past any dotted parts even when they made no name, so "1.5" is not scanned again
        // as "5".
        i = end;
    }
    return found;
}

// The text with each file name taken out: notices alike in all else share it.
std::string shapeOf(const std::string& text, const std::vector<FoundName>& names) {
    std::string shape;
    std::size_t from = 0;
    for (const FoundName& n : names) {
        shape.append(text, from, n.at - from);
        shape += '\x01';
        from = n.at + n.length;
    }
    shape.append(text, from, std::string::npos);
    return shape;
}

}  // namespace

std::vector<std::string> fileNamesIn(const std::string& text) {
    std::vector<std::string> names;
    for (const FoundName& n : findNames(text)) names.push_back(text.substr(n.at, n.length));
    return names;
}

NoticeBox noticeBox(const std::vector<std::string>& texts) {
    NoticeBox box;
    std::vector<std::string> shapes;  // of each part, in the parts' order
    std::set<std::string> told;
    for (const std::string& text : texts) {
        // Empty texts are skipped, and the set drops exact repeats; a text with no names never
        // merges and stands as its own part.
        if (text.empty() || !told.insert(text).second) continue;
        const std::vector<FoundName> found = findNames(text);
        const std::string shape = shapeOf(text, found);
        const auto same = found.empty() ? shapes.end() : std::find(shapes.begin(), shapes.end(), shape);
        if (same == shapes.end()) {
            box.parts.push_back({text, {}, {}});
            shapes.push_back(shape);
            continue;
        }
        std::string line;
        for (const FoundName& n : found) {
            if (!line.empty()) line += " \u2192 ";
            line.append(text, n.at, n.length);
        }
        // shapes runs in step with box.parts, so the index of a shape is that of its part; the
        // first text keeps the part's text and later ones add lines. Example: three notices of one
        // shape give a list of 2 and "The same holds for 2 more names:".
        NoticeBox::Part& part = box.parts[static_cast<std::size_t>(same - shapes.begin())];
        part.list.push_back(line);
        const std::size_t more = part.list.size();
        part.listIntro = more == 1 ? "The same holds for one more name:"
                                   : "The same holds for " + std::to_string(more) + " more names:";
    }
    // The names as the grids order text, not in the order the folder gave them.
    for (NoticeBox::Part& part : box.parts)
        std::stable_sort(part.list.begin(), part.list.end(),
                         [](const std::string& a, const std::string& b) { return compareGridCells(a, b) < 0; });
    return box;
}

std::string NoticeBox::plainText() const {
    std::string out;
    for (const Part& p : parts) {
        if (!out.empty()) out += "\n\n";
        out += p.text;
        if (p.list.empty()) continue;
        out += "\n\n" + p.listIntro;
        for (const std::string& line : p.list) out += "\n" + line;
    }
    return out;
}

}  // namespace vm
