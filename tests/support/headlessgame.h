// A fixture holding one game started headless on an empty world in a temp folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/driver.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "support/tempdir.h"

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
        std::vector<R> out;
        for (std::int32_t r = 1; r < vm::nextRecord(g(), fileNo); ++r) {
            R rec;
            g().store.read(fileNo, r, rec);
            out.push_back(rec);
        }
        return out;
    }

    TempDir dir;
    std::unique_ptr<vm::Game> game;
};
