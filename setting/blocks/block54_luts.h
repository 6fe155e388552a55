// The 31 tables that scenes copy into the slots of block 54.
//
// A table is a grid of 17 x 17 x 17 nodes that maps a triple of 10-bit inputs to a triple of 10-bit outputs. Node n of
// an axis stands for the input 64 n, the last node for 1023. Node (i, j, k) is entry i + 17 j + 289 k, and an entry is
// one word of each of two planes:
//
//     entry   | word of plane 0 | word of plane 1 |
//     word    | 31-30: zero | 29-20: field 2, follows k | 19-10: field 1, follows j | 9-0: field 0, follows i |
//
// The planes are equal in all tables but those of slots 7 and 8.
#pragma once

#include <array>
#include <cstdint>

namespace pq {

namespace block54 {

inline constexpr int axis_nodes = 17;
inline constexpr int grid_nodes = axis_nodes * axis_nodes * axis_nodes;
inline constexpr int plane_count = 2;
inline constexpr int lut_words = plane_count * grid_nodes;
inline constexpr int field_count = 3;
inline constexpr int field_bits = 10;

}  // namespace block54

using block54_lut = std::array<std::uint32_t, block54::lut_words>;
static_assert(sizeof(block54_lut) == 39'304);

// Slots 0, 3, 4, 7, 8 and 9 of every scene.
extern const block54_lut block54_lut_slot0, block54_lut_slot3, block54_lut_slot4;
extern const block54_lut block54_lut_slot7, block54_lut_slot8, block54_lut_slot9;

// Slots 1, 2, 5 and 6.
extern const block54_lut block54_lut_identity;  // all four, in the modes of m060
extern const block54_lut block54_lut_module_slot1, block54_lut_module_slot2;
extern const block54_lut block54_lut_module_slot5, block54_lut_module_slot6;
extern const block54_lut T12, T13, T14, T15;  // m090 capture and preview
extern const block54_lut T16, T17, T18, T19;  // m090 preview/thirdparty
extern const block54_lut T20, T21, T22, T23;  // m090 video/hdrvivid
extern const block54_lut T24, T25, T26, T27;  // m090 video/standardvideo
extern const block54_lut T28, T29, T30, T31;  // m090 video/standardvideo/thirdparty

}  // namespace pq
