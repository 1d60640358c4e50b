#include "recordstore/filebytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace vm {

namespace {

// From this size on a block is mapped from the system, in whole large pages
// on large-page boundaries, and asks for large pages: on some systems each
// first touch and each page-table walk of ordinary pages costs microseconds,
// and a file's tail left in ordinary pages costs more than the room given to
// round it up.
constexpr std::size_t kMapped = std::size_t{1} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;

// The room a block for n bytes takes.
std::size_t blockCapacity(std::size_t n) {
    if (n < kMapped) return n;
    return (n + kLargePage - 1) / kLargePage * kLargePage;
}

// A block of `capacity` bytes (a blockCapacity), of which the first `used`
// are made present now.
unsigned char* allocateBlock(std::size_t capacity, std::size_t used) {
    if (capacity < kMapped) {
        void* p = std::malloc(capacity);
        if (!p) throw std::bad_alloc();
        return static_cast<unsigned char*>(p);
    }
    void* raw = ::mmap(nullptr, capacity + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    // Trim the mapping to a large-page boundary at both ends.
    auto* start = static_cast<unsigned char*>(raw);
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    unsigned char* block = start + ((kLargePage - at % kLargePage) % kLargePage);
    if (block > start) ::munmap(start, static_cast<std::size_t>(block - start));
    const std::size_t tail = static_cast<std::size_t>((start + capacity + kLargePage) - (block + capacity));
    if (tail > 0) ::munmap(block + capacity, tail);
#ifdef MADV_HUGEPAGE
    ::madvise(block, capacity, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // Refused by older systems: the pages then come as they are touched.
    if (used > 0) ::madvise(block, std::min(capacity, (used + kLargePage - 1) / kLargePage * kLargePage), MADV_POPULATE_WRITE);
#else
    (void)used;
#endif
    return block;
}

void releaseBlock(unsigned char* block, std::size_t capacity) {
    if (!block) return;
    if (capacity < kMapped) std::free(block);
    else ::munmap(block, capacity);
}

}  // namespace

FileBytes FileBytes::uninitialised(std::size_t n) {
    FileBytes b;
    if (n > 0) {
        b.capacity_ = blockCapacity(n);
        b.data_ = allocateBlock(b.capacity_, n);
        b.size_ = n;
    }
    return b;
}

FileBytes::FileBytes(std::span<const unsigned char> bytes) : FileBytes(uninitialised(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

FileBytes& FileBytes::operator=(const FileBytes& other) {
    if (this != &other) *this = FileBytes(other);
    return *this;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        releaseBlock(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

FileBytes::~FileBytes() { releaseBlock(data_, capacity_); }

void FileBytes::reserveFor(std::size_t n) {
    if (n <= capacity_) return;
    // Files grow a record at a time: the room grows by half again each time.
    const std::size_t capacity = blockCapacity(std::max(n, capacity_ + capacity_ / 2));
    unsigned char* block = allocateBlock(capacity, n);
    if (size_ > 0) std::memcpy(block, data_, size_);
    releaseBlock(data_, capacity_);
    data_ = block;
    capacity_ = capacity;
}

void FileBytes::reuseFor(std::size_t n) {
    if (n <= capacity_) {
        size_ = n;
        return;
    }
    *this = uninitialised(n);
}

void FileBytes::resize(std::size_t n, unsigned char fill) {
    if (n > size_) {
        reserveFor(n);
        std::memset(data_ + size_, fill, n - size_);
    }
    size_ = n;
}

}  // namespace vm
