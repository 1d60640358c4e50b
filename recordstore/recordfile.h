// A file of fixed-length records, numbered from 1. The whole file is held in
// memory; reads and writes are memory operations and flush() puts a changed
// file back on disk.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "recordstore/codec.h"
#include "recordstore/durable.h"
#include "recordstore/filebytes.h"

namespace vm {

class RecordFile {
public:
    RecordFile() = default;
    // Opens the file, creating it empty when it does not exist. With `strict`,
    // a file whose length is not a whole number of records raises DataError.
    RecordFile(std::filesystem::path path, int recordLength, bool strict = false);
    // Opens the file at `path` whose whole contents the caller has just read
    // (or written) as `bytes`, without reading it again. With `strict`, bytes
    // that are not a whole number of records raise DataError.
    RecordFile(std::filesystem::path path, int recordLength, bool strict, FileBytes bytes);
    RecordFile(RecordFile&&) = default;
    RecordFile& operator=(RecordFile&&) = default;
    ~RecordFile();

    const std::filesystem::path& path() const { return path_; }
    // What tells this opened file apart from every other opened in the
    // process (a reopened file is another file); 0 for no file.
    std::uint64_t identity() const { return identity_; }
    // The number of writes made since the file was opened.
    std::uint64_t changes() const { return changes_; }
    // Calls f(n) with the record number of every write made after the
    // first `seen` ones, oldest first. False, calling nothing, when the file
    // no longer remembers them all (it keeps the last kChangeLog) or `seen`
    // lies ahead of it: the caller then reads the file afresh.
    template <class F> bool forEachWriteSince(std::uint64_t seen, F&& f) const {
        if (seen > changes_ || changes_ - seen > kChangeLog) return false;
        for (std::uint64_t c = seen; c < changes_; ++c) f(changeLog_[c % kChangeLog]);
        return true;
    }
    static constexpr std::uint64_t kChangeLog = 256;
    int recordLength() const { return recLen_; }
    // The bytes the file holds in memory, which flush() puts on disk.
    std::size_t byteSize() const { return data_.size(); }
    // Whether flush() has changes to put on disk, and whether it writes them
    // as a whole new file beside the old one (keepWhole) rather than over it.
    bool unwritten() const { return dirty_; }
    bool keptWhole() const { return keepWhole_ != nullptr; }
    // The first free record number: whole records in the file plus one.
    std::int32_t nextRecord() const {
        return static_cast<std::int32_t>(data_.size() / static_cast<std::size_t>(recLen_)) + 1;
    }

    // Copies record n (from 1) into out (recordLength bytes). A record beyond
    // the end of the file reads as zeros.
    void readRaw(std::int32_t n, unsigned char* out) const;
    // Copies len bytes from `offset` within record n; zeros where the file ends.
    void readBytes(std::int32_t n, std::size_t offset, void* out, std::size_t len) const;
    // Writes record n, growing the file (with zeros) when n lies beyond its end.
    // There is no record 0: writing it (or a negative number) is a program
    // error (std::logic_error), as is writing a shipped file.
    void writeRaw(std::int32_t n, const unsigned char* in);

    template <class R> void read(std::int32_t n, R& r) const {
        // A whole record within the file is decoded where it lies.
        static const std::size_t need = encodedSize<R>();
        if (n >= 1 && need <= static_cast<std::size_t>(recLen_)) {
            const std::size_t len = static_cast<std::size_t>(recLen_);
            const std::size_t off = static_cast<std::size_t>(n - 1) * len;
            if (off + len <= data_.size()) {
                decodeRecord(r, data_.data() + off);
                return;
            }
        }
        RecordBytes tmp(recLen_);
        readRaw(n, tmp.data());
        decodeRecord(r, tmp.data());
    }
    template <class R> void write(std::int32_t n, const R& r) {
        // A record is encoded where it lies in the file (which grows to hold
        // it); a record shorter than the file's pads with zeros.
        static const std::size_t need = encodedSize<R>();
        const std::size_t len = static_cast<std::size_t>(recLen_);
        if (need <= len) {
            unsigned char* at = placeForWrite(n);
            encodeRecord(r, at);
            if (need < len) std::memset(at + need, 0, len - need);
            noteWrite(n);
            return;
        }
        RecordBytes tmp(recLen_);
        std::memset(tmp.data(), 0, static_cast<std::size_t>(recLen_));  // a record shorter than the file's pads with zeros
        encodeRecord(r, tmp.data());
        writeRaw(n, tmp.data());
    }
    // One field of record n, `sizeof(T)` bytes at `offset` (from
    // fieldOffset), read without decoding the whole record; a record beyond
    // the end of the file reads as zeros. For walks that test a field or two
    // of many records.
    template <class T> T readField(std::int32_t n, long offset) const {
        T v{};
        if (n >= 1 && offset >= 0 && static_cast<std::size_t>(offset) + sizeof v <= static_cast<std::size_t>(recLen_)) {
            const std::size_t at = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recLen_) + static_cast<std::size_t>(offset);
            if (at + sizeof v <= data_.size()) {
                std::memcpy(&v, data_.data() + at, sizeof v);
                return v;
            }
        }
        readBytes(n, static_cast<std::size_t>(offset), &v, sizeof v);
        return v;
    }

