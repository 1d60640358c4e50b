/*
 * Tests the list fillers against real record files in a temporary folder. Each test writes
 * country, city, style or label records through the game's store, then calls a fill function with
 * a mode and compares the resulting text and record-number pairs. Some tests also check what the
 * fill left in the game's record buffer. The fixture opens the four files before every test, and
 * its helpers append at the next free record so each id matches its record number.
 */
#include <gtest/gtest.h>

#include <string>

#include "recordstore/game.h"
#include "recordstore/lists.h"
#include "support/tempdir.h"

using namespace vm;

namespace {

class ListsTest : public ::testing::Test {
protected:
    TempDir dir;
    // Declared after dir so that dir already exists when g is built from its path, since members
    // are initialised in declaration order.
    Game g{Folders{dir.path(), dir.path()}};

    void SetUp() override {
        // The tests write with file numbers 1, 2, 7 and 11, which are these four kinds' kFile
        // values.
        g.store.open(CountryRecord::kFile, dir.path() / "country.wrk", CountryRecord::kLength);
        g.store.open(CityRecord::kFile, dir.path() / "city.wrk", CityRecord::kLength);
        g.store.open(StyleRecord::kFile, dir.path() / "style.wrk", StyleRecord::kLength);
        g.store.open(LabelRecord::kFile, dir.path() / "label.wrk", LabelRecord::kLength);
    }

    Integer addCountry(const char* name, const char* nationality, const char* continent) {
        CountryRecord c;
        // On an empty file this is 1, so the first country added is record 1 and later ones follow
        // in order.
        c.id = static_cast<Integer>(g.store.nextRecord(1));
        c.name = name;
        c.nationality = nationality;
        c.continent = continent;
        g.store.write(1, c.id, c);
        return c.id;
    }
    void addCity(const char* name, Integer country) {
        CityRecord c;
        c.id = static_cast<Integer>(g.store.nextRecord(2));
        c.name = name;
        // The country reference is a single byte, and callers may pass numbers that have no
        // country record, such as 77.
        c.countryId = static_cast<Byte>(country);
        g.store.write(2, c.id, c);
    }
};

std::vector<std::string> texts(const ItemList& l) {
    std::vector<std::string> out;
    for (const auto& i : l) out.push_back(i.text);
    return out;
}

}  // namespace

TEST_F(ListsTest, StyleListModeTwoPutsAllStylesFirst) {
    for (int i = 1; i <= 12; ++i) {
        StyleRecord s;
        s.id = static_cast<Integer>(i);
        s.name = "Style " + std::to_string(i);
        g.store.write(7, i, s);
    }
    // Seeded with a stale entry; the 13 items afterwards show that the fill replaces the list
    // rather than appending to it.
    ItemList list{{"stale", 9}};
    fillStyleList(g, 2, list);
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0], (ListItem{"All Styles", 0}));
    EXPECT_EQ(list[12], (ListItem{"Style 12", 12}));
    fillStyleList(g, 1, list);
    EXPECT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].text, "Style 1");
    fillStyleList(g, 3, list);
    EXPECT_TRUE(list.empty());
    // After the three fills, the style buffer still holds the last style read, number 12.
    EXPECT_EQ(g.buf.style.name.str(), "Style 12");
}

TEST_F(ListsTest, CountryListsByModeAndContinentWithCities) {
    const Integer nz = addCountry("New Zealand", "New Zealander", "O");
    const Integer fiji = addCountry("Fiji", "Fijian", "O");
    const Integer aus = addCountry("Australia", "Australian", "O");
    const Integer wales = addCountry("Wales", "Welsh", "E");
    (void)fiji;
    addCity("Perth", aus);
    addCity("Auckland", nz);
    addCity("Cardiff", wales);

    ItemList list;
    // Fiji shares the continent but no city points to it, and Wales is on another continent.
    fillCountryList(g, 3, "O", list);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"New Zealand", "Australia"}));  // record order, no Fiji
    EXPECT_EQ(list[1].record, aus);
    fillCountryList(g, 1, "", list);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"New Zealander", "Fijian", "Australian", "Welsh"}));
    fillCountryList(g, 2, "", list);
    EXPECT_EQ(list[3].text, "Wales");
    // Continent codes are compared with case, so a lower-case o matches none of the O countries.
    fillCountryList(g, 3, "o", list);
    EXPECT_TRUE(list.empty());

    // Auckland is the second city added, so its record number is 2.
    fillCityList(g, 2, static_cast<Byte>(nz), list);
    EXPECT_EQ(list, (ItemList{{"Auckland", 2}}));
    fillCityList(g, 2, static_cast<Byte>(fiji), list);
    EXPECT_TRUE(list.empty());
    fillCityList(g, 1, 0, list);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Perth", "Auckland", "Cardiff"}));
}

TEST_F(ListsTest, CountryHasCitiesLooksAtTheCountryInTheBuffer) {
    const Integer wales = addCountry("Wales", "Welsh", "E");
    g.store.read(1, wales, g.buf.country);
    EXPECT_FALSE(countryHasCities(g));  // empty city file
    // Cities of an unknown country come before and after Swansea, showing the scan goes by country
    // and ends at the first match.
    addCity("Oslo", 77);
    addCity("Swansea", wales);
    addCity("Bergen", 77);
    EXPECT_TRUE(countryHasCities(g));
    EXPECT_EQ(g.buf.city.name.str(), "Swansea");  // stops at the first city of the country
}

TEST_F(ListsTest, LabelListAndBandRegionScore) {
    LabelRecord l;
    // Blanks at both ends are dropped in the list text.
    l.name = "  Harbour Lights ";
    g.store.write(11, 1, l);
    ItemList list;
    fillLabelList(g, 1, list);
    EXPECT_EQ(list, (ItemList{{"Harbour Lights", 1}}));
    fillLabelList(g, 2, list);
    EXPECT_TRUE(list.empty());

    g.buf.band.reputation = {100, 100, 100, 100, 100};
    // All five at 100 give 3300, so the weights add to 33; the next case shows them as 8, 10, 7, 5
    // and 3 for the five regions in order.
    EXPECT_EQ(bandRegionScore(g), 3300);
    g.buf.band.reputation = {1, 2, 3, 4, 5};
    EXPECT_EQ(bandRegionScore(g), 8 + 20 + 21 + 20 + 15);
}
