// Block 37: 16 slots of 180 words, with a falling key.
//
//     word 0   key
//          3   five small integers
//
// The other words are unknown.
#pragma once

#include "pack.h"

namespace pq::block37 {

inline constexpr block_layout layout{
    .number = 37, .offset = 112'928, .size = 11'520, .slots = {.first = 0, .stride = 180, .count = 16}};
static_assert(layout.ends_with_its_slots());

// Nominal and not calibrated: word 3 of slots 6 and 10, words 3 and 4 of slots 0 to 3, 5 and 7 to 9, and words 6 and 7
// of slot 8.
constexpr void paint_default(canvas block) {
    // clang-format off
    block.slots().column(0, {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0});
    block.slots().rows(3, {
        {16, 48, 5,  0, 20},  // 0
        {16, 48, 5,  0, 20},  // 1
        {16, 48, 5,  0, 20},  // 2
        {16, 48, 5, 10, 20},  // 3
        {14, 10, 5,  0, 20},  // 4
        {16, 48, 5, 15, 20},  // 5
        { 8, 56, 5,  2, 32},  // 6
        { 8, 56, 5, 40, 26},  // 7
        { 8, 56, 5, 24, 32},  // 8
        { 8, 56, 5,  5, 30},  // 9
        { 8, 56, 5,  2, 32},  // 10
        { 8, 56, 5, 24, 32},  // 11
        { 8, 56, 5, 24, 32},  // 12
        { 8, 56, 5, 24, 32},  // 13
        { 8, 56, 5, 24, 32},  // 14
        { 8, 56, 5, 24, 32},  // 15
    });
    // clang-format on
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block37
