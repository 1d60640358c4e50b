// The world builder refuses every source it cannot store as written, naming
// the file, the line, the field by its whole path, and what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "recordstore/records_reference.h"
#include "support/tempdir.h"
#include "tools/worldbuilder/builder.h"

namespace fs = std::filesystem;
using namespace vm;

namespace {

// One source the builder must refuse: a label for the trace, the single file written into the
// case's own folder, its whole text, and the expected error.
struct BrokenSource {
    // Passed to SCOPED_TRACE, so a failing assertion names the case it came from.
    const char* what;
    const char* file;
    // A std::string rather than a pointer, so a case can build its text at run time, as the deeply
    // nested cases do.
    std::string text;
    // The start of the one error expected: "data/<file>:<line>: <field>: <message>".
    std::string error;
};

// Joins the errors one to a line, so a wrong count shows every message the builder gave, not only
// how many.
std::string listed(const std::vector<std::string>& errors) {
    std::string s;
    for (const auto& e : errors) s += e + "\n";
    return s;
}

}  // namespace

// Each case must end with exactly one error, starting with the expected text, and with no files
// built at all.
TEST(WorldBuilder, RefusesEachBrokenSourceNamingFileLineAndField) {
    const std::vector<BrokenSource> table = {
        {"a huge amount with decimals", "label.json", "[\n{\"name\": \"A\", \"cash\": 1.5e300}\n]\n",
         "data/label.json:2: cash: \"1.5e+300\" is not an amount"},
        {"an amount with more decimals than a record holds", "label.json", "[\n{\"name\": \"A\", \"cash\": 0.00001}\n]\n",
         "data/label.json:2: cash: \"1e-05\" is not an amount"},
        {"the largest unsigned number for a Byte", "label.json", "[\n{\"name\": \"A\", \"level\": 18446744073709551615}\n]\n",
         "data/label.json:2: level: 18446744073709551615 is out of range 0 to 255"},
        {"a number too large for a Single", "prefs.json", "[\n{\"exchangeRate\": 1e300}\n]\n",
         "data/prefs.json:2: exchangeRate: 1e+300 is too large for the field"},
        {"a Single too large in a table", "prefs.tsv", "exchangeRate\n1e300\n",
         "data/prefs.tsv:2: exchangeRate: 1e300 is too large for the field"},
        {"a JSON number as a date", "staff.json", "[\n{\"forename\": \"A\", \"birthDate\": 38000}\n]\n",
         "data/staff.json:2: birthDate: a date yyyy-mm-dd is expected"},
        {"true for a Byte", "label.json", "[\n{\"name\": \"A\", \"level\": true}\n]\n",
         "data/label.json:2: level: a whole number is expected, not true"},
        {"a whole number given as a fraction", "label.json", "[\n{\"name\": \"A\", \"level\": 2.5}\n]\n",
         "data/label.json:2: level: a whole number is expected, not 2.5"},
        {"a huge amount with decimals in a table", "label.tsv", "name\tcash\nA\t123456789012345.5\n",
         "data/label.tsv:2: cash: \"123456789012345.5\" is not an amount"},
        {"a short table row", "city.tsv", "# cities\nname\tchance\tcountryId\nTown\t10\n",
         "data/city.tsv:3: countryId: missing (the row has 2 cells, the header names 3)"},
        {"a table row with a cell too many", "city.tsv", "name\tchance\tcountryId\nTown\t10\t1\t4\n",
         "data/city.tsv:2: the row has 4 cells, the header names 3"},
        {"an amount of too many digits in a table", "business.tsv",
         "name\tbusinessType\tcityId\trunningCost\nHall\t0\t1\t123456789012345678901\n",
         "data/business.tsv:2: runningCost: 123456789012345678901 is out of range"},
        {"a field of a sub-record, on the line it stands", "label.json",
         "[\n  {\"name\": \"A\",\n   \"departments\": [{\"rating\": 1},\n                   {\"rating\": 300}]}\n]\n",
         "data/label.json:4: departments.1.rating: 300 is out of range 0 to 255"},
        {"an unknown field of a sub-record", "label.json",
         "[\n  {\"name\": \"A\"},\n  {\"name\": \"B\", \"departments\": [{\"grade\": 1}]}\n]\n",
         "data/label.json:3: departments.0.grade: no such field"},
        {"an element of an array field", "label.json", "[\n{\"name\": \"A\", \"reputation\": [1, -4]}\n]\n",
         "data/label.json:2: reputation.1: -4 is out of range"},
        {"an emptied venue table", "venue.tsv", "name\tcapacity\tcityId\n", "data/venue.tsv:1: holds no records"},
        {"an emptied business list", "business.json", "[]\n", "data/business.json:1: holds no records"},
        {"a text wider than its field", "city.tsv", "name\tchance\tcountryId\nLlanfairpwllgwyngyllgogerychwyrndrobwll\t10\t1\n",
         "data/city.tsv:2: name: \"Llanfairpwllgwyngyllgogerychwyrndrobwll\" is 39 characters, wider than 20"},
        {"arrays nested 100,000 deep", "label.json", "[\n" + std::string(100000, '[') + std::string(100000, ']') + "\n]\n",
         "data/label.json:2: nested more than 32 levels deep"},
        {"objects nested 40 deep", "label.json",
         [] {
             std::string t = "[\n{\"name\": \"A\", \"x\":\n";
             // Forty objects, inside the record and the top array, go deeper than the 32 levels
             // the expected error names.
             for (int k = 0; k < 40; ++k) t += "{\"a\": ";
             // Closes the forty objects, then the record's brace and the array.
             return t + "1" + std::string(40, '}') + "}\n]\n";
         }(),
         "data/label.json:3: nested more than 32 levels deep"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so no file from one case reaches the next.
        TempDir dir;
        // Binary mode keeps each "\n" as written, so the lines the builder counts match the
        // expected ones on every platform.
        std::ofstream(dir.path() / c.file, std::ios::binary) << c.text;
        const BuiltWorld built = buildWorld(dir.path());
        // ASSERT ends this case on a wrong count, so errors[0] below is never read from an empty
        // vector.
        ASSERT_EQ(built.errors.size(), 1u) << listed(built.errors);
        // Only the prefix is compared, so the builder may add detail after the expected text.
        EXPECT_EQ(built.errors[0].substr(0, c.error.size()), c.error) << built.errors[0];
        // One refused source empties the whole result, including the empty files given for sources
        // that are absent.
        EXPECT_TRUE(built.files.empty());
    }
}

// Sound sources are built, and a file with no source still appears, empty.
TEST(WorldBuilder, BuildsSoundSourcesAndFilesWithoutASourceEmpty) {
    TempDir dir;
    // Two rows, so city.gam must hold exactly two records of CityRecord::kLength each.
    std::ofstream(dir.path() / "city.tsv", std::ios::binary) << "name\tchance\tcountryId\nTown\t10\t1\nVillage\t5\t1\n";
    std::ofstream(dir.path() / "label.json", std::ios::binary)
        << "[\n{\"name\": \"A\", \"cash\": 1234.5, \"level\": 255,\n \"departments\": [{\"rating\": 85}]}\n]\n";
    const BuiltWorld built = buildWorld(dir.path());
    EXPECT_TRUE(built.errors.empty()) << listed(built.errors);
    // at() throws when the builder left the file out, so a missing file fails the test instead of
    // reading as empty.
    EXPECT_EQ(built.files.at("city.gam").size(), 2u * static_cast<std::size_t>(CityRecord::kLength));
    EXPECT_FALSE(built.files.at("label.gam").empty());
    // venue has no source here, so its file is present but empty, unlike a venue.tsv with only a
    // header, which the first test shows is refused.
    EXPECT_TRUE(built.files.at("venue.gam").empty());
}
