// A fixture for the production line: a game started headless on an empty
// world, with one style, the player's label and a rival label, and helpers
// that add bands (with members), businesses and discs, and read back what
// the schedule, the news and the records hold.
#pragma once

#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/labelmodel.h"
#include "engine/schedule.h"
#include "recordstore/dates.h"
#include "recordstore/filetable.h"
#include "recordstore/news.h"
#include "support/headlessgame.h"
#include "game/handlers.h"

class DiscWorldTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        g().prefs.currencySymbol = "\xA3";
        g().prefs.exchangeRate = 1.0f;
        player = g().player.labelId;
        rival = addLabel("Northlight Discs");
        vm::StyleRecord s;
        s.id = 1;
        s.name = "Indie";
        s.qualityValue = 50;
        s.popularity = {60, 60, 60, 60, 60};
        g().store.write(vm::kStyleFile, 1, s);
        today = g().gameDate;  // Thursday 5 August 2004
        newsBefore = vm::nextRecord(g(), vm::kNewsFile) - 1;  // the founding news
    }

    vm::Integer addLabel(const char* name, vm::Byte marketing = 0) {
        vm::LabelRecord l;
        l.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kLabelFile));
        l.name = name;
        l.cash = vm::Currency::fromUnits(1000000);
        l.departments[vm::kMarketing].rating = marketing;
        g().store.write(vm::kLabelFile, l.id, l);
        return l.id;
    }
    void setMarketing(vm::Integer label, vm::Byte rating) {
        vm::LabelRecord l = stored<vm::LabelRecord>(vm::kLabelFile, label);
        l.departments[vm::kMarketing].rating = rating;
        g().store.write(vm::kLabelFile, label, l);
    }

    // A band of `members` artists (a solo act of one woman when 1), each
    // with a look match of 40 and full energy, ability 70, popularity 50.
    vm::Integer addBand(vm::Integer label, const char* name = "The Quiet Ones", vm::Byte professionalism = 100,
                        int members = 2) {
        vm::BandRecord b;
        b.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kBandFile));
        b.name = name;
        b.labelId = label;
        b.styleId = 1;
        b.ability = 70;
        b.professionalism = professionalism;
        b.reputation = {50, 50, 50, 50, 50};
        b.retirementDate = vm::notSetDate();
        b.contractAdvance = vm::Currency::fromUnits(300000);
        b.optionMonthsLeft = 6;
        b.memberCount = static_cast<vm::Byte>(members);
        for (int i = 0; i < members; ++i) {
            vm::ArtistRecord a;
            a.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kArtistFile));
            a.forename = i == 0 ? "Mara" : "Jonah";
            a.surname = "Voss";
            a.isMale = i != 0;
            a.bandId = b.id;
            a.energy = 100;
            a.lookMatch = 40;
            g().store.write(vm::kArtistFile, a.id, a);
            b.memberIds[static_cast<std::size_t>(i)] = a.id;
        }
        g().store.write(vm::kBandFile, b.id, b);
        return b.id;
    }

    vm::Integer addBusiness(vm::Byte type, vm::Byte quality, vm::Integer owner = 0, bool open = true,
                            const char* name = "Harbour Works") {
        vm::BusinessRecord b;
        b.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kBusinessFile));
        b.name = name;
        b.businessType = type;
        b.quality = quality;
        b.ownerLabelId = owner;
        b.openFlag = open ? -1 : 0;
        g().store.write(vm::kBusinessFile, b.id, b);
        return b.id;
    }

    // A disc of the band on the band's label, no tracks recorded, released nowhere.
    vm::Integer addDisc(vm::Byte type, vm::Integer band, vm::Byte tracks = 10, const char* title = "Blue Hours") {
        vm::DiscRecord d;
        d.id = static_cast<vm::Integer>(vm::nextRecord(g(), vm::kDiscFile));
        d.title = title;
        d.picture = "none.jpg";
        d.discType = type;
        d.bandId = band;
        d.labelId = stored<vm::BandRecord>(vm::kBandFile, band).labelId;
        d.trackCount = tracks;
        for (vm::Date& r : d.releaseDates) r = vm::notSetDate();
        d.plannedEndDate = vm::notSetDate();
        g().store.write(vm::kDiscFile, d.id, d);
        return d.id;
    }

    template <class R>
    R stored(int fileNo, std::int64_t n) {
        R r;
        g().store.read(fileNo, static_cast<std::int32_t>(n), r);
        return r;
    }
    vm::DiscRecord disc(vm::Integer n) { return stored<vm::DiscRecord>(vm::kDiscFile, n); }
    vm::BandRecord band(vm::Integer n) { return stored<vm::BandRecord>(vm::kBandFile, n); }
    vm::LabelRecord label(vm::Integer n) { return stored<vm::LabelRecord>(vm::kLabelFile, n); }
    void save(const vm::DiscRecord& d) { g().store.write(vm::kDiscFile, d.id, d); }
    void save(const vm::BandRecord& b) { g().store.write(vm::kBandFile, b.id, b); }

    // A label's ledger line of a code this month (expenses 100-107, incomes 108-113).
    vm::Currency ledger(vm::Integer labelId, vm::Byte code) {
        const int slot = code <= 107 ? code - 94 : code - 108;
        return label(labelId).ledgers[vm::kLedgerThisMonth].slots[static_cast<std::size_t>(slot)];
    }

    // The entries of one type listed on a day, in the order added.
    std::vector<vm::ScheduleEntry> entriesOn(vm::Date day, vm::Byte type) {
        vm::readDaySchedule(g(), day);
        const vm::DaySchedule list = g().buf.daySchedule;
        std::vector<vm::ScheduleEntry> out;
        for (int i = 0; i < vm::dayEntryCount(list); ++i) {
            const auto e = stored<vm::ScheduleEntry>(vm::kScheduleFile, list.entryIds[static_cast<std::size_t>(i)]);
            if (e.entryType == type) out.push_back(e);
        }
        return out;
    }
    // Every entry of one type in the entry file, in record order.
    std::vector<vm::ScheduleEntry> entriesOfType(vm::Byte type) {
        std::vector<vm::ScheduleEntry> out;
        for (const auto& e : records<vm::ScheduleEntry>(vm::kScheduleFile))
            if (e.entryType == type) out.push_back(e);
        return out;
    }
    // The news posted since the game started.
    std::vector<vm::NewsItem> news() {
        std::vector<vm::NewsItem> all = records<vm::NewsItem>(vm::kNewsFile);
        return std::vector<vm::NewsItem>(all.begin() + newsBefore, all.end());
    }
    // The record number of the n-th item of news() (from 0).
    vm::Long newsRecord(std::size_t n) const { return static_cast<vm::Long>(newsBefore + n + 1); }

    vm::Date day(int offset) const { return vm::addDays(today, offset); }
    // Runs every entry of the day through the game's own dispatcher.
    void runSchedule(vm::Date d) {
        g().gameDate = d;
        vm::checkDaysSchedule(g());
    }

    vm::Integer player = 0;
    vm::Integer rival = 0;
    vm::Date today;
    std::int32_t newsBefore = 0;
};
