#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vm {

// A damaged, missing or unwritable game file. The message names the file and
// is meant to be shown to the player as it stands.
class DataError : public std::runtime_error {
public:
    DataError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(what + ": " + file.filename().string()), file_(file) {}
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace vm
