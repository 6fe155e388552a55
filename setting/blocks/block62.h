// Block 62: a count of the slots in use, then 32 slots of 163 words, one slot per level. A slot holds its level in
// word 0, two sub-records A and B of one layout, and six single values in words 157 to 162.
//
//     words of A   words of B
//       1-9         79-87     curve: seventeen u16, then a u16 that is 0
//      10-12        88-90     single values
//      13-17        91-95     falloff: seventeen u8 that never rise, then three bytes that are 0
//      18           96        one u16, then a u16 that is 0
//      19-23        97-101    single values
//      24          102        a pair of u16
//      25-30       103-108    three groups of eight u8
//      31-44       109-122    single values
//      45-61       123-139    steps: seventeen small values
//      62-71       140-149    single values
//      72-77       150-155    three groups of four u16
//      78          156        a single value
//
// Fields without a type are 32 bits wide. The levels are calibrated, and so is slot 0 apart from words 31 to 44 and
// 62 to 71 and their twins in B. Those words, and most values of the other slots, are nominal and not calibrated.
#pragma once

#include <array>

#include "levels.h"
#include "pack.h"

namespace pq::block62 {

inline constexpr block_layout layout{
    .number = 62, .offset = 2'983'064, .size = 20'868, .slots = {.first = 1, .stride = 163, .count = level_slots}};
static_assert(layout.ends_with_its_slots());
static_assert(layout.offset == awb_block_offset + awb_block_size);

// The steps of the upper levels, which the images extend to lower ones.
inline constexpr std::array<i32, 17> falling{4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};

// clang-format off

// What A and B have in common; each statement names the word of A, then that of B.
constexpr void paint_both_sub_records(canvas block) {
    block.slots(0, 2) .row<u16>({1, 79}, {64, 96, 128, 128, 128, 96, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64});
    block.slots(3, 18).row<u16>({1, 79}, {16, 32,  48,  64,  64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64});

    const canvas used = block.slots(0, 18);
    used.set({22, 100}, 1);
    used.grid<u8>({25, 103}, {{238, 15, 0, 1, 0, 4, 4, 4},
                              {  0, 15, 0, 1, 0, 4, 4, 4},
                              {  0, 15, 0, 1, 0, 4, 4, 4}});
    used.set({34, 112}, 64);
    used.set({36, 114}, 128);
    used.set({39, 117}, 8);
    used.set({41, 119}, 256);
    used.row({43, 121}, {32, 32});
    used.set({63, 141}, 4);
    used.row({65, 143}, {128, 128});
    used.set({69, 147}, 16);
    used.grid<u16>({72, 150}, {{100,  200, 4,  4},
                               {  0, 1000, 0, 32},
                               {  0, 1000, 0, 32}});
    used.set({78, 156}, 2);
}

constexpr void paint_sub_record_a(canvas block) {
    const canvas used = block.slots(0, 18);

    // Single values.
    // slot            0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column(10, {  1,   1,   1,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4});
    used.column(11, {  0,   4,   4,   6,   6,   8,   8,  10,  10,  12,  12,  12,  12,  16,  18,  18,  18,  18,  18});
    used.column(12, {  0,   4,   4,   8,   8,  12,  12,  12,  12,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18});
    used.column(20, {  1,   0,   0,   1,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1});
    used.column(21, {  0,   0,   0,   0,   0,   4,   4,   4,   4,   4,   4,   8,   8,   8,   8,   8,   8,   8,   8});
    used.column(23, { 22,  22,  22,  20,  18,  18,  18,  18,  18,  18,  18,  18,  18,  16,  16,  16,  16,  16,  16});
    used.column(31, { 16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});
    used.column(32, { 32,  32,  32,  32,  32,  32,  32,  32,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40});
    used.column(33, { 64,  64,  64,  64,  64,  64,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80});
    used.column(35, {128, 128, 128, 128, 128, 128, 128, 128, 128, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160});
    used.column(37, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  12,  12,  12,  12,  12,  12,  12,  12});
    used.column(38, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  12,  12,  12,  12,  12,  12,  12,  12});
    used.column(40, {  8,   8,   8,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12});
    used.column(42, {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 320, 320, 320, 320, 320, 320, 320, 320, 320});
    used.column(62, {  4,   4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6});
    used.column(64, {128, 128, 128, 128, 128, 128, 128, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192});
    used.column(67, { 16,  16,  16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  40,  40,  40});
    used.column(68, { 16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});

    // Ten slots to a line.
    used.column(70, { 384,  384,  384,  640,  640,  640,  640,  640,  640, 1024,
                     1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024});
    used.column(71, {1024, 1024, 1024, 1024, 1024, 1152, 1152, 1152, 1152, 1152,
                     1152, 1152, 1152, 1152, 1152, 1152, 1152, 1152, 1152});

