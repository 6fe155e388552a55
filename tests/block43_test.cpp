// Block 43 in the default and its three images: the sums of its lists, the pattern and shape of its grids, and how
// far each image lies from the default and from the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "support.h"

namespace pq::test {
namespace {

constexpr int grid_count = 45;
constexpr int rows = 31;
constexpr int columns = 41;
// Row 15, column 20 is cell 635 of 1,271 in row order, so 635 cells lie before it and 635 after
// it.
constexpr int centre = 15 * columns + 20;
constexpr std::size_t grids_first = 1'552'196;
// Must equal 4 * rows * columns, here 4 * 31 * 41, because the grids lie back to back. The 45
// grids end at byte 1,780,976, before unit_table.
constexpr std::size_t grid_bytes = 5'084;
constexpr std::size_t block_first = 1'551'900;
constexpr std::size_t block_end = 1'798'356;
constexpr std::size_t unit_table = 1'785'072;

using grid = std::vector<double>;

// Slots 16 to 31 are stored as floats and the rest are read with read's default type; both end up
// as doubles, so one set of checks serves both. Widening a float is exact, which lets later tests
// compare for equality. Cells run row by row: slot 1, row 1, column 1 is cell 42, at 1,552,196 +
// 5,084 + 168 = 1,557,448.
grid grid_of(const record& params, int slot) {
    const bool holds_floats = slot >= 16 && slot < 32;
    grid values;
    for (int cell = 0; cell < rows * columns; ++cell) {
        const std::size_t offset = grids_first + grid_bytes * slot + 4 * cell;
        values.push_back(holds_floats ? double{params.read<float>(offset)} : params.read(offset));
    }
    return values;
}

class Block43 : public testing::Test {
protected:
    // The keys matter: tests look records up by these exact strings, and the list test picks its
    // expected sizes by how a key ends. GoogleTest builds a new fixture for each test, so the
    // records are resolved anew each time.
    const std::map<std::string, record> records = {
        {"default", default_record()},
        {"m060 capture", resolve("m060", "capture")},
        {"m060 standardvideo", resolve("m060", "video_standardvideo")},
        {"m090 standardvideo", resolve("m090", "video_standardvideo")},
    };
};

TEST_F(Block43, TheListsAreSymmetricAndSumToHalfTheSizes) {
    for (const auto& [name, params] : records) {
        SCOPED_TRACE(name);
        const bool is_video = name.ends_with("video");
        // The size comes from the record and the list must add up to half of it, so a size of 4160
        // needs a sum of 2080. Comparing the list with its own reverse proves the symmetry.
        const auto check = [](const auto& list, int size, int expected_size) {
            EXPECT_EQ(size, expected_size);
            EXPECT_EQ(2 * std::accumulate(list.begin(), list.end(), 0), size);
            EXPECT_TRUE(std::equal(list.begin(), list.end(), list.rbegin()));
        };
        // The 40 values fill 160 bytes and end at 1,552,076, where the 30 values begin; those take
        // 120 bytes and end at grids_first.
        check(params.read<std::array<int, 40>>(1'551'916), params.read(1'551'900), is_video ? 4576 : 4160);
        check(params.read<std::array<int, 30>>(1'552'076), params.read(1'551'904), is_video ? 2576 : 3120);
    }
}

TEST_F(Block43, FifteenGridsOfItsOwnRepeatInEachRecord) {
    std::map<grid, char> letters;  // of all records, so a grid that two of them share breaks the pattern
    for (const auto& [name, params] : records) {
        std::string pattern;
        const std::size_t earlier = letters.size();
        for (int slot = 0; slot < grid_count; ++slot) {
            // Computed before the emplace, so a new grid gets the next free letter, while a known
            // grid keeps the letter it was stored with. Subtracting the earlier count restarts the
            // letters at 'a' for each record. If a record's first grid came from an earlier
            // record, no letter would be used up and its second grid would become 'a' instead of
            // 'b'.
            const auto next = static_cast<char>('a' + letters.size() - earlier);
            pattern += letters.emplace(grid_of(params, slot), next).first->second;
        }
        EXPECT_EQ(pattern, "abcdabcdabcdabcdefghefghefghefghijklmnmnmnmno") << name;
    }
}

TEST_F(Block43, GridsAreSmoothAndNearUnityAtTheCentre) {
    for (const auto& [name, params] : records) {
        for (int slot = 0; slot < grid_count; ++slot) {
            SCOPED_TRACE(name + ", grid " + std::to_string(slot));
            const grid values = grid_of(params, slot);
            double largest_step = 0;
            for (int cell = 0; cell < rows * columns; ++cell) {
                // A cell in the first column or first row is compared with itself, which adds a
                // step of 0 and keeps the index inside the grid.
                const int left = cell % columns == 0 ? cell : cell - 1;
                const int above = cell < columns ? cell : cell - columns;
                largest_step = std::max(
                    {largest_step, std::abs(values[cell] - values[left]), std::abs(values[cell] - values[above])});
            }
            const auto [least, most] = std::ranges::minmax(values);
            // The bound scales with the grid's own range: one that runs from 1019 to 10033 may
            // step by at most 1126.75 between neighbours.
            EXPECT_LE(largest_step, (most - least) / 8);
            // Unity is 1 in the float grids and 1024 in the others, so an integer centre may lie
            // between 963 and 1085.
            EXPECT_NEAR(values[centre] / (slot >= 16 && slot < 32 ? 1 : 1024), 1, 0.06);
        }
    }
}

TEST_F(Block43, SurfacesMeetTheirControlValuesAndDoNotOvershoot) {
    struct surface {
        int slot;
        double first, at_centre, least, most;
    };
    // The F suffix is needed for the fractions: the stored float, widened to double, equals the
    // widened float literal but not the double nearest to the same decimal.
    const surface surfaces[] = {
        {0, 10033, 1019, 1019, 10033},    // a bowl with two whole rows given
        {16, 1.1147398F, 1, 1, 1.1232F},  // a row that wavers at both ends
        {35, 962, 1025, 949, 1026},       // a dome
        {36, 1499, 1033, 811, 1579},      // a slope
    };
    for (const surface& expected : surfaces) {
        SCOPED_TRACE(expected.slot);
        const grid values = grid_of(records.at("m090 standardvideo"), expected.slot);
        EXPECT_EQ(values.front(), expected.first);
        EXPECT_EQ(values[centre], expected.at_centre);
        EXPECT_EQ(std::ranges::min(values), expected.least);
        EXPECT_EQ(std::ranges::max(values), expected.most);
    }
}

TEST_F(Block43, TheTableOf256RepeatsOneUnitFourTimes) {
    for (const auto& [name, params] : records) {
        const auto table = params.read<std::array<int, 256>>(unit_table);
        for (std::size_t index = 0; index < table.size(); ++index) {
            // In each run of 32 values, places 0 to 7 and 31 hold data and the 23 between them
            // hold -1. Index 39 is data, index 40 is filler.
            const bool is_filler = index % 32 >= 8 && index % 32 < 31;
            EXPECT_EQ(table[index] == -1, is_filler) << name << ", value " << index;
            EXPECT_EQ(table[index], table[index % 64]) << name << ", value " << index;
        }
        // The halves of a unit differ, so the repeat length is 64 and not 32.
        EXPECT_NE(table[0], table[32]) << name;
    }
}

// Smallest at row 15, column 20, and growing towards the edges: each value is at least its neighbour one step nearer
// the centre, both along its row and along its column.
TEST_F(Block43, TheDefaultGridsAreBowls) {
    for (int slot = 0; slot < grid_count; ++slot) {
        const grid values = grid_of(records.at("default"), slot);
        int dips = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const double value = values[row * columns + column];
                // One step towards column 20. On column 20 itself the value is compared with
                // itself and cannot count as a dip; the row works the same way around 15.
                const int inner_column = column + (column < 20 ? 1 : column > 20 ? -1 : 0);
                const int inner_row = row + (row < 15 ? 1 : row > 15 ? -1 : 0);
                dips += value < values[row * columns + inner_column] ? 1 : 0;
                dips += value < values[inner_row * columns + column] ? 1 : 0;
            }
        }
        EXPECT_EQ(dips, 0) << "grid " << slot;
        EXPECT_EQ(std::ranges::min(values), values[centre]) << "grid " << slot;
    }
}

