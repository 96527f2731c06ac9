#pragma once

#include <cstddef>
#include <vector>

// Arrays that keep their upper bound, as the scan state counts them: upper bound -1 is empty,
// 0 holds one element. Many of them leave element 0 unused and count from 1.
template <typename T> int ubound(const std::vector<T> &array) {
    return static_cast<int>(array.size()) - 1;
}

// Resizes to the new upper bound; earlier elements are kept, new ones are value-initialised.
template <typename T> void redim(std::vector<T> &array, int upperBound) {
    array.resize(upperBound < 0 ? 0 : static_cast<std::size_t>(upperBound) + 1);
}

// A two-dimensional array of doubles with upper bounds in both directions.
class Array2D {
  public:
    Array2D() = default;
    Array2D(int upper1, int upper2) { redim(upper1, upper2); }

    // Resizes and clears to 0; upper bound -1 in either direction empties it.
    void redim(int upper1, int upper2) {
        n1_ = upper1 < 0 ? 0 : upper1 + 1;
        n2_ = upper2 < 0 ? 0 : upper2 + 1;
        if (n1_ == 0 || n2_ == 0)
            n1_ = n2_ = 0;
        values_.assign(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_), 0.0);
    }
    int ubound1() const { return n1_ - 1; }
    int ubound2() const { return n2_ - 1; }
    bool contains(int i, int j) const { return i >= 0 && j >= 0 && i < n1_ && j < n2_; }
    double &operator()(int i, int j) { return values_[index(i, j)]; }
    double operator()(int i, int j) const { return values_[index(i, j)]; }
    // Row i (all j) as contiguous storage.
    const double *row(int i) const { return values_.data() + index(i, 0); }

  private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) +
               static_cast<std::size_t>(j);
    }
    int n1_ = 0, n2_ = 0;
    std::vector<double> values_;
};
