// The shipped world meets every assumption the game makes of it, and the
// checker notices when it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/worldcheck.h"
#include "recordstore/dates.h"
#include "recordstore/recordfile.h"
#include "recordstore/territories.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace vm;

namespace {

// Folder of the world files as shipped, beside the program. Every test that changes data first
// copies this folder into a temporary directory and edits only the copy, so each case starts from
// the shipped state.
const fs::path kShipped = fs::path(VM_PROGRAM_DIR) / "Data";

// Builds a failure message from the checker's findings: one formatted violation per line, in the
// order the checker returned them. An empty list gives an empty string, so a passing expectation
// adds nothing to the output.
std::string listed(const std::vector<WorldViolation>& vs) {
    std::string s;
    for (const auto& v : vs) s += formatViolation(v) + "\n";
    return s;
}

// Rewrites record n of a copied world file through its record kind.
template <class R>
void patch(const fs::path& dir, const std::string& base, long n, const std::function<void(R&)>& change) {
    // Record n counts from 1. Its bytes start at offset (n - 1) * kLength, so with a length of 40,
    // record 3 occupies bytes 80 to 119 of the file.
    auto bytes = readWholeFile(dir / (base + ".gam"));
    const std::size_t len = static_cast<std::size_t>(R::kLength);
    // Requires the whole of record n to lie inside the file. Because this is an ASSERT in a void
    // function, a failure returns from patch only, before anything is written, and the calling
    // test goes on with the file unchanged.
    ASSERT_LE(static_cast<std::size_t>(n) * len, bytes.size()) << base << " has no record " << n;
    // Value-initialised before decoding, so any field the decoder leaves alone starts from its
    // default rather than from garbage.
    R r{};
    decodeRecord(r, bytes.data() + (n - 1) * len);
    // The callback may only read the record. Several cases do exactly that to capture a value from
    // one record before writing it into another.
    change(r);
    // Encoded back into the same slot of the buffer. Every other record's bytes stay exactly as
    // read, and the whole file is then written back.
    encodeRecord(r, bytes.data() + (n - 1) * len);
    writeWholeFile(dir / (base + ".gam"), bytes);
}

// Replaces a copied world file with the given records.
template <class R>
void replaceAll(const fs::path& dir, const std::string& base, const std::vector<R>& recs) {
    // The buffer holds exactly recs.size() whole records. An empty vector produces a zero-byte
    // file, which is how the cases with no venues or no businesses empty a file.
    std::vector<unsigned char> bytes(recs.size() * R::kLength);
    for (std::size_t i = 0; i < recs.size(); ++i) encodeRecord(recs[i], bytes.data() + i * R::kLength);
    writeWholeFile(dir / (base + ".gam"), bytes);
}

// Builds a one-record festival file for cases that replace festival.gam outright, so the id is 1.
// Both gigs fall in the same week, firstWeek, on gigWeekdays 7 and 1. Callers choose the status,
// the country and that week.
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

// Every record of a world file.
template <class R>
std::vector<R> records(const fs::path& dir, const std::string& base) {
    // The record count comes from integer division by the record length. Trailing bytes that do
    // not make up a whole record are never decoded.
    const auto bytes = readWholeFile(dir / (base + ".gam"));
    // Sized before decoding, so each slot is a default record that decodeRecord then fills from
    // the bytes at i * kLength.
    std::vector<R> out(bytes.size() / R::kLength);
    for (std::size_t i = 0; i < out.size(); ++i) decodeRecord(out[i], bytes.data() + i * R::kLength);
    return out;
}

template <class R>
long countOf(const fs::path& dir, const std::string& base) {
    // Counts records from the file size alone, without reading the file, and rounds down in the
    // same way records does.
    return static_cast<long>(fs::file_size(dir / (base + ".gam")) / R::kLength);
}

}  // namespace

// Runs the whole checker over the untouched shipped folder. A single violation of any kind fails
// the test, and the message lists every violation found.
TEST(ShippedWorld, MeetsEveryAssumption) {
    // Reads the shipped folder directly, with no copy, because nothing in this test writes.
    const auto violations = checkWorld(kShipped);
    EXPECT_TRUE(violations.empty()) << listed(violations);
}

// Fixes lower bounds on the sizes of the world's lists. Styles are also bounded from above, and
// empty.gam must hold no bytes at all.
TEST(ShippedWorld, HasTheNamesAndSizesTheGameReliesOn) {
    // Counted from file size, so a country file with a partial record at the end would still pass
    // this bound.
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
    // The acts: with the 200 bands of a new game, 2,500 to 4,000 artists.
    EXPECT_GE(countOf<BandRecord>(kShipped, "band"), 300);
    // The artist file is bounded on both sides, between 2000 and 3300 records.
    EXPECT_GE(countOf<ArtistRecord>(kShipped, "artist"), 2000);
    EXPECT_LE(countOf<ArtistRecord>(kShipped, "artist"), 3300);
    // City 1 stands in for a venue without a city; the text fields are stored
    // as Windows-1252 and read back as written.
    RecordFile city(kShipped / "city.gam", CityRecord::kLength);
    CityRecord london;
    // Record 1 is read first, checking the placeholder city named in the comment above.
    city.read(1, london);
    EXPECT_EQ(london.name.str(), "London");
    bool sawMalmo = false;
    // The loop runs while n is below nextRecord(), so it treats nextRecord() as one past the last
    // record number and visits every city once.
    for (int n = 1; n < city.nextRecord(); ++n) {
        CityRecord c;
        city.read(n, c);
        // The expected name spells the accented letter as one escaped byte, so the comparison only
        // succeeds if the file holds that single byte and the name is read back without
        // conversion.
        if (c.name.str() == "Malm\xF6") sawMalmo = true;
    }
    EXPECT_TRUE(sawMalmo) << "accented names are stored as single Windows-1252 bytes";
}

// Each deliberate break of a copied world is reported with its file, record
// and field.
struct Break {
    // Label for the case, passed to SCOPED_TRACE so a failure names the break that went
    // unreported.
    const char* what;
    // Mutates the copied world folder it is given. Each case's apply receives its own fresh copy.
    std::function<void(const fs::path&)> apply;
    // File name exactly as the checker reports it, including the .gam extension.
    std::string file;
    // Record number the report must carry. The cases use 0 when the problem belongs to the file as
    // a whole, for example an empty venue file or a missing "English" nationality.
    long record;
    // Field path the report must name. Nested fields use dots, as in "departments.3.headStaffId",
    // and the field is empty when the whole file is at fault.
    std::string field;
};

// Each break, made on a fresh copy of the shipped world, is reported at its
// file, record and field.
void expectEachReported(const std::vector<Break>& breaks) {
    // Cases run one after another, each on its own copy, so one case's break can never hide or
    // cause another's report.
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.what);
        TempDir tmp;
        // A recursive copy into the new temporary directory, which places the shipped files
        // directly under tmp.path().
        fs::copy(kShipped, tmp.path(), fs::copy_options::recursive);
        // The break is applied before checking. Other, unrelated violations that the break may set
        // off are tolerated, because only the expected one is looked for.
        b.apply(tmp.path());
        const auto violations = checkWorld(tmp.path());
        // Succeeds only if file, record and field all match exactly. The message text is not
        // compared here, unlike the live-world test further down.
        bool found = false;
        for (const auto& v : violations)
            if (v.file == b.file && v.record == b.record && v.field == b.field) found = true;
        // On failure, prints the place that was expected and then every violation that was
        // actually reported.
        EXPECT_TRUE(found) << "expected a problem at " << b.file << " " << b.record << " " << b.field << ", got:\n"
                           << listed(violations);
    }
}

