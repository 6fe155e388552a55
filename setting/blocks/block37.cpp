#include "block37.h"

#include "images.h"

namespace pq::block37 {
namespace {

constexpr void tune_stagger2exp(canvas block) {
    // clang-format off
    block.slots().rows(3, {
        {16, 48, 5, 32, 30},  // 0
        {16, 48, 5, 22, 40},  // 1
        {16, 48, 5, 45, 30},  // 2
        {16, 48, 5, 50, 25},  // 3
        {16, 48, 5, 40, 30},  // 4
        {16, 48, 5, 20, 40},  // 5
        { 8, 52, 5, 30, 40},  // 6
        { 8, 56, 5, 38, 32},  // 7
        { 8, 56, 5, 24, 32},  // 8
        { 8, 56, 5, 32, 32},  // 9
        { 8, 58, 5, 22, 40},  // 10
        { 5, 60, 5, 20, 40},  // 11
        { 4, 60, 5, 20, 40},  // 12
        { 2, 60, 5, 20, 40},  // 13
        { 2, 60, 5, 20, 40},  // 14
        { 2, 62, 5, 20, 40},  // 15
    });
    // clang-format on
}

}  // namespace

constinit const image stagger2exp = pack<defaults, tune_stagger2exp>;

}  // namespace pq::block37
