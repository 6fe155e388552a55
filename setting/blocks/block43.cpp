#include "block43.h"

#include "images.h"

namespace pq::block43 {
namespace {

// A grid is given by rows 0, 15 and 30, and a row by its first values, column 20 and its last values. The comment
// beside a grid names its slots.

// clang-format off

// Nominal and not calibrated, but for each grid's first value, the first values and the middle of slot 0's row 0, the
// centres of slots 0 to 31, and the smallest and largest value of slots 0-15, 16-31, 32-35, 36-43 and 44. The ends of
// row 15 and the centres of rows 0 and 30 in slots 0-15, and the last value of slot 32's row 15, are set so that
// 114,905 bytes of the block differ from the default.
constexpr grid_set m060_capture_grids = {
    integers({{9378, 8999, 8579, 8140}, 2890, {9520}},
                                 {5400, 1020, 5480}, {9710, 3100, 9896}),           // 0, 4, 8, 12
    integers({7679, 2630, 7790}, {4600, 1020, 4660}, {7940, 2700, 8080}),           // 1, 5, 9, 13
    integers({7375, 2560, 7480}, {4450, 1020, 4510}, {7620, 2620, 7760}),           // 2, 6, 10, 14
    integers({7746, 2650, 7860}, {4630, 1020, 4690}, {8010, 2720, 8150}),           // 3, 7, 11, 15
    floats({1.10332, 1.030, 1.105}, {1.053, 1, 1.055}, {1.106, 1.032, 1.108}),      // 16, 20, 24, 28
    floats({1.04467, 1.012, 1.046}, {1.022, 1, 1.023}, {1.047, 1.013, 1.048}),      // 17, 21, 25, 29
    floats({1.08594, 1.024, 1.087}, {1.043, 1, 1.045}, {1.088, 1.026, 1.090}),      // 18, 22, 26, 30
    floats({0.93316, 0.981, 0.927}, {0.964, 1, 0.961}, {0.921, 0.978, 0.915}),      // 19, 23, 27, 31
    integers({1115, 1054, 1113}, {1075, 1024, 1071}, {1116, 1056, 1114}),           // 32
    integers({1004,  982, 1002}, { 990,  972,  989}, {1006,  983, 1004}),           // 33
    integers({1112, 1052, 1110}, {1073, 1024, 1072}, {1113, 1054, 1111}),           // 34
    integers({ 998,  977,  996}, { 984,  968,  983}, {1000,  978,  998}),           // 35
    integers({1178, 1062, 1182}, {1100, 1010, 1104}, {1184, 1066, 1188}),           // 36, 38, 40, 42
    integers({1098, 1032, 1102}, {1054, 1004, 1058}, {1104, 1036, 1108}),           // 37, 39, 41, 43
    integers({ 940,  998,  942}, { 978, 1024,  980}, { 944, 1000,  946}),           // 44
};

// Nominal and not calibrated, but for the first values of slots 0, 16 and 32, the centres of slots 0, 16 and 44, and
// the smallest and largest value of slots 0-15, 16-31, 32-35, 36-43 and 44. The ends of row 15 in slots 0-15 and the
// centre of slot 32's row 30 are set so that 113,333 bytes of the block differ from the default; the centre of slot
// 44's row 30 so that 1,241 of its values differ from m090 standardvideo's slot 44, the fewest of any slot.
constexpr grid_set m060_video_grids = {
    integers({{9638, 9055, 8414, 7770}, 2240, {9590}},
                                 {5940, 1019, 5980}, {9780, 2290, 9720}),           // 0, 4, 8, 12
    integers({7900, 2010, 7860}, {5010, 1014, 5040}, {8020, 2050, 7970}),           // 1, 5, 9, 13
    integers({7580, 1960, 7540}, {4840, 1010, 4870}, {7690, 2000, 7650}),           // 2, 6, 10, 14
    integers({7960, 2020, 7920}, {5040, 1015, 5070}, {8080, 2060, 8030}),           // 3, 7, 11, 15
    floats({{1.10639, 1.10366, 1.10317, 1.10474}, 1.024, {1.108}},
                                  {1.064, 1.0001, 1.066}, {1.110, 1.026, 1.1123}),  // 16, 20, 24, 28
    floats({1.046, 1.009, 1.047}, {1.027, 1,      1.028}, {1.048, 1.010, 1.049}),   // 17, 21, 25, 29
    floats({1.088, 1.019, 1.089}, {1.052, 1.0001, 1.054}, {1.090, 1.021, 1.092}),   // 18, 22, 26, 30
    floats({0.930, 0.985, 0.924}, {0.956, 1,      0.953}, {0.918, 0.982, 0.9123}),  // 19, 23, 27, 31
    integers({{1114, 1106, 1104, 1108}, 1052, {1112}},
                                 {1082, 1026, 1080}, {1115, 1047, 1113}),           // 32
    integers({1002,  980, 1000}, { 994,  973,  993}, {1004,  981, 1002}),           // 33
    integers({1110, 1050, 1108}, {1080, 1026, 1078}, {1111, 1052, 1109}),           // 34
    integers({ 996,  975,  994}, { 988,  969,  987}, { 998,  976,  996}),           // 35
    integers({1262, 1064, 1268}, {1160, 1006, 1164}, {1270, 1068, 1276}),           // 36, 38, 40, 42
    integers({1170, 1038, 1176}, {1102,  999, 1106}, {1178, 1042, 1184}),           // 37, 39, 41, 43
    integers({ 940,  992,  942}, { 966, 1024,  968}, { 944, 1010,  946}),           // 44
};

// Nominal and not calibrated, but for each grid's first value, centre, smallest and largest value, rows 0 and 15 of
// slot 0, and both ends of slot 16's row 0.
constexpr grid_set m090_video_grids = {
    integers({{10033, 9622, 9166, 8696, 8405, 8078, 7717, 7315, 6869, 6368,
                5945, 5566, 5215, 4853, 4495, 4142, 3794, 3513, 3272, 3085}, 2971,
              { 3083, 3258, 3484, 3760, 4100, 4453, 4821, 5199, 5563, 5937,
                6345, 6814, 7248, 7660, 8038, 8399, 8720, 9169, 9599, 9985}},
             {{ 5140, 4963, 4766, 4552, 4335, 4091, 3849, 3591, 3313, 3006,
                2728, 2465, 2232, 1998, 1790, 1596, 1412, 1262, 1144, 1061}, 1019,
              { 1063, 1142, 1253, 1397, 1574, 1761, 1965, 2202, 2441, 2715,
                3005, 3327, 3616, 3880, 4128, 4381, 4607, 4822, 5019, 5195}},
             {9940, 2950, 9990}),                                                   // 0, 4, 8, 12
    integers({8376, 2620, 8450}, {4400, 1020, 4460}, {8580, 2680, 8671}),           // 1, 5, 9, 13
    integers({7856, 2500, 7910}, {4160, 1020, 4210}, {7980, 2540, 8046}),           // 2, 6, 10, 14
    integers({8321, 2600, 8380}, {4370, 1020, 4420}, {8470, 2650, 8537}),           // 3, 7, 11, 15
    floats({{1.1147398, 1.1137953, 1.1144667}, 1.034, {1.1229866, 1.1220685}},
                                     {1.058, 1,      1.062}, {1.117,  1.036,  1.1232}),  // 16, 20, 24, 28
    floats({1.0372, 1.012,  1.042},  {1.021, 1.0002, 1.024}, {1.046,  1.014,  1.0512}),  // 17, 21, 25, 29
    floats({1.0512, 1.004,  1.0527}, {1.026, 1,      1.027}, {1.048,  0.9993, 1.050}),   // 18, 22, 26, 30
    floats({0.9118, 1.0009, 0.908},  {0.950, 1.0001, 0.947}, {0.8992, 0.992,  0.902}),   // 19, 23, 27, 31
    integers({1077, 1038, 1078}, {1052, 1024, 1053}, {1079, 1040, 1080}),           // 32
    integers({ 970, 1025,  968}, { 998, 1024,  996}, { 964, 1018,  962}),           // 33
    integers({1076, 1037, 1077}, {1051, 1024, 1052}, {1077, 1039, 1078}),           // 34
    integers({ 962, 1026,  958}, { 992, 1025,  990}, { 953, 1017,  949}),           // 35
    integers({1499, 1020,  811}, {1460, 1033,  830}, {1579, 1080,  850}),           // 36, 38, 40, 42
    integers({1392, 1016,  782}, {1370, 1032,  800}, {1481, 1070,  820}),           // 37, 39, 41, 43
    integers({ 973, 1012,  972}, {1000, 1024,  999}, { 972, 1011,  971}),           // 44
};

constexpr auto video_widths =
    mirrored({20, 22, 24, 27, 29, 32, 35, 39, 43, 47, 52, 57, 63, 69, 76, 83, 92, 101, 111, 122});
constexpr auto video_heights = mirrored({20, 22, 25, 27, 30, 33, 36, 39, 43, 48, 53, 58, 64, 70, 76});

constexpr auto m060_capture_units = alternating({{19, 17, 13, 11, 1, 11, 0, 0}, 0}, {{14, 10, 4, 4, 8, 0, 5, 7}, 15});
constexpr auto m060_video_units   = alternating({{19, 17, 13, 11, 1, 11, 0, 0}, 0}, {{13,  9, 4, 3, 8, 0, 6, 7}, 15});
constexpr auto m090_video_units   = alternating({{19, 17, 13, 12, 0, 11, 1, 0}, 0}, {{15, 11, 4, 6, 8, 0, 4, 7}, 19});

// What all three images do.
constexpr void tune_common(canvas block, const grid_set& grids, const std::array<i32, 256>& units) {
    for (int slot = 0; slot < layout.slots.count; ++slot) {
        block.slot(slot).copy(0, grids[distinct_grid(slot)]);
    }
    block.copy(unit_table, units);

    const canvas rows = block.in(row_table).pick({25, 27, 28});
    rows.row(2, {0, 200});
    rows.rows(5, {{515, 613}, {438, 768}, {521, 614}});
}

constexpr void tune_video_size(canvas block) {
    block.row(0, {4576, 2576});
    block.copy(column_widths, video_widths);
    block.copy(row_heights, video_heights);
}

constexpr void tune_m060_capture(canvas block) {
    tune_common(block, m060_capture_grids, m060_capture_units);

    // Nominal and not calibrated, but for word 1 of rows 25, 27 and 28.
    const canvas rows = block.in(row_table).slots();
    rows.column(0, { 0, 21, 19, 18, 17, 18, 20, 19, 20, 19, 20, 22, 18, 23, 18,     // 0
                    15, 15, 13, 12, 11, 15, 15, 15, 13, 13, 12, 13, 12, 12, 10,     // 15
                     9,  8,  8,  7,  7,  3,  7,  7,  6,  6,  5,  4,  3,  2,  0});   // 30
    rows.column(1, { 0, 14, 12, 13, 10, 14, 13, 12, 12, 12, 12, 11, 10, 11, 10,     // 0
                    10,  9,  8,  8,  7,  8,  7,  7,  7,  5,  3,  8,  4,  6,  7,     // 15
                     6,  6,  7,  7,  7,  6,  8,  7,  6,  7,  5,  7,  6,  7,  8});   // 30
    block.set(closing_words + 1, 9);
}

constexpr void tune_m060_standardvideo(canvas block) {
    tune_video_size(block);
    tune_common(block, m060_video_grids, m060_video_units);

    // Nominal and not calibrated, but for rows 0 to 3 and 44.
    const canvas rows = block.in(row_table).slots();
    rows.column(0, { 0, 23, 23, 23, 22, 22, 21, 21, 20, 19, 20, 20, 18, 19, 18,     // 0
                    18, 17, 17, 16, 16, 16, 15, 15, 14, 14, 13, 12, 11, 11, 10,     // 15
                     9,  8,  8,  8,  7,  7,  6,  6,  6,  5,  5,  4,  3,  3,  3});   // 30
    rows.column(1, { 0, 16, 15, 14, 14, 14, 14, 13, 12, 12, 13, 12, 11, 11, 10,     // 0
                    11,  9,  9,  8,  7,  7,  7,  7,  6,  6,  4,  5,  3,  2,  0,     // 15
                     3,  4,  4,  4,  5,  5,  5,  6,  6,  6,  5,  7,  7,  8,  8});   // 30
    block.set(closing_words + 1, 9);
}

constexpr void tune_m090_standardvideo(canvas block) {
    tune_video_size(block);
    tune_common(block, m090_video_grids, m090_video_units);

    const canvas rows = block.in(row_table).slots();
    rows.column(0, { 0, 21, 19, 18, 17, 16, 19, 17, 20, 19, 18, 22, 18, 23, 19,     // 0
                    17, 14, 13, 12, 11, 15, 16, 14, 13, 13, 13, 12, 12, 16, 13,     // 15
                     8, 10, 11,  7, 11,  3,  9,  8,  8,  6,  7,  5,  4,  2,  1});   // 30
    rows.column(1, { 0, 14, 12, 18, 10, 17, 13, 12, 13, 15, 16, 14, 10, 11, 11,     // 0
                     9,  8,  3,  4,  5,  8,  9,  6,  7,  9,  9,  7,  2,  1,  0,     // 15
                     8,  5,  5,  5,  6,  5,  8,  5,  7,  8,  5,  5,  5,  9,  4});   // 30
    block.set(closing_words + 1, 3);
}
// clang-format on

}  // namespace

constinit const image m060_capture = pack<defaults, tune_m060_capture>;
constinit const image m060_standardvideo = pack<defaults, tune_m060_standardvideo>;
constinit const image m090_standardvideo = pack<defaults, tune_m090_standardvideo>;

}  // namespace pq::block43
