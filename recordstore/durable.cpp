#include "recordstore/durable.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recordstore/errors.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotWritten = "The file could not be written completely";

void before(const FileChanges& changes, const fs::path& file) {
    if (changes.before) changes.before(file);
}

// A file descriptor closed at the end of its scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reports a failure.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A file that could not be written, with the reason the system gives: DiskFull
// when the disk (or the user's share of it) has no room left, so that the
// caller can say what is needed.
[[noreturn]] void failed(const fs::path& path, int error, const char* what = kNotWritten) {
    if (error == ENOSPC || error == EDQUOT) throw DiskFull(path, std::string(what) + " (the disk is full)");
    throw DataError(path, std::string(what) + " (" + midSentence(std::generic_category().message(error)) + ")");
}

// 0 when every byte is written, else the error.
int writeAll(int fd, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return errno;
        if (w == 0) return EIO;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return 0;
}

// Puts an open file on disk as far as asked; 0, or the error of a failure.
int putOnDisk(int fd, OnDisk onDisk) {
    int r = 0;
    switch (onDisk) {
    case OnDisk::Later: return 0;
    case OnDisk::Started: r = ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); break;
    case OnDisk::Now: r = ::fsync(fd); break;
    }
    return r == 0 ? 0 : errno;
}

// Writes the bytes to an open file, cuts it to their length when asked, puts
// it on disk as far as asked and closes it; raises naming the file on a failure.
void writeAndClose(const fs::path& path, Fd& fd, std::span<const unsigned char> bytes, bool cut, OnDisk onDisk) {
    if (fd.get() < 0) failed(path, errno, "The file could not be written");
    int error = writeAll(fd.get(), bytes.data(), bytes.size());
    if (!error && cut && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
    if (!error) error = putOnDisk(fd.get(), onDisk);
    if (!fd.close() && !error) error = errno;
    if (error) failed(path, error);
}

}  // namespace

fs::path stagedName(const fs::path& path) { return fs::path(path.string() + ".new"); }

namespace {

void writeFile(const FileChanges& changes, const fs::path& path, std::span<const unsigned char> bytes, OnDisk onDisk,
               bool over) {
    before(changes, path);
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (over ? 0 : O_TRUNC), 0644));
    writeAndClose(path, fd, bytes, over, changes.sync ? onDisk : OnDisk::Later);
}

}  // namespace

void writeFileDurably(const FileChanges& changes, const fs::path& path, std::span<const unsigned char> bytes,
                      OnDisk onDisk) {
    writeFile(changes, path, bytes, onDisk, false);
}

void writeOverFileDurably(const FileChanges& changes, const fs::path& path, std::span<const unsigned char> bytes,
                          OnDisk onDisk) {
    writeFile(changes, path, bytes, onDisk, true);
}

void overwriteFile(const fs::path& path, std::span<const unsigned char> bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    writeAndClose(path, fd, bytes, true, OnDisk::Later);
}

void copyFileDurably(const FileChanges& changes, const fs::path& from, const fs::path& to, OnDisk onDisk) {
    before(changes, to);
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) throw DataError(from, "A game file could not be read");
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) failed(to, errno, "The file could not be written");
    // The copy is made by the system, and a write cut short reports why (a
    // full disk as such).
    int error = 0;
    for (;;) {
        const ssize_t n = ::sendfile(out.get(), in.get(), nullptr, std::size_t{1} << 30);
        if (n > 0) continue;
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // No copy by the system between these files: through memory.
            std::vector<unsigned char> buf(std::size_t{1} << 20);
            for (ssize_t r; !error && (r = ::read(in.get(), buf.data(), buf.size())) != 0;) {
                if (r < 0 && errno == EINTR) continue;
                // What cannot be read is told as such, naming the file read.
                if (r < 0) throw DataError(from, "A game file could not be read");
                error = writeAll(out.get(), buf.data(), static_cast<std::size_t>(r));
            }
        } else {
            error = errno;
        }
        break;
    }
    if (!error) error = putOnDisk(out.get(), changes.sync ? onDisk : OnDisk::Later);
    if (!out.close() && !error) error = errno;
    if (error) failed(to, error);
}

void renameFile(const FileChanges& changes, const fs::path& from, const fs::path& to) {
    before(changes, to);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) failed(to, ec.value(), "The file could not be put in place");
}

fs::path setAsideDamaged(const FileChanges& changes, const fs::path& path) {
    std::error_code ec;
    fs::path aside = path.string() + ".damaged";
    for (int k = 2; fs::exists(fs::symlink_status(aside, ec)) && k < 1000; ++k) aside = path.string() + ".damaged" + std::to_string(k);
    renameFile(changes, path, aside);
    return aside;
}

bool isFileOfItsOwn(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

void removeFile(const FileChanges& changes, const fs::path& path) {
    before(changes, path);
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw DataError(path, "The file could not be deleted");
}

void syncFile(const FileChanges& changes, const fs::path& path) {
    if (!changes.sync) return;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    int error = fd.get() < 0 ? errno : putOnDisk(fd.get(), OnDisk::Now);
    if (!fd.close() && !error) error = errno;
    if (error) failed(path, error);
}

void syncFolder(const FileChanges& changes, const fs::path& folder) {
    if (!changes.sync) return;
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool ok = fd.get() >= 0 && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok) throw DataError(folder, "The game's folder could not be written");
}

void replaceFileWhole(const FileChanges& changes, const fs::path& path, std::span<const unsigned char> bytes) {
    const fs::path staged = stagedName(path);
    try {
        writeFileDurably(changes, staged, bytes);
        renameFile(changes, staged, path);
    } catch (...) {
        try {
            removeFile(changes, staged);
        } catch (...) {
        }
        throw;
    }
    syncFolder(changes, path.parent_path());
}

}  // namespace vm
