// Block 52: a count of the slots in use, then 32 slots of 77 signed 32-bit words, one slot per level.
//
//     word  0       level
//           1-4     single values; the images keep words 2 and 3 equal
//           5-12    eight equal values
//           13-20   eight equal values
//           21-28   eight equal values
//           29-30   single values
//           31-38   eight rising values, alike in all slots
//           39-46   eight values beside them
//           47-76   single values
//
// The levels, slot 0 and words 30 to 38 are calibrated. Most values of the other slots are nominal and not calibrated.
#pragma once

#include "levels.h"
#include "pack.h"

namespace pq::block52 {

inline constexpr block_layout layout{
    .number = 52, .offset = 3'104'992, .size = 9'860, .slots = {.first = 1, .stride = 77, .count = level_slots}};
static_assert(layout.ends_with_its_slots());

// clang-format off
constexpr void paint_default(canvas block) {
    block.set(0, default_level_count);
    paint_default_levels(block, 0);

    const canvas used = block.slots(0, 18);
    // slot           0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column(1, {300, 300, 300, 300, 300, 280, 280, 280, 280, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256});
    used.column(2, { 32,  32,  32,  32,  28,  28,  28,  28,  28,  20,  20,  20,  20,  18,  18,  18,  16,  16,  16});
    used.column(3, { 48,  48,  48,  48,  40,  40,  40,  40,  40,  28,  28,  28,  28,  20,  20,  20,  16,  16,  16});
    used.column(4, { 28,  28,  28,  28,  28,  28,  28,  24,  24,  20,  20,  20,  20,  16,  16,  16,  16,  16,  16});

    // Ten slots to a line.
    used.column(words(5, 12),  { 28,  28,  28,  28,  26,  26,  24,  22,  20,  20,
                                 20,  20,  20,  20,  20,  20,  16,  16,  14});
    used.column(words(13, 20), { 96,  96,  96,  96,  96,  96,  96,  90,  90,  90,
                                 90,  90,  90,  90,  90,  90,  90,  90,  90});
    used.column(words(21, 28), {255, 255, 255, 255, 255, 255, 255, 240, 240, 240,
                                220, 220, 220, 210, 210, 210, 210, 210, 210});

    used.row(29, {16, 8});
    used.row(31, {100, 150, 200, 250, 350, 500, 700, 900});
    block.slots(0, 4)  .row(39, {168, 120, 292, 232, 188, 204, 288, 204});
    block.slots(5, 8)  .row(39, {176, 152, 284, 264, 196, 208, 280, 208});
    block.slots(9, 12) .row(39, {184, 184, 276, 264, 204, 212, 272, 212});
    block.slot(13)     .row(39, {192, 216, 268, 232, 212, 216, 264, 216});
    block.slots(14, 18).row(39, {200, 224, 260, 232, 220, 220, 260, 220});

    // Words 47 to 76: those that change with the level, ...
    // slot            0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column(47, {120, 120, 120, 120, 120, 120, 120, 120, 120, 100, 100, 100, 100, 100,  80,  80,  80,  80,  80});
    used.column(49, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  80,  80});
    used.column(50, {  1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,   2,   2,   4,   4,   4,   4,   4});
    used.column(51, {  8,   8,   8,   8,   8,   8,   8,   8,   8,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12});
    used.column(53, {180, 180, 180, 180, 180, 180, 160, 160, 160, 160, 160, 160, 160, 160, 140, 140, 140, 140, 140});
    used.column(57, {  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0});
    used.column(61, { 56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  48,  48,  48,  48,  48,  48,  48});
    used.column(62, { 56,  56,  56,  56,  56,  56,  56,  56,  48,  48,  48,  48,  48,  48,  48,  48,  48,  48,  48});
    used.column(67, { 16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  24});
    used.column(69, { -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,  -4,  -4,  -4,  -4,  -4,  -4,  -4,  -4,  -4});
    used.column(71, { 16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  20,  20,  20,  20,  20,  20,  32});
    used.column(72, { 16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  20,  20,  20,  20,  20,  20,  32});
    block.slots(0, 9)  .set(56, 2000);
    block.slots(10, 18).set(56, 2400);
    block.slots(0, 16) .set(64, 2500);
    block.slots(17, 18).column(64, {4800, 9300});
    block.slots(0, 13) .set({65, 66}, 0);
    block.slots(14, 18).set({65, 66}, 170'000);

    // ... and those that do not.
    used.set(48, 1);
    used.set(52, 0);
    used.row(54, {128, 128});
    used.row(58, {3, 3, 3});
    used.set(63, 500);
    used.set(68, 16);
    used.set(70, 0);
    used.row(73, {8192, 128, 4096, 16});

    block.slots(19, 31).repeat(18);
}
// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block52
