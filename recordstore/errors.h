#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vm {

// A damaged, missing or unwritable game file. The message names the file and
// is meant to be shown to the player as it stands.
class DataError : public std::runtime_error {
public:
    DataError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(what + ": " + file.filename().string()), file_(file), reason_(what) {}
    const std::filesystem::path& file() const { return file_; }
    // The message without the file's name.
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

// A file that could not be written because the disk (or the user's share of
// it) is full.
class DiskFull : public DataError {
public:
    using DataError::DataError;
};

// One sentence of what failed and why, for the player: the cause's message
// follows the outer one after a colon, its first word in small letters ("This
// saved game" becomes "it"): "The saved game could not be loaded" and "This
// saved game is damaged (record 3: ...): gig.sg1" give "The saved game could
// not be loaded: it is damaged (record 3: ...): gig.sg1". The caller ends the
// sentence.
std::string withCause(std::string_view outer, std::string_view cause);
// A message to stand inside another's sentence: its first word in small
// letters, unless it is written in capitals ("Is a directory" gives "is a
// directory"; "EOF" stays).
std::string midSentence(std::string_view message);

}  // namespace vm
