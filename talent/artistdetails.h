// What the artist details screen shows of the artist in the artist buffer.
// Texts are UTF-8, money in the display currency. Nothing is written.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gridsort.h"
#include "recordstore/codec.h"

namespace vm {

struct Game;

struct ArtistDetailsView {
    std::string name;               // "Tess 'Ace' Varga"
    std::filesystem::path picture;  // the artist's picture, else "none.jpg", else empty
    std::string dob;                // short date, "Unknown" when not set
    std::string gender, birthplace, style, look, job, age, band;
    std::string morale, energy, songwriter, angst, attitude, live, visual, dancing, flair, controversy, charisma;
    std::array<std::string, 5> reputation;  // UK, US, Europe, Oceania, rest of the world
    std::string ability;
    std::vector<std::string> feelings;  // the band's requests, or "Happy with conditions."
    std::string earnings;               // career earnings
    std::string share;                  // share of the band's royalty as a share of income: "3.25%", "N/A"
    std::string songwriterRoyalty;      // "30%" for a songwriter, "N/A"
    std::string royalty;                // share of the band's royalty: "25%"
    bool options = false;               // the artist options menu applies: a member of the player's band
};

// Every figure of the artist in the artist buffer (left there). The
// country, city, style, look, job and band records read on the way stay in
// their buffers.
ArtistDetailsView artistDetailsView(Game& g);

// The energy as shown: "N%", or for a negative value the days out of action
// in days (to 6), weeks (to 41 days) or months.
std::string energyText(Integer energy);
// A share of a royalty as a plain decimal without trailing zeros: a 25% share
// of a 13% royalty is "3.25%".
std::string royaltyShareText(Byte share, Byte royalty);

}  // namespace vm