TEST(WorldCheck, ReportsEachBrokenAssumptionWithFileRecordAndField) {
    // Each entry below pairs one targeted edit of a copied world with the file, record and field
    // the checker is expected to name.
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
             // Record count is taken from the copy being edited, not from the shipped folder.
             const long looks = countOf<LookRecord>(d, "look");
             // profile[8] = 1 is the value the acts test below uses to pick a man's look. Setting
             // it on every look leaves none for women, so the report is for the whole file: record
             // 0, field profile.
             for (long n = 1; n <= looks; ++n)
                 patch<LookRecord>(d, "look", n, [](LookRecord& r) { r.profile[8] = 1; });
         },
         "look.gam", 0, "profile"},
        {"no venues", [](const fs::path& d) { replaceAll<VenueRecord>(d, "venue", {}); }, "venue.gam", 0, ""},
        {"no businesses", [](const fs::path& d) { replaceAll<BusinessRecord>(d, "business", {}); }, "business.gam", 0, ""},
        {"a venue in a city that does not exist",
         [](const fs::path& d) { patch<VenueRecord>(d, "venue", 2, [](VenueRecord& r) { r.cityId = 30000; }); },
         "venue.gam", 2, "cityId"},
        {"a department head employed elsewhere",
         [](const fs::path& d) {
             // Label 2's boss works for label 2, not label 1.
             Integer otherBoss = 0;
             // This patch only reads. It captures label 2's boss by reference and writes record 2
             // back as it was decoded.
             patch<LabelRecord>(d, "label", 2, [&](LabelRecord& r) { otherBoss = r.bossStaffId; });
             // Must come after the read above, otherwise otherBoss would still be 0. Label 1's
             // department 3 then names a head who works for another label.
             patch<LabelRecord>(d, "label", 1, [&](LabelRecord& r) { r.departments[3].headStaffId = otherBoss; });
         },
         "label.gam", 1, "departments.3.headStaffId"},
        {"a department rating the label model would not give",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 3, [](LabelRecord& r) { r.departments[2].rating = static_cast<Byte>(r.departments[2].rating + 1); }); },
         "label.gam", 3, "departments.2.rating"},
        {"a wage bill that leaves out a department's staff",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 4, [](LabelRecord& r) { r.wageBill -= Currency::fromUnits(1000); }); },
         "label.gam", 4, "wageBill"},
        {"a label whose cash above the reserve falls short of a year's wages",
         [](const fs::path& d) {
             // Sets the reserve so that cash minus reserve is exactly 51 wage bills in raw units,
             // one short of a year in the case's terms. The report is expected at label 21's cash
             // field.
             patch<LabelRecord>(d, "label", 21, [](LabelRecord& r) { r.cashReserve = Currency::fromRaw(r.cash.raw - r.wageBill.raw * 51); });
         },
         "label.gam", 21, "cash"},
        {"a level that does not follow from the reputations",
         [](const fs::path& d) { patch<LabelRecord>(d, "label", 5, [](LabelRecord& r) { r.reputation[0] = static_cast<Byte>(r.reputation[0] >= 90 ? 2 : r.reputation[0] + 10); }); },
         "label.gam", 5, "level"},
        {"a head whose ability the department rating leaves out",
         [](const fs::path& d) {
             // Filled by the read-only patch below. If the lambda is never called, the value stays
             // 0 and the ASSERT stops the case.
             Integer head = 0;
             patch<LabelRecord>(d, "label", 1, [&](LabelRecord& r) { head = r.departments[0].headStaffId; });
             // An ASSERT inside the lambda returns only from this lambda. The staff edit below is
             // skipped, and the expectation then fails with the trace of this case.
             ASSERT_GT(head, 0) << "label 1 needs a head of Artist and Repertoire for this case";
             // Staff records are addressed by the head's id, used as the record number. The
             // ability moves by at least 50 either way, for example 70 becomes 0 and 30 becomes
             // 100, so the department rating stored in label 1 no longer matches it.
             patch<StaffRecord>(d, "staff", head, [](StaffRecord& r) { r.ability = static_cast<Byte>(r.ability >= 50 ? 0 : 100); });
         },
         "label.gam", 1, "departments.0.rating"},
        {"a display currency rate of 0",
         [](const fs::path& d) { patch<PreferencesRecord>(d, "prefs", 1, [](PreferencesRecord& r) { r.exchangeRate = 0; }); },
         "prefs.gam", 1, "exchangeRate"},
        {"no world event that can start a chain",
         [](const fs::path& d) {
             // The number of events is read from the copy before the loop patches each one.
             const long events = countOf<EventRecord>(d, "event");
             // With isRoot cleared on every event, none can start a chain, and the report is for
             // event.gam as a whole.
             for (long n = 1; n <= events; ++n) patch<EventRecord>(d, "event", n, [](EventRecord& r) { r.isRoot = false; });
         },
         "event.gam", 0, "isRoot"},
        {"no business open for trade",
         [](const fs::path& d) {
             // Every business is touched, so the report is expected for the whole file, on field
             // businessType rather than openFlag.
             const long firms = countOf<BusinessRecord>(d, "business");
             // openFlag is cleared on each record. The case just below clears it on business 1
             // only and expects a record-level report instead.
             for (long n = 1; n <= firms; ++n) patch<BusinessRecord>(d, "business", n, [](BusinessRecord& r) { r.openFlag = 0; });
         },
         "business.gam", 0, "businessType"},
        {"a shipped business that is closed (no opening is ever scheduled for it)",
         [](const fs::path& d) { patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) { r.openFlag = 0; }); },
         "business.gam", 1, "openFlag"},
        {"a plant of quality 1, which has no capacity",
         [](const fs::path& d) {
             // Business 1 becomes type 1 with quality 1, the plant the case describes as having no
             // capacity.
             patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) {
                 r.businessType = 1;
                 r.quality = 1;
             });
         },
         "business.gam", 1, "quality"},
        {"no distribution firm of quality 60 or more in a territory",
         [](const fs::path& d) {
             // Every record goes through the cap, so no business in any territory keeps a quality
             // of 60 or more.
             const long firms = countOf<BusinessRecord>(d, "business");
             // std::min<Byte> leaves firms already at 59 or below unchanged.
             for (long n = 1; n <= firms; ++n)
                 patch<BusinessRecord>(d, "business", n, [](BusinessRecord& r) { r.quality = std::min<Byte>(r.quality, 59); });
         },
         "business.gam", 0, "quality"},
        {"a label whose facilities cost more than a twentieth of its cash a month",
         [](const fs::path& d) {
             // Gives label 1 a costly facility. The checker is expected to report it on the
             // label's cash, not on the business.
             patch<BusinessRecord>(d, "business", 1, [](BusinessRecord& r) {
                 r.ownerLabelId = 1;
                 r.businessType = 1;
                 // The case description states the threshold this cost is compared with: a
                 // twentieth of the label's cash a month.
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
             // A fresh ceremony replaces the whole file, so it is record 1 and the only ceremony
             // in the world.
             CeremonyRecord c;
             c.id = 1;
             c.name = "Test Awards";
             // seriesId is -1, the same value the passing calendar test below uses for a
             // stand-alone ceremony.
             c.seriesId = -1;
             c.countryId = 1;
             // Week 3, with nominationWeeks 6 below, puts the nominations 6 weeks before week 3,
             // in the previous year. The passing case uses week 7 with 4 weeks, which stays in
             // week 3.
             c.weekNumber = 3;
             c.weekday = 4;
             c.nominationWeeks = 6;
             // Built with std::vector{c}, so the record type is deduced and replaceAll needs no
             // template argument.
             replaceAll(d, "ceremony", std::vector{c});
         },
         "ceremony.gam", 1, "nominationWeeks"},
        {"a ceremony whose show has no first award",
         [](const fs::path& d) { patch<CeremonyRecord>(d, "ceremony", 2, [](CeremonyRecord& r) { r.awardIds[0] = 0; }); },
         "ceremony.gam", 2, "awardIds"},
        {"two ceremonies of one name share their editions",
         [](const fs::path& d) {
             // Holds ceremony 1's name as a std::string, so the copy outlives the read-only patch
             // that fills it.
             std::string first;
             patch<CeremonyRecord>(d, "ceremony", 1, [&](CeremonyRecord& r) { first = r.name.str(); });
             // Ceremony 3 takes ceremony 1's name and is reported as the duplicate. The first
             // record with the name is left alone.
             patch<CeremonyRecord>(d, "ceremony", 3, [&](CeremonyRecord& r) { r.name = first.c_str(); });
         },
         "ceremony.gam", 3, "name"},
        {"two ceremonies on one day",
         [](const fs::path& d) {
             // The whole of ceremony 1 is copied out by a read-only patch, and only three of its
             // fields are used afterwards.
             CeremonyRecord first;
             patch<CeremonyRecord>(d, "ceremony", 1, [&](CeremonyRecord& r) { first = r; });
             // Ceremony 2 is moved onto the same week, weekday and day number as ceremony 1. The
             // report is expected on record 2's weekNumber.
             patch<CeremonyRecord>(d, "ceremony", 2, [&](CeremonyRecord& r) {
                 r.weekNumber = first.weekNumber;
                 r.weekday = first.weekday;
                 r.dayNumber = first.dayNumber;
             });
         },
         "ceremony.gam", 2, "weekNumber"},
        {"an album award scored by charisma",
         [](const fs::path& d) { patch<AwardRecord>(d, "award", 1, [](AwardRecord& r) { r.awardType = 0; r.criterion = 2; }); },
         "award.gam", 1, "criterion"},
        {"an award for the acts of country 0",
         [](const fs::path& d) { patch<AwardRecord>(d, "award", 2, [](AwardRecord& r) { r.nationCode = 0; }); },
         "award.gam", 2, "nationCode"},
        {"an award template naming a nominee (an edition that makes no nominations keeps it)",
         [](const fs::path& d) { patch<AwardRecord>(d, "award", 3, [](AwardRecord& r) { r.nomineeIds[0] = 30000; }); },
         "award.gam", 3, "nomineeIds"},
        {"a first thank-you line naming the label",
         [](const fs::path& d) {
             // The text carries a <bl> placeholder, and conditions[4] is cleared on the same line.
             // The report names the text field.
             patch<ThanksRecord>(d, "thank", 1, [](ThanksRecord& r) { r.text = "Everyone at <bl>."; r.conditions[4] = 0; });
         },
         "thank.gam", 1, "text"},
        {"no sure last thank-you line for an artist award",
         [](const fs::path& d) {
             // The number of lines is taken from the copy before each line is visited.
             const long lines = countOf<ThanksRecord>(d, "thank");
             for (long n = 1; n <= lines; ++n)
                 patch<ThanksRecord>(d, "thank", n, [](ThanksRecord& r) {
                     // Only lines whose conditions[1] is 1 and conditions[4] is 5 change, with
                     // conditions[0] set to 50 on each. That leaves the file without the line the
                     // case needs, so the report is file-wide.
                     if (r.conditions[1] == 1 && r.conditions[4] == 5) r.conditions[0] = 50;
                 });
         },
         "thank.gam", 0, "conditions"},
        {"a news text with a word in brackets the expander does not know",
         [](const fs::path& d) { patch<EventRecord>(d, "event", 1, [](EventRecord& r) { r.headline = "<an1> meets <bogus>"; }); },
         "event.gam", 1, "headline"},
        {"a file that does not hold whole records",
         [](const fs::path& d) {
             // Read as raw bytes, so the file can be cut without going through a record type.
             auto bytes = readWholeFile(d / "surname.gam");
             // Removing one byte leaves the size one short of a multiple of the surname record
             // length. countOf and records would silently round such a file down.
             bytes.pop_back();
             // The report is expected for the file as a whole, with no field.
             writeWholeFile(d / "surname.gam", bytes);
         },
         "surname.gam", 0, ""},
        {"a news file that does not start empty",
         [](const fs::path& d) { writeWholeFile(d / "news.gam", std::vector<unsigned char>(NewsItem::kLength, 0)); },
         "news.gam", 0, ""},
    };
    // Reports whose place differs in file, record or field from an entry do not satisfy that
    // entry.
    expectEachReported(breaks);
}

