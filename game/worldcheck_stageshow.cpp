#include "game/worldcheck_stageshow.h"

#include <string>

#include "recordstore/records.h"

namespace vm {

namespace {

// A weight of 20 or more gives an arranged tour the dearest show, 100,000 a
// night before the days between gigs: only the acts filling the largest
// halls earn that back, so it is for the few styles built on spectacle.
constexpr int kLavishShow = 20;

}  // namespace

void checkStageShows(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out) {
    const auto styles = loadWorldRecords<StyleRecord>(dataDir, "style");
    if (styles.size() < 2) return;
    // The last style is never given to an act.
    const std::size_t drawable = styles.size() - 1;
    std::size_t lavish = 0;
    for (std::size_t i = 0; i < drawable; ++i)
        if (styles[i].gigValue >= kLavishShow) ++lavish;
    if (lavish * 4 > drawable)
        out.push_back({"style.gam", 0, "gigValue",
                       std::to_string(lavish) + " of " + std::to_string(drawable) +
                           " styles take the most lavish stage show (a weight of " + std::to_string(kLavishShow) +
                           " or more, 100,000 a night): at most a quarter may, or the labels' tours lose money night "
                           "after night"});
}

}  // namespace vm
