// Saves and loads on a disk that is really full: the game's folder is a small
// file system of its own, in a child process with mounts of its own, and the
// room left free on it is set by a filler file. Every refusal must say the
// disk is full and how much room the save or load needs, that figure must be
// true (a retry with that room free succeeds, the first refusal's included),
// and nothing of the game in progress, the slot or the spares of the last
// load may be lost. The game has just reached new years, whose files hold
// next to no room on the disk until they are written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/schedule.h"
#include "recordstore/durable.h"
#include "recordstore/errors.h"
#include "recordstore/filetable.h"
#include "recordstore/saveload.h"
#include "support/gameinprogress.h"

using namespace vm;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMB = 1024 * 1024;
constexpr int kNoSmallDisk = 77;

bool writeText(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) ::close(fd);
    return ok;
}

// Gives this process mounts of its own: as root directly, otherwise as the
// root of a user namespace of its own. False when the system allows neither.
bool mountsOfItsOwn() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs the body in a child process with mounts of its own and returns what it
// found wrong (empty when nothing); nullopt when the system gives no mounts
// of one's own.
std::optional<std::string> inAChild(const std::function<std::string()>& body) {
    int out[2];
    if (::pipe(out) != 0) return std::string("no pipe");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        if (!mountsOfItsOwn()) ::_exit(kNoSmallDisk);
        std::string found;
        try {
            found = body();
        } catch (const std::exception& e) {
            found = std::string("unexpected: ") + e.what();
        }
        const bool ok = ::write(out[1], found.data(), found.size()) == static_cast<ssize_t>(found.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(out[1]);
    std::string found;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) found.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSmallDisk) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) found += "\nthe child did not finish";
    return found;
}

// Puts the game's folder on a file system of `size` bytes of its own, with
// what it holds; its files are opened again from there.
void onASmallDisk(GameInProgress& t, std::uintmax_t size) {
    closeAllFiles(t.g);
    const fs::path user = t.w.user();
    const fs::path stash = user.string() + ".stash";
    fs::rename(user, stash);
    fs::create_directories(user);
    const std::string options = "size=" + std::to_string(size);
    if (::mount("small", user.c_str(), "tmpfs", 0, options.c_str()) != 0)
        throw std::runtime_error("no small disk: " + std::string(std::strerror(errno)));
    fs::copy(stash, user, fs::copy_options::recursive);
    fs::remove_all(stash);
    openAllFiles(t.g, "wrk");
}

std::uintmax_t freeRoom(const fs::path& folder) {
    struct statvfs s {};
    ::statvfs(folder.c_str(), &s);
    return static_cast<std::uintmax_t>(s.f_bavail) * s.f_frsize;
}

// Leaves `room` bytes free on the game's disk, growing or shrinking a filler
// file that is none of the game's.
void leaveFree(const fs::path& folder, std::uintmax_t room) {
    const fs::path filler = folder / "filler";
    const int fd = ::open(filler.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const std::uintmax_t now = freeRoom(folder);
    if (now > room) ::posix_fallocate(fd, size, static_cast<off_t>(now - room));
    else ::ftruncate(fd, std::max<off_t>(0, size - static_cast<off_t>(room - now)));
    ::close(fd);
}

// Grows the game in progress: the schedule's years reach 2012, each year
// file holding every day; the last years' files are left open, so that what
// they grew by is not yet on disk.
void growTheGame(Game& g) {
    g.lastScheduleYear = 2012;
    for (int y = 2004; y <= 2012; ++y) {
        openYearFile(g, y);
        g.store.write(kYearFile, 366, DaySchedule{});
    }
}

// The game reaches two new years as play reaches them: each file is taken to
// its length unwritten, the first left so and the second open with a day
// written, so that it is written whole when the game is next put on disk.
void reachNewYears(Game& g, int first) {
    createYearFile(g, first);
    createYearFile(g, first + 1);
    openYearFile(g, first + 1);
    g.store.write(kYearFile, 1, DaySchedule{});
}

// The MB a full disk's message says are needed and free: {-1, -1} when the
// message is not a full disk's of that action.
std::pair<long, long> roomTold(const std::string& m, const std::string& doing) {
    const std::regex told("^The disk is full: " + doing + " needs ([0-9]+) MB free, and ([0-9]+) MB are free, ");
    std::smatch s;
    if (!std::regex_search(m, s, told)) return {-1, -1};
    return {std::stol(s[1]), std::stol(s[2])};
}

std::vector<std::pair<std::string, std::uintmax_t>> spares(const fs::path& folder) {
    std::vector<std::pair<std::string, std::uintmax_t>> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".spare") out.emplace_back(e.path().filename().string(), fs::file_size(e.path()));
    std::sort(out.begin(), out.end());
    return out;
}

