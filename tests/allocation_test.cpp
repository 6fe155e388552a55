// What requests do with the memory they allocate: while it runs out, and with a temporary record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "support.h"

namespace {

constexpr long never = -1;

long allocations_before_failure = never;
long live_allocations = 0;

// Every allocation of a record's size is filled with a mark, and counted where it has lost the mark when it is freed.
constexpr unsigned char mark = 0xC3;
const unsigned char* marked_record = nullptr;
std::size_t unmarked_in_awb_block = 0;
std::size_t unmarked_elsewhere = 0;

void count_unmarked(const unsigned char* record) {
    for (std::size_t offset = 0; offset < chromatix_params_size; ++offset) {
        const bool in_block = offset - awb_block_offset < awb_block_size;
        (in_block ? unmarked_in_awb_block : unmarked_elsewhere) += record[offset] != mark ? 1 : 0;
    }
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
        count_unmarked(marked_record);
        marked_record = nullptr;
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

// The request resolves only the block that the extractor copies out of its temporary record, and leaves the rest as the
// allocation left it.
TEST(TemporaryRecord, GetAlgoPqSettingWritesOnlyTheAwbBlock) {
    std::vector<unsigned char> block(awb_block_size);
    char name[pqsetting_size];
    unmarked_in_awb_block = unmarked_elsewhere = 0;
    ASSERT_EQ(getAlgoPqSetting("video_standardvideo_thirdparty", name, "m090", block.data(), awb_block_size, "awbAlgo"),
              0);
    EXPECT_EQ(marked_record, nullptr) << "the temporary record is not freed";
    EXPECT_GT(unmarked_in_awb_block, 0U);
    EXPECT_EQ(unmarked_elsewhere, 0U);
}

}  // namespace
}  // namespace pq::test
