/*
 * Builds and starts games that run without screens. It supplies default player and label choices,
 * creates a game over a program folder and a user folder, and runs the same start sequence the
 * new-game screens use. It then plays whole days and can write a minimal world to disk for tests.
 */
#include "game/driver.h"

#include <stdexcept>

#include "engine/labelmodel.h"
#include "recordstore/filetable.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace fs = std::filesystem;

PlayerDetails HeadlessStart::defaultPlayer() {
    PlayerDetails d;
    d.forename = "Alex";
    d.surname = "Morrow";
    d.gender = 0;
    d.day = "20";
    d.month = 7;
    d.year = "1982";
    d.nationality = "English";
    d.createNewLabel = true;
    return d;
}

NewLabelChoice HeadlessStart::defaultLabel() {
    NewLabelChoice c;
    c.name = "Quiet Harbour Records";
    c.continent = "Europe";
    c.country = "England";
    c.city = "London";
    c.style = "All Styles";
    return c;
}

std::string HeadlessStart::describe() const {
    // A takeover is described by its record number, because the shipped label's name is not read
    // here.
    if (existingLabel != 0)
        return "label " + std::to_string(existingLabel) + " taken over by " + player.forename + " " + player.surname;
    return "new label " + label.name + " (" + label.city + ", " + label.country + ") run by " + player.forename +
           " " + player.surname;
}

std::unique_ptr<Game> makeHeadlessGame(const fs::path& programDir, const fs::path& userDir, const Clock* clock) {
    // The user folder must exist before the game that writes into it is built.
    fs::create_directories(userDir);
    Folders f;
    f.program = programDir;
    f.user = userDir;
    return std::make_unique<Game>(std::move(f), clock);
}

void startHeadlessGame(Game& g, const HeadlessStart& start) {
    // The working set is copied and opened before the details are checked. Refused details
    // therefore raise before anything is accepted.
    openNewGame(g);
    if (std::string problem = checkPlayerDetails(g, start.player); !problem.empty())
        throw std::invalid_argument(problem);
    acceptPlayerDetails(g, start.player);
    if (start.existingLabel != 0) {
        // The default player has createNewLabel set to true, so a takeover works on a copy with it
        // cleared.
        PlayerDetails d = start.player;
        d.createNewLabel = false;
        if (std::string problem = startGameWithExistingLabel(g, d, start.existingLabel); !problem.empty())
            throw std::invalid_argument(problem);
    } else if (std::string problem = startGameWithNewLabel(g, start.player, start.label); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    // The label screen that ends a new game works out the wage bill as it
    // shows its first department; without screens it is done here.
    updateWageBill(g);
}

// Runs each day with default-constructed turn steps.
void runDays(Game& g, int days) { runDays(g, days, TurnSteps{}); }

void runDays(Game& g, int days, const TurnSteps& steps) {
    for (int i = 0; i < days; ++i) advanceDay(g, steps);
}

void writeEmptyWorld(const fs::path& programDir) {
    const fs::path data = programDir / "Data";
    fs::create_directories(data);
    // Every world-set file is created empty, so each one exists and holds no records.
    for (const auto& name : worldSetNames()) writeWholeFile(data / (name + ".gam"), {});
    writeWholeFile(data / "empty.gam", {});
    // The hall of fame ships empty; each day's turn writes the player's entry.
    writeWholeFile(data / "highscore.gam", {});

    CountryRecord england;
    england.id = 1;
    england.name = "England";
    england.nationality = "English";
    england.continent = "E";
    CityRecord london;
    london.id = 1;
    london.name = "London";
    london.countryId = 1;
    london.chance = 50;
    // The buffer is exactly one record long, because each file holds only record 1.
    std::vector<unsigned char> bytes(CountryRecord::kLength);
    encodeRecord(england, bytes.data());
    writeWholeFile(data / "country.gam", bytes);
    // The buffer is resized and zero-filled, so no bytes from the country record remain in the
    // city record.
    bytes.assign(CityRecord::kLength, 0);
    encodeRecord(london, bytes.data());
    writeWholeFile(data / "city.gam", bytes);

    PreferencesRecord prefs;
    // This is the same byte as the pounds entry's symbolByte, so currencyCodeOf finds code 0 at
    // rate 1.
    prefs.currencySymbol = "\xa3";
    prefs.exchangeRate = 1.0f;
    bytes.assign(PreferencesRecord::kLength, 0);
    encodeRecord(prefs, bytes.data());
    writeWholeFile(data / "prefs.gam", bytes);
}

}  // namespace vm
