// What the staff details screen shows of the staff member in the staff
// buffer. Texts are UTF-8, money in the display currency. Nothing is written.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "recordstore/codec.h"

namespace vm {

struct Game;

struct StaffDetailsView {
    std::string name;
    std::filesystem::path picture;  // the staff member's picture, else "none.jpg", else empty
    std::string dob;                // short date, "Unknown" when not set
    std::string age, gender, nationality;
    std::string style;              // "All Styles" without a preferred style
    std::string label;              // "Unsigned" when free
    std::string job;                // the role caption, "N/A" when free
    std::string contractExpiry;     // short date, "N/A" when free
    std::string wage;               // "£1,250 per week": the wage paid, or asked when free
    std::string ability;
    std::array<std::string, 5> reputation;  // UK, US, Europe, Oceania, rest of the world
    // Financial skills, judging ability, judging potential, people skills,
    // press skills, motivational skills, pressure, determination, loyalty.
    std::array<std::string, 9> skills;
    bool ownRecord = false;         // the player's own record: it has no option menu
};

// Every figure of the staff member in the staff buffer (left there). The
// country, style and label records read on the way stay in their buffers.
StaffDetailsView staffDetailsView(Game& g);

}  // namespace vm