// The shipped acts as the checks below find them.
struct ShippedActs {
    // Each vector is read from the shipped folder once, when a ShippedActs is constructed. The
    // test then uses these values to choose records and to compute edits for the copies.
    std::vector<BandRecord> bands = records<BandRecord>(kShipped, "band");
    std::vector<ArtistRecord> artists = records<ArtistRecord>(kShipped, "artist");
    std::vector<StyleRecord> styles = records<StyleRecord>(kShipped, "style");
    std::vector<LabelRecord> labels = records<LabelRecord>(kShipped, "label");
    // Looks are kept so that the acts test can find one marked for men by profile[8].
    std::vector<LookRecord> looks = records<LookRecord>(kShipped, "look");
    // Record number (from 1) of the first record that passes, 0 when none does.
    template <class R, class P>
    static long first(const std::vector<R>& recs, P&& pass) {
        // Returns the 1-based number of the first record that passes, matching the numbering used
        // by patch and by the reports. It returns 0 when no record passes.
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (pass(recs[i])) return static_cast<long>(i + 1);
        return 0;
    }
};

TEST(WorldCheck, ReportsEachBrokenRuleOfTheActs) {
    const ShippedActs w;
    // A band with any label, used for signing-date and option breaks.
    const long signedBand = ShippedActs::first(w.bands, [](const BandRecord& b) { return b.labelId > 0; });
    // A signed band whose albumsOwed is exactly furtherOptions + 1 and whose optionMonthsLeft is
    // not 100. Shortening its months left to 6 is the case that should be reported.
    const long owing = ShippedActs::first(w.bands, [](const BandRecord& b) {
        return b.labelId > 0 && b.albumsOwed == b.furtherOptions + 1 && b.optionMonthsLeft != 100;
    });
    // Unsigned and not retired. The asking-price and option cases edit this band.
    const long unsignedBand = ShippedActs::first(w.bands, [](const BandRecord& b) { return b.labelId == 0 && !b.retired; });
    const long woman = ShippedActs::first(w.artists, [](const ArtistRecord& a) { return !a.isMale; });
    // Treats a look as a man's when profile[8] is 1, the same value the "no look fits every woman"
    // case writes into every look.
    const long mensLook = ShippedActs::first(w.looks, [](const LookRecord& l) { return l.profile[8] == 1; });
    const long styledLabel = ShippedActs::first(w.labels, [](const LabelRecord& l) { return l.styleId != 0; });
    // Every chosen record must exist. A value of 0 would make patch address record 0, before the
    // start of the file.
    ASSERT_TRUE(signedBand && owing && unsignedBand && woman && mensLook && styledLabel);
    const ArtistRecord& first = w.artists.front();
    // Styles are looked up by id minus 1, so a style id has to equal its record number.
    const StyleRecord& firstStyle = w.styles[first.styleId - 1];
    // A job of no line-up position of the first artist's style, nor its solo job.
    Byte strangeJob = 0;
    // Tries jobs 1 to 25 in order and keeps the first that is neither the style's genValue1 nor
    // any entry of its jobChances. It stays 0 if every job is taken.
    for (Byte j = 1; j < 26 && !strangeJob; ++j)
        if (j != firstStyle.genValue1 && std::find(firstStyle.jobChances.begin(), firstStyle.jobChances.end(), j) == firstStyle.jobChances.end())
            strangeJob = j;
    // The label of the first signed band, whose roster the over-limit case fills.
    const Integer label = w.bands[signedBand - 1].labelId;
    long signedToLabel = 0;
    // A bool adds as 0 or 1, so this counts every band on that label, retired bands included.
    for (const auto& b : w.bands) signedToLabel += b.labelId == label;

    // Entries capture w, the chosen record numbers and strangeJob by reference, and all of these
    // outlive expectEachReported below.
    const std::vector<Break> breaks = {
        {"an artist listed by two bands",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", 2, [&](BandRecord& r) { r.memberIds[0] = w.bands[0].memberIds[0]; }); },
         "band.gam", 2, "memberIds"},
        {"a band of eight",
         [](const fs::path& d) { patch<BandRecord>(d, "band", 1, [](BandRecord& r) { r.memberCount = 8; }); },
         "band.gam", 1, "memberCount"},
        {"a band whose fame is not its members' highest",
         [](const fs::path& d) { patch<BandRecord>(d, "band", 1, [](BandRecord& r) { ++r.fame; }); },
         "band.gam", 1, "fame"},
        {"a band recording with no disc",
         [](const fs::path& d) { patch<BandRecord>(d, "band", 1, [](BandRecord& r) { r.albumState = 2; }); },
         "band.gam", 1, "albumState"},
        {"an unsigned band asking 0",
         [&](const fs::path& d) {
             // All three advance fields are reset together, so only the asking price itself can be
             // the reported problem.
             patch<BandRecord>(d, "band", unsignedBand, [](BandRecord& r) {
                 // A default-constructed Currency is assigned through the chained assignment.
                 r.askedInitialAdvance = r.askedSubsequentAdvance = r.contractAdvance = Currency{};
             });
         },
         "band.gam", unsignedBand, "askedInitialAdvance"},
        {"an unsigned band asking for one option only",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", unsignedBand, [](BandRecord& r) { r.furtherOptions = 1; }); },
         "band.gam", unsignedBand, "furtherOptions"},
        {"a signing after the game has started",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", signedBand, [](BandRecord& r) { r.signingDate = dateSerial(2004, 9, 1); }); },
         "band.gam", signedBand, "signingDate"},
        {"a deal of six further options",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", signedBand, [](BandRecord& r) { r.furtherOptions = 6; }); },
         "band.gam", signedBand, "furtherOptions"},
        {"an option that would be breached within the first months",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", owing, [](BandRecord& r) { r.optionMonthsLeft = 6; }); },
         "band.gam", owing, "optionMonthsLeft"},
        {"a label over its roster limit",
         [&](const fs::path& d) {
             // Sign unsigned bands to the label until it holds one act more than its level.
             long more = w.labels[label - 1].level + 1 - signedToLabel;
             // Unsigned, unretired bands are signed in file order until more reaches 0. For
             // example, a level of 3 with 2 acts signed gives more = 2, which takes the label to 4
             // acts, one above its level. If more starts at 0 or below, nothing is patched.
             for (std::size_t i = 0; i < w.bands.size() && more > 0; ++i) {
                 // Shipped values decide which bands to take, and the indexes match the copy,
                 // which starts identical to the shipped files.
                 if (w.bands[i].labelId != 0 || w.bands[i].retired) continue;
                 // Band records are numbered i + 1, since the loop index starts at 0.
                 patch<BandRecord>(d, "band", static_cast<long>(i + 1), [&](BandRecord& r) { r.labelId = label; });
                 --more;
             }
         },
         "label.gam", label, "level"},
        {"a cheat band's deal of six further options",
         [](const fs::path& d) { patch<BandRecord>(d, "cb", 1, [](BandRecord& r) { r.furtherOptions = 6; }); },
         "cb.gam", 1, "furtherOptions"},
        {"an artist with look 0",
         [](const fs::path& d) { patch<ArtistRecord>(d, "artist", 1, [](ArtistRecord& r) { r.lookId = 0; }); },
         "artist.gam", 1, "lookId"},
        {"a woman with a man's look",
         [&](const fs::path& d) { patch<ArtistRecord>(d, "artist", woman, [&](ArtistRecord& r) { r.lookId = static_cast<Byte>(mensLook); }); },
         "artist.gam", woman, "lookId"},
        {"an artist with no date of birth",
         [](const fs::path& d) { patch<ArtistRecord>(d, "artist", 2, [](ArtistRecord& r) { r.birthDate = notSetDate(); }); },
         "artist.gam", 2, "birthDate"},
        {"an artist a year older than the date of birth makes him",
         [](const fs::path& d) { patch<ArtistRecord>(d, "artist", 3, [](ArtistRecord& r) { ++r.age; }); },
         "artist.gam", 3, "birthDate"},
        {"a member of another style than the band",
         [&](const fs::path& d) { patch<ArtistRecord>(d, "artist", 1, [&](ArtistRecord& r) { r.styleId = static_cast<Byte>(first.styleId % 5 + 1); }); },
         "artist.gam", 1, "styleId"},
        {"a job outside the style's line-up",
         [&](const fs::path& d) { patch<ArtistRecord>(d, "artist", 1, [&](ArtistRecord& r) { r.jobId = strangeJob; }); },
         "artist.gam", 1, "jobId"},
        {"a potential above 100",
         [](const fs::path& d) { patch<ArtistRecord>(d, "artist", 4, [](ArtistRecord& r) { r.hiddenStat2 = 101; }); },
         "artist.gam", 4, "hiddenStat2"},
        {"no free artist of the first style",
         [&](const fs::path& d) {
             // Retires every band-less artist of style 1, so none is left free for that style. The
             // report is file-wide, on styleId.
             for (std::size_t i = 0; i < w.artists.size(); ++i)
                 if (w.artists[i].bandId == 0 && w.artists[i].styleId == 1)
                     patch<ArtistRecord>(d, "artist", static_cast<long>(i + 1), [](ArtistRecord& r) { r.retired = true; });
         },
         "artist.gam", 0, "styleId"},
        {"a single free artist of the first style, too few for a band of it at the id limit",
         [&](const fs::path& d) {
             // Becomes true after the first matching artist, who is left untouched. Every later
             // match is retired.
             bool kept = false;
             for (std::size_t i = 0; i < w.artists.size(); ++i)
                 if (w.artists[i].bandId == 0 && w.artists[i].styleId == 1 && !w.artists[i].retired) {
                     // Artists already retired in the shipped file are excluded by the condition
                     // above and stay as they are.
                     if (kept) patch<ArtistRecord>(d, "artist", static_cast<long>(i + 1), [](ArtistRecord& r) { r.retired = true; });
                     kept = true;
                 }
         },
         "artist.gam", 0, "styleId"},
        {"a label whose scouts could sign no band of its own style",
         [&](const fs::path& d) {
             // Setting the minimum and maximum both to 100 narrows the label's controversy window
             // to one value. The case expects that window to leave its scouts no band of the
             // label's own style.
             patch<LabelRecord>(d, "label", styledLabel, [](LabelRecord& r) { r.controversyMin = r.controversyMax = 100; });
         },
         "label.gam", styledLabel, "controversyMin"},
    };
    // Same fresh-copy procedure as the previous test, with the same exact file, record and field
    // match.
    expectEachReported(breaks);
}

