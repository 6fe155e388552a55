// What the five curve records have in common. They lie back to back: block 47, block 30, one that no scene changes,
// block 31 and block 46.
//
//     word    0   three arrays of 256 words, each a rising curve: 253 tuned values, then 16382, 16383, 0
//           768   the positions of the curves' values: 253 in eight segments of even steps, then 16382, 16383
//          1023   for each segment, the base-2 logarithm of its step
//          1031   for each segment but the last, the index one past its end
//          1038   for each segment but the last, its last position
//          1046   a flag, 0 or 1; the word before it and the eight behind it are unknown
//
// The curves are nominal and not calibrated. Each samples the function that its comment names at the positions, with
// 16383 as full scale on both axes, rounded down.
#pragma once

#include <array>

#include "pack.h"

namespace pq::curve_record {

inline constexpr int size = 4'220;
inline constexpr int array_words = 256;
inline constexpr int tuned_points = 253;
inline constexpr i32 full_scale = 16383;

inline constexpr series curves{.first = 0, .stride = array_words, .count = 3};
inline constexpr int positions_word = 768;
inline constexpr int step_shifts_word = 1023;
inline constexpr int segment_ends_word = 1031;
inline constexpr int last_positions_word = 1038;
inline constexpr int flag_word = 1046;

// The layout of the record at `index` in the row of five.
constexpr block_layout layout_of(int block_number, int index) {
    return {.number = block_number, .offset = 547'592 + index * size, .size = size, .slots = curves};
}

using curve = std::array<i32, tuned_points>;

// clang-format off
// The sRGB transfer function.
inline constexpr curve concave_curve = {
      400,   802,  1120,  1380,  1604,  1803,  1983,  2149,  2303,  2447,  //   0
     2583,  2712,  2835,  2953,  3065,  3174,  3278,  3379,  3477,  3572,  //  10
     3664,  3753,  3840,  3925,  4008,  4089,  4168,  4246,  4322,  4396,  //  20
     4469,  4540,  4611,  4680,  4748,  4814,  4880,  4945,  5009,  5071,  //  30
     5133,  5194,  5254,  5313,  5372,  5430,  5487,  5543,  5599,  5654,  //  40
     5708,  5762,  5815,  5867,  5919,  5971,  6022,  6072,  6122,  6171,  //  50
     6220,  6269,  6317,  6364,  6411,  6458,  6504,  6550,  6596,  6641,  //  60
     6685,  6730,  6774,  6817,  6861,  6904,  6946,  6989,  7031,  7072,  //  70
     7114,  7155,  7196,  7236,  7277,  7317,  7356,  7396,  7435,  7474,  //  80
     7512,  7551,  7589,  7627,  7665,  7702,  7776,  7850,  7922,  7994,  //  90
     8065,  8135,  8204,  8273,  8341,  8408,  8475,  8541,  8606,  8671,  // 100
     8735,  8798,  8861,  8923,  8985,  9046,  9107,  9167,  9227,  9286,  // 110
     9345,  9403,  9518,  9632,  9743,  9853,  9962, 10069, 10175, 10279,  // 120
    10382, 10483, 10584, 10683, 10781, 10878, 10973, 11068, 11161, 11254,  // 130
    11346, 11436, 11526, 11615, 11703, 11790, 11962, 12130, 12296, 12459,  // 140
    12619, 12776, 12931, 13084, 13234, 13382, 13672, 13954, 14092, 14228,  // 150
    14363, 14496, 14628, 14758, 14790, 14822, 14854, 14886, 14918, 14950,  // 160
    14982, 15013, 15045, 15076, 15108, 15139, 15170, 15201, 15232, 15263,  // 170
    15294, 15325, 15340, 15355, 15371, 15386, 15401, 15417, 15432, 15447,  // 180
    15462, 15477, 15493, 15508, 15523, 15538, 15553, 15568, 15583, 15598,  // 190
    15613, 15628, 15643, 15658, 15673, 15688, 15703, 15718, 15732, 15747,  // 200
    15762, 15777, 15792, 15806, 15821, 15836, 15851, 15865, 15880, 15895,  // 210
    15909, 15924, 15938, 15953, 15968, 15982, 15997, 16011, 16026, 16040,  // 220
    16055, 16069, 16083, 16098, 16112, 16127, 16141, 16155, 16170, 16184,  // 230
    16198, 16213, 16227, 16241, 16255, 16269, 16284, 16298, 16312, 16326,  // 240
    16340, 16354, 16368,                                                   // 250
};

// The inverse of concave_curve.
inline constexpr curve convex_curve = {
        2,     4,     7,     9,    12,    14,    17,    19,    22,    24,  //   0
       27,    29,    32,    34,    37,    39,    42,    44,    46,    49,  //  10
       51,    54,    57,    59,    62,    65,    68,    71,    74,    77,  //  20
       81,    84,    87,    91,    94,    98,   102,   106,   109,   113,  //  30
      117,   122,   126,   130,   134,   139,   143,   148,   153,   158,  //  40
      163,   168,   173,   178,   183,   188,   194,   199,   205,   211,  //  50
      216,   222,   228,   234,   241,   247,   253,   260,   266,   273,  //  60
      280,   286,   293,   300,   307,   315,   322,   329,   337,   345,  //  70
      352,   360,   368,   376,   384,   392,   401,   409,   418,   426,  //  80
      435,   444,   453,   462,   471,   480,   499,   518,   538,   558,  //  90
      578,   599,   620,   642,   665,   687,   710,   734,   758,   782,  // 100
      807,   833,   859,   885,   912,   939,   967,   995,  1023,  1053,  // 110
     1082,  1112,  1174,  1237,  1303,  1370,  1440,  1511,  1585,  1661,  // 120
     1738,  1818,  1900,  1984,  2070,  2158,  2248,  2341,  2436,  2532,  // 130
     2632,  2733,  2836,  2942,  3050,  3161,  3388,  3625,  3872,  4127,  // 140
     4393,  4668,  4953,  5248,  5553,  5867,  6528,  7230,  7596,  7974,  // 150
     8362,  8760,  9170,  9591,  9698,  9805,  9913, 10022, 10132, 10242,  // 160
    10353, 10465, 10578, 10691, 10805, 10919, 11034, 11150, 11267, 11384,  // 170
    11503, 11621, 11681, 11741, 11801, 11861, 11922, 11982, 12043, 12104,  // 180
    12165, 12226, 12288, 12349, 12411, 12473, 12535, 12598, 12660, 12723,  // 190
    12786, 12849, 12912, 12976, 13039, 13103, 13167, 13231, 13296, 13360,  // 200
    13425, 13490, 13555, 13620, 13686, 13751, 13817, 13883, 13949, 14016,  // 210
    14082, 14149, 14216, 14283, 14350, 14418, 14485, 14553, 14621, 14689,  // 220
    14758, 14826, 14895, 14964, 15033, 15103, 15172, 15242, 15312, 15382,  // 230
    15452, 15522, 15593, 15664, 15735, 15806, 15878, 15949, 16021, 16093,  // 240
    16165, 16237, 16310,                                                   // 250
};

// The BT.709 transfer function.
inline constexpr curve video_curve = {
      139,   283,   427,   571,   715,   859,  1003,  1147,  1291,  1437,  //   0
     1571,  1699,  1821,  1938,  2051,  2159,  2264,  2366,  2464,  2560,  //  10
     2653,  2743,  2832,  2918,  3002,  3084,  3165,  3244,  3322,  3398,  //  20
     3473,  3546,  3618,  3689,  3759,  3828,  3895,  3962,  4028,  4092,  //  30
     4156,  4219,  4282,  4343,  4404,  4464,  4523,  4581,  4639,  4697,  //  40
     4753,  4809,  4865,  4919,  4974,  5027,  5081,  5133,  5185,  5237,  //  50
     5288,  5339,  5390,  5439,  5489,  5538,  5587,  5635,  5683,  5730,  //  60
     5777,  5824,  5870,  5916,  5962,  6007,  6052,  6097,  6142,  6186,  //  70
     6229,  6273,  6316,  6359,  6402,  6444,  6486,  6528,  6570,  6611,  //  80
     6652,  6693,  6733,  6774,  6814,  6854,  6933,  7011,  7088,  7165,  //  90
     7240,  7315,  7389,  7463,  7535,  7607,  7679,  7749,  7819,  7888,  // 100
     7957,  8025,  8093,  8160,  8226,  8292,  8358,  8422,  8487,  8551,  // 110
     8614,  8677,  8801,  8924,  9045,  9164,  9282,  9398,  9512,  9625,  // 120
     9737,  9848,  9957, 10065, 10172, 10277, 10382, 10485, 10587, 10689,  // 130
    10789, 10888, 10986, 11084, 11180, 11276, 11465, 11650, 11832, 12011,  // 140
    12188, 12362, 12533, 12701, 12868, 13032, 13353, 13666, 13820, 13972,  // 150
    14122, 14270, 14417, 14562, 14598, 14634, 14669, 14705, 14741, 14776,  // 160
    14812, 14847, 14882, 14917, 14953, 14987, 15022, 15057, 15092, 15126,  // 170
    15161, 15195, 15213, 15230, 15247, 15264, 15281, 15298, 15315, 15332,  // 180
    15349, 15366, 15383, 15400, 15417, 15434, 15451, 15468, 15485, 15502,  // 190
    15518, 15535, 15552, 15569, 15586, 15602, 15619, 15636, 15652, 15669,  // 200
    15686, 15702, 15719, 15735, 15752, 15768, 15785, 15801, 15818, 15834,  // 210
    15851, 15867, 15883, 15900, 15916, 15933, 15949, 15965, 15981, 15998,  // 220
    16014, 16030, 16046, 16063, 16079, 16095, 16111, 16127, 16143, 16159,  // 230
    16175, 16191, 16207, 16223, 16239, 16255, 16271, 16287, 16303, 16319,  // 240
    16335, 16351, 16367,                                                   // 250
};
// clang-format on

// Gives all three arrays the same curve.
constexpr void set_curves(canvas block, const curve& values) {
    block.slots().row(0, values);
}

// The positions, and the three lists that describe their segments.
constexpr void paint_positions(canvas block) {
    constexpr std::array step_shifts = {5, 6, 7, 8, 9, 8, 6, 5};
    constexpr std::array segment_ends = {96, 122, 146, 156, 158, 164, 182};
    block.row(step_shifts_word, step_shifts);
    block.row(segment_ends_word, segment_ends);

    int segment = 0;
    i32 position = -1;
    for (int point = 0; point < tuned_points; ++point) {
        if (segment < std::ssize(segment_ends) && point == segment_ends[segment]) {
            block.set(last_positions_word + segment++, position);
        }
        position += 1 << step_shifts[segment];
        block.set(positions_word + point, position);
    }
    block.row(positions_word + tuned_points, {full_scale - 1, full_scale});
}

// The default of a whole record, with its flag at 0.
constexpr void paint_record(canvas block, const curve& values) {
    set_curves(block, values);
    block.slots().row(tuned_points, {full_scale - 1, full_scale, 0});
    paint_positions(block);
}

}  // namespace pq::curve_record

// The third record. It belongs to one of the blocks that no scene changes, and nothing tells to which.
namespace pq::unwritten_curve_record {

inline constexpr int unknown_block_number = -1;
inline constexpr block_layout layout = curve_record::layout_of(unknown_block_number, 2);
static_assert(layout.offset == 556'032);

constexpr void paint_default(canvas block) {
    curve_record::paint_record(block, curve_record::concave_curve);
}

inline constexpr auto defaults = paint<layout>(paint_default);

}  // namespace pq::unwritten_curve_record
