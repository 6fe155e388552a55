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

// A mapping with each field leaking into the other two: by `leak` at the far end of its axis, which reaches `top`.
constexpr mapping leaking(const mapping& base, int top, int leak) {
    return base.through({
        {{16, 0, 0}, {top, leak, leak}},
        {{0, 16, 0}, {leak, top, leak}},
        {{0, 0, 16}, {leak, leak, top}},
    });
}

// The grids that no scene's table holds are nominal and not calibrated. Their shapes and boxes are chosen so that a
// scene that writes the block changes just so many of its bytes: 273,635 for the module nodes and 250,875 for
// the modes of m060. Slots 1, 2, 5 and 6 serve the difference of the two, slots 3 and 8 their sum.
constexpr void paint_default(canvas block) {
    block.row(8, {3, 128});
    block.set(15, 1);

    const plane unchanged = make_plane(identity);
    const plane slot0 = make_plane(slot0_shape);
    // Slot 9 with one field lowered by 1 off grey, or raised near (0, 16, 0).
    const plane lower_0 =
        make_plane(slot9_shape.adjusted(box{{1, 0, 0}, {16, 16, 16}}, peak{16, 16, 0}, change{-1, 0, 0}));
    const plane lower_1 =
        make_plane(slot9_shape.adjusted(box{{0, 1, 0}, {16, 16, 16}}, peak{0, 16, 0}, change{0, -1, 0}));
    const plane lower_2 =
        make_plane(slot9_shape.adjusted(box{{0, 0, 1}, {16, 16, 16}}, peak{0, 0, 16}, change{0, 0, -1}));
    const plane raised = make_plane(slot9_shape.adjusted(box{{0, 2, 0}, {8, 16, 4}}, peak{0, 16, 0}, change{16, 0, 0}));
    const plane slot6 = make_plane(leaking(slot0_shape, 1022, 40));
    const plane slot8 =
        make_plane(slot2_shape.adjusted(box{{0, 10, 0}, {9, 16, 11}}, peak{0, 16, 0}, change{0, -2, 0}));
    const plane slot3 = make_plane(
        leaking(identity, 1023, 128).adjusted(box{{0, 1, 0}, {12, 16, 16}}, peak{0, 16, 0}, change{8, 0, 0}));
    block.slot(0).row(0, interleave(slot0, slot0));
    block.slot(1).row(0, interleave(raised, lower_2));
    block.slot(2).row(0, interleave(lower_1, unchanged));
    block.slot(3).row(0, interleave(slot0, slot3));
    block.slot(4).row(0, interleave(slot0, unchanged));
    block.slot(5).row(0, interleave(lower_0, slot0));
    block.slot(6).row(0, interleave(slot6, slot6));
    block.slot(7).row(0, interleave(unchanged, unchanged));
    block.slot(8).row(0, interleave(slot8, slot8));
    block.slot(9).row(0, make_lut(slot9_shape));
}

inline constexpr auto defaults = paint<layout>(paint_default);

// Near its end the record holds the default a second time, at this offset. No node writes that copy.
inline constexpr int second_copy_offset = 3'351'340;

}  // namespace pq::block54
