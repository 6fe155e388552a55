// Block 23: 14 slots of 32 integers, one per level.
//
//     | 0 nineteen small values | 19 level | 20 unknown | 24 three words, each 0 or 1 |
//     | 27 unknown | 29 | 30 unknown | 31 |
#pragma once

#include "pack.h"

namespace pq::block23 {

inline constexpr block_layout layout{
    .number = 23, .offset = 83'824, .size = 1'792, .slots = {.first = 0, .stride = 32, .count = 14}};
static_assert(layout.ends_with_its_slots());

// clang-format off
// Apart from the levels and word 2 of slots 0 to 11, the values are nominal and not calibrated.
constexpr void paint_default(canvas block) {
    block.slots(0, 13).rows(0, {
      //   0    1   2    3    4   5   6   7    8   9  10  11  12  13  14  15  16  17  18     19
        { 80, 160, 70, 100, 100, 60, 15, 24, 128,  8,  0,  8,  0,  1,  1,  1,  8,  8,  8,    50},  // 0
        { 80, 160, 70, 100, 100, 60, 15, 24, 128,  8,  0,  8,  0,  1,  1,  1,  8,  8,  8,   100},  // 1
        { 80, 160, 70, 100, 100, 60, 15, 24, 128, 10,  0, 10,  0,  1,  1,  1,  8,  8,  8,   200},  // 2
        { 80, 160, 70, 100, 100, 60, 15, 24, 128, 12,  0, 12,  0,  1,  1,  1,  8,  8,  8,   450},  // 3
        { 80, 160, 70, 100, 100, 60, 15, 24, 128, 16,  0, 16,  0,  1,  1,  1,  8,  8,  8,   600},  // 4
        { 80, 160, 62,  90,  90, 60, 15, 24, 128, 20,  0, 20,  0,  1,  1,  1,  8,  8,  8,   900},  // 5
        { 80, 160, 56,  90,  90, 60, 15, 24, 128, 24,  1, 24,  0,  1,  1,  1,  8,  8,  8,  1200},  // 6
        { 80, 160, 55,  90,  90, 60, 15, 24, 128, 28,  1, 28,  0,  1,  1,  1,  8,  8,  8,  1600},  // 7
        { 80, 160, 50,  85,  85, 55, 15, 24, 128, 32,  1, 32,  0,  1,  1,  1,  8,  8,  8,  2400},  // 8
        { 80, 160, 65,  85,  85, 55, 16, 28, 120, 36,  1, 36,  0,  1,  1,  1,  8,  8,  8,  3200},  // 9
        { 80, 160, 65,  85,  85, 55, 16, 32, 120, 40,  1, 40,  0,  1,  1,  1,  8,  8,  8,  4000},  // 10
        {100, 200, 80,  85,  85, 55, 16, 32, 120, 44,  1, 44,  0,  1,  1,  1,  8,  8,  8,  6400},  // 11
        {100, 200, 80,  85,  85, 55, 16, 32, 120, 48,  1, 48,  0,  1,  1,  1,  8,  8,  8, 12800},  // 12
        {100, 200, 80,  85,  85, 55, 16, 32, 120, 48,  1, 48,  0,  1,  1,  1,  8,  8,  8, 12800},  // 13
    });
    block.slots(0, 7).row(24,   {0, 1, 1});
    block.slots(8, 11).row(24,  {1, 0, 0});
    block.slots(12, 13).row(24, {1, 1, 0});
    block.slots(0, 10).set({29, 31}, 1);
    block.slots(11, 13).set({29, 31}, 2);
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block23
