// Block 6, the auto-white-balance block. The layout of the gaps between these areas is unknown.
//
//     record offset   name           shape
//         2,563,356   short_pairs    2 pairs of 16-bit integers
//         2,563,388   triples        2 triples of signed integers
//         2,601,872   single_words   125 words: 0, 13, 67, 72 and 124 are integers; 69, 74 and 75 floats
//         2,697,312   matrix         3 x 3 floats, row by row
//         2,697,348   inverse        3 x 3 floats: the inverse of `matrix`, to be changed with it
//         2,697,816   narrow_rows    13 rows of 5 small floats
//         2,698,436   wide_rows      9 rows of 10 small floats
//         2,787,872   entry_count    the number of entries in use
//         2,787,876   entries        2 of | 0 four floats | 4 segment 0 | 35 segment 1 | 66 segment 2 | 97 two floats |
//
// A segment is a curve of up to 15 points:   | 0 point count | 1 rising positions (floats) | 16 values (floats) |
#pragma once

#include "chromatix_params.h"
#include "pack.h"

namespace pq::block6 {

inline constexpr block_layout layout{.number = awb_block_number, .offset = awb_block_offset, .size = awb_block_size};

inline constexpr int short_pairs = layout.word_at(2'563'356);
inline constexpr int triples = layout.word_at(2'563'388);
inline constexpr int single_words = layout.word_at(2'601'872);
inline constexpr int matrix = layout.word_at(2'697'312);
inline constexpr int inverse = layout.word_at(2'697'348);
inline constexpr series narrow_rows{.first = layout.word_at(2'697'816), .stride = 5, .count = 13};
inline constexpr series wide_rows{.first = layout.word_at(2'698'436), .stride = 10, .count = 9};
inline constexpr int entry_count = layout.word_at(2'787'872);
inline constexpr series entries{.first = layout.word_at(2'787'876), .stride = 99, .count = 2};

// Within an entry.
inline constexpr series segments{.first = 4, .stride = 31, .count = 3};
inline constexpr int closing_floats = 97;

// clang-format off
// No entry is in use, and the entries are zero.
constexpr void paint_default(canvas block) {
    block.grid<u16>(short_pairs, {{8290, 4304}, {8950, 4304}});
    block.grid(triples, {{585, -592, 1301}, {343, 339, -3201}});

    // Words 67, 69, 74 and 75 are nominal and not calibrated.
    block.set(single_words, 50);
    block.set(single_words + 13, 5);
    block.set(single_words + 67, 100);
    block.set<float>(single_words + 69, 20);
    block.set(single_words + 72, 50);
    block.row<float>(single_words + 74, {0.8, 0.95});
    block.set(single_words + 124, 0);

    // The matrices and the rows are nominal and not calibrated.
    block.grid<float>(matrix, {
        { 1.25,  0.02,  0.01},
        {-0.03,  1.15, 0.005},
        {-0.02, -0.06,   1.1},
    });
    block.grid<float>(inverse, {
        { 0.799542, -0.0142809, -0.00720365},
        {0.0207895,   0.868988, -0.00413894},
        {0.0156711,  0.0471397,    0.908734},
    });
    block.in(narrow_rows).slots().row<float>(0, {0, 0, 0.001, 0.001, 0.001});
    block.in(wide_rows).slots(0, 4).row<float>(0,
        {-0.01, -0.01, -0.015, -0.015, -0.015, -0.01, -0.01, -0.01, -0.01, -0.01});
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block6