// Builds a program folder with a Data subfolder, the same layout as the shipped location, so the
// picture folder sits beside the data as images/bandsnartists.
TEST(WorldCheck, NamesEveryActPictureThatWasNotDrawn) {
    // A program folder whose act pictures hold only act001.jpg.
    TempDir tmp;
    const fs::path data = tmp.path() / "Data";
    // The world is copied into Data, not into the top of the temporary folder, so the images
    // directory is a sibling of the data folder.
    fs::copy(kShipped, data, fs::copy_options::recursive);
    fs::create_directories(tmp.path() / "images" / "bandsnartists");
    // A one-byte placeholder is enough for the file to exist.
    writeWholeFile(tmp.path() / "images" / "bandsnartists" / "act001.jpg", {0});
    // Band 1 names the picture that exists, so it must not be reported.
    patch<BandRecord>(data, "band", 1, [](BandRecord& r) { r.picture = "act001.jpg"; });
    // "none.jpg" has no file, yet band 2 must not be reported. The test expects that name to pass
    // without a file.
    patch<BandRecord>(data, "band", 2, [](BandRecord& r) { r.picture = "none.jpg"; });
    // The artist names a picture file that does not exist, so this record is the one that must be
    // reported.
    patch<ArtistRecord>(data, "artist", 1, [](ArtistRecord& r) { r.picture = "act002.jpg"; });
    // Reports on the picture field are keyed as "file record". Other violations in the copied
    // world are ignored.
    std::set<std::string> reported;
    for (const auto& v : checkWorld(data))
        if (v.field == "picture") reported.insert(v.file + " " + std::to_string(v.record));
    EXPECT_FALSE(reported.count("band.gam 1"));
    EXPECT_FALSE(reported.count("band.gam 2"));
    EXPECT_TRUE(reported.count("artist.gam 1"));
}

