/*
 * Plays a whole headless game day by day with a passive player who gives every news item its first
 * reply, and checks the working files against the game's rules after each turn. Per-year figures
 * are gathered into a ScenarioYear, checked against limits from the second year on, and reported.
 * MoneyWatch, ChartWatch and IdleLabelWatch keep state from one call to the next, so each must be
 * fed every turn, every Sunday or every year-end in order. Every check that reads a day's schedule
 * puts g.buf.daySchedule back as it found it. A run can save and reload in the middle and save at
 * the end through the save screen's own steps.
 */
#include "game/scenario.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <time.h>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "game/driver.h"
#include "game/newlabel.h"
#include "game/newsreply.h"
#include "game/saveloadscreen.h"
#include "game/turn.h"
#include "industry/rivaloffers.h"
#include "industry/rivalscouting.h"
#include "production/chartrecords.h"
#include "production/charts.h"
#include "production/distributorform.h"
#include "recordstore/clock.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/slotcheck.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/news.h"
#include "recordstore/newstext.h"
#include "recordstore/territories.h"
#include "recordstore/text.h"
#include "talent/contracts.h"

namespace vm {

namespace {

// Day first, then month, then year: 5 March 2027 gives "05/03/2027"; %04d pads a year below 1000
// with zeros.
std::string dateText(Date d) {
    const Ymd y = toYmd(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", y.day, y.month, y.year);
    return buf;
}

// The day number of a date, whatever its time of day.
long dayNumber(Date d) { return static_cast<long>(std::floor(d.serial)); }

// raw holds the amount times 10000, and integer division drops the fraction: a raw of 123456789
// prints "12345", and a raw of -15000 prints "-1".
std::string money(Currency c) { return std::to_string(c.raw / 10000); }

// The label file's records, read once.
std::vector<LabelRecord> readLabels(Game& g) {
    // The vector has one slot per record number, so out[n] is record n and out[0] stays default.
    // The max with 1 keeps at least that one element when the file is empty, and loops starting at
    // 1 then do nothing.
    std::vector<LabelRecord> out(static_cast<std::size_t>(std::max<std::int32_t>(1, nextRecord(g, kLabelFile))));
    // Reads records 1 up to the one before nextRecord; slot 0 is never read.
    for (std::int32_t n = 1; n < nextRecord(g, kLabelFile); ++n) g.store.read(kLabelFile, n, out[static_cast<std::size_t>(n)]);
    return out;
}

// The small labels far from the big markets: the rivals of no parent that
// own no label, whose city lies in Oceania (0) or the Other Territories (1);
// -1 for any other label. Indexed by label record.
std::vector<int> farSmallLabels(Game& g, const std::vector<LabelRecord>& labels) {
    // Marks every label that another label names as its parent. Parent ids of 0, below 0 or beyond
    // the file are ignored.
    std::vector<bool> owner(labels.size(), false);
    for (const LabelRecord& l : labels)
        if (l.parentLabelId > 0 && static_cast<std::size_t>(l.parentLabelId) < owner.size())
            owner[static_cast<std::size_t>(l.parentLabelId)] = true;
    // -1 is the default for every label, including the unused slot 0 and any label left out by the
    // tests below.
    std::vector<int> far(labels.size(), -1);
    CityRecord city;
    CountryRecord country;
    for (std::size_t n = 1; n < labels.size(); ++n) {
        // Leaves out the player's label, any label with a parent, and any label that is itself a
        // parent.
        if (static_cast<Integer>(n) == g.player.labelId || labels[n].parentLabelId != 0 || owner[n]) continue;
        // A label whose city or country record cannot be read stays at -1 rather than stopping the
        // scan.
        if (!g.store.tryRead(kCityFile, labels[n].cityId, city) || !g.store.tryRead(kCountryFile, city.countryId, country))
            continue;
        // Territories are numbered in the order UK, North America, Europe, Oceania, Other
        // Territories, so 3 becomes group 0 and 4 becomes group 1.
        const int t = territoryOfCountry(country.continent.str(), country.name.str());
        if (t == 3 || t == 4) far[n] = t - 3;
    }
    return far;
}

}  // namespace

// ---- the passive player ----

int answerAsPassivePlayer(Game& g) {
    // Answers until firstUnansweredNews returns 0. The found item is taken from g.buf.news, and
    // the count returned includes repeated replies to the same item but not the items marked
    // answered by force.
    int answered = 0;
    // last and repeats spot the same record coming back in a row. The first sight sets repeats to
    // 0, and the next four sights raise it to 1, 2, 3 and 4. At 4 the item is marked answered
    // without a reply, so it gets four replies in all.
    Long last = 0;
    int repeats = 0;
    while (const Long record = firstUnansweredNews(g)) {
        // An answer that could not be carried out leaves its item open; after
        // a few tries it is given up, as a player would go on.
        if (record == last && ++repeats > 3) {
            // The item is marked answered by hand so the loop can move on. answered is not counted
            // and last stays, so a different record next resets repeats.
            g.store.read(kNewsFile, record, g.buf.news);
            g.buf.news.answered = true;
            g.store.write(kNewsFile, record, g.buf.news);
            continue;
        }
        if (record != last) repeats = 0;
        last = record;
        // A copy is taken because replyPrimary may overwrite the shared news buffer before the
        // checks below.
        const NewsItem item = g.buf.news;
        ScheduleEntry entry;
        // The schedule entry is read before the reply, so the tests below see it as it stood when
        // the item was found. An item with no reference, or whose entry cannot be read, leads to
        // no follow-up.
        const bool hasEntry = item.refId > 0 && g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(item.refId), entry);
        const ReplyResult r = replyPrimary(g, record);
        // The two follow-ups are chosen by the notice's entry type and the screen the reply leads
        // to. For a distributor request the loaded form is confirmed as it stands; for an ending
        // option, decideOption is called with true.
        if (hasEntry && item.category == kNewsNotice && entry.entryType == kDistributorRequired &&
            r.next.screen == ScreenId::frmChooseDistributor) {
            confirmDistributors(g, loadDistributorForm(g));
        } else if (hasEntry && item.category == kNewsNotice && entry.entryType == kOptionEnds &&
                   r.next.screen == ScreenId::frmBandOptionDecision) {
            decideOption(g, item.refId, true);
        }
        ++answered;
    }
    return answered;
}

// ---- money ----

Currency ledgerNet(const std::array<Currency, 15>& slots) {
    // Slots 0 to 5 are added and slots 6 to 13 subtracted; slot 14 is left out. With sales 500 in
    // slot 0 and wages 200 in slot 6, the net is 300.
    Currency net;
    for (std::size_t k = 0; k <= 5; ++k) net.raw += slots[k].raw;
    for (std::size_t k = 6; k <= 13; ++k) net.raw -= slots[k].raw;
    return net;
}

// Snapshots each label's cash and the net of its This Month ledger; afterTurn measures the next
// turn from these.
void MoneyWatch::start(Game& g) {
    const auto labels = readLabels(g);
    books_.assign(labels.size(), {});
    for (std::size_t n = 1; n < labels.size(); ++n)
        books_[n] = {labels[n].cash, ledgerNet(labels[n].ledgers[kLedgerThisMonth].slots)};
}

// Returns one line for each label whose cash moved by a different amount than its ledgers booked
// over the turn.
std::vector<std::string> MoneyWatch::afterTurn(Game& g, bool monthRolled) {
    std::vector<std::string> out;
    const auto labels = readLabels(g);
    for (std::size_t n = 1; n < labels.size(); ++n) {
        const LabelRecord& l = labels[n];
        const Currency thisMonth = ledgerNet(l.ledgers[kLedgerThisMonth].slots);
        // A label created during the turn has no snapshot yet, so it is not checked until the next
        // turn.
        if (n < books_.size()) {
            // Booked this turn: after a roll, what Last Month gained over the
            // old This Month (before the roll) and all of the new This Month.
            std::int64_t booked = thisMonth.raw - books_[n].thisMonth.raw;
            // Without a roll: snapshot cash 1000 and net 300, then cash 1150 and net 450 gives 150
            // booked and 150 moved, so nothing is reported. With a roll: the old 300 became Last
            // Month, which ends at 320, and the new This Month holds 40, so 320 - 300 + 40 = 60 is
            // booked.
            if (monthRolled)
                booked = ledgerNet(l.ledgers[kLedgerLastMonth].slots).raw - books_[n].thisMonth.raw + thisMonth.raw;
            const std::int64_t moved = l.cash.raw - books_[n].cash.raw;
            if (moved != booked)
                out.push_back("money: label " + std::to_string(n) + " (" + shownText(l.name) + ") cash moved by " +
                              money(Currency::fromRaw(moved)) + " but its ledgers booked " + money(Currency::fromRaw(booked)) + " on " +
                              dateText(g.gameDate));
        }
    }
    // The snapshot is taken again, new labels included, so each turn is measured on its own.
    books_.assign(labels.size(), {});
    for (std::size_t n = 1; n < labels.size(); ++n)
        books_[n] = {labels[n].cash, ledgerNet(labels[n].ledgers[kLedgerThisMonth].slots)};
    return out;
}

// ---- charts ----

std::vector<std::string> checkCharts(Game& g) {
    // Chart c holds discs of type c / 5 for territory c % 5. It must hold at least chartSize
    // entries, each naming a readable disc of the right type, with weekly sales never rising down
    // the chart.
    std::vector<std::string> out;
    // The chart file open on entry is opened again at the end. A value below 0 means none was
    // open, and then all are left closed.
    const int wasOpen = openChartNumber(g);
    for (int c = 0; c < 10; ++c) {
        openChartFile(g, c);
        const std::int32_t entries = nextRecord(g, kChartFile) - 1;
        const std::string name = "chart " + std::to_string(c);
        if (entries < chartSize(c))
            out.push_back("charts: " + name + " holds " + std::to_string(entries) + " entries, short of its " +
                          std::to_string(chartSize(c)));
        // Starting at the largest value means the first entry can never be out of order.
        Long previous = std::numeric_limits<Long>::max();
        const std::size_t t = static_cast<std::size_t>(c % 5);
        for (std::int32_t n = 1; n <= entries; ++n) {
            ChartEntryRecord e;
            g.store.read(kChartFile, n, e);
            DiscRecord d;
            if (e.discId < 1 || !g.store.tryRead(kDiscFile, e.discId, d)) {
                out.push_back("charts: " + name + " position " + std::to_string(n) + " names no disc (" +
                              std::to_string(e.discId) + ")");
                // A bad entry leaves previous at the last good disc, so order is checked across
                // the gap.
                continue;
            }
            if (d.discType != c / 5)
                out.push_back("charts: " + name + " position " + std::to_string(n) + " holds a disc of the other kind");
            if (d.weeklySales[t] > previous)
                out.push_back("charts: " + name + " is out of order at position " + std::to_string(n) + " (" +
                              std::to_string(d.weeklySales[t]) + " after " + std::to_string(previous) + ")");
            previous = d.weeklySales[t];
        }
        closeChartFile(g);
    }
    if (wasOpen >= 0) openChartFile(g, wasOpen);
    return out;
}

// ---- schedule ----

std::vector<std::string> checkScheduleDays(Game& g, Date from, Date to, int* fullest) {
    // Walks each day from the start of from up to and including to's day, whatever to's time of
    // day. A count above DaySchedule::kSlots or below 0 is reported. The largest count, even a bad
    // one, goes to *fullest when a pointer is given.
    std::vector<std::string> out;
    int most = 0;
    // readDaySchedule fills the shared buffer, so its contents are kept and put back at the end.
    const DaySchedule keep = g.buf.daySchedule;
    for (Date d = dateOnly(from); dayNumber(d) <= dayNumber(to); d = addDays(d, 1)) {
        readDaySchedule(g, d);
        const int stored = g.buf.daySchedule.count;
        most = std::max(most, stored);
        if (stored > DaySchedule::kSlots || stored < 0)
            out.push_back("schedule: " + dateText(d) + " lists " + std::to_string(stored) + " entries");
    }
    g.buf.daySchedule = keep;
    if (fullest) *fullest = most;
    return out;
}

// ---- bills ----

std::vector<std::string> checkBillsOfDay(Game& g, Date day) {
    // The day's list is copied and the shared buffer put back at once, so the loop below works
    // only from the copy.
    std::vector<std::string> out;
    const DaySchedule keep = g.buf.daySchedule;
    readDaySchedule(g, day);
    const DaySchedule list = g.buf.daySchedule;
    g.buf.daySchedule = keep;
    std::map<Integer, Long> playsAt;  // band -> the first gig whose bill it stands on
    ScheduleEntry e;
    GigRecord gig;
    TourRecord tour;
    BandRecord band;
    // Reuses the band buffer, so a call changes band. Each check below reads band again before
    // using it.
    const auto name = [&](Integer n) {
        return "band " + std::to_string(n) + (g.store.tryRead(kBandFile, n, band) ? " (" + shownText(band.name) + ")" : "");
    };
    for (int i = 0; i < dayEntryCount(list); ++i) {
        const Long no = list.entryIds[static_cast<std::size_t>(i)];
        // Only readable gig-day entries count. An id below 1 or an unreadable entry is skipped.
        if (no < 1 || !g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(no), e) || e.entryType != kGigDay) continue;
        // A gig with an empty first place on its bill has no acts to check.
        if (!g.store.tryRead(kGigFile, static_cast<std::int32_t>(e.refId), gig) || gig.bandIds[0] == 0) continue;
        // Only gigs of a festival or of a tour with a headliner are checked.
        if (!g.store.tryRead(kTourFile, gig.tourId, tour) || (tour.festivalId == 0 && tour.headlineBandId == 0)) continue;
        // The gig of a retired band's own entry is left out, so only bills a living act's entry
        // leads to are checked.
        if (e.bandId > 0 && g.store.tryRead(kBandFile, e.bandId, band) && band.retired) continue;
        const std::string where = " on " + dateText(day);
        // The bill ends at its first empty place or at the array's end.
        for (std::size_t k = 0; k < gig.bandIds.size() && gig.bandIds[k] != 0; ++k) {
            const Integer act = gig.bandIds[k];
            if (g.store.tryRead(kBandFile, act, band) && band.retired)
                out.push_back("bills: retired " + name(act) + " stands on the bill of gig " + std::to_string(gig.id) + where);
            // The first gig seen for an act is kept. Any later gig of the same day naming that act
            // is reported against it.
            const auto [at, first] = playsAt.emplace(act, gig.id);
            if (!first)
                out.push_back("bills: " + name(act) + " stands on the bills of gigs " + std::to_string(at->second) +
                              " and " + std::to_string(gig.id) + where);
        }
    }
    return out;
}

