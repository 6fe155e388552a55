// Block 44: 16 single words. Words 0 and 6 are floats, words 8, 9, 12, 13 and 15 signed integers; the rest is unknown.
#pragma once

#include "pack.h"

namespace pq::block44 {

inline constexpr block_layout layout{.number = 44, .offset = 3'114'884, .size = 64};

constexpr void paint_default(canvas block) {
    block.set<float>(0, 0.01);
    block.set<float>(6, 10);
    block.row(8, {6000, 4800});
    block.row(12, {-20, 0});
    block.set(15, 0);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block44