TEST(WorldCheck, AMissingFolderIsReportedNotThrown) {
    TempDir tmp;
    // A folder that does not exist must produce violations rather than an exception.
    const auto violations = checkWorld(tmp.path() / "nowhere");
    ASSERT_FALSE(violations.empty());
    // Pins the format "file record: message" and requires the first problem reported to be about
    // artist.gam.
    EXPECT_EQ(formatViolation(violations.front()), "artist.gam 0: the file is missing");
}

TEST(WorldCheck, AFestivalAndACeremonyThatFitTheCalendarPass) {
    TempDir tmp;
    fs::copy(kShipped, tmp.path(), fs::copy_options::recursive);
    // Rewrites the whole of festival 1 with the helper's record, keeping its id at 1. Per the
    // trailing comment, status 40, country 1 and week 26 are a case that must pass.
    patch<FestivalRecord>(tmp.path(), "festival", 1, [](FestivalRecord& r) { r = festival(40, 1, 26); });  // England, early July
    CeremonyRecord c;
    c.id = 1;
    c.name = "Test Awards";
    c.seriesId = -1;
    c.countryId = 1;
    // Nominations open 4 weeks earlier, in week 3, which is still inside the year, unlike the week
    // 3 and 6 weeks case above.
    c.weekNumber = 7;  // mid-February
    c.weekday = 4;
    c.nominationWeeks = 4;
    // A first award is set, since a ceremony whose awardIds[0] is 0 is reported.
    c.awardIds[0] = 1;
    // The ceremony file now holds only this ceremony.
    replaceAll(tmp.path(), "ceremony", std::vector{c});
    std::vector<WorldViolation> ours;
    // Only findings about these two files count. Other findings, such as those caused by dropping
    // the shipped ceremonies, do not fail this test.
    for (const auto& v : checkWorld(tmp.path()))
        if (v.file == "festival.gam" || v.file == "ceremony.gam") ours.push_back(v);
    EXPECT_TRUE(ours.empty()) << listed(ours);
}

// A media outlet of the shipped world patched into a given shape.
MediaRecord outlet(Byte mediaType, std::array<Byte, 13> promotion) {
    // Other fields keep their defaults, including cityId, which the local-outlet case relies on.
    MediaRecord m;
    m.name = "Test Outlet";
    m.mediaType = mediaType;
    // Scope 1 is neither international (2) nor local (3), matching how the cases below use those
    // values.
    m.scope = 1;
    m.frequency = kDaily;
    // Per the kinds table in the outlets test, elements 0 and 1 are the interview minimum and
    // reach, 2 and 3 the live performance, 4 the reach for both together, 9 and 10 the small
    // article and 11 and 12 the large article.
    m.promotionBytes = promotion;
    // controversyMax 100 with the default minimum lets acts of any controversy through.
    m.controversyMax = 100;
    m.countryId = 1;
    return m;
}

// Every record of a copied file goes through `change`.
template <class R>
void patchEach(const fs::path& dir, const std::string& base, const std::function<void(R&)>& change) {
    // Decodes every whole record, applies the change to each and rewrites the file. A trailing
    // partial record would not survive.
    auto recs = records<R>(dir, base);
    for (auto& r : recs) change(r);
    replaceAll(dir, base, recs);
}

