/*
 * Runs the new-label and take-over-a-label screens: the continent, country, city and style choices
 * drawn from the record files, the check of a chosen label, the creation of the label record and
 * the founding or appointment news. startGameWithNewLabel checks the choice, creates the label,
 * builds the player's staff record, starts the game, files the news and remembers the choices;
 * startGameWithExistingLabel does the same for a label picked by number. Much of the data passes
 * through g.buf (label, city, country, staff, style), so the order of calls matters: the
 * appointment text relies on the player's staff record being the last one read into the staff
 * buffer.
 */
#include "game/newlabel.h"

#include <algorithm>
#include <stdexcept>

#include "game/newgame.h"
#include "game/worldprep.h"
#include "recordstore/filetable.h"
#include "recordstore/find.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/saveload.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "recordstore/wording.h"
#include "talent/bandbrowse.h"

namespace vm {

namespace {

// The style choice for no particular style; it maps to style id 0 and heads the style list.
constexpr std::string_view kAllStyles = "All Styles";

// Each item's text is converted from CP1252 to UTF-8 before sorting, so the order is by UTF-8
// bytes and the items' ids are dropped.
std::vector<std::string> sortedTexts(const ItemList& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const ListItem& i : list) out.push_back(cp1252ToUtf8(i.text));
    std::sort(out.begin(), out.end());
    return out;
}

// The record number of the country with that name (not its nationality word), 0 when none.
Integer countryByName(Game& g, std::string_view name) {
    const std::string bytes = utf8ToCp1252(trimmed(name));
    if (bytes.empty()) return 0;
    const std::int32_t next = nextRecord(g, CountryRecord::kFile);
    CountryRecord r;
    // A linear scan comparing the trimmed, converted name exactly; the first matching record wins.
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(CountryRecord::kFile, n, r);
        if (r.name.str() == bytes) return static_cast<Integer>(n);
    }
    return 0;
}

// "All Styles" is known and gives 0; empty text, a name with no match, or an id above 255 (a label
// keeps its style in one byte) is unknown and also gives 0. The style buffer is saved and restored
// around the lookup.
Integer styleIdOf(Game& g, std::string_view text, bool& known) {
    const std::string t = trimmed(text);
    known = true;
    if (t == kAllStyles) return 0;
    const StyleRecord keep = g.buf.style;
    const std::int32_t id = t.empty() ? 0 : findIdByName(g, StyleRecord::kFile, utf8ToCp1252(t));
    g.buf.style = keep;
    known = id > 0 && id <= 255;
    return known ? static_cast<Integer>(id) : 0;
}

std::string playerFore(const Game& g) { return g.player.forename.str(); }
std::string playerSur(const Game& g) { return g.player.surname.str(); }

}  // namespace

// A blank stored style leaves the struct's default style; the other texts are copied even when
// blank.
NewLabelChoice rememberedLabelChoice(Game& g) {
    loadPreferences(g);
    const PreferencesRecord& p = g.prefs;
    NewLabelChoice c;
    c.name = shownText(p.labelName);
    c.continent = shownText(p.labelText);
    c.country = shownText(p.labelNationality);
    c.city = shownText(p.labelCity);
    if (!p.labelStyle.blank()) c.style = shownText(p.labelStyle);
    return c;
}

std::vector<std::string> countryChoices(Game& g, std::string_view continentCaption) {
    const std::string_view code = continentCodeOf(continentCaption);
    // A caption that continentCodeOf does not recognise gives an empty list.
    if (code.empty()) return {};
    ItemList list;
    fillCountryList(g, 3, code, list);
    return sortedTexts(list);
}

std::vector<std::string> cityChoices(Game& g, std::string_view countryName) {
    const Integer country = countryByName(g, countryName);
    // The country must be a record number from 1 to 255, since the city list takes it as a byte;
    // an unknown country gives 0 and an empty list.
    if (country < 1 || country > 255) return {};
    ItemList list;
    fillCityList(g, 2, static_cast<Byte>(country), list);
    return sortedTexts(list);
}

std::vector<std::string> styleChoices(Game& g) {
    ItemList list;
    fillStyleList(g, 1, list);
    std::vector<std::string> out = sortedTexts(list);
    // "All Styles" is put first, ahead of the sorted style names.
    out.insert(out.begin(), std::string(kAllStyles));
    return out;
}

std::array<Byte, 5> startingReputation(Game& g, std::string_view continentCode, std::string_view countryName) {
    std::array<Byte, 5> r{};
    const auto order = marketsFromHome(continentCode, trimmed(countryName));
    // When marketsFromHome gives no order, all five reputations stay 0.
    if (!order) return r;
    // at(i) is the reputation slot named by the i-th entry of the order, so regionalSplit's first
    // value lands in the slot the order puts first.
    auto at = [&](std::size_t i) -> Byte& { return r[static_cast<std::size_t>((*order)[i])]; };
    regionalSplit(g, 1, at(0), at(1), at(2), at(3), at(4));
    return r;
}

