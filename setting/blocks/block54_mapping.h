// Computes a plane of a slot table from its grey axis, its first row and its corners, and meets all of these exactly.
//
// The grey axis gives each field a curve along its own axis. To that, each axis adds a pull; for axis i it is
//
//     (i - j) (i - k) pull(i)
//
// The product is zero on the grey axis and at all corners but (16, 0, 0) and its opposite, (0, 16, 16). So pull(16) and
// pull(0) move just these two corners to their values, and pull() is linear between them. Where i is the largest index,
// pull(i) is instead what moves (i, 0, 0) to its value; the product is zero at the border of that region, so no seam
// arises. Colours near grey thus stay as they are, and a control value carries its neighbourhood along.
//
// A table that differs from another only in places is that table `adjusted` over boxes of nodes, as a grid is edited by
// hand. An adjustment names a box, a line of the box along axis 0, and the change on that line: either a change at one
// node of the line, its peak, which falls off linearly towards the ends of the line, or a new first row:
//
//     shape.adjusted(box{{3, 0, 0}, {9, 13, 14}}, peak{8, 0, 0}, change{-3, 0, 0})    field 0 of (8, 0, 0) lowered by 3
//     shape.adjusted(box{{2, 0, 0}, {2, 13, 8}}, row)                                  node (2, 0, 0) given row[2]
//
// Away from the line the change falls off linearly in j and k towards the faces of the box, and towards grey, in
// proportion to how far a node lies from the grey axis compared with the node of the line. A field that changes on the
// line changes by at least 1 at every node of the box, and nothing changes outside it; grey nodes keep their colour
// unless the line passes through one. So two tables differ exactly at the nodes of the boxes, less the grey nodes in
// them.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "block54_luts.h"
#include "canvas.h"

namespace pq::block54 {

inline constexpr int last_node = axis_nodes - 1;

// The three fields of a word. A single number stands for three equal ones.
struct colour {
    int field[field_count];

    constexpr colour() : colour(0) {}
    constexpr colour(int all) : field{all, all, all} {}
    constexpr colour(int first, int second, int third) : field{first, second, third} {}

    constexpr int largest_field() const { return std::max({field[0], field[1], field[2]}); }
};

// The colours of the nodes along a line.
using ramp = std::array<colour, axis_nodes>;

// A node of the first row or a corner, and its colour.
struct control_point {
    int node[field_count];
    colour value;
};

// The nodes from `from` to `to` on each axis, both included. The constructors of these three types are explicit, so
// that a call of `adjusted` names each of its arguments.
struct box {
    int from[field_count]{};
    int to[field_count]{};

    constexpr box() = default;
    explicit constexpr box(const int (&first)[field_count], const int (&last)[field_count])
        : from{first[0], first[1], first[2]}, to{last[0], last[1], last[2]} {}

    constexpr bool contains(int i, int j, int k) const {
        return from[0] <= i && i <= to[0] && from[1] <= j && j <= to[1] && from[2] <= k && k <= to[2];
    }
    constexpr bool contains(const int (&node)[field_count]) const { return contains(node[0], node[1], node[2]); }
};

// The node of a box at which an adjustment takes its whole change.
struct peak {
    int node[field_count];

    explicit constexpr peak(int i, int j, int k) : node{i, j, k} {}
};

// What an adjustment adds to the fields at its peak.
struct change {
    colour fields;

    explicit constexpr change(int first, int second, int third) : fields(first, second, third) {}
};

class mapping {
public:
    // Applies the curves of the grey axis, nodes (n, n, n), and mixes nothing.
    constexpr explicit mapping(const ramp& grey) : grey_(grey), row_(grey) {
        for (colour& value : row_) {
            value = {value.field[0], 0, 0};
        }
        for (int corner = 0; corner < corner_count; ++corner) {
            for (int field = 0; field < field_count; ++field) {
                corners_[corner].field[field] = unmixed(corner, field);
            }
        }
    }

    constexpr mapping with_grey(const ramp& grey) const {
        mapping result = *this;
        result.grey_ = grey;
        return result;
    }

    // Replaces the first row, nodes (i, 0, 0).
    constexpr mapping with_row(const ramp& row) const {
        mapping result = *this;
        result.row_ = row;
        result.corners_[1] = row.back();
        return result;
    }

    // Moves nodes to new colours. Those of the first row come in rising order, and the nodes between them follow.
    constexpr mapping through(std::initializer_list<control_point> points) const {
        mapping result = *this;
        int previous = 0;
        for (const control_point& point : points) {
            const auto [i, j, k] = point.node;
            if (j == 0 && k == 0) {
                require(previous < i && i <= last_node, "the first row is not in rising order");
                for (int field = 0; field < field_count; ++field) {
                    const int from = result.row_[previous].field[field] - row_[previous].field[field];
                    const int to = point.value.field[field] - row_[i].field[field];
                    for (int node = previous + 1; node <= i; ++node) {
                        result.row_[node].field[field] += from + (to - from) * (node - previous) / (i - previous);
                    }
                }
                previous = i;
            } else {
                result.corners_[corner_at(i, j, k)] = point.value;
            }
        }
        return result.with_row(result.row_);
    }

