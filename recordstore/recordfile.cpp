/*
 * Reads whole files into memory and backs RecordFile, which holds the file's bytes and treats
 * records as fixed-length slices numbered from 1. Reads past the end of the bytes yield zeros.
 * Every write passes through placeForWrite, which refuses read-only files and numbers below 1 and
 * grows the block, and then noteWrite, which marks the file dirty and logs the record number.
 * flush writes the block back, either whole beside the old file or over it, and the destructor
 * tries a last flush and swallows any failure.
 */
#include "recordstore/recordfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recordstore/durable.h"
#include "recordstore/errors.h"

namespace vm {

namespace fs = std::filesystem;

void refuseIfNotAPlainFile(const fs::path& path) {
    // A folder (or any other thing that is not a plain file) under a file's
    // name opens as a stream of no known length: it is a damaged file.
    std::error_code ec;
    // A status error or a missing path passes; only something present that is not a regular file
    // is refused.
    const fs::file_status st = fs::status(path, ec);
    if (!ec && fs::exists(st) && !fs::is_regular_file(st))
        throw DataError(path, "The file is damaged (it is not a file)");
}

void requireGameFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return;
    // symlink_status makes a link to nowhere count as present, so it gets the second message
    // rather than "missing".
    if (!fs::exists(fs::symlink_status(path, ec)))
        throw DataError(path, "A game file is missing");
    throw DataError(path, "A game file cannot be read: what stands under its name is not a file the game can use "
                          "(a folder, a pipe or a link that leads to no file)");
}

namespace {

// The whole file, in a block made by `make` for its length.
template <class Bytes, class Make>
Bytes readWhole(const fs::path& path, Make make) {
    refuseIfNotAPlainFile(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "The file could not be opened");
    // The length comes from seeking to the end; a negative tellg means the stream could not report
    // it.
    in.seekg(0, std::ios::end);
    const auto len = in.tellg();
    if (len < 0) throw DataError(path, "The file could not be read");
    in.seekg(0, std::ios::beg);
    Bytes bytes = make(static_cast<std::size_t>(len));
    // An empty file needs no read.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), len))
        throw DataError(path, "The file could not be read");
    return bytes;
}

}  // namespace

std::vector<unsigned char> readWholeFile(const fs::path& path) {
    return readWhole<std::vector<unsigned char>>(path, [](std::size_t n) { return std::vector<unsigned char>(n); });
}

FileBytes readFileBytes(const fs::path& path) {
    return readWhole<FileBytes>(path, [](std::size_t n) { return FileBytes::uninitialised(n); });
}

FileBytes readFileBytes(const fs::path& path, const std::function<void(std::span<const unsigned char>)>& readSoFar,
                        FileBytes reuse) {
    // Small enough to stay in the processor's nearest caches.
    constexpr std::size_t kStretch = 256 * 1024;
    refuseIfNotAPlainFile(path);
    // O_CLOEXEC keeps the descriptor out of child processes, and the Closer below closes it on
    // every exit, thrown ones included.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DataError(path, "The file could not be opened");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 0) throw DataError(path, "The file could not be read");
    FileBytes bytes = std::move(reuse);
    // The length comes from fstat, and the reused block is sized to it before reading.
    bytes.reuseFor(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const std::size_t want = std::min(kStretch, bytes.size() - got);
        const ssize_t n = ::read(fd, bytes.data() + got, want);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) continue;
        // A file cut short while it is read is as unreadable as a failed read.
        if (n <= 0) throw DataError(path, "The file could not be read");
        got += static_cast<std::size_t>(n);
        // Each call gets all bytes read so far, not only the new stretch: a 600 KiB file gives
        // calls at 256, 512 and 600 KiB.
        readSoFar(std::span<const unsigned char>(bytes.data(), got));
    }
    return bytes;
}

void writeWholeFile(const fs::path& path, const std::vector<unsigned char>& bytes) { overwriteFile(path, bytes); }

namespace {

std::uint64_t newIdentity() {
    static std::atomic<std::uint64_t> last{0};
    // Pre-increment starts identities at 1, leaving 0 for a default-constructed RecordFile that
    // names no file, and the atomic keeps them distinct across threads.
    return ++last;
}

}  // namespace

