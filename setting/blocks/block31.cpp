#include "block31.h"

#include "images.h"

namespace pq::block31 {
namespace {

constexpr void tune_off(canvas block) {
    block.set(curve_record::flag_word, 0);
}

}  // namespace

constinit const image off = pack<defaults, tune_off>;

}  // namespace pq::block31
