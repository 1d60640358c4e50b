// A headless game with the places, venues, styles and acts the tour and gig
// rules read: England (London, Leeds), Scotland (Glasgow), France (Paris) and
// Canada (Toronto), a venue in each city, and helpers that make acts, tours
// and gigs straight into the working files.
#pragma once

#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "live/tours.h"
#include "talent/act_fixture.h"

namespace vm::livetest {

class LiveWorld : public talenttest::ActWorld {
protected:
    void SetUp() override {
        ActWorld::SetUp();
        StyleRecord s;
        s.name = "Pulse";
        s.singingWeight = 60;
        s.dancingWeight = 20;
        s.gigValue = 20;
        pulse = addStyle(s);
        StyleRecord quiet;
        quiet.name = "Hush";
        quiet.singingWeight = 100;
        hush = addStyle(quiet);
        scotland = country("Scotland", "E");
        france = country("France", "E");
        canada = country("Canada", "N");
        leeds = city("Leeds", 1);
        glasgow = city("Glasgow", scotland);
        paris = city("Paris", france);
        toronto = city("Toronto", canada);
        londonHall = venue("Lantern Hall", 6000, 1);
        londonClub = venue("Cellar Club", 800, 1);
        leedsHall = venue("Aire Rooms", 3000, leeds);
        glasgowHall = venue("Clyde Barn", 4000, glasgow);
        parisHall = venue("Salle Verre", 5000, paris);
        torontoHall = venue("Harbour Dome", 20000, toronto);
        CountryRecord c = get<CountryRecord>(france);
        c.nationality = "French";
        g().store.write(kCountryFile, france, c);
    }

    Integer venue(const char* name, Long capacity, Integer cityId) {
        VenueRecord v;
        v.name = name;
        v.capacity = capacity;
        v.cityId = cityId;
        return static_cast<Integer>(append(v));
    }

    // An act of `members` members at energy 100 (the first female), every
    // popularity `popularity`; left in the band buffer.
    Integer act(const char* name, int members, Integer label, Byte popularity = 50, Byte styleId = 0) {
        std::vector<ArtistRecord> list;
        for (int i = 0; i < members; ++i) list.push_back(member(100, i != 0, 0, i == 0 ? "Nell" : "Ash", "Brae"));
        const Integer id = band(name, list, label, styleId ? styleId : pulse);
        BandRecord& b = g().buf.band;
        b.reputation = {popularity, popularity, popularity, popularity, popularity};
        b.live = 60;
        b.ability = 60;
        b.dancing = 60;
        b.fame = 50;
        g().store.write(kBandFile, id, b);
        return id;
    }
    void edit(Integer bandId, auto change) {
        BandRecord b = get<BandRecord>(bandId);
        change(b);
        g().store.write(kBandFile, bandId, b);
    }

    // A tour of the band (national by default, of England), left in the tour buffer.
    Integer tour(Integer bandId, Integer countryId = 1, const char* region = "") {
        g().store.read(kBandFile, bandId, g().buf.band);
        createTour(g(), static_cast<Byte>(countryId), region);
        return g().buf.tour.id;
    }
    // Books the venue `days` after today for the tour in the tour buffer;
    // returns the rest days written (the travel passed, for a first gig).
    Byte book(Integer venueId, int days, Byte travel = 0) {
        g().store.read(kVenueFile, venueId, g().buf.venue);
        g().store.read(kBandFile, g().buf.tour.headlineBandId, g().buf.band);
        EXPECT_TRUE(bookGig(g(), addDays(g().gameDate, days), travel));
        return travel;
    }
    // Puts the bands in the support places of every gig of the tour buffer's tour.
    void addSupport(std::vector<Integer> bands) {
        TourRecord& t = g().buf.tour;
        for (int i = 0; i < t.gigCount; ++i) {
            GigRecord gig = get<GigRecord>(t.gigIds[static_cast<std::size_t>(i)]);
            for (std::size_t k = 0; k < bands.size(); ++k) gig.bandIds[t.actCount + 1 + k] = bands[k];
            g().store.write(kGigFile, gig.id, gig);
        }
        t.actCount = static_cast<Byte>(t.actCount + bands.size());
        g().store.write(kTourFile, t.id, t);
    }

    // Every entry listed on a day, as (type, band, gig).
    struct Listed {
        Byte type;
        Integer band;
        Long gig;
        bool operator==(const Listed&) const = default;
    };
    std::vector<Listed> listedOn(int daysFromToday) {
        readDaySchedule(g(), addDays(g().gameDate, daysFromToday));
        std::vector<Listed> out;
        for (int i = 0; i < dayEntryCount(g().buf.daySchedule); ++i) {
            const auto e = get<ScheduleEntry>(g().buf.daySchedule.entryIds[static_cast<std::size_t>(i)]);
            out.push_back({e.entryType, e.bandId, e.refId});
        }
        return out;
    }

    Byte pulse = 0, hush = 0;
    Integer scotland = 0, france = 0, canada = 0;
    Integer leeds = 0, glasgow = 0, paris = 0, toronto = 0;
    Integer londonHall = 0, londonClub = 0, leedsHall = 0, glasgowHall = 0, parisHall = 0, torontoHall = 0;
};

}  // namespace vm::livetest
