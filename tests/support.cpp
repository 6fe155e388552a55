/*
 * Runs requests for the tests and catches what the library logs. Requests go through resolve,
 * which fills a fresh record and fails the current test if the library refuses. A log_capture puts
 * its address in a pointer of its thread; the logging function defined here appends lines to it,
 * and drops them while the pointer is null.
 */
#include "support.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include "platform_log.h"

namespace pq::test {
namespace {

// Holds one capture per thread: a second one takes over, and the end of either clears the pointer.
thread_local log_capture* active_capture = nullptr;

}  // namespace

bool same_bytes(std::span<const unsigned char> left, std::span<const unsigned char> right) {
    return left.size() == right.size() && std::memcmp(left.data(), right.data(), left.size()) == 0;
}

record resolve(const std::string& module_name, const std::string& scene, std::string* name) {
    // Filled with 0xAA, so that a byte which the library leaves unwritten does not pass for a
    // zero.
    record result(0xAA);
    char pqsetting[pqsetting_size] = "";
    EXPECT_EQ(getPqSetting(scene.c_str(), pqsetting, module_name.c_str(), result.params(), chromatix_params_size), 0);
    if (name != nullptr) {
        *name = pqsetting;
    }
    return result;
}

const record& default_record() {
    static const record defaults = resolve("", "");
    return defaults;
}

log_capture::log_capture() {
    active_capture = this;
}

log_capture::~log_capture() {
    active_capture = nullptr;
}

}  // namespace pq::test

// Takes the place of the platform's function, as a program's own symbols come before those of its libraries.
int HiLogPrintDictNew(int type, int level, unsigned domain, const char* tag, unsigned buildId, unsigned formatOffset,
                      const char* format, ...) {
    if (pq::test::active_capture == nullptr) {
        return 0;
    }
    EXPECT_EQ(type, 3);
    EXPECT_EQ(domain, 0xD002510U);
    EXPECT_STREQ(tag, "HDF_LOG_TAG");
    EXPECT_EQ(buildId | formatOffset, 0U);

    // Longer texts are cut to 1023 characters, while the return value is the full length.
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    pq::test::active_capture->lines.push_back(std::to_string(level) + " " + text);
    return length;
}