    // Puts a changed file on disk. Raises DataError when it cannot be written.
    // A file kept whole (keepWhole) is written as a new file, put on disk and
    // renamed over the old one, so a full disk or an interruption leaves the
    // old file as it was; any other file is rewritten in place.
    void flush();
    // Flushes the file and gives up its bytes' block (the file is then empty),
    // for a closing file whose memory is to be used again.
    FileBytes release() {
        flush();
        return std::move(data_);
    }
    // Gives up the bytes' block without writing the changes, for a file
    // thrown away with its game.
    FileBytes drop() {
        dirty_ = false;
        return std::move(data_);
    }
    // For a file that outlives a game: flushes replace it whole, each step
    // made as `changes` says (which must outlive the file).
    void keepWhole(const FileChanges* changes) { keepWhole_ = changes; }

    // A shipped file is opened read-only: writing to it is a program error
    // (std::logic_error), so the files beside the program are never changed.
    void setReadOnly(bool ro) { readOnly_ = ro; }

private:
    // Where record n is written, the file grown to hold it; raises
    // std::logic_error for a shipped file or a record number below 1.
    unsigned char* placeForWrite(std::int32_t n);
    // Marks record n written: the file is to be flushed and the write logged.
    void noteWrite(std::int32_t n) {
        dirty_ = true;
        changeLog_[changes_ % kChangeLog] = n;
        ++changes_;
    }

    // Room for one record: on the stack for the usual lengths.
    class RecordBytes {
    public:
        explicit RecordBytes(int len) {
            if (static_cast<std::size_t>(len) > small_.size()) big_.resize(static_cast<std::size_t>(len));
        }
        unsigned char* data() { return big_.empty() ? small_.data() : big_.data(); }

    private:
        std::array<unsigned char, 2304> small_;
        std::vector<unsigned char> big_;
    };

    std::filesystem::path path_;
    int recLen_ = 1;
    std::uint64_t identity_ = 0;
    std::uint64_t changes_ = 0;
    std::array<std::int32_t, kChangeLog> changeLog_{};
    FileBytes data_;
    bool dirty_ = false;
    bool readOnly_ = false;
    const FileChanges* keepWhole_ = nullptr;
};

// Writes bytes to a file, raising DataError on any failure (full disk, no permission).
void writeWholeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
// Raises DataError when something other than a plain file (a folder, say)
// stands under the name; a missing file passes.
void refuseIfNotAPlainFile(const std::filesystem::path& path);
// Raises DataError naming a game file that must be there: "A game file is
// missing" when nothing stands under its name, and says that what does is not
// a file the game can use when it is a folder, a pipe or a link that leads
// to no file.
void requireGameFile(const std::filesystem::path& path);
std::vector<unsigned char> readWholeFile(const std::filesystem::path& path);
// The same, as the bytes of a record file (see FileBytes).
FileBytes readFileBytes(const std::filesystem::path& path);
// The same, read a stretch at a time: after each stretch `readSoFar` is
// given the bytes in so far, while the last stretch is still in the
// processor's cache.
// The block `reuse` is read into when it has room (see FileBytes::reuseFor).
FileBytes readFileBytes(const std::filesystem::path& path,
                        const std::function<void(std::span<const unsigned char>)>& readSoFar, FileBytes reuse = {});

}  // namespace vm
