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

// A file that could not be written because the disk (or the user's share of
// it) is full.
class DiskFull : public DataError {
public:
    using DataError::DataError;
};

}  // namespace vm