TEST(WorldCheck, ReportsEachBrokenRuleOfTheLiveWorld) {
    const auto countries = records<CountryRecord>(kShipped, "country");
    const auto cities = records<CityRecord>(kShipped, "city");
    const auto venues = records<VenueRecord>(kShipped, "venue");
    // Country ids are 1-based. at() throws on an id outside the list instead of reading past the
    // end.
    auto territoryOf = [&](long countryId) {
        const auto& c = countries.at(static_cast<std::size_t>(countryId - 1));
        // The territory is derived from the country's continent and name, so the "continent X"
        // case changes it without touching any territory table.
        return territoryOfCountry(c.continent.str(), c.name.str());
    };
    auto venueTerritory = [&](long venueId) {
        // Maps a 1-based venue number to its city, that city to its country and the country to a
        // territory.
        return territoryOf(cities.at(static_cast<std::size_t>(venues.at(static_cast<std::size_t>(venueId - 1)).cityId - 1)).countryId);
    };
    long oceaniaVenue = 0;
    // Finds the first venue in territory 3, the territory the cases call Oceania, for use as a
    // venue in the wrong place.
    for (long n = 1; n <= static_cast<long>(venues.size()) && !oceaniaVenue; ++n)
        if (venueTerritory(n) == 3) oceaniaVenue = n;
    ASSERT_GT(oceaniaVenue, 0);
    const auto festivals = records<FestivalRecord>(kShipped, "festival");
    ASSERT_GE(festivals.size(), 3u);
    // -1 in oneVenue marks a festival held at one venue, the same test the "no festival in
    // Oceania" case applies.
    ASSERT_EQ(festivals[0].oneVenue, -1) << "festival 1 is held at one venue";

    struct LiveBreak {
        const char* what;
        std::function<void(const fs::path&)> apply;
        std::string file;
        long record;
        std::string field;
        // Must appear somewhere in the message, on top of the file, record and field matching.
        std::string says;  // a piece of the message
    };
    // Each entry adds a fragment of the expected message, because several checks on the same field
    // differ only in wording.
    const std::vector<LiveBreak> breaks = {
        // Media outlets.
        {"a monthly outlet on the 31st",
         [](const fs::path& d) { patch<MediaRecord>(d, "media", 1, [](MediaRecord& r) { r.frequency = kMonthly; r.editionDay = 31; }); },
         "media.gam", 1, "editionDay", "1 to 28"},
        {"a yearly outlet without a month",
         [](const fs::path& d) { patch<MediaRecord>(d, "media", 2, [](MediaRecord& r) { r.frequency = kYearly; r.editionDay = 3; r.editionMonth = 0; }); },
         "media.gam", 2, "editionMonth", "month 1 to 12"},
        {"a radio show offering an article",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(2, {5, 30, 0, 0, 0, 0, 0, 0, 0, 5, 30, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "no article"},
        {"a newspaper offering an interview",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(1, {5, 30, 0, 0, 0, 0, 0, 0, 0, 5, 30, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "no interview or live performance"},
        {"a stray value in an unused element",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(0, {0, 0, 0, 0, 0, 0, 7, 0, 0, 5, 30, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "5 to 8"},
        {"a TV show offering nothing",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(3, {})}); },
         "media.gam", 1, "promotionBytes", "offers nothing"},
        {"an interview for no popularity there is",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(2, {100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "(1 to 99)"},
        {"an article that reaches no one",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "reach of 0"},
        {"both kinds together without both offered",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(2, {5, 30, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "element 4 is set"},
        {"both kinds offered without a reach for the two together",
         [](const fs::path& d) { replaceAll(d, "media", std::vector{outlet(3, {5, 30, 8, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0})}); },
         "media.gam", 1, "promotionBytes", "element 4"},
        {"an outlet in a country of no continent",
         [](const fs::path& d) {
             // A continent code of "X" is expected to place country 1 in no territory.
             patch<CountryRecord>(d, "country", 1, [](CountryRecord& r) { r.continent = "X"; });
             // The only outlet is then placed in that country, so its countryId is what gets
             // reported.
             replaceAll(d, "media", std::vector{outlet(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 30, 0, 0})});
         },
         "media.gam", 1, "countryId", "reaches no territory"},
        {"an outlet in a city of another country",
         [&](const fs::path& d) {
             // Starts from a valid outlet in country 1 and then places it in a city of the Oceania
             // venue, which lies in another country.
             MediaRecord m = outlet(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 30, 0, 0});
             // Venues are numbered from 1, hence the minus 1 on the 0-based vector index.
             m.cityId = venues.at(static_cast<std::size_t>(oceaniaVenue - 1)).cityId;
             replaceAll(d, "media", std::vector{m});
         },
         "media.gam", 1, "cityId", "not in the outlet's"},
        {"a local outlet without a city",
         [](const fs::path& d) {
             MediaRecord m = outlet(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 30, 0, 0});
             // Scope 3 is the local scope. outlet leaves cityId at its default, so the local
             // outlet has no city.
             m.scope = 3;
             replaceAll(d, "media", std::vector{m});
         },
         "media.gam", 1, "cityId", "local outlet"},
        {"no interview in Oceania for a small act",
         [&](const fs::path& d) {
             // Only outlets in territory 3 that are not international change. Their interview
             // minimum moves from between 1 and 10 up to 11, and minimums of 0 (no interview) are
             // left alone.
             patchEach<MediaRecord>(d, "media", [&](MediaRecord& r) {
                 if (r.scope != 2 && territoryOf(r.countryId) == 3 && r.promotionBytes[0] != 0 && r.promotionBytes[0] <= 10)
                     r.promotionBytes[0] = 11;
             });
         },
         "media.gam", 0, "promotionBytes", "no outlet of Oceania offers an interview to acts of popularity 10 or below"},
        {"no article in the UK only for big acts",
         [&](const fs::path& d) {
             // International outlets and outlets outside territory 0, the UK, are skipped.
             patchEach<MediaRecord>(d, "media", [&](MediaRecord& r) {
                 if (r.scope == 2 || territoryOf(r.countryId) != 0) return;
                 // Elements 9 and 11 are the small and large article minimums. Capping both at 59
                 // leaves no UK article reserved for acts of popularity 60 or more.
                 for (int e : {9, 11}) r.promotionBytes[static_cast<std::size_t>(e)] = std::min<Byte>(r.promotionBytes[static_cast<std::size_t>(e)], 59);
             });
         },
         "media.gam", 0, "promotionBytes", "no outlet of the UK offers an article only to acts of popularity 60 or more"},
        {"four international outlets",
         [](const fs::path& d) {
             // Counts the international outlets in file order.
             int kept = 0;
             patchEach<MediaRecord>(d, "media", [&](MediaRecord& r) {
                 // The first four keep scope 2 and every later one falls back to scope 1, leaving
                 // exactly four.
                 if (r.scope == 2 && ++kept > 4) r.scope = 1;
             });
         },
         "media.gam", 0, "scope", "4 international outlets"},
        // Festivals.
        {"a festival with a bill of 2",
         [](const fs::path& d) { patch<FestivalRecord>(d, "festival", 2, [](FestivalRecord& r) { r.festivalValue = 2; }); },
         "festival.gam", 2, "festivalValue", "a bill of 2 acts"},
        {"a festival whose booking day falls in December",
         [](const fs::path& d) {
             // Early February: the edition is made on 31 December, more than
             // 30 days ahead, but its booking day lies before that.
             patch<FestivalRecord>(d, "festival", 3, [](FestivalRecord& r) {
                 // Only the first gigCount entries change, and every gig moves to week 5.
                 for (int k = 0; k < r.gigCount; ++k) r.gigWeeks[static_cast<std::size_t>(k)] = 5;
             });
         },
         "festival.gam", 3, "gigWeeks", "never gets a bill"},
        {"a festival of one venue whose listed venue lies elsewhere",
         [&](const fs::path& d) { patch<FestivalRecord>(d, "festival", 1, [&](FestivalRecord& r) { r.venueIds[0] = static_cast<Integer>(oceaniaVenue); }); },
         "festival.gam", 1, "venueIds", "in its own country"},
        {"two festivals of one name",
         [&](const fs::path& d) { patch<FestivalRecord>(d, "festival", 3, [&](FestivalRecord& r) { r.name = festivals[1].name; }); },
         "festival.gam", 3, "name", "is also festival 2"},
        {"no festival in Oceania",
         [&](const fs::path& d) {
             // Every single-venue festival in Oceania is moved to country 1 and festival 1's
             // venue, so its country and venue stay consistent with each other.
             patchEach<FestivalRecord>(d, "festival", [&](FestivalRecord& r) {
                 if (r.oneVenue == -1 && venueTerritory(r.venueIds[0]) == 3) {
                     r.countryId = 1;
                     // The venue comes from the shipped festival list, which the copy matches.
                     r.venueIds[0] = festivals[0].venueIds[0];
                 }
             });
         },
         "festival.gam", 0, "venueIds", "no festival is held in Oceania"},
        {"no festival in a new game's first autumn",
         [](const fs::path& d) {
             // Gig k goes to week 20 + k, so gigs of one festival stay in order, one week apart,
             // and every festival sits in the same weeks.
             patchEach<FestivalRecord>(d, "festival", [](FestivalRecord& r) {
                 // Only gigs that exist are moved, and later entries of gigWeeks keep their
                 // shipped values.
                 for (int k = 0; k < r.gigCount; ++k) r.gigWeeks[static_cast<std::size_t>(k)] = static_cast<Byte>(20 + k);
             });
         },
         "festival.gam", 0, "gigWeeks", "0 festivals start between 5 October and 31 December 2004"},
        // Sponsor products.
        {"a product with countries and a blank region",
         [](const fs::path& d) {
             // Product 4 gets two countries but a blank region.
             patch<ProductRecord>(d, "product", 4, [](ProductRecord& r) {
                 r.countryIds = {1, 2, 0, 0, 0};
                 // The message fragment expects a blank region to match every national tour.
                 r.region = "";
             });
         },
         "product.gam", 4, "region", "matches every national tour"},
        {"a product of a country outside its region",
         [](const fs::path& d) {
             // Country 1 with region "N" is expected to be reported on countryId, as lying outside
             // that region.
             patch<ProductRecord>(d, "product", 5, [](ProductRecord& r) {
                 r.countryIds = {1, 0, 0, 0, 0};
                 r.region = "N";
             });
         },
         "product.gam", 5, "countryIds", "outside the product's region"},
        {"nothing cheap for a tour of North America",
         [](const fs::path& d) {
             patchEach<ProductRecord>(d, "product", [](ProductRecord& r) {
                 // Products open to a tour of North America are those with region "N" or sold
                 // everywhere (blank region, no first country). Those asking 20 or less are raised
                 // to 21.
                 if (r.level <= 20 && (r.region.str() == "N" || (r.region.blank() && r.countryIds[0] == 0))) r.level = 21;
             });
         },
         "product.gam", 0, "level", "no product for a tour of North America asks a popularity of 20 or below"},
        {"nothing dear sold everywhere",
         [](const fs::path& d) {
             patchEach<ProductRecord>(d, "product", [](ProductRecord& r) {
                 // A product is sold everywhere when its region is blank and its first country is
                 // 0. All such products are capped at 59.
                 if (r.region.blank() && r.countryIds[0] == 0) r.level = std::min<Byte>(r.level, 59);
             });
         },
         "product.gam", 0, "level", "no product sold everywhere asks a popularity of 60 or more"},
        // Venues and the files that ship empty.
        {"Oceania's venues cut to five in one capacity band",
         [&](const fs::path& d) {
             // The venues an automatic tour of Oceania takes for an act of
             // popularity 50 (crowd 6,149: capacities 6,149 up to 12,297),
             // all but five moved to London.
             int kept = 0;
             // Counts records so that venueTerritory can be called with the 1-based number of each
             // record in turn.
             long n = 0;
             patchEach<VenueRecord>(d, "venue", [&](VenueRecord& r) {
                 ++n;
                 // Keeps the first five Oceania venues with capacity 6,149 to 12,297 and status 50
                 // or below. Every later one moves to city 1, the city that record 1 must name.
                 if (venueTerritory(n) == 3 && r.capacity >= 6149 && r.capacity < 12298 && r.status <= 50 && ++kept > 5)
                     r.cityId = 1;
             });
         },
         "venue.gam", 0, "capacity", "an automatic tour of Oceania by an act of popularity"},
        // Styles.
        {"every style with the most lavish stage show",
         [](const fs::path& d) { patchEach<StyleRecord>(d, "style", [](StyleRecord& r) { r.gigValue = 65; }); },
         "style.gam", 0, "gigValue", "styles take the most lavish stage show"},
        {"every style with an average show, which a club act cannot carry",
         [](const fs::path& d) { patchEach<StyleRecord>(d, "style", [](StyleRecord& r) { r.gigValue = 12; }); },
         "style.gam", 0, "gigValue", "take a show a club act carries"},
        {"no style whose show the reviews rate",
         [](const fs::path& d) {
             // Capping every style's gigValue at 19 is expected to leave no style whose show is
             // rated.
             patchEach<StyleRecord>(d, "style", [](StyleRecord& r) { r.gigValue = std::min<Byte>(r.gigValue, 19); });
         },
         "style.gam", 0, "gigValue", "no style has its stage show rated"},
        {"a shipped tour",
         [](const fs::path& d) {
             TourRecord t;
             t.id = 1;
             // Any record in tour.gam is a violation, reported for the file with no field.
             replaceAll(d, "tour", std::vector{t});
         },
         "tour.gam", 0, "", "must ship empty"},
        {"a shipped gig",
         [](const fs::path& d) {
             GigRecord g;
             g.id = 1;
             // The same rule holds for gig.gam: one record is enough to be reported.
             replaceAll(d, "gig", std::vector{g});
         },
         "gig.gam", 0, "", "must ship empty"},
    };
    // Same procedure as expectEachReported: a fresh copy for each case, and the apply step before
    // the check.
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.what);
        TempDir tmp;
        fs::copy(kShipped, tmp.path(), fs::copy_options::recursive);
        b.apply(tmp.path());
        const auto violations = checkWorld(tmp.path());
        bool found = false;
        for (const auto& v : violations)
            if (v.file == b.file && v.record == b.record && v.field == b.field && v.message.find(b.says) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << "expected a problem at " << b.file << " " << b.record << " " << b.field << " saying \""
                           << b.says << "\", got:\n"
                           << listed(violations);
    }
}

// An act of popularity 10, 40 or 80 in every territory (controversy 50, any
// top-level style) finds in each territory an outlet for every kind of
// appearance it may book, by the player's rule (popularity above the
// minimum) and by the rival labels' (a minimum of 1 up to the popularity),
// among them one whose reach is at least its popularity, so the appearance
// moves it; and a sponsor product for a continental tour of Europe, North
// America and Oceania.
TEST(ShippedWorld, ActsOfEverySizeFindOutletsAndSponsors) {
    // Shipped data is read once and only read, so no copy is needed.
    const auto countries = records<CountryRecord>(kShipped, "country");
    const auto styles = records<StyleRecord>(kShipped, "style");
    const auto media = records<MediaRecord>(kShipped, "media");
    const auto products = records<ProductRecord>(kShipped, "product");
    // One controversy value used for every act, tested against each outlet's and each product's
    // window.
    constexpr Byte kControversy = 50;
    // Kind 0 interview, 1 live performance, 2 both, 3 small article, 4 large
    // article: the minimum elements and the reach element.
    struct Kind {
        // Element indexes into promotionBytes that give the least popularity for the appearance.
        // "Both" needs elements 0 and 2.
        std::vector<int> minimums;
        // Element index giving how far the appearance reaches.
        int reach;
        // True for radio and TV, which the loop recognises as mediaType 2 or more. Print outlets
        // are 0 or 1.
        bool broadcast;
    };
    const std::array<Kind, 5> kinds{{{{0}, 1, true}, {{2}, 3, true}, {{0, 2}, 4, true}, {{9}, 10, false}, {{11}, 12, false}}};
    for (const int popularity : {10, 40, 80}) {
        for (Byte style = 1; style <= styles.size(); ++style) {
            // Substyles, meaning those with a parent, are skipped, as is the style named "Legend".
            if (styles[style - 1u].parentStyleId != 0 || styles[style - 1u].name.str() == "Legend") continue;
            // Territories 0 to 4, as numbered by territoryOfCountry.
            for (int t = 0; t < 5; ++t) {
                for (std::size_t k = 0; k < kinds.size(); ++k) {
                    for (const bool rival : {false, true}) {
                        bool bookable = false, moving = false;
                        for (const auto& m : media) {
                            const auto& c = countries.at(m.countryId - 1u);
                            // International outlets (scope 2) count in every territory. Any other
                            // outlet counts only in its own country's territory.
                            if (m.scope != 2 && territoryOfCountry(c.continent.str(), c.name.str()) != t) continue;
                            // The window is inclusive at both ends.
                            if (kControversy < m.controversyMin || kControversy > m.controversyMax) continue;
                            // An outlet tied to a style only serves that exact style. Because only
                            // top-level styles are tested, a parent match never arises.
                            if (m.styleId != 0 && m.styleId != style) continue;  // a top-level style lies below none
                            if ((m.mediaType >= 2) != kinds[k].broadcast) continue;
                            bool all = true;
                            for (int e : kinds[k].minimums) {
                                const int least = m.promotionBytes[static_cast<std::size_t>(e)];
                                // Player's rule: the minimum is non-zero and the popularity is
                                // strictly above it. Rival rule: the minimum is between 1 and the
                                // popularity. With popularity 40 and a minimum of 40, only the
                                // rival rule books the outlet.
                                all = all && (rival ? least >= 1 && least <= popularity : least != 0 && popularity > least);
                            }
                            if (!all) continue;
                            bookable = true;
                            // The appearance moves the act only if the reach element is at least
                            // its popularity. Popularity 40 needs a reach of 40 or more.
                            moving = moving || m.promotionBytes[static_cast<std::size_t>(kinds[k].reach)] >= popularity;
                        }
                        // The message tells apart an appearance with nothing to book from one
                        // whose bookable outlets all reach too short.
                        EXPECT_TRUE(bookable && moving)
                            << "popularity " << popularity << ", style " << styles[style - 1u].name.str() << ", territory "
                            << t << ", kind " << k << (rival ? " (rival rule)" : " (player's rule)")
                            << (bookable ? ": no outlet reaches as far as the act's popularity" : ": nothing to book");
                    }
                }
            }
        }
        // Regions "E", "N" and "O", standing for the Europe, North America and Oceania tours of
        // the comment above.
        for (const char* region : {"E", "N", "O"}) {
            bool found = false;
            for (const auto& p : products) {
                // Sold in the region by name, or everywhere when the first country is 0 and the
                // region is blank.
                const bool sold = p.region.str() == region || (p.countryIds[0] == 0 && p.region.blank());
                // An act qualifies when its controversy lies in the product's window and its
                // popularity is at least the product's level.
                if (sold && kControversy >= p.controversyMin && kControversy <= p.controversyMax && popularity >= p.level)
                    found = true;
            }
            EXPECT_TRUE(found) << "no sponsor for a tour of " << region << " by an act of popularity " << popularity;
        }
    }
}

// The starting catalogue fills every chart for the first Sunday, keeps each
// within what a Sunday can carry and has releases due in the first months.
TEST(ShippedWorld, CatalogueOpensEveryChartFull) {
    const auto discs = records<DiscRecord>(kShipped, "disc");
    const Date start = dateSerial(2004, 8, 5);
    // Lowest number of past releases for each of the 10 charts. The index is discType * 5 +
    // territory, so album charts (type 0) are 0 to 4 and single charts (type 1) are 5 to 9. For
    // example, a single in territory 2 counts toward chart 7, which needs 100.
    const std::array<long, 10> least{40, 40, 40, 40, 40, 75, 100, 75, 40, 20};
    std::array<long, 10> past{};
    long future = 0;
    for (const auto& d : discs)
        for (std::size_t t = 0; t < 5; ++t) {
            // Territories without a set release date are skipped.
            if (!isDateSet(d.releaseDates[t])) continue;
            // Counts only releases strictly before the start. A release on the start date counts
            // as neither past nor future here.
            if (d.releaseDates[t] < start) ++past[d.discType * 5u + t];
            else if (d.releaseDates[t] < addMonths(start, 3)) ++future;
        }
    for (std::size_t c = 0; c < 10; ++c) EXPECT_GE(past[c], least[c]) << "chart " << c;
    EXPECT_GT(future, 0);
}

TEST(WorldCheck, ReportsEachBrokenRuleOfTheCatalogue) {
    const auto discs = records<DiscRecord>(kShipped, "disc");
    const auto songs = records<SongRecord>(kShipped, "song");
    const Date start = dateSerial(2004, 8, 5);
    // The first past album with a top-40 UK peak, and the territory it is out in.
    long album = 0;
    // The first album whose territory 0 release is set, falls before the start, and peaked between
    // 1 and 40 there.
    for (std::size_t i = 0; i < discs.size() && !album; ++i)
        if (discs[i].discType == 0 && isDateSet(discs[i].releaseDates[0]) && discs[i].releaseDates[0] < start &&
            discs[i].peakPosition[0] >= 1 && discs[i].peakPosition[0] <= 40)
            album = static_cast<long>(i + 1);
    long bSide = 0;  // a song on a single only
    // A song whose discId is 0, which the comment calls a song on a single only.
    for (std::size_t i = 0; i < songs.size() && !bSide; ++i)
        if (songs[i].discId == 0) bSide = static_cast<long>(i + 1);
    long due = 0;  // a disc still to come, and a territory it is due in
    std::size_t dueIn = 0;
    // Scans discs and then territories, stopping at the first release strictly after the start.
    // Both the disc and the territory are kept.
    for (std::size_t i = 0; i < discs.size() && !due; ++i)
        for (std::size_t t = 0; t < 5 && !due; ++t)
            if (isDateSet(discs[i].releaseDates[t]) && start < discs[i].releaseDates[t]) {
                due = static_cast<long>(i + 1);
                dueIn = t;
            }
    long single = 0;  // a single out in the UK, and its label
    // The first single with sales in territory 0.
    for (std::size_t i = 0; i < discs.size() && !single; ++i)
        if (discs[i].discType == 1 && discs[i].totalSales[0] > 0) single = static_cast<long>(i + 1);
    // Every pick must have been found, since a record number of 0 would point before the file.
    ASSERT_TRUE(album && bSide && due && single);
    // The album's band is edited in the cases that compare band totals with its discs.
    const long band = discs[static_cast<std::size_t>(album - 1)].bandId;
    const long label = discs[static_cast<std::size_t>(single - 1)].labelId;
    // The last disc's number, used for the blank-cover case.
    const long last = static_cast<long>(discs.size());

    long employed = 0;  // a staff member of a label
    const auto staff = records<StaffRecord>(kShipped, "staff");
    // The first staff member with a label above 0.
    for (std::size_t i = 0; i < staff.size() && !employed; ++i)
        if (staff[i].labelId > 0) employed = static_cast<long>(i + 1);
    ASSERT_TRUE(employed);

    const std::vector<Break> breaks = {
        // Values the checker must report without using them to pick a slot.
        {"a disc type far above 1",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [](DiscRecord& r) { r.discType = 255; }); },
         "disc.gam", album, "discType"},
        {"a staff role far above 5",
         [&](const fs::path& d) { patch<StaffRecord>(d, "staff", employed, [](StaffRecord& r) { r.role = 250; }); },
         "staff.gam", employed, "role"},
        {"a blank cover",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", last, [](DiscRecord& r) { r.picture = ""; }); },
         "disc.gam", last, "picture"},
        {"a release on the start date",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [&](DiscRecord& r) { r.releaseDates[0] = start; }); },
         "disc.gam", album, "releaseDates"},
        {"a released territory without sales",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [](DiscRecord& r) { r.totalSales[0] = 0; }); },
         "disc.gam", album, "totalSales"},
        {"an album of nine tracks",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [](DiscRecord& r) { r.trackCount = 9; }); },
         "disc.gam", album, "trackCount"},
        {"peaks against the band's counts",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [](DiscRecord& r) { r.peakPosition[0] = 0; }); },
         "band.gam", band, "albumChartCounts"},
        {"a release due six days after the start",
         [&](const fs::path& d) {
             // Moves the due release to six days after the start in the territory where it was
             // found.
             patch<DiscRecord>(d, "disc", due, [&](DiscRecord& r) { r.releaseDates[dueIn] = addDays(start, 6); });
         },
         "disc.gam", due, "releaseDates"},
        {"a disc still to come of another label than its band's",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", due, [](DiscRecord& r) { r.labelId = r.labelId == 1 ? 2 : 1; }); },
         "disc.gam", due, "labelId"},
        {"an unsigned band's album out a month before the start",
         [&](const fs::path& d) {
             // The band is made unsigned before its album is dated 30 days before the start. The
             // report is expected on the disc's dates.
             patch<BandRecord>(d, "band", band, [](BandRecord& r) { r.labelId = 0; });
             patch<DiscRecord>(d, "disc", album, [&](DiscRecord& r) { r.releaseDates[0] = addDays(start, -30); });
         },
         "disc.gam", album, "releaseDates"},
        {"a song on no album shipped as free material",
         [&](const fs::path& d) { patch<SongRecord>(d, "song", bSide, [](SongRecord& r) { r.discId = -1; }); },
         "song.gam", bSide, "discId"},
        {"a band without professionalism",
         [](const fs::path& d) { patch<BandRecord>(d, "band", 1, [](BandRecord& r) { r.professionalism = 0; }); },
         "band.gam", 1, "professionalism"},
        {"a band asking more than a contract holds",
         [](const fs::path& d) {
             patch<BandRecord>(d, "band", 1, [](BandRecord& r) {
                 // All three advances are set to 30,000,000 units together. The report names
                 // askedSubsequentAdvance.
                 r.askedInitialAdvance = r.askedSubsequentAdvance = r.contractAdvance = Currency::fromUnits(30000000);
             });
         },
         "band.gam", 1, "askedSubsequentAdvance"},
        {"a cheat band without professionalism",
         [](const fs::path& d) { patch<BandRecord>(d, "cb", 1, [](BandRecord& r) { r.professionalism = 0; }); },
         "cb.gam", 1, "professionalism"},
        {"an album peak beyond the top 40",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", album, [](DiscRecord& r) { r.peakPosition[1] = 41; }); },
         "disc.gam", album, "peakPosition"},
        {"a single's peak beyond the top 75 of the UK",
         [&](const fs::path& d) { patch<DiscRecord>(d, "disc", single, [](DiscRecord& r) { r.peakPosition[0] = 76; }); },
         "disc.gam", single, "peakPosition"},
        {"a band's album sales that are not its discs'",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", band, [](BandRecord& r) { r.sales[1] += 1; }); },
         "band.gam", band, "sales"},
        {"a label's singles sales that are not its discs'",
         [&](const fs::path& d) { patch<LabelRecord>(d, "label", label, [](LabelRecord& r) { r.sales[0] = 0; }); },
         "label.gam", label, "sales"},
        {"a band's biggest single that is an album",
         [&](const fs::path& d) {
             // An album's record number is stored as the band's biggest single, so the id points
             // at a disc of the wrong type.
             patch<BandRecord>(d, "band", band, [&](BandRecord& r) { r.biggestSingleId = static_cast<Integer>(album); });
         },
         "band.gam", band, "biggestSingleId"},
        {"a band whose albums sold without a biggest album",
         [&](const fs::path& d) { patch<BandRecord>(d, "band", band, [](BandRecord& r) { r.biggestAlbumId = 0; }); },
         "band.gam", band, "biggestAlbumId"},
    };
    // Each catalogue break runs on its own fresh copy and is matched by file, record and field.
    expectEachReported(breaks);
}
