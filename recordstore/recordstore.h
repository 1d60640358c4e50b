// The open record files of a game, by file number.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "recordstore/durable.h"
#include "recordstore/recordfile.h"
#include "recordstore/text.h"

namespace vm {

class RecordStore {
public:
    static constexpr int kMaxFileNumber = 128;

    // How files that must survive a failure are changed (the steps of a save,
    // the preferences, the high scores). Tests set its hook to make a step
    // fail, or to stop the program at a step.
    FileChanges fileChanges;

    // Opens (or reopens) a file under a file number. The previous file under
    // that number is flushed and closed first.
    RecordFile& open(int fileNo, const std::filesystem::path& path, int recordLength, bool strict = false);
    // The whole contents of the file at `path`, just written there: the
    // next open() of that path takes them instead of reading the file again.
    // A load writes the working set from the slot's files it has read and
    // checked; it drops what was not taken once the set is open.
    void preload(std::filesystem::path path, FileBytes bytes);
    void dropPreloaded() { preloaded_.clear(); }
    // The block of memory of a file closed by the last closeAll, to read
    // another file of up to n bytes into without a fresh block (whose pages
    // the system must first clear and map): the smallest that holds n, or an
    // empty one when none does. Each closeAll keeps the blocks of the files it
    // closes, and only those, for this.
    FileBytes spareBlock(std::size_t n);
    // Keeps a block no file holds for a later spareBlock, until the next
    // closeAll: a block a load read its year files into serves the next load.
    void keepSpareBlock(FileBytes block) {
        if (block.capacity() > 0) spare_.push_back(std::move(block));
    }
    // Like open(), for a number whose files are used in turns (the schedule's
    // year files): the file it replaces is kept open aside rather than closed,
    // and a file kept aside is taken back as it stands rather than read again.
    // At most `keep` files stay open under the number, the current one
    // included; the one used longest ago is flushed and closed first.
    RecordFile& openKeeping(int fileNo, const std::filesystem::path& path, int recordLength, bool strict, int keep);
    // Puts the file open under a number aside, as openKeeping does with the
    // file it replaces: the number is then free (isOpen is false) and the
    // file stays in memory as it stands, for openKeeping to take back. It
    // goes to disk on flushAll and when its number is closed.
    void setAside(int fileNo);
    // The file at `path` kept aside under a number; null when it is not.
    const RecordFile* keptAside(int fileNo, const std::filesystem::path& path) const;
    // Flushes and closes one file, and the files kept aside under its number;
    // closing a file number that is not open does nothing.
    void close(int fileNo);
    // Flushes and closes every open file. When a file cannot be written
    // (DataError) none is closed.
    void closeAll();
    // Closes every open file, those kept aside too, without writing what
    // changed in them: the game they hold is thrown away.
    void discardAll();
    // Puts every changed file on disk (those kept aside too), keeping them open.
    void flushAll();

    bool isOpen(int fileNo) const {
        return fileNo >= 0 && fileNo < kMaxFileNumber && files_[static_cast<std::size_t>(fileNo)] != nullptr;
    }
    // Calls f(file) for every open file, those kept aside too.
    template <class F> void forEachOpen(F&& f) const {
        for (const auto& file : files_)
            if (file) f(*file);
        for (const auto& k : kept_) f(*k.second);
    }
    // Whether the file at `path` is open under the number, current or kept aside.
    bool holds(int fileNo, const std::filesystem::path& path) const;
    // The file of that identity (RecordFile::identity) open under the number,
    // current or kept aside; null when it is not.
    const RecordFile* held(int fileNo, std::uint64_t identity) const;
    // The open file under a number; raises std::logic_error when it is not open.
    // (Asked for on every record read and write: the test is made here.)
    RecordFile& file(int fileNo) {
        if (!isOpen(fileNo)) notOpen(fileNo);
        return *files_[static_cast<std::size_t>(fileNo)];
    }
    const RecordFile& file(int fileNo) const {
        if (!isOpen(fileNo)) notOpen(fileNo);
        return *files_[static_cast<std::size_t>(fileNo)];
    }

    std::int32_t nextRecord(int fileNo) const { return file(fileNo).nextRecord(); }
    template <class R> void read(int fileNo, std::int32_t n, R& r) const { file(fileNo).read(n, r); }
    template <class R> void write(int fileNo, std::int32_t n, const R& r) { file(fileNo).write(n, r); }
    // Every record of an open file, record n at index n - 1.
    template <class R> std::vector<R> readAll(int fileNo) const {
        std::vector<R> out;
        const std::int32_t next = nextRecord(fileNo);
        out.reserve(static_cast<std::size_t>(next > 1 ? next - 1 : 0));
        for (std::int32_t n = 1; n < next; ++n) read(fileNo, n, out.emplace_back());
        return out;
    }
    // Reads record n when the file is open and holds it; false (and r untouched) otherwise.
    template <class R> bool tryRead(int fileNo, std::int64_t n, R& r) const {
        if (n < 1 || !isOpen(fileNo) || n >= file(fileNo).nextRecord()) return false;
        file(fileNo).read(static_cast<std::int32_t>(n), r);
        return true;
    }

private:
    // Raises the std::logic_error of a file number that is not open.
    [[noreturn]] static void notOpen(int fileNo);
    // Closes every file, keeping the bytes' blocks for the next files opened;
    // `drop`: without writing their changes.
    void closeKeepingBlocks(bool drop);

    std::array<std::unique_ptr<RecordFile>, kMaxFileNumber> files_{};
    // Files kept aside by openKeeping, with their number; the most recently
    // used last.
    std::vector<std::pair<int, std::unique_ptr<RecordFile>>> kept_;
    std::vector<std::pair<std::filesystem::path, FileBytes>> preloaded_;
    std::vector<FileBytes> spare_;
};

// The name of record `n` of a file as the player sees it (its `name` field,
// trimmed and converted), read into `into`; empty when there is no such record.
template <class R>
std::string shownName(const RecordStore& store, int fileNo, std::int64_t n, R& into) {
    return store.tryRead(fileNo, n, into) ? shownText(into.name) : std::string();
}

}  // namespace vm
