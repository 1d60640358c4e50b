// A game in progress over a small world: the working set copied and open, a
// label for the player, and year files for 2004 and 2005.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/records.h"
#include "recordstore/saveload.h"
#include "support/worldset.h"

namespace vm {

// Builds a game that is already under way: preferences are loaded, the shipped gam files are
// copied to working wrk files and opened, the player is placed on label 2, and each year file gets
// one day record.
struct GameInProgress {
    WorldSet w;
    // Bound to the game inside w, so it relies on w being declared, and thus constructed, before
    // it.
    Game& g = w.game();

    GameInProgress() {
        loadPreferences(g);
        // The copy must come first: openAllFiles opens the wrk files that this call makes.
        copyDataFiles(g, "gam", "wrk");
        openAllFiles(g, "wrk");
        g.startYear = 2004;
        g.lastScheduleYear = 2005;
        g.gameDate = dateSerial(2005, 3, 14);
        g.eventRolls = 3;
        g.player.forename = "Maren";
        g.player.surname = "Oakes";
        // Must match the id of the label record written below, or the player would point at some
        // other record.
        g.player.labelId = 2;
        g.player.labelName = "Lantern Yard";
        g.player.gameNumber = 17;

        LabelRecord label;
        label.id = 2;
        label.name = "Lantern Yard";
        label.cash = Currency::fromUnits(1234567);
        label.reputation = {40, 20, 15, 10, 5};
        g.store.write(kLabelFile, 2, label);

        for (int y : {2004, 2005}) {
            openYearFile(g, y);
            DaySchedule day;
            // Day 1 lists y - 2002 entries, numbered from 1: in 2004 that is two (1 and 2), in
            // 2005 three (1, 2 and 3).
            day.count = static_cast<Integer>(y - 2002);
            for (int k = 0; k < day.count; ++k) day.entryIds[static_cast<std::size_t>(k)] = 1 + k;
            g.store.write(kYearFile, 1, day);
            // Closed again before the next year is opened, so the loop never has two year files
            // open.
            closeYearFile(g);
        }
    }

    // Reads band n, replaces its name and writes the whole record back, leaving its other fields
    // as they were.
    void setBandName(int n, std::string_view name) {
        BandRecord band;
        g.store.read(kBandFile, n, band);
        band.name = name;
        g.store.write(kBandFile, n, band);
    }
    std::string bandName(int n) {
        BandRecord band;
        g.store.read(kBandFile, n, band);
        return band.name.str();
    }
    std::filesystem::path user(const std::string& name) const { return w.user() / name; }
    // The names in the user's folder that a save or a load leaves half-made.
    std::vector<std::string> halfMade() const {
        std::vector<std::string> out;
        // Only the top level of the user folder is searched; an empty result means no .new, .old
        // or save.journal file is left there.
        for (const auto& e : std::filesystem::directory_iterator(w.user())) {
            const std::string n = e.path().filename().string();
            if (n.ends_with(".new") || n.ends_with(".old") || n == "save.journal") out.push_back(n);
        }
        return out;
    }
};

}  // namespace vm
