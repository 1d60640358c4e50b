// Where the game reads its shipped files and writes everything else.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vm {

struct Folders {
    // Folder of the program: holds Data/ (shipped record files) and the
    // picture folders images/... and graphics/. Never written.
    std::filesystem::path program;
    // The user's data folder: working set, save slots, year files, scratch
    // files, preferences and high scores.
    std::filesystem::path user;

    std::filesystem::path shippedData() const { return program / "Data"; }
    // A shipped data file, e.g. shipped("country.gam").
    std::filesystem::path shipped(std::string_view name) const { return shippedData() / std::string(name); }
    // A file the game writes, e.g. writable("news.wrk").
    std::filesystem::path writable(std::string_view name) const { return user / std::string(name); }
    // A world file by base name and extension: "gam" files are the shipped
    // copies; every other extension lives in the user folder.
    std::filesystem::path world(std::string_view base, std::string_view ext) const;
    // A picture: folder is "images/labellogos", "images/bandsnartists",
    // "images/staff", "images/discs" or "graphics". Returns an empty path for
    // a name that is not a bare file name (a record may hold anything).
    std::filesystem::path picture(std::string_view folder, std::string_view name) const;
    // The picture to show for a record: the named file when it exists, else
    // the folder's "none.jpg" when that exists, else an empty path (an empty
    // frame, never an error).
    std::filesystem::path shownPicture(std::string_view folder, std::string_view name) const;

    // The user's data folder: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
    static std::filesystem::path defaultUserFolder();
};

// True for a plain file name with no folder part: no '/', '\\' or "..", not empty.
bool isBareFileName(std::string_view name);

}  // namespace vm
