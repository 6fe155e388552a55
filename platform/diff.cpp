#include "diff.h"

#include <cstring>

#include "bounded_copy.h"

namespace pq {
namespace {

void write(chromatix_params& params, const image& content) {
    const unsigned char* source = content.stored_bytes;
    for (const store& run : content.stores) {
        std::memcpy(params.bytes + run.offset, source, run.length);
        source += run.length;
    }
    for (const table_copy& copy : content.copies) {
        // Cannot fail: the copy was checked when the image was packed.
        memcpy_s(params.bytes + copy.offset, copy.capacity, copy.table, copy.count);
    }
}

}  // namespace

void decide(chromatix_params* params, block_flags& flags, std::initializer_list<image> images) {
    for (const image& content : images) {
        if (!flags[content.block]) {
            flags[content.block] = true;
            write(*params, content);
        }
    }
}

void claim(block_flags& flags, std::initializer_list<int> blocks) {
    for (const int block : blocks) {
        flags[block] = true;
    }
}

}  // namespace pq
