// Acts written straight into a headless game's files: artists, bands of
// them, rival labels and schedule entries for today, for the rules that
// read an act's members.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/schedule.h"
#include "recordstore/news.h"
#include "talent_world.h"

namespace vm::talenttest {

class ActWorld : public TalentWorld {
protected:
    void SetUp() override {
        TalentWorld::SetUp();
        player = g().player.labelId;
        firstNews = nextRecord(g(), kNewsFile);
    }

    // A member: `energy`, male or female, songwriter or not.
    static ArtistRecord member(Integer energy, bool male = true, Byte songwriter = 0, const char* forename = "Ray",
                               const char* surname = "Holm") {
        ArtistRecord a;
        a.energy = energy;
        a.isMale = male;
        a.songwriter = songwriter;
        a.creativity = 50;
        a.forename = forename;
        a.surname = surname;
        return a;
    }

    // A band of the members on a label (0 unsigned); leaves it in the band buffer.
    Integer band(const char* name, std::vector<ArtistRecord> members, Integer label, Byte styleId = 0) {
        BandRecord b;
        b.id = static_cast<Integer>(nextRecord(g(), kBandFile));
        b.name = name;
        b.labelId = label;
        b.styleId = styleId;
        b.memberCount = static_cast<Byte>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].bandId = b.id;
            members[i].styleId = styleId;
            b.memberIds[i] = static_cast<Integer>(append(members[i]));
        }
        g().store.write(kBandFile, b.id, b);
        g().buf.band = b;
        return b.id;
    }

    Integer rivalLabel(const char* name = "Northlight Discs") {
        LabelRecord l;
        l.name = name;
        l.controversyMax = 100;
        return static_cast<Integer>(append(l));
    }
    void setRating(Integer label, Byte department, Byte rating) {
        LabelRecord l = get<LabelRecord>(label);
        l.departments[department].rating = rating;
        g().store.write(kLabelFile, label, l);
    }

    // Files an entry for today and returns its record number.
    Long fileToday(ScheduleEntry e) {
        e.date = g().gameDate;
        EXPECT_TRUE(addScheduleEntry(g(), e));
        return e.ownId;
    }

    // News posted since the fixture started.
    std::vector<NewsItem> news() {
        std::vector<NewsItem> out;
        for (std::int32_t r = firstNews; r < nextRecord(g(), kNewsFile); ++r) out.push_back(get<NewsItem>(r));
        return out;
    }

    Integer energyOf(Integer artist) { return get<ArtistRecord>(artist).energy; }
    std::vector<Integer> energies(Integer bandId) {
        std::vector<Integer> out;
        for (const ArtistRecord& a : membersOf(get<BandRecord>(bandId))) out.push_back(a.energy);
        return out;
    }

    Integer player = 0;
    std::int32_t firstNews = 1;
};

}  // namespace vm::talenttest
