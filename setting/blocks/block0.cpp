#include "block0.h"

#include "images.h"

namespace pq::block0 {
namespace {

// clang-format off
// The falling table is always copied whole, and so is a curve whose positions change.
using falling_rows = std::array<std::array<i32, 14>, 8>;
using whole_curve = std::array<std::array<i32, 10>, 2>;

constexpr whole_curve first_leading_curve{{
    { 0, 10, 20, 40, 60, 80, 100, 120, 140, 150},
    {10, 10, 10, 10, 20, 20,  25,  20,  20,  20},
}};

constexpr whole_curve usual_wide_curve{{
    {   0,   20,   40,   50,    60,    80,   100,   120,   140,    150},
    {1000, 1000, 2000, 5000, 14000, 16000, 18000, 22000, 23000, 160000},
}};

// Values that several scenes give to the middle curve and the trailing curves.
constexpr std::array rise_to_8192 {2048, 2048, 4096, 6144, 6144, 6144,  7168,  8192,  8192,  8192};
constexpr std::array rise_to_16384{2048, 2048, 4096, 6144, 6144, 8192, 10240, 14336, 16384, 16384};

// The leading curves, the lone curve and the wide curve of the capture and video nodes.
constexpr void retune_front_curves(canvas block) {
    block.in(leading_curves).slot(0).copy(positions, first_leading_curve);
    block.in(leading_curves).slot(1).row(values, {140, 140, 150, 180, 210, 210, 200, 190, 190, 190});
    block.row(lone_curve + values, {1536, 2560, 4096, 6144, 6144, 6144, 7168, 8192, 8192, 8192});
    block.copy(wide_curve, usual_wide_curve, wide_curve_size);
}

constexpr void raise_ends_of_leading_curves(canvas block) {
    block.in(leading_curves).slots().rows(values + 8, {{15, 15}, {190, 190}});
}

constexpr void alternate_trailing_curves(canvas block) {
    block.in(trailing_curves).pick({0, 2}).row(values, rise_to_8192);
    block.in(trailing_curves).pick({1, 3}).row(values, rise_to_16384);
}

// ---- The module node

constexpr falling_rows module_node_table{{
    { 90,  85, 80, 68, 66, 62, 57, 52, 58, 56, 52, 44, 38, 36},  // 0
    { 90,  85, 80, 68, 66, 62, 57, 52, 58, 56, 52, 44, 38, 36},  // 1
    { 95,  90, 77, 70, 68, 66, 64, 62, 60, 58, 54, 47, 40, 38},  // 2
    {100,  95, 85, 80, 75, 68, 66, 64, 62, 60, 56, 48, 44, 42},  // 3
    {105,  98, 90, 86, 84, 80, 76, 70, 66, 63, 58, 50, 46, 44},  // 4
    {110, 100, 92, 90, 86, 82, 81, 80, 72, 65, 63, 52, 50, 46},  // 5
    {115, 105, 95, 92, 88, 86, 84, 82, 74, 66, 65, 54, 52, 50},  // 6
    {115, 105, 95, 92, 88, 86, 84, 82, 74, 66, 65, 54, 52, 50},  // 7
}};

// Pairs 2 to 5 of tables 2 and 3, for the module node and for video.
constexpr void step_pair_tables(canvas block) {
    block.in(pair_tables).slot(2).grid(x_of(2), {{20000, 4096}, {20000, 8192}, {30000, 12288}, {30000, 20480}});
    block.in(pair_tables).slot(3).grid(x_of(2), {{16667, 4096}, {16667, 8192}, {25000, 12288}, {25000, 20480}});
}

constexpr void tune_module_node(canvas block) {
    block.copy(falling_table, module_node_table);
    block.row(middle_curve + values, {2048, 2048, 3072, 4096, 5120});
    step_pair_tables(block);
}

// ---- Capture and preview

// Tables 2 and 3 become equal to tables 0 and 1.
constexpr void still_pair_tables(canvas block) {
    const canvas tables = block.in(pair_tables);
    tables.slot(2).grid(x_of(2), {{20000, 2048}, {30000, 4096}, {40000, 8192}, {50000, 16384}, {70000, 20480}});
    tables.slot(3).grid(x_of(2), {{16667, 2048}, {25000, 4096}, {33333, 8192}, {41667, 16384}, {58333, 20480}});
    tables.slot(3).row(x_of(7), {0, 0});
}

constexpr void still_twin_groups(canvas block) {
    const canvas twins = block.in(twin_groups).slots();
    twins.row(0, {67750, 8866, 4144, 2372, 1252, 607, 144, 71, 37, 12, 5});
    twins.grid(11, {{  326,  256}, { 2704,  256}, { 5276,  256}, {10000,   292}, { 10000,   568}, {20000, 535},
                    {20000, 2025}, {30000, 2566}, {40000, 3536}, {50000, 10081}, {100000, 20480}});
}

// What the capture node and the portrait scenes of capture and preview have in common.
constexpr void still_base(canvas block) {
    block.row(middle_curve + values, rise_to_16384);

    const canvas triples = block.in(triple_curves).slots();
    triples.row(0, {1500, 8000});
    triples.column(words(12, 21), { 650, 1000});
    triples.column(words(22, 31), { 650, 1000});
    triples.column(words(32, 41), {5000, 5000});

    still_pair_tables(block);
    still_twin_groups(block);
}

constexpr falling_rows capture_table{{
    { 92,  90,  88,  86, 84, 80, 80, 78, 66, 58, 54, 50, 48, 46},  // 0
    { 92,  90,  88,  86, 84, 82, 80, 78, 66, 58, 54, 50, 48, 46},  // 1
    { 95,  92,  90,  88, 86, 84, 82, 80, 70, 66, 60, 54, 52, 50},  // 2
    {100,  94,  92,  90, 88, 86, 84, 83, 82, 78, 66, 64, 60, 54},  // 3
    {105,  96,  94,  92, 90, 88, 86, 85, 84, 80, 68, 66, 62, 58},  // 4
    {110, 100,  98,  96, 94, 92, 90, 88, 86, 84, 78, 77, 76, 75},  // 5
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 85, 84, 83, 82},  // 6
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 85, 84, 83, 82},  // 7
}};

