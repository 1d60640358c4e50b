// longgame [--seed N] <programDir> <userDir> [years] [slot] [start]: a game on
// the world in <programDir>/Data played for `years` (default 10) by a passive
// player with a fixed seed (default 1), then saved into `slot` (default 1) of
// <userDir> as "Year <years>". The start is "new" (a new label, the default)
// or "takeover" (the largest existing label taken over). The game started
// with that folder as its data folder lists the save on its load screen.
// Prints the yearly summary with the world's figures (the scenario's, taken
// without its checks) and the limits each year falls short of.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/scenario.h"

int main(int argc, char** argv) {
    vm::ScenarioSettings s;
    std::vector<std::string> args;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            s.seed = std::strtoull(argv[++i], &end, 10);
            ok = ok && end && *end == '\0';
        } else {
            args.push_back(a);
        }
    }
    if (!ok || args.size() < 2 || args.size() > 5) {
        std::cerr << "usage: longgame [--seed N] <programDir> <userDir> [years] [slot] [new|takeover]\n";
        return 2;
    }
    s.years = args.size() > 2 ? std::atoi(args[2].c_str()) : 10;
    s.saveAtEndIntoSlot = args.size() > 3 ? std::atoi(args[3].c_str()) : 1;
    const std::string start = args.size() > 4 ? args[4] : "new";
    if (s.years < 1 || s.saveAtEndIntoSlot < 0 || s.saveAtEndIntoSlot > 9 || (start != "new" && start != "takeover")) {
        std::cerr << "years must be 1 or more, the slot 0 to 9 and the start new or takeover\n";
        return 2;
    }
    s.takeOverLargestLabel = start == "takeover";
    s.saveAndLoadAfterYear = 0;
    s.checkInvariants = false;
    s.measureWorld = true;
    s.endSaveName = "Year " + std::to_string(s.years);
    s.report = [](const std::string& line) { std::cout << line << "\n" << std::flush; };
    const vm::ScenarioResult r = vm::playScenario(args[0], args[1], s);
    for (const auto& v : r.violations) std::cerr << v << "\n";
    if (!r.violations.empty()) return 1;
    std::cout << "saved into slot " << s.saveAtEndIntoSlot << " of " << args[1] << "\n";
    return 0;
}
