#include "block67.h"

#include "images.h"

namespace pq::block67 {
namespace {

constexpr void tune_hdrvivid(canvas block) {
    block.row(0, {34, 87, 8, 494, 466, 64, 64, 453, 507});
}

constexpr void tune_standardvideo(canvas block) {
    block.row(0, {27, 92, 9, 497, 463, 64, 64, 454, 506});
}

}  // namespace

constinit const image hdrvivid = pack<defaults, tune_hdrvivid>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;

}  // namespace pq::block67
