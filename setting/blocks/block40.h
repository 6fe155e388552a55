// Block 40: a few known words among unknown ones.
//
//     word  0           a flag
//           102-133     a table of 32 values
//           1132-1134   three values
#pragma once

#include "pack.h"

namespace pq::block40 {

inline constexpr block_layout layout{.number = 40, .offset = 3'078'892, .size = 4'540};

inline constexpr int flag = 0;
inline constexpr int table = layout.word_at(3'079'300);
inline constexpr int triple = layout.word_at(3'083'420);

constexpr void paint_default(canvas block) {
    block.set(flag, 1);
    block.set(words(table, table + 14), 100);
    block.set(words(table + 15, table + 31), 120);
    block.row(triple, {12800, 12800, 12800});
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block40
