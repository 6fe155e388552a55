#include "block23.h"

#include "images.h"

namespace pq::block23 {
namespace {

// clang-format off
constexpr void tune_preview(canvas block) {
    block.slots(0, 2).set(2, 40);
    block.slot(2).set({3, 4}, 120);
    block.slots(3, 7).row(0,  {120, 0, 45, 80, 80, 50, 17});
    block.slot(8).row(0,      {188, 0, 42, 75, 75, 45});
    block.slots(9, 11).row(0, {188, 0, 32, 65, 65, 35});
    block.slots(3, 11).row(7, {40, 125, 62, 2, 62, 1, 2});
    block.slots(8, 11).set(16, 12);
    block.slot(11).set(17, 12);
    block.slot(7).set(24, 1);
    block.slots(2, 7).row(25, {0, 0});
    block.slots(2, 10).set({29, 31}, 2);
}

// The cells that repeat the default are nominal and not calibrated.
constexpr void tune_video(canvas block) {
    block.slots(1, 12).rows(0, {
      //   0    1   2   3   4   5   6   7    8   9  10  11  12
        { 80, 160, 20, 35, 35, 50, 20, 24, 128, 10,  1, 10,  0},  // 1
        { 80, 160, 15, 35, 35, 50, 20, 24, 128, 15,  1, 15,  0},  // 2
        { 80, 160, 15, 30, 30, 45, 20, 24, 128, 20,  1, 20,  0},  // 3
        { 80, 160, 10, 30, 30, 40, 20, 24, 128, 25,  1, 25,  0},  // 4
        { 80, 160, 10, 25, 25, 35, 20, 24, 128, 30,  1, 30,  1},  // 5
        { 80, 160,  5, 25, 25, 30, 20, 24, 128, 35,  2, 35,  1},  // 6
        { 80, 160,  5, 15, 15, 25, 20, 24, 128, 40,  2, 40,  1},  // 7
        { 80, 160,  4, 15, 15, 20, 20, 24, 128, 45,  2, 45,  1},  // 8
        { 90, 180,  3, 10, 10, 15, 25, 32,  64, 50,  2, 50,  1},  // 9
        {100, 200,  1,  5,  5, 10, 30, 32,  64, 55,  2, 55,  1},  // 10
        {120, 220,  0,  3,  3,  5, 30, 40,  64, 60,  2, 60,  1},  // 11
        {120, 220,  0,  3,  3,  5, 30, 40,  64, 60,  2, 60,  1},  // 12
    });
    block.slots(10, 12).set({14, 15}, 2);
    block.slots(10, 12).set({17, 18}, 63);
    block.slots(3, 7).set(24, 1);
    block.slots(4, 7).row(25, {0, 0});
    block.slots(8, 11).set(25, 1);
}
// clang-format on

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;
constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block23
