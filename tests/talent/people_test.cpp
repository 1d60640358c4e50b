// The artist and staff grids and details: what they list and show, and the
// sort pair the grids share.
#include <gtest/gtest.h>

#include "game/currency.h"
#include "talent/artistbrowse.h"
#include "talent/artistdetails.h"
#include "talent/staffbrowse.h"
#include "talent/staffdetails.h"
#include "browse_world.h"

using namespace vm;

namespace {

// Fixture on top of the browse world: it adds the styles, a country with its nationality word, a
// city in that country, a job whose title differs from its name, and a look, and keeps the new
// record numbers so the tests can write them into artists and staff and check the names shown.
class People : public BrowseWorld {
protected:
    void SetUp() override {
        BrowseWorld::SetUp();
        addStyles();
        CountryRecord c;
        c.name = "Scotland";
        c.nationality = "Scottish";
        scotland = static_cast<Byte>(append(c));
        CityRecord city;
        city.name = "Glasgow";
        city.countryId = scotland;
        glasgow = static_cast<Integer>(append(city));
        JobRecord job;
        job.name = "Vocals";
        job.title = "Lead Vocalist";
        vocals = static_cast<Byte>(append(job));
        LookRecord look;
        look.name = "Glam";
        glam = static_cast<Byte>(append(look));
    }
    Byte scotland = 0, vocals = 0, glam = 0;
    Integer glasgow = 0;
    // Reads the artist into the shared artist buffer before building the view, so the buffer still
    // holds that artist afterwards; the test at the end of ArtistDetails relies on this.
    ArtistDetailsView artistView(Integer id) {
        g().store.read(kArtistFile, id, g().buf.artist);
        return artistDetailsView(g());
    }
    // Same pattern for staff: the view is built from whatever record sits in the shared staff
    // buffer.
    StaffDetailsView staffView(Integer id) {
        g().store.read(kStaffFile, id, g().buf.staff);
        return staffDetailsView(g());
    }
};

TEST_F(People, ArtistGridListsActiveArtistsAndSharesTheSortPair) {
    const Integer bandNo = addBand("Signal Harbour");
    const Integer a = addArtist("Tamsin", "Oake", bandNo);
    const Integer b = addArtist("Rafe", "Colley");
    ArtistRecord r;
    g().store.read(kArtistFile, b, r);
    r.age = 31;
    r.nickname = "Dusty";
    r.jobId = vocals;
    r.birthCountryId = scotland;
    g().store.write(kArtistFile, b, r);
    const Integer retired = addArtist("Old", "Hand");
    g().store.read(kArtistFile, retired, r);
    r.retired = true;
    r.age = 70;
    g().store.write(kArtistFile, retired, r);

    BrowseGrid grid = artistSearchGrid(g());
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "Age", "Job", "Nationality"}));
    ASSERT_EQ(grid.rows.size(), 2u) << "free artists and members alike, the retired left out";
    // A row carries one more cell than there are headers: the artist's id as text, which
    // openArtistDetails uses to load the record. The job and nationality cells are empty because
    // this artist has neither set.
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"Tamsin Oake", "24", "", "", std::to_string(a)}));
    // The nickname sits in quotes between forename and surname, and the Nationality column shows
    // the country's name, not its nationality word.
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"Rafe 'Dusty' Colley", "31", "Vocals", "Scotland",
                                                      std::to_string(b)}));

    // The sort pair is shared with every other grid: a column last clicked on
    // another grid counts as the same column.
    g().sortColumn = 1;
    // With column 1 already marked as last sorted ascending, the first click on column 1 counts as
    // a repeat and flips the order to 2, descending ("31" before "24"); the next click flips it
    // back; a click on another column resets the order to 1, ascending.
    g().sortOrder = 1;
    sortArtistGrid(g(), grid, 1);
    EXPECT_EQ(g().sortOrder, 2);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"31", "24"}));
    sortArtistGrid(g(), grid, 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"24", "31"}));
    // Sorting by name compares the shown text, so "Rafe 'Dusty' Colley" comes before "Tamsin
    // Oake".
    sortArtistGrid(g(), grid, 0);
    EXPECT_EQ(g().sortColumn, 0);
    EXPECT_EQ(g().sortOrder, 1);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Rafe 'Dusty' Colley", "Tamsin Oake"}));

    // After the name sort, row 1 is Tamsin's, so opening it loads artist a from the row's id cell,
    // and the parent screen passed in is handed back for the return.
    NextScreen n = openArtistDetails(g(), grid, 1, ScreenId::frmArtistBrowse);
    EXPECT_EQ(n.screen, ScreenId::frmArtistDetails);
    EXPECT_EQ(n.parent, ScreenId::frmArtistBrowse);
    EXPECT_EQ(g().buf.artist.id, a);

    // Retired artists only where asked for (the rich list), and they open nothing.
    const BrowseGrid all = fillArtistGrid(g(), 1, {}, {kArtistColumnName, kArtistColumnAge}, true);
    ASSERT_EQ(all.rows.size(), 3u);
    EXPECT_EQ(all.rows[2][0], "Old Hand");
    EXPECT_EQ(openArtistDetails(g(), all, 2, ScreenId::frmRichList), NextScreen::none());
    EXPECT_TRUE(fillArtistGrid(g(), 2, {}, {kArtistColumnName}).rows.empty());
}

