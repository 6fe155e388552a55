// The images of block 52. Apart from capture, all are built on preview, so a change there reaches the others too.
//
// The levels and words 39 to 46, 63 and 65 are calibrated, as are most values of words 1 to 12 and 50, and word 64 of
// the two thirdparty images. Most other values are nominal and not calibrated.
#include "block52.h"

#include <array>

#include "images.h"

namespace pq::block52 {
namespace {

// Words 39 to 46 of most slots.
constexpr std::array<i32, 8> rising{209, 216, 222, 226, 233, 240, 247, 256};

constexpr void tune_capture(canvas block) {
    block.slots(0, 15).set(30, 1);
}

// clang-format off

// Slots 0 to 17 of preview; video_thirdparty uses only these.
constexpr void tune_lower_slots(canvas block) {
    const canvas tuned = block.slots(0, 17);

    // Ten slots to a line.
    tuned.column(0,             {  50,  100,  150,  200,  300,  400,  500,  650,  800, 1000,
                                 1200, 1600, 2200, 2800, 3200, 3500, 4000, 5600});
    tuned.column(words(5, 12),  {  22,   22,   22,   22,   22,   22,   22,   22,   22,   22,
                                   22,   22,   22,   20,   20,   20,   18,   16});
    tuned.column(words(13, 20), { 128,  100,   96,   96,   96,   96,   96,   96,   96,   96,
                                   90,   90,   90,   90,   90,   90,   96,   90});
    tuned.column(words(21, 28), { 255,  255,  255,  200,  200,  200,  200,  200,  200,  200,
                                  200,  200,  200,  210,  200,  200,  200,  225});

    // slot             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    tuned.column( 1, {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256});
    tuned.column( 2, { 16,  16,  16,  18,  16,  16,  16,  24,  24,  24,  24,  24,  24,  32,  32,  32,  32,  32});
    tuned.column( 3, { 16,  16,  16,  18,  16,  16,  16,  24,  24,  24,  24,  24,  24,  32,  32,  32,  32,  32});
    tuned.column( 4, { 28,  28,  28,  32,  32,  32,  32,  32,  32,  28,  28,  28,  28,  24,  24,  24,  20,  16});
    tuned.column(30, {  6,   6,   6,   6,   6,   6,   6,   6,   6,   8,   8,   8,   8,   8,   8,   8,   8,   8});

    block.slots(0, 7) .set(words(39, 46), 255);
    block.slots(8, 17).row(39, rising);

    // slot             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    tuned.column(47, { 64,  64,  64,  64,  64,  64,  64,  64,  64,  80,  80,  80,  80,  80,  80,  80,  80,  80});
    tuned.column(49, {128, 128, 128, 128, 128, 112, 112, 112, 112, 112,  96,  96,  96,  96,  96,  96,  80,  80});
    tuned.column(50, {  1,   1,   1,   1,   1,   5,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1, 255, 255});
    tuned.column(51, {  8,   8,   8,   8,   8,  10,  10,  10,  10,  12,  12,  12,  12,  12,  12,  12,  12,  12});
    tuned.column(53, {180, 180, 180, 180, 180, 160, 160, 160, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140});
    tuned.column(57, {  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0});
    tuned.column(61, { 56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  56,  48,  48,  48,  48,  48});
    tuned.column(62, { 64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  56,  56,  56,  56,  48,  48,  48,  48});
    tuned.column(63, {200, 200, 200, 150, 240, 250, 260, 280, 320, 320, 360, 450, 500, 600, 700, 700, 800, 800});
    tuned.column(67, { 16,  16,  16,  16,  16,  20,  20,  20,  20,  20,  20,  24,  24,  24,  24,  24,  24,  24});
    tuned.column(69, { -2,  -2,  -2,  -2,  -2,  -1,  -2,  -2,  -2,  -2,  -5,  -4,  -3,  -2,  -4,  -4,  -4,  -4});
    tuned.column(71, { 16,  16,  16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  32,  32,  32,  32,  32,  32});
    tuned.column(72, { 16,  16,  16,  16,  16,  24,  24,  24,  24,  24,  24,  24,  32,  32,  32,  32,  32,  32});
    block.slots(10, 15).set(56, 2200);
    block.slots(6, 17) .set(65, -9000);
    block.slots(14, 17).set(66, 0);
    block.slots(12, 17).set(75, 8192);
}

// Slots 18 to 31 of preview.
constexpr void tune_upper_slots(canvas block) {
    const canvas tuned = block.slots(18, 19);
    // slot                         18      19
    tuned.column(0,             { 6400,   8000});
    tuned.column(2,             {   32,     16});
    tuned.column(3,             {   32,     16});
    tuned.column(words(5, 12),  {   16,     14});
    tuned.column(words(13, 20), {   95,     96});
    tuned.column(words(21, 28), {  225,    210});
    tuned.column(50,            {  255,    255});
    tuned.column(63,            {  850,    500});
    tuned.column(64,            { 4800,   4800});
    tuned.column(65,            {-9000, 170000});
    tuned.column(66,            {    0, 170000});
    tuned.column(75,            { 8192,   8192});

    block.slot(18)     .row(39, rising);
    block.slot(19)     .row(39, {191, 201, 208, 214, 223, 233, 243, 251});
    block.slots(20, 31).row(39, rising);
    block.slots(20, 31).set(50, 255);
}

// clang-format on

constexpr void tune_preview(canvas block) {
    block.set(0, level_slots);
    tune_lower_slots(block);
    tune_upper_slots(block);
}

constexpr void tune_preview_thirdparty(canvas block) {
    tune_preview(block);
    block.slots(13, 15).set(words(5, 12), 24);

    block.slots(2, 4).row(39, {180, 185, 190, 200, 210, 225, 240, 256});
    block.slot(5).row(39, rising);
    block.slot(6).row(39, {209, 216, 222, 226, 233, 240, 247, 252});
    block.slot(7).row(39, {195, 204, 211, 217, 225, 235, 244, 255});

    block.slot(9).set(51, 10);
    block.slots(10, 19).set(51, 16);
    block.slots(8, 9).set(56, 1800);
    block.slots(10, 15).set(56, 2400);
    block.slots(6, 15).column(64, {450, 550, 600, 700, 1000, 50, 50, 50, 50, 50});
    block.slots(5, 12).set(69, -2);
    block.slot(13).set(69, -4);
    block.slots(9, 13).set(70, 2);
    block.slots(14, 19).set(70, 4);
    block.slots(10, 11).set(75, 8192);
}

constexpr void tune_hdrvivid(canvas block) {
    tune_preview(block);
    block.slots(14, 18).column(4, {36, 36, 28, 28, 32});
    block.slots(13, 15).set(words(5, 12), 24);
    block.slot(11).set(69, -5);
    block.slot(15).set(70, 4);
}

constexpr void tune_standardvideo(canvas block) {
    tune_hdrvivid(block);
    block.slot(17).set({2, 3}, 16);
    block.slots(14, 16).column(4, {20, 18, 10});
    block.slot(17).set(words(5, 12), 20);
}

constexpr void tune_video_thirdparty(canvas block) {
    block.set(0, 18);
    tune_lower_slots(block);
    block.slots(0, 17).column(4, {30, 30, 30, 32, 32, 32, 28, 26, 24, 20, 16, 16, 28, 28, 24, 20, 16, 10});
    block.slots(0, 6).set(words(5, 12), 24);
    block.slots(13, 17).column(words(5, 12), {22, 22, 22, 22, 20});
    block.slots(1, 15).column(words(13, 20), {96, 100, 96, 96, 100, 100, 96, 96, 90, 90, 90, 90, 90, 96, 96});
    block.slot(8).set(30, 8);

    block.slot(5).set(50, 1);
    block.slots(11, 17).column(50, {2, 2, 2, 4, 4, 4, 4});
    block.slots(1, 17).set(56, 2200);
    block.slots(10, 11).set(57, 1);
    block.slots(9, 13).set(62, 48);
    block.slots(2, 17).set(64, 50);
    block.slots(5, 10).set(69, -2);
    block.slots(11, 13).set(69, -4);
    block.slot(15).set(70, 4);
    block.slots(5, 8).column(75, {6000, 8192, 8192, 8192});
    block.slots(12, 17).set(75, 4096);
}

}  // namespace

constinit const image capture = pack<defaults, tune_capture>;
constinit const image preview = pack<defaults, tune_preview>;
constinit const image preview_thirdparty = pack<defaults, tune_preview_thirdparty>;
constinit const image hdrvivid = pack<defaults, tune_hdrvivid>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;
constinit const image video_thirdparty = pack<defaults, tune_video_thirdparty>;

}  // namespace pq::block52
