// Block 31: the fourth of the five curve records. curve_record.h has the layout.
#pragma once

#include "curve_record.h"

namespace pq::block31 {

inline constexpr block_layout layout = curve_record::layout_of(31, 3);
static_assert(layout.offset == 560'252);

constexpr void paint_default(canvas block) {
    curve_record::paint_record(block, curve_record::convex_curve);
    block.set(curve_record::flag_word, 1);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block31
