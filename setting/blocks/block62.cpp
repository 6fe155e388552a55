// The images of block 62. A statement on a curve gives only its first six entries; the others stay at 64.
//
// The levels, the curves, words 24, 74 to 77, 102, 150 to 155 and 162 and most falloffs and steps are calibrated, as
// are words 18, 20, 21, 37, 38, 89, 90 and 96 of preview and words 11 and 12 of video. Most other values are nominal
// and not calibrated.
#include "block62.h"

#include "images.h"

namespace pq::block62 {
namespace {

// clang-format off

// What all four images hold.
constexpr void tune_common(canvas block) {
    // A: arrays and 16-bit fields.
    block.slots(5, 6)  .row<u8>(13, {64, 48, 48, 48, 32, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0});
    // Slot 10 gets a shorter falloff than the default: it drops from 64 to 48 at the fifth entry
    // and reaches 0 at the fourteenth, where the default is still 2. The list keeps the rule of
    // the layout that a falloff never rises.
    block.slot(10)     .row<u8>(13, {72, 72, 68, 64, 48, 48, 32, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0});
    // The default pair is {16, 24} in slots 0 to 15 and {0, 0} from slot 16 on, so slot 2 is an
    // exception among the lower slots in all four images.
    block.slot(2)      .row<u16>(24, {0, 0});
    // The defaults use these steps from slot 7 on. Slots 4 to 6 join them here, so in every image
    // the slots from 4 up hold the same steps in A, and line for line the same holds in B.
    block.slots(4, 6)  .row(45, falling);
    // Words 72 to 77 are three groups of four u16, two words to a group. Naming words 74 and 76
    // replaces the second and third groups, and the first keeps its default {100, 200, 4, 4}.
    block.slot(1)      .row<u16>({74, 76}, {100, 500, 10, 31});

    // B: arrays and 16-bit fields.
    block.slots(5, 6)  .row<u8>(91, {64, 64, 48, 48, 32, 32, 16, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0});
    block.slots(4, 6)  .row(123, falling);
    // Unlike in A, all three groups are replaced here, since word 150 opens the first one.
    block.slot(1)      .row<u16>({150, 152, 154}, {100, 500, 10, 31});

    // One value goes to each picked slot, in order: slot 0 gets 20, slot 1 gets 50, slot 2 gets
    // 30, and slots 5, 6 and 10 get 0. Slots 3, 4 and 7 to 9 keep the default 30, and slots 11 and
    // up keep 20.
    block.pick({0, 1, 2, 5, 6, 10}).column(162, {20, 50, 30, 0, 0, 0});
}

// Works on top of the defaults, so a word that is not written here or in tune_common keeps its
// default. The third-party preview calls this function first and then overwrites parts of the
// result, so a change here reaches that image too unless it is overwritten there.
constexpr void tune_preview(canvas block) {
    tune_common(block);
    // The range includes both ends, so each column below lists 17 values. Slots 17 and up are left
    // alone; slots 19 to 31 were filled from slot 18 by the defaults, and a later change to slot
    // 18 would have to be made in them as well.
    const canvas tuned = block.slots(0, 16);

    // A: single values.
    // slot             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    tuned.column(10, { 10,  10,  10,  10,  10,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4});
    tuned.column(11, {  8,   8,   8,   8,   8,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  18});
    tuned.column(12, { 16,  16,  16,  16,  16,  24,  24,  24,  24,  32,  32,  32,  32,  32, 256, 256, 256});
    // The 0 in slot 5 is the only one in this column; the third-party preview sets it back to 1.
    tuned.column(20, {  1,   1,   1,   1,   1,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1});
    tuned.column(21, { 60,  60,  60,  60,  60,  30,  28,  25,  25,  20,  20,  10,  10,  10,  10,   8,   8});
    tuned.column(23, { 28,  28,  28,  28,  28,  24,  24,  24,  24,  18,  18,  18,  18,  18,  18,  18,  16});
    tuned.column(31, { 24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});
    tuned.column(32, { 32,  32,  32,  32,  32,  32,  32,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40});
    tuned.column(33, { 64,  64,  64,  64,  64,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80});
    tuned.column(35, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 160, 160, 160, 160, 160, 160, 160});
    tuned.column(37, { 10,  10,  12,  12,  12,   3,   4,   5,   6,   7,   8,  16,  16,  16,  16,  12,  12});
    // Equal to word 37 except in slot 15, which holds 31 here and 12 there.
    tuned.column(38, { 10,  10,  12,  12,  12,   3,   4,   5,   6,   7,   8,  16,  16,  16,  16,  31,  12});
    tuned.column(40, { 16,  16,  16,  16,  16,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12});
    tuned.column(42, {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 320});
    tuned.column(62, {  4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   6,   6,   6});
    tuned.column(64, {128, 128, 128, 128, 128, 128, 128, 128, 192, 192, 192, 192, 192, 192, 192, 192, 192});
    tuned.column(67, { 16,  16,  16,  16,  16,  24,  24,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40});
    tuned.column(68, { 32,  32,  32,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});
    // Fills words 70 and 71 of each slot. The default for word 71 is 1024 in slots 0 to 4 and 1152
    // above, so word 71 is now 1152 in all slots.
    block.slots(0, 4).row(70, {256, 1152});
    // Slots 5 and 6 keep the default 640 and slot 16 keeps 1024, so word 70 runs 256, 640, 768,
    // 1024 from the lowest slot to the highest.
    block.slots(7, 15).set(70, 768);

