// The bytes of a whole record file held in memory.
#pragma once

#include <cstddef>
#include <span>

namespace vm {

// A growable block of bytes, like std::vector<unsigned char> but for whole
// files: large blocks are mapped from the system and made present in one step
// (in large pages where the system offers them) rather than a page at a time
// as they are first touched, and bytes about to be read over are not zeroed
// first. Loading a long game's files puts tens of megabytes in memory at once.
// A mapped block grows where it lies, without copying what it holds.
class FileBytes {
public:
    FileBytes() = default;
    // n bytes whose contents are not set: the caller writes every one.
    static FileBytes uninitialised(std::size_t n);
    explicit FileBytes(std::span<const unsigned char> bytes);
    FileBytes(const FileBytes& other) : FileBytes(std::span<const unsigned char>(other)) {}
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(const FileBytes& other);
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    unsigned char* data() { return data_; }
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    unsigned char* begin() { return data_; }
    unsigned char* end() { return data_ + size_; }
    const unsigned char* begin() const { return data_; }
    const unsigned char* end() const { return data_ + size_; }
    unsigned char& operator[](std::size_t i) { return data_[i]; }
    const unsigned char& operator[](std::size_t i) const { return data_[i]; }

    // n bytes whose contents are not set (the caller writes every one), in
    // the block held when it has room for them, else in a new one.
    void reuseFor(std::size_t n);
    std::size_t capacity() const { return capacity_; }

    // Grows to (or cuts back to) n bytes; bytes added are set to `fill`.
    void resize(std::size_t n, unsigned char fill = 0);

private:
    void reserveFor(std::size_t n);

    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t reserved_ = 0;  // a mapped block's addresses (0: from the heap)
};

}  // namespace vm