constexpr void tune_capture(canvas block) {
    constexpr std::array rise_from_4096{4096, 4096, 4096, 6144, 6144, 8192, 10240, 14336, 16384, 16384};

    still_base(block);
    retune_front_curves(block);
    block.copy(falling_table, capture_table);
    block.in(trailing_curves).pick({0, 2}).row(values, rise_to_8192);
    block.in(trailing_curves).pick({1, 3}).row(values, rise_from_4096);
}

constexpr falling_rows still_portrait_table{{
    { 92,  90,  88,  86, 84, 82, 80, 78, 66, 58, 54, 50, 48, 46},  // 0
    { 92,  90,  88,  86, 84, 82, 80, 78, 66, 58, 54, 50, 48, 46},  // 1
    { 95,  92,  90,  88, 86, 84, 82, 80, 70, 66, 60, 54, 52, 50},  // 2
    {100,  94,  92,  90, 87, 87, 86, 86, 85, 83, 76, 74, 72, 70},  // 3
    {105,  96,  94,  92, 88, 88, 87, 87, 86, 84, 78, 76, 74, 72},  // 4
    {110, 108, 108,  94, 90, 90, 90, 90, 90, 85, 82, 81, 75, 74},  // 5
    {120, 118, 116, 110, 99, 98, 97, 96, 92, 88, 85, 84, 78, 77},  // 6
    {120, 118, 116, 110, 99, 98, 97, 96, 92, 88, 85, 84, 83, 82},  // 7
}};

constexpr void tune_realityportrait(canvas block) {
    still_base(block);
    raise_ends_of_leading_curves(block);
    block.copy(falling_table, still_portrait_table);
    block.in(trailing_curves).slots().row(values, rise_to_16384);
}

constexpr whole_curve portrait3rd_leading_curve{{
    { 0, 10, 20, 40, 60, 80, 100, 120, 140, 150},
    {10, 15, 20, 25, 25, 25,  20,  15,  15,  15},
}};

constexpr whole_curve portrait3rd_wide_curve{{
    {   0,   20,   40,   50,    60,    80,   100,   120,   140,    150},
    {1200, 1200, 3000, 7000, 14000, 16000, 18000, 22000, 23000, 160000},
}};

constexpr void tune_capture_portrait3rd(canvas block) {
    still_base(block);
    block.in(leading_curves).slot(0).copy(positions, portrait3rd_leading_curve);
    block.in(leading_curves).slot(1).row(values + 8, {190, 190});
    block.copy(falling_table, still_portrait_table);
    block.copy(wide_curve, portrait3rd_wide_curve, wide_curve_size);
    alternate_trailing_curves(block);
}

constexpr falling_rows faceauth_table{{
    { 85,  82,  80,  76, 74, 70, 68, 60, 58, 52, 45, 40, 35, 32},  // 0
    { 85,  82,  80,  76, 74, 70, 68, 60, 58, 52, 45, 40, 35, 32},  // 1
    { 90,  84,  82,  78, 76, 72, 70, 62, 60, 54, 47, 44, 42, 40},  // 2
    { 95,  88,  87,  86, 84, 82, 80, 72, 70, 62, 60, 56, 52, 50},  // 3
    {100,  94,  92,  90, 88, 86, 84, 82, 80, 70, 65, 58, 56, 54},  // 4
    {110,  98,  96,  94, 92, 90, 86, 84, 82, 72, 68, 60, 59, 58},  // 5
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 72, 66, 65, 64},  // 6
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 72, 66, 65, 64},  // 7
}};