RecordFile::RecordFile(fs::path path, int recordLength, bool strict)
    : path_(std::move(path)), recLen_(recordLength > 0 ? recordLength : 1), identity_(newIdentity()) {
    std::error_code ec;
    if (fs::exists(path_, ec)) {
        data_ = readFileBytes(path_);
        if (strict && data_.size() % static_cast<std::size_t>(recLen_) != 0)
            throw DataError(path_, "The file is damaged (it does not hold whole records)");
    } else {
        // A missing file is created empty on disk at once, so it exists before the first flush.
        writeWholeFile(path_, {});
    }
}

RecordFile::RecordFile(fs::path path, int recordLength, bool strict, FileBytes bytes)
    : path_(std::move(path)), recLen_(recordLength > 0 ? recordLength : 1), identity_(newIdentity()), data_(std::move(bytes)) {
    if (strict && data_.size() % static_cast<std::size_t>(recLen_) != 0)
        throw DataError(path_, "The file is damaged (it does not hold whole records)");
}

RecordFile::~RecordFile() {
    // A file still open at destruction is flushed on a best-effort basis; the
    // callers flush explicitly wherever a failure must be reported.
    if (dirty_) {
        try {
            flush();
        } catch (...) {
        }
    }
}

void RecordFile::readRaw(std::int32_t n, unsigned char* out) const {
    const std::size_t len = static_cast<std::size_t>(recLen_);
    if (n < 1) {
        std::memset(out, 0, len);
        return;
    }
    const std::size_t off = static_cast<std::size_t>(n - 1) * len;
    // A record cut off by the file's end keeps what is there: with length 100 and 250 bytes held,
    // record 3 gets 50 bytes copied and 50 zeros.
    if (off + len <= data_.size()) {
        std::memcpy(out, data_.data() + off, len);
    } else {
        std::memset(out, 0, len);
        if (off < data_.size()) std::memcpy(out, data_.data() + off, data_.size() - off);
    }
}

void RecordFile::readBytes(std::int32_t n, std::size_t offset, void* out, std::size_t len) const {
    std::memset(out, 0, len);
    const std::size_t recLen = static_cast<std::size_t>(recLen_);
    // The target was zeroed first, so an offset outside the record, or a record past the end,
    // leaves only zeros; the copy is clipped to both the record and the file.
    if (n < 1 || offset >= recLen) return;
    len = std::min(len, recLen - offset);
    const std::size_t off = static_cast<std::size_t>(n - 1) * recLen + offset;
    if (off >= data_.size()) return;
    std::memcpy(out, data_.data() + off, std::min(len, data_.size() - off));
}

unsigned char* RecordFile::placeForWrite(std::int32_t n) {
    if (readOnly_) throw std::logic_error("a shipped file is never written: " + path_.filename().string());
    if (n < 1) throw std::logic_error("there is no record " + std::to_string(n) + " in " + path_.filename().string());
    const std::size_t len = static_cast<std::size_t>(recLen_);
    const std::size_t off = static_cast<std::size_t>(n - 1) * len;
    // Growth fills with zeros: writing record 5 into a 2-record file of length 100 makes it 500
    // bytes, with records 3 and 4 all zero.
    if (off + len > data_.size()) data_.resize(off + len, 0);
    return data_.data() + off;
}

void RecordFile::writeRaw(std::int32_t n, const unsigned char* in) {
    std::memcpy(placeForWrite(n), in, static_cast<std::size_t>(recLen_));
    // The write is logged only after placeForWrite succeeds, so a refused write leaves the change
    // log and the dirty flag as they were.
    noteWrite(n);
}

void RecordFile::flush() {
    if (!dirty_) return;
    if (keepWhole_) replaceFileWhole(*keepWhole_, path_, data_);
    else overwriteFile(path_, data_);
    // dirty_ is cleared only after the write returns, so a write that throws leaves the changes to
    // be tried again.
    dirty_ = false;
}

}  // namespace vm
