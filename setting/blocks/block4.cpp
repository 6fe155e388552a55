#include "block4.h"

#include "images.h"

namespace pq::block4 {
namespace {

constexpr void tune_preview(canvas block) {
    block.set(0, 1);
}

constexpr void tune_video(canvas block) {
    block.set(0, 1);
    block.row(20, {200, 200});
}

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;
constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block4
