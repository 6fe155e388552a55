#include "diff.h"

#include <cstdint>
#include <cstring>

#include "bounded_copy.h"

namespace pq {
namespace {

// Most stores are a word or two long: those move without a call. Two copies of fixed size cover any length from their
// size to twice it, overlapping in the middle.
void store_bytes(unsigned char* to, const unsigned char* from, std::uint32_t length) {
    if (length > 16) {
        std::memcpy(to, from, length);
    } else if (length >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + length - 4, from + length - 4, 4);
    } else {  // one to three bytes: no store is empty, which pack.h checks when it makes them
        to[0] = from[0];
        to[length / 2] = from[length / 2];
        to[length - 1] = from[length - 1];
    }
}

void write(chromatix_params& params, const image& content) {
    const unsigned char* source = content.stored_bytes;
    for (const store& run : content.stores) {
        store_bytes(params.bytes + run.offset, source, run.length);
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
