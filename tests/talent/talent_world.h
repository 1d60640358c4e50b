// A game started headless on an empty world, with helpers that write the
// reference records (styles, jobs, name pools, places, looks, links) the
// talent routines draw from straight into its working files.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "support/headlessgame.h"

namespace vm::talenttest {

class TalentWorld : public HeadlessGameTest {
protected:
    template <class R>
    std::int32_t append(R r) {
        const std::int32_t n = nextRecord(g(), R::kFile);
        r.id = static_cast<decltype(r.id)>(n);
        g().store.write(R::kFile, n, r);
        return n;
    }
    template <class R>
    R get(std::int32_t n) {
        R r;
        g().store.read(R::kFile, n, r);
        return r;
    }

    Integer country(const char* name, const char* continent = "E") {
        CountryRecord c;
        c.name = name;
        c.continent = continent;
        return static_cast<Integer>(append(c));
    }
    Integer city(const char* name, Integer countryId, Byte chance = 50) {
        CityRecord c;
        c.name = name;
        c.countryId = static_cast<Byte>(countryId);
        c.chance = chance;
        return static_cast<Integer>(append(c));
    }
    Integer job(const char* name, Byte prominence) {
        JobRecord j;
        j.name = name;
        j.title = name;
        j.prominence = prominence;
        return static_cast<Integer>(append(j));
    }
    // A style with everything a generation needs: career 20, four-pieces
    // (5, 4, 3), jobs 1-4 in the first four positions, mixed gender.
    StyleRecord style(const char* name) {
        StyleRecord s;
        s.name = name;
        s.careerLength = 20;
        s.popularity = {50, 50, 50, 50, 50};
        s.worldBonus = 50;
        s.memberCounts = {5, 4, 3};
        s.jobChances = {1, 2, 3, 4, 0, 0, 0};
        s.genValue1 = 1;
        s.statBases = {50, 40, 40, 30, 50, 50, 40, 40};
        s.genValue2 = 60;
        return s;
    }
    Byte addStyle(StyleRecord s) { return static_cast<Byte>(append(s)); }
    void forename(const char* name, bool male, std::initializer_list<Byte> countries) {
        ForenameRecord f;
        f.name = name;
        f.isMale = male;
        std::size_t i = 0;
        for (Byte c : countries) f.nationalityIds[i++] = c;
        append(f);
    }
    void surname(const char* name, std::initializer_list<Byte> countries) {
        SurnameRecord s;
        s.name = name;
        std::size_t i = 0;
        for (Byte c : countries) s.nationalityIds[i++] = c;
        append(s);
    }
    void nationLink(Byte a, Byte b, Byte chance) {
        NationLinkRecord l;
        l.countryId = a;
        l.linkedCountryId = b;
        l.chance = chance;
        append(l);
    }
    void styleHome(Byte styleId, Byte countryId, Byte chance) {
        StyleLinkRecord l;
        l.styleId = styleId;
        l.countryId = countryId;
        l.chance = chance;
        append(l);
    }
    // A look that suits anyone of the gender (0 any, 1 male, 2 female) and scores 50.
    Byte look(const char* name, Byte gender) {
        LookRecord l;
        l.name = name;
        l.profile = {0, 0, 255, 0, 0, 255, 0, 255, gender, 0, 0, 255, 0, 255};
        return static_cast<Byte>(append(l));
    }
    void lookLink(Byte lookId, Byte styleId, Byte bonus) {
        LookStyleLinkRecord l;
        l.lookId = lookId;
        l.styleId = styleId;
        l.bonus = bonus;
        append(l);
    }
    void bandName(const char* name, Byte styleId) {
        BandNameRecord b;
        b.name = name;
        b.styleId = styleId;
        append(b);
    }

    // The band buffer: a new band of the style at the next band record, home
    // in a country, with `members` members (not yet made).
    void newBandInBuffer(Byte styleId, Integer homeCountry, Byte members) {
        BandRecord& b = g().buf.band;
        b = BandRecord{};
        b.id = static_cast<Integer>(nextRecord(g(), BandRecord::kFile));
        b.styleId = styleId;
        b.homeIsCountry = true;
        b.homeId = homeCountry;
        b.memberCount = members;
        g().store.write(BandRecord::kFile, b.id, b);
    }
    std::vector<ArtistRecord> membersOf(const BandRecord& b) {
        std::vector<ArtistRecord> out;
        for (int k = 0; k < b.memberCount; ++k) out.push_back(get<ArtistRecord>(b.memberIds[static_cast<std::size_t>(k)]));
        return out;
    }
};

}  // namespace vm::talenttest
