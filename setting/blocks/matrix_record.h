// The record of blocks 15 and 16.
//
//     word  0     a flag
//           1-9   a 3 x 3 matrix by rows, in which 1024 stands for 1
#pragma once

#include "pack.h"

namespace pq::matrix_record {

inline constexpr int size = 40;
inline constexpr int flag = 0;
inline constexpr int matrix = 1;

constexpr void paint_default(canvas block) {
    block.set(flag, 1);
    // clang-format off
    block.grid(matrix, {
        {1024,    0,    0},
        {   0, 1024,    0},
        {   0,    0, 1024},
    });
    // clang-format on
}

// Standardvideo gives both blocks this matrix.
constexpr void paint_standardvideo_matrix(canvas block) {
    // clang-format off
    block.grid(matrix, {
        {1253, -229,    0},
        { -42, 1065,    0},
        { -20,  -80, 1123},
    });
    // clang-format on
}

}  // namespace pq::matrix_record
