// Block 65: a count, a word that stays 0, and 32 slots of 608 words, one slot per level.
//
//     words of a slot
//       0             the level
//       1 to  37      single values; words 26 and 27 are one double, words 30 to 32 twelve bytes (120 to 131)
//      38 to 165      a flat table that no image changes
//     166 to 173      single values
//     174 to 200      three short groups of 9 words: each has a value, two pairs of equal values, and a last word
//     201 to 404      six long groups of 34 words, with a curve in words 6 to 22; groups 0 to 2 are tuned alike,
//                     and so are groups 3 to 5
//     405 to 526      two halves of 61 words: six triples, seven entries of 6 words, and a last word
//     527 to 598      three tail groups of 24 words
//     599 to 607      single values
//
// Fields are 32-bit integers, apart from the double and the bytes.
#pragma once

#include <array>

#include "levels.h"
#include "pack.h"

namespace pq::block65 {

inline constexpr block_layout layout{
    .number = 65, .offset = 124'448, .size = 77'832, .slots = {.first = 2, .stride = 608, .count = level_slots}};
static_assert(layout.ends_with_its_slots());

inline constexpr int half_words = 61;
inline constexpr int entry_words = 6;
inline constexpr int entries_per_half = 7;

inline constexpr places byte_pair = at_byte(120);
inline constexpr places five_bytes = at_byte(126);
inline constexpr places triples = words(405, 466, half_words);  // of both halves

// The same word of all six long groups, given as a word of the first.
constexpr places all_six(int word) {
    constexpr int group_words = 34;
    return words(word, word + 5 * group_words, group_words);
}

// The same word of all seven entries of a half, given as a word of the first.
constexpr places all_seven(int word) {
    return words(word, word + (entries_per_half - 1) * entry_words, entry_words);
}

using entry_values = std::array<i32, entries_per_half>;

// One value for each entry of a half: at `word` and at every sixth word after it.
constexpr void set_entries(canvas slots, int word, const entry_values& values) {
    for (int entry = 0; entry < entries_per_half; ++entry) {
        slots.set(word + entry * entry_words, values[entry]);
    }
}

// The first words of the entries, alike in both halves: words 423, 429, ... 459 and 484, 490, ... 520.
constexpr void set_entry_heads(canvas slots, const entry_values& values) {
    set_entries(slots, 423, values);
    set_entries(slots, 423 + half_words, values);
}

// The default is nominal and not calibrated, except for the levels, words 171 to 173 from slot 3 on, words 606 and 607,
// the words and bytes up to word 404 that preview and video replace in slot 18, and a few cells of the lower slots:
//
//     slot 0: the double, words 405 to 407 and 602 to 605      slot 4: words 20 and 21, the double, bytes 127 to 130
//     slot 1: the flat table                                   slot 5: what capture gives slot 4 in words 20 to 37
//     slot 3: words 175 to 179                                 slots 13 and 14: word 2

// clang-format off
constexpr void paint_single_values(canvas block) {
    const canvas used = block.slots(0, 18);
    // slot                     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    used.column(2,            { 8, 10, 10, 12, 12, 12, 16, 16, 18, 18, 20, 20, 22, 24, 24, 24, 24, 24, 24});
    used.column(20,           { 4,  4,  6,  6,  8, 10, 12, 14, 16, 20, 24, 30, 40, 50, 60, 70, 80, 90, 90});
    used.column(21,           { 4,  6,  8, 10, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 28});
    used.column(23,           { 4,  4,  4,  4,  4,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6});
    used.column<double>(26,   { 5,  6,  6,  7,  7,  6,  8,  9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 20, 20});
    // slot            0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column(12, { 96,  96,  96,  96, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128});
    used.column(19, {100, 100, 100, 100, 100, 100,  90,  90,  80,  70,  60,  50,  40,  30,  30,  20,  10,  10,  10});
    used.column(36, {110, 110, 110, 100, 100,  80,  80,  80,  80,  80,  90,  90,  90,  90,  90,  90,  90,  90,  90});
    used.column(37, {120, 120, 120, 120, 120, 100, 100, 100, 100, 100, 120, 120, 120, 120, 120, 120, 120, 120, 120});
    used.row(6, {100, 100});
    used.set(13, 80);
    used.row(17, {256, 1});
    used.set(25, 42);

    used.row<u8>(byte_pair, {5, 54});
    block.slots(0,  4).row<u8>(five_bytes, {0, 0, 3, 30, 62});
    block.slots(5, 18).row<u8>(five_bytes, {0, 1, 5, 30, 56});

    used.set(words(38, 165), 8);

    block.slot(11).set(171, 1);
    block.pick({3, 5, 6, 7, 8, 9, 10, 14}).row(172, {1, 1});
}

constexpr void paint_short_groups(canvas block) {
    const canvas used = block.slots(0, 18);
    // slot            0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column({175, 184, 193},
                    {  8,   8,   8,   8,  16,   8,  16,  16,  24,  24,  32,  40,  48,  56,  72,  96, 128, 128, 128});
    used.column({176, 177},
                    {160, 160, 184, 216, 216,  72, 216, 216, 232, 232, 248, 248, 248, 248, 248, 384, 448, 511, 511});
    used.column({185, 186},
                    {160, 160, 184, 216, 216, 184, 216, 240, 264, 280, 296, 312, 328, 344, 376, 416, 448, 511, 511});
    used.column({194, 195},
                    {160, 160, 184, 216, 216, 112, 216, 216, 232, 232, 248, 248, 248, 248, 248, 384, 448, 511, 511});
    // slot                        0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    used.column({178, 179},      { 0,  0,  0,  0,  4,  0,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4});
    used.column({187, 188},      { 0,  0,  0,  0,  4,  0,  2,  2,  2,  2,  2,  4,  4,  4,  4,  4,  4,  4,  4});
    used.column({196, 197},      { 0,  0,  0,  0,  4,  6,  6,  6,  6,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8});
    used.column({182, 191, 200}, { 0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1});
}

