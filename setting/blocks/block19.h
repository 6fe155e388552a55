// Block 19: ranges of levels. Two head words, then 32 slots of 40 integers (see levels.h).
//
//     head   | 0 count of slots in use | 1 a word that is 0 or 1 |
//     slot   | 0 lower bound | 1 upper bound | 2 | 3 six rising values | 9 eight values | 17 three values |
//            | 20 four values | 24 two values | 26 | 27 | 28 | 29 ten values | 39 |
#pragma once

#include "levels.h"
#include "pack.h"

namespace pq::block19 {

inline constexpr block_layout layout{
    .number = 19, .offset = 1'525'116, .size = 5'128, .slots = {.first = 2, .stride = 40, .count = level_slots}};
static_assert(layout.ends_with_its_slots());

// clang-format off
constexpr void paint_default(canvas block) {
    block.row(0, {default_level_count, 0});
    paint_default_bounds(block, 0);

    block.slots().set(2, 500);
    block.slots(0, 2).row(3, {30, 120, 130, 220, 230, 240});
    block.slots(3, 31).row(3, {0, 1, 2, 3, 4, 255});

    // From slot 1 on, most of this table is nominal and not calibrated.
    block.slots(0, 16).rows(9, {
      //   9   10   11   12   13   14  15   16   17  18   19   20   21   22   23  24  25
        {230, 200, 320,  50, 890,  10, 20,  10, 100,  8, -25, 128, 128, 128, 128, 34, 12},  // 0
        {180, 500, 320, 260, 890,  10, 20,  50, 100,  8, -25, 128, 128, 128, 128, 30, 18},  // 1
        {180, 500, 460, 260, 890,  10, 20,  50, 100,  8, -25, 128, 128, 128, 128, 24, 18},  // 2
        {180, 500, 460, 260, 890,  10, 20, 100, 100,  8, -25, 128, 128, 128, 128, 22, 18},  // 3
        {180, 500, 540, 260, 890,  10, 20, 100, 100,  8, -25, 128, 128, 128, 128, 20, 18},  // 4
        {180, 500, 540, 260, 890, 260, 20, 100, 100,  8, -25, 128, 128, 128, 128, 20, 18},  // 5
        {180, 500, 540, 260, 890, 380, 20, 100, 100,  8, -25, 128, 128, 128, 128, 18, 18},  // 6
        {180, 520, 540, 260, 890, 380, 20, 100, 100,  8, -25, 128, 128, 128, 128, 18, 14},  // 7
        {180, 520, 540, 260, 890, 380, 20, 100, 100,  8, -25, 128, 128, 128, 128, 16, 14},  // 8
        {180, 500,  70, 260, 890, 620, 30, 100, 100,  8, -25, 128, 128, 128, 128, 13, 18},  // 9
        {180, 480, 540, 260, 890, 620, 20, 100, 100,  8, -25, 128, 128, 128, 128, 13, 18},  // 10
        {480, 500, 540, 260, 890, 740, 20,  80,  80,  4,   0, 128, 120, 128, 120, 11, 20},  // 11
        {480, 480, 380, 260, 890, 740, 80, 100,  80,  4,   0, 120, 120, 120, 120, 11, 18},  // 12
        {480, 500, 380, 260, 890, 740, 30, 100,  80,  4,   0, 120, 120, 120, 120, 10, 18},  // 13
        {480, 500, 260, 260, 890, 740, 30, 100,  80,  4,   0, 120, 120, 120, 120, 10, 18},  // 14
        {480, 500, 260, 260, 890, 740, 30, 100,  80,  4,   0, 120, 120, 120, 120, 10, 18},  // 15
        {480, 500, 260, 190, 890, 740, 30, 100,  80,  4,   0, 120, 120, 120, 120, 10, 18},  // 16
    });
    block.slots(17, 31).row(9, {480, 500, 150, 150, 890, 740, 30, 100, 80, 4, 0, 120, 120, 120, 120, 10, 18});

    // So is word 27 from slot 1 on, and words 26 to 39 from slot 13 on.
    block.slots().row(26, {100, 256, 0});
    block.slots().set(words(29, 38), 64);
    block.slots().set(39, 0);
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block19
