#include "recordstore/errors.h"

#include <cctype>

namespace vm {

std::string withCause(std::string_view outer, std::string_view cause) {
    constexpr std::string_view kThisSave = "This saved game ";
    std::string told(cause);
    if (told.starts_with(kThisSave)) {
        told = "it " + told.substr(kThisSave.size());
    } else if (told.size() > 1 && std::isupper(static_cast<unsigned char>(told[0])) != 0 &&
               std::isupper(static_cast<unsigned char>(told[1])) == 0) {
        told[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(told[0])));
    }
    if (told.empty()) return std::string(outer);
    return std::string(outer) + ": " + told;
}

}  // namespace vm
