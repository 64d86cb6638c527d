#pragma once

#include "framework/exceptions.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// A growable array indexed from 0 whose every access is bounds-checked: a bad index
// raises OutOfBoundsException instead of touching memory. Ubound() is -1 when empty.
template <class T> class Array {
public:
    Array() = default;
    // An array with the indexes 0 to ubound, every element default-made.
    explicit Array(std::int32_t ubound) : items_(ubound < 0 ? 0 : std::size_t(ubound) + 1) {}

    std::int32_t Ubound() const { return std::int32_t(items_.size()) - 1; }

    T& operator[](std::int32_t index) { return items_[checked(index, Ubound())]; }
    const T& operator[](std::int32_t index) const { return items_[checked(index, Ubound())]; }

    // Inserts before `index`; index Ubound() + 1 appends.
    void Insert(std::int32_t index, T value) {
        items_.insert(items_.begin() + std::ptrdiff_t(checked(index, Ubound() + 1)),
                      std::move(value));
    }
    void Append(T value) { items_.push_back(std::move(value)); }
    void Reserve(std::size_t n) { items_.reserve(n); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t checked(std::int32_t index, std::int32_t last) {
        if (index < 0 || index > last)
            throw OutOfBoundsException("index " + std::to_string(index) + " outside 0 to " +
                                       std::to_string(last));
        return std::size_t(index);
    }

    std::vector<T> items_;
};

} // namespace fw
