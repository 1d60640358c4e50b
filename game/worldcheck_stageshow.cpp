#include "game/worldcheck_stageshow.h"

#include <string>

#include "recordstore/records.h"

namespace vm {

namespace {

// A weight of 8 or less gives an arranged tour an understated or basic show,
// at most 750 + 120 a day: a club act, a few hundred people at a few pounds
// a ticket, carries it.
constexpr int kClubShow = 8;
// A weight of 20 to 100 gives the dearest show, 100,000 a night before the
// days between gigs: only the acts filling the largest halls earn it back,
// so it is for the few styles built on spectacle. Above 19 the reviews rate
// the show.
constexpr int kLavishShow = 20;
constexpr int kMostWeight = 100;

}  // namespace

void checkStageShows(const std::filesystem::path& dataDir, std::vector<WorldViolation>& out) {
    const auto styles = loadWorldRecords<StyleRecord>(dataDir, "style");
    if (styles.size() < 2) return;
    // The last style is never given to an act.
    const std::size_t drawable = styles.size() - 1;
    std::size_t club = 0, lavish = 0, rated = 0;
    for (std::size_t i = 0; i < drawable; ++i) {
        const int v = styles[i].gigValue;
        if (v <= kClubShow) ++club;
        if (v >= kLavishShow && v <= kMostWeight) ++lavish;
        if (v >= kLavishShow) ++rated;
    }
    const std::string of = " of " + std::to_string(drawable) + " styles";
    if (club * 4 < drawable * 3)
        out.push_back({"style.gam", 0, "gigValue",
                       "only " + std::to_string(club) + of + " take a show a club act carries (a weight of " +
                           std::to_string(kClubShow) +
                           " or less): at least three quarters must, or the labels' small acts lose money on every tour"});
    if (lavish * 10 > drawable)
        out.push_back({"style.gam", 0, "gigValue",
                       std::to_string(lavish) + of + " take the most lavish stage show (a weight of " +
                           std::to_string(kLavishShow) +
                           " or more, 100,000 a night): at most one in ten may, or the labels' tours lose money night "
                           "after night"});
    if (rated == 0)
        out.push_back({"style.gam", 0, "gigValue",
                       "no style has its stage show rated by the reviews (a weight of " + std::to_string(kLavishShow) +
                           " or more)"});
}

}  // namespace vm
