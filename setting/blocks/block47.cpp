#include "block47.h"

#include "images.h"

namespace pq::block47 {
namespace {

constexpr void tune_video(canvas block) {
    curve_record::set_curves(block, curve_record::video_curve);
}

}  // namespace

constinit const image video = pack<defaults, tune_video>;

}  // namespace pq::block47
