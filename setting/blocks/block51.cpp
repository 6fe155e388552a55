// The images of block 51. Each is a head, tune_common, perhaps a base shared with a sister, and its own words; no two
// of these set the same word of a slot. `used` stands for the slots that an image tunes, and the numbers above a column
// are slots. The exception is standardvideo, which is hdrvivid with two changes.
//
// Calibrated are the heads, the levels, and:
//
//     capture              slot 0; words 7, 8, 14, 15, 82, 83, 98, 128 and 166-172; slots 19-31
//     preview              words 7, 8, 14, 15, 32-34, 128 and 168-172
//     preview_thirdparty   words 49, 149 and 166-174
//     greaterthan2k        slot 0; words 14, 15, 82, 83, 128, 139 and 168
//     hdrvivid             slot 0; words 7, 8, 19, 20, 28, 82, 83, 128 and 166-172; words 29-31 and 96-99 of slots
//                          1, 4, 7, 9, 12, 16 and 17; the differences from standardvideo
//     dualvideo            slot 0; words 7, 8, 14, 15, 20, 28-31, 71, 82, 83, 96-98, 128, 139, 168, 173 and 174
//     video_thirdparty     words 6-10, 14, 15, 32, 33, 56, 57, 128, 149 and 166-172; words 28-31 of slots 0, 16 and 17
//
// The other values are nominal and not calibrated.
#include "block51.h"

#include "images.h"

