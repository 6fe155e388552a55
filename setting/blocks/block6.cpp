#include "block6.h"

#include "images.h"

namespace pq::block6 {
namespace {

// clang-format off
using floats = std::initializer_list<float>;

constexpr void set_segment(canvas entry, int index, floats positions, floats values) {
    require(positions.size() == values.size() && positions.size() <= 15, "not a segment");
    const canvas segment = entry.in(segments).slot(index);
    segment.set(0, static_cast<i32>(positions.size()));
    segment.row<float>(1, positions);
    segment.row<float>(16, values);
}

// In the narrow and wide rows of this file, the cells that repeat the default are nominal and not calibrated.

// What every image has.
constexpr void common_base(canvas block) {
    block.grid(triples, {{433, -313, 557}, {498, 380, -4512}});
    block.set({single_words, single_words + 13}, 101);
    block.set(single_words + 72, 0);
    block.in(narrow_rows).slots().rows<float>(0, {
        {-0.003, -0.002,  0.001, 0.001, 0.001},  // 0
        {-0.006, -0.005,  0.001, 0.001, 0.001},  // 1
        {-0.002, -0.004,  0.001, 0.001, 0.001},  // 2
        {     0,      0,  0.001, 0.001, 0.001},  // 3
        { 0.006,  0.008,  0.001, 0.001, 0.001},  // 4
        {-0.004, -0.005,  0.001, 0.001, 0.001},  // 5
        {-0.013,  -0.01,      0, 0.001, 0.001},  // 6
        {-0.004, -0.005, -0.001, 0.001, 0.001},  // 7
        {     0, -0.002,  0.001, 0.001, 0.001},  // 8
        {     0,      0,  0.001, 0.001, 0.001},  // 9
        { 0.003,  0.004,  0.001, 0.002, 0.001},  // 10
        { 0.001,  0.004,  0.008, 0.002, 0.001},  // 11
        {     0,  0.006,  0.004, 0.001, 0.001},  // 12
    });
}

// The pairs and matrices of every image but m060_capture.
constexpr void usual_pairs_and_matrices(canvas block) {
    block.grid<u16>(short_pairs, {{8123, 3993}, {7643, 3993}});
    block.grid<float>(matrix, {
        {  1.4445205,  0.08186493, 0.01627664},
        {-0.04492232,   1.2926936, 0.00842788},
        {-0.04554995, -0.09023682,  1.1756737},
    });
    block.grid<float>(inverse, {
        { 0.6905996, -0.04438015, -0.00924288},
        {0.02381263,   0.7716613, -0.00586137},
        {0.02858408,  0.05750809,  0.84976816},
    });
}

// Fills entry 0, but leaves it out of use.
constexpr void tune_module_node(canvas block) {
    common_base(block);
    usual_pairs_and_matrices(block);
    block.in(wide_rows).slots(0, 5).rows<float>(0, {
        {-0.01,  -0.01, -0.015,   0.01, -0.015, -0.01, -0.01},  // 0
        {-0.02, -0.015,  -0.01, -0.005, -0.015, -0.01, -0.01},  // 1
        { 0.02,  -0.01,      0,  -0.01,  0.005, -0.01, -0.01},  // 2
        {    0,   0.01,      0, -0.015,  0.015, 0.015, -0.01},  // 3
        { 0.01,      0, -0.015,  0.015,  0.015, 0.015, -0.01},  // 4
        {    0,      0,      0,  -0.01,      0,     0,     0},  // 5
    });

    const canvas entry = block.in(entries).slot(0);
    entry.row<float>(0, {-0.2, 0.2, -0.15, 0.08});
    set_segment(entry, 0, {-30, -15, 0, 6, 15, 26, 30, 36, 50, 120, 135, 150},
                          {  0,   0, 0, 0,  0,  1,  1,  1,  0,   0,   0,   0});
    set_segment(entry, 1, {-0.681, -0.488, -0.446, -0.197, 0.05, 0.061, 0.07, 0.401, 0.5, 0.6},
                          {     0,      0,      0,      0,  0.5,     1,    1,     0,   0,   0});
    set_segment(entry, 2, {30, 50, 180, 200, 220, 240},
                          { 0,  0,   0,   1,   1,   0});
    entry.row<float>(closing_floats, {0, 0.03});
}

constexpr void tune_standardvideo(canvas block) {
    tune_module_node(block);
    block.set(single_words + 124, 1);
    block.set(entry_count, 1);
}

// What capture and preview have on both modules.
constexpr void capture_base(canvas block) {
    common_base(block);
    block.set(single_words + 124, 1);
    block.in(wide_rows).slots().rows<float>(0, {
        {-0.01,  -0.06, -0.055, -0.055,  -0.05,  -0.03,  -0.01},  // 0
        {-0.01,  -0.06,  -0.05,  -0.06, -0.065, -0.045,  -0.01},  // 1
        {-0.01, -0.045,  -0.04,  -0.06,  -0.06,  -0.05,      0},  // 2
        {-0.01,  -0.04,  -0.05,  -0.07, -0.065, -0.045, -0.005},  // 3
        {-0.01,  -0.06,  -0.06,  -0.06, -0.055, -0.065, -0.005},  // 4
        {    0,  -0.06,  -0.06,  -0.06, -0.045, -0.045,  -0.02},  // 5
        {    0,  -0.06,  -0.07, -0.055,  -0.05, -0.045, -0.005},  // 6
        {    0,  -0.04,  -0.04,  -0.05,  -0.03, -0.025,      0},  // 7
        {    0,  -0.01,      0, -0.035,  -0.02, -0.015,      0},  // 8
    });

    block.set(entry_count, 2);
    const canvas list = block.in(entries);
    list.slots().row<float>(0, {-0.55, 0.25, -0.2, 0.1});
    for (const canvas& entry : {list.slot(0), list.slot(1)}) {
        set_segment(entry, 0, {-30, -15, 0, 40, 60, 80, 90, 100, 120, 130, 135, 150},
                              {  0,   0, 0,  0,  1,  1,  1,   1,   1,   0,   0,   0});
        set_segment(entry, 2, {30, 60, 90, 120, 190, 240},
                              { 0,  0,  0,   1,   1,   1});
    }
    set_segment(list.slot(0), 1, {-0.7, -0.55, -0.357, -0.257, -0.057, -0.037, 0.1,  0.2, 0.25, 0.3},
                                 {   0,     0,      0,      1,      1,      1,   1,    1,    0,   0});
    set_segment(list.slot(1), 1, {-0.7, -0.55,  -0.11,  -0.07, -0.057, -0.037, 0.1, 0.17, 0.25, 0.3},
                                 {   0,     0,      0,      1,      1,      1,   1,    0,    0,   0});
    list.slots().rows<float>(closing_floats, {{-0.01, 0}, {-0.005, 0}});
}

constexpr void tune_m060_capture(canvas block) {
    capture_base(block);
    block.grid<u16>(short_pairs, {{5362, 2999}, {5809, 2999}});
    block.set(single_words + 67, 150);
    block.set<float>(single_words + 69, 30);
    block.row<float>(single_words + 74, {0.9, 0.99});

    // Rows 1 and 2 of both matrices are nominal and not calibrated.
    block.grid<float>(matrix, {
        {  1.16886, -0.0636979, -0.00376471},
        {-0.007494,   1.030071,    -0.00628},
        {  -0.0123,    -0.0314,      1.0246},
    });
    block.grid<float>(inverse, {
        {  0.855911, 0.0530339, 0.00346995},
        {0.00629076,  0.971378, 0.00597691},
        { 0.0104677, 0.0304056,   0.976215},
    });
}

constexpr void tune_m090_capture(canvas block) {
    capture_base(block);
    usual_pairs_and_matrices(block);
}
// clang-format on

}  // namespace

constinit const image module_node = pack<defaults, tune_module_node>;
constinit const image m060_capture = pack<defaults, tune_m060_capture>;
constinit const image m090_capture = pack<defaults, tune_m090_capture>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;

}  // namespace pq::block6