std::vector<std::string> checkToursWithoutHeadliner(Game& g, Date day) {
    // The field offsets are worked out once. Each record is then read a field at a time, not
    // whole.
    static const long kGigCountAt = fieldOffset<TourRecord>("gigCount"), kGigIdsAt = fieldOffset<TourRecord>("gigIds"),
                      kHeadlinerAt = fieldOffset<TourRecord>("headlineBandId"),
                      kFestivalAt = fieldOffset<TourRecord>("festivalId"), kDateAt = fieldOffset<GigRecord>("date"),
                      kBillAt = fieldOffset<GigRecord>("bandIds"), kRetiredAt = fieldOffset<BandRecord>("retired");
    std::vector<std::string> out;
    const RecordFile& tours = g.store.file(kTourFile);
    const RecordFile& gigs = g.store.file(kGigFile);
    const RecordFile& bands = g.store.file(kBandFile);
    const long from = dayNumber(day);
    // The k-th gig id sits k Longs past the start of the gigIds field.
    const auto gigId = [&](std::int32_t t, int k) {
        return tours.readField<Long>(t, kGigIdsAt + static_cast<long>(sizeof(Long)) * k);
    };
    for (std::int32_t t = 1; t < tours.nextRecord(); ++t) {
        // The stored gig count is capped at TourRecord::kMaxGigs, so a larger value cannot read
        // past the array.
        const int count = std::min<int>(tours.readField<Byte>(t, kGigCountAt), TourRecord::kMaxGigs);
        // The last listed gig's date is taken as the tour's end. A tour with no gigs, or one ended
        // before day, is skipped.
        if (count == 0 || dayNumber(gigs.readField<Date>(gigId(t, count - 1), kDateAt)) < from) continue;
        if (tours.readField<Integer>(t, kFestivalAt) != 0) continue;
        const Integer head = tours.readField<Integer>(t, kHeadlinerAt);
        // Tours with a headliner that is not retired are fine. What remains is a headliner of 0 or
        // a retired one, and every act on their gigs from day on is reported.
        if (head > 0 && !bands.readField<Boolean16>(head, kRetiredAt)) continue;
        for (int k = 0; k < count; ++k) {
            const Long gig = gigId(t, k);
            const Date date = gigs.readField<Date>(gig, kDateAt);
            if (dayNumber(date) < from) continue;
            const auto bill = gigs.readField<std::array<Integer, GigRecord::kMaxActs>>(gig, kBillAt);
            for (const Integer act : bill)
                if (act != 0)
                    out.push_back("bills: band " + std::to_string(act) + " is held on the bill of gig " +
                                  std::to_string(gig) + " on " + dateText(date) + " of tour " + std::to_string(t) +
                                  (head == 0 ? ", which has no headliner" : ", whose headliner has retired"));
        }
    }
    return out;
}

