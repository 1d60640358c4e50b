/*
 * Runs the new-game screen against the shared Game state. openNewGame closes any open game, resets
 * the per-game variables and opens a fresh working copy of the world. rememberedPlayerDetails
 * fills the form from the preferences, dayList and keptDayPosition keep the day list in step with
 * the month and year, and checkPlayerDetails validates what was typed. acceptPlayerDetails then
 * saves the details, recounts every label's bands and has setPlayerStats build the player's staff
 * record in g.buf.staff, which createPlayer writes and makes boss of the label in g.buf.label.
 * Country lookups keep and restore g.buf.country around findIdByName.
 */
#include "game/newgame.h"

#include <charconv>

#include "engine/labelmodel.h"
#include "game/startup.h"
#include "recordstore/bandfilter.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/find.h"
#include "recordstore/game.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// A whole number typed into a box, spaces around it allowed; nothing else.
bool parseWhole(std::string_view s, int& out) {
    s = trimmedView(s);
    // Text longer than six characters is refused before parsing, which keeps the value well inside
    // int range; anything left after the digits fails the end check, so "12a" stops at 'a' and is
    // refused.
    if (s.empty() || s.size() > 6) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// Reads the preferences afresh on each call; fields that are blank or out of range keep the
// struct's defaults.
PlayerDetails rememberedPlayerDetails(Game& g) {
    loadPreferences(g);
    const PreferencesRecord& p = g.prefs;
    PlayerDetails d;
    // A blank stored nationality keeps "English", while blank names are copied as they are.
    if (!p.nationality.blank()) d.nationality = shownText(p.nationality);
    d.forename = shownText(p.forename);
    d.surname = shownText(p.surname);
    // A stored gender of 1 stays female; any other value becomes male.
    d.gender = p.gender == 1 ? 1 : 0;
    // A stored day of 0 keeps "20"; the day is not checked against the month here.
    if (p.birthDay >= 1) d.day = std::to_string(p.birthDay);
    const int m = monthFromName(p.birthMonth.str());
    // The month is taken only when the stored name round-trips exactly through monthFromName and
    // monthName; otherwise July stays.
    if (m >= 1 && monthName(m) == p.birthMonth.str()) d.month = m;
    if (p.birthYear >= kFirstBirthYear && p.birthYear <= kLastBirthYear) d.year = std::to_string(p.birthYear);
    return d;
}

std::vector<std::string> dayList(int month, std::string_view yearText) {
    int year = 2000;
    int y = 0;
    // A year that fails to parse or lies outside 1..9999 counts as 2000, a leap year, so February
    // lists 29 days; a month outside 1..12 lists 31.
    if (parseWhole(yearText, y) && y >= 1 && y <= 9999) year = y;
    const int days = (month >= 1 && month <= 12) ? daysInMonth(year, month) : 31;
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(days));
    for (int i = 1; i <= days; ++i) list.push_back(std::to_string(i));
    return list;
}

// Example: position 30 (day 31) refilled for a 29-day February gives 28, the last day; a negative
// position or an empty list gives 0.
int keptDayPosition(int rememberedPosition, int days) {
    if (rememberedPosition < 0 || days <= 0) return 0;
    return rememberedPosition < days ? rememberedPosition : days - 1;
}

bool birthDateOf(const PlayerDetails& d, Date& out) {
    int day = 0, year = 0;
    if (!parseWhole(d.day, day) || !parseWhole(d.year, year)) return false;
    if (d.month < 1 || d.month > 12) return false;
    if (year < kFirstBirthYear || year > kLastBirthYear) return false;
    // The day is checked against that month of that year, so 29 February 1983 is refused and 29
    // February 1984 accepted.
    if (day < 1 || day > daysInMonth(year, d.month)) return false;
    out = dateSerial(year, d.month, day);
    return true;
}

// The checks run in order and the first failure's message is returned, so the player sees one
// problem at a time.
std::string checkPlayerDetails(Game& g, const PlayerDetails& d) {
    const std::string fore = trimmed(d.forename), sur = trimmed(d.surname);
    if (fore.empty()) return "Please enter your forename.";
    if (sur.empty()) return "Please enter your surname.";
    if (std::string m = unstorableTextMessage("your forename", fore); !m.empty()) return m;
    if (std::string m = unstorableTextMessage("your surname", sur); !m.empty()) return m;
    // Length is counted in CP1252 bytes after conversion, the form the names are stored in; the
    // unstorable-text checks come first so the conversion is meaningful.
    if (utf8ToCp1252(fore).size() > 32) return "Your forename is too long: at most 32 characters.";
    if (utf8ToCp1252(sur).size() > 32) return "Your surname is too long: at most 32 characters.";
    Date birth;
    if (!birthDateOf(d, birth)) {
        return "Please choose a date of birth from the lists: a day of the month, a month and a year from " +
               std::to_string(kFirstBirthYear) + " to " + std::to_string(kLastBirthYear) + ".";
    }
    const std::string nat = trimmed(d.nationality);
    const CountryRecord keep = g.buf.country;
    const bool known = !nat.empty() && findIdByName(g, CountryRecord::kFile, utf8ToCp1252(nat)) > 0;
    g.buf.country = keep;
    // An empty nationality also gets this message, quoting an empty name.
    if (!known) return "\"" + nat + "\" is not a nationality the game knows. Please choose one from the list.";
    return {};
}

