// The algorithms that getAlgoPqSetting hands out, each with the one block of the record that it resolves. Both
// exported maps are built from this table, and each algorithm's extractor copies its block out of the record.
#pragma once

#include <cstddef>
#include <string_view>

#include "chromatix_params.h"

namespace pq {

inline constexpr int every_block = -1;
inline constexpr int no_block = param_block_count;

// The part of the record that a request resolves: the whole of it, the one block that an algorithm hands out, or none.
struct record_part {
    int block;  // every_block, no_block, or the number of the block
    std::size_t offset;
    std::size_t size;

    friend constexpr bool operator==(const record_part&, const record_part&) = default;
};

// Block 6's layout (setting/blocks/block6.h) is made of the same three values.
inline constexpr record_part awb_part{.block = awb_block_number, .offset = awb_block_offset, .size = awb_block_size};

struct algorithm {
    std::string_view name;
    record_part part;  // a block's number, offset and size, as its layout in setting/blocks/blockN.h gives them
};

// A further algorithm takes a line here; the comment on the maps in PqSettingPlatform.h and the README name them all.
inline constexpr algorithm algorithms[] = {
    {"awbAlgo", awb_part},
};

}  // namespace pq
