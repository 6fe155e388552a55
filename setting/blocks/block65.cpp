#include "block65.h"

#include "images.h"

namespace pq::block65 {
namespace {

// clang-format off

// In every image, slot 4 takes the double and the bytes of slot 5's default.
constexpr void tune_slot4_double_and_bytes(canvas block) {
    block.slot(4).set<double>(26, 6);
    block.slot(4).row<u8>(five_bytes, {0, 1, 5, 30, 56});
}

// Words 0 to 37 of capture and landscape, but for the levels.
constexpr void tune_still_single_values(canvas block) {
    block.slots(13, 14).set(2, 22);
    block.slot(4).row(20, {10, 17});
    block.slot(4).set(23, 6);
    tune_slot4_double_and_bytes(block);
    block.slot(4).row(36, {80, 100});
}

// The second words of the entries, as slot 5's default has them.
constexpr void tune_still_entries(canvas slots) {
    set_entries(slots, 424, {268, 238, 238, 288, 218, 136,  88});
    set_entries(slots, 485, {344, 312, 278, 326, 250, 162, 178});
    slots.set(all_seven(487), 8);
}

constexpr void tune_capture_slot3(canvas slot) {
    slot.row(176, {32, 32});

    slot.set({411, 472}, 14);
    slot.row({423, 484}, {128, 200});
    slot.row({429, 490}, { 90, 200});
    slot.row({435, 441}, { 80, 200});
    slot.set({447, 453, 496, 502, 508, 514}, 80);
}

// Slot 4 moves close to slot 5's default. The last words of the short groups, the long groups, the triples and the tail
// are nominal and not calibrated.
constexpr void tune_capture_slot4(canvas slot) {
    slot.row(172, {1, 1});

    slot.row(175, {8,  72,  72, 0, 0});
    slot.row(184, {8, 184, 184, 0, 0});
    slot.row(193, {8, 112, 112, 6, 6});
    slot.set({182, 191, 200}, 1);

    slot.row(all_six(202), {1, 1});
    slot.row({226, 260, 294}, {10, 10});
    slot.set(all_six(234), 10);

    slot.row(triples, {14, 14, 16, 14, 14, 16});
    set_entry_heads(slot, {100, 80, 60, 50, 0, 0, 32});
    tune_still_entries(slot);

    slot.row({532, 556, 580}, {176, 80, 128});
    slot.set({550, 574, 598}, 4);
    slot.row(599, {4, 4, 4});
}

constexpr void tune_capture_slot14(canvas slot) {
    slot.row(172, {0, 0});

    slot.row({176, 185}, {30, 30});
    slot.row(194, {200, 200});

    slot.set(words(414, 422), 69);
    slot.set(words(475, 483), 69);
    slot.row({423, 429, 484, 490}, {80, 1000});
    slot.row({435, 441}, {40, 2500});
    slot.row({496, 502}, {40, 2000});
}

constexpr void tune_capture(canvas block) {
    tune_still_single_values(block);
    tune_capture_slot3(block.slot(3));
    tune_capture_slot4(block.slot(4));
    tune_capture_slot14(block.slot(14));
}

// From word 171 on, slots 3 to 19 share one set of values.
constexpr void tune_landscape(canvas block) {
    const canvas common = block.slots(3, 19);

    block.slots(12, 15).column(0, {2400, 3200, 4000, 4800});
    tune_still_single_values(block);
    block.slot(0).row(172, {1, 1});
    common.row(171, {0, 0, 0});

    // Short groups.
    common.row(175, {120, 360, 360, 8, 8});
    common.row(184, {120, 360, 360, 2, 2});
    common.row(193, {120, 360, 360, 6, 6});
    common.set({182, 191, 200}, 1);

    // Long groups.
    common.row({202, 236, 270}, {1, 1});
    common.row(all_six(207), {20, 140, 20, 220, 160, 60, 0, 20, 45, 70, 80, 120, 60, 10, 10, 20, 150});
    common.set({224, 258, 292}, 255);
    common.row({226, 260, 294}, {10, 10});
    common.row(all_six(228), {1, 8});
    common.set(all_six(234), 10);
    common.row({305, 339, 373}, {1, 32});
    common.set({327, 361, 395}, 60);
    common.row({332, 366, 400}, {80, 100});

    // Halves.
    block.slots(0, 19).row(triples, {10, 10, 10, 20, 10, 10, 20, 10, 10, 20, 20, 10, 20, 10, 10, 20, 20, 10});
    common.set({441, 502}, 0);
    common.set({447, 453, 508, 514}, 60);
    common.set({459, 520}, 32);
    tune_still_entries(common);
    common.set({465, 526}, 8);

    // Tail.
    common.row({539, 563, 587}, {112, 144});
    common.set({550, 574, 598}, 4);
    common.row(599, {4, 4, 4});
}

// Preview and video, the live scenes, share their levels and most of their tuning: slot 0 on its own, tables over
// slots 1 to 14, and one set of values for slots 15 to 31.
//
// Slots 1 to 17 are nominal and not calibrated, except for the levels, the doubles, the bytes, and these values of
// video: words 2, 19 to 21, 36, 37, 405 to 422 and 602 to 607 of slots 1, 4, 6, 8 and 11 to 13, and words 531 to 534
// of slot 1. Video's slot 0 is nominal too, up to word 601.

constexpr void tune_live_slot0(canvas slot) {
    slot.set({7, 12}, 128);
    slot.set({9, 14}, 2);
    slot.set({166, 172, 173}, 1);
    slot.row(176, {16, 16});
    slot.set({423, 429, 484, 490, 496}, 80);
    slot.set({435, 441, 447, 453, 502, 508}, 60);
    slot.set(491, 64);
    slot.set(514, 30);
    slot.row(602, {3072, 48, 48, 1024, 48, 48});
}

constexpr void tune_live_single_values(canvas block) {
    const canvas table = block.slots(1, 14);
    // slot                  1    2    3    4    5    6    7    8    9   10   11   12   13   14
    table.column(2,       { 12,  12,  12,  12,  14,  14,  18,  22,  22,  24,  24,  24,  32,  32});
    table.column(7,       {128, 128, 128, 128, 128, 128, 128, 128, 100, 100, 100, 100, 100, 100});
    table.column({9, 14}, {  2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1});
    table.column(12,      {128, 128, 128,  96,  96,  80,  80,  64,  64,  48,  48,  40,  40,  30});
    table.column(13,      { 80,  80, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120});
    table.column(18,      {  1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0,   0,   0,   0});
    table.column(19,      {110, 110, 110, 110,  94,  78,  76,  74,  72,  68,  64,  60,  20,  20});
    table.column(20,      {  4,   6,   8,  10,  12,  80,  12,  12,  14,  16,  18,  20,  50,  60});
    table.column(21,      {  2,   6,  12,  28,  20,  12,  12,  14,  16,  18,  20,  22,  25,  26});
    table.column(23,      {  4,   4,   4,   6,   8,   8,   8,   8,  10,  10,   6,   6,   6,   6});
    table.column(25,      { 42,  46,  46,  46,  46,  46,  46,  46,  46,  46,  46,  46,  46,  46});
    table.column(36,      {100, 100,  96,  90,  88,  86,  86,  84,  84,  82,  80,  80, 100, 100});
    table.column(37,      {128, 128, 128, 100, 100, 128, 128, 128, 128, 128, 128, 128, 120, 120});
    block.slots(12, 14).set(17, 128);

    block.slot(1).set<double>(26, 5);
    tune_slot4_double_and_bytes(block);
    block.slots(6, 13).column<double>(26, {13, 13, 14, 14, 14, 17, 18, 10});
    block.slot(12).row<u8>(five_bytes, {2, 7, 15, 25, 30});

    block.slots(1,  7).row(172, {1, 1});
    block.slots(8, 14).row(172, {0, 0});
}

constexpr void tune_live_short_groups(canvas block) {
    const canvas table = block.slots(1, 14);
    // slot                          1    2    3    4    5    6    7    8    9   10   11   12   13   14
    table.column({175, 184, 193}, { 12,  12,  12,   8,  16,  24,  24,  32,  32,  40,  48,  56,  64,  64});
    table.column({176, 177},      { 16,  24,  32,  72,  96, 128, 160, 176, 192, 208, 224, 240, 256, 256});
    table.column({178, 179},      {  0,   0,   0,   4,   0,   4,   4,   4,   4,   4,   0,   0,   0,   0});
    table.column({185, 186},      { 32,  64,  96, 184, 200, 208, 224, 240, 256, 272, 288, 304, 336, 368});
    table.column({187, 188},      {  2,   2,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0});
    table.column({194, 195},      { 32,  64,  96, 112, 144, 176, 208, 240, 240, 240, 256, 288, 336, 368});
    table.column({196, 197},      {  2,   2,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0});
}

constexpr void tune_live_long_groups(canvas block) {
    block.slot(4).row(all_six(202), {1, 1});
    block.slots(5, 14).set(all_six(202), 0);

    // The curves.
    block.slots(1, 3).row(all_six(207),    {6, 110, 6, 190, 130, 40});
    block.slots(4, 5).row({207, 241, 275}, {6, 110, 6, 190, 130, 40});
    block.slots(1, 3).row({213, 247, 281}, {0, 10, 30, 50, 60, 90});
    block.slots(1, 3).row(all_six(219),    {40, 4, 4, 8, 120});

    block.slots(4, 10).set({224, 258, 292}, 220);
    block.slots(1,  7).row({226, 260, 294}, {6, 6});
    block.slots(1, 11).set({234, 268, 302}, 6);

    block.slots(1, 14).set({327, 361, 395}, 40);
    block.slots(1,  5).set({331, 365, 399}, 4);
    block.slot(4).set({336, 370, 404}, 10);
}

constexpr void tune_live_halves(canvas block) {
    const canvas table = block.slots(1, 14);
    table.rows(triples, {
        { 4, 20,  4, 20,  4, 20, 54,  4,  4, 20, 20, 10, 20, 20, 10, 20, 20, 10},  // 1
        {16, 16, 24, 16, 16, 24, 16, 16, 24, 18, 18, 10, 18, 18, 10, 18, 18, 10},  // 2
        {18, 18, 28, 18, 18, 28, 18, 18, 28, 18, 18, 10, 18, 18, 10, 18, 18, 10},  // 3
        {20, 20, 32, 20, 20, 32, 20, 20, 32, 20, 20, 32, 20, 20, 32, 20, 20, 32},  // 4
        {18, 18, 30, 18, 18, 30, 18, 18, 30, 18, 18, 10, 18, 18, 10, 18, 18, 10},  // 5
        {16, 16, 30, 16, 16, 30, 18, 18, 30, 16, 18, 10, 18, 18, 10, 18, 18, 10},  // 6
        {24, 24, 30, 24, 24, 30, 24, 24, 30, 22, 22, 10, 22, 22, 10, 22, 22, 10},  // 7
        {28, 28, 32, 28, 28, 32, 28, 28, 32, 28, 20, 20, 28, 20, 20, 28, 20, 10},  // 8
        {28, 28, 30, 28, 28, 30, 28, 28, 30, 28, 28, 10, 28, 28, 10, 28, 28, 10},  // 9
        {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 10, 30, 30, 10, 30, 30, 10},  // 10
        {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 10, 32, 32, 10, 32, 32, 10},  // 11
        {36, 36, 32, 36, 36, 32, 36, 36, 32, 36, 36, 10, 36, 36, 10, 36, 36, 10},  // 12
        {24, 24, 32, 32, 32, 32, 32, 32, 32, 32, 32, 24, 32, 32, 24, 24, 32, 24},  // 13
        {48, 36, 32, 48, 36, 32, 48, 36, 32, 48, 36, 10, 48, 36, 10, 48, 36, 10},  // 14
    });

    set_entry_heads(block.slots( 1,  1), {120, 100,  70,  70,  70,  60,  40});
    set_entry_heads(block.slots( 2,  2), {120, 100,  70,  60,  70,  40,  40});
    set_entry_heads(block.slots( 3,  3), { 80, 100,  60,  60,  70,  20,  30});
    set_entry_heads(block.slots( 4,  4), { 80,  90,  60,  50,  70,   0,  30});
    set_entry_heads(block.slots( 5,  8), { 80,  80,  40,  40,  60,   0,  16});
    set_entry_heads(block.slots( 9, 11), { 80,  60,  40,  40,  60,   0,  16});
    set_entry_heads(block.slots(12, 14), { 80,  60,  40,  40,   0,   0,  16});

    // The second words of the entries.
    // slot               1     2     3     4     5     6     7     8     9    10    11    12    13    14
    table.column(424, { 258,  268,  278,  288,  308,  328,  348,  368,  408,  448,  488,  548,  608,  688});
    table.column(430, { 238,  248,  258,  268,  298,  328,  358,  388,  448,  508,  568,  658,  748,  868});
    table.column(436, { 208,  218,  228,  238,  258,  278,  298,  318,  358,  398,  438,  498,  558,  638});
    table.column(442, { 286,  300,  314,  328,  368,  408,  448,  488,  568,  648,  728,  848,  968, 1128});
    table.column(448, { 186,  200,  214,  228,  238,  248,  258,  268,  288,  308,  328,  358,  388,  428});
    table.column(454, { 106,  116,  126,  136,  156,  176,  196,  216,  256,  296,  336,  396,  456,  536});
    table.column(460, {  76,   90,  104,  118,  148,  178,  208,  238,  298,  358,  418,  508,  598,  718});
    table.column(485, { 354,  364,  374,  384,  424,  464,  504,  544,  624,  704,  784,  904, 1024, 1184});
    table.column(491, { 270,  284,  298,  312,  332,  352,  372,  392,  432,  472,  512,  572,  632,  712});
    table.column(497, { 256,  270,  284,  298,  318,  338,  358,  378,  418,  458,  498,  558,  618,  698});
    table.column(503, { 326,  336,  346,  356,  386,  416,  446,  476,  536,  596,  656,  746,  836,  956});
    table.column(509, { 232,  238,  244,  250,  280,  310,  340,  370,  430,  490,  550,  640,  730,  850});
    table.column(515, { 152,  162,  172,  182,  202,  222,  242,  262,  302,  342,  382,  442,  502,  582});
    table.column(521, { 136,  150,  164,  178,  208,  238,  268,  298,  358,  418,  478,  568,  658,  778});

    block.slots(1, 7).set(all_seven(487), 4);
}

constexpr void tune_live_tail(canvas block) {
    block.slots(1, 4).row({531, 555, 579}, {141, 180, 76, 122});
    block.slots(5, 5).row({531, 555, 579}, {150, 190, 86, 132});

    block.slots(3, 12).row(599, {8, 8, 8});
    block.pick({1, 12, 13}).rows(602, {
        {3072, 48, 48, 1024, 48, 48},  // 1
        {3072, 32, 32, 3072, 32, 32},  // 12
        {2500, 96, 96, 2500, 64, 64},  // 13
    });
}

constexpr void tune_live_top_slots(canvas slots) {
    slots.set(2, 26);
    slots.set(6, 0);
    slots.set(9, 1);
    slots.row(12, {20, 120, 1});
    slots.row(17, {128, 0, 128, 4, 26});
    slots.set(25, 46);
    slots.row<u8>(byte_pair, {10, 44});
    slots.row<u8>(five_bytes, {7, 12, 16, 19, 20});
    slots.row(36, {80, 128});

    slots.row(175,        {64, 256, 256});
    slots.row({184, 193}, {64, 384, 384});

    slots.set(all_six(202), 0);

    slots.row(triples, {64, 36, 32, 64, 36, 32, 64, 36, 32, 64, 36, 10, 64, 36, 10, 64, 36, 10});
    slots.set(all_seven(424), 4095);
    slots.set(all_seven(485), 4095);
}

constexpr void tune_live(canvas block) {
    block.slots(1, 15).column(0, {150, 200, 300, 400, 500, 600, 720, 800, 1200, 1600, 2200, 2800, 3500, 5000, 6500});
    block.slots(16, 31).set(0, 8000);

    tune_live_slot0(block.slot(0));
    tune_live_single_values(block);
    tune_live_short_groups(block);
    tune_live_long_groups(block);
    tune_live_halves(block);
    tune_live_tail(block);
    tune_live_top_slots(block.slots(15, 31));
}

constexpr void tune_preview(canvas block) {
    block.set(0, 16);
    tune_live(block);

    block.slots( 9, 11).set(17, 128);
    block.slots(11, 13).set({224, 258, 292}, 220);
    block.slots( 2,  7).set(all_six(228), 0);
    block.slots( 1,  5).row({315, 349, 383}, {0, 10, 30, 50, 60, 90});
    block.slots( 1, 10).row({539, 563, 587}, {100, 132});
    block.slots( 0, 11).set({550, 574}, 10);
    block.slot(13).set({550, 574}, 10);
    block.pick({2, 13}).set(598, 10);
    block.slots( 2,  3).row(602, {3072, 48, 48, 1024, 48, 48});
}

constexpr void tune_video(canvas block) {
    block.set(0, 15);
    tune_live(block);

    block.slot(14).set<double>(26, 10);
    block.slots(1, 12).set(166, 1);
    block.slots(3, 12).set({229, 263, 297}, 4);
    block.slots(3,  8).row({332, 366, 400}, {60, 80});
    block.slot(0).set({459, 520}, 30);

    // Slot 21 stands out from the other top slots; its entries are nominal and not calibrated.
    block.slot(21).set(2, 48);
    block.slot(21).set(all_seven(423), 80);
}

// clang-format on

}  // namespace

constinit const image capture = pack<defaults, tune_capture>;
constinit const image landscape = pack<defaults, tune_landscape>;
constinit const image preview = pack<defaults, tune_preview>;
constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block65
