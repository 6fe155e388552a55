#include "block54.h"

#include "block54_luts.h"
#include "images.h"

namespace pq::block54 {
namespace {

// Scenes differ only in slots 1, 2, 5 and 6.
template <const block54_lut& Slot1, const block54_lut& Slot2, const block54_lut& Slot5, const block54_lut& Slot6>
constexpr void tune_bank(canvas block) {
    block.row(0, {1, 1, 1});
    block.slot(0).copy(0, block54_lut_slot0);
    block.slot(1).copy(0, Slot1);
    block.slot(2).copy(0, Slot2);
    block.slot(3).copy(0, block54_lut_slot3);
    block.slot(4).copy(0, block54_lut_slot4);
    block.slot(5).copy(0, Slot5);
    block.slot(6).copy(0, Slot6);
    block.slot(7).copy(0, block54_lut_slot7);
    block.slot(8).copy(0, block54_lut_slot8);
    block.slot(9).copy(0, block54_lut_slot9);
}

}  // namespace

constinit const image module_node = pack<defaults, tune_bank<block54_lut_module_slot1, block54_lut_module_slot2,
                                                             block54_lut_module_slot5, block54_lut_module_slot6>>;
constinit const image m060_modes =
    pack<defaults, tune_bank<block54_lut_identity, block54_lut_identity, block54_lut_identity, block54_lut_identity>>;
constinit const image m090_capture = pack<defaults, tune_bank<T12, T13, T14, T15>>;
constinit const image m090_preview_thirdparty = pack<defaults, tune_bank<T16, T17, T18, T19>>;
constinit const image m090_hdrvivid = pack<defaults, tune_bank<T20, T21, T22, T23>>;
constinit const image m090_standardvideo = pack<defaults, tune_bank<T24, T25, T26, T27>>;
constinit const image m090_video_thirdparty = pack<defaults, tune_bank<T28, T29, T30, T31>>;

}  // namespace pq::block54
