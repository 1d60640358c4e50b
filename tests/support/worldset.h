// A game over a small world written into a temp folder: every shipped file of
// the world set with a few records, blank but sound as a load checks them
// (each its id; the disc and the chart entries naming disc and band 1), plus
// empty.gam, prefs.gam, highscore.gam, and fact.gam, cb.gam and ca.gam of
// recognisable bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "recordstore/game.h"
#include "support/tempdir.h"

class WorldSet {
public:
    explicit WorldSet(int recordsPerFile = 3);
    vm::Game& game() { return *game_; }
    std::filesystem::path data() const { return dir_.path() / "program" / "Data"; }
    std::filesystem::path user() const { return dir_.path() / "user"; }
    // The bytes of record n of a shipped world file as this fixture writes it.
    static std::vector<unsigned char> recordBytes(const std::string& base, int n, int length);
    // Record n of a file of the world set, blank but sound as this fixture
    // writes it; empty for any other file.
    static std::vector<unsigned char> soundRecordBytes(const std::string& base, int n);

private:
    TempDir dir_;
    std::unique_ptr<vm::Game> game_;
};
