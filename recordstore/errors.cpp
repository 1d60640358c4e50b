/*
 * Shapes messages to stand inside a longer sentence for the player: the first letter is lowered
 * unless the first word is in capitals, and a cause is joined after a colon.
 */
#include "recordstore/errors.h"

#include <cctype>

namespace vm {

std::string midSentence(std::string_view message) {
    std::string told(message);
    if (told.size() > 1 && std::isupper(static_cast<unsigned char>(told[0])) != 0 &&
        std::isupper(static_cast<unsigned char>(told[1])) == 0)
        told[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(told[0])));
    return told;
}

std::string withCause(std::string_view outer, std::string_view cause) {
    constexpr std::string_view kThisSave = "This saved game ";
    const std::string told =
        cause.starts_with(kThisSave) ? "it " + std::string(cause.substr(kThisSave.size())) : midSentence(cause);
    // An empty cause leaves the outer message alone, with no colon.
    if (told.empty()) return std::string(outer);
    return std::string(outer) + ": " + told;
}

}  // namespace vm
