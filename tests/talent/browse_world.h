// The talent test world with the few styles, labels, bands, artists, staff,
// tours and gigs the browsers and details screens need. The player's label is
// record 1 ("Quiet Harbour Records"); money shows in pounds.
#pragma once

#include <string>
#include <vector>

#include "game/currency.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "talent_world.h"

class BrowseWorld : public vm::talenttest::TalentWorld {
protected:
    void SetUp() override {
        TalentWorld::SetUp();
        vm::chooseDisplayCurrency(g(), 0);  // pounds
    }

    // Styles: Rock (1) > Indie Rock (2) > Shoegaze (3); Jazz (4) on its own.
    void addStyles() {
        const std::pair<const char*, vm::Byte> styles[] = {{"Rock", 0}, {"Indie Rock", 1}, {"Shoegaze", 2}, {"Jazz", 0}};
        for (const auto& [name, parent] : styles) {
            vm::StyleRecord s;
            s.name = name;
            s.parentStyleId = parent;
            append(s);
        }
    }
    vm::Integer addLabel(const char* name) {
        vm::LabelRecord l;
        l.name = name;
        return static_cast<vm::Integer>(append(l));
    }
    vm::Integer addBand(const char* name, vm::Integer label = 0, vm::Byte style = 1,
                        std::array<vm::Byte, 5> popularity = {10, 10, 10, 10, 10}, double advance = 100000) {
        vm::BandRecord b;
        b.name = name;
        b.labelId = label;
        b.styleId = style;
        b.reputation = popularity;
        b.contractAdvance = vm::Currency::fromDouble(advance);
        b.royalty = 12;
        b.age = 3;
        b.optionMonthsLeft = 100;
        b.retirementDate = vm::notSetDate();
        b.signingDate = vm::notSetDate();
        return static_cast<vm::Integer>(append(b));
    }
    vm::BandRecord band(vm::Integer id) {
        vm::BandRecord b;
        g().store.read(vm::kBandFile, id, b);
        return b;
    }
    void putBand(const vm::BandRecord& b) { g().store.write(vm::kBandFile, b.id, b); }
    vm::Integer addArtist(const char* fore, const char* sur, vm::Integer band = 0) {
        vm::ArtistRecord a;
        a.forename = fore;
        a.surname = sur;
        a.bandId = band;
        a.age = 24;
        a.birthDate = vm::notSetDate();
        a.retirementDate = vm::notSetDate();
        const auto id = static_cast<vm::Integer>(append(a));
        if (band != 0) {
            vm::BandRecord b = this->band(band);
            b.memberIds[b.memberCount++] = id;
            putBand(b);
        }
        return id;
    }
    vm::Integer addStaff(const char* fore, const char* sur, vm::Integer label = 0, vm::Byte role = 0) {
        vm::StaffRecord s;
        s.forename = fore;
        s.surname = sur;
        s.labelId = label;
        s.role = role;
        s.birthDate = vm::notSetDate();
        s.contractExpiry = vm::notSetDate();
        return static_cast<vm::Integer>(append(s));
    }
    // A tour of `headliner` with one gig on each date (gig-day entries written
    // as booking writes them), left in the tour buffer with its headliner in
    // the band buffer.
    void planTour(vm::Integer headliner, const std::vector<vm::Date>& dates) {
        vm::TourRecord t;
        t.headlineBandId = headliner;
        t.region = "E";
        const std::int32_t tourNo = append(t);
        t.id = static_cast<vm::Integer>(tourNo);
        for (vm::Date d : dates) {
            vm::GigRecord gig;
            gig.bandIds[0] = headliner;
            gig.tourId = t.id;
            gig.date = d;
            const std::int32_t gigNo = append(gig);
            t.gigIds[t.gigCount++] = gigNo;
            vm::ScheduleEntry e;
            e.entryType = 8;
            e.date = d;
            e.bandId = headliner;
            e.refId = gigNo;
            vm::addScheduleEntry(g(), e);
        }
        g().store.write(vm::kTourFile, tourNo, t);
        g().buf.tour = t;
        g().store.read(vm::kBandFile, headliner, g().buf.band);
    }
    // The names of a grid's rows, in order.
    static std::vector<std::string> column(const vm::BrowseGrid& grid, int c) {
        std::vector<std::string> out;
        for (const auto& row : grid.rows) out.push_back(row[static_cast<std::size_t>(c)]);
        return out;
    }
};
