// The tables of slots 1, 2, 5 and 6 in the scenes of m090. Each line is a node (i, j, k) and its three fields. Outside
// video/standardvideo, what a table takes over from its shape is nominal and not calibrated.
#include "block54_luts.h"
#include "block54_shapes.h"

namespace pq {
namespace {

using namespace block54;

// clang-format off

// The grey axes, named for the first table that has them. t13_grey is also that of T20 to T23, t14_grey of T15,
// t16_grey of T17, t18_grey of T19, T30 and T31, and t28_grey of T29.
constexpr ramp t12_grey =
    {0, 58, 135, 202, 266, 330, 393, 454, {515, 514, 514}, 567,             628, 689, 752, 815, 879, 945, 1022};
constexpr ramp t13_grey =
    {0, 64, 135, 202, 266, 330, 393, 454, {515, 514, 514}, 573,             634, 695, 758, 821, 885, 951, 1022};
constexpr ramp t14_grey =
    {0, 64, 135, 202, 266, 330, 393, 454, {515, 514, 514}, {574, 573, 573}, 634, 695, 758, 821, 885, 951, 1022};
constexpr ramp t16_grey =
    {0, 62, 135, 202, 266, 330, 393, 454, {515, 514, 514}, 571,             632, 693, 756, 819, 883, 949, 1022};
constexpr ramp t18_grey =
    {0, 63, 135, 202, 266, 330, 393, 454, {515, 514, 514}, {573, 572, 572}, 633, 694, 757, 820, 884, 950, 1022};
constexpr ramp t28_grey =
    {0, 63, 135, 202, 266, 330, 393, 454, {515, 514, 514}, 572,             633, 694, 757, 820, 884, 950, 1022};

constexpr mapping t18_shape = slot5_shape.with_grey(t18_grey).through({
    {{16, 0,  0}, {978,  73, 156}},
    {{ 0, 0, 16}, {107, 198, 963}}});

constexpr mapping t19_shape = slot6_shape.with_grey(t18_grey).through({
    {{16, 0,  0}, {976,  64, 238}},
    {{ 0, 0, 16}, {113, 197, 963}}});

// video/hdrvivid
constexpr mapping t20_shape = slot1_shape.with_grey(t13_grey).through({
    {{ 1, 0,  0}, { 67,   1,   1}},
    {{16, 0,  0}, {979,  68, 180}},
    {{ 0, 0, 16}, {112, 199, 963}}})
    .adjusted(box{{16, 16, 1}, {16, 16, 1}}, peak{16, 16, 1}, change{  0, 0, -16})   // nominal: a local fall of field 2
    .adjusted(box{{ 1, 16, 16}, { 1, 16, 16}}, peak{ 1, 16, 16}, change{-18, 0, 0});  // and of field 0

constexpr mapping t21_shape = t20_shape
    .adjusted(box{{9, 0, 0}, {16, 14, 10}}, peak{16, 0,  0}, change{-2, -4, 59})
    .adjusted(box{{0, 0, 5}, { 8, 13, 16}}, peak{ 0, 0, 16}, change{ 2, -1,  0});

// video/standardvideo. Fields 1 and 2 of the first rows are nominal.
constexpr mapping t25_shape = slot1_shape
    .adjusted(box{{ 2, 0,  0}, { 2, 13,  8}}, slot2_row)
    .adjusted(box{{ 5, 0,  0}, {15, 14, 14}}, slot2_row)
    .adjusted(box{{16, 0,  0}, {16,  9,  9}}, slot2_row)
    .adjusted(box{{ 0, 0, 11}, { 1, 11, 16}}, peak{0, 0, 16}, change{2, -1, 0});

constexpr ramp t26_row = {0,
    { 68,  1,   2}, {144,  4,   4}, {230,  9,   8}, {331, 10,  20},
    {419, 11,  23}, {480, 15,  30}, {532, 18,  42}, {580, 20,  55},
    {624, 22,  61}, {669, 23,  62}, {721, 23,  62}, {780, 23,  65},
    {844, 25,  74}, {908, 29,  88}, {972, 40, 110}, {980, 73, 158}};

}  // namespace

// capture and preview. Node (1, 0, 0) is nominal.

constinit const block54_lut T12 = make_lut(slot1_shape.with_grey(t12_grey).through({
    {{ 1, 0,  0}, { 61,   1,   1}},
    {{16, 0,  0}, {973,  68, 174}},
    {{ 0, 0, 16}, {112, 199, 957}}}));

constinit const block54_lut T13 = make_lut(slot2_shape.with_grey(t13_grey).through({
    {{ 1, 0,  0}, { 66,   1,   1}},
    {{16, 0,  0}, {977,  64, 239}},
    {{ 0, 0, 16}, {114, 198, 963}}}));

constinit const block54_lut T14 = make_lut(slot5_shape.with_grey(t14_grey).through({
    {{ 1, 0,  0}, { 67,   1,   1}},
    {{16, 0,  0}, {979,  73, 159}},
    {{ 0, 0, 16}, {109, 199, 963}}}));

constinit const block54_lut T15 = make_lut(slot6_shape.with_grey(t14_grey).through({
    {{ 1, 0,  0}, { 66,   1,   2}},
    {{16, 0,  0}, {977,  64, 239}},
    {{ 0, 0, 16}, {115, 198, 963}}}));

// preview/thirdparty

constinit const block54_lut T16 = make_lut(slot1_shape.with_grey(t16_grey).with_row({0,
    { 65,  1,   1}, {144,  4,   4}, {229,  9,   7}, {331, 10,  20},
    {420, 11,  23}, {479, 15,  30}, {531, 18,  42}, {575, 20,  57},
    {618, 22,  66}, {663, 23,  66}, {715, 22,  61}, {774, 19,  66},
    {838, 22,  81}, {901, 26, 102}, {965, 31, 110}, {977, 68, 178}}).through({
    {{ 0, 0, 16}, {140, 198, 962}}}));

constinit const block54_lut T17 = make_lut(slot2_shape.with_grey(t16_grey).through({
    {{16, 0,  0}, {975,  64, 237}},
    {{ 0, 0, 16}, {142, 198, 962}}}));

constinit const block54_lut T18 = make_lut(t18_shape);
constinit const block54_lut T19 = make_lut(t19_shape);

// video/hdrvivid

// T21 is T20 but for 2,826 entries, T23 is T21 but for 3,148 and T22 is T20 but for 4,213: the boxes, less the grey
// nodes in them that they do not move.
constinit const block54_lut T20 = make_lut(t20_shape);

constinit const block54_lut T21 = make_lut(t21_shape);

constinit const block54_lut T22 = make_lut(t20_shape
    .adjusted(box{{4, 0, 0}, {16, 15, 16}}, peak{16, 0,  0}, change{ 0,  5, -23})
    .adjusted(box{{0, 0, 4}, { 6, 12, 16}}, peak{ 0, 0, 16}, change{-3, -1,   0})
    .adjusted(box{{9, 0, 0}, { 9, 16, 11}}, peak{ 9, 9,  9}, change{ 1,  0,   0})  // grey node 9 of field 0
    // nominal: a smaller step after node 3
    .adjusted(box{{4, 0, 0}, { 4, 15, 16}}, peak{ 4, 0,  0}, change{-1,  0,   0}));

constinit const block54_lut T23 = make_lut(t21_shape
    .adjusted(box{{ 1, 0, 0}, { 8, 14,  8}}, peak{ 1, 0,  0}, change{-1,  0,  1})
    .adjusted(box{{ 0, 0, 9}, {14, 15, 16}}, peak{ 0, 0, 16}, change{ 1, -1,  0})
    .adjusted(box{{ 9, 0, 0}, { 9, 16, 16}}, peak{ 9, 9,  9}, change{ 1,  0,  0})  // grey node 9 of field 0
    // nominal: a smaller step after node 3
    .adjusted(box{{ 4, 0, 0}, { 4, 14,  8}}, peak{ 4, 0,  0}, change{-1,  0,  0}));

// video/standardvideo. T25 is T24 but for 2,834 entries, the least of these four; T26 is T25 but for 4,353, the most,
// and returns to T24 in the box of node (2, 0, 0); T27 is T25 but for its first nodes and a corner of field 2. The
// counts are those of the boxes, less the grey nodes in them.

constinit const block54_lut T24 = make_lut(slot1_shape);

constinit const block54_lut T25 = make_lut(t25_shape);

constinit const block54_lut T26 = make_lut(t25_shape
    .adjusted(box{{ 2, 0, 0}, { 2, 13,  8}}, t26_row)
    .adjusted(box{{ 1, 0, 0}, { 1, 15,  5}}, t26_row)
    .adjusted(box{{ 3, 0, 0}, {15, 16, 16}}, t26_row)
    .adjusted(box{{16, 0, 0}, {16, 15, 15}}, t26_row)
    .adjusted(box{{ 0, 0, 8}, { 0,  6, 16}}, peak{ 0,  0, 16}, change{-5,  0, 0})
    .adjusted(box{{ 3, 0, 9}, {16,  2, 16}}, peak{16,  0, 16}, change{ 0, -3, 6})
    .adjusted(box{{ 0, 1, 0}, { 0, 15,  3}}, peak{ 0, 15,  0}, change{ 0,  0, 1})   // nominal, with the next
    .adjusted(box{{ 0, 1, 4}, { 0,  7,  4}}, peak{ 0,  1,  4}, change{ 0,  0, 1}));

constinit const block54_lut T27 = make_lut(t25_shape
    .adjusted(box{{ 1, 0,  0}, {11, 15, 15}}, slot6_row)
    .adjusted(box{{ 0, 0, 13}, { 0, 14, 16}}, peak{ 0, 0, 16}, change{ 1, -1, 0}));

// video/standardvideo/thirdparty

constinit const block54_lut T28 = make_lut(slot1_shape.with_grey(t28_grey).with_row({0,
    { 66,  1,   1}, {144,  4,   4}, {230,  9,   7}, {332, 10,  20},
    {421, 11,  23}, {480, 15,  30}, {532, 18,  42}, {576, 20,  56},
    {619, 22,  65}, {664, 23,  65}, {716, 22,  61}, {775, 19,  67},
    {839, 22,  83}, {902, 26, 103}, {966, 31, 111}, {978, 68, 179}}).through({
    {{ 0, 0, 16}, {245, 265, 917}}}));

constinit const block54_lut T29 = make_lut(slot2_shape.with_grey(t28_grey).through({
    {{16, 0,  0}, {976,  64, 238}},
    {{ 0, 0, 16}, {247, 265, 917}}}));

// T30 is T18, and T31 T19, but for a corner where field 2 comes in: 900 entries, the box, for T30; 916, the box and the
// column beside it, for T31.
constexpr box corner_of_field_2{{0, 0, 11}, {9, 14, 16}};

constinit const block54_lut T30 = make_lut(t18_shape
    .adjusted(corner_of_field_2, peak{0, 0, 16}, change{1, 1, -1}));

constinit const block54_lut T31 = make_lut(t19_shape
    .adjusted(corner_of_field_2, peak{0, 0, 16}, change{1, 1, -1})
    .adjusted(box{{10, 0, 13}, {10, 3, 16}}, peak{10, 0, 16}, change{1, 1, -1}));
// clang-format on

}  // namespace pq
