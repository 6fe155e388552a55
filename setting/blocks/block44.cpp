#include "block44.h"

#include "images.h"

namespace pq::block44 {
namespace {

constexpr void tune_preview(canvas block) {
    block.set(8, 3750);
    block.set(12, 200);
    block.set(15, 1);
}

constexpr void tune_video(canvas block) {
    block.set<float>(0, 0.003);
    block.set<float>(6, 8);
    block.row(8, {6400, 6400});
    block.row(12, {-30, -20});
    block.set(15, 1);
}

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;
constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block44
