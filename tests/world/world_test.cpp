// The shipped world meets every assumption the game makes of it, and the
// checker notices when it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/worldcheck.h"
#include "recordstore/recordfile.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace vm;

namespace {

const fs::path kShipped = fs::path(VM_PROGRAM_DIR) / "Data";

std::string listed(const std::vector<WorldViolation>& vs) {
    std::string s;
    for (const auto& v : vs) s += formatViolation(v) + "\n";
    return s;
}

// Rewrites record n of a copied world file through its record kind.
template <class R>
void patch(const fs::path& dir, const std::string& base, long n, const std::function<void(R&)>& change) {
    auto bytes = readWholeFile(dir / (base + ".gam"));
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    ASSERT_LE(static_cast<std::size_t>(n) * len, bytes.size()) << base << " has no record " << n;
    R r{};
    decodeRecord(r, bytes.data() + (n - 1) * len);
    change(r);
    encodeRecord(r, bytes.data() + (n - 1) * len);
    writeWholeFile(dir / (base + ".gam"), bytes);
}

// Replaces a copied world file with the given records.
template <class R>
void replaceAll(const fs::path& dir, const std::string& base, const std::vector<R>& recs) {
    std::vector<unsigned char> bytes(recs.size() * R::kLength);
    for (std::size_t i = 0; i < recs.size(); ++i) encodeRecord(recs[i], bytes.data() + i * R::kLength);
    writeWholeFile(dir / (base + ".gam"), bytes);
}

FestivalRecord festival(Byte status, Byte countryId, Byte firstWeek) {
    FestivalRecord f;
    f.id = 1;
    f.name = "Test Weekender";
    f.status = status;
    f.festivalValue = 10;
    f.gigCount = 2;
    f.gigWeeks = {firstWeek, firstWeek};
    f.gigWeekdays = {7, 1};
    f.countryId = countryId;
    return f;
}

template <class R>
long countOf(const fs::path& dir, const std::string& base) {
    return static_cast<long>(fs::file_size(dir / (base + ".gam")) / R::kLength);
}

}  // namespace

TEST(ShippedWorld, MeetsEveryAssumption) {
    const auto violations = checkWorld(kShipped);
    EXPECT_TRUE(violations.empty()) << listed(violations);
}

TEST(ShippedWorld, HasTheNamesAndSizesTheGameReliesOn) {
    const long countries = countOf<CountryRecord>(kShipped, "country");
    EXPECT_GE(countries, 190);
    EXPECT_GE(countOf<CityRecord>(kShipped, "city"), 400);
    EXPECT_GE(countOf<ForenameRecord>(kShipped, "forename"), 1500);
    EXPECT_GE(countOf<SurnameRecord>(kShipped, "surname"), 1500);
    EXPECT_GE(countOf<NationLinkRecord>(kShipped, "assnation"), 1500);
    EXPECT_GE(countOf<BusinessRecord>(kShipped, "business"), 90);
    const long styles = countOf<StyleRecord>(kShipped, "style");
    EXPECT_GE(styles, 30);
    EXPECT_LE(styles, 40);
    EXPECT_EQ(fs::file_size(kShipped / "empty.gam"), 0u);
    // City 1 stands in for a venue without a city; the text fields are stored
    // as Windows-1252 and read back as written.
    RecordFile city(kShipped / "city.gam", CityRecord::kLength);
    CityRecord london;
    city.read(1, london);
    EXPECT_EQ(london.name.str(), "London");
    bool sawMalmo = false;
    for (int n = 1; n < city.nextRecord(); ++n) {
        CityRecord c;
        city.read(n, c);
        if (c.name.str() == "Malm\xF6") sawMalmo = true;
    }
    EXPECT_TRUE(sawMalmo) << "accented names are stored as single Windows-1252 bytes";
}

// Each deliberate break of a copied world is reported with its file, record
// and field.
struct Break {
    const char* what;
    std::function<void(const fs::path&)> apply;
    std::string file;
    long record;
    std::string field;
};