constexpr void tune_faceauth(canvas block) {
    constexpr std::array low_start { 2048,  2048, 4096, 6144, 6144, 6144, 6144, 6656, 7168, 7168};
    constexpr std::array high_start{10240, 10240, 4096, 6144, 6144, 6144, 6144, 6656, 7168, 7168};

    raise_ends_of_leading_curves(block);
    block.copy(falling_table, faceauth_table);
    block.row(middle_curve + values, low_start);
    block.in(low_curves).slots().row(values, {32, 32, 32, 32});

    const canvas triples = block.in(triple_curves).slots();
    triples.row(0, {1500, 8000});
    triples.column(words(12, 21), { 800,  800});
    triples.column(words(22, 31), {1000, 1000});
    triples.column(words(32, 41), {5000, 5000});

    still_pair_tables(block);
    block.set(single_words, 9);
    still_twin_groups(block);
    block.in(twin_groups).slots().set(10, 0);
    block.in(trailing_curves).pick({0, 2}).row(values, high_start);
    block.in(trailing_curves).pick({1, 3}).row(values, low_start);
}

// ---- Video

// What the video nodes and their portrait scenes have in common.
constexpr void video_base(canvas block) {
    const canvas triples = block.in(triple_curves).slots();
    triples.column(words(12, 21), {650, 1000});
    triples.column(words(22, 31), {650, 1000});

    step_pair_tables(block);
    block.in(pair_tables).slot(2).set(x_of(6), 45000);
    block.in(pair_tables).slot(3).set({x_of(6), x_of(7)}, 37500);
    block.set(single_words + 15, 1);

    const canvas twins = block.in(twin_groups).slots();
    twins.row(0, {67630, 8816, 4152, 2477, 1353, 736, 137, 70, 38, 20, 11});
    twins.grid(11, {{  321,  256}, { 2759,  256}, { 5465,  256}, {10000,  286}, {10000,   553}, {10000, 525},
                    {20000, 2127}, {20000, 3965}, {20000, 7277}, {30000, 9026}, {30000, 19448}});

    alternate_trailing_curves(block);
}

constexpr falling_rows video_table{{
    { 90,  88,  86,  84, 78, 72, 70, 62, 60, 56, 54, 46, 44, 42},  // 0
    { 90,  88,  86,  84, 78, 72, 70, 62, 60, 56, 54, 46, 44, 42},  // 1
    { 95,  92,  88,  86, 80, 76, 72, 66, 64, 58, 56, 50, 48, 46},  // 2
    {100,  94,  92,  90, 88, 86, 84, 82, 78, 76, 64, 58, 54, 52},  // 3
    {105,  96,  94,  92, 90, 88, 86, 84, 82, 78, 67, 60, 58, 56},  // 4
    {110, 100,  98,  96, 94, 92, 90, 88, 86, 84, 78, 74, 72, 70},  // 5
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 83, 76, 74, 72},  // 6
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 83, 76, 74, 72},  // 7
}};

constexpr void tune_video(canvas block) {
    video_base(block);
    retune_front_curves(block);
    block.copy(falling_table, video_table);
    block.row(middle_curve + values, rise_to_16384);
}

constexpr falling_rows video_portrait_table{{
    { 92,  91,  90,  89, 88, 87, 86, 85, 70, 56, 54, 46, 44, 42},  // 0
    { 92,  91,  90,  89, 88, 87, 86, 85, 70, 56, 54, 46, 44, 42},  // 1
    { 95,  92,  91,  90, 89, 88, 87, 86, 72, 58, 56, 50, 48, 46},  // 2
    {100,  94,  92,  91, 90, 89, 87, 86, 78, 76, 64, 58, 54, 52},  // 3
    {105,  96,  94,  92, 91, 90, 88, 87, 82, 80, 79, 78, 74, 72},  // 4
    {110, 100,  98,  96, 94, 92, 90, 88, 86, 84, 82, 80, 76, 74},  // 5
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 83, 81, 79, 78},  // 6
    {120, 110, 102, 100, 99, 98, 97, 96, 92, 88, 83, 81, 80, 79},  // 7
}};

