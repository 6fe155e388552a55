// The mappings from which several slot tables, or a table and the default, are derived.
//
// A mapping starts from its grey axis; each line of `through` is a node (i, j, k) and its three fields. Here and in the
// tables, all computed nodes are nominal and not calibrated, and so are the control values marked as nominal.
//
// Above each shape stands what an edit to it reaches: the tables of block54_luts.h, the images of block54.cpp that copy
// them, and the planes of the default, which every record holds in the block's second copy. Every image copies the
// tables of slots 0, 3, 4, 7, 8 and 9. A table that replaces a part of its shape (with_grey, with_row, a control value
// of its own) is not reached through that part.
#pragma once

#include "block54_mapping.h"

namespace pq::block54 {

// clang-format off

// Reaches block54_lut_identity, all four of slots 1, 2, 5 and 6 in m060_modes, and the default's slot 7 and plane 1 of
// its slots 2, 3 and 4.
inline constexpr mapping identity{
    {0, 64, 128, 192, 256, 320, 384, 448, 512, 576, 640, 704, 768, 832, 896, 960, 1023}};

// Slots 0 and 9 hold the same table by default and in every scene.
//
// Reaches block54_lut_slot0, slot 0 of every image, and the default's slots 0 and 6, plane 0 of its slots 3 and 4 and
// plane 1 of its slot 5.
inline constexpr mapping slot0_shape = mapping{
    {0, 63, 127, 191, 255, 319, 383, 447, 511, 575, 639, 703, 767, 831, 895, 959, 1022}}.through({
    {{ 1, 0, 0}, {  73, 0, 0}},
    {{ 2, 0, 0}, { 133, 0, 0}},
    {{ 8, 0, 0}, { 512, 0, 0}},
    {{16, 0, 0}, {1022, 0, 0}}});

// Reaches block54_lut_slot9, slot 9 of every image, and the default's slots 1 and 9 and plane 0 of its slots 2 and 5.
inline constexpr mapping slot9_shape = mapping{
    {0, 59, 123, 187, 251, 315, 379, 443, 507, 571, 635, 699, 763, 827, 891, 955, {1017, 1018, 1018}}}.through({
    {{ 1,  0, 0}, {  69,    0, 0}},
    {{ 2,  0, 0}, { 129,    0, 0}},
    {{ 8,  0, 0}, { 508,    0, 0}},
    {{16,  0, 0}, {1018,    0, 4}},
    {{ 0, 16, 0}, {   0, 1019, 4}}});  // nominal

// Slots 1, 2, 5 and 6 mix the fields strongly. The first shape is the table of slot 1 in m090 video/standardvideo, and
// the other scenes stay close to these four. Nominal: nodes 1 to 7 and 9 to 15 of the grey axis, which the other
// scenes replace (so that the standardvideo tables differ from all others in at least 4,473 entries), and fields 1
// and 2 of the first rows before the corner.
//
// Reaches, through its corners, all 24 tables of slots 1, 2, 5 and 6 in module_node and the five images of m090
// (block54_lut_module_slot1, 2, 5 and 6, and T12 to T31), and the default's slot 8. Its grey axis reaches only T24 to
// T27 and the default's slot 8: the other tables replace it.
inline constexpr mapping mixing = mapping{
    {0, 65, 136, 203, 267, 331, 394, 455, {515, 514, 514}, 574, 635, 696, 759, 822, 886, 952, 1022}}.through({
    {{ 0, 16,  0}, { 222,  999,  299}},
    {{16, 16,  0}, {1004, 1004,  266}},
    {{ 0, 16, 16}, { 254, 1016, 1015}}});

// Reaches, through its first row, the four tables of module_node, T12 (m090_capture), T20 to T23 (m090_hdrvivid) and
// T24 to T27 (m090_standardvideo): 13 tables in four images. Corner (16, 0, 16) reaches these and T16
// (m090_preview_thirdparty) and T28 (m090_video_thirdparty), which replace the row: 15 tables in six images. Corner
// (0, 0, 16) reaches the four tables of module_node and T24 to T27.
inline constexpr mapping slot1_shape = mixing.with_row({0,
    { 68,  1,   1}, {144,  4,   4}, {230,  9,   7}, {332, 10,  20},
    {421, 11,  23}, {480, 15,  30}, {532, 18,  42}, {578, 20,  56},
    {621, 22,  65}, {666, 23,  65}, {718, 22,  61}, {777, 19,  67},
    {841, 22,  83}, {904, 26, 103}, {968, 31, 111}, {980, 68, 181}}).through({
    {{ 0, 0, 16}, {112, 199, 964}},
    {{16, 0, 16}, {975, 220, 966}}});

// Reaches slot2_shape, and through nodes 2 and 5 to 16 T25, T26 and T27 (m090_standardvideo).
inline constexpr ramp slot2_row = {0,
    { 68,  1,   1}, {146,  4,   4}, {230,  9,   7}, {332, 10,  20},
    {420, 11,  23}, {477, 15,  30}, {529, 18,  42}, {573, 20,  56},
    {614, 22,  68}, {659, 23,  78}, {710, 23,  88}, {767, 23, 102},
    {830, 25, 122}, {893, 28, 148}, {957, 36, 184}, {978, 64, 240}};

// Reaches T13 (m090_capture), T17 (m090_preview_thirdparty), T29 (m090_video_thirdparty) and the default's slot 8.
// Corner (0, 0, 16) reaches only the default's slot 8: the three tables replace it.
inline constexpr mapping slot2_shape = mixing.with_row(slot2_row).through({
    {{ 0, 0, 16}, {114, 198, 964}},
    {{16, 0, 16}, {975, 220, 966}}});

// Reaches T14 (m090_capture), T18 (m090_preview_thirdparty) and T30 (m090_video_thirdparty). Corner (0, 0, 16)
// reaches nothing: all three replace it.
inline constexpr mapping slot5_shape = mixing.with_row({0,
    { 68,  1,   1}, {144,  4,   4}, {230,  9,   7}, {331, 10,  20},
    {419, 11,  23}, {480, 15,  30}, {532, 18,  42}, {580, 20,  55},
    {624, 22,  61}, {669, 23,  62}, {721, 23,  62}, {780, 23,  65},
    {844, 25,  74}, {908, 29,  88}, {972, 40, 110}, {980, 73, 158}}).through({
    {{ 0, 0, 16}, {109, 198, 964}},
    {{16, 0, 16}, {975, 217, 972}}});

// Reaches slot6_shape, and through nodes 1 to 11 T27 (m090_standardvideo).
inline constexpr ramp slot6_row = {0,
    { 67,  1,   2}, {144,  4,   4}, {229,  9,   7}, {330, 10,  20},
    {416, 11,  23}, {476, 15,  30}, {527, 18,  41}, {572, 20,  54},
    {613, 22,  66}, {659, 23,  77}, {709, 23,  88}, {767, 23, 102},
    {830, 25, 122}, {893, 28, 148}, {957, 36, 184}, {978, 64, 240}};

// Reaches T15 (m090_capture), T19 (m090_preview_thirdparty) and T31 (m090_video_thirdparty). Corner (0, 0, 16)
// reaches nothing: all three replace it.
inline constexpr mapping slot6_shape = mixing.with_row(slot6_row).through({
    {{ 0, 0, 16}, {115, 197, 964}},
    {{16, 0, 16}, {975, 220, 966}}});
// clang-format on

}  // namespace pq::block54
