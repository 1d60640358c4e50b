#include "game/driver.h"

#include "game/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/recordfile.h"

namespace vm {

namespace fs = std::filesystem;

std::unique_ptr<Game> makeHeadlessGame(const fs::path& programDir, const fs::path& userDir) {
    fs::create_directories(userDir);
    Folders f;
    f.program = programDir;
    f.user = userDir;
    return std::make_unique<Game>(std::move(f));
}

void startHeadlessGame(Game& g, const HeadlessStart& start) {
    copyDataFiles(g, "gam", "wrk");
    openAllFiles(g, "wrk");

    g.startYear = 2004;
    g.currentYear = 2004;
    g.gameStartDate = dateSerial(2004, 8, 5);
    g.gameDate = g.gameStartDate;
    g.lastScheduleYear = 0;
    createYearFile(g, g.startYear);

    LabelRecord& label = g.buf.label;
    label = LabelRecord{};
    label.id = static_cast<Integer>(nextRecord(g, kLabelFile));
    label.name = start.labelName;
    label.logo = "none.jpg";
    label.cash = Currency::fromUnits(1000000);
    label.reputation = {40, 20, 15, 10, 5};  // a label at home in the United Kingdom
    g.store.write(kLabelFile, label.id, label);

    g.player.forename = start.forename;
    g.player.surname = start.surname;
    g.player.labelId = label.id;
    g.player.labelName = start.labelName;
    g.player.cash = label.cash;
    g.player.startDate = g.gameStartDate;
}

void runDays(Game& g, int days) { runDays(g, days, TurnSteps{}); }

void runDays(Game& g, int days, const TurnSteps& steps) {
    for (int i = 0; i < days; ++i) advanceDay(g, steps);
}

void writeEmptyWorld(const fs::path& programDir) {
    const fs::path data = programDir / "Data";
    fs::create_directories(data);
    for (const auto& name : worldSetNames()) writeWholeFile(data / (name + ".gam"), {});
    writeWholeFile(data / "empty.gam", {});
}

}  // namespace vm