void openNewGame(Game& g) {
    // A game still open (quitting to the start screen, or a second new game in
    // the same run) is closed and its working files deleted before the world
    // is copied again: the copy never goes over files that are open.
    cancelNewGame(g);
    // Every per-game variable is reset to a new game's values, with the dates built from the start
    // constants.
    g.pendingNews.clear();
    g.player = PlayerRecord{};
    g.buf = Buffers{};
    g.eventRolls = 0;
    g.lastScheduleYear = 0;
    g.startYear = kStartYear;
    g.currentYear = kStartYear;
    g.gameStartDate = dateSerial(kStartYear, kStartMonth, kStartDay);
    g.gameDate = g.gameStartDate;
    g.bandSortColumn = 0;
    g.bandSortOrder = 1;
    loadPreferences(g);
    // The band search criteria are kept from game to game within a run; the
    // first game of a run starts from the widest.
    if (g.bandFilter.advanceMax.raw == 0 && g.bandFilter.advanceMin.raw == 0) resetFilterCriteria(g, g.bandFilter);
    // The shipped "gam" set is copied over the working "wrk" set before any of it is opened.
    copyDataFiles(g, "gam", "wrk");
    openAllFiles(g, "wrk");
}

// Assumes checkPlayerDetails has passed; a day or year that fails to parse is stored as 0.
void acceptPlayerDetails(Game& g, const PlayerDetails& d) {
    loadPreferences(g);
    PreferencesRecord& p = g.prefs;
    setTypedText(p.nationality, trimmed(d.nationality));
    setTypedText(p.forename, trimmed(d.forename));
    setTypedText(p.surname, trimmed(d.surname));
    p.gender = d.gender == 0 ? 0 : 1;
    int day = 0, year = 0;
    parseWhole(d.day, day);
    parseWhole(d.year, year);
    p.birthDay = static_cast<Byte>(day >= 0 && day <= 255 ? day : 0);
    p.birthMonth = monthName(d.month);
    p.birthYear = static_cast<Integer>(year);
    savePreferences(g);

    // Each label record from 1 up to the next free number is read into g.buf.label for
    // countLabelBands, so the label buffer ends holding the last label.
    const std::int32_t labels = nextRecord(g, LabelRecord::kFile);
    for (std::int32_t n = 1; n < labels; ++n) {
        g.store.read(LabelRecord::kFile, n, g.buf.label);
        countLabelBands(g);
    }

    setTypedText(g.player.forename, trimmed(d.forename));
    setTypedText(g.player.surname, trimmed(d.surname));
    g.gameStartDate = dateSerial(kStartYear, kStartMonth, kStartDay);
    g.gameDate = g.gameStartDate;
    g.currentYear = kStartYear;
    // Must follow the name assignments above, since setPlayerStats copies the names from g.player.
    setPlayerStats(g, d);
}

void setPlayerStats(Game& g, const PlayerDetails& d) {
    StaffRecord s;
    s.id = static_cast<Integer>(nextRecord(g, StaffRecord::kFile));
    s.forename = g.player.forename;
    s.surname = g.player.surname;
    Date birth;
    // Invalid details give the not-set date and, below, an age of 0.
    if (!birthDateOf(d, birth)) birth = notSetDate();
    s.birthDate = birth;
    const Date today = g.clock->now();
    // The age is the plain difference of years by the computer's clock, ignoring whether the
    // birthday has passed: born 1982 with the clock in 2024 gives 42.
    s.age = isDateSet(birth) ? static_cast<Byte>(yearOf(today) - yearOf(birth)) : 0;
    s.isMale = Boolean16(d.gender == 0);
    const CountryRecord keep = g.buf.country;
    s.nationalityId = static_cast<Integer>(findIdByName(g, CountryRecord::kFile, utf8ToCp1252(trimmed(d.nationality))));
    g.buf.country = keep;
    s.ability = 0;
    s.picture = "none.jpg";
    s.role = 0;
    s.wage = Currency{};
    // The contract runs a year from the computer's clock date, not from the game date.
    s.contractExpiry = addYears(today, 1);
    // The player takes up the post on the first day of the game.
    s.roleDate = addDays(g.gameStartDate, -1);
    g.buf.staff = s;
}

// Needs g.buf.staff from setPlayerStats and the chosen label in g.buf.label; the staff record is
// written first so the label's boss id names a stored record.
void createPlayer(Game& g) {
    g.store.write(StaffRecord::kFile, g.buf.staff.id, g.buf.staff);
    g.buf.label.bossStaffId = g.buf.staff.id;
    g.store.write(LabelRecord::kFile, g.buf.label.id, g.buf.label);
}

void cancelNewGame(Game& g) { discardWorkingGame(g); }

}  // namespace vm
