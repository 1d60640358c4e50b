// longgame <programDir> <userDir> [years] [slot] [start]: a new game on the
// world in <programDir>/Data played for `years` (default 10) by a passive
// player with a fixed seed, then saved into `slot` (default 1) of <userDir>
// as "Year <years>". The start is "new" (a new label, the default) or
// "takeover" (the largest existing label taken over). The game started with
// that folder as its data folder lists the save on its load screen. Prints
// the yearly summary.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "game/scenario.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::cerr << "usage: longgame <programDir> <userDir> [years] [slot] [new|takeover]\n";
        return 2;
    }
    vm::ScenarioSettings s;
    s.years = argc > 3 ? std::atoi(argv[3]) : 10;
    s.saveAtEndIntoSlot = argc > 4 ? std::atoi(argv[4]) : 1;
    const std::string start = argc > 5 ? argv[5] : "new";
    if (s.years < 1 || s.saveAtEndIntoSlot < 0 || s.saveAtEndIntoSlot > 9 || (start != "new" && start != "takeover")) {
        std::cerr << "years must be 1 or more, the slot 0 to 9 and the start new or takeover\n";
        return 2;
    }
    s.takeOverLargestLabel = start == "takeover";
    s.saveAndLoadAfterYear = 0;
    s.checkInvariants = false;
    s.endSaveName = "Year " + std::to_string(s.years);
    s.report = [](const std::string& line) { std::cout << line << "\n" << std::flush; };
    const vm::ScenarioResult r = vm::playScenario(argv[1], argv[2], s);
    for (const auto& v : r.violations) std::cerr << v << "\n";
    if (!r.violations.empty()) return 1;
    std::cout << "saved into slot " << s.saveAtEndIntoSlot << " of " << argv[2] << "\n";
    return 0;
}
