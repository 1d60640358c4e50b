// The cheat bands: a player whose full name is one of the cheat names gets a
// ready-made band, copied from the shipped cheat files (cb.gam bands, ca.gam
// their members) into the world and signed to the player's label.
#pragma once

#include <array>
#include <string_view>

#include "recordstore/codec.h"

namespace vm {

struct Game;

struct CheatName {
    std::string_view playerName;  // forename, one space, surname
    std::string_view bandName;    // the band's name in cb.gam
};

// Nine names for eight bands: the first two unlock the same band.
inline constexpr std::array<CheatName, 9> kCheatTable = {{
    {"Orla Vessby", "The Lantern Foxes"},
    {"Ambrose Quillton", "The Lantern Foxes"},
    {"Ned Farrow", "Copperline Tide"},
    {"Gideon Ashcombe", "Gravelwick Saints"},
    {"Lorcan Tivvers", "Hollow Orchard"},
    {"Petra Noyce", "Maren Solwick"},
    {"Ivo Strandell", "Static Meridian"},
    {"Magnus Olberg", "Northbound Kites"},
    {"Ottilie Barnaby", "The Velvet Cartographers"},
}};

// The band a player name unlocks: the two names are trimmed and joined by
// one space, then compared exactly (case and inner spaces count). Empty when
// the name is no cheat name.
std::string_view cheatBandFor(std::string_view forename, std::string_view surname);

// Imports the cheat band of the player's name, if any: the band is appended
// to the band file after the last band and its members to the artist file
// after the last artist, in member order; the band is signed to the player's
// label and the label's band count recounted; the band and its members keep
// every other field as the cheat files store it. The news item
// "Cheat band unlocked" is posted only when the band was really imported.
// A band missing from cb.gam, a member missing from ca.gam, or missing cheat
// files import nothing and post nothing. Returns whether a band was imported.
bool unlockCheatBand(Game& g);

}  // namespace vm
