// Sentence starts and the faults of finished news texts.
#include "recordstore/newstext.h"

namespace vm {

namespace {

bool opensSentence(char c) { return c == ' ' || c == '"' || c == '\'' || c == '('; }

// The words around position `at`, for a message.
std::string around(std::string_view text, std::size_t at) {
    const std::size_t from = at > 20 ? at - 20 : 0;
    return "\"" + std::string(text.substr(from, 45)) + "\"";
}

}  // namespace

std::vector<std::size_t> sentenceStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    const auto firstAfter = [&](std::size_t at) {
        while (at < text.size() && opensSentence(text[at])) ++at;
        if (at < text.size()) starts.push_back(at);
    };
    firstAfter(0);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c != '.' && c != '!' && c != '?') continue;
        // A stop, closing quotes or brackets after it, then a blank.
        std::size_t j = i + 1;
        while (j < text.size() && (text[j] == '"' || text[j] == '\'' || text[j] == ')')) ++j;
        if (j < text.size() && text[j] == ' ') firstAfter(j);
        i = j - 1;
    }
    return starts;
}

std::string newsTextFault(std::string_view text) {
    for (std::size_t at : sentenceStarts(text))
        if (text[at] >= 'a' && text[at] <= 'z') return "a sentence begins in lower case: " + around(text, at);
    if (const std::size_t at = text.find_first_of("<>"); at != std::string_view::npos)
        return "a token marker is left: " + around(text, at);
    if (const std::size_t at = text.find("  "); at != std::string_view::npos) return "a blank is doubled: " + around(text, at);
    return "";
}

}  // namespace vm
