// Tables by record number that follow a growing file a page of rows at a
// time: growing never moves or copies the rows held, and touches only the
// new page, so a turn that takes a long game's file past the table's end
// does not pay for the whole table again.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vm {

inline constexpr std::size_t kTableRowsPerPage = 1024;

template <class T>
class PagedTable {
public:
    // The rows held: the rows up to the last page's end.
    std::size_t size() const { return pages_.size() * kTableRowsPerPage; }
    T& operator[](std::size_t r) { return pages_[r / kTableRowsPerPage][r % kTableRowsPerPage]; }
    const T& operator[](std::size_t r) const { return pages_[r / kTableRowsPerPage][r % kTableRowsPerPage]; }
    // Holds row r, the rows added set to `fill`.
    void reach(std::size_t r, const T& fill = T{}) {
        while (r >= size()) pages_.emplace_back(kTableRowsPerPage, fill);
    }
    template <class F> void forEach(F&& f) {
        for (std::vector<T>& page : pages_)
            for (T& row : page) f(row);
    }

private:
    std::vector<std::vector<T>> pages_;
};

// Rows of a fixed number of bytes, set by whoever writes them before any
// read (a row added holds whatever its memory held).
class PagedRows {
public:
    std::size_t width() const { return width_; }
    std::size_t size() const { return pages_.size() * kTableRowsPerPage; }
    unsigned char* operator[](std::size_t r) {
        return pages_[r / kTableRowsPerPage].get() + (r % kTableRowsPerPage) * width_;
    }
    // Holds row r, each row `width` bytes (the width the rows take from the first).
    void reach(std::size_t r, std::size_t width) {
        if (pages_.empty()) width_ = width;
        while (r >= size()) pages_.push_back(std::make_unique_for_overwrite<unsigned char[]>(kTableRowsPerPage * width_));
    }

private:
    std::size_t width_ = 0;
    std::vector<std::unique_ptr<unsigned char[]>> pages_;
};

}  // namespace vm
