// What a node's diff is made of. A diff decides parameter blocks, and a block is decided once per request: the first
// diff to name it wins, which is that of the deepest node, because children run before their parents.
#pragma once

#include <initializer_list>

#include "chromatix_params.h"
#include "image.h"

namespace pq {

// Entry k is true once parameter block k is decided.
using block_flags = bool[param_block_count];

// Decides the block of each image by writing the image into it, unless the block is decided already.
void decide(chromatix_params* params, block_flags& flags, std::initializer_list<image> images);

// Decides blocks without writing them: those still open keep their default, whatever an ancestor holds for them.
void claim(block_flags& flags, std::initializer_list<int> blocks);

}  // namespace pq
