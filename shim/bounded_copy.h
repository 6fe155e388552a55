// The device's bounded copies.
//
// Each returns 0 on success. A null pointer, a source that does not fit `capacity` bytes and ranges that overlap are
// violations: the result is non-zero and a non-null destination is cleared, all `capacity` bytes of it.
// A copy onto itself succeeds and changes nothing.
#pragma once

#include <cstddef>

extern "C" {

int memcpy_s(void* destination, std::size_t capacity, const void* source, std::size_t count);

// Copies `source` with its terminator.
int strcpy_s(char* destination, std::size_t capacity, const char* source);

// Copies at most `count` characters of `source`, then a terminator.
int strncpy_s(char* destination, std::size_t capacity, const char* source, std::size_t count);
}
