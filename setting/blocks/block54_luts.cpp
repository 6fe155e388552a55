// The slot tables that both modules use, and the identity. Each line is a node (i, j, k) and its three fields.
#include "block54_luts.h"

#include "block54_shapes.h"

namespace pq {
namespace {

using namespace block54;

// clang-format off
constexpr mapping slots_3_and_4{
    {0, 63, 127, 191, 255, 319, 383, 447, {511, 510, 510}, 574, 638, 702, 766, 830, 894, 958, 1022}};

// Nominal: fields 1 and 2 raised or lowered by 1 at the nodes off the first row, where that keeps within range. This
// keeps the tables of slots 3, 4, 7 and 8 apart from each other, from slot 0 and from the identity in all but a few
// entries.
constexpr box j_from_1{{0, 1, 0}, {16, 16, 16}};
constexpr box j_from_1_to_15{{0, 1, 0}, {16, 15, 16}};
constexpr box k_from_1{{0, 0, 1}, {16, 16, 16}};
constexpr box k_from_1_to_15{{0, 0, 1}, {16, 16, 15}};

constexpr mapping slot7_plane0 = mapping{
    {0, 64, 128, 192, 256, 320, 384, 448, {511, 512, 511}, 575, 639, 703, 767, 831, 895, 959, 1023}}.through({
    {{ 1, 0, 0}, {  74,  1, 0}},
    {{ 2, 0, 0}, { 133,  0, 0}},
    {{ 8, 0, 0}, { 518, 14, 0}},
    {{16, 0, 0}, {1023,  8, 0}}})
    .adjusted(j_from_1_to_15, peak{0, 15, 0}, change{0, 1, 0})
    .adjusted(k_from_1, peak{0, 0, 16}, change{0, 0, -1});

// The planes differ in 3,221 entries, the two boxes less the grey nodes in them. Nominal but for node (1, 0, 0).
constexpr mapping slot7_plane1 = slot7_plane0
    .adjusted(box{{1, 0, 0}, { 8, 15, 13}}, peak{1, 0, 0}, change{1, 5, 0})
    .adjusted(box{{9, 0, 0}, {16, 14, 11}}, peak{16, 0, 0}, change{0, 84, 0});

constexpr mapping slot8_plane0 = mapping{
    {0, 64, 128, 192, 256, 320, 384, 448, {512, 512, 511}, 575, 639, 703, 767, 831, 895, 959,
     {1022, 1023, 1022}}}.through({
    {{ 1, 0, 0}, {  71,  9, 0}},
    {{ 2, 0, 0}, { 131,  4, 0}},
    {{ 8, 0, 0}, { 515, 14, 0}},
    {{16, 0, 0}, {1022, 15, 0}}})
    .adjusted(j_from_1, peak{0, 16, 0}, change{0, -1, 0})
    .adjusted(k_from_1_to_15, peak{0, 0, 15}, change{0, 0, 1});

// The planes differ in 3,193 entries, the two boxes less the grey nodes in them. Nominal.
constexpr mapping slot8_plane1 = slot8_plane0
    .adjusted(box{{ 0, 1, 0}, {11, 16, 15}}, peak{ 0, 16, 0}, change{66, 0, 0})
    .adjusted(box{{12, 5, 0}, {12, 16, 10}}, peak{12, 16, 0}, change{ 5, 0, 0});

constexpr ramp module_grey =
    {0, 66, 135, 202, 266, 330, 393, 454, {515, 514, 514}, 575, 636, 697, 760, 823, 887, 953, 1022};

// Slot 3, and slot 4, which is slot 3 but for 2,916 entries: the two boxes less the grey nodes in them.
constexpr mapping slot3_shape = slots_3_and_4.through({
    {{ 1, 0, 0}, {  69, 0,   1}},
    {{ 2, 0, 0}, { 144, 0,   0}},
    {{ 5, 0, 0}, { 368, 0,   0}},  // nominal
    {{ 8, 0, 0}, { 573, 0,   0}},
    {{12, 0, 0}, { 810, 0,  18}},  // nominal
    {{16, 0, 0}, {1019, 0,  63}}})
    .adjusted(j_from_1, peak{0, 16, 0}, change{0, -1, 0})
    .adjusted(k_from_1, peak{0, 0, 16}, change{0, 0, -1});

// The module nodes. Slots 2, 5 and 6 are slot 1 adjusted at the given nodes of the first row and, in slots 5 and 6,
// at grey node 9 of field 0. The boxes give the counts of entries in which the tables differ: 2,834 for slots 1 and 2,
// the least, and 4,359 for slots 5 and 6, the most.
constexpr mapping module_slot1 = slot1_shape.with_grey(module_grey).through({
    {{ 1, 0, 0}, { 69,  1,   1}},
    {{ 2, 0, 0}, {144,  4,   4}},
    {{ 8, 0, 0}, {579, 20,  56}},
    {{16, 0, 0}, {981, 68, 182}}});

}  // namespace

constinit const block54_lut block54_lut_identity = make_lut(identity);
constinit const block54_lut block54_lut_slot0 = make_lut(slot0_shape);
constinit const block54_lut block54_lut_slot7 = make_lut(slot7_plane0, slot7_plane1);
constinit const block54_lut block54_lut_slot8 = make_lut(slot8_plane0, slot8_plane1);
constinit const block54_lut block54_lut_slot9 = make_lut(slot9_shape);

constinit const block54_lut block54_lut_slot3 = make_lut(slot3_shape);

constinit const block54_lut block54_lut_slot4 = make_lut(slot3_shape
    .adjusted(box{{ 3, 0, 0}, { 9, 13, 14}}, peak{ 8, 0, 0}, change{ -3, 0,   0})
    .adjusted(box{{10, 0, 0}, {16, 15, 12}}, peak{16, 0, 0}, change{-10, 0, 115}));

constinit const block54_lut block54_lut_module_slot1 = make_lut(module_slot1);

constinit const block54_lut block54_lut_module_slot2 = make_lut(module_slot1
    .adjusted(box{{ 2, 0, 0}, { 5, 11, 12}}, peak{ 2, 0, 0}, change{ 2,  0,  0})
    .adjusted(box{{ 6, 0, 0}, {11, 13, 14}}, peak{ 8, 0, 0}, change{-5,  0,  0})
    .adjusted(box{{12, 0, 0}, {16, 11, 15}}, peak{16, 0, 0}, change{-2, -4, 59}));

constinit const block54_lut block54_lut_module_slot5 = make_lut(module_slot1
    .adjusted(box{{ 3, 0, 0}, { 8, 15, 12}}, peak{ 8, 0, 0}, change{ 2,  0,  -1})
    .adjusted(box{{ 9, 0, 0}, { 9, 16, 12}}, peak{ 9, 9, 9}, change{ 1,  0,   0})  // grey node 9 of field 0
    .adjusted(box{{10, 0, 0}, {16, 15, 16}}, peak{16, 0, 0}, change{ 0,  5, -23})
    // nominal: a smaller step after node 3
    .adjusted(box{{ 4, 0, 0}, { 4, 15, 12}}, peak{ 4, 0, 0}, change{-1,  0,   0}));

// Nominal but for the given nodes: a fall of fields 1 and 2 towards (0, 16, 16).
constinit const block54_lut block54_lut_module_slot6 = make_lut(module_slot1
    .adjusted(box{{ 1, 0, 0}, { 1,  7, 13}}, peak{ 1,  0,  0}, change{-1,  0,  1})
    .adjusted(box{{ 3, 0, 0}, { 8,  7, 15}}, peak{ 8,  0,  0}, change{-6,  0, -2})
    .adjusted(box{{ 9, 0, 0}, { 9, 16, 13}}, peak{ 9,  9,  9}, change{ 1,  0,  0})  // grey node 9 of field 0
    .adjusted(box{{10, 0, 0}, {16,  9,  7}}, peak{16,  0,  0}, change{-2, -4, 59})
    .adjusted(box{{ 0, 5, 4}, {15, 16, 16}}, peak{ 0, 16, 16}, change{ 0, -1, -1}));
// clang-format on

}  // namespace pq