TEST(Block43Images, DifferFromTheDefaultInSoManyBytes) {
    struct request {
        const char* module_name;
        const char* scene;
        std::size_t differing;
    };
    const request requests[] = {
        {"m060", "capture", 114'905},
        {"m060", "preview", 114'905},
        {"m060", "video_standardvideo", 113'333},
    };
    const auto expected = default_record().bytes(block_first, block_end - block_first);
    for (const request& request : requests) {
        const record params = resolve(request.module_name, request.scene);
        const auto block = params.bytes(block_first, block_end - block_first);
        // Adds 1 for each position whose bytes differ, so one changed 32-bit value counts between
        // one and four times. Both ranges use the same offset and length, which inner_product
        // relies on, since it checks only the end of the first.
        const auto differing = std::inner_product(block.begin(), block.end(), expected.begin(), std::size_t{0},
                                                  std::plus<>(), std::not_equal_to<>());
        EXPECT_EQ(differing, request.differing) << request.module_name << " " << request.scene;
    }
}

// Values are compared as the 32-bit words they are stored in.
std::size_t equal_words(const record& left, const record& right, std::size_t first, std::size_t count) {
    std::size_t equal = 0;
    for (std::size_t offset = first; offset < first + 4 * count; offset += 4) {
        equal += left.read<std::uint32_t>(offset) == right.read<std::uint32_t>(offset) ? 1 : 0;
    }
    return equal;
}

TEST_F(Block43, M090StandardvideoKeepsSomeDefaultValues) {
    const record& params = records.at("m090 standardvideo");
    EXPECT_EQ(equal_words(params, records.at("default"), grids_first, grid_count * rows * columns), 143);
    // The 184 filler values are -1 in both records, so 12 data values agree, three in each of the
    // four units.
    EXPECT_EQ(equal_words(params, records.at("default"), unit_table, 256), 196);
}

TEST_F(Block43, TheVideoImagesOfBothModulesShareFewGridValues) {
    std::vector<std::size_t> differing;
    for (int slot = 0; slot < grid_count; ++slot) {
        const std::size_t first = grids_first + grid_bytes * slot;
        const std::size_t equal =
            equal_words(records.at("m060 standardvideo"), records.at("m090 standardvideo"), first, rows * columns);
        differing.push_back(rows * columns - equal);
    }
    const auto [fewest, most] = std::ranges::minmax(differing);
    EXPECT_EQ(fewest, 1'241);
    // 1,271 is the whole grid: at least one slot has no cell in common, and the closest pair
    // shares 30.
    EXPECT_EQ(most, 1'271);
}

}  // namespace
}  // namespace pq::test
