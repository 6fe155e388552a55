// What the level-indexed blocks (19, 51, 52, 57, 62 and 65) have in common: a count of the slots in use, then 32 slots,
// one per level. By default 19 are in use, and the others carry the last level again.
#pragma once

#include "canvas.h"

namespace pq {

inline constexpr int level_slots = 32;
inline constexpr int default_level_count = 19;

// Gives every slot its default level.
constexpr void paint_default_levels(canvas block, int word) {
    // clang-format off
    block.slots(0, 17).column(word, {50, 100, 150, 200, 300, 400, 500, 600, 700, 800,
                                     1200, 1600, 2200, 2800, 3500, 5000, 6400, 8000});
    block.slots(18, 31).set(word, 12800);
    // clang-format on
}

// Gives every slot the lower and upper bound of its default level, in `word` and the word after it.
constexpr void paint_default_bounds(canvas block, int word) {
    // clang-format off
    block.slots(0, 17).column(word,     {50,  75, 125, 175, 250, 350, 450, 550, 650,  750,
                                         1000, 1400, 1900, 2500, 3150, 4250, 5700, 7200});
    block.slots(0, 17).column(word + 1, {75, 125, 175, 250, 350, 450, 550, 650, 750, 1000,
                                         1400, 1900, 2500, 3150, 4250, 5700, 7200, 10400});
    block.slots(18, 31).row(word, {10400, 12800});
    // clang-format on
}

}  // namespace pq
