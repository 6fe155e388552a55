#include "block15.h"

#include "images.h"

namespace pq::block15 {
namespace {

constexpr void tune_thirdparty(canvas block) {
    // clang-format off
    block.grid(matrix_record::matrix, {
        {1254, -230,    0},
        { -42, 1066,    0},
        { -20,  -80, 1124},
    });
    // clang-format on
}

constexpr void tune_hdrvivid(canvas block) {
    // clang-format off
    block.grid(matrix_record::matrix, {
        { 771,  203,   47},
        {  46,  964,   13},
        {  -1,   17, 1007},
    });
    // clang-format on
}

constexpr void tune_hdrvivid_stagger2exp(canvas block) {
    // clang-format off
    block.grid(matrix_record::matrix, {
        {642, 337,  43},
        { 71, 942,  12},
        { 17,  90, 917},
    });
    // clang-format on
}

constexpr void tune_standardvideo(canvas block) {
    matrix_record::paint_standardvideo_matrix(block);
}

}  // namespace

constinit const image thirdparty = pack<defaults, tune_thirdparty>;
constinit const image hdrvivid = pack<defaults, tune_hdrvivid>;
constinit const image hdrvivid_stagger2exp = pack<defaults, tune_hdrvivid_stagger2exp>;
constinit const image standardvideo = pack<defaults, tune_standardvideo>;

}  // namespace pq::block15
