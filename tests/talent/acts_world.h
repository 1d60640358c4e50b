// A small world of hand-made acts for the songwriting, upkeep, birthday and
// retirement tests: one style (career length 20) with its jobs, names to
// draw, a look, and helpers that write artists and bands straight into the
// working files and read back the news and the schedule.
#pragma once

#include <string>
#include <vector>

#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "talent_world.h"

namespace vm::talenttest {

class ActsWorld : public TalentWorld {
protected:
    void SetUp() override {
        TalentWorld::SetUp();
        england = country("England");
        london = city("London", england);
        vocals = static_cast<Byte>(job("Vocals", 3));
        guitar = static_cast<Byte>(job("Guitar", 3));
        rock = addStyle(style("Rock"));
        styleHome(rock, static_cast<Byte>(england), 100);
        forename("Ada", false, {static_cast<Byte>(england)});
        forename("Ben", true, {static_cast<Byte>(england)});
        surname("Vale", {static_cast<Byte>(england)});
        look("Anyone", 0);
        bandName("Spare Name", rock);
        g().gameDate = dateSerial(2005, 3, 7);  // a Monday
    }

    // A fit artist of the style, in no band, with its values given.
    ArtistRecord someone(const char* fore, const char* sur, bool male = true) {
        ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.isMale = male;
        a.styleId = rock;
        a.jobId = vocals;
        a.age = 30;
        a.birthDate = dateSerial(1975, 6, 1);
        a.energy = 100;
        a.ability = 50;
        a.hiddenStat2 = 50;
        a.professionalism = 80;
        a.reputation = {40, 40, 40, 40, 40};
        a.retirementDate = notSetDate();
        return a;
    }
    Integer addArtist(ArtistRecord a) { return static_cast<Integer>(append(a)); }

    // A band of the style with the given members (their band is set to it).
    Integer addBand(const char* name, const std::vector<Integer>& members, Integer label = 0) {
        BandRecord b;
        b.name = name;
        b.styleId = rock;
        b.labelId = label;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) b.memberIds[i] = members[i];
        b.retirementDate = notSetDate();
        b.reputation = {40, 40, 40, 40, 40};
        b.optionMonthsLeft = 100;
        const Integer id = static_cast<Integer>(append(b));
        for (Integer m : members) {
            ArtistRecord a = get<ArtistRecord>(m);
            a.bandId = id;
            g().store.write(kArtistFile, m, a);
        }
        return id;
    }
    void put(const ArtistRecord& a) { g().store.write(kArtistFile, a.id, a); }
    void put(const BandRecord& b) { g().store.write(kBandFile, b.id, b); }
    ArtistRecord artist(Integer id) { return get<ArtistRecord>(id); }
    BandRecord band(Integer id) { return get<BandRecord>(id); }

    // Headlines of the news posted since the start of the test.
    std::vector<std::string> headlines() {
        std::vector<std::string> out;
        for (const NewsItem& n : records<NewsItem>(kNewsFile))
            if (n.date >= g().gameDate) out.push_back(n.headline.str());
        return out;
    }
    NewsItem newsHeadlined(const std::string& headline) {
        for (const NewsItem& n : records<NewsItem>(kNewsFile))
            if (n.headline.str() == headline) return n;
        ADD_FAILURE() << "no news headlined " << headline;
        return {};
    }
    // The entries listed on a day, in the order added.
    std::vector<ScheduleEntry> entriesOn(Date day) {
        readDaySchedule(g(), day);
        const DaySchedule d = g().buf.daySchedule;
        std::vector<ScheduleEntry> out;
        for (int i = 0; i < dayEntryCount(d); ++i) out.push_back(get<ScheduleEntry>(d.entryIds[static_cast<std::size_t>(i)]));
        return out;
    }
    std::vector<ScheduleEntry> entriesOfType(Byte type) {
        std::vector<ScheduleEntry> out;
        for (const ScheduleEntry& e : records<ScheduleEntry>(kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    // Puts an entry in the schedule buffer, as the dispatcher hands it over.
    void handOver(Byte type, Integer band = 0, Integer artistId = 0, Integer replacement = 0) {
        ScheduleEntry e;
        e.entryType = type;
        e.date = g().gameDate;
        e.bandId = band;
        e.artistId = artistId;
        e.replacementArtistId = replacement;
        g().buf.schedule = e;
    }

    Integer england = 0, london = 0;
    Byte vocals = 0, guitar = 0, rock = 0;
};

}  // namespace vm::talenttest
