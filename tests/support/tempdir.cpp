/*
 * Gives each test a new folder made by mkdtemp under the system temp path, and removes it, with
 * everything inside, when destroyed.
 */
#include "support/tempdir.h"

#include <cstdlib>
#include <string>

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    char* p = mkdtemp(tmpl.data());
    path_ = p ? std::filesystem::path(p) : std::filesystem::temp_directory_path() / "velmora-test";
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
