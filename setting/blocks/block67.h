// Block 67: nine single words.
#pragma once

#include "pack.h"

namespace pq::block67 {

inline constexpr block_layout layout{.number = 67, .offset = 3'205'108, .size = 36};

constexpr void paint_default(canvas block) {
    block.row(0, {38, 75, 15, 490, 470, 64, 64, 458, 502});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block67
