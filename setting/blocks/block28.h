// Block 28: nine slots of 663 words, of which the first eight are known.
//
//     word  0-3   four equal floats
//           4-7   four equal floats
#pragma once

#include "pack.h"

namespace pq::block28 {

inline constexpr block_layout layout{
    .number = 28, .offset = 571'168, .size = 23'868, .slots = {.first = 0, .stride = 663, .count = 9}};
static_assert(layout.ends_with_its_slots());

// Slots 0 to 3 are nominal and not calibrated: they follow slot 4.
constexpr void paint_default(canvas block) {
    block.slots().column<float>(words(0, 3), {2.2, 2.2, 2.2, 2.2, 2.2, 2.0, 2.0, 2.4, 2.0});
    block.slots().column<float>(words(4, 7), {1.5, 1.5, 1.5, 1.5, 1.5, 1.6, 1.6, 1.5, 1.2});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block28
