/*
 * Checks the fixed binary layouts of the record kinds. Every kind must encode to exactly its
 * kLength and give back every byte it decoded. Each kind's file number and a set of field offsets
 * must match the layout tables. Particular records are then encoded to check where values land:
 * 16-bit and 64-bit numbers low byte first, true written as -1, texts at a fixed width and cut
 * when too long, and fields left unset encoding as zeros.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "recordstore/records.h"

using namespace vm;

namespace {

template <class R>
std::vector<unsigned char> encoded(const R& r) {
    // Sized from encodedSize, the sum of the declared fields, which the layout check compares with
    // kLength.
    std::vector<unsigned char> out(encodedSize<R>());
    encodeRecord(r, out.data());
    return out;
}

template <class R>
R decoded(const std::vector<unsigned char>& bytes) {
    R r{};
    decodeRecord(r, bytes.data());
    return r;
}

// Every byte of a record survives a read and a write, reserved ones included,
// and the declared fields add up to the record length.
template <class R>
void expectLayoutKeepsEveryByte() {
    // Names the record type in any failure, since expectAll runs this check for many types.
    SCOPED_TRACE(typeid(R).name());
    // ASSERT ends the check for this type on a size mismatch; the byte pattern below is sized from
    // encodedSize.
    ASSERT_EQ(encodedSize<R>(), static_cast<std::size_t>(R::kLength));
    std::vector<unsigned char> bytes(encodedSize<R>());
    // Byte i holds (i*7+3) mod 256, so bytes 0, 1 and 2 hold 3, 10 and 17. Because 7 is odd, no
    // two of any 256 bytes in a row share a value, so a field read from or written to the wrong
    // offset changes the output.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    // Decoding and re-encoding must reproduce the input exactly, reserved bytes and unusual values
    // included.
    EXPECT_EQ(encoded(decoded<R>(bytes)), bytes);
}

// A fold expression runs the layout check once for each type, in the order given.
template <class... R>
void expectAll() { (expectLayoutKeepsEveryByte<R>(), ...); }

std::int16_t int16At(const std::vector<unsigned char>& b, std::size_t off) {
    // Low byte first: bytes 0x69 and 0x00 read as 105.
    return static_cast<std::int16_t>(b[off] | (b[off + 1] << 8));
}

constexpr double kNotSet = 2.0;  // 1 January 1900

}  // namespace

TEST(Records, EveryKindKeepsItsRecordLengthAndEveryByte) {
    expectAll<CountryRecord, CityRecord, VenueRecord, ForenameRecord, SurnameRecord, JobRecord, StyleRecord,
              ArtistRecord, BandRecord, ProductRecord, LabelRecord, LedgerRecord, DepartmentRecord, StaffRecord,
              StaffOfferRecord, LookRecord, LookStyleLinkRecord, DaySchedule, BandNameRecord, NewsItem,
              ScheduleEntry, DiscRecord, SongRecord, ContractOffer, StyleLinkRecord, NationLinkRecord,
              BusinessRecord, SongNameRecord, TourRecord, GigRecord, FestivalRecord, EventRecord,
              EventActorRecord, CrimeRecord, AwardRecord, CeremonyRecord, ShortlistRecord, ChartEntryRecord,
              ChartRecordsRecord, ChartRecordEntry, MediaRecord, MediaSearchRecord, AchievementRecord,
              ThanksRecord, FactRecord, HighScoreRecord, AlbumNameRecord, PromotionCandidateRecord,
              TourCandidateRecord, SupportCandidateRecord>();
}

TEST(Records, FileNumbersFollowTheFileTable) {
    // Kinds are numbered from 1 to 45, and no listed kind uses 26 or 27. The extra band and artist
    // files take 43 and 44, and the media search and support candidate kinds sit apart at 100 and
    // 101.
    const std::vector<std::pair<int, int>> numbers = {
        {CountryRecord::kFile, 1},     {CityRecord::kFile, 2},         {VenueRecord::kFile, 3},
        {ForenameRecord::kFile, 4},    {SurnameRecord::kFile, 5},      {JobRecord::kFile, 6},
        {StyleRecord::kFile, 7},       {ArtistRecord::kFile, 8},       {BandRecord::kFile, 9},
        {ProductRecord::kFile, 10},    {LabelRecord::kFile, 11},       {StaffRecord::kFile, 12},
        {LookRecord::kFile, 13},       {LookStyleLinkRecord::kFile, 14}, {DaySchedule::kFile, 15},
        {BandNameRecord::kFile, 16},   {NewsItem::kFile, 17},          {ScheduleEntry::kFile, 18},
        {DiscRecord::kFile, 19},       {SongRecord::kFile, 20},        {ContractOffer::kFile, 21},
        {StyleLinkRecord::kFile, 22},  {NationLinkRecord::kFile, 23},  {BusinessRecord::kFile, 24},
        {SongNameRecord::kFile, 25},   {TourRecord::kFile, 28},        {GigRecord::kFile, 29},
        {FestivalRecord::kFile, 30},   {EventRecord::kFile, 31},       {CrimeRecord::kFile, 32},
        {AwardRecord::kFile, 33},      {CeremonyRecord::kFile, 34},    {ShortlistRecord::kFile, 35},
        {ChartEntryRecord::kFile, 36}, {ChartRecordsRecord::kFile, 37}, {MediaRecord::kFile, 38},
        {AchievementRecord::kFile, 39}, {ThanksRecord::kFile, 40},     {FactRecord::kFile, 41},
        {HighScoreRecord::kFile, 42},  {BandRecord::kExtraFile, 43},   {ArtistRecord::kExtraFile, 44},
        {AlbumNameRecord::kFile, 45},  {MediaSearchRecord::kFile, 100}, {SupportCandidateRecord::kFile, 101},
    };
    for (auto [declared, expected] : numbers) EXPECT_EQ(declared, expected);
}

// Offsets taken from the layout tables; each one sits after an array, a
// sub-record, a date or a text, where a slip would show.
TEST(Records, FieldsSitAtTheirOffsets) {
    struct Case { const char* what; long got; long want; };
    // Neighbouring entries bear each other out: News.refId at 1291 is the text's start at 267 plus
    // its 1024 bytes, Artist.picture at 164 plus its 25 bytes gives Artist.eventFlags at 189, and
    // Label.departments at 462 plus six 9-byte departments gives Label.controversyMin at 516.
    const std::vector<Case> cases = {
        {"Country.continent", fieldOffset<CountryRecord>("continent"), 66},
        {"Venue.extra", fieldOffset<VenueRecord>("extra"), 42},
        {"Forename.isMale", fieldOffset<ForenameRecord>("isMale"), 44},
        {"Job.prominence", fieldOffset<JobRecord>("prominence"), 68},
        {"Style.statBases", fieldOffset<StyleRecord>("statBases"), 52},
        {"Style.qualityValue", fieldOffset<StyleRecord>("qualityValue"), 66},
        {"Style.genValue3", fieldOffset<StyleRecord>("genValue3"), 69},
        {"AlbumName.title", fieldOffset<AlbumNameRecord>("title"), 3},
        {"StyleLink.countryId", fieldOffset<StyleLinkRecord>("countryId"), 3},
        {"Product.region", fieldOffset<ProductRecord>("region"), 40},
        {"Crime.severity", fieldOffset<CrimeRecord>("severity"), 40},
        {"Thanks.conditions", fieldOffset<ThanksRecord>("conditions"), 258},
        {"Artist.birthDate", fieldOffset<ArtistRecord>("birthDate"), 109},
        {"Artist.bandId", fieldOffset<ArtistRecord>("bandId"), 127},
        {"Artist.energy", fieldOffset<ArtistRecord>("energy"), 155},
        {"Artist.picture", fieldOffset<ArtistRecord>("picture"), 164},
        {"Artist.eventFlags", fieldOffset<ArtistRecord>("eventFlags"), 189},
        {"Band.retirementDate", fieldOffset<BandRecord>("retirementDate"), 96},
        {"Band.memberIds", fieldOffset<BandRecord>("memberIds"), 118},
        {"Band.grossIncome", fieldOffset<BandRecord>("grossIncome"), 214},
        {"Band.askedInitialAdvance", fieldOffset<BandRecord>("askedInitialAdvance"), 246},
        {"Band.averageGigRating", fieldOffset<BandRecord>("averageGigRating"), 291},
        {"Band.bestWeekSingleId", fieldOffset<BandRecord>("bestWeekSingleId"), 307},
        {"Band.monthsUnsigned", fieldOffset<BandRecord>("monthsUnsigned"), 350},
        {"Song.territoryDiscIds", fieldOffset<SongRecord>("territoryDiscIds"), 135},
        {"Offer.bandId", fieldOffset<ContractOffer>("bandId"), 24},
        {"Label.level", fieldOffset<LabelRecord>("level"), 69},
        {"Label.ledgers", fieldOffset<LabelRecord>("ledgers"), 102},
        {"Label.departments", fieldOffset<LabelRecord>("departments"), 462},
        {"Label.controversyMin", fieldOffset<LabelRecord>("controversyMin"), 516},
        {"Label.bandCount", fieldOffset<LabelRecord>("bandCount"), 554},
        {"Label.albumChartCounts", fieldOffset<LabelRecord>("albumChartCounts"), 628},
        {"Staff.pendingOffer", fieldOffset<StaffRecord>("pendingOffer"), 144},
        {"Staff.financialSkills", fieldOffset<StaffRecord>("financialSkills"), 155},
        {"Staff.points", fieldOffset<StaffRecord>("points"), 165},
        {"DaySchedule.count", fieldOffset<DaySchedule>("count"), 4000},
        {"Entry.refId", fieldOffset<ScheduleEntry>("refId"), 15},
        {"Entry.discId", fieldOffset<ScheduleEntry>("discId"), 29},
        {"Entry.offerId", fieldOffset<ScheduleEntry>("offerId"), 43},
        {"Entry.ceremonyId", fieldOffset<ScheduleEntry>("ceremonyId"), 51},
        {"News.refId", fieldOffset<NewsItem>("refId"), 1291},
        {"News.helpText", fieldOffset<NewsItem>("helpText"), 1303},
        {"News.deleted", fieldOffset<NewsItem>("deleted"), 1815},
        {"Disc.releaseDates", fieldOffset<DiscRecord>("releaseDates"), 244},
        {"Disc.income", fieldOffset<DiscRecord>("income"), 296},
        {"Disc.plannedEndDate", fieldOffset<DiscRecord>("plannedEndDate"), 391},
        {"Business.runningCost", fieldOffset<BusinessRecord>("runningCost"), 62},
        {"ChartEntry.territory", fieldOffset<ChartEntryRecord>("territory"), 8},
        {"ChartRecords.labelShares", fieldOffset<ChartRecordsRecord>("labelShares"), 1521},
        {"ChartRecords.labelIds", fieldOffset<ChartRecordsRecord>("labelIds"), 1925},
        {"Tour.region", fieldOffset<TourRecord>("region"), 163},
        {"Tour.averageRating", fieldOffset<TourRecord>("averageRating"), 175},
        {"Gig.date", fieldOffset<GigRecord>("date"), 215},
        {"Festival.venueIds", fieldOffset<FestivalRecord>("venueIds"), 110},
        {"Festival.name", fieldOffset<FestivalRecord>("name"), 212},
        {"Media.editionDay", fieldOffset<MediaRecord>("editionDay"), 69},
        {"Media.editionWeekday", fieldOffset<MediaRecord>("editionWeekday"), 71},
        {"Media.cityId", fieldOffset<MediaRecord>("cityId"), 90},
        {"MediaSearch.wantArticles", fieldOffset<MediaSearchRecord>("wantArticles"), 15},
        {"Event.headline", fieldOffset<EventRecord>("headline"), 98},
        {"Event.delayHigh", fieldOffset<EventRecord>("delayHigh"), 1401},
        {"Event.delayLow", fieldOffset<EventRecord>("delayLow"), 1421},
        {"Event.followUpRollMax", fieldOffset<EventRecord>("followUpRollMax"), 1451},
        {"Event.responses", fieldOffset<EventRecord>("responses"), 1463},
        {"Event.action", fieldOffset<EventRecord>("action"), 2249},
        {"EventActor.effectValues", fieldOffset<EventActorRecord>("effectValues"), 35},
        {"Award.nomineeTexts", fieldOffset<AwardRecord>("nomineeTexts"), 83},
        {"Award.winner", fieldOffset<AwardRecord>("winner"), 743},
        {"Ceremony.date", fieldOffset<CeremonyRecord>("date"), 141},
        {"Ceremony.attending", fieldOffset<CeremonyRecord>("attending"), 153},
        {"Achievement.id", fieldOffset<AchievementRecord>("id"), 111},
        {"HighScore.gameNumber", fieldOffset<HighScoreRecord>("gameNumber"), 103},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Records, LabelDepartmentsAndLedgersLandWhereTheLayoutSays) {
    LabelRecord l;
    // Each department gets its own grade count and head, so a department written at the wrong
    // stride shows up.
    for (int d = 0; d < 6; ++d) {
        l.departments[d].gradeCounts[0] = static_cast<Byte>(10 + d);
        l.departments[d].headStaffId = static_cast<Integer>(100 + d);
    }
    l.departments[5].reserved8 = 0xAB;
    l.ledgers[2].slots[14] = Currency::fromRaw(0x0102030405060708);
    l.albumChartCounts[15] = 9;
    const auto b = encoded(l);
    // Departments start at 462 and take 9 bytes each, with the first grade count at byte 0 and the
    // head's 16-bit id 6 bytes in; department 5 spans 507 to 515.
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(b[462 + 9 * d], 10 + d) << "department " << d;
        EXPECT_EQ(int16At(b, 462 + 9 * d + 6), 100 + d) << "department " << d;
    }
    EXPECT_EQ(b[515], 0xAB);  // the last department ends at offset 515
    // Ledgers start at 102 and take 120 bytes each, with 8-byte slots: 102 + 2*120 + 14*8 = 454,
    // which holds 0x08, the low byte of the raw value.
    EXPECT_EQ(b[102 + 2 * 120 + 14 * 8], 0x08);  // slot 14 of this year's ledger
    // Album chart counts start at 628 with one byte each, so index 15 is at 643.
    EXPECT_EQ(b[643], 9);
    const auto back = decoded<LabelRecord>(b);
    // The 64-bit raw value comes back whole.
    EXPECT_EQ(back.ledgers[2].slots[14].raw, 0x0102030405060708);
    EXPECT_EQ(back.ledgers[0].slots[14].raw, 0);  // a new label's reserved slot stays 0
    EXPECT_EQ(back.departments[5].headStaffId, 105);
}

TEST(Records, StaffWithoutPendingOfferHoldsZeroLabel) {
    StaffRecord s;
    s.forename = "Odile";
    s.isMale = true;
    s.points[4] = 77;
    const auto b = encoded(s);
    // With no offer set, the label id at the start of pendingOffer, offset 144, encodes as 0.
    EXPECT_EQ(int16At(b, 144), 0);
    // isMale takes two bytes, 75 and 76.
    EXPECT_EQ(b[75], 0xFF);  // true is written as -1
    EXPECT_EQ(b[76], 0xFF);
    // points starts at 165 and element 4 sits 16 bytes in, so each element takes 4 bytes with its
    // low byte first.
    EXPECT_EQ(b[181], 77);
    const auto back = decoded<StaffRecord>(b);
    EXPECT_EQ(back.pendingOffer.labelId, 0);
    // str gives the forename without the fill that pads it to its width.
    EXPECT_EQ(back.forename.str(), "Odile");
}

TEST(Records, SoloBandAndSongsReadBackAsWritten) {
    BandRecord band;
    band.memberCount = 1;
    band.memberIds[0] = 312;
    // kNotSet is a date serial held as a double, and it must come back exactly.
    band.retirementDate = Date(kNotSet);
    const auto back = decoded<BandRecord>(encoded(band));
    EXPECT_EQ(back.memberCount, 1);
    EXPECT_EQ(back.memberIds[0], 312);
    // Member slots beyond the count stay zero.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(back.memberIds[i], 0);
    EXPECT_EQ(back.retirementDate.serial, kNotSet);

    SongRecord song;
    // A negative discId must come back unchanged.
    song.discId = -1;
    song.text1 = "Unknown";
    const auto s = decoded<SongRecord>(encoded(song));
    EXPECT_EQ(s.discId, -1);
    EXPECT_EQ(s.writerId, 0);
    EXPECT_EQ(s.text1.str(), "Unknown");
    // text2 was never set and decodes as blank.
    EXPECT_TRUE(s.text2.blank());

    ArtistRecord a;
    // The picture field is 25 bytes wide, from 164 to 189, so this 42-character name is cut to its
    // first 25.
    a.picture = "a_very_long_picture_name_for_an_artist.jpg";
    const auto ab = encoded(a);
    EXPECT_EQ(decoded<ArtistRecord>(ab).picture.raw(), "a_very_long_picture_name_");
    EXPECT_EQ(ab[189], 0);  // the picture did not run into the event flags
}

TEST(Records, ScheduleDaysEntriesAndNewsKeepUnusedFieldsZero) {
    const auto day = encoded(DaySchedule{});
    // A default day encodes to 4004 zero bytes, the last 4 being its count at 4000.
    EXPECT_EQ(day, std::vector<unsigned char>(4004, 0));

    ScheduleEntry e;
    e.entryType = 9;
    e.date = Date(38204);
    e.bandId = 4;
    const auto eb = encoded(e);
    // Only entryType, date and bandId were set, and everything from byte 11 on must encode as
    // zero.
    for (std::size_t i = 11; i < eb.size(); ++i) EXPECT_EQ(eb[i], 0) << "byte " << i;

    NewsItem n;
    n.headline = std::string(300, 'x');
    n.text = "Short";
    const auto nb = encoded(n);
    // The headline starts at 11 and is 256 bytes wide, so its last byte is 266 and the text begins
    // at 267.
    EXPECT_EQ(nb[11 + 255], 'x');
    EXPECT_EQ(nb[267], 'S');  // the headline stopped at 256 characters
    const auto back = decoded<NewsItem>(nb);
    EXPECT_EQ(back.headline.str().size(), 256u);
    // raw keeps the full 1024-byte width, while str drops the fill.
    EXPECT_EQ(back.text.raw().size(), 1024u);
    EXPECT_EQ(back.text.str(), "Short");
}

TEST(Records, DiscsToursAndSearchesKeepTheirEmptyElements) {
    DiscRecord d;
    // Each release date is set to the not-set serial and must come back exactly.
    for (auto& r : d.releaseDates) r = Date(kNotSet);
    d.trackCount = 3;
    d.songIds = {11, 12, 13};
    const auto db = decoded<DiscRecord>(encoded(d));
    for (auto r : db.releaseDates) EXPECT_EQ(r.serial, kNotSet);
    EXPECT_EQ(db.songIds[2], 13);
    // songIds has 20 slots, and those past the three tracks stay zero.
    for (int i = 3; i < 20; ++i) EXPECT_EQ(db.songIds[i], 0);

    TourRecord t;
    t.gigCount = 6;
    for (int i = 0; i < 6; ++i) t.gigIds[i] = 1000 + i;
    const auto tb = decoded<TourRecord>(encoded(t));
    int zeros = 0;
    for (auto g : tb.gigIds) zeros += g == 0;
    // gigIds has 40 slots: six are set and 34 stay zero.
    EXPECT_EQ(zeros, 34);

    MediaSearchRecord none{};
    // A value-initialised search record is 17 bytes, all zero.
    EXPECT_EQ(encoded(none), std::vector<unsigned char>(17, 0));

    AwardRecord a;
    EXPECT_EQ(decoded<AwardRecord>(encoded(a)).winner, 0);
    a.winner = 1;
    // winner is a single byte at 743.
    EXPECT_EQ(encoded(a)[743], 1);

    CountryRecord c;
    c.name = "Wales";
    c.continent = "E";
    // Short texts come back intact once their fill is dropped.
    const auto cb = decoded<CountryRecord>(encoded(c));
    EXPECT_EQ(cb.continent.str(), "E");
    EXPECT_EQ(cb.name.str(), "Wales");
}