    // A: arrays and 16-bit fields.
    block.slots(0, 4)  .row<u16>(1, {200, 180, 160, 150, 120, 96});
    block.slots(0, 4)  .row<u8>(13, {64, 48, 24, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0});
    block.slot(11)     .row<u8>(13, {64, 64, 56, 56, 48, 48, 32, 32, 16, 16,  8,  8,  4,  2,  1,  0,  0});
    // A falloff of zeros only still meets the rule that the values never rise. The third-party
    // preview keeps this row.
    block.slot(14)     .row<u8>(13, { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0});
    block.slot(15)     .row<u8>(13, {64, 64, 64, 64, 64, 48, 32, 16,  8,  4,  1,  0,  0,  0,  0,  0,  0});
    // Written as u16, so that only the 16-bit field is addressed and not the whole word. Slots 8
    // and up keep the default 10.
    block.slots(0, 7)  .column<u16>(18, {12, 12, 12, 12, 12, 0, 8, 10});
    block.slot(15)     .row<u16>(24, {0, 0});
    block.slots(0, 3)  .row(45, {8, 8, 8, 7, 7, 6, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2});

    // B: single values.
    // slot              0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
    tuned.column( 89, {  6,   6,   6,   6,   6,  16,  16,  16,  16,  16,  16,  16,  16,  12,   0,   8,  18});
    // Equal to word 89 except in slot 15, which holds 32 here and 8 there.
    tuned.column( 90, {  6,   6,   6,   6,   6,  16,  16,  16,  16,  16,  16,  16,  16,  12,   0,  32,  18});
    tuned.column( 98, {  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1});
    tuned.column(101, { 18,  18,  18,  18,  18,  18,  18,  18,  16,  16,  16,  16,  16,  16,  16,  16,  16});
    tuned.column(109, { 16,  16,  16,  16,  24,  28,  28,  28,  28,  28,  28,  32,  32,  32,  32,  32,  32});
    tuned.column(111, { 96,  96,  96,  96,  96,  96,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80});
    tuned.column(113, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 160, 160, 160, 160, 160, 160, 160});
    tuned.column(115, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   8,   8,  12});
    tuned.column(116, {  2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   8,   8,  12});
    tuned.column(120, {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 320});
    tuned.column(140, {  4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   6,   6,   6});
    tuned.column(142, {256, 256, 256, 256, 256, 256, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192, 192});
    tuned.column(145, { 32,  32,  32,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24});
    tuned.column(146, { 16,  16,  16,  16,  16,  16,  16,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40});

    // B: arrays and 16-bit fields.
    block.slots(3, 4)  .row<u16>(79, {64, 64, 96, 96, 96, 96});
    block.slots(0, 1)  .row<u8>(91, {64, 48, 36, 32, 24, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slot(14)     .row<u8>(91, { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0});
    // This falloff ends at 1 and not at 0, as it uses all seventeen entries.
    block.slot(15)     .row<u8>(91, {96, 80, 72, 72, 72, 72, 72, 64, 48, 40, 32, 24, 16,  8,  4,  2,  1});
    // Slot 5 gets 14 and slot 15 gets 16; their defaults are 4 and 8.
    block.pick({5, 15}).column<u16>(96, {14, 16});
    block.slots(0, 3)  .row(123, {6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2});

    // Words 159 and 160 lie outside both sub-records. Their default is 32, which slots 3 and up
    // keep.
    block.slots(0, 2).set({159, 160}, 48);
}

// Holds only the differences from the preview image. The call to tune_preview has to stay first,
// because many statements below write words that it also writes; in the other order the preview
// values would win.
constexpr void tune_preview_thirdparty(canvas block) {
    tune_preview(block);
    // Inside a slot, word 0 is the level. On the whole block, word 0 is the count of slots in use.
    block.slot(14).set(0, 4000);

    // A: single values.
    block.slot(14).set(10, 10);
    // The range reaches slot 17, which the preview leaves at its defaults. Slot 14 becomes 0, and
    // slot 17 goes from 18 to 16.
    block.slots(14, 17).column(11, {0, 16, 16, 16});
    block.slots(14, 17).column(12, {0, 32, 64, 256});
    block.slot(5).set(20, 1);
    block.slots(16, 17).set(23, 18);
    // Removes the difference between the two words in slot 15, where the preview has 12 and 31.
    block.slot(15).set({37, 38}, 16);
    block.slots(11, 17).set(68, 40);

    // A: arrays and 16-bit fields.
    block.slots(12, 13).row<u8>(13, {64, 64, 56, 56, 48, 48, 32, 32, 16, 16,  8,  8,  4,  2,  1,  0,  0});
    block.slots(5, 6)  .set<u16>(18, 12);
    block.pick({10, 12, 13}).row<u16>(24, {0, 0});
    // Eight bytes fill words 25 and 26, the first of three groups. The groups in words 27 to 30
    // keep their defaults.
    block.slots(16, 17).row<u8>(25, {238, 15, 128, 0, 128, 2, 4, 3});

    // B: single values.
    block.slot(0).set(88, 2);
    block.slot(15).set(90, 18);
    block.slots(0, 4).set(101, 24);
    block.slots(7, 10).set({115, 116}, 10);
    // Together with the line above, words 115 and 116 read 2 in slots 0 to 6, 10 in slots 7 to 10
    // and 16 in slots 11 to 16. Slot 17 keeps the default 12.
    block.slots(11, 16).set({115, 116}, 16);

    // B: arrays and 16-bit fields.
    block.slot(2)      .row<u8>(91, {64, 48, 36, 32, 24, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slot(10)     .row<u8>(91, {64, 64, 48, 48, 32, 32, 16, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0});
    // Slot 15 returns to its default of 8, but slot 5 gets 2 and not its default of 4.
    block.pick({5, 15}).column<u16>(96, {2, 8});
    block.slot(6)      .row<u16>(102, {0, 0});
}

// Slots 0 to 12, in which the two video images agree.
constexpr void tune_lower_video_slots(canvas block) {
    // tune_common writes no slot above 10, so this function as a whole stays within slots 0 to 12
    // and leaves the upper ones to its callers.
    tune_common(block);
    const canvas tuned = block.slots(0, 12);

    // A: single values.
    // slot              0     1     2     3     4     5     6     7     8     9    10    11    12
    tuned.column(10, {   1,    1,    4,    4,    4,    4,    4,    4,    4,    4,    4,    4,    4});
    tuned.column(11, {  48,   18,   12,   20,   20,   24,   24,   24,   24,   16,   16,   16,   16});
    tuned.column(12, {  16,   36,   36,   40,   40,   48,   48,   48,   48,   16,   16,   16,   16});
    tuned.column(20, {   1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1});
    tuned.column(21, {   0,    0,    0,    0,    0,    4,    4,    4,    4,    4,    8,    8,    8});
    tuned.column(23, {  24,   24,   24,   20,   20,   20,   20,   20,   20,   18,   18,   18,   18});
    tuned.column(31, {  20,   20,   20,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24});
    tuned.column(32, {  32,   32,   32,   32,   32,   32,   32,   40,   40,   40,   40,   40,   40});
    tuned.column(33, {  64,   64,   64,   64,   80,   80,   80,   80,   80,   80,   80,   80,   80});
    tuned.column(35, { 128,  128,  128,  128,  160,  160,  160,  160,  160,  160,  160,  160,  160});
    tuned.column(37, {   2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    8,   12,   12});
    tuned.column(38, {   2,    2,    2,    2,    2,    2,    2,    2,    2,    2,    8,   12,   12});
    tuned.column(40, {  12,   12,   12,   12,   12,   12,   12,   12,   12,   12,   12,   12,   12});
    tuned.column(42, { 256,  256,  256,  256,  256,  256,  256,  256,  256,  256,  256,  320,  320});
    tuned.column(62, {   4,    4,    4,    4,    4,    4,    4,    4,    4,    6,    6,    6,    6});
    tuned.column(64, { 128,  128,  128,  128,  128,  128,  128,  128,  192,  192,  192,  192,  192});
    tuned.column(67, {  16,   16,   16,   16,   24,   24,   24,   24,   24,   24,   24,   24,   24});
    tuned.column(68, {  24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24});
    // Words 70 and 71 vary slot by slot here, so they are given as columns and not as one row for
    // a range. Slot 7, for example, holds 1920 and 896.
    tuned.column(70, { 256,  256,  256,  256,  512,  512,  640, 1920, 1920, 1024, 1024, 1024, 1024});
    tuned.column(71, {1024, 1024, 1152, 1152, 1152, 2176, 2176,  896, 1152, 1152, 1152, 1152, 1152});

    // A: arrays and 16-bit fields.
    block.slot(2)      .row<u16>(1, {16, 32, 48, 64, 64, 64});
    // Slots 3, 5 and 7 rise by 2 from their defaults 4, 6 and 8; slots 4 and 6 are written with
    // the values they already have.
    block.slots(3, 7)  .column<u16>(18, {6, 6, 8, 8, 10});
    block.slot(0)      .row(45, {4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2});
    // With tune_common and the defaults, this leaves slot 0 as the only slot with steps of its
    // own.
    block.slots(1, 3)  .row(45, falling);

    // B: single values.
    // slot               0     1     2     3     4     5     6     7     8     9    10    11    12
    tuned.column( 89, {   8,    8,    8,    8,    8,    8,    8,    8,    8,    8,    8,   12,   12});
    tuned.column( 90, {   2,    2,    2,    2,    8,   12,   12,   12,   12,   12,   12,   12,   12});
    tuned.column( 98, {   1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1});
    tuned.column(101, {  20,   20,   20,   18,   18,   18,   18,   18,   16,   16,   16,   16,   16});
    tuned.column(109, {  16,   16,   16,   16,   24,   24,   24,   24,   24,   24,   24,   24,   24});
    tuned.column(111, {  64,   80,   80,   80,   80,   80,   80,   80,   80,   80,   80,   80,   80});
    tuned.column(113, { 128,  128,  128,  128,  160,  160,  160,  160,  160,  160,  160,  160,  160});
    tuned.column(140, {   4,    4,    4,    4,    4,    4,    4,    4,    6,    6,    6,    6,    6});
    tuned.column(142, { 128,  128,  128,  128,  160,  160,  192,  192,  192,  192,  192,  192,  192});
    tuned.column(145, {  24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24});
    tuned.column(146, {  16,   16,   16,   16,   16,   16,   16,   16,   16,   24,   24,   24,   24});

    // B: arrays and 16-bit fields.
    block.slot(2)      .row<u8>(91, {48, 48, 48, 32, 32, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0,  0,  0});
    block.slot(10)     .row<u8>(91, {64, 64, 48, 48, 32, 32, 16, 16,  8,  4,  2,  1,  0,  0,  0,  0,  0});
    block.slot(5)      .set<u16>(96, 2);
    block.slot(0)      .row(123, {4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2});
    block.slots(1, 3)  .row(123, falling);

    // Slot 0 keeps the default 32 here, whereas the preview raises it to 48 as well.
    block.slots(1, 2).set({159, 160}, 48);
}

// Adds slots 13 to 16 to the shared lower slots. Words set below slot 13 but not listed here, such
// as 21, 35 or 142, keep their defaults in the upper slots; the third-party video image sets those
// three itself.
constexpr void tune_video(canvas block) {
    tune_lower_video_slots(block);
    const canvas tuned = block.slots(13, 16);

    // A: single values.
    // slot            13   14   15   16
    tuned.column(11, { 16,  16,  14,  18});
    tuned.column(12, { 24,  48,  64, 256});
    tuned.column(23, { 18,  18,  16,  16});
    tuned.column(42, {384, 384, 384, 320});
    tuned.column(67, { 32,  32,  32,  40});

    // A: arrays and 16-bit fields.
    block.slot(14)     .row<u8>(13, {64, 64, 64, 64, 64, 48, 32, 16,  8,  4,  1,  0,  0,  0,  0,  0,  0});
    block.slot(15)     .row<u8>(13, {64, 64, 64, 64, 48, 32, 16,  8,  4,  2,  0,  0,  0,  0,  0,  0,  0});
    // The default pair is {0, 0} from slot 16 on; this extends it down to slot 15.
    block.slot(15)     .row<u16>(24, {0, 0});

    // B: single values.
    // slot             13   14   15   16
    tuned.column( 89, { 12,  16,  18,  18});
    tuned.column( 90, { 12,  16,  18,  18});
    tuned.column(109, { 28,  28,  28,  32});
    tuned.column(115, {  2,   8,   8,  12});
    tuned.column(116, {  2,   8,   8,  12});
    tuned.column(120, {256, 256, 256, 320});
    tuned.column(146, { 32,  32,  32,  40});

    // B: arrays and 16-bit fields.
    block.slot(15)     .row<u8>(91, {96, 80, 72, 72, 72, 72, 72, 64, 48, 40, 32, 24, 16,  8,  4,  2,  1});
    block.slot(14)     .set<u16>(96, 12);
}

constexpr void tune_video_thirdparty(canvas block) {
    // Word 0 of the block is the count, as the slots begin at word 1. With 17 in use the last one
    // is slot 16, which is also where the columns below end.
    block.set(0, 17);
    // Changes the level of slot 15. The call below writes neither the count nor a level, so both
    // values stay as set here.
    block.slot(15).set(0, 4500);
    tune_lower_video_slots(block);
    const canvas tuned = block.slots(13, 16);

    // A: single values.
    // slot            13   14   15   16
    tuned.column(11, { 14,  14,  14,  14});
    tuned.column(12, { 24,  48,  64,  64});
    tuned.column(21, {  8,  10,  10,  10});
    tuned.column(23, { 18,  18,  18,  18});
    tuned.column(31, { 24,  24,  24,  28});
    tuned.column(35, {160, 192, 192, 192});
    tuned.column(37, { 12,  16,  16,  16});
    tuned.column(38, { 12,  16,  16,  16});
    tuned.column(42, {384, 384, 384, 384});
    tuned.column(64, {192, 192, 192, 224});
    tuned.column(67, { 32,  32,  32,  32});
    tuned.column(68, { 32,  32,  32,  32});

    // A: arrays and 16-bit fields.
    block.slots(14, 16).row<u8>(13, {64, 64, 64, 64, 64, 48, 32, 16,  8,  4,  1,  0,  0,  0,  0,  0,  0});
    // Undoes the default {0, 0} of slot 16. Of the 17 slots in use, only slot 2 then holds {0, 0},
    // from tune_common.
    block.slot(16)     .row<u16>(24, {16, 24});

    // B: single values.
    // slot             13   14   15   16
    tuned.column( 89, { 12,  16,  18,  18});
    tuned.column( 90, { 12,  16,  18,  18});
    tuned.column(109, { 24,  24,  24,  28});
    tuned.column(111, { 80,  96,  96,  96});
    tuned.column(115, {  2,   8,   8,   8});
    tuned.column(116, {  2,   8,   8,   8});
    tuned.column(120, {320, 384, 384, 384});
    tuned.column(140, {  6,   6,   6,   8});
    tuned.column(142, {192, 224, 256, 256});
    tuned.column(146, { 32,  32,  32,  32});

    // B: arrays and 16-bit fields.
    block.slot(16)     .row<u8>(91, {64, 64, 64, 64, 64, 48, 32, 16,  8,  4,  1,  0,  0,  0,  0,  0,  0});
}

// clang-format on

}  // namespace

// The four images share one set of defaults and differ only in the function that is applied, so a
// change to the defaults shows in each image wherever its function does not write. constinit makes
// the build fail if an image cannot be computed at compile time.
constinit const image preview = pack<defaults, tune_preview>;
constinit const image preview_thirdparty = pack<defaults, tune_preview_thirdparty>;
constinit const image video = pack<defaults, tune_video>;
constinit const image video_thirdparty = pack<defaults, tune_video_thirdparty>;

}  // namespace pq::block62