Integer homeCityOf(Game& g, const NewLabelChoice& c) {
    const Integer country = countryByName(g, c.country);
    const std::string city = utf8ToCp1252(trimmed(c.city));
    // Gives 0 for an unknown country, an empty city or no city of that name in that country; a
    // city of the same name elsewhere does not match.
    if (country == 0 || city.empty()) return 0;
    const std::int32_t next = nextRecord(g, CityRecord::kFile);
    CityRecord r;
    for (std::int32_t n = 1; n < next; ++n) {
        g.store.read(CityRecord::kFile, n, r);
        if (r.countryId == country && r.name.str() == city) return static_cast<Integer>(n);
    }
    return 0;
}

// Checks run in order and return the first problem; the country record is read into a local, so
// this check leaves the buffers unchanged apart from what the style lookup restores.
std::string checkNewLabel(Game& g, const NewLabelChoice& c) {
    const std::string name = trimmed(c.name);
    if (name.empty()) return "Please enter a name for your label.";
    if (utf8ToCp1252(name).size() > 32) return "The label name is too long: at most 32 characters.";
    if (std::string m = unstorableTextMessage("the label name", name); !m.empty()) return m;
    const std::string_view continent = continentCodeOf(c.continent);
    if (continent.empty())
        return "\"" + trimmed(c.continent) + "\" is not a continent. Please choose one from the list.";
    const Integer country = countryByName(g, c.country);
    if (country == 0)
        return "\"" + trimmed(c.country) + "\" is not a country the game knows. Please choose one from the list.";
    CountryRecord home;
    g.store.read(CountryRecord::kFile, country, home);
    // The country must lie on the chosen continent, compared by the stored continent code.
    if (home.continent.str() != continent)
        return "\"" + trimmed(c.country) + "\" is not a country of " + trimmed(c.continent) +
               ". Please choose one from the list.";
    if (homeCityOf(g, c) == 0)
        return "\"" + trimmed(c.city) + "\" is not a city of " + trimmed(c.country) +
               ". Please choose one from the list.";
    bool known = false;
    // Only the known flag is used here; the id is worked out again when the label is created.
    styleIdOf(g, c.style, known);
    if (!known) return "\"" + trimmed(c.style) + "\" is not a style the game knows. Please choose one from the list.";
    return {};
}

// Replaces g.buf.label with a fresh record and writes it at the next free record number; when the
// city is known it also leaves the home city and country in g.buf.city and g.buf.country.
void createNewLabel(Game& g, const NewLabelChoice& c) {
    LabelRecord& l = g.buf.label;
    l = LabelRecord{};
    l.logo = "none.jpg";
    setTypedText(l.name, trimmed(c.name));
    l.cityId = homeCityOf(g, c);
    bool known = false;
    l.styleId = static_cast<Byte>(styleIdOf(g, c.style, known));
    l.cash = Currency::fromUnits(1000000);
    l.controversyMin = 0;
    l.controversyMax = 100;
    // With no home city the reputation stays all zero.
    if (l.cityId > 0) {
        g.store.read(CityRecord::kFile, l.cityId, g.buf.city);
        g.store.read(CountryRecord::kFile, g.buf.city.countryId, g.buf.country);
        l.reputation = startingReputation(g, g.buf.country.continent.raw(), g.buf.country.name.str());
    }
    l.id = static_cast<Integer>(nextRecord(g, LabelRecord::kFile));
    // l refers to g.buf.label, so updateDepartmentRating, called for each of the six departments,
    // runs after that department's grade counts are set.
    for (Byte d = 0; d < 6; ++d) {
        l.departments[d].gradeCounts = {0, 1, 2, 4, 5};
        updateDepartmentRating(g, d);
    }
    g.store.write(LabelRecord::kFile, l.id, l);
}

void rememberLabelChoice(Game& g, const NewLabelChoice& c) {
    loadPreferences(g);
    setTypedText(g.prefs.labelCity, trimmed(c.city));
    // The continent caption is kept in the labelText field.
    setTypedText(g.prefs.labelText, trimmed(c.continent));
    setTypedText(g.prefs.labelName, trimmed(c.name));
    setTypedText(g.prefs.labelNationality, trimmed(c.country));
    setTypedText(g.prefs.labelStyle, trimmed(c.style));
    savePreferences(g);
}

std::string playerPronoun(Game& g) {
    // Leaves the player's staff record in g.buf.staff; a record that is not male gives "her".
    g.store.read(StaffRecord::kFile, g.player.staffId, g.buf.staff);
    return g.buf.staff.isMale ? "his" : "her";
}

std::string foundingNewsHeadline(Game& g) { return "New indie label founded by " + playerFore(g) + " " + playerSur(g); }

