// Block 16: a flag and a 3 x 3 matrix (matrix_record.h).
#pragma once

#include "matrix_record.h"

namespace pq::block16 {

inline constexpr block_layout layout{.number = 16, .offset = 3'104'912, .size = matrix_record::size};

inline constexpr auto defaults = paint<layout>(matrix_record::paint_default);

}  // namespace pq::block16
