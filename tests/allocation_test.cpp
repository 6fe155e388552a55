// What requests do with the memory they allocate: while it runs out, and with a temporary record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "block_places.h"
#include "scene_chains.h"
#include "support.h"

namespace {

constexpr long never = -1;

long allocations_before_failure = never;
long live_allocations = 0;

// Every allocation of a record's size is filled with a mark, as reused heap memory holds what it last held. The last
// one is followed until it is freed, and then its bytes outside block 6 that have lost the mark are counted.
constexpr unsigned char mark = 0xC3;
const unsigned char* marked_record = nullptr;
int freed_marked_records = 0;
std::size_t unmarked_outside_awb_block = 0;

std::size_t count_unmarked(const unsigned char* first, const unsigned char* last) {
    std::size_t unmarked = 0;
    for (const unsigned char* byte = first; byte != last; ++byte) {
        unmarked += *byte != mark ? 1 : 0;
    }
    return unmarked;
}

void count_unmarked_outside_awb_block(const unsigned char* record) {
    const unsigned char* const block = record + awb_block_offset;
    unmarked_outside_awb_block +=
        count_unmarked(record, block) + count_unmarked(block + awb_block_size, record + chromatix_params_size);
}

}  // namespace

// Only the one allocation fails, so a request that swallowed the failure would carry on and report success.
// None of the three is inlined, or g++ takes malloc and free for a mismatch with them.
[[gnu::noinline]] void* operator new(std::size_t size) {
    const bool fails = allocations_before_failure != never && allocations_before_failure-- == 0;
    void* const memory = fails ? nullptr : std::malloc(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    ++live_allocations;
    if (size == chromatix_params_size) {
        std::memset(memory, mark, size);
        marked_record = static_cast<const unsigned char*>(memory);
    }
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    live_allocations -= memory != nullptr ? 1 : 0;
    if (memory != nullptr && memory == marked_record) {
        count_unmarked_outside_awb_block(marked_record);
        marked_record = nullptr;
        ++freed_marked_records;
    }
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace pq::test {
namespace {

// Long enough to allocate in every step: the tokens, the module suffix's walk and the growing name.
constexpr const char* scene = "capture_portraitmode_realityportrait_groupportrait_airawhdrpliteface";
constexpr const char* module_name = "the_rear_camera_module_m090";

// Fails the request's first allocation, then its second, and so on until it needs no more.
void expect_each_failure_is_reported(auto request) {
    for (long failing = 0;; ++failing) {
        char name[pqsetting_size] = "untouched";
        const long live_before = live_allocations;
        allocations_before_failure = failing;
        const std::int32_t result = request(name);
        const bool failed = allocations_before_failure == never;
        allocations_before_failure = never;

        ASSERT_EQ(live_allocations, live_before) << "allocation " << failing;
        ASSERT_EQ(result, failed ? -1 : 0) << "allocation " << failing;
        if (!failed) {
            EXPECT_GT(failing, 0);
            return;
        }
        EXPECT_STREQ(name, "untouched");
    }
}

TEST(OutOfMemory, GetPqSetting) {
    record target;
    expect_each_failure_is_reported(
        [&](char* name) { return getPqSetting(scene, name, module_name, target.params(), chromatix_params_size); });
}

TEST(OutOfMemory, GetAlgoPqSetting) {
    std::vector<unsigned char> block(awb_block_size);
    const std::string algorithm = "awbAlgo";
    expect_each_failure_is_reported([&](char* name) {
        return getAlgoPqSetting(scene, name, module_name, block.data(), awb_block_size, algorithm);
    });
}

// "block offset 224593, record offset 2787881 (entries 0, word 1)"
std::string place_in_awb_block(std::size_t offset) {
    const int word = static_cast<int>(offset) / word_size;
    return "block offset " + std::to_string(offset) + ", record offset " + std::to_string(awb_block_offset + offset) +
           " (" + name_of(awb_block_number, place_of(awb_block_number, word)) + ")";
}

std::string hex(unsigned char byte) {
    char text[sizeof "0xff"];
    std::snprintf(text, sizeof text, "0x%02x", byte);
    return text;
}

// The request lays block 6's default down in a temporary record, which starts as reused heap memory may, resolves the
// block alone and hands it out as getPqSetting resolves it in a whole record; it writes nothing else of the temporary.
TEST(TemporaryRecord, GetAlgoPqSettingHandsOutTheBlockOfAFullRequestAndWritesNoOther) {
    record whole;
    std::vector<unsigned char> block(awb_block_size);
    char full_name[pqsetting_size];
    char name[pqsetting_size];
    for (const char* module : {"m060", "m090", "rear_m090"}) {
        for (const std::string& chain : scene_chains()) {
            const std::string keys = chain.empty() ? chain : chain.substr(1);
            const std::string request = "module " + std::string(module) + ", scene \"" + keys + "\"";
            ASSERT_EQ(getPqSetting(keys.c_str(), full_name, module, whole.params(), chromatix_params_size), 0)
                << request;
            marked_record = nullptr;  // follow only the temporary, not the record of the test
            freed_marked_records = 0;
            unmarked_outside_awb_block = 0;
            ASSERT_EQ(getAlgoPqSetting(keys.c_str(), name, module, block.data(), awb_block_size, "awbAlgo"), 0)
                << request;
            ASSERT_EQ(freed_marked_records, 1) << request << ": the temporary records that were freed";
            ASSERT_EQ(unmarked_outside_awb_block, 0U) << request << ": the bytes written outside block 6";

            const auto full = whole.bytes(awb_block_offset, awb_block_size);
            if (!same_bytes(block, full)) {
                const auto [own, expected] = std::ranges::mismatch(block, full);
                ADD_FAILURE() << request << ": the block differs from getPqSetting's first at "
                              << place_in_awb_block(static_cast<std::size_t>(own - block.begin())) << ", holding "
                              << hex(*own) << " for " << hex(*expected);
                break;  // the first scene of each module is enough
            }
        }
    }
}

}  // namespace
}  // namespace pq::test
