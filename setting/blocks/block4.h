// Block 4: 22 single words, of which words 0, 20 and 21 are known.
#pragma once

#include "pack.h"

namespace pq::block4 {

inline constexpr block_layout layout{.number = 4, .offset = 112'812, .size = 88};

constexpr void paint_default(canvas block) {
    block.set(0, 0);
    block.row(20, {912, 684});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block4
