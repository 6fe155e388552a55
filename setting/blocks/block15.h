// Block 15: a flag and a 3 x 3 matrix (matrix_record.h).
#pragma once

#include "matrix_record.h"

namespace pq::block15 {

inline constexpr block_layout layout{.number = 15, .offset = 3'104'952, .size = matrix_record::size};

inline constexpr auto defaults = paint<layout>(matrix_record::paint_default);

}  // namespace pq::block15
