// Block 30: the second of the five curve records. curve_record.h has the layout.
#pragma once

#include "curve_record.h"

namespace pq::block30 {

inline constexpr block_layout layout = curve_record::layout_of(30, 1);
static_assert(layout.offset == 551'812);

constexpr void paint_default(canvas block) {
    curve_record::paint_record(block, curve_record::convex_curve);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block30
