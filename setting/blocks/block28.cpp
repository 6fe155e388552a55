#include "block28.h"

#include "images.h"

namespace pq::block28 {
namespace {

constexpr void tune_preview(canvas block) {
    block.slots(4, 8).set<float>(words(0, 7), 0);
}

}  // namespace

constinit const image preview = pack<defaults, tune_preview>;

}  // namespace pq::block28
