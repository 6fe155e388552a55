// The stand-in for the platform layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bounded_copy.h"
#include "platform_log.h"

namespace {

// A call that fails clears its whole destination, as many bytes as the capacity says: memcpy_s
// with capacity 2 and count 3 leaves "..c.efgh". With a null destination or a capacity of 0 there
// is nothing to clear. Source and destination may be the same address or lie side by side, but not
// overlap in part.
TEST(BoundedCopy, CopiesOrClearsTheDestination) {
    // Each case starts from "abc.efgh", where "." stands for a zero byte.
    const struct {
        int (*copy)(char* memory);
        // Whether the call returns 0.
        bool succeeds;
        const char* afterwards;
    } cases[] = {
        {[](char* memory) { return memcpy_s(memory, 3, "XYZ", 3); }, true, "XYZ.efgh"},
        {[](char* memory) { return memcpy_s(memory, 6, "XYZ", 2); }, true, "XYc.efgh"},
        {[](char* memory) { return memcpy_s(memory, 4, memory + 4, 4); }, true, "efghefgh"},
        {[](char* memory) { return memcpy_s(memory, 8, memory, 8); }, true, "abc.efgh"},
        {[](char* memory) { return memcpy_s(memory, 2, "XYZ", 3); }, false, "..c.efgh"},
        {[](char* memory) { return memcpy_s(memory, 5, nullptr, 1); }, false, ".....fgh"},
        {[](char* memory) { return memcpy_s(memory, 5, memory + 3, 4); }, false, ".....fgh"},
        {[](char* memory) { return memcpy_s(memory + 1, 4, memory, 2); }, false, "a....fgh"},
        {[](char* memory) { return memcpy_s(nullptr, 4, memory, 2); }, false, "abc.efgh"},

        {[](char* memory) { return strcpy_s(memory, 5, "WXYZ"); }, true, "WXYZ.fgh"},
        {[](char* memory) { return strcpy_s(memory, 8, memory); }, true, "abc.efgh"},
        {[](char* memory) { return strcpy_s(memory, 5, "VWXYZ"); }, false, ".....fgh"},
        {[](char* memory) { return strcpy_s(memory, 5, nullptr); }, false, ".....fgh"},
        {[](char* memory) { return strcpy_s(memory + 3, 4, memory); }, false, "abc....h"},

        {[](char* memory) { return strncpy_s(memory, 3, "WXYZ", 2); }, true, "WX..efgh"},
        {[](char* memory) { return strncpy_s(memory, 3, "W", 9); }, true, "W.c.efgh"},
        {[](char* memory) { return strncpy_s(memory, 3, "WXYZ", 3); }, false, "....efgh"},
        {[](char* memory) { return strncpy_s(memory, 0, "", 0); }, false, "abc.efgh"},
    };
    for (const auto& call : cases) {
        SCOPED_TRACE(&call - cases);
        // The length is given because the constructor would otherwise stop at the zero byte in the
        // middle.
        std::string memory("abc\0efgh", 8);
        EXPECT_EQ(call.copy(memory.data()) == 0, call.succeeds);
        // The expected text is a C string, which a zero byte would end, so zeros are compared as
        // dots.
        std::ranges::replace(memory, '\0', '.');
        EXPECT_EQ(memory, call.afterwards);
    }
}

TEST(Log, WritesTheWholeLineToStandardError) {
    // With 5000 characters, a cut at a fixed buffer of, say, 4096 bytes would show.
    const std::string text(5000, 'x');
    testing::internal::CaptureStderr();
    // The line starts with a letter for the level, the domain in hexadecimal without 0x, and the
    // tag.
    HiLogPrintDictNew(pq::log_type_core, pq::log_level_error, 0xD0, "TAG", 0, 0, "%d %s", 7, text.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "E D0/TAG: 7 " + text + "\n");
}

}  // namespace