TEST_F(People, EnergyAndRoyaltyShareTexts) {
    struct Case {
        Integer energy;
        const char* text;
    };
    // The cases fix the thresholds: zero or more is a percentage, up to 6 days out is shown in
    // days, 7 to 41 in weeks (41 gives 5), and from 42 in months (365 gives 12).
    for (const Case& k : {Case{80, "80%"}, Case{0, "0%"}, Case{-1, "Out of action for 1 day(s)"},
                          Case{-6, "Out of action for 6 day(s)"}, Case{-7, "Out of action for 1 week(s)"},
                          Case{-41, "Out of action for 5 week(s)"}, Case{-42, "Out of action for 1 month(s)"},
                          Case{-365, "Out of action for 12 month(s)"}})
        EXPECT_EQ(energyText(k.energy), k.text) << k.energy;
    // The artist's share of the band royalty: 25% of 13 is 3.25; 50% of 12 is exactly 6, shown
    // without decimals; 30% of 13 is 3.9.
    EXPECT_EQ(royaltyShareText(25, 13), "3.25%");
    EXPECT_EQ(royaltyShareText(50, 12), "6%");
    EXPECT_EQ(royaltyShareText(30, 13), "3.9%");
    EXPECT_EQ(royaltyShareText(0, 13), "0%");
}

TEST_F(People, ArtistDetails) {
    const Integer free = addArtist("Rafe", "Colley");
    ArtistRecord r;
    g().store.read(kArtistFile, free, r);
    r.birthCountryId = scotland;
    r.birthCityId = glasgow;
    r.styleId = 2;
    r.lookId = glam;
    r.jobId = vocals;
    r.songwriter = 1;
    r.earnings = 10000;
    r.royaltyShare = 25;
    r.isMale = true;
    g().store.write(kArtistFile, free, r);
    g().prefs.currencySymbol = "$";
    g().prefs.exchangeRate = 1.77f;

    ArtistDetailsView v = artistView(free);
    // No birth date is set, so the date reads "Unknown" while the age comes from the record's age
    // field.
    EXPECT_EQ(v.dob, "Unknown");
    EXPECT_EQ(v.age, "24 years");
    EXPECT_EQ(v.gender, "Male");
    EXPECT_EQ(v.birthplace, "Glasgow, Scotland");
    EXPECT_EQ(v.style, "Indie Rock");
    EXPECT_EQ(v.look, "Glam");
    EXPECT_EQ(v.job, "Lead Vocalist") << "the job's title, not its name";
    EXPECT_EQ(v.band, "None");
    EXPECT_EQ(v.share, "N/A");
    EXPECT_EQ(v.songwriter, "Yes");
    EXPECT_EQ(v.songwriterRoyalty, "30%");
    // Earnings of 10,000 times the exchange rate 1.77 give 17,700, shown with the preference
    // symbol and a thousands separator.
    EXPECT_EQ(v.earnings, "$17,700");
    EXPECT_EQ(v.feelings, (std::vector<std::string>{"Happy with conditions."}));

    const Integer bandNo = addBand("Signal Harbour");
    g().store.read(kArtistFile, free, r);
    r.bandId = bandNo;
    r.birthCityId = 0;
    r.birthDate = dateSerial(1980, 3, 9);
    g().store.write(kArtistFile, free, r);
    // A band royalty of 13 against the artist's share of 25 gives the "3.25%" checked below; with
    // the city cleared, the birthplace falls back to the country alone.
    BandRecord b = band(bandNo);
    b.royalty = 13;
    putBand(b);
    v = artistView(free);
    EXPECT_EQ(v.band, "Signal Harbour");
    EXPECT_EQ(v.share, "3.25%");
    EXPECT_EQ(v.birthplace, "Scotland");
    // Dates are shown day, month, year.
    EXPECT_EQ(v.dob, "09/03/1980");
    EXPECT_EQ(v.feelings, (std::vector<std::string>{"Happy with conditions."})) << "no request from the band";
    EXPECT_EQ(g().buf.artist.id, free);
}

