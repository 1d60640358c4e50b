// A fixture holding one game started headless on an empty world in a temp folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "game/driver.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

// Writes the record at the file's next free number, with its id set to that
// number, and returns the number.
template <class R>
auto appendRecord(vm::Game& g, int fileNo, R rec) {
    rec.id = static_cast<decltype(rec.id)>(vm::nextRecord(g, fileNo));
    g.store.write(fileNo, rec.id, rec);
    return rec.id;
}

// Whether the shipped world is built: its data file `name` holds records.
inline bool shippedWorldBuilt(const char* name = "label.gam") {
    std::error_code ec;
    const auto size = std::filesystem::file_size(std::filesystem::path(VM_PROGRAM_DIR) / "Data" / name, ec);
    return !ec && size > 0;
}

class HeadlessGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm::writeEmptyWorld(dir.path() / "program");
        game = vm::makeHeadlessGame(dir.path() / "program", dir.path() / "user");
        vm::startHeadlessGame(*game);  // 5 August 2004
    }
    vm::Game& g() { return *game; }

    // Every record of an open file, in record order.
    template <class R>
    std::vector<R> records(int fileNo) {
        return g().store.readAll<R>(fileNo);
    }

    TempDir dir;
    std::unique_ptr<vm::Game> game;
};
