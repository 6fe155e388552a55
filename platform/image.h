// An image: what one diff writes into one parameter block, packed and ready to go into a record.
// setting/blocks/ makes images at compile time; decide() in diff.h applies them.
#pragma once

#include <cstdint>
#include <span>

namespace pq {

// The next `length` bytes of image::stored_bytes go to record offset `offset`. `length` is never 0 (pack.h).
struct store {
    std::uint32_t offset;
    std::uint32_t length;
};

// A bounded copy of `count` bytes into the field of `capacity` bytes at record offset `offset`.
struct table_copy {
    std::uint32_t offset;
    std::uint32_t capacity;
    std::uint32_t count;
    const void* table;
};

// No two writes of an image share a byte, so their order is free.
struct image {
    int block;
    std::span<const store> stores;
    const unsigned char* stored_bytes;
    std::span<const table_copy> copies;
};

}  // namespace pq
