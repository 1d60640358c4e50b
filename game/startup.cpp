/*
 * Runs the steps around a game in progress: the play-time counter kept in the preferences record
 * with its hourly news, the status bar texts, a random fact, the start-up steps, and discarding an
 * unsaved game. playTimeMinute queues a due hour in PlayTime, and postPendingHourlyNews drains
 * that queue only while the news file is open, so hours earned at the start screen wait for a
 * game. startUpSteps turns each failing step into a message instead of an exception. When the
 * user's preferences cannot be read, it falls back to the shipped copy, then to a default record.
 */
#include "game/startup.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "recordstore/bandfilter.h"
#include "recordstore/dates.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/game.h"
#include "recordstore/money.h"
#include "recordstore/news.h"
#include "recordstore/numbers.h"
#include "recordstore/recordfile.h"
#include "recordstore/saveload.h"
#include "recordstore/text.h"

namespace vm {

namespace {

// An hourly item can only be written while the store has the news file open; until then it stays
// queued.
bool newsFileOpen(const Game& g) { return g.store.isOpen(kNewsFile); }

}  // namespace

// The record is read again before the minute is added, so the count grows from what is stored, and
// it is written back at once.
void playTimeMinute(Game& g, PlayTime& t) {
    readPreferences(g);
    // The count stops at the top of its type instead of wrapping round to a negative number.
    g.prefs.minutesPlayed = addSaturating(g.prefs.minutesPlayed, Long{1});
    savePreferences(g);
    // Only a whole hour queues an item: 120 minutes queues hour 2, while 121 queues nothing.
    if (g.prefs.minutesPlayed > 0 && g.prefs.minutesPlayed % 60 == 0) t.pendingHours.push_back(g.prefs.minutesPlayed / 60);
    // Called every minute, so hours queued while no news file was open are posted on the first
    // minute that one is.
    postPendingHourlyNews(g, t);
}

std::string hourlyNewsHeadline(Long hours) {
    return "You have been playing the game for " + std::to_string(hours) + " hour(s)";
}

std::string hourlyNewsText(const Game& g, Long hours) {
    // The hour count itself is formatted as money in the display currency, so 3 hours shows three
    // units of it.
    const std::string shown = formatMoney(g, static_cast<double>(hours));
    return "You have now been playing Velmora 3 for over " + std::to_string(hours) + " hour(s), this represents " +
           shown +
           " worth of entertainment. If you are enjoying the game, please consider supporting the people who "
           "made it, and tell your friends about it.";
}

void postPendingHourlyNews(Game& g, PlayTime& t) {
    if (t.pendingHours.empty() || !newsFileOpen(g)) return;
    // The queue is taken out of the PlayTime before anything is posted; clearing the moved-from
    // vector then leaves it certainly empty.
    auto hours = std::move(t.pendingHours);
    t.pendingHours.clear();
    for (Long h : hours) {
        // Headline and text are built in UTF-8 and converted to the store's single-byte code page
        // before they are added.
        addNews(g, g.gameDate, utf8ToCp1252(hourlyNewsHeadline(h)), utf8ToCp1252(hourlyNewsText(g, h)),
                kNewsNotice, 0, 0, false, "");
    }
}

StatusBarTexts statusBarTexts(const Game& g) {
    StatusBarTexts s;
    s.date = formatDate(g.gameDate, "dddd d/m/yyyy ");
    s.cash = formatMoney(g, g.player.cash);
    s.company = shownText(g.player.labelName);
    // Forename and surname are joined by one space, so a blank part still leaves that space.
    s.name = shownText(g.player.forename) + " " + shownText(g.player.surname);
    return s;
}

std::string randomFact(Game& g) {
    // The facts file is opened only for this draw and is closed again before returning.
    openFactFile(g);
    // nextRecord gives one past the last record, so n - 1 facts exist; with n 1 (no facts) the
    // text stays empty.
    std::int32_t n = nextRecord(g, kFactFile);
    std::string text;
    if (n > 1) {
        Date now = g.clock->now();
        std::uint64_t bits = 0;
        // The raw bytes of the date's serial become the 64-bit seed, so each moment of the clock
        // seeds a different sequence.
        std::memcpy(&bits, &now.serial, sizeof bits);
        g.rng.seed(bits);
        double r = g.rng.rnd();
        // With 5 facts (n 6) and r 0.5, intPart(2.5) is 2 and record 3 is read; any r from 0 up to
        // but not reaching 1 picks a record from 1 to n - 1.
        auto rec = static_cast<std::int32_t>(intPart(r * static_cast<double>(n - 1))) + 1;
        g.store.read(kFactFile, rec, g.buf.fact);
        text = shownText(g.buf.fact.text);
    }
    closeFactFile(g);
    return text;
}

std::vector<std::string> startUpSteps(Game& g) {
    // Messages gathered from the failed steps, in the order the steps run.
    std::vector<std::string> told;
    // What failed, why, and what the game does instead.
    auto step = [&](const char* what, const char* instead, auto&& run) {
        // A step that returns normally reports true; any std::exception becomes one message and
        // false, so later steps still run.
        try {
            run();
            return true;
        } catch (const std::exception& e) {
            // The message is the step's text with the cause, a full stop, then the fallback text,
            // which starts with its own space when there is one.
            told.push_back(withCause(what, e.what()) + "." + instead);
            return false;
        }
    };
    // A save the program did not live to finish is finished or undone before
    // anything reads the preferences it may have changed.
    step("A save left unfinished when the game last stopped could not be tidied away", "",
         [&] { recoverInterruptedSaves(g); });
    // The band search criteria are reset directly, outside any step, before the preferences are
    // read.
    resetFilterCriteria(g, g.bandFilter);
    const bool read = step("The preferences could not be read", " The first settings are used for now.",
                           [&] { loadPreferences(g); });
    // Only when the user's preferences failed: the shipped prefs.gam is tried, then a
    // default-constructed record.
    if (!read) {
        try {
            const std::vector<unsigned char> bytes = readWholeFile(g.folders.shipped("prefs.gam"));
            // A file shorter than one record counts as damaged; a longer one is accepted and only
            // its first record is decoded.
            if (bytes.size() < static_cast<std::size_t>(PreferencesRecord::kLength)) throw DataError(g.folders.shipped("prefs.gam"), "damaged");
            decodeRecord(g.prefs, bytes.data());
        } catch (const std::exception&) {
            // Any failure of the shipped copy, including the short-file error just thrown, leaves
            // the default record.
            g.prefs = PreferencesRecord{};
        }
        // Whichever record was taken, an exchange rate the display cannot use puts the currency
        // back to the pound symbol byte at rate 1.0.
        if (!usableDisplayRate(g.prefs.exchangeRate)) {
            g.prefs.currencySymbol = "\xa3";
            g.prefs.exchangeRate = 1.0f;
        }
    }
    return told;
}

void discardWorkingGame(Game& g) {
    // News held for a news file that is now thrown away belongs to no game.
    g.pendingNews.clear();
    // Its changes are thrown away too: nothing is written, so a full disk
    // cannot keep the game from ending.
    g.store.discardAll();
    // The error_code overloads keep every filesystem call from throwing; with no user folder
    // nothing more is done here.
    std::error_code ec;
    if (!std::filesystem::is_directory(g.folders.user, ec)) return;
    // Paths are gathered first and removed afterwards, so the folder does not change while it is
    // being walked.
    std::vector<std::filesystem::path> doomed;
    for (const auto& e : std::filesystem::directory_iterator(g.folders.user, ec)) {
        if (e.is_regular_file(ec) && e.path().extension() == ".wrk") doomed.push_back(e.path());
    }
    // A file that cannot be removed is passed over; the error code is not looked at.
    for (const auto& p : doomed) std::filesystem::remove(p, ec);
    removeSpareWorkingFiles(g);
}

}  // namespace vm
