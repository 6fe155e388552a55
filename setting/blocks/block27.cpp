#include "block27.h"

#include "images.h"

namespace pq::block27 {
namespace {

// Brings slots 1 and 7 into line with the others.
constexpr void tune_m090_preview(canvas block) {
    block.slots().row(second_curve, near_identity);
}

}  // namespace

constinit const image m090_preview = pack<defaults, tune_m090_preview>;

}  // namespace pq::block27
