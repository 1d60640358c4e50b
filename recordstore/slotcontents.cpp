#include "recordstore/slotcontents.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <system_error>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace fs = std::filesystem;

fs::path slotContentsPath(const Game& g, std::string_view ext) {
    return g.folders.writable("contents." + std::string(ext));
}

std::vector<unsigned char> slotContents(std::span<const std::pair<fs::path, fs::path>> copies) {
    std::string text;
    for (const auto& [file, source] : copies) {
        std::error_code ec;
        const std::uintmax_t length = fs::file_size(source, ec);
        if (ec) throw DataError(source, "A game file is missing");
        text += file.filename().string() + " " + std::to_string(length) + "\n";
    }
    return {text.begin(), text.end()};
}

namespace {

// The lengths the list gives by file name; raises DataError for a list that
// is not made of such lines.
std::map<std::string, std::uintmax_t, std::less<>> readContents(const fs::path& list) {
    const std::vector<unsigned char> bytes = readWholeFile(list);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const DataError unreadable(list, "This saved game is damaged (its list of files cannot be read)");
    std::map<std::string, std::uintmax_t, std::less<>> lengths;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) throw unreadable;
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos || space == 0) throw unreadable;
        std::uintmax_t length = 0;
        const char* first = line.data() + space + 1;
        const char* last = line.data() + line.size();
        const auto [stop, error] = std::from_chars(first, last, length);
        if (error != std::errc{} || stop != last || first == last) throw unreadable;
        if (!lengths.emplace(std::string(line.substr(0, space)), length).second) throw unreadable;
    }
    return lengths;
}

}  // namespace

void checkSlotContents(const Game& g, std::string_view ext, std::span<const std::pair<fs::path, fs::path>> files) {
    const fs::path list = slotContentsPath(g, ext);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(list, ec))) return;
    auto lengths = readContents(list);
    for (const auto& pair : files) {
        const fs::path& file = pair.first;
        const auto it = lengths.find(file.filename().string());
        if (it == lengths.end()) throw DataError(file, "This saved game is damaged (the file is not one it was saved with)");
        const std::uintmax_t length = fs::file_size(file, ec);
        if (ec) throw DataError(file, "A game file is missing");
        if (length != it->second)
            throw DataError(file, "This saved game is damaged (the file holds " + std::to_string(length) +
                                      " bytes; it was saved with " + std::to_string(it->second) + ")");
        lengths.erase(it);
    }
    if (!lengths.empty())
        throw DataError(g.folders.writable(lengths.begin()->first),
                        "This saved game is damaged (its variables leave out a file it was saved with)");
}

}  // namespace vm
