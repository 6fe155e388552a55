// What each node's diff does on its own: which blocks it decides, and where it writes into each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "block_places.h"
#include "blocks/block54.h"
#include "blocks/curve_record.h"
#include "declared_nodes.h"
#include "footprint_record.h"
#include "footprints.h"
#include "support.h"
#include "value_record.h"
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

// How a meant change is taken in, for the failures that the records name.
constexpr const char* take_in =
    "if the change is meant, update the image's row in tests/footprints.cpp and the block's line in "
    "tests/written_blocks.h where their counts moved, then rewrite the records and read their diff: "
    "PQ_WRITE_FOOTPRINTS=$PWD/tests/footprints scripts/test -R Footprint";

// The records of tests/footprints/: read from there, or, when PQ_WRITE_FOOTPRINTS names a directory, written into it.
class records {
public:
    records(std::string file_name, std::string title) : file_name_(std::move(file_name)), title_(std::move(title)) {}

    // The recorded lines by image, or nothing when they are to be written, or if the file cannot be read, which fails.
    std::optional<std::map<std::string, std::vector<std::string>>> read() const {
        if (rewrite_into_ != nullptr) {
            return std::nullopt;
        }
        auto recorded = read_record(std::string(PQ_FOOTPRINTS) + "/" + file_name_);
        EXPECT_TRUE(recorded) << "cannot read tests/footprints/" << file_name_
                              << "; PQ_WRITE_FOOTPRINTS=$PWD/tests/footprints scripts/test -R Footprint writes it";
        return recorded;
    }

    void add(const std::vector<std::string>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }

    // Writes the lines added, when the records are to be written.
    void finish() const {
        if (rewrite_into_ == nullptr) {
            return;
        }
        std::ofstream file(std::string(rewrite_into_) + "/" + file_name_);
        file << "# " << title_ << "\n# Written by footprint_test.cpp when PQ_WRITE_FOOTPRINTS names this directory.\n";
        for (const std::string& line : lines_) {
            file << line << "\n";
        }
        ASSERT_TRUE(file.flush()) << "cannot write " << file_name_ << " into " << rewrite_into_;
    }

    // Each set of lines that is still recorded names an image that is gone.
    void expect_none_left(const std::map<std::string, std::vector<std::string>>& left, int block) const {
        for (const auto& [name, lines] : left) {
            ADD_FAILURE() << "tests/footprints/" << file_name_ << " has lines for " << name
                          << ", which no row of block " << block << " in tests/footprints.cpp names; " << take_in;
        }
    }

private:
    std::string file_name_;
    std::string title_;
    std::vector<std::string> lines_;
    const char* rewrite_into_ = std::getenv("PQ_WRITE_FOOTPRINTS");  // a directory
};

// Each block's images and records.
class Footprint : public testing::TestWithParam<written_block> {
protected:
    const int number = GetParam().number;
    const std::string block_name = "block" + std::to_string(number);

    static std::vector<const footprint*> rows_of(int block) {
        std::vector<const footprint*> rows;
        for (const footprint& row : footprints()) {
            if (row.block() == block) {
                rows.push_back(&row);
            }
        }
        return rows;
    }
};

TEST_P(Footprint, OfEachImageAndOfAllTogether) {
    const written_block& block = GetParam();
    const std::vector<hull_content> in_scenes = contents_in_scenes(block);
    std::vector<bool> covered(in_scenes.size());
    std::set<std::size_t> all_written;
    std::vector<record> earlier_images;
    records places(block_name + ".txt",
                   "Where the images of block " + std::to_string(number) +
                       " write, by part of the block; tests/footprint_record.h\n# explains the lines.");
    auto recorded = places.read();

    for (const footprint* row : rows_of(number)) {
        const record image = laid_over_default(*row->image.content);
        const hull_content* const scene = holding(in_scenes, image, block);
        SCOPED_TRACE("block " + std::to_string(number) + ", " + row->image.name + " (scene " +
                     (scene != nullptr ? scene->scene : "none") + ")");
        EXPECT_TRUE(scene != nullptr) << "no scene holds the image";
        if (scene != nullptr) {
            covered[scene - in_scenes.data()] = true;
        }

        const auto written = written_bytes(*row->image.content, block);
        places.add(record_lines(number, row->image.name, written));
        if (recorded) {
            const std::string changes = changed_places(number, (*recorded)[row->image.name], written);
            EXPECT_TRUE(changes.empty()) << "where it writes differs from tests/footprints/" << block_name << ".txt in "
                                         << changes << "\n"
                                         << take_in;
            recorded->erase(row->image.name);
        }

        ASSERT_FALSE(written.empty());
        std::size_t runs = 0;
        std::size_t differing = 0;
        std::size_t end_of_run = 0;
        for (const auto& [offset, value] : written) {
            runs += std::exchange(end_of_run, offset + 1) != offset ? 1 : 0;
            differing += value != default_record().bytes()[offset] ? 1 : 0;
            all_written.insert(all_written.end(), offset);
        }
        const std::string in_row =
            ", a count of the image's row in tests/footprints.cpp; once it is updated, rewrite the records and read "
            "their diff: PQ_WRITE_FOOTPRINTS=$PWD/tests/footprints scripts/test -R Footprint";
        EXPECT_EQ(written.begin()->first, row->first) << "the first byte written" << in_row;
        EXPECT_EQ(written.rbegin()->first + 1, row->end) << "the end of the last" << in_row;
        EXPECT_EQ(written.size(), row->bytes) << "bytes written" << in_row;
        EXPECT_EQ(runs, row->runs.value_or(runs)) << "runs of bytes written" << in_row;
        EXPECT_EQ(differing, row->differing.value_or(differing)) << "bytes that differ from the default" << in_row;

        for (const nodes& group : row->writers) {
            for (node_update* update : group) {
                EXPECT_TRUE(after_diff(update, number, default_record()) == image)
                    << name_of(declared_nodes().at(update)) << ", a writer of the row, writes another image";
            }
        }
        EXPECT_EQ(std::ranges::count(earlier_images, image), 0) << "an earlier row has the same image";
        earlier_images.push_back(image);
    }
    ASSERT_FALSE(all_written.empty());
    EXPECT_EQ(*all_written.begin(), block.first)
        << "the first byte that the images of block " << number
        << " write: the first number of the block's line in tests/written_blocks.h";
    EXPECT_EQ(*all_written.rbegin() + 1, block.end)
        << "the end of the last byte that the images of block " << number
        << " write: the second number of the block's line in tests/written_blocks.h";
    EXPECT_EQ(all_written.size(), block.bytes)
        << "bytes that the images of block " << number
        << " write, all together: the last number of the block's line in tests/written_blocks.h; " << take_in;

    for (std::size_t index = 0; index < in_scenes.size(); ++index) {
        const hull_content& content = in_scenes[index];
        EXPECT_TRUE(covered[index] || same_bytes(content.bytes, hull_of(default_record(), block)))
            << "block " << number << ": " << content.scene
            << " holds an image that no row of tests/footprints.cpp covers";
    }
    places.finish();
    if (recorded) {
        places.expect_none_left(*recorded, number);
    }
}

