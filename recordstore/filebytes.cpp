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
// The addresses a mapped block holds for itself beyond its room, so that it
// grows where it lies: the pages it has are neither copied nor moved, and only
// the new ones are made present. Addresses cost nothing until they are used.
constexpr std::size_t kAddressRoom = std::size_t{1} << 30;

// The room a block for n bytes takes.
std::size_t blockCapacity(std::size_t n) {
    if (n < kMapped) return n;
    return (n + kLargePage - 1) / kLargePage * kLargePage;
}

// Makes `length` bytes from `at` (within a block's addresses) usable, in
// large pages, the first `used` of them present now.
bool makeUsable(unsigned char* at, std::size_t length, std::size_t used) {
    if (::mprotect(at, length, PROT_READ | PROT_WRITE) != 0) return false;
#ifdef MADV_HUGEPAGE
    ::madvise(at, length, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // Refused by older systems: the pages then come as they are touched.
    if (used > 0) ::madvise(at, std::min(length, (used + kLargePage - 1) / kLargePage * kLargePage), MADV_POPULATE_WRITE);
#else
    (void)used;
#endif
    return true;
}

// The addresses of a mapped block of `capacity` bytes, `reserved` of them
// (at least the capacity), on a large-page boundary, none usable yet. A
// system that will not give the room beyond the capacity gives the capacity
// alone, and `reserved` says so.
unsigned char* reserveAddresses(std::size_t capacity, std::size_t& reserved) {
    for (const std::size_t want : {std::max(capacity, kAddressRoom), capacity}) {
        void* raw = ::mmap(nullptr, want + kLargePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (raw == MAP_FAILED) continue;
        // Trim the mapping to a large-page boundary at both ends.
        auto* start = static_cast<unsigned char*>(raw);
        const auto at = reinterpret_cast<std::uintptr_t>(start);
        unsigned char* block = start + ((kLargePage - at % kLargePage) % kLargePage);
        if (block > start) ::munmap(start, static_cast<std::size_t>(block - start));
        const std::size_t tail = static_cast<std::size_t>((start + want + kLargePage) - (block + want));
        if (tail > 0) ::munmap(block + want, tail);
        reserved = want;
        return block;
    }
    throw std::bad_alloc();
}

// A block of `capacity` bytes (a blockCapacity), of which the first `used`
// are made present now; `reserved` is set to the addresses it holds (0 for
// a block from the heap).
unsigned char* allocateBlock(std::size_t capacity, std::size_t used, std::size_t& reserved) {
    reserved = 0;
    if (capacity < kMapped) {
        void* p = std::malloc(capacity);
        if (!p) throw std::bad_alloc();
        return static_cast<unsigned char*>(p);
    }
    unsigned char* block = reserveAddresses(capacity, reserved);
    if (!makeUsable(block, capacity, used)) {
        ::munmap(block, reserved);
        throw std::bad_alloc();
    }
    return block;
}

void releaseBlock(unsigned char* block, std::size_t reserved) {
    if (!block) return;
    if (reserved == 0) std::free(block);
    else ::munmap(block, reserved);
}

}  // namespace

FileBytes FileBytes::uninitialised(std::size_t n) {
    FileBytes b;
    if (n > 0) {
        b.capacity_ = blockCapacity(n);
        b.data_ = allocateBlock(b.capacity_, n, b.reserved_);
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
      capacity_(std::exchange(other.capacity_, 0)),
      reserved_(std::exchange(other.reserved_, 0)) {}

FileBytes& FileBytes::operator=(const FileBytes& other) {
    if (this != &other) *this = FileBytes(other);
    return *this;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        releaseBlock(data_, reserved_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        reserved_ = std::exchange(other.reserved_, 0);
    }
    return *this;
}

FileBytes::~FileBytes() { releaseBlock(data_, reserved_); }

void FileBytes::reserveFor(std::size_t n) {
    if (n <= capacity_) return;
    // A mapped block grows where it lies, a large page at a time: only the
    // pages added are made present, so a turn that grows a long game's file
    // pays for the new room alone.
    const std::size_t inPlace = blockCapacity(n);
    if (reserved_ >= inPlace && makeUsable(data_ + capacity_, inPlace - capacity_, inPlace - capacity_)) {
        capacity_ = inPlace;
        return;
    }
    // Files grow a record at a time: a block that moves takes half again the room.
    const std::size_t capacity = blockCapacity(std::max(n, capacity_ + capacity_ / 2));
    std::size_t reserved = 0;
    unsigned char* block = allocateBlock(capacity, n, reserved);
    if (size_ > 0) std::memcpy(block, data_, size_);
    releaseBlock(data_, reserved_);
    data_ = block;
    capacity_ = capacity;
    reserved_ = reserved;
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