    // Falloff.
    block.slot(0)      .row<u8>(13, {48, 48, 48, 48, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slot(1)      .row<u8>(13, {64, 64, 48, 48, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slots(2, 4)  .row<u8>(13, {48, 48, 48, 48, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slot(5)      .row<u8>(13, {64, 64, 64, 64, 64, 64, 48, 32, 24, 16,  8,  4,  2,  1,  0,  0,  0});
    block.slots(6, 9)  .row<u8>(13, {64, 64, 64, 64, 64, 64, 48, 40, 32, 24, 16,  8,  4,  2,  1,  0,  0});
    block.slot(10)     .row<u8>(13, {72, 72, 68, 64, 64, 56, 48, 40, 32, 24, 16, 12,  8,  4,  2,  1,  0});
    block.slots(11, 13).row<u8>(13, {64, 64, 64, 64, 64, 64, 48, 40, 32, 24, 16,  8,  4,  2,  1,  0,  0});
    block.slots(14, 18).row<u8>(13, {48, 48, 48, 48, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});

    // 16-bit fields.
    used.column<u16>(18, { 2,  2,  2,  4,  6,  6,  8,  8, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    block.slots(0, 15) .row<u16>(24, {16, 24});
    block.slots(16, 18).row<u16>(24, { 0,  0});

    // Steps.
    block.slots(0, 3)  .row(45, {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    block.slots(4, 6)  .row(45, {2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    block.slots(7, 18) .row(45, falling);
}

constexpr void paint_sub_record_b(canvas block) {
    const canvas used = block.slots(0, 18);

    // Single values.
    // slot             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column( 89, {  4,   4,   4,   8,   8,   8,   8,   8,   8,   8,  12,  12,  12,  12,  18,  18,  18,  18,  18});
    used.column( 90, {  2,   2,   2,   2,   2,   8,   8,   8,   8,  12,  12,  12,  12,  12,  18,  18,  18,  18,  18});
    used.column( 98, {  1,   1,   1,   1,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1});
    used.column(101, { 18,  18,  18,  18,  18,  18,  18,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16});
    used.column(109, { 16,  16,  16,  16,  16,  20,  20,  20,  20,  24,  24,  24,  24,  24,  24,  24,  32,  32,  32});
    used.column(111, { 64,  64,  64,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80});
    used.column(113, {128, 128, 128, 128, 128, 128, 128, 128, 128, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160});
    used.column(115, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  12,  12,  12,  12,  12});
    used.column(116, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,  12,  12,  12,  12,  12});
    used.column(120, {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 320, 320, 320, 320, 320, 320});
    used.column(140, {  4,   4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6});
    used.column(142, {128, 128, 128, 128, 128, 128, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192});
    used.column(145, { 16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});
    used.column(146, { 16,  16,  16,  16,  16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  24,  24,  40,  40,  40});
    used.set(88, 1);
    used.set(110, 32);
    used.set(118, 8);
    used.row(148, {384, 1024});

    // Falloff.
    block.slots(0, 4)  .row<u8>(91, {32, 32, 32, 32, 24, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slots(5, 9)  .row<u8>(91, {64, 64, 56, 56, 48, 48, 32, 24,  8,  4,  2,  1,  0,  0,  0,  0,  0});
    block.slot(10)     .row<u8>(91, {64, 64, 48, 48, 48, 32, 32, 24, 16, 12,  8,  6,  4,  2,  1,  0,  0});
    block.slots(11, 15).row<u8>(91, {64, 64, 64, 64, 64, 48, 32, 16,  8,  4,  1,  0,  0,  0,  0,  0,  0});
    block.slots(16, 18).row<u8>(91, {64, 64, 64, 64, 48, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0});

    // 16-bit fields.
    used.column<u16>(96, { 2,  2,  2,  2,  2,  4,  4,  4,  4,  4,  4,  8,  8,  8,  8,  8,  8,  8,  8});
    used.row<u16>(102, {16, 24});

    // Steps.
    block.slots(0, 3)  .row(123, {1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    block.slots(4, 6)  .row(123, {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    block.slots(7, 18) .row(123, falling);
}

constexpr void paint_default(canvas block) {
    block.set(0, default_level_count);
    paint_default_levels(block, 0);
    paint_both_sub_records(block);
    paint_sub_record_a(block);
    paint_sub_record_b(block);

    block.slots(0, 18) .row(157, {100, 100, 32, 32, 0});
    block.slots(0, 2)  .set(162, 100);
    block.slots(3, 10) .set(162, 30);
    block.slots(11, 18).set(162, 20);

    block.slots(19, 31).repeat(18);
}

// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block62