// ---- acts ----

std::vector<std::string> checkActs(Game& g) {
    // Checks the record counts against the id range, each band's label and members against the
    // artists' back-references, and each disc's band and label.
    std::vector<std::string> out;
    const std::int32_t artists = nextRecord(g, kArtistFile) - 1;
    const std::int32_t bands = nextRecord(g, kBandFile) - 1;
    const std::int32_t labels = nextRecord(g, kLabelFile) - 1;
    // 32767 is the largest signed 16-bit value. A file with more records than that is reported.
    const auto idRange = [&](const char* file, std::int32_t count, std::int32_t limit) {
        if (count > limit)
            out.push_back(std::string("records: ") + file + " holds " + std::to_string(count) +
                          " records, past the range of its ids");
    };
    idRange("artist", artists, 32767);
    idRange("band", bands, 32767);
    idRange("disc", nextRecord(g, kDiscFile) - 1, 32767);
    idRange("staff", nextRecord(g, kStaffFile) - 1, 32767);
    idRange("tour", nextRecord(g, kTourFile) - 1, 32767);

    // All artists are read once, indexed by record, so each member lookup below needs no file
    // read.
    std::vector<ArtistRecord> a(static_cast<std::size_t>(artists + 1));
    for (std::int32_t n = 1; n <= artists; ++n) g.store.read(kArtistFile, n, a[static_cast<std::size_t>(n)]);
    // The first band to list each artist, 0 for none yet. A second band listing the same artist is
    // reported.
    std::vector<Integer> listedBy(a.size(), 0);
    BandRecord b;
    for (std::int32_t n = 1; n <= bands; ++n) {
        g.store.read(kBandFile, n, b);
        // Retired bands are not checked at all, not even for their label or members.
        if (b.retired) continue;
        const std::string band = "band " + std::to_string(n) + " (" + shownText(b.name) + ")";
        // A label of 0 passes as unsigned. Only ids below 0 or beyond the label file are reported.
        if (b.labelId < 0 || b.labelId > labels) out.push_back("records: " + band + " names no label " + std::to_string(b.labelId));
        int members = 0;
        // A 0 is an empty place and is neither counted nor checked.
        for (Integer m : b.memberIds) {
            if (m == 0) continue;
            ++members;
            if (m < 0 || m > artists) {
                out.push_back("records: " + band + " lists no artist " + std::to_string(m));
                continue;
            }
            const ArtistRecord& r = a[static_cast<std::size_t>(m)];
            // The band lists the artist, so the artist must name this band back.
            if (r.bandId != n)
                out.push_back("records: " + band + " lists artist " + std::to_string(m) + ", who names band " +
                              std::to_string(r.bandId));
            if (Integer& other = listedBy[static_cast<std::size_t>(m)]; other != 0)
                out.push_back("records: artist " + std::to_string(m) + " is listed by bands " + std::to_string(other) +
                              " and " + std::to_string(n));
            else
                other = static_cast<Integer>(n);
        }
        if (members == 0) out.push_back("records: " + band + " has no members");
    }
    DiscRecord d;
    // Band and label ids of 0 pass on discs too.
    for (std::int32_t n = 1; n < nextRecord(g, kDiscFile); ++n) {
        g.store.read(kDiscFile, n, d);
        if (d.bandId < 0 || d.bandId > bands)
            out.push_back("records: disc " + std::to_string(n) + " names no band " + std::to_string(d.bandId));
        if (d.labelId < 0 || d.labelId > labels)
            out.push_back("records: disc " + std::to_string(n) + " names no label " + std::to_string(d.labelId));
    }
    return out;
}

// Checks after each turn that no artist stands in two non-retired line-ups. Only the three fields
// needed are read.
std::vector<std::string> checkLineUps(Game& g) {
    static const long retiredAt = fieldOffset<BandRecord>("retired"), countAt = fieldOffset<BandRecord>("memberCount"),
                      membersAt = fieldOffset<BandRecord>("memberIds");
    std::vector<std::string> out;
    const RecordFile& bands = g.store.file(kBandFile);
    std::map<Integer, std::int32_t> listedBy;
    for (std::int32_t n = 1; n < bands.nextRecord(); ++n) {
        if (bands.readField<Boolean16>(n, retiredAt)) continue;
        // Only the first memberCount places are read, capped at BandRecord::kMaxMembers; places of
        // 0 or below are skipped.
        const int count = std::min<int>(bands.readField<Byte>(n, countAt), BandRecord::kMaxMembers);
        const auto members = bands.readField<std::array<Integer, BandRecord::kMaxMembers>>(n, membersAt);
        for (int k = 0; k < count; ++k) {
            const Integer m = members[static_cast<std::size_t>(k)];
            if (m <= 0) continue;
            const auto [at, fresh] = listedBy.emplace(m, n);
            if (!fresh)
                out.push_back("records: artist " + std::to_string(m) + " is listed by bands " + std::to_string(at->second) +
                              " and " + std::to_string(n));
        }
    }
    return out;
}

// playScenario passes the first record not yet checked, so each item is checked once. A from below
// 1 starts at record 1.
std::vector<std::string> checkNewsTexts(Game& g, std::int32_t from) {
    std::vector<std::string> out;
    NewsItem item;
    for (std::int32_t n = std::max(from, 1); n < nextRecord(g, kNewsFile); ++n) {
        g.store.read(kNewsFile, n, item);
        // The headline and the body are each checked, so one item can give two lines.
        for (const std::string& text : {item.headline.str(), item.text.str()})
            if (const std::string fault = newsTextFault(text); !fault.empty())
                out.push_back("news: item " + std::to_string(n) + " (" + item.headline.str() + "): " + fault);
    }
    return out;
}

// ---- rival labels ----