    // Changes `region` by `by` at node `at`, and by less towards the faces of the box and towards grey.
    constexpr mapping adjusted(const box& region, const peak& at, const change& by) const {
        require(region.contains(at.node), "the peak lies outside its box");
        ramp line{};
        for (int i = region.from[0]; i <= region.to[0]; ++i) {
            const auto [part, whole] = falloff(region.from[0], region.to[0], at.node[0], i);
            for (int field = 0; field < field_count; ++field) {
                line[i].field[field] = scaled(by.fields.field[field], part, whole);
            }
        }
        return with_adjustment(region, at.node[1], at.node[2], line);
    }

    // Gives the first row of `region`, nodes (i, 0, 0), the colours of `row`, and lets the change fall off over the
    // box.
    constexpr mapping adjusted(const box& region, const ramp& row) const {
        require(region.from[1] == 0 && region.from[2] == 0, "the box does not hold the first row");
        int shift[grid_nodes][field_count]{};
        add_shifts(shift);
        ramp line{};
        for (int i = region.from[0]; i <= region.to[0]; ++i) {
            for (int field = 0; field < field_count; ++field) {
                // Node (i, 0, 0) is entry i.
                line[i].field[field] = row[i].field[field] - row_[i].field[field] - shift[i][field];
            }
        }
        return with_adjustment(region, 0, 0, line);
    }

    // Writes the words of one plane to `out`, in rising order.
    constexpr void draw(u32* out) const {
        // Plain arrays and no calls: the compiler interprets the inner loop 14,739 times for every plane.
        int curve[field_count][axis_nodes]{};
        int pull[field_count][axis_nodes][field_count]{};  // by axis, node and field
        int row_pull[axis_nodes][field_count]{};
        for (int node = 0; node < axis_nodes; ++node) {
            for (int field = 0; field < field_count; ++field) {
                curve[field][node] = grey_[node].field[field] * unit + unit / 2;
                row_pull[node][field] = node == 0 ? 0 : row_shift(node, field) * unit / (node * node);
                for (int axis = 0; axis < field_count; ++axis) {
                    pull[axis][node][field] = corner_shift(1 << axis, field) * node +
                                              corner_shift(white - (1 << axis), field) * (last_node - node);
                }
            }
        }

        int shift[grid_nodes][field_count]{};
        add_shifts(shift);

        const int ceiling = largest_value();
        bool fits = true;
        for (int entry = 0; entry < grid_nodes; ++entry) {
            const int node[field_count] = {entry % axis_nodes, entry / axis_nodes % axis_nodes,
                                           entry / axis_nodes / axis_nodes};
            const auto [i, j, k] = node;
            const int* const pull_i = i > j && i > k ? row_pull[i] : pull[0][i];
            u32 word = 0;
            for (int field = 0; field < field_count; ++field) {
                int value = curve[field][node[field]];
                value += (i - j) * (i - k) * pull_i[field];
                value += (j - i) * (j - k) * pull[1][j][field];
                value += (k - i) * (k - j) * pull[2][k][field];
                value = value < 0 ? 0 : value / unit;
                value = (value < ceiling ? value : ceiling) + shift[entry][field];
                fits = fits && 0 <= value && value < 1 << field_bits;
                word |= static_cast<u32>(value) << (field_bits * field);
            }
            out[entry] = word;
        }
        require(fits, "an adjusted value does not fit its field");
    }

private:
    static constexpr int max_adjustments = 16;

    struct adjustment {
        box region{};
        int line[2]{};  // j and k of the line
        ramp along{};   // the change on the line, by i
    };

    constexpr mapping with_adjustment(const box& region, int line_j, int line_k, const ramp& along) const {
        require(adjustment_count_ < max_adjustments, "too many adjustments");
        for (int axis = 0; axis < field_count; ++axis) {
            require(0 <= region.from[axis] && region.from[axis] <= region.to[axis] && region.to[axis] <= last_node,
                    "not a box of the grid");
        }
        for (int i = region.from[0]; i <= region.to[0]; ++i) {
            const colour& step = along[i];
            require(step.field[0] != 0 || step.field[1] != 0 || step.field[2] != 0,
                    "a node of the box would not change");
        }
        mapping result = *this;
        result.adjustments_[result.adjustment_count_++] = {region, {line_j, line_k}, along};
        return result;
    }

    // How far along an axis a node lies from the peak, as a share of the way to the end of the box: part / whole.
    struct share {
        int part;
        int whole;
    };
    static constexpr share falloff(int from, int to, int peak, int node) {
        const int span = (node < peak ? peak - from : to - peak) + 1;
        return {span - (node < peak ? peak - node : node - peak), span};
    }
    // amount * part / whole, rounded away from zero.
    static constexpr int scaled(int amount, long long part, long long whole) {
        const long long size = amount < 0 ? -amount : amount;
        const auto magnitude = static_cast<int>((size * part + whole - 1) / whole);
        return amount < 0 ? -magnitude : magnitude;
    }
    static constexpr int spread(int i, int j, int k) {
        return std::max(std::max(i, j), k) - std::min(std::min(i, j), k);
    }

