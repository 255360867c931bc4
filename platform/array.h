#pragma once

// Arrays with the bounds the program documents (1 to 20, 0 to 30, ...), checked on every
// access: an index outside them is a programming error and ends the program with a message
// that names the array and the index.
//
//   platform::Array<int> seeds(1, 5, "gRandomSeeds");          // seeds(1) .. seeds(5)
//   platform::Array2<std::string> titles(1, 20, 1, 20, "gLessonTitle");
//   titles(3, 7) = "Like Terms";
//
// A default-constructed array has no elements until redim(), like a dynamic BASIC array.
// Flags are int, not bool, so elements are always real references.

#include "platform/runtime.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
[[noreturn]] inline void subscriptOutOfRange(const std::string &name, const std::string &index,
                                             const std::string &bounds)
{
    endProgram("Subscript out of range: " + (name.empty() ? std::string("array") : name) + "(" +
                   index + "), bounds " + bounds,
               1);
}
} // namespace detail

template <typename T> class Array {
    static_assert(!std::is_same_v<T, bool>, "use int for flags");

public:
    Array() = default;
    Array(int lower, int upper, std::string name = {}) : m_name(std::move(name))
    {
        redim(lower, upper);
    }

    T &operator()(int i) { return m_items[offset(i)]; }
    const T &operator()(int i) const { return m_items[offset(i)]; }

    int lbound() const { return m_lower; }
    int ubound() const { return m_upper; }
    int size() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    const std::string &name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // New bounds with every element at its start value (ReDim).
    void redim(int lower, int upper)
    {
        m_lower = lower;
        m_upper = upper < lower ? lower - 1 : upper;
        m_items.assign(static_cast<std::size_t>(m_upper - m_lower + 1), T{});
    }
    // New bounds keeping the elements whose index is inside both (ReDim Preserve).
    void redimPreserve(int lower, int upper)
    {
        Array next(lower, upper, m_name);
        for (int i = std::max(lower, m_lower); i <= std::min(next.m_upper, m_upper); ++i)
            next.m_items[next.offset(i)] = std::move(m_items[offset(i)]);
        *this = std::move(next);
    }
    // Every element back to its start value; the bounds stay (Erase of a fixed array).
    void erase() { m_items.assign(m_items.size(), T{}); }
    void fill(const T &value) { m_items.assign(m_items.size(), value); }

    // Elements from the lower bound to the upper, for range-for loops.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const Array &other) const
    {
        return m_lower == other.m_lower && m_upper == other.m_upper && m_items == other.m_items;
    }

private:
    std::size_t offset(int i) const
    {
        if (i < m_lower || i > m_upper)
            detail::subscriptOutOfRange(m_name, std::to_string(i), boundsText());
        return static_cast<std::size_t>(i - m_lower);
    }
    std::string boundsText() const
    {
        if (m_items.empty())
            return "none";
        return std::to_string(m_lower) + " to " + std::to_string(m_upper);
    }

    std::string m_name;
    int m_lower = 0;
    int m_upper = -1;
    std::vector<T> m_items;
};

template <typename T> class Array2 {
    static_assert(!std::is_same_v<T, bool>, "use int for flags");

public:
    Array2() = default;
    Array2(int lower1, int upper1, int lower2, int upper2, std::string name = {})
        : m_name(std::move(name))
    {
        redim(lower1, upper1, lower2, upper2);
    }

    T &operator()(int i, int j) { return m_items[offset(i, j)]; }
    const T &operator()(int i, int j) const { return m_items[offset(i, j)]; }

    // dimension 1 or 2
    int lbound(int dimension = 1) const { return dimension == 2 ? m_lower2 : m_lower1; }
    int ubound(int dimension = 1) const { return dimension == 2 ? m_upper2 : m_upper1; }
    const std::string &name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    void redim(int lower1, int upper1, int lower2, int upper2)
    {
        m_lower1 = lower1;
        m_upper1 = upper1 < lower1 ? lower1 - 1 : upper1;
        m_lower2 = lower2;
        m_upper2 = upper2 < lower2 ? lower2 - 1 : upper2;
        m_items.assign(static_cast<std::size_t>(rows()) * static_cast<std::size_t>(columns()),
                       T{});
    }
    void erase() { m_items.assign(m_items.size(), T{}); }
    void fill(const T &value) { m_items.assign(m_items.size(), value); }

    bool operator==(const Array2 &other) const
    {
        return m_lower1 == other.m_lower1 && m_upper1 == other.m_upper1 &&
            m_lower2 == other.m_lower2 && m_upper2 == other.m_upper2 && m_items == other.m_items;
    }

private:
    int rows() const { return m_upper1 - m_lower1 + 1; }
    int columns() const { return m_upper2 - m_lower2 + 1; }
    std::size_t offset(int i, int j) const
    {
        if (i < m_lower1 || i > m_upper1 || j < m_lower2 || j > m_upper2)
            detail::subscriptOutOfRange(m_name, std::to_string(i) + ", " + std::to_string(j),
                                        boundsText());
        return static_cast<std::size_t>(i - m_lower1) * static_cast<std::size_t>(columns()) +
            static_cast<std::size_t>(j - m_lower2);
    }
    std::string boundsText() const
    {
        if (m_items.empty())
            return "none";
        return std::to_string(m_lower1) + " to " + std::to_string(m_upper1) + ", " +
            std::to_string(m_lower2) + " to " + std::to_string(m_upper2);
    }

    std::string m_name;
    int m_lower1 = 0;
    int m_upper1 = -1;
    int m_lower2 = 0;
    int m_upper2 = -1;
    std::vector<T> m_items;
};

} // namespace platform