TEST_F(People, StaffGridRoleCaptionsAndDetails) {
    // The player (Alex Morrow) is the new label's boss, with role 0 like a
    // head of Artist and Repertoire.
    const Integer player = g().player.labelId;
    const Integer boss = g().player.staffId;
    LabelRecord label;
    g().store.read(kLabelFile, player, label);
    ASSERT_EQ(label.bossStaffId, boss);
    // The last argument is the role: 0 is shown as Artist and Repertoire and 1 as Finance and Law.
    // The boss also has role 0 but is shown as Head of Label because he is the label's boss.
    const Integer anr = addStaff("Iris", "Penhallow", player, 0);
    const Integer money = addStaff("Cato", "Finch", player, 1);
    const Integer free = addStaff("Nell", "Avery");
    StaffRecord s;
    g().store.read(kStaffFile, free, s);
    s.wage = Currency::fromUnits(1250);
    s.nationalityId = scotland;
    s.age = 29;
    g().store.write(kStaffFile, free, s);

    const BrowseGrid grid = fillStaffGrid(g(), 1, {kStaffColumnName, kStaffColumnLabel, kStaffColumnDepartment,
                                                  kStaffColumnWage, kStaffColumnNationality});
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"Name", "Label", "Department", "Wage (per week)", "Nationality"}));
    std::map<std::string, std::vector<std::string>> byName;
    // Rows are keyed by name so the checks do not depend on the grid's row order.
    for (const auto& row : grid.rows) byName[row[0]] = row;
    EXPECT_EQ(byName["Alex Morrow"][2], "Head of Label");
    EXPECT_EQ(byName["Iris Penhallow"][2], "Head of Artist and Repertoire");
    EXPECT_EQ(byName["Cato Finch"][2], "Head of Finance and Law");
    EXPECT_EQ(byName["Nell Avery"][1], "Unsigned");
    EXPECT_EQ(byName["Nell Avery"][2], "N/A");
    // A free staff member's wage column shows the amount with a thousands separator after the
    // prefix bytes, without the exchange rate used for artist earnings.
    EXPECT_EQ(byName["Nell Avery"][3], "\xC2\xA3" "1,250");
    EXPECT_EQ(byName["Nell Avery"][4], "Scotland");

    const BrowseGrid search = staffSearchGrid(g());
    EXPECT_EQ(search.headers, (std::vector<std::string>{"Name", "Age", "Nationality", "Wage (per week)"}));
    const auto ages = column(search, 1);
    // The ages are compared as numbers, since comparing the text would put "9" after "29".
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end(),
                               [](const std::string& x, const std::string& y) { return std::stoi(x) < std::stoi(y); }))
        << "sorted by age";
    // Her row is looked up by name because the age sort decides where it lands.
    int nell = -1;
    for (std::size_t i = 0; i < search.rows.size(); ++i)
        if (search.rows[i][0] == "Nell Avery") nell = static_cast<int>(i);
    NextScreen n = openStaffDetails(g(), search, nell);
    EXPECT_EQ(n.screen, ScreenId::frmStaffDetails);
    EXPECT_TRUE(n.rememberLast);
    EXPECT_EQ(g().buf.staff.id, free);
    // An index one past the last row opens nothing.
    EXPECT_EQ(openStaffDetails(g(), search, static_cast<int>(search.rows.size())), NextScreen::none());

    StaffDetailsView v = staffView(free);
    EXPECT_EQ(v.label, "Unsigned");
    EXPECT_EQ(v.job, "N/A");
    EXPECT_EQ(v.contractExpiry, "N/A");
    EXPECT_EQ(v.wage, "\xC2\xA3" "1,250 per week") << "the wage a free staff member asks for";
    // A staff member with no style set shows "All Styles"; style 4 shows "Jazz" further down.
    EXPECT_EQ(v.style, "All Styles");
    EXPECT_EQ(v.dob, "Unknown");
    // The details use the nationality word, whereas the grids show the country's name.
    EXPECT_EQ(v.nationality, "Scottish") << "the nationality word";
    EXPECT_FALSE(v.ownRecord);

    g().store.read(kStaffFile, anr, s);
    s.styleId = 4;
    s.contractExpiry = dateSerial(2006, 1, 1);
    s.judgingPotential = 77;
    g().store.write(kStaffFile, anr, s);
    v = staffView(anr);
    EXPECT_EQ(v.label, "Quiet Harbour Records");
    EXPECT_EQ(v.job, "Head of Artist and Repertoire");
    EXPECT_EQ(v.contractExpiry, "01/01/2006");
    EXPECT_EQ(v.style, "Jazz");
    // The judging potential appears as the third skill, as a percentage.
    EXPECT_EQ(v.skills[2], "77%");
    EXPECT_EQ(staffView(boss).job, "Head of Label");
    // Only the player's own staff record is flagged as his own.
    EXPECT_TRUE(staffView(boss).ownRecord);
    EXPECT_EQ(staffView(money).job, "Head of Finance and Law");
}

