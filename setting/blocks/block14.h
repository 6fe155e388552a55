// Block 14: three flags, 33 slots, a few matrices and triples, four sections with two tables each, and a short tail.
//
//     word     0   flags in words 0, 4 and 7
//           1080   33 slots of 93 words       0   a group of 18 signed values, four times over
//                                            72   four pairs of 16-bit values
//                                            76   17 unknown words
//          10164   two 3 x 3 matrices; with 1024 as one, the second is about the inverse of the first
//          10204   two triples of floats, three times over
//          12398   4 sections of 199 words    0   X, ten rising values
//                                            10   Y, nine rising values
//                                            19   table A, 9 rows of 10
//                                           109   table B, 9 rows of 10
//          13672   a flag, an unknown word and three values
//
// The words between these parts are unknown.
#pragma once

#include <array>

#include "pack.h"

namespace pq::block14 {

inline constexpr block_layout layout{
    .number = 14, .offset = 224'820, .size = 54'708, .slots = {.first = 1'080, .stride = 93, .count = 33}};

// Within a slot. A group is given in halves of nine values, and each half goes to all four repetitions.
inline constexpr places first_half = words(0, 54, 18);
inline constexpr places second_half = words(9, 63, 18);
inline constexpr int first_pair = 72;
inline constexpr places pairs = words(first_pair, first_pair + 3);

inline constexpr int first_matrix = 10'164;
inline constexpr int second_matrix = 10'173;
inline constexpr series triples{.first = 10'204, .stride = 6, .count = 3};

inline constexpr series sections{.first = 12'398, .stride = 199, .count = 4};
inline constexpr int section_x = 0;
inline constexpr int section_y = 10;

inline constexpr int tail_flag = 13'672;
inline constexpr int tail_values = 13'674;

// The tables of a section, with their rows as slots.
constexpr canvas table_a(canvas block, int section) {
    return block.in(sections).slot(section).in({.first = 19, .stride = 10, .count = 9});
}

constexpr canvas table_b(canvas block, int section) {
    return block.in(sections).slot(section).in({.first = 109, .stride = 10, .count = 9});
}

// The group that most slots hold by default, and that every image gives to slot 9.
constexpr void set_base_group(canvas selected) {
    selected.row(first_half, {1751, -522, -294, -180, 1938, -328, -456, -1281, 1638});
    selected.row(second_half, {396, -344, 38, -341, -96, 32, 694, 589, -161});
}

// Nominal and not calibrated: the pairs, and the groups of the slots that the images change.
constexpr void paint_default_slots(canvas block) {
    constexpr std::array identity = {1024, 0, 0, 0, 1024, 0, 0, 0, 1024};  // its second half is zero
    block.slots(0, 9).row(first_half, identity);
    block.pick({16, 17, 25, 31}).row(first_half, identity);
    set_base_group(block.slots(10, 15));
    set_base_group(block.slots(18, 24));
    set_base_group(block.slots(26, 30));
    set_base_group(block.slot(32));
    block.slots().row<u16>(pairs, {1024, 1024});
}

// Nominal and not calibrated, except for a few cells in sections 0 and 1 that faceauth leaves alone.
constexpr void paint_default_sections(canvas block) {
    block.in(sections).slots().row(section_x, {2300, 2600, 3000, 3400, 4000, 4500, 5000, 5500, 6500, 7500});
    block.in(sections).slots().row(section_y, {-70, -50, -30, -10, 10, 30, 50, 70, 90});

    // clang-format off
    table_a(block, 0).slots(0, 1).row(0, {5400, 5700, 5900, 6000, 6100, 6200, 6300, 6400, 6500, 6600});
    table_a(block, 0).slots(2, 8).row(0, {5600, 5900, 6000, 6100, 6200, 6300, 6400, 6500, 6500, 6600});
    table_b(block, 0).slot(0).row(0,     {-15, -10, -10,  -5,  -5,  -5,  -5,   0,   0,   0});
    table_b(block, 0).slots(1, 8).row(0, {-10, -10, -10,  -5,  -5,  -5,  -5,   0,   0,   0});

    table_a(block, 1).slots(0, 4).row(0, {5000, 5200, 5400, 5500, 5600, 5800, 6000, 6200, 6400, 6600});
    table_a(block, 1).slot(5).row(0,     {5000, 5200, 5400, 5500, 5600, 5750, 6000, 6200, 6400, 6600});
    table_a(block, 1).slots(6, 8).row(0, {5000, 5200, 5400, 5500, 5600, 5800, 6000, 6200, 6400, 6600});
    table_b(block, 1).slots(0, 2).row(0, {-20, -20, -15, -10, -10,  -5,   0,   0,   0,   0});
    table_b(block, 1).slot(3).row(0,     {-35, -35, -30, -25, -20,  -5,   0,   0,   0,   0});
    table_b(block, 1).slots(4, 5).row(0, {-20, -20, -15, -10, -10,  -5,   0,   0,   0,   0});
    table_b(block, 1).slots(6, 8).row(0, {-20, -20, -15, -10, -10, -10,   0,   0,   0,   0});

    table_a(block, 2).slots(0, 8).row(0, {5150, 5250, 5400, 5600, 5800, 6000, 6200, 6300, 6400, 6500});
    table_b(block, 2).slot(0).row(0,     {-20, -20, -15, -15, -10, -10, -10,  -5,  -5,   0});
    table_b(block, 2).slots(1, 8).row(0, {-20, -20, -15, -15, -15, -10, -10,  -5,  -5,   0});

    table_a(block, 3).slots(0, 3).row(0, {5100, 5250, 5300, 5350, 5500, 5650, 5800, 6000, 6200, 6500});
    table_a(block, 3).slots(4, 8).row(0, {5100, 5250, 5300, 5450, 5550, 5650, 5800, 6000, 6200, 6500});
    table_b(block, 3).slots(0, 8).row(0, {-25, -25, -20, -20, -15, -10, -10,  -5,  -5,   0});
    // clang-format on
}

constexpr void paint_default(canvas block) {
    paint_default_slots(block);

    // The matrices and the first two triples are nominal and not calibrated.
    block.grid(first_matrix, {{422, 366, 185}, {218, 732, 74}, {20, 122, 973}});
    block.grid(second_matrix, {{3318, -1574, -511}, {-993, 1921, 43}, {57, -209, 1083}});
    block.in(triples).slots().grid<float>(0, {{0.4939, -0.4138, 0.3409}, {-0.5198, -1.0325, 0.7713}});

    paint_default_sections(block);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block14
