// Block 43: 45 grids over the picture, each of 31 rows of 41 values (block43_surface.h), and two small tables.
//
//     word      0   a pair of sizes, then two counts
//               4   40 column widths, which sum to half the first size
//              44   30 row heights, which sum to half the second
//              74   45 grids of 1,271 words, the block's slots; 15 are distinct
//          58,293   256 signed values: four times a unit of two rows of 32
//          61,207   the row table: 45 rows of nine words
//          61,612   three closing words
#pragma once

#include <algorithm>
#include <array>

#include "block43_surface.h"
#include "pack.h"

namespace pq::block43 {

inline constexpr block_layout layout{
    .number = 43, .offset = 1'551'900, .size = 246'460, .slots = {.first = 74, .stride = grid_words, .count = 45}};

inline constexpr int column_widths = 4;
inline constexpr int row_heights = 44;
inline constexpr int unit_table = layout.word_at(1'785'072);
inline constexpr series row_table{.first = layout.word_at(1'796'728), .stride = 9, .count = 45};
inline constexpr int closing_words = row_table.first + row_table.count * row_table.stride;
static_assert((closing_words + 3) * word_size == layout.size);

using grid_set = std::array<grid, 15>;

// Which of the distinct grids a slot holds.
constexpr int distinct_grid(int slot) {
    if (slot < 16) {
        return slot % 4;
    }
    if (slot < 32) {
        return 4 + slot % 4;
    }
    if (slot < 36) {
        return 8 + slot % 4;
    }
    return slot < 44 ? 12 + slot % 2 : 14;
}

// A list and then the same in reverse.
template <std::size_t Half>
constexpr std::array<i32, 2 * Half> mirrored(const i32 (&half)[Half]) {
    std::array<i32, 2 * Half> result{};
    std::reverse_copy(half, half + Half, std::copy_n(half, Half, result.begin()));
    return result;
}

// A row of the 256-value table: eight values, 23 times -1, and a last value.
struct unit_row {
    std::array<i32, 8> first;
    i32 last;
};

constexpr std::array<i32, 256> alternating(const unit_row& even, const unit_row& odd) {
    constexpr std::size_t length = 32;
    std::array<i32, 256> result{};
    result.fill(-1);
    for (std::size_t start = 0; start < result.size(); start += length) {
        const unit_row& row = start / length % 2 == 0 ? even : odd;
        std::copy(row.first.begin(), row.first.end(), &result[start]);
        result[start + length - 1] = row.last;
    }
    return result;
}

// clang-format off
constexpr void paint_default(canvas block) {
    block.row(0, {4160, 3120, 1, 4});
    // Between their ends and peaks the two lists are nominal and not calibrated.
    block.row(column_widths,
              mirrored({18, 20, 22, 24, 26, 29, 32, 35, 39, 43, 47, 52, 57, 63, 69, 76, 84, 92, 101, 111}));
    block.row(row_heights, mirrored({25, 27, 30, 33, 36, 40, 44, 48, 53, 58, 63, 70, 77, 84, 92}));

    // Columns 0, 20 and 40 of rows 0, 15 and 30. All nominal and not calibrated. Every grid is a bowl: smallest at row
    // 15, column 20, and growing towards the edges. Grid 34's row 30 is 2 higher in its centre than its row 0, so that
    // 143 of m090 standardvideo's grid values equal their default.
    const grid_set grids = {
        integers({8900, 2780, 8900}, {4700, 1024, 4700}, {8900, 2780, 8900}),         // 0, 4, 8, 12
        integers({7400, 2440, 7400}, {4000, 1024, 4000}, {7400, 2440, 7400}),         // 1, 5, 9, 13
        integers({7100, 2370, 7100}, {3860, 1024, 3860}, {7100, 2370, 7100}),         // 2, 6, 10, 14
        integers({7300, 2410, 7300}, {3950, 1024, 3950}, {7300, 2410, 7300}),         // 3, 7, 11, 15
        floats({1.090, 1.025, 1.090}, {1.045, 1, 1.045}, {1.090, 1.025, 1.090}),      // 16, 20, 24, 28
        floats({1.030, 1.008, 1.030}, {1.015, 1, 1.015}, {1.030, 1.008, 1.030}),      // 17, 21, 25, 29
        floats({1.070, 1.018, 1.070}, {1.035, 1, 1.035}, {1.070, 1.018, 1.070}),      // 18, 22, 26, 30
        floats({1.050, 1.012, 1.050}, {1.025, 1, 1.025}, {1.050, 1.012, 1.050}),      // 19, 23, 27, 31
        integers({1096, 1048, 1096}, {1066, 1024, 1066}, {1096, 1048, 1096}),         // 32
        integers({1058, 1034, 1058}, {1042, 1024, 1042}, {1058, 1034, 1058}),         // 33
        integers({1092, 1046, 1092}, {1062, 1024, 1062}, {1092, 1048, 1092}),         // 34
        integers({1064, 1036, 1064}, {1046, 1024, 1046}, {1064, 1036, 1064}),         // 35
        integers({1140, 1056, 1140}, {1084, 1024, 1084}, {1140, 1056, 1140}),         // 36, 38, 40, 42
        integers({1080, 1040, 1080}, {1054, 1024, 1054}, {1080, 1040, 1080}),         // 37, 39, 41, 43
        integers({1092, 1044, 1092}, {1060, 1024, 1060}, {1092, 1044, 1092}),         // 44
    };
    for (int slot = 0; slot < layout.slots.count; ++slot) {
        block.slot(slot).row(0, grids[distinct_grid(slot)]);
    }

    block.row(unit_table, alternating({{17, 16, 12, 13, 1, 9, 6, 0}, 0}, {{11, 8, 3, 12, 10, 0, 15, 8}, 17}));

    // Nominal and not calibrated: words 0 and 1 where m090_standardvideo changes them, words 2 and 3 outside rows 25,
    // 27 and 28, and words 5 and 6.
    const canvas rows = block.in(row_table).slots();
    rows.column(0, { 0, 21, 19, 18, 17, 16, 19, 17, 20, 19, 18, 19, 18, 17, 16,     // 0
                    15, 14, 13, 12, 11, 15, 16, 14, 13, 13, 13, 13, 12, 12, 11,     // 15
                    10,  9,  9,  7,  8,  3,  9,  7,  8,  7,  7,  6,  4,  2,  2});   // 30
    rows.column(1, { 0, 14, 12, 13, 10, 12, 12, 11, 13, 13, 12, 12, 10, 10, 11,     // 0
                    10, 10,  9,  9,  8,  8,  8,  8,  7,  8,  9,  8,  8,  8,  7,     // 15
                     7,  7,  7,  7,  7,  7,  8,  7,  7,  7,  5,  6,  6,  7,  7});   // 30
    rows.row(2, {100, 100});
    rows.row(5, {512, 512});
    block.row(closing_words, {0, 10, 1});
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block43