// The words of a block in a record that are not zero.
block_words words_of(const record& source, const block_layout& layout) {
    block_words words;
    for (int word = 0; word < layout.size / word_size; ++word) {
        if (const auto value = source.read<std::uint32_t>(layout.offset + word * word_size); value != 0) {
            words.emplace_hint(words.end(), word, value);
        }
    }
    return words;
}

// Each value of the default and of each image, against the block's record of values.
TEST_P(Footprint, ValuesOfTheDefaultAndOfEachImage) {
    const block_layout& layout = layout_of(number);
    records values(block_name + ".values",
                   "The values of block " + std::to_string(number) +
                       ": the default's that are not zero, then each image's where it\n# "
                       "differs from the default, by part; tests/value_record.h explains the lines.");
    auto recorded = values.read();
    const auto check = [&](const std::string& name, const block_words& words) {
        values.add(value_lines(number, name, words));
        if (recorded) {
            const std::string changes =
                changed_values(number, (*recorded)[name], words, name == "default" ? "0" : "as the default");
            EXPECT_TRUE(changes.empty()) << "block " << number << ", " << (name == "default" ? "the default" : name)
                                         << ": the values differ from tests/footprints/" << block_name << ".values in "
                                         << changes << "\n"
                                         << take_in;
            recorded->erase(name);
        }
    };

    check("default", words_of(default_record(), layout));
    for (const footprint* row : rows_of(number)) {
        const record image = laid_over_default(*row->image.content);
        block_words words;
        for (const auto& [offset, byte] : written_bytes(*row->image.content, GetParam())) {
            const int word = (static_cast<int>(offset) - layout.offset) / word_size;
            const auto value = image.read<std::uint32_t>(layout.offset + word * word_size);
            if (value != default_record().read<std::uint32_t>(layout.offset + word * word_size)) {
                words.emplace(word, value);
            }
        }
        check(row->image.name, words);
    }
    values.finish();
    if (recorded) {
        values.expect_none_left(*recorded, number);
    }
}

INSTANTIATE_TEST_SUITE_P(Block, Footprint, testing::ValuesIn(written_blocks),
                         [](const testing::TestParamInfo<written_block>& instance) {
                             return std::to_string(instance.param.number);
                         });

// The default outside the blocks with a header: the curve record of unknown block, whose values have a record of their
// own, the second copy of block 54's default, which block54_test.cpp holds to the first, and zeros.
TEST(FootprintOfTheDefault, OutsideTheBlocks) {
    const block_layout& curves = unwritten_curve_record::layout;
    std::vector<std::pair<std::size_t, std::size_t>> laid_down = {{curves.offset, curves.size},
                                                                  {block54::second_copy_offset, block54::layout.size}};
    for (const written_block& block : written_blocks) {
        laid_down.emplace_back(layout_of(block.number).offset, layout_of(block.number).size);
    }
    record zeros_outside = default_record();
    for (const auto& [offset, size] : laid_down) {
        std::fill_n(zeros_outside.params()->bytes + offset, size, 0);
    }
    EXPECT_TRUE(zeros_outside == record(0x00))
        << "bytes of the default outside the blocks are not zero, the first at "
        << "record offset "
        << std::ranges::find_if(zeros_outside.bytes(), [](unsigned char byte) { return byte != 0; }) -
               zeros_outside.bytes().begin();

    records values("curve_record.values", "The values of the curve record of unknown block at record offset " +
                                              std::to_string(curves.offset) +
                                              "; tests/value_record.h explains the lines.");
    auto recorded = values.read();
    const block_words words = words_of(default_record(), curves);
    values.add(value_lines(curves.number, "default", words));
    if (recorded) {
        const std::string changes = changed_values(curves.number, (*recorded)["default"], words, "0");
        EXPECT_TRUE(changes.empty())
            << "the curve record: its values differ from tests/footprints/curve_record.values in " << changes << "\n"
            << take_in;
    }
    values.finish();
}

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
