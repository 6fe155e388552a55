#include "block16.h"

#include "images.h"

namespace pq::block16 {
namespace {

constexpr void tune_off(canvas block) {
    block.set(matrix_record::flag, 0);
}

constexpr void tune_standardvideo(canvas block) {
    tune_off(block);
    matrix_record::paint_standardvideo_matrix(block);
}

}  // namespace

constinit const image off = pack<defaults, tune_off>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;

}  // namespace pq::block16