void skipWithoutASmallDisk(const std::optional<std::string>& found) {
    if (!found) GTEST_SKIP() << "this system gives a process no mounts of its own, so no small disk can be made";
}

// What trying an action at every room from none up, half a MB more each
// time, until it is done, found wrong, and the room the last refusal said
// was needed.
struct Tries {
    std::string wrong;
    long lastNeeded = -1;
};

// Each refusal must be a full disk's, telling the room free and what `doing`
// needs from where things then stand: more than there was free before the
// try, or where the try kept some of what it wrote (a save, and a load
// refused while the game in progress went on disk, keep what they put on
// disk of that game) more than is left; and more than any room refused
// later, as a try leaves no more to do than there was before it.
// `afterEach` says what is wrong after each try.
Tries atEveryRoom(const fs::path& folder, const std::string& doing, const std::function<void()>& action,
                  const std::function<std::string()>& afterEach) {
    Tries out;
    int refusals = 0;
    long leastTold = LONG_MAX;
    for (std::uintmax_t room = 0; room <= 40 * kMB; room += kMB / 2) {
        leaveFree(folder, room);
        const std::string at = "\nat " + std::to_string(room) + ": ";
        try {
            action();
            break;
        } catch (const DataError& e) {
            ++refusals;
            const std::string m = e.what();
            const auto [needed, free] = roomTold(m, doing);
            if (!dynamic_cast<const DiskFull*>(&e) || needed < 0) out.wrong += at + m;
            else if (static_cast<std::uintmax_t>(free) > room / kMB || needed <= free ||
                     (freeRoom(folder) >= room && static_cast<std::uintmax_t>(needed) * kMB <= room))
                out.wrong += at + "the room told is not true: " + m;
            else if (static_cast<std::uintmax_t>(leastTold) * kMB <= room)
                out.wrong += at + "refused, where an earlier refusal told " + std::to_string(leastTold) + " MB were enough";
            if (needed >= 0) leastTold = std::min(leastTold, needed);
            out.lastNeeded = needed;
        }
        if (const std::string w = afterEach(); !w.empty()) out.wrong += at + w;
    }
    if (refusals < 4) out.wrong += "\nonly " + std::to_string(refusals) + " refusals";
    return out;
}

// On a disk with no room free the action is refused as a full disk's,
// telling what `doing` needs, and with that room free it is done at once.
std::string firstRoomToldIsEnough(const fs::path& folder, const std::string& doing, const std::function<void()>& action) {
    leaveFree(folder, 0);
    long needed = -1;
    try {
        action();
        return "\ndone with no room free";
    } catch (const DiskFull& e) {
        needed = roomTold(e.what(), doing).first;
        if (needed < 0) return std::string("\nwith no room free: ") + e.what();
    }
    leaveFree(folder, static_cast<std::uintmax_t>(needed) * kMB);
    try {
        action();
    } catch (const DataError& e) {
        return "\nwith the " + std::to_string(needed) + " MB the first refusal told free: " + e.what();
    }
    return "";
}

}  // namespace

