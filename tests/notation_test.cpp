// The table notation and its packing, on a small block of its own.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "blocks/pack.h"
#include "diff.h"
#include "support.h"

namespace pq::test {
namespace {

// A head word, then four slots of six words.
constexpr block_layout layout{.number = 9, .offset = 1000, .size = 100, .slots = {.first = 1, .stride = 6, .count = 4}};
// Taken inside a slot of six words, these cover its words 2 to 3 and 4 to 5, so slot(1) of the
// series starts at word 4.
constexpr series pairs{.first = 2, .stride = 2, .count = 2};
constexpr std::array<i32, 2> table = {7, 8};

constexpr auto zeros = paint<layout>([](canvas) {});

TEST(Notation, PutsValuesWhereTheStatementsSay) {
    constexpr auto painted = paint<layout>([](canvas block) {
        block.set(0, -1);
        block.slots(0, 1).column({0, 5}, {10, 11});
        block.pick({0, 2}).rows(1, {{20, 21}, {22, 23}});
        block.slot(1).grid(1, {{30, 31}, {32, 33}});
        block.slot(0).in(pairs).slot(1).set<float>(0, 1);
        block.slot(2).row<u8>(at_byte(1), {1, 2});
        // The two bytes straddle words: 0x03 lands in byte 15, the top of word 3, and 0x04 in byte
        // 16, the bottom of word 4.
        block.slot(2).set<u16>(at_byte(15), 0x0403);
        block.slot(3).repeat(1);
        block.slot(3).set(words(0, 4, 2), 40);
    });
    // clang-format off
    const std::array<u32, 25> expected = {
        0xFFFFFFFF,
                10, 20, 21,          0, 0x3F800000, 10,
                11, 30, 31,         32,         33, 11,
        0x00020100, 22, 23, 0x03000000,          4,  0,
                40, 30, 40,         32,         40, 11,
    };
    // clang-format on
    EXPECT_EQ(painted.values, expected);
}

constexpr auto defaults = paint<layout>([](canvas block) {
    block.slots().row(0, {7, 0x0102});
    block.slots().set<double>(2, 7);
});

constexpr void tune_example(canvas block) {
    block.slot(0).row(0, {7, 0x0103});             // one word differs, in one byte
    block.slot(0).set<double>(2, 6);               // only the upper half differs; joins the run
    // Slot 1 starts at word 7, so its byte 4 is record offset 1000 + 28 + 4 = 1032, and the 9 lies
    // at 1033.
    block.slot(1).row<u8>(at_byte(4), {2, 9, 0});  // one byte differs
    block.slot(1).set(4, 5);                       // changed,
    block.slot(1).set(4, 0);                       // and changed back
    // Word 0 of slot 2 keeps its default of 7, yet is stored all the same.
    block.slot(2).restate(0);
    block.slot(3).copy(0, table, 12);  // its first word equals the default
}

TEST(Notation, StoresWholeFieldsThatDifferAndCopiesWholeTables) {
    constexpr image packed_image = pack<defaults, tune_example>;

    std::vector<std::pair<u32, u32>> stores;
    for (const store& run : packed_image.stores) {
        stores.emplace_back(run.offset, run.length);
    }
    // Slot 0 starts at 1004. Its word 1 and the double behind it make one run of 4 + 8 bytes from
    // 1008; the word set to 5 and back leaves none.
    EXPECT_EQ(stores, (decltype(stores){{1008, 12}, {1033, 1}, {1052, 4}}));
    ASSERT_EQ(packed_image.copies.size(), 1U);
    EXPECT_EQ(packed_image.copies[0].capacity, 12U);

    // The 0xFF fill shows which bytes stay unwritten: in the word at 1032 just byte 1033 changes,
    // and the copy brings 8 bytes to its capacity of 12, so the third word still reads -1.
    record target(0xFF);
    block_flags flags = {};
    decide(target.params(), flags, {packed_image});
    EXPECT_TRUE(flags[layout.number]);
    EXPECT_EQ(target.read(1008), 0x0103);
    EXPECT_EQ(target.read<double>(1012), 6);
    EXPECT_EQ(target.read<u32>(1032), 0xFFFF09FF);
    EXPECT_EQ(target.read(1052), 7);
    EXPECT_EQ((target.read<std::array<i32, 3>>(1076)), (std::array{7, 8, -1}));
}

// An evaluation that throws is no constant expression, so the requirement fails and the concept is
// false, instead of the build stopping.
template <void (*Tune)(canvas)>
concept compiles = requires {
    typename std::integral_constant<std::size_t, draft(zeros, Tune).stored_size>;
};

constexpr void write_last_word(canvas block) {
    block.set(24, 1);
}
constexpr void write_past_the_end(canvas block) {
    block.set(25, 1);
}

TEST(Notation, RefusesStatementsThatDoNotFit) {
    // What throws here at run time stops the build in a real table.
    static_assert(compiles<write_last_word> && !compiles<write_past_the_end>);

    void (*const faults[])(canvas) = {
        [](canvas block) { block.set(-1, 1); },
        [](canvas block) {
            // Word 6 would already be word 0 of the next slot.
            block.slot(0).row(5, {1, 2});
        },
        [](canvas block) { block.slot(0).set<double>(5, 1); },
        [](canvas block) {
            block.slot(0).grid(3, {{1, 2}, {3, 4}});
        },
        [](canvas block) { block.slot(4).set(0, 1); },
        [](canvas block) {
            block.pick({2, 1}).set(0, 1);
        },
        [](canvas block) {
            // Three slots, as the range includes its end, but two values.
            block.slots(0, 2).column(0, {1, 2});
        },
        [](canvas block) {
            block.slots(0, 1).rows(0, {{1, 2}, {3}});
        },
        [](canvas block) { block.in({.first = 22, .stride = 2, .count = 2}).slot(0).set(0, 1); },
        [](canvas block) { block.slots().in(pairs).slot(0).set(0, 1); },
        [](canvas block) { block.slot(1).repeat(0); },
        [](canvas block) { block.copy(0, table, 4); },
        [](canvas block) { block.copy(23, table, 12); },
        [](canvas block) {
            // The table takes two words, so the copies at words 0 and 1 would share word 1.
            block.copy({0, 1}, table);
        },
        [](canvas block) { block.copy(0, table), block.set(1, 1); },
    };
    for (const auto& fault : faults) {
        // The distance from the start of the array is the case number, counted from 0.
        EXPECT_THROW(draft(zeros, fault), std::logic_error) << "case " << &fault - faults;
    }
}

}  // namespace
}  // namespace pq::test
