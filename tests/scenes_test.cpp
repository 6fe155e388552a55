// The records of whole scenes, compared with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <thread>

#include "block_places.h"
#include "scene_chains.h"
#include "support.h"
#include "written_blocks.h"

namespace pq::test {
namespace {

using blocks = std::set<int>;

// No expected set below holds this number, so a difference in bytes that no block covers fails the
// comparison.
constexpr int outside_any_block = -1;

// Walks both records once from start to end, alternating between the gap before a block and the
// block itself, so that every byte is compared. This needs written_blocks in ascending order
// without overlap: end - done is unsigned and would wrap if a block began before the last one
// ended.
blocks differing_blocks(const record& left, const record& right) {
    blocks result;
    std::size_t done = 0;
    const auto compare_up_to = [&](std::size_t end, int block) {
        if (!same_bytes(left.bytes(done, end - done), right.bytes(done, end - done))) {
            result.insert(block);
        }
        done = end;
    };
    for (const written_block& block : written_blocks) {
        compare_up_to(block.first, outside_any_block);
        compare_up_to(block.end, block.number);
    }
    compare_up_to(chromatix_params_size, outside_any_block);
    return result;
}

// Tests that run once for each module name in the INSTANTIATE_TEST_SUITE_P below; GetParam() is
// that name.
class Module : public testing::TestWithParam<std::string> {
protected:
    static record scene(const std::string& keys) { return resolve(GetParam(), keys); }
};

// Scenes whose records differ; the scene recipe of the README says when a new key raises it.
constexpr std::size_t distinct_records = 32;

TEST_P(Module, NamesEveryChainAndHasItsDistinctRecords) {
    // Holds hashes instead of the records, which take megabytes each. Equal records hash alike, so
    // the count cannot exceed the number of distinct ones.
    std::set<std::size_t> records;
    for (const std::string& chain : scene_chains()) {
        std::string name;
        // A request has no leading "_", and substr(1) would throw on the empty chain.
        const record result = resolve(GetParam(), chain.empty() ? chain : chain.substr(1), &name);
        EXPECT_EQ(name, "_pq_" + GetParam() + chain);
        const std::string_view bytes(reinterpret_cast<const char*>(result.bytes().data()), chromatix_params_size);
        records.insert(std::hash<std::string_view>()(bytes));
    }
    EXPECT_EQ(records.size(), distinct_records);
}

// Each case names the exact set of blocks in which two scenes differ: a block too many fails like
// one too few, and an empty set means records equal to the last byte. The pair capture and
// capture_flash thus shows that a deeper key can change the name and not the record.
TEST_P(Module, NeighbouringScenesDifferInTheBlocksOfTheDeeperNode) {
    // Where the lists depend on the module, m090 has one block more, 27 or 54.
    const bool m090 = GetParam() == "m090";
    const std::string others = "capture_standard_realityothers_";
    const std::string video = "video_standardvideo";
    const struct {
        std::string left;
        std::string right;
        blocks differing;
    } cases[] = {
        {"", "video", {}},

        {"capture", "capture_flash", {}},
        {"capture", "capture_supernight_realityothers_landscape_yuv", {}},
        {"capture", "capture_standard_realityportrait", {0, 26}},
        {"capture", others + "moon_airawhdrplite", {65}},
        {others + "moon_airawhdrplite", others + "landscape_airawhdrp", {57}},
        {others + "moon_airawhdrp", others + "moon_airawhdrpface", {57}},
        {others + "moon_airawhdrpface", others + "colorcheck_airawhdrpliteface", {}},
        {others + "moon_airawhdrp", "capture_lcdflash_realityothers_colorcheck_airawhdrp", {}},
        {others + "moon_airawhdrp", "capture_portraitmode_realityportrait_landscape_airawhdrp", {0, 26}},
        {"capture", "capture_thirdparty", {15, 16, 31, 46}},
        {"capture_thirdparty", "capture_thirdparty_greaterthan2k", {}},
        {"capture_thirdparty", "capture_thirdparty_greaterthan2k_portrait3rd", {0, 26}},

        {"capture", "preview",
         m090 ? blocks{4, 19, 23, 27, 28, 29, 40, 44, 51, 52, 57, 62, 65}
              : blocks{4, 19, 23, 28, 29, 40, 44, 51, 52, 57, 62, 65}},
        {"preview", "preview_supernight_realityothers_landscape_yuv", {}},
        {"preview", "preview_faceauth", {0, 14, 15, 16, 31, 46}},
        {"preview", "preview_portraitmode_realityportrait_portrait", {0, 26}},
        {"preview_standard_realityportrait", "preview_lcdflash_realityportrait", {}},
        {"preview", "preview_lcdflash_realityothers_landscape_airawhdrp", {57, 65}},
        {"preview", "preview_thirdparty",
         m090 ? blocks{15, 16, 19, 28, 29, 31, 46, 51, 52, 54, 57, 62}
              : blocks{15, 16, 19, 28, 29, 31, 46, 51, 52, 57, 62}},
        {"preview_thirdparty", "preview_thirdparty_greaterthan2k", {19, 51, 57, 62}},
        {"preview_thirdparty", "preview_thirdparty_portrait3rd", {0, 26}},
        {"preview_thirdparty_portrait3rd", "preview_thirdparty_greaterthan2k_portrait3rd", {19, 51, 57, 62}},

        {"video_hdrvivid", "video_hdrvivid_standard_video4k", {}},
        {"video_hdrvivid", "video_hdrvivid_stagger2exp_tripod", {0, 15}},
        {"video_hdrvivid", video,
         m090 ? blocks{6, 15, 16, 19, 43, 46, 51, 52, 54, 67} : blocks{6, 15, 16, 19, 43, 46, 51, 52, 67}},
        {video, video + "_remosiac", {}},
        {video, video + "_dualvideo", {19, 51}},
        {video, video + "_standard_portrait", {0, 26}},
        {video, video + "_stagger2exp_video4k", {0, 13, 19, 37, 38, 51, 52, 57, 62, 65}},
        {video, video + "_thirdparty", m090 ? blocks{6, 19, 51, 52, 54, 57, 62} : blocks{6, 19, 51, 52, 57, 62}},
        {video + "_thirdparty", video + "_thirdparty_portrait3rd", {0, 26}},
    };
    for (const auto& pair : cases) {
        EXPECT_EQ(differing_blocks(scene(pair.left), scene(pair.right)), pair.differing)
            << pair.left << " and " << pair.right;
    }
}

TEST_P(Module, AClaimPinsTheDefaultAgainstAnAncestorsImage) {
    EXPECT_EQ(differing_blocks(scene(""), default_record()), (blocks{0, 6, 14, 54}));

    const struct {
        const char* parent;
        const char* child;
        blocks pinned;
    } cases[] = {
        {"preview", "preview_thirdparty", {28, 29}},
        {"video", "video_hdrvivid", {6}},
        {"video_standardvideo", "video_standardvideo_stagger2exp", {19, 51, 52, 57, 62, 65}},
        {"video_standardvideo", "video_standardvideo_thirdparty", {6}},
    };
    for (const auto& pair : cases) {
        // Starts as the blocks that the parent changes, and loses those that the child's record
        // changes too. What is left, the parent changed and the child has at the default again:
        // for preview_thirdparty, blocks 28 and 29.
        blocks back_at_default = differing_blocks(scene(pair.parent), default_record());
        for (const int block : differing_blocks(scene(pair.child), default_record())) {
            back_at_default.erase(block);
        }
        EXPECT_EQ(back_at_default, pair.pinned) << pair.child;
    }
}

// A deeper node's data for a block replaces the ancestor's as a whole; nothing of the ancestor's
// shows through where the deeper node sets no value.
TEST_P(Module, TheDeepestNodeDecidesTheWholeBlock) {
    // Block 0's field of 120 bytes: capture fills 80 of them, portrait3rd other values, realityportrait none.
    constexpr std::size_t field = 3'009'280;
    const record capture = scene("capture");
    EXPECT_EQ(capture.read(field + 40), 1000);
    EXPECT_TRUE(same_bytes(capture.bytes(field + 80, 40), default_record().bytes(field + 80, 40)));
    EXPECT_EQ(scene("capture_thirdparty_greaterthan2k_portrait3rd").read(field + 40), 1200);
    // capture is an ancestor here, yet its 80 bytes are gone: the field is at the default from end
    // to end.
    EXPECT_TRUE(
        same_bytes(scene("capture_standard_realityportrait").bytes(field, 120), default_record().bytes(field, 120)));
}

// Each TEST_P above runs for both names. The expected lists treat a name other than "m090" as
// m060, so another module needs lists of its own.
INSTANTIATE_TEST_SUITE_P(Scenes, Module, testing::Values("m060", "m090"));

// Compares the same scene in both modules. A block drops out where both end with the same bytes:
// preview differs in block 14, preview_faceauth does not.
TEST(Scenes, TheModulesDifferInAFewBlocks) {
    const std::pair<const char*, blocks> cases[] = {
        {"", {}},
        {"capture", {6, 13, 14, 43, 54}},
        {"capture_standard_realityportrait_portrait_airawhdrp", {6, 13, 14, 43, 54}},
        {"preview", {6, 13, 14, 27, 43, 54}},
        {"preview_faceauth", {6, 13, 27, 43, 54}},
        {"preview_thirdparty_greaterthan2k", {6, 13, 14, 27, 43, 54}},
        {"video_hdrvivid", {13, 14, 54}},
        {"video_standardvideo", {13, 14, 43, 54}},
        {"video_standardvideo_stagger2exp", {14, 43, 54}},
        {"video_standardvideo_thirdparty", {13, 14, 43, 54}},
    };
    for (const auto& [scene, differing] : cases) {
        EXPECT_EQ(differing_blocks(resolve("m060", scene), resolve("m090", scene)), differing) << scene;
    }
}

TEST(Concurrency, RequestsOnSeparateBuffersDoNotInterfere) {
    struct request {
        const char* module_name;
        const char* scene;
        // Each thread repeats its request three times, into separate records, so that all rounds
        // can be checked after the join.
        std::array<record, 3> results{};
        std::vector<unsigned char> awb = std::vector<unsigned char>(awb_block_size);
    };
    // Both modules get the scene video_standardvideo, where their records differ in blocks 13, 14,
    // 43 and 54, so data that crossed between those threads would show.
    std::vector<request> requests = {
        {"m060", "capture_standard_realityportrait_portrait_airawhdrp"},
        {"rear_m060", "video_standardvideo"},
        {"m090", "preview_thirdparty_greaterthan2k"},
        {"front_m090", "video_standardvideo"},
    };

    // The threads come first, so that anything set up by a first request is set up concurrently.
    std::vector<std::thread> threads;
    threads.reserve(requests.size());
    for (request& own : requests) {
        // Captures the element, not the loop's name for it. The reference stays valid because the
        // vector does not change before the join, and no two threads share an element.
        threads.emplace_back([&own] {
            for (record& result : own.results) {
                result = resolve(own.module_name, own.scene);
                char name[pqsetting_size];
                EXPECT_EQ(getAlgoPqSetting(own.scene, name, own.module_name, own.awb.data(), awb_block_size, "awbAlgo"),
                          0);
            }
        });
    }
    // The results are read after this point; a thread still joinable at its destruction would end
    // the program.
    std::ranges::for_each(threads, &std::thread::join);

    for (const request& own : requests) {
        const record alone = resolve(own.module_name, own.scene);
        EXPECT_EQ(std::ranges::count(own.results, alone), std::ssize(own.results));
        // The block fetched by name must hold the same bytes as its place in the whole record.
        EXPECT_EQ(first_difference(awb_block_number, own.awb, alone.bytes(awb_block_offset, awb_block_size)), "")
            << own.module_name << " " << own.scene;
    }
}

}  // namespace
}  // namespace pq::test
