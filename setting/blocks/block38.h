// Block 38: two tables of floats, each of 32 rows that begin with a rising key, and two lists of 16-bit values.
//
//     word   0   a flag, one byte
//            1   10, the number of different rows in the default wide table
//            2   wide table, rows of 13 floats
//          418   the number of different rows in the narrow table, or 0
//          419   narrow table, rows of 5 floats
//          579   first list, eight 16-bit values
//          583   second list, eight 16-bit values
#pragma once

#include "pack.h"

namespace pq::block38 {

inline constexpr block_layout layout{.number = 38, .offset = 3'031'656, .size = 2'348};

inline constexpr int table_rows = 32;
inline constexpr int flag_word = 0;
inline constexpr int wide_count_word = 1;
inline constexpr series wide_table{.first = 2, .stride = 13, .count = table_rows};
inline constexpr int narrow_count_word = 418;
inline constexpr series narrow_table{.first = 419, .stride = 5, .count = table_rows};
inline constexpr int first_list = 579;
inline constexpr int second_list = 583;

// Nominal and not calibrated: the wide table, and the last three columns of the narrow one.
constexpr void paint_default(canvas block) {
    block.set<u8>(flag_word, 1);

    // clang-format off
    block.set(wide_count_word, 10);
    block.in(wide_table).slots(0, 9).rows<float>(0, {
        {   50, 175, 60, 4.2, 4.2, 1.2, 1.2, 1.8, 1.8,   1,  900, 2000, 20},  // 0
        {  100, 175, 60, 4.6, 4.6, 1.2, 1.2, 1.6, 1.6,   1, 1000, 2050, 30},  // 1
        {  300, 175, 50, 5.2, 5.2, 1.4, 1.4, 1.4, 1.4,   1, 1100, 2100, 40},  // 2
        {  600, 180, 45, 5.6, 5.6, 1.4, 1.4, 1.2, 1.2,   1, 1200, 2150, 50},  // 3
        { 1000, 180, 40, 6.2, 6.2, 1.4, 1.4, 1.2, 1.2,   1, 1300, 2200, 50},  // 4
        { 2000, 180, 35, 6.4, 6.4, 1.6, 1.6, 0.8, 0.8,   1, 1400, 2250, 60},  // 5
        { 3200, 180, 35, 6.8, 6.8, 1.6, 1.6, 0.8, 0.8,   1, 1500, 2300, 60},  // 6
        { 4800, 180, 30, 7.2, 7.2, 1.8, 1.8, 0.6, 0.6, 0.8, 1600, 2350, 60},  // 7
        { 6400, 180, 30, 7.4, 7.4, 1.8, 1.8, 0.4, 0.4, 0.8, 1700, 2400, 60},  // 8
        {12800, 180, 30, 7.6, 7.6, 1.8, 1.8, 0.4, 0.4, 0.8, 1800, 2450, 60},  // 9
    });
    block.in(wide_table).slots(10, 31).repeat(9);

    block.in(narrow_table).slots(0, 7).rows<float>(0, {
        { 100, 0,  800, 1600, 10},  // 0
        { 300, 0,  900, 1700, 15},  // 1
        { 600, 0, 1000, 1800, 20},  // 2
        {1000, 0, 1100, 1900, 25},  // 3
        {2000, 0, 1200, 2000, 30},  // 4
        {3200, 0, 1300, 2100, 30},  // 5
        {4800, 0, 1400, 2200, 30},  // 6
        {6400, 0, 1500, 2300, 30},  // 7
    });
    // clang-format on

    block.row<u16>(first_list, {0, 5, 10, 20, 40, 50, 80, 120});
    block.row<u16>(second_list, {105, 110, 115, 180, 200, 225, 235, 235});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block38