std::vector<std::string> checkRivalRosters(Game& g, int* above) {
    // Counts each label's non-retired bands and reports every rival holding more than its level
    // allows. A label at level 3 holding 4 bands is reported, one holding 3 is not.
    std::vector<std::string> out;
    const auto labels = readLabels(g);
    std::vector<int> held(labels.size(), 0);
    const RecordFile& bands = g.store.file(kBandFile);
    static const long kLabelAt = fieldOffset<BandRecord>("labelId");
    static const long kRetiredAt = fieldOffset<BandRecord>("retired");
    for (std::int32_t n = 1; n < bands.nextRecord(); ++n) {
        const Integer label = bands.readField<Integer>(n, kLabelAt);
        // Band label ids of 0, below 0 or beyond the label file are not counted.
        if (label > 0 && static_cast<std::size_t>(label) < held.size() && bands.readField<Integer>(n, kRetiredAt) == 0)
            ++held[static_cast<std::size_t>(label)];
    }
    int count = 0;
    for (std::size_t n = 1; n < labels.size(); ++n) {
        if (static_cast<Integer>(n) == g.player.labelId || held[n] <= labels[n].level) continue;
        ++count;
        out.push_back("rivals: label " + std::to_string(n) + " (" + shownText(labels[n].name) + ") holds " +
                      std::to_string(held[n]) + " bands, above its level of " + std::to_string(labels[n].level) +
                      ", on " + dateText(g.gameDate));
    }
    // The count of labels above level goes to *above even when nothing is being checked;
    // playScenario keeps its yearly highest.
    if (above) *above = count;
    return out;
}

// madeFrom is the first offer record of the day's rival approaches. Only labels that made an offer
// then are checked against their live offers' total.
std::vector<std::string> checkRivalOffers(Game& g, std::int32_t madeFrom) {
    std::vector<std::string> out;
    // The labels that made the live offers from record madeFrom on.
    std::set<Integer> offering;
    ContractOffer o;
    for (std::int32_t r = std::max<std::int32_t>(madeFrom, 1); r < nextRecord(g, kOfferFile); ++r) {
        g.store.read(kOfferFile, r, o);
        // An offer whose band id is 0 or below does not mark its label.
        if (o.bandId > 0) offering.insert(o.labelId);
    }
    for (const auto& [label, on] : liveOffersByLabel(g)) {
        // Reads the label into the shared g.buf.label, so that buffer holds the last label checked
        // afterwards.
        if (label == g.player.labelId || !offering.contains(label) || !g.store.tryRead(kLabelFile, label, g.buf.label))
            continue;
        const LabelRecord& l = g.buf.label;
        // A label is reported when cash less half its live advances is at or below its reserve.
        // With cash 100,000, reserve 40,000 and half advances of 60,000, 40,000 is not above
        // 40,000, so it is reported.
        if (l.cash - on.halfAdvances > l.cashReserve) continue;
        out.push_back("rivals: label " + std::to_string(label) + " (" + shownText(l.name) + ") has " +
                      std::to_string(on.offers) + " offers out whose half advances come to " + money(on.halfAdvances) +
                      ", with " + money(l.cash - l.cashReserve) + " above its reserve, on " + dateText(g.gameDate));
    }
    return out;
}

namespace {

// Whether a year's figures are held to the limits of the first ten years
// (a year of no known game year is).
bool inFirstTenYears(const ScenarioYear& y) { return y.gameYear <= kLastYearOfFirstTen; }

}  // namespace

// Turns one year's figures into a line for each limit missed. The upper cash median and the far
// labels' home share apply only in the first ten years.
std::vector<std::string> checkRivalYear(const ScenarioYear& y) {
    std::vector<std::string> out;
    const std::string year = "rivals: year " + std::to_string(y.year) + ": ";
    const auto pounds = [](double v) { return std::to_string(std::lround(v)); };
    const bool firstTen = inFirstTenYears(y);
    if (y.rivalCashMedian < kLeastRivalCashMedian)
        out.push_back(year + "the rival labels' median cash is " + pounds(y.rivalCashMedian) + ", below " +
                      pounds(kLeastRivalCashMedian));
    if (firstTen && y.rivalCashMedian > kMostRivalCashMedian)
        out.push_back(year + "the rival labels' median cash is " + pounds(y.rivalCashMedian) + ", above " +
                      pounds(kMostRivalCashMedian));
    if (y.rivalsBelowZero > kMostRivalsBelowZero)
        out.push_back(year + std::to_string(y.rivalsBelowZero) + " rival labels are below zero, more than " +
                      std::to_string(kMostRivalsBelowZero));
    if (y.signedBands < kLeastSignedBands)
        out.push_back(year + "only " + std::to_string(y.signedBands) + " bands are signed, fewer than " +
                      std::to_string(kLeastSignedBands));
    if (y.signedMeanFame > kMostSignedMeanFame) {
        char fame[64];
        std::snprintf(fame, sizeof fame, "%.2f, above %.2f", y.signedMeanFame, kMostSignedMeanFame);
        out.push_back(year + "the signed bands' mean world fame is " + fame);
    }
    // The share is tested by multiplying rather than dividing. With no far albums so far, 0 < 0
    // fails and nothing is reported.
    if (firstTen && y.farAlbumsAtHomeSoFar < kLeastFarHomeShare * y.farAlbumsSoFar)
        out.push_back(year + "the small labels of Oceania and the Other Territories have brought out " +
                      std::to_string(y.farAlbumsAtHomeSoFar) + " of their " + std::to_string(y.farAlbumsSoFar) +
                      " albums at home, fewer than " + std::to_string(std::lround(kLeastFarHomeShare * 100)) + "%");
    // Reported when a label was idle on more than half the anniversaries: 3 of 5 is reported
    // because 6 > 5, while 2 of 4 is not because 4 > 4 fails.
    if (2 * y.mostIdleAnniversaries > y.anniversaries)
        out.push_back(year + y.mostIdleLabel + " spent " + std::to_string(y.mostIdleAnniversaries) + " of its " +
                      std::to_string(y.anniversaries) + " anniversaries with no band and none it could sign");
    return out;
}

namespace {

// "chart 3 (Oceania albums)": a chart by its number and its name.
std::string chartText(int chart) {
    // Named in territory order, indexed by chart % 5. Chart 3 gives "chart 3 (Oceania albums)" and
    // chart 7 gives "chart 7 (Europe singles)".
    static constexpr std::array<const char*, 5> kTerritories = {"UK", "North America", "Europe", "Oceania",
                                                                "Other Territories"};
    // A number outside 0 to 9, such as the -1 of a chart never set, is given without a name.
    if (chart < 0 || chart > 9) return "chart " + std::to_string(chart);
    return "chart " + std::to_string(chart) + " (" + kTerritories[static_cast<std::size_t>(chart % 5)] +
           (chart < 5 ? " albums)" : " singles)");
}

}  // namespace

// The far charts' old number ones and few new entries count only in the first ten years. A fewest
// value of -1 means no quarter ended and is skipped.
std::vector<std::string> checkChartYear(const ScenarioYear& y) {
    std::vector<std::string> out;
    const std::string year = "charts: year " + std::to_string(y.year) + ": ";
    const auto oldNumberOne = [&](int chart, int weeks) {
        out.push_back(year + "the number one of " + chartText(chart) + " was released " + std::to_string(weeks) +
                      " weeks before, more than " + std::to_string(kOldestNumberOneWeeks));
    };
    if (y.oldestNumberOneWeeks > kOldestNumberOneWeeks) oldNumberOne(y.oldestNumberOneChart, y.oldestNumberOneWeeks);
    if (inFirstTenYears(y) && y.oldestFarNumberOneWeeks > kOldestNumberOneWeeks)
        oldNumberOne(y.oldestFarNumberOneChart, y.oldestFarNumberOneWeeks);
    const auto fewNew = [&](int chart, int entries) {
        out.push_back(year + chartText(chart) + " had only " + std::to_string(entries) +
                      (entries == 1 ? " new entry" : " new entries") + " in a quarter, fewer than " +
                      std::to_string(kLeastNewChartEntries));
    };
    if (y.fewestNewChartEntries >= 0 && y.fewestNewChartEntries < kLeastNewChartEntries)
        fewNew(y.fewestNewChart, y.fewestNewChartEntries);
    if (inFirstTenYears(y) && y.fewestFarNewChartEntries >= 0 && y.fewestFarNewChartEntries < kLeastNewChartEntries)
        fewNew(y.fewestFarNewChart, y.fewestFarNewChartEntries);
    return out;
}