constexpr void tune_video_portrait(canvas block) {
    video_base(block);
    raise_ends_of_leading_curves(block);
    block.row(lone_curve + values, {1536, 2560});
    block.copy(falling_table, video_portrait_table);
    block.row(middle_curve + values, {1536, 2048, 4096, 6144, 6144, 8192, 10240, 14336, 16384, 16384});
}

// ---- Video, stagger2exp

constexpr void stagger2exp_base(canvas block) {
    // Every y of 20480 comes down to 16384.
    block.in(pair_tables).slots(0, 1).set(y_of(6), 16384);
    block.in(pair_tables).slot(2).set(words(y_of(3), y_of(6), 2), 16384);
    block.in(pair_tables).slot(3).set(words(y_of(3), y_of(7), 2), 16384);

    block.set({single_words + 2, single_words + 5}, 16384);
    block.set(single_words + 15, 1);
    block.in(trailing_curves).slots().column(words(values, values + 9), {32768, 16384, 32768, 16384});
}

constexpr whole_curve hdrvivid_stagger2exp_lone_curve{{
    {   0,   30,   40,    50,    60,    70,    90,   100,   110,   140},
    {8192, 8192, 9000, 10000, 11000, 11600, 14000, 15600, 16384, 16384},
}};

constexpr falling_rows hdrvivid_stagger2exp_table{{
    { 80, 75, 63, 60, 58, 55, 52, 48, 40, 30, 23, 20, 20, 15},  // 0
    { 80, 75, 63, 60, 58, 55, 52, 48, 40, 30, 23, 20, 20, 15},  // 1
    { 85, 77, 70, 66, 63, 60, 56, 53, 47, 41, 31, 23, 22, 19},  // 2
    { 90, 80, 76, 71, 67, 64, 60, 57, 53, 48, 37, 26, 24, 23},  // 3
    { 95, 85, 79, 75, 72, 68, 65, 62, 58, 52, 40, 28, 27, 26},  // 4
    {100, 93, 84, 81, 79, 76, 73, 71, 63, 58, 50, 39, 34, 28},  // 5
    {110, 98, 90, 85, 83, 81, 78, 76, 72, 66, 58, 46, 37, 30},  // 6
    {110, 98, 90, 85, 83, 81, 78, 76, 72, 66, 58, 46, 37, 30},  // 7
}};

constexpr void tune_hdrvivid_stagger2exp(canvas block) {
    stagger2exp_base(block);
    block.copy(lone_curve, hdrvivid_stagger2exp_lone_curve);
    block.copy(falling_table, hdrvivid_stagger2exp_table);
    block.set(words(middle_curve + values, middle_curve + values + 9), 16384);
    block.in(pair_tables).slots(0, 1).column(x_of(6), {60000, 50000});
    block.set(single_words, 16);
    block.set(single_words + 6, 60000);
}

constexpr falling_rows standardvideo_stagger2exp_table{{
    {110, 108, 104, 100,  98,  96,  94,  90,  85, 80, 73, 66, 60, 51},  // 0
    {110, 108, 104, 100,  98,  96,  94,  90,  85, 80, 73, 66, 60, 51},  // 1
    {115, 111, 108, 104, 100,  98,  96,  91,  87, 81, 75, 68, 62, 55},  // 2
    {120, 113, 110, 108, 104, 100,  96,  93,  90, 83, 76, 72, 65, 59},  // 3
    {125, 116, 114, 111, 106, 102, 101,  97,  94, 87, 81, 73, 68, 62},  // 4
    {130, 123, 116, 113, 111, 105, 104, 100,  99, 93, 84, 78, 74, 66},  // 5
    {140, 128, 122, 117, 114, 112, 110, 106, 102, 96, 86, 80, 77, 70},  // 6
    {140, 128, 122, 117, 114, 112, 110, 106, 102, 96, 86, 80, 77, 70},  // 7
}};

constexpr void tune_standardvideo_stagger2exp(canvas block) {
    stagger2exp_base(block);
    block.copy(falling_table, standardvideo_stagger2exp_table);
}
// clang-format on

}  // namespace

constinit const image module_node = pack<defaults, tune_module_node>;
constinit const image capture = pack<defaults, tune_capture>;
constinit const image capture_portrait3rd = pack<defaults, tune_capture_portrait3rd>;
constinit const image realityportrait = pack<defaults, tune_realityportrait>;
constinit const image faceauth = pack<defaults, tune_faceauth>;
constinit const image video = pack<defaults, tune_video>;
constinit const image video_portrait = pack<defaults, tune_video_portrait>;
constinit const image hdrvivid_stagger2exp = pack<defaults, tune_hdrvivid_stagger2exp>;
constinit const image standardvideo_stagger2exp = pack<defaults, tune_standardvideo_stagger2exp>;

}  // namespace pq::block0
