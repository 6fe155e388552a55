// Computes the grids of block 43, each a smooth surface through control values in its top, middle and bottom row.
//
// The three rows are completed first, then each column between them. Both steps use a monotone cubic, which meets its
// control values and never overshoots them, so the smallest and largest value of a grid are control values.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>

#include "canvas.h"

namespace pq::block43 {

inline constexpr int grid_rows = 31;
inline constexpr int grid_columns = 41;
inline constexpr int grid_words = grid_rows * grid_columns;

// Row by row; floats as their bit patterns.
using grid = std::array<u32, grid_words>;
static_assert(sizeof(grid) == 5'084);

// Completes a line of which the first `head` values, the centre and the last `tail` values are given.
template <int Length>
constexpr void complete(double (&line)[Length], int head, int tail) {
    constexpr int centre = Length / 2;
    const int left = head - 1;
    const int right = Length - tail;
    const auto secant = [&](int from, int to) { return (line[to] - line[from]) / (to - from); };
    // Level at a peak or trough, elsewhere the harmonic mean: never steep enough to overshoot.
    const auto slope = [](double before, double after) {
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const auto bridge = [&](int from, int to, double from_slope, double to_slope) {
        const double mean = secant(from, to);
        for (int at = from + 1; at < to; ++at) {
            const double t = static_cast<double>(at - from) / (to - from);
            const double bend = (1 - t) * ((from_slope - mean) * (1 - t) - (to_slope - mean) * t);
            line[at] = line[from] + (mean + bend) * (at - from);
        }
    };

    const double inward = secant(left, centre);
    const double outward = secant(centre, right);
    bridge(left, centre, head > 1 ? slope(secant(left - 1, left), inward) : inward, slope(inward, outward));
    bridge(centre, right, slope(inward, outward), tail > 1 ? slope(outward, secant(right, right + 1)) : outward);
}

// One row of a surface: the values it begins with, that of column 20, and the values it ends with.
struct profile {
    double values[grid_columns]{};

    constexpr profile(double first, double centre, double last)
        : profile(std::initializer_list<double>{first}, centre, std::initializer_list<double>{last}) {}

    constexpr profile(std::initializer_list<double> head, double centre, std::initializer_list<double> tail) {
        for (const std::size_t count : {head.size(), tail.size()}) {
            require(count >= 1 && count <= grid_columns / 2, "an end of the row is empty or reaches the centre");
        }
        std::copy(head.begin(), head.end(), values);
        values[grid_columns / 2] = centre;
        std::copy(tail.begin(), tail.end(), values + grid_columns - tail.size());
        complete(values, static_cast<int>(head.size()), static_cast<int>(tail.size()));
    }
};

constexpr grid surface(const profile& top, const profile& middle, const profile& bottom, u32 (*encode)(double)) {
    double columns[grid_columns][grid_rows]{};
    for (int column = 0; column < grid_columns; ++column) {
        columns[column][0] = top.values[column];
        columns[column][grid_rows / 2] = middle.values[column];
        columns[column][grid_rows - 1] = bottom.values[column];
        complete(columns[column], 1, 1);
    }
    grid result{};
    u32* out = result.data();
    for (int row = 0; row < grid_rows; ++row) {
        for (const auto& column : columns) {
            *out++ = encode(column[row]);
        }
    }
    return result;
}

// The grids through rows 0, 15 and 30.

constexpr grid integers(const profile& top, const profile& middle, const profile& bottom) {
    return surface(top, middle, bottom, [](double value) { return static_cast<u32>(2 * value + 1) / 2; });
}

constexpr grid floats(const profile& top, const profile& middle, const profile& bottom) {
    return surface(top, middle, bottom, [](double value) { return std::bit_cast<u32>(static_cast<float>(value)); });
}

}  // namespace pq::block43