// ---- the far labels and the idle ones ----

void countFarLabelAlbums(Game& g, Date from, Date to, ScenarioYear& y) {
    // Counts the albums of the far small labels first released in from up to but not including to,
    // and those of them also released in the label's own territory.
    const auto labels = readLabels(g);
    const std::vector<int> far = farSmallLabels(g, labels);
    DiscRecord d;
    for (std::int32_t n = 1; n < nextRecord(g, kDiscFile); ++n) {
        g.store.read(kDiscFile, n, d);
        // Only albums (disc type 0) of a label id inside the table are counted.
        if (d.discType != 0 || d.labelId < 1 || static_cast<std::size_t>(d.labelId) >= far.size()) continue;
        const int group = far[static_cast<std::size_t>(d.labelId)];
        if (group < 0) continue;
        // first is the earliest release date set in any territory. A disc with none stays at the
        // largest long and falls outside the range below.
        long first = std::numeric_limits<long>::max();
        for (const Date& r : d.releaseDates)
            if (isDateSet(r)) first = std::min(first, dayNumber(r));
        if (first < dayNumber(from) || first >= dayNumber(to)) continue;
        const std::size_t k = static_cast<std::size_t>(group);
        ++y.farAlbums[k];
        // Group 0 (Oceania) looks at release territory 3 and group 1 (Other Territories) at
        // territory 4.
        if (isDateSet(d.releaseDates[static_cast<std::size_t>(group + 3)])) ++y.farAlbumsAtHome[k];
    }
}

// Called once a year. idle_ keeps each label's count of idle anniversaries over the whole run and
// grows as labels are added.
void IdleLabelWatch::anniversary(Game& g, ScenarioYear& y) {
    const auto labels = readLabels(g);
    idle_.resize(labels.size(), 0);
    ++anniversaries_;
    std::vector<bool> holds(labels.size(), false);
    BandRecord b;
    for (std::int32_t r = 1; r < nextRecord(g, kBandFile); ++r) {
        g.store.read(kBandFile, r, b);
        // A label holds a band when any non-retired band names it. Ids of 0 or beyond the table
        // are ignored.
        if (!b.retired && b.labelId > 0 && static_cast<std::size_t>(b.labelId) < holds.size())
            holds[static_cast<std::size_t>(b.labelId)] = true;
    }
    const std::vector<ScoutedBand> candidates = unsignedBands(g);
    y.anniversaries = anniversaries_;
    for (std::size_t n = 1; n < labels.size(); ++n) {
        // The player's label and any rival holding a band are not idle.
        if (static_cast<Integer>(n) == g.player.labelId || holds[n]) continue;
        // A rival is idle only if none of the unsigned bands could interest it.
        const bool any = std::any_of(candidates.begin(), candidates.end(),
                                     [&](const ScoutedBand& c) { return bandCanInterestLabel(g, labels[n], c); });
        if (any) continue;
        ++y.idleLabels;
        ++idle_[n];
    }
    // The label idle the most times so far, over all earlier years too. A tie keeps the lower
    // record number.
    for (std::size_t n = 1; n < labels.size(); ++n)
        if (idle_[n] > y.mostIdleAnniversaries) {
            y.mostIdleAnniversaries = idle_[n];
            y.mostIdleLabel = shownText(labels[n].name);
        }
}

// ---- the whole game ----

std::string ScenarioYear::summary() const {
    // One line per year. Turn times are given in milliseconds, and the rival books follow only
    // when a slot moved.
    std::ostringstream s;
    s << "year " << year << ": " << seconds << " s, slowest turn " << slowestTurnSeconds * 1000 << " ms on "
      << dateText(slowestTurnDate) << " (" << slowestTurnRan << "), most CPU " << mostCpuTurnSeconds * 1000 << " ms on " << dateText(mostCpuTurnDate) << "; bands " << activeBands << " active, " << signedBands << " signed, " << newBands
      << " new, " << retiredBands << " retired; artists +" << newArtists << "; rival signings " << rivalSignings
      << "; released " << albumsReleased << " albums, " << singlesReleased << " singles; gigs " << gigs
      << ", festival bookings " << festivalEditions << ", ceremonies " << ceremonies << ", event stages "
      << eventStages << "; UK copies a week " << ukWeeklySales << "; fullest day " << fullestDay
      << "; most giving up on a 20th " << mostGivingUpOnA20th << "; fewest new chart entries a quarter "
      << fewestNewChartEntries << " (chart " << fewestNewChart << "), in Oceania and the Other Territories "
      << fewestFarNewChartEntries << " (chart " << fewestFarNewChart << "), fewest UK number ones a quarter "
      << fewestUkNumberOnes << ", oldest number one " << oldestNumberOneWeeks << " weeks (chart " << oldestNumberOneChart
      << "), in Oceania and the Other Territories " << oldestFarNumberOneWeeks << " weeks (chart "
      << oldestFarNumberOneChart << "), oldest top-40 disc " << oldestTop40Weeks << " weeks (chart " << oldestTop40Chart << "), least UK album #40 sales " << leastUkAlbum40Sales << "; signed bands' mean fame "
      << signedMeanFame << " (" << signedFamous << " at 90+); rival cash median " << rivalCashMedian << ", "
      << rivalsBelowZero << " of " << rivalLabels << " below zero, " << rivalsAboveLevel
      << " above their level; far small labels' albums at home " << farAlbumsAtHome[0] << " of " << farAlbums[0]
      << " (Oceania), " << farAlbumsAtHome[1] << " of " << farAlbums[1] << " (Other Territories), "
      << farAlbumsAtHomeSoFar << " of " << farAlbumsSoFar << " so far; " << idleLabels
      << " rivals with no band and none to sign, most such anniversaries " << mostIdleAnniversaries << " of "
      << anniversaries << (mostIdleLabel.empty() ? "" : " (" + mostIdleLabel + ")") << "; working files " << folderMiB
      << " MiB";
    // Where the rivals' money went, in millions, the slots that moved any.
    static constexpr std::array<const char*, 15> kSlots = {
        "unshown", "sales", "interest", "businesses", "recouped", "other income", "wages", "advances",
        "production", "manufacture", "studios", "upkeep", "royalties", "other costs", "slot 14"};
    // Each slot of the rivals' monthly ledgers summed over the year, in millions with one decimal.
    // A sales total of 2,500,000 shows as "sales +2.5". Slots 0 to 5 are marked + and the rest -.
    std::ostringstream books;
    books.setf(std::ios::fixed);
    books.precision(1);
    // tellp() is 0 until something is written, so only the first slot written gets no comma.
    for (std::size_t k = 0; k < rivalBooks.size(); ++k)
        if (rivalBooks[k] != 0) books << (books.tellp() > 0 ? ", " : "") << kSlots[k] << (k < 6 ? " +" : " -") << rivalBooks[k] / 1e6;
    if (books.tellp() > 0) s << "; rival books (M): " << books.str();
    return s.str();
}