// Ten years on, a staff member born in 1982 is ten years older in his
// details and in the search; the player's own record keeps the age it was
// given from his real birth date.
TEST_F(People, AStaffMembersAgeFollowsTheGameDate) {
    const Integer free = addStaff("Nell", "Avery");
    StaffRecord s;
    g().store.read(kStaffFile, free, s);
    s.age = 22;
    s.birthDate = dateSerial(1982, 3, 10);
    g().store.write(kStaffFile, free, s);
    StaffRecord own;
    g().store.read(kStaffFile, g().player.staffId, own);
    const std::string ownShown = std::to_string(own.age) + " years";

    struct Case {
        Date day;
        const char* age;
    };
    // The shown age counts from the birth date to the game date: 22 on the start date, still 31
    // the day before the 2014 birthday and 32 on it. The stored age of 22 is not used.
    for (const Case c : {Case{dateSerial(2004, 8, 5), "22 years"}, Case{dateSerial(2014, 3, 9), "31 years"},
                         Case{dateSerial(2014, 3, 10), "32 years"}}) {
        g().gameDate = c.day;
        EXPECT_EQ(staffView(free).age, c.age);
        EXPECT_EQ(staffView(g().player.staffId).age, ownShown);
        const BrowseGrid search = staffSearchGrid(g());
        for (const auto& row : search.rows) {
            if (row[0] == "Nell Avery") {
                // The search grid shows the bare number, so " years" is added before comparing.
                EXPECT_EQ(row[1] + " years", c.age);
            }
        }
    }
}

TEST_F(People, GridsStopAtFiftyThousandRows) {
    ArtistRecord a;
    a.forename = "Extra";
    StaffRecord s;
    s.forename = "Extra";
    // One record more than the cap is written to both files, over any records the fixture made;
    // each search grid must stop at the cap.
    for (std::int32_t n = 1; n <= kPersonGridMaxRows + 1; ++n) {
        g().store.write(kArtistFile, n, a);
        g().store.write(kStaffFile, n, s);
    }
    EXPECT_EQ(artistSearchGrid(g()).rows.size(), static_cast<std::size_t>(kPersonGridMaxRows));
    EXPECT_EQ(staffSearchGrid(g()).rows.size(), static_cast<std::size_t>(kPersonGridMaxRows));
}

}  // namespace
