#include "block40.h"

#include "images.h"

namespace pq::block40 {
namespace {

// clang-format off
constexpr std::array<i32, 32> preview_table = {
    1000, 1000, 1000, 1000, 1000,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
};
// clang-format on

constexpr std::array<i32, 32> zero_table = {};

constexpr void tune_preview(canvas block) {
    block.copy(table, preview_table);
}

constexpr void tune_video(canvas block) {
    block.set(flag, 0);
    block.copy(table, zero_table);
    block.row(triple, {5000, 2800, 1400});
}

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;
constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block40
