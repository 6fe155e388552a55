// Rules that the tuning must keep when its values are changed. Each runs over the default record and over every image
// of its blocks laid over the default, which are all that a scene can hold in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "block_places.h"
#include "blocks/block51.h"
#include "blocks/block6.h"
#include "blocks/curve_record.h"
#include "blocks/images.h"
#include "footprints.h"
#include "support.h"

namespace pq::test {
namespace {

// Names a word of a block in a message, as "block 19, block19::capture (scene _pq_m060_capture), slot 1, word 0".
using place_names = std::function<std::string(int word)>;

// Calls check(record, names) for the default and for each image of `block` laid over the default.
void for_each_image(int block, const std::function<void(const record&, const place_names&)>& check) {
    const auto names = [block](const std::function<std::string()>& holder) {
        return [block, holder](int word) {
            return "block " + std::to_string(block) + ", " + holder() + ", " + name_of(block, place_of(block, word));
        };
    };
    check(default_record(), names([] { return "the default"; }));
    for (const footprint& row : footprints()) {
        if (row.block() == block) {
            // The scene is looked for only when a message needs it.
            check(laid_over_default(*row.image.content), names([&row] {
                      return std::string(row.image.name) + " (scene " + scene_holding(*row.image.content) + ")";
                  }));
        }
    }
}

// A word of a block.
int read_word(const record& params, const block_layout& layout, int word) {
    return params.read(layout.offset + word * word_size);
}

TEST(Rules, TheLevelsInUseArePositiveAndNeverFall) {
    // Each slot has its level in word 0.
    const struct {
        int block;
        int count_word;  // of the slots in use
    } level_blocks[] = {{19, 0}, {51, block51::level_count}, {52, 0}, {57, 0}, {62, 0}, {65, 0}};
    for (const auto& levels : level_blocks) {
        const block_layout& layout = layout_of(levels.block);
        const series slots = layout.slots;
        const int count_word = levels.count_word;
        for_each_image(levels.block, [&](const record& params, const place_names& place) {
            const int count = read_word(params, layout, count_word);
            ASSERT_TRUE(count >= 1 && count <= slots.count) << place(count_word) << ": " << count << " slots in use";
            int previous = 1;
            for (int slot = 0; slot < count; ++slot) {
                const int word = slots.first + slot * slots.stride;
                const int level = read_word(params, layout, word);
                EXPECT_GE(level, previous) << place(word) << ": the level falls from " << previous << " to " << level;
                previous = level;
            }
        });
    }
}

// The three curves of a curve record, and its positions.
void check_curves(const record& params, const block_layout& layout, const place_names& place) {
    std::vector<int> arrays = {curve_record::positions_word};
    for (int curve = 0; curve < curve_record::curves.count; ++curve) {
        arrays.push_back(curve_record::curves.first + curve * curve_record::curves.stride);
    }
    for (const int first : arrays) {
        const auto values =
            params.read<std::array<int, curve_record::array_words - 1>>(layout.offset + first * word_size);
        const auto step = std::ranges::adjacent_find(values, std::greater_equal());
        EXPECT_EQ(step, values.end()) << place(first + static_cast<int>(step - values.begin()) + 1)
                                      << ": does not rise above the word before it";
        EXPECT_EQ(values.back(), curve_record::full_scale)
            << place(first + static_cast<int>(values.size()) - 1) << ": is not full scale";
    }
}

TEST(Rules, EveryCurveOfTheFiveCurveRecordsRisesStrictlyToFullScale) {
    for (const int block : {47, 30, 31, 46}) {
        for_each_image(block, [&](const record& params, const place_names& place) {
            check_curves(params, layout_of(block), place);
        });
    }
    // The third record, which no scene changes.
    check_curves(default_record(), unwritten_curve_record::layout,
                 [](int word) { return "the third curve record, word " + std::to_string(word); });
}

TEST(Rules, TheSecondAwbMatrixIsTheInverseOfTheFirst) {
    using matrix = std::array<std::array<float, 3>, 3>;
    for_each_image(block6::layout.number, [](const record& params, const place_names& place) {
        const auto first = params.read<matrix>(block6::layout.offset + block6::matrix * word_size);
        const auto second = params.read<matrix>(block6::layout.offset + block6::inverse * word_size);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                double product = 0;
                for (std::size_t step = 0; step < 3; ++step) {
                    product += first[row][step] * second[step][column];
                }
                EXPECT_NEAR(product, row == column ? 1 : 0, 1e-5)
                    << place(block6::inverse) << ": the product with the matrix at " << place(block6::matrix)
                    << ", row " << row << ", column " << column;
            }
        }
    });
}

TEST(Rules, Block0CopiesEightyBytesIntoItsWideField) {
    for (const image& content : {block0::capture, block0::capture_portrait3rd, block0::video}) {
        const auto copy = std::ranges::find(content.copies, 3'009'280U, &table_copy::offset);
        ASSERT_NE(copy, content.copies.end());
        EXPECT_EQ(copy->capacity, 120U);
        EXPECT_EQ(copy->count, 80U);
    }
}

}  // namespace
}  // namespace pq::test
