// What each node's diff does on its own: which blocks it decides, and where it writes into each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "m060/nodes.h"
#include "m090/nodes.h"
#include "scene_chains.h"
#include "support.h"
#include "written_blocks.h"

namespace pq::test {
namespace {

namespace m060 = veltrane::osk::t415nqe::m060;
namespace m090 = veltrane::osk::t415nqe::m090;

using nodes = std::vector<node_update*>;

#define BOTH(path) m060::path::update, m090::path::update
#define LEAF(key) BOTH(capture::standard::realityothers::landscape::key)

// clang-format off
const nodes module_nodes              = {m060::update, m090::update};
const nodes capture                   = {BOTH(capture)};
const nodes airawhdrp                 = {LEAF(airawhdrp)};
const nodes airawhdrplite             = {LEAF(airawhdrplite)};
const nodes face_leaves               = {LEAF(airawhdrpface), LEAF(airawhdrpliteface)};
const nodes capture_thirdparty        = {BOTH(capture::thirdparty)};
const nodes capture_portrait3rd       = {BOTH(capture::thirdparty::greaterthan2k::portrait3rd)};
const nodes preview                   = {BOTH(preview)};
const nodes faceauth                  = {BOTH(preview::faceauth)};
const nodes preview_thirdparty        = {BOTH(preview::thirdparty)};
const nodes greaterthan2k             = {BOTH(preview::thirdparty::greaterthan2k)};
const nodes still_portraits           = {BOTH(capture::standard::realityportrait),
                                         BOTH(preview::standard::realityportrait),
                                         BOTH(preview::thirdparty::portrait3rd),
                                         BOTH(preview::thirdparty::greaterthan2k::portrait3rd)};
const nodes hdrvivid                  = {BOTH(video::hdrvivid)};
const nodes hdrvivid_stagger2exp      = {BOTH(video::hdrvivid::stagger2exp)};
const nodes standardvideo             = {BOTH(video::standardvideo)};
const nodes dualvideo                 = {BOTH(video::standardvideo::dualvideo)};
const nodes standardvideo_stagger2exp = {BOTH(video::standardvideo::stagger2exp)};
const nodes video_thirdparty          = {BOTH(video::standardvideo::thirdparty)};
const nodes video_portraits           = {BOTH(video::standardvideo::standard::portrait),
                                         BOTH(video::standardvideo::thirdparty::portrait3rd)};
const nodes m060_stills               = {m060::capture::update, m060::preview::update};
const nodes m090_stills               = {m090::capture::update, m090::preview::update};
const nodes m060_videos               = {m060::video::hdrvivid::update, m060::video::standardvideo::update};
const nodes m090_videos               = {m090::video::hdrvivid::update, m090::video::standardvideo::update};
// clang-format on

struct footprint {
    int block;
    std::size_t first;  // the hull, as record offsets
    std::size_t end;
    std::size_t bytes;
    std::optional<std::size_t> runs;
    std::optional<std::size_t> differing;  // bytes that differ from the default
    std::vector<nodes> writers;
};

constexpr std::nullopt_t any = std::nullopt;

// One row for each image.
// clang-format off
const footprint footprints[] = {
//  block    first        end    bytes   runs  differ  writers
    { 0, 3'008'368, 3'013'560,     516,     4,    125, {module_nodes}},
    { 0, 3'005'672, 3'015'816,   1'296,    35,    427, {capture, preview, preview_thirdparty}},
    { 0, 3'005'672, 3'015'816,   1'232,    33,    405, {capture_portrait3rd}},
    { 0, 3'005'744, 3'015'816,   1'088,    32,    366, {still_portraits}},
    { 0, 3'005'744, 3'015'816,   1'076,    36,    362, {faceauth}},
    { 0, 3'005'672, 3'015'816,   1'232,    37,    393, {hdrvivid, standardvideo, video_thirdparty}},
    { 0, 3'005'744, 3'015'816,   1'024,    35,    332, {video_portraits}},
    { 0, 3'006'272, 3'015'816,     800,    22,    200, {hdrvivid_stagger2exp}},
    { 0, 3'008'368, 3'015'816,     664,    19,    163, {standardvideo_stagger2exp}},
    { 4,   112'812,   112'816,       4,     1,      1, {preview}},
    { 4,   112'812,   112'900,      12,     2,      5, {hdrvivid, standardvideo}},
    { 6, 2'563'356, 2'788'272,     472,    35,    339, {module_nodes}},
    { 6, 2'563'356, 2'788'664,     820,    48,    593, {m060_stills}},
    { 6, 2'563'356, 2'788'664,     804,    45,    any, {m090_stills}},
    { 6, 2'563'356, 2'788'272,     480,    36,    341, {standardvideo}},
    {13,        16,    19'668,  13'224,   320,  3'463, {m060_stills}},
    {13,        16,    19'668,  17'588,    16,    any, {m090_stills}},
    {13,        16,    19'668,  13'204,   525,  3'597, {m060_videos}},
    {13,        16,    19'668,  13'416,   425,    any, {m090_videos}},
    {13,        16,    58'948,  33'248,   151, 14'650, {standardvideo_stagger2exp}},
    {14,   224'836,   279'528,   9'916,   139,  5'530, {module_nodes, m090_stills, m090_videos}},
    {14,   224'836,   279'528,   9'868,   139,  5'435, {m060_stills, m060_videos}},
    {14,   224'820,   277'592,   9'612,   138,  5'385, {faceauth}},
    {15, 3'104'956, 3'104'992,      28,     3,     19, {capture_thirdparty, faceauth, preview_thirdparty}},
    {15, 3'104'956, 3'104'992,      36,     1,     15, {hdrvivid}},
    {15, 3'104'956, 3'104'992,      36,     1,     13, {hdrvivid_stagger2exp}},
    {15, 3'104'956, 3'104'992,      28,     3,     19, {standardvideo}},
    {16, 3'104'912, 3'104'916,       4,     1,      1, {capture_thirdparty, faceauth, preview_thirdparty, hdrvivid}},
    {16, 3'104'912, 3'104'952,      32,     3,     20, {standardvideo}},
    {19, 1'525'116, 1'528'552,   1'372,    62,    455, {capture}},
    {19, 1'525'116, 1'527'168,   1'012,    66,    348, {preview}},
    {19, 1'525'116, 1'527'176,   1'100,    66,    363, {preview_thirdparty}},
    {19, 1'525'116, 1'527'168,     996,    70,    343, {greaterthan2k}},
    {19, 1'525'116, 1'527'168,   1'124,    68,    374, {hdrvivid}},
    {19, 1'525'116, 1'527'168,   1'116,    69,    370, {standardvideo}},
    {19, 1'525'116, 1'527'168,   1'096,    65,    365, {dualvideo}},
    {19, 1'525'116, 1'527'200,   1'352,    79,    428, {video_thirdparty}},
    {23,    83'832,    85'304,     652,    35,    163, {preview}},
    {23,    83'960,    85'436,     592,    36,    148, {hdrvivid, standardvideo}},
    {26,   497'624,   499'700,   1'004,    21,    251, {capture, preview, preview_thirdparty,
                                                        hdrvivid, standardvideo, video_thirdparty}},
    {26,   497'624,   499'700,   1'020,    19,    255, {still_portraits, capture_portrait3rd}},
    {26,   497'624,   499'700,   1'016,    20,    254, {video_portraits}},
    {27,   516'200,   530'252,     908,     8,    any, {{m090::preview::update}}},
    {28,   581'776,   592'416,     160,     5,    108, {preview}},
    {29,   622'828,   636'120,     192,     6,    184, {preview}},
    {30,   551'812,   554'872,   3'036,     3,  1'365, {hdrvivid, standardvideo}},
    {31,   564'436,   564'440,       4,     1,      1, {capture_thirdparty, faceauth, preview_thirdparty,
                                                        hdrvivid, hdrvivid_stagger2exp, standardvideo}},
    {37,   112'952,   123'760,     176,    23,     44, {standardvideo_stagger2exp}},
    {38, 3'031'656, 3'034'004,   2'335,     4,  1'396, {standardvideo_stagger2exp}},
    {40, 3'079'300, 3'079'428,     128,     1,     54, {preview}},
    {40, 3'078'892, 3'083'432,     144,     3,     39, {hdrvivid, standardvideo}},
    {43, 1'552'196, 1'798'356, 230'044,    38, 114'905, {m060_stills}},
    {43, 1'551'900, 1'798'356, 230'468,   any, 113'333, {{m060::video::standardvideo::update}}},
    {43, 1'551'900, 1'798'356, 230'332,    41,    any, {{m090::video::standardvideo::update}}},
    {44, 3'114'916, 3'114'948,      12,     3,      7, {preview}},
    {44, 3'114'884, 3'114'948,      28,     5,     15, {hdrvivid, standardvideo}},
    {46,   564'472,   568'660,   3'040,     4,  1'468, {capture_thirdparty, faceauth, preview_thirdparty}},
    {46,   568'656,   568'660,       4,     1,      1, {hdrvivid, hdrvivid_stagger2exp}},
    {46,   564'472,   568'660,   3'040,     4,  1'474, {standardvideo}},
    {47,   547'592,   550'652,   3'036,     3,  1'332, {hdrvivid, standardvideo}},
    {51,   202'280,   224'792,   3'364,   351,    988, {capture}},
    {51,   202'280,   214'700,   3'696,   348,  1'053, {preview}},
    {51,   202'280,   214'860,   4'016,   352,  1'244, {preview_thirdparty}},
    {51,   202'280,   214'276,   2'940,   296,    866, {greaterthan2k}},
    {51,   202'280,   214'696,   3'108,   322,    911, {hdrvivid}},
    {51,   202'280,   214'696,   3'100,   323,    909, {standardvideo}},
    {51,   202'280,   214'276,   3'024,   305,    887, {dualvideo}},
    {51,   202'280,   214'696,   3'368,   327,    976, {video_thirdparty}},
    {52, 3'105'116, 3'109'740,      64,    16,     16, {capture}},
    {52, 3'104'992, 3'114'748,   3'240,   194,    980, {preview}},
    {52, 3'104'992, 3'114'748,   3'452,   187,  1'041, {preview_thirdparty}},
    {52, 3'104'992, 3'114'748,   3'352,   194,  1'008, {hdrvivid}},
    {52, 3'104'992, 3'114'748,   3'376,   194,  1'014, {standardvideo}},
    {52, 3'104'992, 3'110'524,   2'784,   148,    844, {video_thirdparty}},
    {54,   656'696, 1'049'800, 393'052,     2, 273'635, {module_nodes}},
    {54,   656'696, 1'049'800, 393'052,     2, 250'875, {m060_stills, m060_videos}},
    {54,   656'696, 1'049'800, 393'052,     2,    any, {m090_stills}},
    {54,   656'696, 1'049'800, 393'052,     2,    any, {{m090::preview::thirdparty::update}}},
    {54,   656'696, 1'049'800, 393'052,     2,    any, {{m090::video::hdrvivid::update}}},
    {54,   656'696, 1'049'800, 393'052,     2,    any, {{m090::video::standardvideo::update}}},
    {54,   656'696, 1'049'800, 393'052,     2,    any, {{m090::video::standardvideo::thirdparty::update}}},
    {57,   449'408,   463'676,   5'628,   326,  1'550, {capture}},
    {57,   449'484,   461'100,   2'600,    65,    650, {airawhdrp}},
    {57,   449'464,   460'844,   3'420,    68,    859, {face_leaves}},
    {57,   449'600,   465'444,   3'520,   200,  1'180, {preview}},
    {57,   449'408,   464'660,   5'668,   304,  1'628, {preview_thirdparty}},
    {57,   449'408,   462'276,   5'248,   291,  1'454, {greaterthan2k}},
    {57,   449'408,   462'276,   5'168,   285,  1'422, {hdrvivid, standardvideo}},
    {57,   449'408,   462'276,   5'616,   246,  1'570, {video_thirdparty}},
    {62, 2'983'072, 2'993'552,   2'130,   235,    706, {preview, greaterthan2k}},
    {62, 2'983'072, 2'994'428,   2'335,   266,    791, {preview_thirdparty}},
    {62, 2'983'112, 2'993'552,   1'659,   178,    516, {hdrvivid, standardvideo}},
    {62, 2'983'064, 2'994'088,   1'794,   200,    552, {video_thirdparty}},
    {65,   132'456,   160'520,     719,    85,    195, {capture}},
    {65,   125'144,   173'072,  14'347, 1'015,  3'747, {airawhdrp, airawhdrplite, face_leaves}},
    {65,   124'448,   201'936,  14'155, 1'386,  3'999, {preview}},
    {65,   124'448,   201'936,  13'583, 1'362,  3'852, {hdrvivid, standardvideo}},
    {67, 3'205'108, 3'205'144,      28,     2,      7, {hdrvivid}},
    {67, 3'205'108, 3'205'144,      28,     2,      7, {standardvideo}},
};
// clang-format on

// Enters one node and nothing below it.
void run_diff(node_update* update, record& target, block_flags& flags) {
    scene_path path = {"node"};
    std::string name;
    update(target.params(), path, name, flags);
}

// Runs a node's diff with only one block open.
record after_diff(node_update* update, int block, record target) {
    block_flags flags;
    std::ranges::fill(flags, true);
    flags[block] = false;
    run_diff(update, target, flags);
    return target;
}

// A byte is written if the diff leaves it the same over a record of zeros and one of ones.
std::map<std::size_t, unsigned char> written_bytes(node_update* update, const written_block& block) {
    record low = after_diff(update, block.number, record(0x00));
    const record high = after_diff(update, block.number, record(0xFF));
    std::map<std::size_t, unsigned char> written;
    for (std::size_t offset = block.first; offset < block.end; ++offset) {
        if (low.bytes()[offset] == high.bytes()[offset]) {
            written.emplace_hint(written.end(), offset, std::exchange(low.params()->bytes[offset], 0));
        }
    }
    EXPECT_TRUE(low == record(0x00)) << "writes outside the block's hull";
    return written;
}

std::span<const unsigned char> hull_of(const record& target, const written_block& block) {
    return target.bytes(block.first, block.end - block.first);
}

// Each distinct content of a block's hull in the scenes of both modules, with the setting name of the shallowest scene
// that holds it. A scene holds in a block the image of its deepest node that decides the block, so these are all the
// images that nodes write there, and the default.
struct hull_content {
    std::vector<unsigned char> bytes;
    std::string scene;
};

std::vector<hull_content> contents_in_scenes(const written_block& block) {
    std::vector<std::string> chains(scene_chains().begin(), scene_chains().end());
    std::ranges::stable_sort(chains, std::less(), &std::string::size);
    const auto defaults = hull_of(default_record(), block);
    record scene = default_record();
    std::vector<hull_content> contents;
    for (const std::string& chain : chains) {
        for (const char* module_name : {"m060", "m090"}) {
            scene_path path = {"pq", module_name};
            CutSettingString(chain.empty() ? "" : chain.c_str() + 1, path);
            std::string name;
            block_flags flags;
            std::ranges::fill(flags, true);
            flags[block.number] = false;
            update_entry(scene.params(), path, name, flags, /*diffOnly=*/true);
            const auto content = hull_of(scene, block);
            if (std::ranges::none_of(contents,
                                     [&](const hull_content& known) { return same_bytes(known.bytes, content); })) {
                contents.push_back({{content.begin(), content.end()}, name});
            }
            std::ranges::copy(defaults, scene.params()->bytes + block.first);
        }
    }
    return contents;
}

class Footprint : public testing::TestWithParam<written_block> {};

TEST_P(Footprint, OfEachImageAndOfAllTogether) {
    const written_block& block = GetParam();
    const std::vector<hull_content> in_scenes = contents_in_scenes(block);
    std::vector<bool> covered(in_scenes.size());
    std::set<std::size_t> all_written;
    std::vector<record> earlier_images;

    for (const footprint& row : footprints) {
        if (row.block != block.number) {
            continue;
        }
        const record image = after_diff(row.writers[0][0], block.number, default_record());
        const auto scene = std::ranges::find_if(
            in_scenes, [&](const hull_content& content) { return same_bytes(content.bytes, hull_of(image, block)); });
        const bool held = scene != in_scenes.end();
        SCOPED_TRACE("block " + std::to_string(block.number) + ", image of " + (held ? scene->scene : "no scene"));
        EXPECT_TRUE(held) << "no scene holds the image";
        if (held) {
            covered[scene - in_scenes.begin()] = true;
        }

        const auto written = written_bytes(row.writers[0][0], block);
        ASSERT_EQ(written.size(), row.bytes);
        EXPECT_EQ(written.begin()->first, row.first);
        EXPECT_EQ(written.rbegin()->first + 1, row.end);

        std::size_t runs = 0;
        std::size_t differing = 0;
        std::size_t end_of_run = 0;
        for (const auto& [offset, value] : written) {
            runs += std::exchange(end_of_run, offset + 1) != offset ? 1 : 0;
            differing += value != default_record().bytes()[offset] ? 1 : 0;
            all_written.insert(all_written.end(), offset);
        }
        EXPECT_EQ(runs, row.runs.value_or(runs));
        EXPECT_EQ(differing, row.differing.value_or(differing));

        for (const nodes& group : row.writers) {
            for (node_update* update : group) {
                EXPECT_TRUE(after_diff(update, block.number, default_record()) == image);
            }
        }
        EXPECT_EQ(std::ranges::count(earlier_images, image), 0);
        earlier_images.push_back(image);
    }
    EXPECT_EQ(all_written.size(), block.bytes);

    for (std::size_t index = 0; index < in_scenes.size(); ++index) {
        const hull_content& content = in_scenes[index];
        EXPECT_TRUE(covered[index] || same_bytes(content.bytes, hull_of(default_record(), block)))
            << "block " << block.number << ": " << content.scene << " holds an image that no row covers";
    }
}

INSTANTIATE_TEST_SUITE_P(Block, Footprint, testing::ValuesIn(written_blocks),
                         [](const testing::TestParamInfo<written_block>& instance) {
                             return std::to_string(instance.param.number);
                         });

std::set<int> all_blocks_but(std::initializer_list<int> exceptions) {
    std::set<int> blocks;
    for (int block = 0; block < param_block_count; ++block) {
        blocks.insert(block);
    }
    for (const int block : exceptions) {
        blocks.erase(block);
    }
    return blocks;
}

TEST(Diff, DecidesWhatItWritesAndWhatItClaims) {
    std::map<node_update*, std::set<int>> writes;
    for (const footprint& row : footprints) {
        for (const nodes& group : row.writers) {
            for (node_update* update : group) {
                writes[update].insert(row.block);
            }
        }
    }
    ASSERT_EQ(writes.size(), 48U);

    const std::set<int> closed = all_blocks_but({2, 7, 8, 9, 10, 11, 12, 18, 44, 49, 68, 69, 70});
    const std::pair<nodes, std::set<int>> claims[] = {
        {module_nodes, closed},
        {capture, closed},
        {capture_thirdparty, {48, 67}},
        {preview, closed},
        {faceauth, {48}},
        {preview_thirdparty, {28, 29, 48}},
        {hdrvivid, {6, 17, 27, 28, 29, 48}},
        {standardvideo, closed},
        {standardvideo_stagger2exp, {19, 51, 52, 57, 62, 65}},
        {video_thirdparty, {6}},
    };
    auto decides = writes;
    for (const auto& [group, blocks] : claims) {
        for (node_update* update : group) {
            decides[update].insert(blocks.begin(), blocks.end());
        }
    }

    for (const auto& [update, expected] : decides) {
        // With the written blocks decided already, a diff must leave the record alone.
        block_flags claimed = {};
        for (const int block : writes[update]) {
            claimed[block] = true;
        }
        record target(0xAA);
        run_diff(update, target, claimed);
        EXPECT_TRUE(target == record(0xAA)) << testing::PrintToString(expected);

        block_flags flags = {};
        run_diff(update, target, flags);
        std::set<int> decided = all_blocks_but({});
        std::erase_if(decided, [&](int block) { return !flags[block]; });
        EXPECT_EQ(decided, expected);
    }
}

}  // namespace
}  // namespace pq::test