std::string foundingNewsText(Game& g) {
    const std::string fore = playerFore(g), sur = playerSur(g), label = g.player.labelName.str();
    std::string city;
    LabelRecord l;
    g.store.read(LabelRecord::kFile, g.player.labelId, l);
    // With no home city the text reads "their  office" with an empty city name; the label is read
    // into a local while the city goes through g.buf.city.
    if (l.cityId > 0) {
        g.store.read(CityRecord::kFile, l.cityId, g.buf.city);
        city = g.buf.city.name.str();
    }
    const std::string pronoun = playerPronoun(g);
    return "New independent record label " + label + " opened the doors of their " + city +
           " office for the first time today. New boss " + fore + " " + sur + " will have " + pronoun +
           " work cut out just trying to keep the label afloat in the current climate but with hard work, "
           "perseverence and luck one day maybe " +
           label + " can join the hallowed ranks of the major labels. Only time will tell if " + fore +
           " is up to the challenge.";
}

ItemList existingLabelChoices(Game& g) {
    ItemList list;
    fillLabelList(g, 1, list);
    for (ListItem& i : list) i.text = cp1252ToUtf8(i.text);
    // The stable sort keeps labels with equal names in the order the list was filled.
    std::stable_sort(list.begin(), list.end(), [](const ListItem& a, const ListItem& b) { return a.text < b.text; });
    return list;
}

BrowseGrid existingLabelBands(Game& g, Integer labelId) {
    // A copy of the current band filter is used, so g.bandFilter keeps its own label setting.
    BandFilterRecord criteria = g.bandFilter;
    criteria.labelId = labelId;
    return fillBandGrid(g, kBandGridSearch, criteria,
                        {kBandColumnName, kBandColumnStyle, kBandColumnAdvance, kBandColumnRawAdvance});
}

LabelInfo chooseExistingLabel(Game& g, Integer labelId) {
    // A number outside 1 up to the last record throws std::out_of_range; otherwise the label is
    // left in g.buf.label for showLabelInfo.
    if (labelId < 1 || labelId >= nextRecord(g, LabelRecord::kFile)) throw std::out_of_range("no such label");
    g.store.read(LabelRecord::kFile, labelId, g.buf.label);
    return showLabelInfo(g);
}

std::string appointmentNewsHeadline(Game& g) {
    return playerFore(g) + " " + playerSur(g) + " appointed as new boss of " + g.player.labelName.str();
}

std::string appointmentNewsText(Game& g) {
    const std::string fore = playerFore(g), sur = playerSur(g), label = g.player.labelName.str();
    const std::string pronoun = playerPronoun(g);  // leaves the player's staff record in the buffer
    // The age is read from the staff buffer that playerPronoun has just filled, so these two lines
    // cannot swap.
    const std::string age = std::to_string(g.buf.staff.age);
    return "Assembled journalists were left somewhat surprised when unknown " + fore + " " + sur +
           " was unveiled as the new head of " + label + " at a press conference today. Although the " + age +
           " year old has no previous experience in the industry a spokesperson for the label was quick to defend "
           "their brave appointment declaring that " +
           label + " 'has the upmost confidence in " + pronoun +
           " abilities and the board fully backs the appointment.' Only time will tell if their gamble will pay off.";
}

std::string startGameWithNewLabel(Game& g, const PlayerDetails& d, const NewLabelChoice& c) {
    std::string problem = checkNewLabel(g, c);
    // The check comes first, so a refused choice creates nothing and returns the message.
    if (!problem.empty()) return problem;
    createNewLabel(g, c);
    setPlayerStats(g, d);
    startNewGame(g);
    const std::string headline = foundingNewsHeadline(g);
    const std::string text = foundingNewsText(g);
    addNews(g, g.gameDate, headline, text, kNewsNotice, 0, 0, false, "");
    // The choices are remembered only once the game has started.
    rememberLabelChoice(g, c);
    // The label shown next is the player's.
    g.store.read(LabelRecord::kFile, g.player.labelId, g.buf.label);
    return {};
}

std::string startGameWithExistingLabel(Game& g, const PlayerDetails& d, Integer labelId) {
    // The only refusal is a label number outside the file; the label is read into g.buf.label
    // before setPlayerStats and startNewGame.
    if (labelId < 1 || labelId >= nextRecord(g, LabelRecord::kFile)) return "Please choose a label from the list.";
    g.store.read(LabelRecord::kFile, labelId, g.buf.label);
    setPlayerStats(g, d);
    startNewGame(g);
    const std::string headline = appointmentNewsHeadline(g);
    const std::string text = appointmentNewsText(g);
    addNews(g, g.gameDate, headline, text, kNewsNotice, 0, 0, false, "");
    // The label shown next is the player's, read back after the news has been filed.
    g.store.read(LabelRecord::kFile, g.player.labelId, g.buf.label);
    return {};
}

}  // namespace vm