namespace {

// The label of the highest level; a tie keeps the lower record. It returns 0 when no label has a
// level above 0.
Integer largestLabelOf(Game& g) {
    Integer largest = 0;
    Byte level = 0;
    LabelRecord l;
    for (std::int32_t n = 1; n < nextRecord(g, kLabelFile); ++n) {
        g.store.read(kLabelFile, n, l);
        if (l.level > level) {
            level = l.level;
            largest = static_cast<Integer>(n);
        }
    }
    return largest;
}

// Tallies the entries listed for the game date, before they run; gives them
// in a few words ("8 x3, 15 x1"), by type.
std::string tallyToday(Game& g, ScenarioYear& y) {
    // today is an ordered map, so the words come out by type number, as "type 8 x3, type 15 x1".
    std::map<int, int> today;
    const DaySchedule keep = g.buf.daySchedule;
    readDaySchedule(g, g.gameDate);
    const DaySchedule day = g.buf.daySchedule;
    const int n = dayEntryCount(day);
    ScheduleEntry e;
    for (int i = 0; i < n; ++i) {
        const Long no = day.entryIds[static_cast<std::size_t>(i)];
        if (no < 1 || !g.store.tryRead(kScheduleFile, static_cast<std::int32_t>(no), e)) continue;
        // The year's tally is keyed by the type written as a string.
        ++y.entryTypes[std::to_string(e.entryType)];
        ++today[e.entryType];
        switch (e.entryType) {
            case kSigningCompletes:
                // Only signings by rival labels are counted.
                if (e.labelId != g.player.labelId) ++y.rivalSignings;
                break;
            case kReleaseDay: {
                DiscRecord d;
                // Disc type 0 is an album and any other a single. An unreadable disc is not
                // counted.
                if (g.store.tryRead(kDiscFile, e.discId, d)) ++(d.discType == 0 ? y.albumsReleased : y.singlesReleased);
                break;
            }
            case kGigDay: ++y.gigs; break;
            case kFestivalBooking: ++y.festivalEditions; break;
            case kAwardCeremony: ++y.ceremonies; break;
            case kWorldEventStage: ++y.eventStages; break;
            case kBandRetires: ++y.retiredBands; break;
            default: break;
        }
    }
    g.buf.daySchedule = keep;
    std::string words;
    for (const auto& [type, count] : today)
        words += (words.empty() ? "" : ", ") + std::string("type ") + std::to_string(type) + " x" + std::to_string(count);
    return words.empty() ? "no entries" : words;
}

// Called at the year's end: counts the non-retired bands and those of them naming any label.
void countBands(Game& g, ScenarioYear& y) {
    BandRecord b;
    for (std::int32_t n = 1; n < nextRecord(g, kBandFile); ++n) {
        g.store.read(kBandFile, n, b);
        if (b.retired) continue;
        ++y.activeBands;
        if (b.labelId != 0) ++y.signedBands;
    }
}

// The charts' health after a Sunday's run: new entries, number ones and
// their age, the oldest top-40 disc and the UK album chart's 40th place.
struct ChartWatch {
    // Each chart's new entries in the current quarter, indexed by chart number.
    std::array<int, 10> newEntries{};
    // The distinct discs at number one in the UK album chart (0) and the UK singles chart (1) this
    // quarter.
    std::array<std::set<Integer>, 2> ukNumberOnes;
    int sundays = 0;

