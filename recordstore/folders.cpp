/*
 * Builds file paths under the program folder (shipped data and pictures, only read) and under the
 * user folder (everything written). Picture names come from records, so isBareFileName turns away
 * names with folder parts before they are joined to a folder.
 */
#include "recordstore/folders.h"

#include <cstdlib>

namespace vm {

bool isBareFileName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // Any "..", even inside a name such as "a..jpg", is refused.
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return true;
}

std::filesystem::path Folders::world(std::string_view base, std::string_view ext) const {
    std::string name = std::string(base) + "." + std::string(ext);
    // Only "gam" goes to the shipped Data folder; every other extension, save slots included,
    // lands in the user folder.
    if (ext == "gam") return shipped(name);
    return writable(name);
}

std::filesystem::path Folders::picture(std::string_view folder, std::string_view name) const {
    if (!isBareFileName(name)) return {};
    return program / std::string(folder) / std::string(name);
}

std::filesystem::path Folders::shownPicture(std::string_view folder, std::string_view name) const {
    std::error_code ec;
    // The named picture is tried first, then the folder's none.jpg. A name refused by picture
    // gives an empty path and is skipped, and ec keeps a failing check from throwing, so it counts
    // as absent.
    for (std::string_view file : {name, std::string_view("none.jpg")}) {
        const std::filesystem::path p = picture(folder, file);
        if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::filesystem::path Folders::defaultUserFolder() {
    // The fallbacks apply in order: a non-empty XDG_DATA_HOME, then a non-empty HOME, then
    // velmora-data in the current directory.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::current_path() / "velmora-data";
}

}  // namespace vm
