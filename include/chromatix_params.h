// The tuning record that the library hands out.
//
// The record is plain little-endian data, divided into 71 parameter blocks. The library never interprets it; what a
// field means is the consumer's business. A scene decides whole blocks, and the scenes change these (the number says
// nothing about the place):
//
//     block   first byte     block   first byte     block   first byte     block   first byte
//        13            0        26      497,624        29      614,872        38    3,031,656
//        23       83,824        27      512,992        54      656,696        40    3,078,892
//         4      112,812        47      547,592        19    1,525,116        16    3,104,912
//        37      112,928        30      551,812        43    1,551,900        15    3,104,952
//        65      124,448        31      560,252         6    2,563,288        52    3,104,992
//        51      202,280        46      564,472        62    2,983,064        44    3,114,884
//        14      224,820        28      571,168         0    3,005,672        67    3,205,108
//        57      449,408
//
// "First byte" is the first one whose layout the library knows. The other 42 blocks lie between these.
#pragma once

#include <cstddef>
#include <type_traits>

inline constexpr std::size_t chromatix_params_size = 3'744'760;
inline constexpr int param_block_count = 71;

struct chromatix_params {
    unsigned char bytes[chromatix_params_size];
};
static_assert(sizeof(chromatix_params) == chromatix_params_size);
static_assert(alignof(chromatix_params) == 1, "a record may lie at any address");
static_assert(std::is_trivial_v<chromatix_params>);

// Parameter block 6, the auto-white-balance block, which getAlgoPqSetting hands out under "awbAlgo".
inline constexpr int awb_block_number = 6;
inline constexpr std::size_t awb_block_offset = 2'563'288;
inline constexpr std::size_t awb_block_size = 419'776;
static_assert(awb_block_offset + awb_block_size <= chromatix_params_size);
