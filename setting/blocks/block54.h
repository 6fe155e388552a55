// Block 54: a bank of ten three-dimensional lookup tables (block54_luts.h).
//
//     word 0    3            16            9,842             88,450        98,276        98,354
//          head | 13 words   | slot 0      | slot 1    ...   | slot 9      | 78 words    |
//
// A scene that decides the block writes the head and all ten slots, and nothing else.
#pragma once

#include "block54_shapes.h"
#include "pack.h"

namespace pq::block54 {

inline constexpr block_layout layout{
    .number = 54, .offset = 656'696, .size = 393'416, .slots = {.first = 16, .stride = lut_words, .count = 10}};
static_assert(layout.word_at(656'760) == layout.slots.first);

// The identity, with each field leaking into the other two: by `leak` at the far end of its axis.
constexpr plane leaking_plane(int leak) {
    return make_plane(identity.through({
        {{16, 0, 0}, {1023, leak, leak}},
        {{0, 16, 0}, {leak, 1023, leak}},
        {{0, 0, 16}, {leak, leak, 1023}},
    }));
}

constexpr void paint_default(canvas block) {
    block.row(8, {3, 128});
    block.set(15, 1);

    const plane unchanged = make_plane(identity);
    const plane slot0 = make_plane(slot0_shape);
    // The leaking planes, which no scene's table holds, are nominal and not calibrated.
    const plane slot6 = leaking_plane(96);
    const plane slot8 = leaking_plane(112);
    block.slot(0).row(0, interleave(slot0, slot0));
    block.slot(1).row(0, interleave(leaking_plane(16), leaking_plane(32)));
    block.slot(2).row(0, interleave(leaking_plane(48), unchanged));
    block.slot(3).row(0, interleave(slot0, leaking_plane(64)));
    block.slot(4).row(0, interleave(slot0, unchanged));
    block.slot(5).row(0, interleave(leaking_plane(80), slot0));
    block.slot(6).row(0, interleave(slot6, slot6));
    block.slot(7).row(0, interleave(unchanged, unchanged));
    block.slot(8).row(0, interleave(slot8, slot8));
    block.slot(9).row(0, make_lut(slot9_shape));
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::block54
