// worldcheck <programDir>: checks the shipped world in <programDir>/Data.
#include <iostream>

#include "game/worldcheck.h"
#include "game/worldcheck_events.h"

// Exit status is 2 for a wrong argument count, 1 when checkWorld reports any violation, and 0
// otherwise; the two listings print in every case.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: worldcheck <programDir>\n";
        return 2;
    }
    const auto violations = vm::checkWorld(std::filesystem::path(argv[1]) / "Data");
    for (const auto& v : violations) std::cout << vm::formatViolation(v) << "\n";
    std::cout << "world event roots and the shipped artists who can start them:\n";
    for (const auto& line : vm::rootActorLines(std::filesystem::path(argv[1]) / "Data")) std::cout << "  " << line << "\n";
    std::cout << "world events on a world of 4,000 artists (roots no one can start left out):\n";
    for (const auto& line : vm::eventChainsAYear(std::filesystem::path(argv[1]) / "Data")) std::cout << "  " << line << "\n";
    // Violations are printed first, but the count and the failing status come only after both
    // event listings, so those listings appear even for an unsound world.
    if (!violations.empty()) {
        std::cout << violations.size() << " problem(s) in the world\n";
        return 1;
    }
    std::cout << "the world is sound\n";
    return 0;
}