TEST(WorldCheck, ReportsEachBrokenAssumptionWithFileRecordAndField) {
    const std::vector<Break> breaks = {
        {"a city in a country that does not exist",
         [](const fs::path& d) { patch<CityRecord>(d, "city", 5, [](CityRecord& r) { r.countryId = 250; }); },
         "city.gam", 5, "countryId"},
        {"an id that is not the record number",
         [](const fs::path& d) { patch<CountryRecord>(d, "country", 3, [](CountryRecord& r) { r.id = 9; }); },
         "country.gam", 3, "id"},
        {"a style that is its own grandparent",
         [](const fs::path& d) {
             // Style 13 hangs below style 1; make 1 hang below 13.
             patch<StyleRecord>(d, "style", 1, [](StyleRecord& r) { r.parentStyleId = 13; });
         },
         "style.gam", 1, "parentStyleId"},
        {"a style whose bands could outgrow the line-up",
         [](const fs::path& d) { patch<StyleRecord>(d, "style", 2, [](StyleRecord& r) { r.memberCounts = {9, 8, 1}; }); },
         "style.gam", 2, "memberCounts"},
        {"a job weighing nothing",
         [](const fs::path& d) { patch<JobRecord>(d, "job", 4, [](JobRecord& r) { r.prominence = 6; }); },
         "job.gam", 4, "prominence"},
        {"a male name with a broken Boolean",
         [](const fs::path& d) { patch<ForenameRecord>(d, "forename", 1, [](ForenameRecord& r) { r.isMale.raw = 1; }); },
         "forename.gam", 1, "isMale"},
        {"no \"English\" nationality",
         [](const fs::path& d) { patch<CountryRecord>(d, "country", 1, [](CountryRecord& r) { r.nationality = "Anglian"; }); },
         "country.gam", 0, "nationality"},
        {"no look fits every woman",
         [](const fs::path& d) {
             const long looks = countOf<LookRecord>(d, "look");
             for (long n = 1; n <= looks; ++n)
                 patch<LookRecord>(d, "look", n, [](LookRecord& r) { r.profile[8] = 1; });
         },
         "look.gam", 0, "profile"},
        {"a venue in a city that does not exist",
         [](const fs::path& d) { patch<VenueRecord>(d, "venue", 2, [](VenueRecord& r) { r.cityId = 30000; }); },
         "venue.gam", 2, "cityId"},
        {"a department head employed elsewhere",
         [](const fs::path& d) {
             // Label 2's boss works for label 2, not label 1.
             Integer otherBoss = 0;
             patch<LabelRecord>(d, "label", 2, [&](LabelRecord& r) { otherBoss = r.bossStaffId; });
             patch<LabelRecord>(d, "label", 1, [&](LabelRecord& r) { r.departments[3].headStaffId = otherBoss; });
         },
         "label.gam", 1, "departments.3.headStaffId"},
        {"a department rating the label model would not give",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 3, [](LabelRecord& r) { r.departments[2].rating = static_cast<Byte>(r.departments[2].rating + 1); }); },
         "label.gam", 3, "departments.2.rating"},
        {"a wage bill that leaves out a department's staff",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 4, [](LabelRecord& r) { r.wageBill -= Currency::fromUnits(1000); }); },
         "label.gam", 4, "wageBill"},
        {"a level that does not follow from the reputations",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 5, [](LabelRecord& r) { r.reputation[0] = static_cast<Byte>(r.reputation[0] >= 90 ? 2 : r.reputation[0] + 10); }); },
         "label.gam", 5, "level"},
        {"a head whose ability the department rating leaves out",
         [](const fs::path& d) {
             Integer head = 0;
             patch<LabelRecord>(d, "label", 1, [&](LabelRecord& r) { head = r.departments[0].headStaffId; });
             ASSERT_GT(head, 0) << "label 1 needs a head of Artist and Repertoire for this case";
             patch<StaffRecord>(d, "staff", head, [](StaffRecord& r) { r.ability = static_cast<Byte>(r.ability >= 50 ? 0 : 100); });
         },
         "label.gam", 1, "departments.0.rating"},
        {"a display currency rate of 0",
         [](const fs::path& d) { patch<PreferencesRecord>(d, "prefs", 1, [](PreferencesRecord& r) { r.exchangeRate = 0; }); },
         "prefs.gam", 1, "exchangeRate"},
        {"no world event that can start a chain",
         [](const fs::path& d) {
             const long events = countOf<EventRecord>(d, "event");
             for (long n = 1; n <= events; ++n) patch<EventRecord>(d, "event", n, [](EventRecord& r) { r.isRoot = false; });
         },
         "event.gam", 0, "isRoot"},
        {"no business open for trade",
         [](const fs::path& d) {
             const long firms = countOf<BusinessRecord>(d, "business");
             for (long n = 1; n <= firms; ++n) patch<BusinessRecord>(d, "business", n, [](BusinessRecord& r) { r.openFlag = 0; });
         },
         "business.gam", 0, "businessType"},
        {"a shipped business that is closed (no opening is ever scheduled for it)",
         [](const fs::path& d) { patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) { r.openFlag = 0; }); },
         "business.gam", 1, "openFlag"},
        {"a plant of quality 1, which has no capacity",
         [](const fs::path& d) {
             patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) {
                 r.businessType = 1;
                 r.quality = 1;
             });
         },
         "business.gam", 1, "quality"},
        {"no distribution firm of quality 60 or more in a territory",
         [](const fs::path& d) {
             const long firms = countOf<BusinessRecord>(d, "business");
             for (long n = 1; n <= firms; ++n)
                 patch<BusinessRecord>(d, "business", n, [](BusinessRecord& r) { r.quality = std::min<Byte>(r.quality, 59); });
         },
         "business.gam", 0, "quality"},
        {"a label whose facilities cost more than a twentieth of its cash a month",
         [](const fs::path& d) {
             patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) {
                 r.ownerLabelId = 1;
                 r.businessType = 1;
                 r.quality = 100;  // 15,000,000 a month
             });
         },
         "label.gam", 1, "cash"},
        {"a festival so early in January that it is never held",
         [](const fs::path& d) { replaceAll(d, "festival", std::vector{festival(40, 1, 1)}); },
         "festival.gam", 1, "gigWeeks"},
        {"a festival no venue of its country is big enough for",
         [](const fs::path& d) {
             // The last country is a small island state with no stadium.
             replaceAll(d, "festival", std::vector{festival(100, static_cast<Byte>(countOf<CountryRecord>(d, "country")), 26)});
         },
         "festival.gam", 1, "status"},
        {"a ceremony whose nominations would come before New Year",
         [](const fs::path& d) {
             CeremonyRecord c;
             c.id = 1;
             c.name = "Test Awards";
             c.seriesId = -1;
             c.countryId = 1;
             c.weekNumber = 3;
             c.weekday = 4;
             c.nominationWeeks = 6;
             replaceAll(d, "ceremony", std::vector{c});
         },
         "ceremony.gam", 1, "nominationWeeks"},
        {"a news text with a word in brackets the expander does not know",
         [](const fs::path& d) { patch<EventRecord>(d, "event", 1, [](EventRecord& r) { r.headline = "<an1> meets <bogus>"; }); },
         "event.gam", 1, "headline"},
        {"a file that does not hold whole records",
         [](const fs::path& d) {
             auto bytes = readWholeFile(d / "surname.gam");
             bytes.pop_back();
             writeWholeFile(d / "surname.gam", bytes);
         },
         "surname.gam", 0, ""},
        {"a news file that does not start empty",
         [](const fs::path& d) { writeWholeFile(d / "news.gam", std::vector<unsigned char>(NewsItem::kLength, 0)); },
         "news.gam", 0, ""},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.what);
        TempDir tmp;
        fs::copy(kShipped, tmp.path(), fs::copy_options::recursive);
        b.apply(tmp.path());
        const auto violations = checkWorld(tmp.path());
        bool found = false;
        for (const auto& v : violations)
            if (v.file == b.file && v.record == b.record && v.field == b.field) found = true;
        EXPECT_TRUE(found) << "expected a problem at " << b.file << " " << b.record << " " << b.field << ", got:\n"
                           << listed(violations);
    }
}

TEST(WorldCheck, AMissingFolderIsReportedNotThrown) {
    TempDir tmp;
    const auto violations = checkWorld(tmp.path() / "nowhere");
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(formatViolation(violations.front()), "artist.gam 0: the file is missing");
}

TEST(WorldCheck, AFestivalAndACeremonyThatFitTheCalendarPass) {
    TempDir tmp;
    fs::copy(kShipped, tmp.path(), fs::copy_options::recursive);
    replaceAll(tmp.path(), "festival", std::vector{festival(40, 1, 26)});  // England, early July
    CeremonyRecord c;
    c.id = 1;
    c.name = "Test Awards";
    c.seriesId = -1;
    c.countryId = 1;
    c.weekNumber = 7;  // mid-February
    c.weekday = 4;
    c.nominationWeeks = 4;
    replaceAll(tmp.path(), "ceremony", std::vector{c});
    std::vector<WorldViolation> ours;
    for (const auto& v : checkWorld(tmp.path()))
        if (v.file == "festival.gam" || v.file == "ceremony.gam") ours.push_back(v);
    EXPECT_TRUE(ours.empty()) << listed(ours);
}
