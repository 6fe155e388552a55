// What requests do with the memory they allocate: while it runs out, and with a temporary record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "algorithms.h"
#include "block_places.h"
#include "scene_chains.h"
#include "support.h"

namespace {

constexpr long never = -1;

long allocations_before_failure = never;
long live_allocations = 0;

// Every allocation of a record's size is filled with a mark, as reused heap memory holds what it last held. The last
// one is followed until it is freed, and then its bytes outside the part that the request hands out that have lost the
// mark are counted.
constexpr unsigned char mark = 0xC3;
const unsigned char* marked_record = nullptr;
pq::record_part handed_out = pq::awb_part;
int freed_marked_records = 0;
std::size_t unmarked_outside_handed_out = 0;

std::size_t count_unmarked(const unsigned char* first, const unsigned char* last) {
    std::size_t unmarked = 0;
    for (const unsigned char* byte = first; byte != last; ++byte) {
        unmarked += *byte != mark ? 1 : 0;
    }
    return unmarked;
}

void count_unmarked_outside_handed_out(const unsigned char* record) {
    const unsigned char* const part = record + handed_out.offset;
    unmarked_outside_handed_out +=
        count_unmarked(record, part) + count_unmarked(part + handed_out.size, record + chromatix_params_size);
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
        count_unmarked_outside_handed_out(marked_record);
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

// A request's result and the lines that it logs.
std::pair<std::int32_t, std::vector<std::string>> logged(auto request) {
    const log_capture log;
    const std::int32_t result = request();
    return {result, log.lines};
}

using name_buffer = std::array<char, pqsetting_size>;

std::string text_of(const name_buffer& name) {
    return '"' + std::string(name.data(), strnlen(name.data(), name.size())) + '"';
}

// getAlgoPqSetting lays its algorithm's block down in a temporary record, which starts as reused heap memory may,
// resolves that block alone, writes nothing else of the temporary and copies the block out. It answers as getPqSetting
// answers the same scene: the same result, log lines and setting name, and the block as getPqSetting resolves it in a
// whole record. The caller's buffers hold a mark, so that a byte that either request leaves unwritten shows.
TEST(TemporaryRecord, EachAlgorithmAnswersAsAFullRequestAndWritesNoOtherBlock) {
    constexpr unsigned char caller_mark = 0x5A;
    record whole;
    name_buffer full_name;
    name_buffer name;
    for (const pq::algorithm& algo : pq::algorithms) {
        const pq::record_part& part = algo.part;
        const std::string algorithm(algo.name);
        const block_layout& layout = layout_of(part.block);
        ASSERT_EQ(std::pair(part.offset, part.size),
                  std::pair(static_cast<std::size_t>(layout.offset), static_cast<std::size_t>(layout.size)))
            << algorithm << ": the offset and size of block " << part.block << ", as its layout gives them";
        handed_out = part;
        std::vector<unsigned char> block(part.size);

        const auto answer = [&](const char* module, const std::string& keys) -> testing::AssertionResult {
            std::ranges::fill(whole.params()->bytes, caller_mark);
            std::ranges::fill(block, caller_mark);
            full_name.fill(static_cast<char>(caller_mark));
            name.fill(static_cast<char>(caller_mark));
            const auto full = logged([&] {
                return getPqSetting(keys.c_str(), full_name.data(), module, whole.params(), chromatix_params_size);
            });
            marked_record = nullptr;  // follow only the temporary, not the record of the test
            freed_marked_records = 0;
            unmarked_outside_handed_out = 0;
            const auto own = logged([&] {
                return getAlgoPqSetting(keys.c_str(), name.data(), module, block.data(), part.size, algorithm);
            });

            const std::string request = algorithm + ", module " + module + ", scene \"" + keys + "\": ";
            if (own.first != full.first || own.first != 0) {
                return testing::AssertionFailure()
                       << request << "returns " << own.first << " for getPqSetting's " << full.first;
            }
            if (own.second != full.second) {
                return testing::AssertionFailure() << request << "log lines " << testing::PrintToString(own.second)
                                                   << " for getPqSetting's " << testing::PrintToString(full.second);
            }
            if (name != full_name) {
                return testing::AssertionFailure()
                       << request << "setting name " << text_of(name) << " for " << text_of(full_name);
            }
            if (freed_marked_records != 1) {
                return testing::AssertionFailure() << request << freed_marked_records << " temporary records freed";
            }
            if (unmarked_outside_handed_out != 0) {
                return testing::AssertionFailure() << request << unmarked_outside_handed_out
                                                   << " bytes of the temporary written outside block " << part.block;
            }
            const std::string difference = first_difference(part.block, block, whole.bytes(part.offset, part.size));
            if (!difference.empty()) {
                return testing::AssertionFailure() << request << difference << ", against getPqSetting's";
            }
            return testing::AssertionSuccess();
        };
        for (const char* module : {"m060", "m090", "rear_m090"}) {
            for (const std::string& chain : scene_chains()) {
                const testing::AssertionResult answered = answer(module, chain.empty() ? chain : chain.substr(1));
                EXPECT_TRUE(answered);
                if (!answered) {
                    break;  // the first scene of each module is enough
                }
            }
        }
    }
}

}  // namespace
}  // namespace pq::test