    // Must run after each Sunday's charts. Every thirteenth call closes a quarter and starts a
    // fresh one.
    void sunday(Game& g, ScenarioYear& y) {
        const int wasOpen = openChartNumber(g);
        for (int c = 0; c < 10; ++c) {
            openChartFile(g, c);
            const std::size_t t = static_cast<std::size_t>(c % 5);
            // Records past chartSize are not looked at.
            const std::int32_t entries = std::min<std::int32_t>(nextRecord(g, kChartFile) - 1, chartSize(c));
            for (std::int32_t n = 1; n <= entries; ++n) {
                ChartEntryRecord e;
                g.store.read(kChartFile, n, e);
                DiscRecord d;
                if (e.discId < 1 || !g.store.tryRead(kDiscFile, e.discId, d)) continue;
                // Whole weeks since release in the chart's territory: 20 days gives 2. An unset
                // release date gives 0.
                const int weeks = isDateSet(d.releaseDates[t]) ? daysBetween(d.releaseDates[t], g.gameDate) / 7 : 0;
                // A new entry is a disc's first week in the chart (the grid's
                // "NE"), wherever in the chart file it stood the week before.
                // The Other Territories charts keep no weeks on chart: there
                // it is a disc come in from outside in its first quarter.
                const bool cameIn = e.lastPosition == 0 || e.lastPosition > chartSize(c);
                if (t < 4 ? d.chartWeeks[t] == 1 : cameIn && weeks < 13) ++newEntries[static_cast<std::size_t>(c)];
                // The oldest disc in any top 40 over the year. A tie keeps the chart found first.
                if (n <= 40 && weeks > y.oldestTop40Weeks) {
                    y.oldestTop40Weeks = weeks;
                    y.oldestTop40Chart = c;
                }
                if (n == 1) {
                    const bool far = t >= 3;  // Oceania, Other Territories
                    // Number ones of Oceania and the Other Territories are aged apart from the
                    // other three territories.
                    int& oldest = far ? y.oldestFarNumberOneWeeks : y.oldestNumberOneWeeks;
                    if (weeks > oldest) {
                        oldest = weeks;
                        (far ? y.oldestFarNumberOneChart : y.oldestNumberOneChart) = c;
                    }
                    if (c == 0) ukNumberOnes[0].insert(e.discId);
                    if (c == 5) ukNumberOnes[1].insert(e.discId);
                }
                // The lowest weekly UK sales of the album chart's 40th place, with -1 until a
                // chart first reaches 40 entries.
                if (c == 0 && n == 40)
                    y.leastUkAlbum40Sales = y.leastUkAlbum40Sales < 0 ? d.weeklySales[0]
                                                                      : std::min(y.leastUkAlbum40Sales, d.weeklySales[0]);
            }
            closeChartFile(g);
        }
        if (wasOpen >= 0) openChartFile(g, wasOpen);
        // Thirteen Sundays make a quarter.
        if (++sundays == 13) endQuarter(y);
    }
    // Folds the quarter into the year's fewest figures. A value of -1 means none yet, and a tie
    // keeps the chart found first. Both UK number-one sets feed the one fewest. The watch is then
    // cleared, its Sunday count included.
    void endQuarter(ScenarioYear& y) {
        for (int c = 0; c < 10; ++c) {
            const int n = newEntries[static_cast<std::size_t>(c)];
            const bool far = c % 5 >= 3;  // Oceania, Other Territories
            int& fewest = far ? y.fewestFarNewChartEntries : y.fewestNewChartEntries;
            if (fewest >= 0 && n >= fewest) continue;
            fewest = n;
            (far ? y.fewestFarNewChart : y.fewestNewChart) = c;
        }
        for (const auto& ones : ukNumberOnes) {
            const int n = static_cast<int>(ones.size());
            y.fewestUkNumberOnes = y.fewestUkNumberOnes < 0 ? n : std::min(y.fewestUkNumberOnes, n);
        }
        *this = ChartWatch{};
    }
};

// Counted before and after the turn of each 20th; the difference is the bands that gave up that
// day.
int retiredBandCount(Game& g) {
    int n = 0;
    BandRecord b;
    for (std::int32_t r = 1; r < nextRecord(g, kBandFile); ++r) {
        g.store.read(kBandFile, r, b);
        if (b.retired) ++n;
    }
    return n;
}

// The year's-end figures of the acts and labels.
void yearEndFigures(Game& g, ScenarioYear& y) {
    // World fame is the territories' reputations weighted 8, 10, 7, 5 and 3, over 33. Reputations
    // 100, 80, 60, 40 and 20 give 2280 / 33 = 69.09. Only non-retired signed bands count.
    BandRecord b;
    double fame = 0;
    int signedBands = 0;
    for (std::int32_t r = 1; r < nextRecord(g, kBandFile); ++r) {
        g.store.read(kBandFile, r, b);
        if (b.retired || b.labelId == 0) continue;
        const auto& p = b.reputation;
        const double world = (8.0 * p[0] + 10.0 * p[1] + 7.0 * p[2] + 5.0 * p[3] + 3.0 * p[4]) / 33.0;
        fame += world;
        ++signedBands;
        if (world >= 90) ++y.signedFamous;
    }
    // With no signed bands the mean is 0 rather than a division by zero.
    y.signedMeanFame = signedBands ? fame / signedBands : 0;
    std::vector<double> cash;
    LabelRecord l;
    for (std::int32_t r = 1; r < nextRecord(g, kLabelFile); ++r) {
        // The player's label is left out by record number, before reading.
        if (r == g.player.labelId) continue;
        g.store.read(kLabelFile, r, l);
        cash.push_back(static_cast<double>(l.cash.raw) / 10000.0);
        if (l.cash.raw < 0) ++y.rivalsBelowZero;
    }
    y.rivalLabels = static_cast<int>(cash.size());
    if (!cash.empty()) {
        std::sort(cash.begin(), cash.end());
        // The middle value of the sorted cash, or the upper middle for an even count: of four
        // labels, the third lowest.
        y.rivalCashMedian = cash[cash.size() / 2];
    }
    // The store is flushed before the working files' sizes are read.
    g.store.flushAll();
    std::uintmax_t bytes = 0;
    std::error_code ec;
    // The error_code forms stop the scan, rather than throwing, when the folder cannot be read.
    // Only regular files ending in .wrk are counted.
    for (const auto& e : std::filesystem::directory_iterator(g.folders.user, ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".wrk") bytes += e.file_size(ec);
    y.folderMiB = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The month the turn closed: each rival label's Last Month ledger.
void addRivalBooks(Game& g, ScenarioYear& y) {
    // Called on the days the month rolls. It adds each rival's Last Month ledger, slot by slot,
    // into the year's sums.
    const auto labels = readLabels(g);
    for (std::size_t n = 1; n < labels.size(); ++n) {
        if (static_cast<Integer>(n) == g.player.labelId) continue;
        const auto& slots = labels[n].ledgers[kLedgerLastMonth].slots;
        for (std::size_t k = 0; k < slots.size(); ++k) y.rivalBooks[k] += slots[k].toDouble();
    }
}

// The CPU time this thread has used.
double threadCpuSeconds() {
    // CPU time of the calling thread only, unlike the wall-clock turn time, so it leaves out time
    // spent waiting.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Sums slot 0 of every disc's weekly sales, with no test of release or chart place.
Long ukWeekSales(Game& g) {
    Long total = 0;
    DiscRecord d;
    for (std::int32_t n = 1; n < nextRecord(g, kDiscFile); ++n) {
        g.store.read(kDiscFile, n, d);
        total += d.weeklySales[0];
    }
    return total;
}

}  // namespace

// Returns the years played and every violation found. The first violation ends the year, and no
// further year starts after one.
ScenarioResult playScenario(const std::filesystem::path& programDir, const std::filesystem::path& userDir,
                            const ScenarioSettings& settings) {
    using Clock = std::chrono::steady_clock;
    ScenarioResult result;
    // The computer's date is fixed too (the player's own staff record takes
    // its age from it), so that one seed plays one game.
    const FixedClock computer(dateSerial(2026, 1, 15));
    // The game takes the fixed clock, so the player's age and anything else read from the
    // computer's date are the same on every run.
    auto g = makeHeadlessGame(programDir, userDir, &computer);
    // Seeded before the game starts, so the start itself draws from this seed.
    g->rng.seed(settings.seed);
    if (settings.takeOverLargestLabel) {
        HeadlessStart start;
        openNewGame(*g);
        acceptPlayerDetails(*g, start.player);
        PlayerDetails d = start.player;
        d.createNewLabel = false;
        // If the largest label cannot be taken over, the run ends at once with that one violation
        // and no years played.
        if (std::string problem = startGameWithExistingLabel(*g, d, largestLabelOf(*g)); !problem.empty()) {
            result.violations.push_back("start: " + problem);
            return result;
        }
        updateWageBill(*g);
    } else {
        startHeadlessGame(*g, HeadlessStart{});
    }

    // The first snapshot is taken before the first turn, so the first afterTurn has something to
    // compare against.
    MoneyWatch money;
    money.start(*g);
    // The rivals' offers are checked as the Monday's offers leave them,
    // before the day's answers settle any, for the labels that made one.
    std::vector<std::string> offerFaults;
    TurnSteps steps;
    // The hook wraps the rivals' approaches. It notes the first new offer record before the call,
    // so only offers made by this call mark a label. The faults wait in offerFaults until the turn
    // is over.
    steps.computerApproachBands = [&](Game& game) {
        const std::int32_t firstOffer = nextRecord(game, kOfferFile);
        computerApproachBands(game);
        if (settings.checkInvariants) offerFaults = checkRivalOffers(game, firstOffer);
    };
    // Appends the lines to the violations and says whether there were any, so a caller can break
    // on it.
    const auto fail = [&](std::vector<std::string> v) {
        result.violations.insert(result.violations.end(), v.begin(), v.end());
        return !v.empty();
    };
    const int firstYear = yearOf(g->gameDate);
    std::int32_t newsChecked = 1;  // every item, those of the start included
    const bool figures = settings.checkInvariants || settings.measureWorld;
    IdleLabelWatch idle;
    // The far small labels' albums, and those released at home, added up over all the years
    // played.
    std::array<int, 2> farSoFar{};  // the far small labels' albums, and those at home
    for (int yearNo = 1; yearNo <= settings.years; ++yearNo) {
        ScenarioYear y;
        y.year = firstYear + yearNo - 1;
        y.gameYear = yearNo;
        // Record counts at the year's start; the year's new bands and artists are the difference.
        const std::int32_t bandsBefore = nextRecord(*g, kBandFile);
        const std::int32_t artistsBefore = nextRecord(*g, kArtistFile);
        const Date yearStart = g->gameDate;
        // A year of the scenario runs to the same day a year on.
        const Date yearEnd = addYears(dateOnly(yearStart), 1);
        Long salesSum = 0;
        int sundays = 0;
        ChartWatch charts;
        const auto t0 = Clock::now();
        while (dayNumber(g->gameDate) < dayNumber(yearEnd)) {
            // All news is answered before the turn, as a player would before moving on.
            answerAsPassivePlayer(*g);
            // Both bill checks run on the day's schedule before its turn runs.
            if (settings.checkInvariants && fail(checkBillsOfDay(*g, g->gameDate))) break;
            if (settings.checkInvariants && fail(checkToursWithoutHeadliner(*g, g->gameDate))) break;
            // Taken before the turn runs its entries, and kept with the slowest turn's date.
            const std::string ran = tallyToday(*g, y);
            const Date before = dateOnly(g->gameDate);
            const int dom = dayOf(before);
            // True for the turns of the 1st and of 31 December. It decides how afterTurn counts
            // the ledgers and whether the rivals' books are added.
            const bool monthRolls = dom == 1 || (monthOf(before) == 12 && dom == 31);
            // Counted only before the turn of a 20th, and only in a checked run.
            const int retiredBefore = settings.checkInvariants && dom == 20 ? retiredBandCount(*g) : 0;
            const auto turnStart = Clock::now();
            const double cpuStart = threadCpuSeconds();
            advanceDay(*g, steps);
            const double turn = std::chrono::duration<double>(Clock::now() - turnStart).count();
            const double cpu = threadCpuSeconds() - cpuStart;
            if (cpu > y.mostCpuTurnSeconds) {
                y.mostCpuTurnSeconds = cpu;
                y.mostCpuTurnDate = before;
            }
            if (turn > y.slowestTurnSeconds) {
                y.slowestTurnSeconds = turn;
                y.slowestTurnDate = before;
                y.slowestTurnRan = ran;
            }
            // With neither checking nor measuring, only the turn times are kept.
            if (!figures) continue;
            if (settings.checkInvariants) {
                // Each turn must move the game exactly one day; this check does not break at once
                // but ends the year below.
                if (dayNumber(g->gameDate) != dayNumber(before) + 1) {
                    result.violations.push_back("date: the turn of " + dateText(before) + " moved the game to " +
                                                dateText(g->gameDate));
                }
                if (fail(money.afterTurn(*g, monthRolls))) break;
                // exchange empties offerFaults, so each day's offer faults are reported once.
                if (fail(std::exchange(offerFaults, {}))) break;
                if (fail(checkLineUps(*g))) break;
                if (fail(checkNewsTexts(*g, newsChecked))) break;
                // The next check starts at the first item added after this one.
                newsChecked = nextRecord(*g, kNewsFile);
                // Any entry refused for a full day or filed on a day already run ends the year.
                if (g->scheduleTally.refusedFullDay != 0 || g->scheduleTally.filedOnPastDay != 0) {
                    result.violations.push_back("schedule: " + std::to_string(g->scheduleTally.refusedFullDay) +
                                                " entries refused for a full day and " +
                                                std::to_string(g->scheduleTally.filedOnPastDay) +
                                                " filed on a day already run, by " + dateText(before));
                    break;
                }
                if (dom == 20)
                    y.mostGivingUpOnA20th = std::max(y.mostGivingUpOnA20th, retiredBandCount(*g) - retiredBefore);
            }
            if (monthRolls) addRivalBooks(*g, y);
            // weekday 1 is the Sunday whose turn has just run, so the charts it builds are checked
            // here.
            if (weekday(before) == 1) {  // the Sunday's charts
                ++sundays;
                salesSum += ukWeekSales(*g);
                if (settings.checkInvariants && fail(checkCharts(*g))) break;
                int above = 0;
                // Worked out in every run that keeps figures, for rivalsAboveLevel; only a checked
                // run stops on it.
                const auto rosters = checkRivalRosters(*g, &above);
                if (settings.checkInvariants && fail(rosters)) break;
                y.rivalsAboveLevel = std::max(y.rivalsAboveLevel, above);
                charts.sunday(*g, y);
            }
            // Catches a violation added without a break, such as a wrong date.
            if (!result.violations.empty()) break;
        }
        y.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (settings.checkInvariants && result.violations.empty()) {
            // The schedule is checked from the year's start to a further 365 days past its end.
            fail(checkScheduleDays(*g, yearStart, addDays(yearEnd, 365), &y.fullestDay));
            fail(checkActs(*g));
            // Every id and reference of the working files, as a load checks a slot's.
            g->store.flushAll();
            try {
                std::vector<int> years;
                // No year is checked while lastScheduleYear is 0. The loop's y shadows the year's
                // figures.
                for (int y = g->startYear; y <= g->lastScheduleYear && g->lastScheduleYear != 0; ++y) years.push_back(y);
                checkSlotRecords(*g, "wrk", years);
            } catch (const DataError& e) {
                result.violations.push_back(std::string("records: ") + e.what());
            }
        }
        // Year-end figures are taken only when the year ended without a violation.
        if (figures && result.violations.empty()) {
            yearEndFigures(*g, y);
            countFarLabelAlbums(*g, yearStart, yearEnd, y);
            // The running totals sum both far groups; checkRivalYear tests the share of these.
            farSoFar[0] += y.farAlbums[0] + y.farAlbums[1];
            farSoFar[1] += y.farAlbumsAtHome[0] + y.farAlbumsAtHome[1];
            y.farAlbumsSoFar = farSoFar[0];
            y.farAlbumsAtHomeSoFar = farSoFar[1];
            idle.anniversary(*g, y);
        }
        // Bands are counted even after a violation, so the year's line still shows them.
        countBands(*g, y);
        // The year's figures against the limits: faults of a checked run, and
        // lines of the summary of a measuring one.
        std::vector<std::string> shortfalls;
        // The first year is not held to the limits.
        if (figures && yearNo >= 2) {
            shortfalls = checkRivalYear(y);
            for (auto& c : checkChartYear(y)) shortfalls.push_back(c);
        }
        // A checked run turns the shortfalls into violations, and a measuring run prints them
        // under the summary.
        if (settings.checkInvariants) fail(shortfalls);
        y.newBands = nextRecord(*g, kBandFile) - bandsBefore;
        y.newArtists = nextRecord(*g, kArtistFile) - artistsBefore;
        // The mean of the Sundays' UK sales sums; 0 when the year had no Sunday.
        y.ukWeeklySales = sundays ? salesSum / sundays : 0;
        if (settings.report) {
            settings.report(y.summary());
            if (!settings.checkInvariants)
                for (const auto& c : shortfalls) settings.report("  short of a limit: " + c);
        }
        result.years.push_back(y);
        if (!result.violations.empty()) break;

        // yearNo starts at 1, so a value of 0 never saves. The news is answered first, and the
        // save screen is entered and left around the save as the player would go through it.
        if (yearNo == settings.saveAndLoadAfterYear) {
            answerAsPassivePlayer(*g);
            enterSaveScreen(*g, true);
            const SlotActionResult saved = saveGameIntoSlot(*g, 0, "Scenario");
            leaveSaveScreen(*g, true);
            if (!saved.ok) {
                result.violations.push_back("save: " + saved.message);
                break;
            }
            // Slot 0 is loaded back as the game in progress, so the rest of the run plays on from
            // the saved files.
            const SlotActionResult loaded = loadGameFromSlot(*g, 0);
            if (!loaded.ok) {
                result.violations.push_back("load: " + loaded.message);
                break;
            }
            // The snapshot is taken again from the loaded game, so the next turn's money check
            // starts from it.
            money.start(*g);
        }
    }
    // A slot below 0 means no final save; a run with violations never saves.
    if (settings.saveAtEndIntoSlot >= 0 && result.violations.empty()) {
        answerAsPassivePlayer(*g);
        enterSaveScreen(*g, true);
        const SlotActionResult saved = saveGameIntoSlot(*g, settings.saveAtEndIntoSlot, settings.endSaveName);
        leaveSaveScreen(*g, true);
        if (!saved.ok) result.violations.push_back("save: " + saved.message);
    }
    // Every file is closed before the result goes back, whether or not the run failed.
    closeAllFiles(*g);
    return result;
}

// Gives an empty string on success, or else a message. A non-empty madeEarlier folder has its
// regular files copied into userDir instead of a game being played. Otherwise the given years are
// played unchecked, with no save and reload in the middle, and saved into slot 1 under the default
// end name; the first violation is returned.
std::string makeLongGameSave(const std::filesystem::path& programDir, const std::filesystem::path& userDir, int years,
                             const char* madeEarlier) {
    namespace fs = std::filesystem;
    if (madeEarlier && *madeEarlier) {
        std::error_code ec;
        fs::create_directories(userDir, ec);
        for (const auto& e : fs::directory_iterator(madeEarlier, ec))
            if (e.is_regular_file()) fs::copy_file(e.path(), userDir / e.path().filename(), ec);
        return ec ? "copying " + std::string(madeEarlier) + ": " + ec.message() : "";
    }
    ScenarioSettings s;
    s.years = years;
    s.saveAndLoadAfterYear = 0;
    s.checkInvariants = false;
    s.saveAtEndIntoSlot = 1;
    const ScenarioResult r = playScenario(programDir, userDir, s);
    return r.violations.empty() ? "" : r.violations.front();
}

}  // namespace vm