namespace pq::block51 {
namespace {

// clang-format off

constexpr void tune_head_for_preview(canvas block) {
    block.grid<double>(0, {
        {0, 0,  0.000483155, 0.0162554526, 1.2197e-6, 0.0001380353, -0.0026606532},
        {0, 0, 0.0003186336, 0.1587552286,  1.964e-7, 0.0015934426, -0.5163952645},
    });
    block.set(head_value, 800);
}

constexpr void tune_head_for_capture_and_video(canvas block) {
    block.grid<double>(0, {
        {0, 0, 0.0004794837, 0.001077889, 3.601e-7, 0.0002392065, -0.009893773},
        {0, 0,  0.000463356, 0.024098901,     4e-7,  0.000587711,  -0.34650182},
    });
    block.set(head_value, 800);
}

// What every image has in its slots from 0 to `last_slot`.
constexpr void tune_common(canvas block, int last_slot = 16) {
    const canvas used = block.slots(0, last_slot);

    // Words 0-11
    block.slots(7, 9).column(0, {650, 800, 1000});
    used.set(6, 16);

    // First group
    used.row(12, {240, 512});
    block.slot(11).restate(16);
    used.row(17, {16, 45});
    used.row(22, {16, 40, 64, 100, 200, 600});
    used.set(40, 76);
    used.set(47, 64);

    // Words 49-79
    used.set(50, 0);
    used.set(61, 0);
    used.row(75, {16, 32});

    // Second group
    used.row(80, {280, 512});
    used.row(91, {32, 64, 96, 128, 256});
    used.set(100, 0);
    used.row(103, {0, 300, 340});
    used.row(108, {128, 128, 128});
    used.row(115, {64, 19});

    // Words 117-139
    used.row(128, {640, 0});
    used.row(132, {64, 64});
    used.set(135, 64);
    used.set(137, 256);
    used.set(139, 64);

    // Words 140-174
    used.row(166, {128, 64, 32, 160, 190, 191, 220});
}

constexpr void tune_capture(canvas block) {
    const canvas used = block.slots(0, 18);
    tune_head_for_capture_and_video(block);
    tune_common(block, 18);

    // Words 0-11
    block.slots(14, 18).column(0, {3200, 3600, 4800, 5600, 6400});
    used.row(7, {16, 32});
    block.slots(16, 18).row(9, {40, 40});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.row(14, {64, 64});
    used.column(19,  { 54,  54,  54,  56,  58,  60,  62,  66,  70,  74,  78,  82,  84,  88,  88,  92,  94,  98,  98});
    used.column(20,  { 52,  52,  52,  52,  54,  54,  54,  58,  58,  58,  60,  60,  60,  62,  62,  62,  64,  64,  64});
    used.column(28,  { 64,  64,  64,  66,  68,  70,  72,  76,  80,  84,  88,  90,  92,  94,  96,  98, 100, 102, 104});
    used.column(29,  { 64,  64,  64,  66,  68,  70,  72,  76,  80,  84,  88,  90,  92,  94,  96,  98, 100, 104, 106});
    used.column(30,  { 64,  64,  64,  64,  66,  66,  68,  70,  72,  74,  76,  78,  80,  82,  84,  86,  88,  90,  92});
    used.column(31,  { 64,  64,  64,  64,  66,  66,  68,  70,  72,  74,  76,  78,  80,  82,  84,  86,  88,  90,  92});

    // Words 49-79
    block.slots(0, 9).set(70, 0);
    block.slots(0, 8).set(71, 64);
    block.slots(0, 6).row(77, {55, 56});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    used.row(82, {49, 49});
    block.slots(0, 11).set(85, 16);
    block.slots(0, 14).set(86, 32);
    used.column(87,  { 50,  50,  50,  52,  54,  56,  62,  66,  68,  74,  78,  82,  86,  86,  86,  92,  92,  96,  96});
    used.column(88,  { 60,  58,  58,  58,  56,  56,  56,  54,  54,  54,  52,  52,  52,  50,  50,  50,  48,  48,  48});
    block.slot(0).set(90, 16);
    block.slots(1, 7).set(90, 8);
    used.column(96,  { 84,  84,  84,  84,  86,  86,  88,  90,  92,  94,  96,  96,  98,  98, 100, 100, 102, 104, 104});
    used.column(97,  { 80,  80,  80,  80,  82,  82,  84,  86,  88,  90,  92,  94,  96,  98, 100, 102, 104, 106, 106});
    used.set(98, 70);
    used.column(99,  { 32,  44,  52,  60,  64,  64,  72,  76,  76,  80,  82,  82,  86,  86,  86,  86,  90,  90,  90});

    // Words 117-139
    block.slots(5, 18).row(119, {8, 24});
    block.slots(4, 18).set(121, 48);
    block.slots(9, 18).set(138, 1);

    // The spare slots
    block.slot(30).row(87, {86, 86});
    block.slots(19, 31).set(172, 255);
}

// What preview and preview_thirdparty share.
constexpr void tune_preview_base(canvas block) {
    const canvas used = block.slots(0, 17);
    tune_head_for_preview(block);
    tune_common(block);

    // Words 0-11
    block.slots(0, 16).row(7, {16, 32});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.row(14, {64, 64});
    used.column(19,  { 60,  60,  60,  62,  64,  66,  68,  70,  72,  76,  80,  84,  88,  90,  92,  96,  98, 100});
    used.column(20,  { 45,  45,  45,  48,  50,  52,  55,  55,  55,  55,  58,  58,  58,  58,  60,  60,  60,  60});
    used.column(28,  { 55,  55,  55,  58,  60,  62,  65,  68,  72,  75,  80,  82,  85,  88,  90,  92,  95,  98});
    used.column(29,  { 55,  55,  55,  58,  60,  62,  65,  68,  72,  75,  80,  82,  85,  88,  90,  92,  95,  98});
    used.column(30,  { 65,  65,  65,  65,  68,  68,  70,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95,  98});
    used.column(31,  { 70,  70,  70,  70,  72,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95,  98, 100, 100});
    used.row(32, {200, 10, 16});

    // Words 49-79
    block.slot(0).set(69, 224);
    block.slots(0, 7).row(70, {2, 56});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.row(82, {49, 49});
    used.column(87,  { 65,  65,  65,  65,  68,  68,  70,  72,  75,  78,  80,  85,  88,  90,  92,  95,  98, 100});
    used.column(88,  { 50,  50,  50,  52,  52,  54,  54,  55,  55,  55,  58,  58,  58,  58,  60,  60,  60,  60});
    block.slots(0, 7).set(90, 16);
    used.column(96,  { 63,  63,  63,  65,  68,  70,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95,  98, 100});
    used.column(97,  { 53,  53,  53,  55,  58,  60,  62,  65,  68,  70,  72,  75,  78,  80,  82,  85,  88,  90});
    used.column(98,  { 65,  65,  65,  65,  68,  68,  72,  72,  72,  72,  75,  75,  78,  78,  80,  80,  82,  82});
    used.column(99,  { 65,  65,  65,  65,  68,  68,  72,  75,  78,  80,  82,  85,  88,  88,  90,  90,  92,  92});

    // Words 140-174
    block.slots(10, 13).set(149, 8192);
}

constexpr void tune_preview(canvas block) {
    tune_preview_base(block);

    // Words 0-11
    block.slots(14, 16).column(0, {3200, 3600, 4800});

    // Words 49-79
    block.slots(0, 7).row(51, {12, 24, 48});
    block.slots(0, 5).set(56, 6);
    block.slots(0, 7).set(57, 10);
    block.slots(0, 7).row(77, {64, 64});

    // Second group
    block.slots(0, 8).row(84, {2, 15, 33});
    block.slots(0, 9).set(89, 2);

    // Words 117-139
    block.slots(0, 16).set(119, 12);
    block.slots(0, 16).row(121, {56, 80});
    block.slots(0, 16).set(124, 6);
    block.slots(0, 3).set(125, 10);
    block.slot(0).set(130, 128);
}

constexpr void tune_preview_thirdparty(canvas block) {
    const canvas used = block.slots(0, 17);
    tune_preview_base(block);

    // Words 0-11
    block.slots(14, 16).column(0, {3200, 4000, 4800});
    block.slot(16).row(9, {40, 40});

    // Words 49-79
    block.slots(3, 14).set(49, -32);
    block.slot(15).set(49, -64);
    used.row(51, {8, 24, 48, 80});
    block.pick({0, 2, 3, 4}).row(56, {6, 10});
    block.slots(0, 16).set(62, 128);
    block.slots(0, 1).row(77, {64, 64});

    // Second group
    block.pick({6, 7, 10, 12}).set(84, 2);
    used.row(85, {16, 32});
    block.pick({2, 3, 8, 9}).set(89, 2);
    block.slots(0, 16).set(106, 640);
    block.slot(17).set(106, 480);

    // Words 117-139
    block.slots(4, 17).set(117, -16);
    block.slots(0, 8).set(118, 1);
    block.slot(0).row(119, {12, 28, 56, 88, 112});
    block.slots(0, 4).set(130, 128);
    block.slots(0, 3).set(138, 2);
    block.slot(17).set(139, 64);

    // Words 140-174
    block.slots(2, 15).column(173, {800, 700, 700, 800, 800, 800, 800, 800, 100, 100, 100, 100, 100, 100});
    block.slots(2, 15).column(174, { 16,  16,  16,  16,  16,  16,  16,  32,  16,  16,  16,  16,  32,  64});
}

constexpr void tune_greaterthan2k(canvas block) {
    const canvas used = block.slots(0, 16);
    tune_head_for_preview(block);
    tune_common(block);

    // Words 0-11
    block.slots(14, 16).column(0, {3200, 3600, 4800});
    block.slots(5, 16).row(7, {16, 32});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    block.slots(0, 9).row(14, {49, 49});
    block.slots(10, 16).row(14, {64, 64});
    used.column(19,  { 62,  62,  62,  62,  62,  62,  64,  64,  70,  74,  78,  82,  86,  90,  90,  94,  94});
    used.column(20,  { 45,  45,  45,  48,  50,  52,  54,  54,  54,  56,  56,  56,  56,  56,  56,  56,  56});
    used.column(28,  { 55,  55,  55,  58,  60,  62,  65,  68,  72,  75,  80,  82,  85,  88,  90,  92,  95});
    used.column(29,  { 55,  55,  55,  58,  60,  62,  65,  68,  72,  75,  80,  82,  85,  88,  90,  92,  95});
    used.column(30,  { 65,  65,  65,  65,  68,  68,  70,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95});
    used.column(31,  { 70,  70,  70,  70,  72,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95,  98, 100});

    // Words 49-79
    block.slot(5).set(69, 224);
    block.slots(0, 3).set(70, 2);
    block.slots(10, 16).set(70, 0);
    block.slot(0).set(71, 64);
    block.slots(5, 15).set(71, 64);
    used.row(77, {64, 64});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    used.row(82, {49, 49});
    block.slots(0, 1).row(85, {15, 33});
    used.column(87,  { 65,  65,  65,  65,  65,  65,  65,  66,  70,  72,  78,  82,  86,  88,  88,  94,  94});
    used.column(88,  { 50,  50,  50,  52,  52,  54,  54,  55,  56,  55,  55,  54,  53,  53,  53,  53,  53});
    block.slots(0, 1).set(90, 12);
    used.column(96,  { 63,  63,  63,  65,  68,  70,  72,  75,  78,  80,  82,  85,  88,  90,  92,  95,  98});
    used.column(97,  { 53,  53,  53,  55,  58,  60,  62,  65,  68,  70,  72,  75,  78,  80,  82,  85,  88});
    used.column(98,  { 65,  65,  65,  65,  68,  68,  70,  70,  72,  72,  75,  75,  78,  78,  80,  80,  82});
    used.column(99,  { 65,  65,  65,  65,  66,  66,  68,  74,  78,  80,  82,  84,  86,  86,  88,  88,  90});

    // Words 117-139
    block.slots(9, 16).set(118, 1);
    block.slots(5, 7).set(130, 192);
    used.set(138, 2);
}

// What hdrvivid, standardvideo and video_thirdparty share.
constexpr void tune_video_base(canvas block) {
    const canvas used = block.slots(0, 17);
    tune_head_for_capture_and_video(block);
    tune_common(block);

    // Words 0-11
    block.slots(14, 16).column(0, {3200, 3600, 4800});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.row(14, {64, 64});
    used.column(19,  { 44,  44,  44,  49,  55,  57,  65,  70,  75,  80,  85,  90,  91,  92,  95,  98, 102,  77});
    used.column(20,  { 42,  42,  42,  47,  50,  53,  55,  57,  59,  61,  65,  68,  69,  70,  60,  62,  65,  58});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.column(87,  { 57,  57,  57,  60,  62,  65,  68,  70,  72,  75,  78,  82,  85,  85,  90,  90,  90,  90});
    used.column(88,  { 35,  35,  35,  38,  40,  42,  44,  45,  46,  48,  48,  50,  50,  50,  50,  50,  50,  50});
    used.column(96,  { 84,  84,  84,  86,  89,  92,  95,  97,  98, 100, 100, 100, 101, 101, 100, 100, 100, 108});
    used.column(97,  { 80,  80,  80,  80,  82,  83,  84,  85,  86,  87,  88,  89,  90,  90,  90,  90,  90, 106});
    used.column(98,  { 70,  70,  70,  70,  72,  75,  78,  80,  81,  82,  83,  84,  85,  85,  86,  86,  87,  88});
    used.column(99,  { 32,  76,  76,  78,  79,  79,  80,  80,  81,  82,  83,  84,  85,  85,  85,  85,  85,  88});

    // Words 140-174
    block.slots(10, 13).set(149, 8192);
}

constexpr void tune_hdrvivid(canvas block) {
    const canvas used = block.slots(0, 17);
    tune_video_base(block);

    // Words 0-11
    block.slots(0, 16).row(7, {16, 32});
    block.slots(2, 4).row(9, {40, 40});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.column(28,  { 64,  70,  70,  70,  70,  75,  81,  87,  89,  91,  92,  93,  94,  95,  97,  98, 103, 100});
    used.column(29,  { 50,  50,  50,  50,  50,  52,  53,  55,  60,  65,  68,  72,  77,  82,  88,  93,  98, 100});
    used.column(30,  { 50,  50,  50,  50,  50,  52,  53,  55,  58,  62,  66,  72,  77,  82,  86,  90,  95, 105});
    used.column(31,  { 50,  50,  50,  50,  50,  52,  55,  58,  62,  65,  72,  80,  90,  90,  92,  92,  93, 110});
    block.slots(5, 13).row(32, {200, 10});

    // Words 49-79
    block.slots(15, 16).set(53, 48);
    block.slots(14, 16).set(69, 192);
    block.slot(0).set(70, 0);
    block.slots(0, 13).set(71, 64);
    block.slots(0, 1).row(77, {55, 56});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.column(82,  { 49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  64,  49,  49,  45,  49});
    used.column(83,  { 49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  49,  64,  49,  49,  45,  49});
    block.slots(0, 1).row(85, {16, 32});
    block.slots(0, 12).set(90, 16);

    // Words 117-139
    block.slots(5, 16).set(118, 1);
    block.slots(11, 16).row(119, {8, 24, 48, 80});
    block.slot(11).set(138, 1);
}

constexpr void tune_standardvideo(canvas block) {
    tune_hdrvivid(block);
    block.slot(16).set(35, 1);
    block.slots(14, 16).set(118, 0);
}

constexpr void tune_video_thirdparty(canvas block) {
    const canvas used = block.slots(0, 17);
    tune_video_base(block);

    // Words 0-11
    used.row(7, {16, 32, 40, 40});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    used.column(28,  { 64,  70,  70,  70,  70,  75,  81,  87,  89,  91,  92,  93,  94,  95,  97,  98, 100, 100});
    used.column(29,  { 50,  50,  50,  50,  50,  52,  53,  55,  60,  65,  68,  72,  77,  82,  88,  95, 100, 100});
    used.column(30,  { 50,  50,  50,  50,  50,  52,  53,  55,  58,  62,  66,  72,  77,  82,  90,  98, 105, 105});
    used.column(31,  { 50,  50,  50,  50,  50,  52,  55,  58,  62,  65,  72,  80,  90,  95, 100, 105, 110, 110});
    block.slots(0, 16).row(32, {200, 10});
    block.slot(16).set(35, 1);

    // Words 49-79
    block.slot(4).row(56, {6, 10});
    block.slots(0, 2).set(69, 192);
    block.slots(6, 15).set(69, 320);
    block.slots(15, 16).set(70, 0);
    block.slots(0, 1).set(71, 64);
    block.slots(4, 8).set(71, 64);
    block.slots(0, 8).row(77, {55, 56});

    // Second group
    used.row(82, {49, 49});
    block.slots(0, 8).row(85, {15, 33});
    block.slots(15, 16).row(85, {15, 33});
    block.slots(4, 11).set(90, 12);
    block.slots(14, 16).set(90, 12);

    // Words 117-139
    block.pick({0, 1, 15, 16}).set(118, 1);
    block.slots(6, 8).row(119, {8, 24, 48, 80});
    block.slots(0, 1).set(138, 1);
    block.slot(4).set(138, 2);
}

constexpr void tune_dualvideo(canvas block) {
    const canvas used = block.slots(0, 16);
    tune_head_for_capture_and_video(block);
    tune_common(block);

    // Words 0-11
    block.slots(14, 16).column(0, {3200, 3600, 4800});
    used.row(7, {16, 32});

    // First group      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    used.column(14,  { 64,  64,  64,  64,  64,  32,  12,  12,  12,  12,  64,  64,  64,  64,  64,  64,  64});
    used.column(15,  { 64,  64,  64,  64,  64,  32,  12,  12,  12,  12,  64,  64,  64,  64,  64,  64,  64});
    used.column(19,  { 44,  44,  44,  52,  55,  56,  60,  62,  65,  68,  72,  76,  80,  84,  88,  88,  90});
    used.column(20,  { 42,  42,  42,  47,  50,  52,  50,  53,  40,  40,  50,  58,  58,  58,  48,  48,  53});
    used.column(28,  { 64,  70,  70,  70,  70,  73,  78,  80,  85,  90,  65,  68,  72,  74,  85,  95, 100});
    used.column(29,  { 50,  50,  50,  50,  50,  50,  50,  52,  55,  60,  68,  72,  75,  78,  90, 100, 100});
    used.column(30,  { 50,  50,  50,  50,  50,  50,  50,  52,  55,  60,  70,  75,  78,  80, 105, 105, 105});
    used.column(31,  { 50,  50,  50,  50,  50,  50,  50,  56,  55,  60,  73,  78,  82,  85, 110, 110, 110});
    block.slots(4, 16).row(32, {200, 10});

    // Words 49-79      0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    block.slots(15, 16).set(53, 48);
    block.slot(0).set(70, 0);
    used.column(71,  { 64,  64,  64,  64,  64,  64,  64,  64,  64,  56,  64,  64,  64,  64,  64,  64,  64});
    block.slots(0, 15).row(77, {55, 56});

    // Second group     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    used.row(82, {49, 49});
    block.slots(0, 4).row(85, {16, 32});
    used.column(87,  { 57,  57,  57,  60,  60,  62,  64,  66,  68,  72,  78,  82,  84,  88,  90,  94,  94});
    used.column(88,  { 35,  35,  35,  38,  40,  44,  48,  50,  52,  53,  53,  54,  53,  50,  50,  50,  48});
    block.slots(0, 4).set(90, 16);
    used.column(96,  { 84,  84,  84,  84,  89,  95,  90,  90,  95, 100,  73,  75,  75,  80,  90, 110, 110});
    used.column(97,  { 80,  80,  80,  80,  82,  80,  70,  70,  74,  76,  70,  70,  70,  75,  80, 100, 105});
    used.column(98,  { 70,  70,  70,  70,  72,  80,  70,  70,  74,  70,  68,  66,  66,  65,  70,  70,  75});
    used.column(99,  { 32,  76,  76,  76,  76,  76,  76,  76,  76,  78,  82,  84,  84,  84,  88,  88,  90});

    // Words 117-139
    block.slots(2, 6).set(118, 1);
    block.slots(10, 16).set(138, 1);

    // Words 140-174
    block.slots(14, 15).row(173, {100, 64});
}

// clang-format on

}  // namespace

constinit const image capture = pack<defaults, tune_capture>;
constinit const image preview = pack<defaults, tune_preview>;
constinit const image preview_thirdparty = pack<defaults, tune_preview_thirdparty>;
constinit const image greaterthan2k = pack<defaults, tune_greaterthan2k>;
constinit const image hdrvivid = pack<defaults, tune_hdrvivid>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;
constinit const image dualvideo = pack<defaults, tune_dualvideo>;
constinit const image video_thirdparty = pack<defaults, tune_video_thirdparty>;

}  // namespace pq::block51