constexpr void paint_long_groups(canvas block) {
    const canvas used = block.slots(0, 18);
    // slot                        0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    used.column(all_six(202),    { 0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1});
    used.column({203, 237, 271}, { 0,  0,  0,  0,  0,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0});
    used.column({226, 260, 294}, { 8,  8,  8,  8,  8, 10, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    used.column({227, 261, 295}, { 8,  8,  8,  8,  8, 10, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    used.column(all_six(228),    { 1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2});
    used.column(all_six(229),    { 8,  8,  8,  8,  8,  8,  8,  8, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    used.column(all_six(234),    { 8,  8,  8,  8,  8, 10, 10, 10, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    used.column({305, 339, 373}, { 0,  0,  0,  0,  0,  1,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0});
    used.column({306, 340, 374}, {32, 32, 32, 32, 32, 32, 32, 32, 32, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
    used.column({327, 361, 395}, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 70});
    used.column({332, 366, 400}, {80, 80, 80, 80, 80, 80, 80, 80, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96});
    block.slots(0,  8).set({333, 367, 401}, 100);
    block.slots(9, 18).set({333, 367, 401}, 110);

    // The curves; those of groups 0 to 2 have one more word.
    block.slots( 0,  2).row(all_six(207), {12, 120, 12, 200, 140, 50, 2, 12, 30, 60, 65, 100, 45,  4,  6, 12, 130});
    block.slots( 3,  5).row(all_six(207), {16, 130, 16, 210, 150, 55, 2, 16, 35, 65, 70, 110, 50,  6,  8, 16, 140});
    block.slots( 6,  9).row(all_six(207), {24, 150, 24, 230, 170, 65, 4, 24, 40, 75, 75, 130, 55,  8, 12, 24, 160});
    block.slots(10, 13).row(all_six(207), {28, 160, 28, 240, 180, 70, 6, 28, 45, 80, 80, 140, 60, 10, 14, 28, 170});
    block.slots(14, 18).row(all_six(207), {32, 170, 32, 250, 190, 75, 8, 32, 45, 85, 80, 150, 65, 12, 16, 32, 180});
    used.set({224, 258, 292}, 255);
}

constexpr void paint_halves(canvas block) {
    const canvas used = block.slots(0, 18);
    used.rows(triples, {
        { 4, 20,  4, 20,  4, 20, 54,  4,  4, 20, 20, 10, 20, 20, 10, 20, 20, 10},  // 0
        { 8, 10, 10, 12, 12, 12, 14, 14, 14, 12, 12,  8, 12, 12,  8, 12, 12,  8},  // 1
        {12, 12, 14, 12, 12, 14, 12, 12, 14, 14, 14,  8, 14, 14,  8, 14, 14,  8},  // 2
        {12, 12, 14, 12, 12, 14, 12, 12, 14, 14, 14,  8, 14, 14,  8, 14, 14,  8},  // 3
        {12, 12, 14, 12, 12, 14, 14, 14, 16, 16, 16, 12, 16, 16, 12, 16, 16, 10},  // 4
        {14, 14, 16, 14, 14, 16, 14, 14, 16, 16, 16, 12, 16, 16, 12, 16, 16, 10},  // 5
        {14, 14, 18, 14, 14, 18, 14, 14, 18, 16, 16, 12, 16, 16, 12, 16, 16, 12},  // 6
        {18, 18, 22, 18, 18, 22, 18, 18, 22, 18, 18, 14, 18, 18, 14, 18, 18, 14},  // 7
        {22, 22, 24, 22, 22, 24, 22, 22, 24, 22, 22, 14, 22, 22, 14, 22, 22, 14},  // 8
        {24, 24, 26, 24, 24, 26, 24, 24, 26, 24, 24, 16, 24, 24, 16, 24, 24, 16},  // 9
        {26, 26, 28, 26, 26, 28, 26, 26, 28, 26, 26, 16, 26, 26, 16, 26, 26, 16},  // 10
        {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 18, 28, 28, 18, 28, 28, 18},  // 11
        {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 18, 30, 30, 18, 30, 30, 18},  // 12
        {34, 34, 34, 34, 34, 34, 34, 34, 34, 34, 34, 22, 34, 34, 22, 34, 34, 22},  // 13
        {40, 40, 36, 40, 40, 36, 40, 40, 36, 40, 40, 22, 40, 40, 22, 40, 40, 22},  // 14
        {44, 44, 38, 44, 44, 38, 44, 44, 38, 44, 44, 22, 44, 44, 22, 44, 44, 22},  // 15
        {48, 48, 40, 48, 48, 40, 48, 48, 40, 48, 48, 24, 48, 48, 24, 48, 48, 24},  // 16
        {52, 52, 40, 52, 52, 40, 52, 52, 40, 52, 52, 24, 52, 52, 24, 52, 52, 24},  // 17
        {56, 56, 40, 56, 56, 40, 56, 56, 40, 56, 56, 24, 56, 56, 24, 56, 56, 24},  // 18
    });

    set_entry_heads(block.slots( 0,  3), {120, 100,  70,  70,  70,  50,  40});
    set_entry_heads(block.slots( 4,  4), {110,  90,  70,  56,  70,  50,  40});
    set_entry_heads(block.slots( 5,  7), {100,  80,  60,  50,  60,  50,  32});
    set_entry_heads(block.slots( 8,  9), {100,  80,  60,  50,  60,  50,  24});
    set_entry_heads(block.slots(10, 14), { 90,  70,  50,  30,  60,  40,  24});
    set_entry_heads(block.slots(15, 15), { 70,  60,  40,  30,  60,  40,  24});
    set_entry_heads(block.slots(16, 18), { 70,  60,  40,   0,  60,  40,  24});

    // The second words of the entries.
    // slot             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.column(424, {248, 252, 256, 260, 264, 268, 268, 268, 280, 292, 316, 340, 364, 388, 412, 436, 460, 484, 508});
    used.column(430, {158, 174, 190, 206, 222, 238, 238, 238, 246, 254, 270, 286, 302, 318, 334, 350, 366, 382, 398});
    used.column(436, {158, 174, 190, 206, 222, 238, 258, 278, 298, 318, 358, 398, 438, 478, 518, 558, 598, 638, 678});
    used.column(442, {208, 224, 240, 256, 272, 288, 288, 304, 320, 336, 368, 400, 432, 464, 496, 528, 560, 592, 624});
    used.column(448, {178, 186, 194, 202, 210, 218, 230, 242, 254, 266, 290, 314, 338, 362, 386, 410, 434, 458, 482});
    used.column(454, { 96, 104, 112, 120, 128, 136, 156, 176, 196, 216, 256, 296, 336, 376, 416, 456, 496, 536, 576});
    used.column(460, { 68,  72,  76,  80,  84,  88, 108, 128, 148, 168, 208, 248, 288, 328, 368, 408, 448, 488, 528});
    used.column(485, {304, 312, 320, 328, 336, 344, 344, 348, 352, 356, 364, 372, 380, 388, 396, 404, 412, 420, 428});
    used.column(491, {292, 296, 300, 304, 308, 312, 328, 344, 360, 376, 408, 440, 472, 504, 536, 568, 600, 632, 664});
    used.column(497, {238, 246, 254, 262, 270, 278, 290, 302, 314, 326, 350, 374, 398, 422, 446, 470, 494, 518, 542});
    used.column(503, {306, 310, 314, 318, 322, 326, 330, 334, 338, 342, 350, 358, 366, 374, 382, 390, 398, 406, 414});
    used.column(509, {210, 218, 226, 234, 242, 250, 250, 254, 258, 262, 270, 278, 286, 294, 302, 310, 318, 326, 334});
    used.column(515, {122, 130, 138, 146, 154, 162, 174, 186, 198, 210, 234, 258, 282, 306, 330, 354, 378, 402, 426});
    used.column(521, {138, 146, 154, 162, 170, 178, 178, 194, 210, 226, 258, 290, 322, 354, 386, 418, 450, 482, 514});

    // The last word of each half, and the fourth words of the second half's entries.
    // slot                       0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    used.column({465, 526},     { 8,  8,  8,  8,  8,  8,  8, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    used.column(all_seven(487), { 6,  6,  6,  6,  6,  8,  8, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
}

constexpr void paint_tail(canvas block) {
    const canvas used = block.slots(0, 18);
    block.slots( 0,  4).row({531, 555, 579}, {128, 160, 64, 112});
    block.slots( 5,  5).row({531, 555, 579}, {128, 176, 80, 128});
    block.slots( 6, 11).row({531, 555, 579}, {144, 176, 80, 128});
    block.slots(12, 18).row({531, 555, 579}, {160, 192, 96, 144});

    block.slots( 0,  8).row({539, 563, 587}, {112, 144});
    block.slots( 9, 17).row({539, 563, 587}, {112, 160});
    block.slots(18, 18).row({539, 563, 587}, {128, 160});

    // slot                        0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    used.column({550, 574, 598}, { 2,  2,  2,  2,  2,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  6});
    used.column({599, 600, 601}, { 2,  2,  2,  2,  2,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  6,  6,  6,  6});
    used.row(602, {8192, 32, 32, 8192, 32, 32});
}
// clang-format on

constexpr void paint_default(canvas block) {
    block.set(0, default_level_count);
    paint_default_levels(block, 0);
    paint_single_values(block);
    paint_short_groups(block);
    paint_long_groups(block);
    paint_halves(block);
    paint_tail(block);
    block.slots(19, 31).repeat(18);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block65
