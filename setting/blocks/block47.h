// Block 47: the first of the five curve records. curve_record.h has the layout.
#pragma once

#include "curve_record.h"

namespace pq::block47 {

inline constexpr block_layout layout = curve_record::layout_of(47, 0);
static_assert(layout.offset == 547'592);

constexpr void paint_default(canvas block) {
    curve_record::paint_record(block, curve_record::concave_curve);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block47
