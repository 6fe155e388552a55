// What each node's diff does on its own: which blocks it decides, and where it writes into each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "declared_nodes.h"
#include "footprint_record.h"
#include "footprints.h"
#include "support.h"
#include "writers.h"
#include "written_blocks.h"

namespace pq::test {
namespace {

using namespace writers;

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
    EXPECT_TRUE(low == record(0x00)) << "block " << block.number
                                     << " writes outside its hull: widen the block's line in tests/written_blocks.h";
    return written;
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
    EXPECT_EQ(all_written.size(), block.bytes)
        << "bytes that the images of block " << block.number
        << " write, all together: the last number of the block's line in tests/written_blocks.h";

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
