#include "block46.h"

#include "images.h"

namespace pq::block46 {
namespace {

constexpr void tune_off(canvas block) {
    block.set(curve_record::flag_word, 0);
}

constexpr void tune_thirdparty(canvas block) {
    tune_off(block);
    curve_record::set_curves(block, curve_record::concave_curve);
}

constexpr void tune_standardvideo(canvas block) {
    tune_off(block);
    curve_record::set_curves(block, curve_record::video_curve);
}

}  // namespace

constinit const image off = pack<defaults, tune_off>;
constinit const image thirdparty = pack<defaults, tune_thirdparty>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;

}  // namespace pq::block46
