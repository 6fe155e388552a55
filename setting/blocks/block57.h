// Block 57: the count of slots in use, then 32 slots of 202 words, one per level. All are signed 32-bit integers.
//
//       0 -   2   level, lower bound, upper bound          94 - 129   single words
//       3 -   6   single words                            130 - 147   nine arrays of two
//       7 -  10   an array of four                        148 - 163   single words
//      11 -  17   single words                            164 - 175   two arrays of six
//      18 -  29   three arrays of four                    176 - 201   single words; 176 and 185 are tuned alike
//      30 -  45   single words
//      46 -  93   twelve arrays of four, the "quads", tuned in six pairs of equal neighbours
//
// A table has the word numbers above its columns and the slot numbers behind its rows.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "levels.h"
#include "pack.h"

namespace pq::block57 {

inline constexpr block_layout layout{
    .number = 57, .offset = 449'408, .size = 25'860, .slots = {.first = 1, .stride = 202, .count = level_slots}};
static_assert(layout.ends_with_its_slots());

inline constexpr int quad_pairs = 6;
using quad_row = std::array<i32, std::size_t{4} * quad_pairs>;

// Fills words 46 to 93, one row per slot from slot 0 on. A row gives each pair's quad once: the four values under
// "46" go to words 46 to 49 and again to words 50 to 53.
constexpr void set_quads(canvas block, std::initializer_list<quad_row> table) {
    int slot = 0;
    for (const quad_row& row : table) {
        for (int pair = 0; pair < quad_pairs; ++pair) {
            const int word = 46 + 8 * pair;
            const int at = 4 * pair;
            block.slot(slot).row({word, word + 4}, {row[at], row[at + 1], row[at + 2], row[at + 3]});
        }
        ++slot;
    }
}

// The arrays at words 164 and 170 as the spare slots hold them. Most scenes use them for some high levels.
inline constexpr std::array high_164{-2, -4, -6, 0, 10, 24};
inline constexpr std::array high_170{0, 0, 0, 24, 40, 0};

// clang-format off

// How the spare slots, 19 to 31, differ from the last level.
constexpr void set_spare_values(canvas slots) {
    slots.set({99, 111}, 32);
    slots.set(105, 40);
    slots.set(words(114, 117), 64);
    slots.set(150, 32);
    slots.row(164, high_164);
    slots.row(170, high_170);
}

// Nominal and not calibrated: words 18 to 29, 62 to 163 and, after slot 0, words 3 to 61. Exceptions are words 15, 16,
// 31, 35, 37, 39 and 41 of slots 1 and 2, the quads of slot 14 and words 124 to 127 of the spare slots.
constexpr void paint_default(canvas block) {
    block.set(0, default_level_count);

    // Slots 15 to 18 differ from slot 14 in their levels and bounds only.
    const canvas distinct = block.slots(0, 14);
    distinct.row(3, {64, 128, 224, 255,  18, 24, 12, 4,  32});
    distinct.rows(12, {
    //   12  13  14  15   16   17   18  19  20  21   22  23  24  25   26  27  28  29
        { 0, 18,  0, 32,  85, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 0
        { 8,  0,  0, 32,  85, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 1
        { 8,  0,  0, 32,  85, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 2
        { 8,  0,  0, 64, 128, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 3
        { 8,  0,  0, 64, 128, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 4
        {12,  6,  0, 64, 128, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 5
        {12,  6,  0, 64, 128, 224,   3,  2,  1,  0,   4,  4,  3,  3,   4,  4,  3,  3},  // 6
        {12,  6,  0, 64, 128, 224,   4,  3,  2,  1,   4,  4,  3,  3,   4,  4,  3,  3},  // 7
        {12,  6,  0, 64, 128, 224,   5,  4,  3,  2,   5,  5,  4,  4,   4,  4,  3,  3},  // 8
        {12,  6,  0, 64, 128, 224,   5,  4,  3,  2,   5,  5,  4,  4,   4,  4,  3,  3},  // 9
        {12,  6,  0, 64, 128, 224,   5,  4,  3,  2,   5,  5,  4,  4,   4,  4,  3,  3},  // 10
        {12,  6,  8, 96, 160, 224,   5,  4,  3,  2,   5,  5,  4,  4,   4,  4,  3,  3},  // 11
        {12,  6,  8, 96, 160, 224,   5,  4,  3,  2,   5,  5,  4,  4,   5,  5,  4,  4},  // 12
        {12,  6,  8, 96, 160, 224,   5,  4,  3,  2,   5,  5,  4,  4,   5,  5,  4,  4},  // 13
        {12,  6,  8, 96, 160, 224,   5,  4,  3,  2,   5,  5,  4,  4,   5,  5,  4,  4},  // 14
    });
    block.slots(0, 2).row(30,  {0, 32, 768, 1024,  0, 200, 256, 200,  0, 200, 256, 200,  32, 64, 190, 255});
    block.slots(3, 14).row(30, {0, 64, 768, 1024,  0, 256, 256, 256,  0, 256, 256, 256,  48, 80, 190, 255});

    set_quads(block, {
    //   46               54               62               70               78               86
        { 2,  4, 20, 20,   6,  6,  8,  8,   6, 10, 10, 10,   6,  6,  8,  8,   6,  6,  8,  8,   6,  6,  4,  4},  // 0
        { 2,  4, 16, 16,   6, 10, 10, 10,  10, 10, 20, 20,   6, 10, 10, 10,   6, 10, 12, 12,   8,  8, 10, 10},  // 1
        { 2,  4, 16, 16,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10,   6, 10, 12, 12,   6, 10, 10, 10},  // 2
        { 2,  4, 16, 16,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10},  // 3
        { 2,  4, 16, 16,   8,  8, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10},  // 4
        { 2,  4, 16, 16,   5,  8,  8,  8,   5,  8,  8,  8,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10},  // 5
        { 5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   6, 10, 10, 10,   5,  8,  8,  8,   6, 10, 10, 10},  // 6
        { 5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8},  // 7
        { 5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8},  // 8
        { 5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  8,  8,  8,   5,  5, 12, 12,   5,  8,  8,  8},  // 9
        { 5,  5,  5,  5,   5,  6,  6,  6,   5,  5,  5,  5,   5,  5,  8,  8,   5,  5,  5,  5,   5,  5,  8,  8},  // 10
        { 5,  5,  5,  5,   5,  6,  6,  6,   5,  5,  5,  5,   5,  5,  5,  5,   5,  5,  5,  5,   3,  4,  5,  5},  // 11
        { 5,  5,  5,  5,   5,  6,  6,  6,   2,  5,  5,  5,   5,  5,  5,  5,   5,  5,  5,  5,   3,  4,  5,  5},  // 12
        { 5,  5,  5,  5,   5,  6,  6,  6,   2,  5,  5,  5,   5,  5,  5,  5,   5,  5,  5,  5,   3,  3,  5,  5},  // 13
        { 3,  3,  3,  3,   3,  3,  3,  3,   3,  3,  3,  3,   3,  3,  3,  3,   3,  3,  3,  3,   3,  3,  3,  3},  // 14
    });

    block.slots(0, 7).rows(94, {
    //   94  95  96  97  98  99   100  101  102  103  104  105   106  107  108  109  110  111
        {16, 32, 24, 48, 64, 12,   16,  32,  24,  48,  64,  20,   16,  32,  24,  48,  64,  12},  // 0
        {16, 32, 24, 48, 64, 12,   16,  32,  24,  48,  64,  20,   16,  32,  24,  48,  64,  12},  // 1
        {16, 32, 28, 56, 64, 12,   16,  32,  24,  48,  64,  20,   16,  32,  24,  48,  64,  12},  // 2
        {16, 32, 28, 56, 64, 16,   20,  40,  28,  56,  64,  24,   20,  40,  28,  56,  64,  16},  // 3
        {16, 32, 28, 56, 64, 20,   20,  40,  28,  56,  64,  28,   20,  40,  28,  56,  64,  20},  // 4
        {16, 32, 32, 64, 64, 20,   20,  40,  28,  56,  64,  28,   20,  40,  28,  56,  64,  20},  // 5
        {16, 32, 32, 64, 64, 20,   20,  40,  28,  56,  64,  28,   20,  40,  28,  56,  64,  20},  // 6
        {16, 32, 32, 64, 64, 20,   20,  40,  28,  56,  64,  28,   20,  40,  28,  56,  64,  20},  // 7
    });
    block.slots(8, 14).row(94, {20, 32, 36, 72, 64, 20, 20, 40, 28, 56, 64, 28, 20, 40, 28, 56, 64, 20});
    distinct.set(words(112, 117), 128);
    distinct.set(words(118, 123), 32);
    block.slots(0, 4).row(124,  {16, 20, 10, 16});
    block.slot(5).row(124,      {10, 12,  4, 15});
    block.slots(6, 12).row(124, { 8, 12,  5, 12});
    block.slot(13).row(124,     { 5,  8,  3,  6});
    block.slot(14).row(124,     { 3,  6,  3,  6});
    distinct.set({128, 129}, 64);

    distinct.rows(130, {
    //   130  131  132  133  134  135  136  137  138  139  140  141  142  143  144  145  146  147  148
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,   4,  32,  16,  90,  24,  64, 100, 127, 128},  // 0
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,   4,  32,  16,  90,  24,  64, 100, 127, 128},  // 1
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,   4,  32,  16,  90,  24,  64, 100, 127, 128},  // 2
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,   8,  32,  20, 100,  32,  64, 100,  64, 128},  // 3
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 4
        {100, 100,  16,  32, 100, 100,  16,  32, 100, 100,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 5
        {100, 100,  16,  32, 100, 127,  16,  32, 100, 100,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 6
        {127, 127,  16,  32, 127, 127,  16,  32, 127, 127,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 7
        {127, 127,  16,  32, 127, 127,  16,  32, 127, 127,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 8
        {127, 127,  16,  32, 127, 127,  16,  32, 127, 127,  12,  32,  24, 127,  40,  64, 100,  56, 128},  // 9
        {127, 127,  24,  48, 127, 127,  24,  48, 127, 127,  12,  32,  24, 127,  40,  64, 100,  56, 256},  // 10
        {127, 127,  24,  48, 127, 127,  24,  48, 127, 127,  16,  32,  24, 127,  40,  64, 127,  48, 320},  // 11
        {127, 127,  24,  48, 127, 127,  24,  48, 127, 127,  16,  32,  32, 112,  48,  72, 127,  48, 320},  // 12
        {127, 127,  24,  48, 127, 127,  24,  48, 112, 112,  16,  32,  32, 112,  48,  72, 127,  48, 320},  // 13
        {127, 127,  32,  64, 112, 112,  24,  48, 112, 112,  16,  32,  32, 112,  48,  72, 127,  48, 320},  // 14
    });
    distinct.row(149, {64, 16});
    distinct.set(words(151, 163), 64);

    distinct.row(164, {0, 0, 0, -7, -9,  64});
    distinct.row(170, {0, 0, 0, 15, 18, 124});
    distinct.set({176, 185}, 1024);
    distinct.set(words(177, 184), 32);
    distinct.set(words(186, 201), 32);

    block.slots(15, 31).repeat(14);
    set_spare_values(block.slots(19, 31));

    // Slots 15 and 16 meet at 5500, short of the midpoint of their levels.
    paint_default_levels(block, 0);
    paint_default_bounds(block, 1);
    block.slot(15).set(2, 5500);
    block.slot(16).set(1, 5500);
}

// clang-format on

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block57
