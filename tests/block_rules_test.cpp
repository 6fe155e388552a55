// Rules that the tuning must keep when its values are changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "blocks/images.h"
#include "support.h"

namespace pq::test {
namespace {

// Runs `check` on enough scenes to meet the default and every image of the blocks below.
void for_each_record(auto check) {
    for (const char* module_name : {"m060", "m090"}) {
        for (const char* scene :
             {"", "capture", "capture_standard_realityothers_moon_airawhdrp", "preview", "preview_thirdparty",
              "preview_thirdparty_greaterthan2k", "video_hdrvivid", "video_standardvideo",
              "video_standardvideo_dualvideo", "video_standardvideo_stagger2exp", "video_standardvideo_thirdparty"}) {
            SCOPED_TRACE(std::string(module_name) + " " + scene);
            check(resolve(module_name, scene));
        }
    }
}

TEST(Rules, TheLevelsInUseArePositiveAndNeverFall) {
    const struct {
        std::size_t count;  // record offsets
        std::size_t first_slot;
        std::size_t slot_size;
    } arrays[] = {
        {1'525'116, 1'525'124, 160}, {202'396, 202'400, 700},     {3'104'992, 3'104'996, 308},
        {449'408, 449'412, 808},     {2'983'064, 2'983'068, 652}, {124'448, 124'456, 2'432},
    };
    for_each_record([&](const record& params) {
        for (const auto& array : arrays) {
            const int count = params.read(array.count);
            ASSERT_TRUE(count >= 1 && count <= 32) << "count at " << array.count;
            int previous = 1;
            for (int slot = 0; slot < count; ++slot) {
                const int level = params.read(array.first_slot + slot * array.slot_size);
                EXPECT_GE(level, previous) << "slot " << slot << " from " << array.first_slot;
                previous = level;
            }
        }
    });
}

TEST(Rules, EveryCurveOfTheFiveCurveRecordsRisesStrictlyToFullScale) {
    for_each_record([](const record& params) {
        for (std::size_t index = 0; index < 5; ++index) {
            for (std::size_t array = 0; array < 4; ++array) {
                const auto curve = params.read<std::array<int, 255>>(547'592 + 4'220 * index + 1'024 * array);
                EXPECT_EQ(std::ranges::adjacent_find(curve, std::greater_equal()), curve.end()) << "record " << index;
                EXPECT_EQ(curve.back(), 16'383) << "record " << index;
            }
        }
    });
}

TEST(Rules, TheSecondAwbMatrixIsTheInverseOfTheFirst) {
    using matrix = std::array<std::array<float, 3>, 3>;
    for_each_record([](const record& params) {
        const auto [first, second] = params.read<std::array<matrix, 2>>(2'697'312);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                double product = 0;
                for (std::size_t step = 0; step < 3; ++step) {
                    product += first[row][step] * second[step][column];
                }
                EXPECT_NEAR(product, row == column ? 1 : 0, 1e-5);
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
