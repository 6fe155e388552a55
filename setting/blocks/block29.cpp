#include "block29.h"

#include "images.h"

namespace pq::block29 {
namespace {

constexpr void tune_preview(canvas block) {
    block.slots(3, 8).set<float>(words(0, 7), 0);
}

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;

}  // namespace pq::block29
