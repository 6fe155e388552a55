// What each node's diff does on its own: which blocks it decides, and where it writes into each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "declared_nodes.h"
#include "footprint_record.h"
#include "footprints.h"
#include "m060/nodes.h"
#include "m090/nodes.h"
#include "scene_chains.h"
#include "support.h"
#include "written_blocks.h"

namespace pq::test {
namespace {

namespace m060 = veltrane::osk::t415nqe::m060;
namespace m090 = veltrane::osk::t415nqe::m090;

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

constexpr std::nullopt_t any = std::nullopt;

// The totals of each image's footprint; tests/footprints/ has its places.
// clang-format off
const footprint rows[] = {
//   image                                         first        end    bytes   runs  differ
//      writers
    {IMAGE(block0::module_node),               3'008'368, 3'013'560,     516,     4,    125,
        {module_nodes}},
    {IMAGE(block0::capture),                   3'005'672, 3'015'816,   1'296,    35,    427,
        {capture, preview, preview_thirdparty}},
    {IMAGE(block0::capture_portrait3rd),       3'005'672, 3'015'816,   1'232,    33,    405,
        {capture_portrait3rd}},
    {IMAGE(block0::realityportrait),           3'005'744, 3'015'816,   1'088,    32,    366,
        {still_portraits}},
    {IMAGE(block0::faceauth),                  3'005'744, 3'015'816,   1'076,    36,    362,
        {faceauth}},
    {IMAGE(block0::video),                     3'005'672, 3'015'816,   1'232,    37,    393,
        {hdrvivid, standardvideo, video_thirdparty}},
    {IMAGE(block0::video_portrait),            3'005'744, 3'015'816,   1'024,    35,    332,
        {video_portraits}},
    {IMAGE(block0::hdrvivid_stagger2exp),      3'006'272, 3'015'816,     800,    22,    200,
        {hdrvivid_stagger2exp}},
    {IMAGE(block0::standardvideo_stagger2exp), 3'008'368, 3'015'816,     664,    19,    163,
        {standardvideo_stagger2exp}},
    {IMAGE(block4::preview),                     112'812,   112'816,       4,     1,      1,
        {preview}},
    {IMAGE(block4::video),                       112'812,   112'900,      12,     2,      5,
        {hdrvivid, standardvideo}},
    {IMAGE(block6::module_node),               2'563'356, 2'788'272,     472,    35,    339,
        {module_nodes}},
    {IMAGE(block6::m060_capture),              2'563'356, 2'788'664,     820,    48,    593,
        {m060_stills}},
    {IMAGE(block6::m090_capture),              2'563'356, 2'788'664,     804,    45,    any,
        {m090_stills}},
    {IMAGE(block6::standardvideo),             2'563'356, 2'788'272,     480,    36,    341,
        {standardvideo}},
    {IMAGE(block13::m060_capture),                    16,    19'668,  13'224,   320,  3'463,
        {m060_stills}},
    {IMAGE(block13::m090_capture),                    16,    19'668,  17'588,    16,    any,
        {m090_stills}},
    {IMAGE(block13::m060_video),                      16,    19'668,  13'204,   525,  3'597,
        {m060_videos}},
    {IMAGE(block13::m090_video),                      16,    19'668,  13'416,   425,    any,
        {m090_videos}},
    {IMAGE(block13::stagger2exp),                     16,    58'948,  33'248,   151, 14'650,
        {standardvideo_stagger2exp}},
    {IMAGE(block14::module_node),                224'836,   279'528,   9'916,   139,  5'530,
        {module_nodes, m090_stills, m090_videos}},
    {IMAGE(block14::m060_modes),                 224'836,   279'528,   9'868,   139,  5'435,
        {m060_stills, m060_videos}},
    {IMAGE(block14::faceauth),                   224'820,   277'592,   9'612,   138,  5'385,
        {faceauth}},
    {IMAGE(block15::thirdparty),               3'104'956, 3'104'992,      28,     3,     19,
        {capture_thirdparty, faceauth, preview_thirdparty}},
    {IMAGE(block15::hdrvivid),                 3'104'956, 3'104'992,      36,     1,     15,
        {hdrvivid}},
    {IMAGE(block15::hdrvivid_stagger2exp),     3'104'956, 3'104'992,      36,     1,     13,
        {hdrvivid_stagger2exp}},
    {IMAGE(block15::standardvideo),            3'104'956, 3'104'992,      28,     3,     19,
        {standardvideo}},
    {IMAGE(block16::off),                      3'104'912, 3'104'916,       4,     1,      1,
        {capture_thirdparty, faceauth, preview_thirdparty, hdrvivid}},
    {IMAGE(block16::standardvideo),            3'104'912, 3'104'952,      32,     3,     20,
        {standardvideo}},
    {IMAGE(block19::capture),                  1'525'116, 1'528'552,   1'372,    62,    455,
        {capture}},
    {IMAGE(block19::preview),                  1'525'116, 1'527'168,   1'012,    66,    348,
        {preview}},
    {IMAGE(block19::preview_thirdparty),       1'525'116, 1'527'176,   1'100,    66,    363,
        {preview_thirdparty}},
    {IMAGE(block19::greaterthan2k),            1'525'116, 1'527'168,     996,    70,    343,
        {greaterthan2k}},
    {IMAGE(block19::hdrvivid),                 1'525'116, 1'527'168,   1'124,    68,    374,
        {hdrvivid}},
    {IMAGE(block19::standardvideo),            1'525'116, 1'527'168,   1'116,    69,    370,
        {standardvideo}},
    {IMAGE(block19::dualvideo),                1'525'116, 1'527'168,   1'096,    65,    365,
        {dualvideo}},
    {IMAGE(block19::video_thirdparty),         1'525'116, 1'527'200,   1'352,    79,    428,
        {video_thirdparty}},
    {IMAGE(block23::preview),                     83'832,    85'304,     652,    35,    163,
        {preview}},
    {IMAGE(block23::video),                       83'960,    85'436,     592,    36,    148,
        {hdrvivid, standardvideo}},
    {IMAGE(block26::capture),                    497'624,   499'700,   1'004,    21,    251,
        {capture, preview, preview_thirdparty, hdrvivid, standardvideo, video_thirdparty}},
    {IMAGE(block26::realityportrait),            497'624,   499'700,   1'020,    19,    255,
        {still_portraits, capture_portrait3rd}},
    {IMAGE(block26::video_portrait),             497'624,   499'700,   1'016,    20,    254,
        {video_portraits}},
    {IMAGE(block27::m090_preview),               516'200,   530'252,     908,     8,    any,
        {{m090::preview::update}}},
    {IMAGE(block28::preview),                    581'776,   592'416,     160,     5,    108,
        {preview}},
    {IMAGE(block29::preview),                    622'828,   636'120,     192,     6,    184,
        {preview}},
    {IMAGE(block30::video),                      551'812,   554'872,   3'036,     3,  1'365,
        {hdrvivid, standardvideo}},
    {IMAGE(block31::off),                        564'436,   564'440,       4,     1,      1,
        {capture_thirdparty, faceauth, preview_thirdparty, hdrvivid, hdrvivid_stagger2exp, standardvideo}},
    {IMAGE(block37::stagger2exp),                112'952,   123'760,     176,    23,     44,
        {standardvideo_stagger2exp}},
    {IMAGE(block38::stagger2exp),              3'031'656, 3'034'004,   2'335,     4,  1'396,
        {standardvideo_stagger2exp}},
    {IMAGE(block40::preview),                  3'079'300, 3'079'428,     128,     1,     54,
        {preview}},
    {IMAGE(block40::video),                    3'078'892, 3'083'432,     144,     3,     39,
        {hdrvivid, standardvideo}},
    {IMAGE(block43::m060_capture),             1'552'196, 1'798'356, 230'044,    38, 114'905,
        {m060_stills}},
    {IMAGE(block43::m060_standardvideo),       1'551'900, 1'798'356, 230'468,   any, 113'333,
        {{m060::video::standardvideo::update}}},
    {IMAGE(block43::m090_standardvideo),       1'551'900, 1'798'356, 230'332,    41,    any,
        {{m090::video::standardvideo::update}}},
    {IMAGE(block44::preview),                  3'114'916, 3'114'948,      12,     3,      7,
        {preview}},
    {IMAGE(block44::video),                    3'114'884, 3'114'948,      28,     5,     15,
        {hdrvivid, standardvideo}},
    {IMAGE(block46::thirdparty),                 564'472,   568'660,   3'040,     4,  1'468,
        {capture_thirdparty, faceauth, preview_thirdparty}},
    {IMAGE(block46::off),                        568'656,   568'660,       4,     1,      1,
        {hdrvivid, hdrvivid_stagger2exp}},
    {IMAGE(block46::standardvideo),              564'472,   568'660,   3'040,     4,  1'474,
        {standardvideo}},
    {IMAGE(block47::video),                      547'592,   550'652,   3'036,     3,  1'332,
        {hdrvivid, standardvideo}},
    {IMAGE(block51::capture),                    202'280,   224'792,   3'364,   351,    988,
        {capture}},
    {IMAGE(block51::preview),                    202'280,   214'700,   3'696,   348,  1'053,
        {preview}},
    {IMAGE(block51::preview_thirdparty),         202'280,   214'860,   4'016,   352,  1'244,
        {preview_thirdparty}},
    {IMAGE(block51::greaterthan2k),              202'280,   214'276,   2'940,   296,    866,
        {greaterthan2k}},
    {IMAGE(block51::hdrvivid),                   202'280,   214'696,   3'108,   322,    911,
        {hdrvivid}},
    {IMAGE(block51::standardvideo),              202'280,   214'696,   3'100,   323,    909,
        {standardvideo}},
    {IMAGE(block51::dualvideo),                  202'280,   214'276,   3'024,   305,    887,
        {dualvideo}},
    {IMAGE(block51::video_thirdparty),           202'280,   214'696,   3'368,   327,    976,
        {video_thirdparty}},
    {IMAGE(block52::capture),                  3'105'116, 3'109'740,      64,    16,     16,
        {capture}},
    {IMAGE(block52::preview),                  3'104'992, 3'114'748,   3'240,   194,    980,
        {preview}},
    {IMAGE(block52::preview_thirdparty),       3'104'992, 3'114'748,   3'452,   187,  1'041,
        {preview_thirdparty}},
    {IMAGE(block52::hdrvivid),                 3'104'992, 3'114'748,   3'352,   194,  1'008,
        {hdrvivid}},
    {IMAGE(block52::standardvideo),            3'104'992, 3'114'748,   3'376,   194,  1'014,
        {standardvideo}},
    {IMAGE(block52::video_thirdparty),         3'104'992, 3'110'524,   2'784,   148,    844,
        {video_thirdparty}},
    {IMAGE(block54::module_node),                656'696, 1'049'800, 393'052,     2, 273'635,
        {module_nodes}},
    {IMAGE(block54::m060_modes),                 656'696, 1'049'800, 393'052,     2, 250'875,
        {m060_stills, m060_videos}},
    {IMAGE(block54::m090_capture),               656'696, 1'049'800, 393'052,     2,    any,
        {m090_stills}},
    {IMAGE(block54::m090_preview_thirdparty),    656'696, 1'049'800, 393'052,     2,    any,
        {{m090::preview::thirdparty::update}}},
    {IMAGE(block54::m090_hdrvivid),              656'696, 1'049'800, 393'052,     2,    any,
        {{m090::video::hdrvivid::update}}},
    {IMAGE(block54::m090_standardvideo),         656'696, 1'049'800, 393'052,     2,    any,
        {{m090::video::standardvideo::update}}},
    {IMAGE(block54::m090_video_thirdparty),      656'696, 1'049'800, 393'052,     2,    any,
        {{m090::video::standardvideo::thirdparty::update}}},
    {IMAGE(block57::capture),                    449'408,   463'676,   5'628,   326,  1'550,
        {capture}},
    {IMAGE(block57::airawhdrp),                  449'484,   461'100,   2'600,    65,    650,
        {airawhdrp}},
    {IMAGE(block57::airawhdrpface),              449'464,   460'844,   3'420,    68,    859,
        {face_leaves}},
    {IMAGE(block57::preview),                    449'600,   465'444,   3'520,   200,  1'180,
        {preview}},
    {IMAGE(block57::preview_thirdparty),         449'408,   464'660,   5'668,   304,  1'628,
        {preview_thirdparty}},
    {IMAGE(block57::greaterthan2k),              449'408,   462'276,   5'248,   291,  1'454,
        {greaterthan2k}},
    {IMAGE(block57::video),                      449'408,   462'276,   5'168,   285,  1'422,
        {hdrvivid, standardvideo}},
    {IMAGE(block57::video_thirdparty),           449'408,   462'276,   5'616,   246,  1'570,
        {video_thirdparty}},
    {IMAGE(block62::preview),                  2'983'072, 2'993'552,   2'130,   235,    706,
        {preview, greaterthan2k}},
    {IMAGE(block62::preview_thirdparty),       2'983'072, 2'994'428,   2'335,   266,    791,
        {preview_thirdparty}},
    {IMAGE(block62::video),                    2'983'112, 2'993'552,   1'659,   178,    516,
        {hdrvivid, standardvideo}},
    {IMAGE(block62::video_thirdparty),         2'983'064, 2'994'088,   1'794,   200,    552,
        {video_thirdparty}},
    {IMAGE(block65::capture),                    132'456,   160'520,     719,    85,    195,
        {capture}},
    {IMAGE(block65::landscape),                  125'144,   173'072,  14'347, 1'015,  3'747,
        {airawhdrp, airawhdrplite, face_leaves}},
    {IMAGE(block65::preview),                    124'448,   201'936,  14'155, 1'386,  3'999,
        {preview}},
    {IMAGE(block65::video),                      124'448,   201'936,  13'583, 1'362,  3'852,
        {hdrvivid, standardvideo}},
    {IMAGE(block67::hdrvivid),                 3'205'108, 3'205'144,      28,     2,      7,
        {hdrvivid}},
    {IMAGE(block67::standardvideo),            3'205'108, 3'205'144,      28,     2,      7,
        {standardvideo}},
};
// clang-format on

}  // namespace

std::span<const footprint> footprints() {
    return rows;
}

record laid_over_default(const image& content) {
    record result = default_record();
    block_flags flags = {};
    decide(result.params(), flags, {content});
    return result;
}

namespace {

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

// A byte is written if the image puts the same value there over a record of zeros and one of ones.
written_bytes_map written_bytes(const image& content, const written_block& block) {
    block_flags flags = {};
    record low(0x00);
    decide(low.params(), flags, {content});
    std::ranges::fill(flags, false);
    record high(0xFF);
    decide(high.params(), flags, {content});
    written_bytes_map written;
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

const hull_content* holding(const std::vector<hull_content>& in_scenes, const record& image,
                            const written_block& block) {
    const auto found = std::ranges::find_if(
        in_scenes, [&](const hull_content& content) { return same_bytes(content.bytes, hull_of(image, block)); });
    return found != in_scenes.end() ? &*found : nullptr;
}

// The places of each image of a block, and where they are recorded.
class Footprint : public testing::TestWithParam<written_block> {
protected:
    const std::string record_name = "block" + std::to_string(GetParam().number) + ".txt";
    const std::string record_path = std::string(PQ_FOOTPRINTS) + "/" + record_name;
    const char* const rewrite_into = std::getenv("PQ_WRITE_FOOTPRINTS");  // a directory

    void write_record(const std::vector<std::string>& lines) const {
        std::ofstream file(std::string(rewrite_into) + "/" + record_name);
        file << "# Where the images of block " << GetParam().number << " write, by part of the block; "
             << "tests/footprint_record.h\n# explains the lines. Written by footprint_test.cpp when "
             << "PQ_WRITE_FOOTPRINTS names this directory.\n";
        for (const std::string& line : lines) {
            file << line << "\n";
        }
        ASSERT_TRUE(file.flush()) << "cannot write " << record_name << " into " << rewrite_into;
    }
};

TEST_P(Footprint, OfEachImageAndOfAllTogether) {
    const written_block& block = GetParam();
    const std::vector<hull_content> in_scenes = contents_in_scenes(block);
    std::vector<bool> covered(in_scenes.size());
    std::set<std::size_t> all_written;
    std::vector<record> earlier_images;
    auto recorded = read_record(record_path);
    ASSERT_TRUE(recorded || rewrite_into != nullptr)
        << "cannot read " << record_path << "; PQ_WRITE_FOOTPRINTS=<that directory> writes it";
    std::vector<std::string> all_lines;

    for (const footprint& row : footprints()) {
        if (row.block() != block.number) {
            continue;
        }
        const record image = laid_over_default(*row.image.content);
        const hull_content* const scene = holding(in_scenes, image, block);
        SCOPED_TRACE("block " + std::to_string(block.number) + ", " + row.image.name + " (scene " +
                     (scene != nullptr ? scene->scene : "none") + ")");
        EXPECT_TRUE(scene != nullptr) << "no scene holds the image";
        if (scene != nullptr) {
            covered[scene - in_scenes.data()] = true;
        }

        const auto written = written_bytes(*row.image.content, block);
        const std::vector<std::string> lines = record_lines(block.number, row.image.name, written);
        if (rewrite_into == nullptr) {
            const std::string changes = changed_places(block.number, (*recorded)[row.image.name], written);
            EXPECT_TRUE(changes.empty()) << "where it writes differs from " << record_name << " in " << changes;
            recorded->erase(row.image.name);
        }
        all_lines.insert(all_lines.end(), lines.begin(), lines.end());

        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.size(), row.bytes) << "bytes written";
        EXPECT_EQ(written.begin()->first, row.first) << "the first byte written";
        EXPECT_EQ(written.rbegin()->first + 1, row.end) << "the end of the last";

        std::size_t runs = 0;
        std::size_t differing = 0;
        std::size_t end_of_run = 0;
        for (const auto& [offset, value] : written) {
            runs += std::exchange(end_of_run, offset + 1) != offset ? 1 : 0;
            differing += value != default_record().bytes()[offset] ? 1 : 0;
            all_written.insert(all_written.end(), offset);
        }
        EXPECT_EQ(runs, row.runs.value_or(runs)) << "runs of bytes written";
        EXPECT_EQ(differing, row.differing.value_or(differing)) << "bytes that differ from the default";

        for (const nodes& group : row.writers) {
            for (node_update* update : group) {
                EXPECT_TRUE(after_diff(update, block.number, default_record()) == image)
                    << "a writer writes another image";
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
    if (rewrite_into != nullptr) {
        write_record(all_lines);
    } else {
        for (const auto& [name, lines] : *recorded) {
            ADD_FAILURE() << record_name << " has lines for " << name << ", which no row of block " << block.number
                          << " names";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Block, Footprint, testing::ValuesIn(written_blocks),
                         [](const testing::TestParamInfo<written_block>& instance) {
                             return std::to_string(instance.param.number);
                         });

}  // namespace

std::string scene_holding(const image& content) {
    const auto* const block = std::ranges::find(written_blocks, content.block, &written_block::number);
    if (block == std::end(written_blocks)) {
        return "no scene";
    }
    const std::vector<hull_content> in_scenes = contents_in_scenes(*block);
    const hull_content* const scene = holding(in_scenes, laid_over_default(content), *block);
    return scene != nullptr ? scene->scene : "no scene";
}

namespace {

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

// Nodes that write an image, in each module; the scene recipe of the README says when a new node raises it.
constexpr std::size_t nodes_with_images_per_module = 24;

TEST(Diff, DecidesWhatItWritesAndWhatItClaims) {
    std::map<node_update*, std::set<int>> writes;
    for (const footprint& row : footprints()) {
        for (const nodes& group : row.writers) {
            for (node_update* update : group) {
                writes[update].insert(row.block());
            }
        }
    }
    ASSERT_EQ(writes.size(), 2 * nodes_with_images_per_module);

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
    // Any other node decides nothing, so that one that writes an image fails here until a row names it.
    for (const auto& [update, node] : declared_nodes()) {
        decides.try_emplace(update);
    }

    for (const auto& [update, expected] : decides) {
        const std::string node = name_of(declared_nodes().at(update));
        // With the written blocks decided already, a diff must leave the record alone.
        block_flags claimed = {};
        for (const int block : writes[update]) {
            claimed[block] = true;
        }
        record target(0xAA);
        run_diff(update, target, claimed);
        EXPECT_TRUE(target == record(0xAA)) << node << ": " << testing::PrintToString(expected);

        block_flags flags = {};
        run_diff(update, target, flags);
        std::set<int> decided = all_blocks_but({});
        std::erase_if(decided, [&](int block) { return !flags[block]; });
        EXPECT_EQ(decided, expected) << node;
    }
}

}  // namespace
}  // namespace pq::test
