/*
 * Puts the three copies through one checker, copy, which tests everything before it writes. The
 * string forms count the terminator in `extent` but write it themselves afterwards.
 */
#include "bounded_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// The capacity must be true even for a call that fails, since that many bytes are cleared.
int violation(void* destination, std::size_t capacity, int code) {
    if (destination != nullptr) {
        std::memset(destination, 0, capacity);
    }
    return code;
}

// Copies `count` bytes into a destination that is to receive `extent` bytes in all.
int copy(void* destination, std::size_t capacity, const void* source, std::size_t count, std::size_t extent) {
    if (destination == nullptr || source == nullptr) {
        return violation(destination, capacity, EINVAL);
    }
    if (extent > capacity) {
        return violation(destination, capacity, ERANGE);
    }
    // Must precede the overlap test, which would refuse a distance of 0.
    if (destination == source) {
        return 0;
    }
    // Integers, because ordering or subtracting pointers into unrelated objects is not defined.
    // With 5 bytes to receive, addresses 100 and 103 are 3 apart and clash, while 100 and 105 do
    // not.
    const auto to = reinterpret_cast<std::uintptr_t>(destination);
    const auto from = reinterpret_cast<std::uintptr_t>(source);
    if (std::max(to, from) - std::min(to, from) < extent) {
        return violation(destination, capacity, EINVAL);
    }
    std::memcpy(destination, source, count);
    return 0;
}

}  // namespace

int memcpy_s(void* destination, std::size_t capacity, const void* source, std::size_t count) {
    return copy(destination, capacity, source, count, count);
}

int strcpy_s(char* destination, std::size_t capacity, const char* source) {
    return strncpy_s(destination, capacity, source, capacity);
}

int strncpy_s(char* destination, std::size_t capacity, const char* source, std::size_t count) {
    // The scan stops at `capacity`, so an overlong source yields length = capacity, and the
    // terminator then makes it one too many: "abcd" needs 5 bytes and fails with 4.
    const std::size_t length = source != nullptr ? strnlen(source, std::min(count, capacity)) : 0;
    const int result = copy(destination, capacity, source, length, length + 1);
    // Copying onto itself writes no terminator, even if `count` is shorter than the text.
    if (result == 0 && destination != source) {
        destination[length] = '\0';
    }
    return result;
}
