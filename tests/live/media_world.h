// A world for media appearances and promotion campaigns: the production
// fixture's labels and bands, with countries in each kind of territory (and
// one whose continent code maps to none), a small style tree, and helpers
// that add outlets and book appearances.
#pragma once

#include <array>
#include <string>

#include "live/media.h"
#include "support/discworld.h"

class MediaWorldTest : public DiscWorldTest {
protected:
    enum Country : vm::Byte { kEngland = 1, kFrance = 2, kCanada = 3, kBrazil = 4, kNowhere = 5 };
    enum Style : vm::Byte { kIndie = 1, kPop = 2, kSynthPop = 3 };

    void SetUp() override {
        DiscWorldTest::SetUp();
        addCountry(kEngland, "England", "E");
        addCountry(kFrance, "France", "E");
        addCountry(kCanada, "Canada", "N");
        addCountry(kBrazil, "Brazil", "S");
        addCountry(kNowhere, "Lyonesse", "Z");
        vm::CityRecord c;
        c.id = 1;
        c.name = "Bristol";
        c.countryId = kEngland;
        g().store.write(vm::kCityFile, 1, c);
        addStyle(kPop, "Pop", 0, 50, 50);
        addStyle(kSynthPop, "Synth Pop", kPop, 50, 0);
    }

    void addCountry(vm::Byte id, const char* name, const char* continent) {
        vm::CountryRecord c;
        c.id = id;
        c.name = name;
        c.continent = continent;
        g().store.write(vm::kCountryFile, id, c);
    }
    void addStyle(vm::Byte id, const char* name, vm::Byte parent, vm::Byte singing, vm::Byte dancing) {
        vm::StyleRecord s;
        s.id = id;
        s.name = name;
        s.parentStyleId = parent;
        s.singingWeight = singing;
        s.dancingWeight = dancing;
        g().store.write(vm::kStyleFile, id, s);
    }

    // An outlet: interviews and live performances (radio, TV) or small and
    // large articles (print) from popularity 10, each of reach `reach`;
    // controversy 0 to 100, any style, published daily.
    vm::Integer addOutlet(vm::Byte type, vm::Byte scope, vm::Byte country, vm::Byte reach = 50,
                          const char* name = "The Evening Lamp") {
        vm::MediaRecord m;
        m.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kMediaFile));
        m.name = name;
        m.mediaType = type;
        m.scope = scope;
        m.countryId = country;
        m.rating = 64;
        m.controversyMax = 100;
        auto& p = m.promotionBytes;
        if (type >= vm::kRadioShow) {
            p[vm::kInterviewMinimum] = 10;
            p[vm::kInterviewReach] = reach;
            p[vm::kLiveMinimum] = 10;
            p[vm::kLiveReach] = reach;
            p[vm::kInterviewAndLiveReach] = reach;
        } else {
            p[vm::kSmallArticleMinimum] = 10;
            p[vm::kSmallArticleReach] = reach;
            p[vm::kLargeArticleMinimum] = 10;
            p[vm::kLargeArticleReach] = reach;
        }
        g().store.write(vm::kMediaFile, m.id, m);
        return m.id;
    }
    vm::MediaRecord outlet(vm::Integer n) { return stored<vm::MediaRecord>(vm::kMediaFile, n); }
    void save(const vm::MediaRecord& m) { g().store.write(vm::kMediaFile, m.id, m); }
    using DiscWorldTest::save;

    // Sets the band's popularity in every territory.
    void setPopularity(vm::Integer bandNo, std::array<vm::Byte, 5> pop) {
        vm::BandRecord b = band(bandNo);
        b.reputation = pop;
        save(b);
    }
    // An album or single of the band released on `released` everywhere.
    vm::Integer addReleased(vm::Byte type, vm::Integer bandNo, vm::Date released) {
        const vm::Integer n = addDisc(type, bandNo);
        vm::DiscRecord d = disc(n);
        for (vm::Date& r : d.releaseDates) r = released;
        d.potential = {50, 50, 50, 50, 50};
        save(d);
        return n;
    }

    // The schedule buffer holding an appearance, and the band and outlet in
    // their buffers, as the handler leaves them before scoring.
    void stage(vm::Integer bandNo, vm::Integer outletNo, vm::Byte kind, vm::Byte aim) {
        vm::ScheduleEntry e;
        e.entryType = vm::kMediaAppearance;
        e.date = g().gameDate;
        e.bandId = bandNo;
        e.mediaId = outletNo;
        e.appearanceKind = kind;
        e.appearanceKind2 = aim;
        g().buf.schedule = e;
        g().store.read(vm::kBandFile, bandNo, g().buf.band);
        g().store.read(vm::kMediaFile, outletNo, g().buf.media);
    }
};
