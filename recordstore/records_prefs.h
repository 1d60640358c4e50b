// Preferences, save-slot variables and the player record.
#pragma once

#include "recordstore/codec.h"

namespace vm {

// The player's state for the game in progress; also stored inside a save slot.
struct PlayerRecord {
    static constexpr int kLength = 120;
    Text<32> forename;
    Text<32> surname;
    Integer labelId = 0;
    Text<32> labelName;
    Currency cash;
    Integer staffId = 0;
    Date startDate;
    Long gameNumber = 0;
    VM_FIELDS(forename, surname, labelId, labelName, cash, staffId, startDate, gameNumber)
};

// One record for the installation (prefs.gam), surviving every game.
struct PreferencesRecord {
    static constexpr int kFile = 26, kLength = 272;
    std::array<Integer, 10> slotUsed{};  // 0 empty, -1 holds a saved game
    Text<32> forename;
    Text<32> surname;
    Text<32> nationality;
    Text<32> labelName;
    Text<13> labelText;  // continent chosen for the last label
    Text<32> labelNationality;
    Text<20> labelCity;
    Text<32> labelStyle;
    Byte birthDay = 0;
    Text<10> birthMonth;
    Integer birthYear = 0;
    Byte gender = 0;  // 0 male, 1 female
    Text<1> currencySymbol;
    Single exchangeRate = 1.0f;
    Long gamesStarted = 0;
    Long minutesPlayed = 0;
    VM_FIELDS(slotUsed, forename, surname, nationality, labelName, labelText, labelNationality, labelCity, labelStyle, birthDay, birthMonth, birthYear, gender, currencySymbol, exchangeRate, gamesStarted, minutesPlayed)
};

// The saved game variables of one slot (svar.sgN).
struct SaveSlotRecord {
    static constexpr int kFile = 27, kLength = 167;
    Text<32> saveName;
    Date gameDate;
    Integer lastScheduleYear = 0;
    Integer startYear = 0;
    Integer lastScheduleYearCopy = 0;
    Byte eventRolls = 0;
    PlayerRecord player;
    VM_FIELDS(saveName, gameDate, lastScheduleYear, startYear, lastScheduleYearCopy, eventRolls, player)
};

}  // namespace vm
