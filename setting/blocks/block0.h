// Block 0: curves and a few other tables, all of 32-bit integers. The layout of the gaps between them is unknown.
//
// A curve is ten rising positions followed by ten values:   | 0 positions | 10 values |
//
//     record offset   name              shape
//         3,005,672   leading_curves    2 curves
//         3,006,272   lone_curve        1 curve
//         3,008,368   falling_table     8 rows of 14 values, falling along each row
//         3,008,816   middle_curve      1 curve
//         3,009,280   wide_curve        | 0 positions | 10 values | 20 ten more values |
//         3,009,400   low_curves        2 curves
//         3,012,532   triple_curves     2 of | 0 a pair | 2 positions | 12 values | 22 values | 32 values |
//         3,013,036   pair_tables       4 tables of 20 pairs (x, y); those not in use are (0, 0)
//         3,013,676   single_words      16 words, of which 0, 2, 5, 6, 7 and 15 are known
//         3,013,812   twin_groups       2 of | 0 eleven falling values | 11 eleven pairs |, always alike
//         3,015,496   trailing_curves   4 curves
#pragma once

#include "pack.h"

namespace pq::block0 {

inline constexpr block_layout layout{.number = 0, .offset = 3'005'672, .size = 10'144};

inline constexpr series leading_curves{.first = layout.word_at(3'005'672), .stride = 20, .count = 2};
inline constexpr int lone_curve = layout.word_at(3'006'272);
inline constexpr int falling_table = layout.word_at(3'008'368);
inline constexpr int middle_curve = layout.word_at(3'008'816);
inline constexpr int wide_curve = layout.word_at(3'009'280);
inline constexpr series low_curves{.first = layout.word_at(3'009'400), .stride = 20, .count = 2};
inline constexpr series triple_curves{.first = layout.word_at(3'012'532), .stride = 42, .count = 2};
inline constexpr series pair_tables{.first = layout.word_at(3'013'036), .stride = 40, .count = 4};
inline constexpr int single_words = layout.word_at(3'013'676);
inline constexpr series twin_groups{.first = layout.word_at(3'013'812), .stride = 33, .count = 2};
inline constexpr series trailing_curves{.first = layout.word_at(3'015'496), .stride = 20, .count = 4};

// Within a curve.
inline constexpr int positions = 0;
inline constexpr int values = 10;

inline constexpr int wide_curve_size = 30 * word_size;

// Within a pair table: the words of a pair.
constexpr int x_of(int pair) {
    return 2 * pair;
}
constexpr int y_of(int pair) {
    return 2 * pair + 1;
}

// clang-format off
constexpr void paint_default(canvas block) {
    constexpr std::array usual_positions{0, 20, 40, 50, 60, 70, 90, 100, 120, 140};

    // Values 1 to 7 of the second curve are nominal and not calibrated.
    block.in(leading_curves).slots().rows(positions, {{-10,   0,  10,  20,  40,  60,  80, 100, 120, 140},
                                                      { 10,  30,  50,  65,  80,  90, 100, 120, 140, 150}});
    block.in(leading_curves).slots().rows(values,    {{ 10,  15,  20,  25,  25,  25,  20,  15,  10,  10},
                                                      {140, 145, 155, 170, 180, 185, 180, 180, 175, 170}});

    block.row(lone_curve + positions, usual_positions);
    block.set(words(lone_curve + values, lone_curve + values + 9), 4096);

    // Rows 1 to 7 are nominal and not calibrated.
    block.grid(falling_table, {
        { 85,  80,  75, 65, 60, 55, 52, 48, 42, 40, 39, 37, 36, 35},  // 0
        { 92,  81,  78, 70, 66, 62, 58, 54, 50, 46, 44, 42, 38, 36},  // 1
        { 95,  92,  84, 80, 76, 72, 70, 64, 60, 56, 54, 50, 46, 44},  // 2
        {100,  93,  88, 85, 82, 78, 76, 73, 68, 66, 62, 57, 53, 48},  // 3
        {105,  94,  91, 88, 86, 84, 82, 78, 75, 72, 68, 60, 58, 52},  // 4
        {111, 100,  95, 92, 90, 88, 85, 82, 80, 75, 70, 65, 59, 56},  // 5
        {118, 108, 101, 98, 95, 92, 90, 86, 84, 80, 75, 70, 64, 60},  // 6
        {122, 108, 104, 98, 96, 94, 90, 88, 85, 82, 81, 80, 77, 70},  // 7
    });

    block.row(middle_curve + positions, usual_positions);
    block.set(words(middle_curve + values, middle_curve + values + 9), 6144);

    // Positions 2 to 9 and the first ten values are nominal and not calibrated.
    block.grid(wide_curve, {
        {   0,   20,   30,   40,    50,    60,    80,   100,   120,    140},
        {1500, 2000, 4000, 8000, 12000, 15000, 17000, 20000, 22000, 140000},
        { 350,  350,  350,  350,   350,   350,   350,   350,   350,    350},
    });

    // The values of 32 are nominal and not calibrated.
    block.in(low_curves).slots().row(positions, {-10, 0, 10, 20, 30, 40, 60, 80, 90, 100});
    block.in(low_curves).slots().rows(values, {{16, 16, 20, 25, 32, 32, 32, 32, 32, 32},
                                               {25, 30, 32, 32, 32, 32, 32, 32, 32, 32}});

    // The positions and the 5000 are nominal and not calibrated.
    const canvas triples = block.in(triple_curves).slots();
    triples.rows(0, {{1250, 7000}, {1250, 6000}});
    triples.row(2, usual_positions);
    triples.column(words(12, 21), { 650,  650});
    triples.column(words(22, 31), {1000,  800});
    triples.column(words(32, 41), {4000, 5000});

    // The last two x of table 3 are nominal and not calibrated.
    const canvas tables = block.in(pair_tables);
    tables.slot(0).grid(0, {{10000,   256}, {10000,  1024}, {20000,  2048}, {30000,  4096},
                            {40000,  8192}, {50000, 16384}, {70000, 20480}});
    tables.slot(1).grid(0, {{ 8333,   256}, { 8333,  1024}, {16667,  2048}, {25000,  4096},
                            {33333,  8192}, {41667, 16384}, {58333, 20480}});
    tables.slot(2).grid(0, {{10000,   256}, {10000,  1024}, {20000,  8192}, {30000, 20480},
                            {40000, 20480}, {50000, 20480}, {60000, 20480}});
    tables.slot(3).grid(0, {{ 8333,   256}, { 8333,  1024}, {16667,  8192}, {25000, 20480},
                            {33333, 20480}, {41667, 20480}, {50000, 20480}, {58333, 20480}});

    block.set(single_words, 10);
    block.set(single_words + 2, 20480);
    block.row(single_words + 5, {20480, 100000, 20480});
    block.set(single_words + 15, 0);

    // Nominal and not calibrated, apart from words 0, 1, 12, 14, 16, 21, 29 and 31.
    const canvas twins = block.in(twin_groups).slots();
    twins.row(0, {164601, 82464, 41200, 20600, 10300, 5150, 2570, 1290, 640, 320, 160});
    twins.grid(11, {{ 1000,  256}, { 2000,  256}, { 4000,  256}, { 6000,  512}, { 8000,   768}, {10000, 1024},
                    {15000, 2048}, {25000, 4096}, {30000, 6144}, {30000, 8192}, {30000, 16384}});

    block.in(trailing_curves).slots().row(positions, usual_positions);
    block.in(trailing_curves).slots().row(values, {1024, 3072, 5120, 6144, 6144, 6144, 6144, 6144, 6144, 6144});
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block0
