#include "recordstore/slotcontents.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>

#include "recordstore/errors.h"
#include "recordstore/game.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// The list's first line; the earlier lists, of file lines alone, had none.
constexpr std::string_view kHeading = "files of a saved game, form 2";
// The start of the list's last line, before the checksum of the lines above it.
constexpr std::string_view kCheck = "check ";

// Sixteen hexadecimal digits.
std::string hex(std::uint64_t v) {
    std::string digits(16, '0');
    for (std::size_t i = digits.size(); i-- > 0; v >>= 4) digits[i] = "0123456789abcdef"[v & 0xf];
    return digits;
}

// FNV-1a over 64 bits: quick over a small file, and any one byte changed
// changes it, since each byte's step (xor with the byte, times an odd number)
// is one-to-one.
std::uint64_t checksum64(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325u;
    for (const char b : bytes) sum = (sum ^ static_cast<unsigned char>(b)) * 0x100000001b3u;
    return sum;
}
std::uint64_t checksum64(std::span<const unsigned char> bytes) {
    return checksum64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string variablesLine(const fs::path& variables, std::span<const unsigned char> bytes) {
    return variables.filename().string() + " " + std::to_string(bytes.size()) + " " + hex(checksum64(bytes));
}

std::string checkLine(std::string_view lines) { return std::string(kCheck) + hex(checksum64(lines)); }

using Lengths = std::map<std::string, std::uintmax_t, std::less<>>;

// The text's lines without their line ends; none when the text is empty or
// does not end at a line end.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text) {
    if (text.empty() || !text.ends_with('\n')) return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The lengths of lines of a file's name and its length; false for a line of
// another kind or a file named twice.
bool readLengths(std::span<const std::string_view> lines, Lengths& lengths) {
    for (const std::string_view line : lines) {
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos || space == 0) return false;
        std::uintmax_t length = 0;
        const char* first = line.data() + space + 1;
        const char* last = line.data() + line.size();
        const auto [stop, error] = std::from_chars(first, last, length);
        if (error != std::errc{} || stop != last || first == last) return false;
        if (!lengths.emplace(std::string(line.substr(0, space)), length).second) return false;
    }
    return true;
}

// The first of the slot's files that differs from the list (one of a length
// other than listed, one not listed, or one listed that the slot's variables
// leave out); none when all agree.
std::optional<DataError> firstDifference(const Game& g, Lengths lengths,
                                         std::span<const std::pair<fs::path, fs::path>> files) {
    for (const auto& pair : files) {
        const fs::path& file = pair.first;
        const auto it = lengths.find(file.filename().string());
        if (it == lengths.end()) return DataError(file, "This saved game is damaged (the file is not one it was saved with)");
        std::error_code ec;
        const std::uintmax_t length = fs::file_size(file, ec);
        if (ec) return DataError(file, "A game file is missing");
        if (length != it->second)
            return DataError(file, "This saved game is damaged (the file holds " + std::to_string(length) +
                                       " bytes; it was saved with " + std::to_string(it->second) + ")");
        lengths.erase(it);
    }
    if (!lengths.empty())
        return DataError(g.folders.writable(lengths.begin()->first),
                         "This saved game is damaged (its variables leave out a file it was saved with)");
    return std::nullopt;
}

// The notice for a list that is not this save's. A list tied to its save
// names the variables file it was written with, so a variables file changed
// since looks the same as a list of another save; `variables` is that file,
// empty for a list of the earlier form, which names none.
std::string notThisSavesList(const fs::path& list, const fs::path& variables) {
    std::string why = "most likely a version of the game that keeps no such list saved in this slot over a save that had one";
    if (!variables.empty())
        why += ", or the saved game's variables file (" + variables.filename().string() + ") was changed since it was saved";
    return "The list of files beside this saved game (" + list.filename().string() + ") is not this save's: " + why +
           ". The game has been loaded without checking its files' lengths against that list; saving in this slot "
           "again writes a new one.";
}

}  // namespace

fs::path slotContentsPath(const Game& g, std::string_view ext) {
    return g.folders.writable("contents." + std::string(ext));
}

std::vector<unsigned char> slotContents(const fs::path& variables, std::span<const unsigned char> variablesBytes,
                                        std::span<const std::pair<fs::path, fs::path>> copies) {
    std::string text = std::string(kHeading) + "\n" + variablesLine(variables, variablesBytes) + "\n";
    for (const auto& [file, source] : copies) {
        std::error_code ec;
        const std::uintmax_t length = fs::file_size(source, ec);
        if (ec) throw DataError(source, "A game file is missing");
        text += file.filename().string() + " " + std::to_string(length) + "\n";
    }
    text += checkLine(text) + "\n";
    return {text.begin(), text.end()};
}

std::optional<std::string> checkSlotContents(const Game& g, std::string_view ext, const fs::path& variables,
                                             std::span<const std::pair<fs::path, fs::path>> files) {
    const fs::path list = slotContentsPath(g, ext);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(list, ec))) return std::nullopt;
    requireGameFile(list);
    const std::vector<unsigned char> bytes = readWholeFile(list);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const DataError damaged(list, "This saved game is damaged (its list of files cannot be read)");
    const auto lines = linesOf(text);
    if (!lines) throw damaged;
    Lengths lengths;
    if (lines->front() != kHeading) {
        // The earlier form.
        if (!readLengths(*lines, lengths)) throw damaged;
        if (firstDifference(g, std::move(lengths), files)) return notThisSavesList(list, {});
        return std::nullopt;
    }
    // The lines above the last must give the checksum it holds: whatever
    // changed in the list, it is the list that is damaged.
    const std::string_view above = text.substr(0, text.size() - lines->back().size() - 1);
    if (lines->size() < 3 || lines->back() != checkLine(above)) throw damaged;
    if ((*lines)[1] != variablesLine(variables, readWholeFile(variables))) return notThisSavesList(list, variables);
    if (!readLengths(std::span(*lines).subspan(2, lines->size() - 3), lengths)) throw damaged;
    if (auto difference = firstDifference(g, std::move(lengths), files)) throw *difference;
    return std::nullopt;
}

}  // namespace vm