// At every room short of what it needs (too little to put the game in
// progress on disk, or to copy it into the slot), a save is refused saying the
// disk is full and the room it needs, the slot keeps its older save, and with
// that room free the save is made: the room the first refusal tells on a disk
// with none free, and the room the last tells.
TEST(FullDisk, EveryRefusedSaveSaysTheRoomItNeedsAndThatRoomIsEnough) {
    const auto found = inAChild([] {
        GameInProgress t;
        Game& g = t.g;
        onASmallDisk(t, 64 * kMB);
        growTheGame(g);
        reachNewYears(g, 2013);
        std::string wrong = firstRoomToldIsEnough(t.w.user(), "saving this game", [&] { saveCurrentGame(g, 6, "Saved"); });
        if (getSaveSlotName(g, 6).substr(0, 5) != "Saved") {
            wrong += "\nthe first save was not made";
            leaveFree(t.w.user(), 40 * kMB);
            saveCurrentGame(g, 6, "Saved");
        }
        t.setBandName(1, "Game in progress");
        reachNewYears(g, 2015);
        auto [tried, lastNeeded] = atEveryRoom(
            t.w.user(), "saving this game", [&] { saveCurrentGame(g, 6, "Not yet"); },
            [&] {
                std::string w;
                if (getSaveSlotName(g, 6).substr(0, 5) != "Saved") w += " the older save was lost";
                if (!t.halfMade().empty()) w += " half-made files: " + t.halfMade().front();
                if (t.bandName(1) != "Game in progress") w += " the game in progress changed";
                return w;
            });
        wrong += tried;
        if (lastNeeded > 0) {
            leaveFree(t.w.user(), static_cast<std::uintmax_t>(lastNeeded) * kMB);
            try {
                saveCurrentGame(g, 6, "Made");
            } catch (const DataError& e) {
                wrong += std::string("\nwith the room told free: ") + e.what();
            }
            if (getSaveSlotName(g, 6).substr(0, 4) != "Made") wrong += "\nthe save was not made";
        }
        return wrong;
    });
    skipWithoutASmallDisk(found);
    if (found) {
        EXPECT_EQ(*found, "");
    }
}

// A load refused for want of room keeps the spares of the last load (what it
// had begun to write over them included), says the room a retry needs against
// the room there is, and a retry with that room free loads: the room the
// first refusal tells on a disk with none free included. The game in progress
// has just reached new years, which it puts on disk whole before the load.
TEST(FullDisk, ARefusedLoadKeepsItsSparesAndTellsTheRoomARetryNeeds) {
    const auto found = inAChild([] {
        GameInProgress t;
        Game& g = t.g;
        onASmallDisk(t, 96 * kMB);
        saveCurrentGame(g, 5, "Small");
        growTheGame(g);
        saveCurrentGame(g, 6, "Large");
        // Twice, so that the spares are the small game's files.
        loadSavedGame(g, 5);
        loadSavedGame(g, 5);
        reachNewYears(g, 2006);
        t.setBandName(1, "Game in progress");
        const auto before = spares(t.w.user());
        auto [wrong, lastNeeded] = atEveryRoom(
            t.w.user(), "loading this saved game", [&] { loadSavedGame(g, 6); },
            [&] {
                std::string w;
                const auto now = spares(t.w.user());
                bool kept = now.size() == before.size();
                for (std::size_t i = 0; kept && i < now.size(); ++i)
                    kept = now[i].first == before[i].first && now[i].second >= before[i].second;
                if (!kept) w += " the spares were not kept";
                if (!t.halfMade().empty()) w += " half-made files: " + t.halfMade().front();
                if (t.bandName(1) != "Game in progress") w += " the game in progress changed";
                return w;
            });
        if (before.empty()) wrong += "\nno spares";
        if (lastNeeded > 0) {
            loadSavedGame(g, 5);
            loadSavedGame(g, 5);
            reachNewYears(g, 2006);
            wrong += firstRoomToldIsEnough(t.w.user(), "loading this saved game", [&] { loadSavedGame(g, 6); });
            if (g.lastScheduleYear != 2012) wrong += "\nthe larger game was not loaded";
        }
        return wrong;
    });
    skipWithoutASmallDisk(found);
    if (found) {
        EXPECT_EQ(*found, "");
    }
}