    // Adds what an adjustment gives the nodes of its box. Plain arrays and no calls, as in `draw`.
    static constexpr void add_shift(const adjustment& edit, int (&shift)[grid_nodes][field_count]) {
        const box& region = edit.region;
        int j_share[axis_nodes][2]{};
        int k_share[axis_nodes][2]{};
        int line_spread[axis_nodes]{};
        for (int node = 0; node < axis_nodes; ++node) {
            const share j = falloff(region.from[1], region.to[1], edit.line[0], node);
            const share k = falloff(region.from[2], region.to[2], edit.line[1], node);
            j_share[node][0] = j.part;
            j_share[node][1] = j.whole;
            k_share[node][0] = k.part;
            k_share[node][1] = k.whole;
            line_spread[node] = spread(node, edit.line[0], edit.line[1]);
        }
        const int width = region.to[0] - region.from[0] + 1;
        const int depth = region.to[1] - region.from[1] + 1;
        const int count = width * depth * (region.to[2] - region.from[2] + 1);
        for (int index = 0; index < count; ++index) {
            const int i = region.from[0] + index % width;
            const int j = region.from[1] + index / width % depth;
            const int k = region.from[2] + index / width / depth;
            const int line = line_spread[i];
            // On the grey axis the share is 0, unless the line passes through it: then it is 1 everywhere.
            const int grey_part = std::min(spread(i, j, k), line) + static_cast<int>(line == 0);
            const long long part = static_cast<long long>(j_share[j][0]) * k_share[k][0] * grey_part;
            const long long whole = static_cast<long long>(j_share[j][1]) * k_share[k][1] * std::max(line, 1);
            int* const out = shift[i + axis_nodes * (j + axis_nodes * k)];
            for (int field = 0; field < field_count; ++field) {
                const int on_line = edit.along[i].field[field];
                const int sign = static_cast<int>(on_line > 0) - static_cast<int>(on_line < 0);
                const long long size = static_cast<long long>(sign) * on_line;
                out[field] += sign * static_cast<int>((size * part + whole - 1) / whole);
            }
        }
    }

    // What the adjustments add to each field of each node.
    constexpr void add_shifts(int (&shift)[grid_nodes][field_count]) const {
        for (int index = 0; index < adjustment_count_; ++index) {
            add_shift(adjustments_[index], shift);
        }
    }

    static constexpr int corner_count = 8;  // bit n of a corner's number: it lies at the far end of axis n
    static constexpr int white = corner_count - 1;
    static constexpr int unit = last_node * last_node * last_node;  // one step of a field, in fixed point

    static constexpr int corner_at(int i, int j, int k) {
        require(i % last_node == 0 && j % last_node == 0 && k % last_node == 0, "not a corner");
        require(i != j || j != k, "the corner belongs to the grey axis");
        return (i + 2 * j + 4 * k) / last_node;
    }

    // What the curves alone give at a corner, and how far the control values lie from what the curves give.
    constexpr int unmixed(int corner, int field) const {
        return grey_[(corner >> field & 1) != 0 ? last_node : 0].field[field];
    }
    constexpr int corner_shift(int corner, int field) const {
        return corners_[corner].field[field] - unmixed(corner, field);
    }
    constexpr int row_shift(int node, int field) const {
        return row_[node].field[field] - grey_[field == 0 ? node : 0].field[field];
    }

    // No node exceeds the brightest corner.
    constexpr int largest_value() const {
        int largest = grey_.back().largest_field();
        for (const colour& corner : corners_) {
            largest = std::max(largest, corner.largest_field());
        }
        require(largest < 1 << field_bits, "a value does not fit its field");
        return largest;
    }

    ramp grey_;
    ramp row_;
    std::array<colour, corner_count> corners_{0, 0, 0, 0, 0, 0, 0, 0};
    std::array<adjustment, max_adjustments> adjustments_{};
    int adjustment_count_ = 0;
};

using plane = std::array<u32, grid_nodes>;

constexpr plane make_plane(const mapping& description) {
    plane result{};
    description.draw(result.data());
    return result;
}

constexpr block54_lut interleave(const plane& first, const plane& second) {
    block54_lut result{};
    u32* out = result.data();
    const u32* other = second.data();
    for (const u32 word : first) {
        *out++ = word;
        *out++ = *other++;
    }
    return result;
}

constexpr block54_lut make_lut(const mapping& first, const mapping& second) {
    return interleave(make_plane(first), make_plane(second));
}

constexpr block54_lut make_lut(const mapping& both) {
    const plane words = make_plane(both);
    return interleave(words, words);
}

}  // namespace pq::block54
