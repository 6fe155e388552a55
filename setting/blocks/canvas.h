// The notation in which all tuning is written.
//
// A function that takes a canvas says what a block holds, as final values. A statement selects slots, then fills them:
//
//     block.row(0, {13, 1});                                     words 0 and 1 of the block itself
//     block.slot(4).set(27, 64);                                 word 27 of slot 4
//     block.slots(0, 12).row(3, {30, 120, 130});                 words 3 to 5, alike in slots 0 to 12
//     block.pick({0, 2, 5}).set(words(5, 12), 22);               words 5 to 12 of slots 0, 2 and 5
//     block.slots(0, 3).column({24, 25}, {15, 14, 14, 13});      one value per slot, in word 24 and in word 25
//     block.slots(0, 1).rows(9, {{600, 450}, {500, 400}});       one row per slot
//     block.slot(2).grid(7, {{1, 2, 3}, {4, 5, 6}});             rows that follow each other within a slot
//     block.in(curves).slots().row(10, {1024, 3072});            all slots of another series of the block
//     block.slots(6, 7).column<double>(26, {13.0, 14.0});        float, double, u8 and u16 fields name their type
//     block.slot(4).row<u8>(at_byte(127), {1, 5});               a place that is not the start of a word
//
// Places count 32-bit words from the start of the slot, or of the block if no slot is selected. Ranges include both
// ends. A later statement overrides an earlier one, so an image can call another and then list its changes.
// A statement that does not fit its slot or block throws, which in pack.h's constant evaluation stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>

#include "image.h"

namespace pq {

static_assert(std::endian::native == std::endian::little, "tables are copied into a little-endian record as they are");

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;

inline constexpr int word_size = 4;

constexpr void require(bool holds, const char* fault) {
    if (!holds) {
        throw std::logic_error(fault);
    }
}

// `count` slots of `stride` words each, from word `first`.
struct series {
    int first = 0;
    int stride = 0;
    int count = 0;
};

struct block_layout {
    int number;
    int offset;      // of the block's first byte in the record
    int size;        // in bytes
    series slots{};  // the block's main series, if it has one

    constexpr bool ends_with_its_slots() const {
        return size == (slots.first + slots.count * slots.stride) * word_size;
    }

    // The word of the block that lies at a record offset.
    constexpr int word_at(int record_offset) const {
        require((record_offset - offset) % word_size == 0, "not the start of a word");
        return (record_offset - offset) / word_size;
    }
};

// Where a statement writes: at one word, at each of a list of words, at words(...) or at_byte(...).
class places {
public:
    constexpr places(int word) : first_(word * word_size) {}
    constexpr places(std::initializer_list<int> list) : list_(list), count_(static_cast<int>(list.size())) {}

    constexpr int count() const { return count_; }
    constexpr int byte_offset(int index) const {
        return list_.size() != 0 ? list_.begin()[index] * word_size : first_ + index * step_;
    }

    friend constexpr places words(int first, int last, int step);
    friend constexpr places at_byte(int offset);

private:
    std::initializer_list<int> list_;  // lives until the end of the statement
    int first_ = 0;
    int step_ = 0;
    int count_ = 1;
};

// Every `step`th word from `first` to `last`.
constexpr places words(int first, int last, int step = 1) {
    require(first <= last && step > 0 && (last - first) % step == 0, "the range does not end on its last word");
    places range(first);
    range.step_ = step * word_size;
    range.count_ = (last - first) / step + 1;
    return range;
}

constexpr places at_byte(int offset) {
    places place(0);
    place.first_ = offset;
    return place;
}

template <class Field>
constexpr std::uint64_t bits_of(Field field) {
    if constexpr (std::is_integral_v<Field>) {
        return static_cast<std::make_unsigned_t<Field>>(field);
    } else {
        return std::bit_cast<std::conditional_t<sizeof(Field) == word_size, u32, std::uint64_t>>(field);
    }
}

// Cuts a field at the word boundaries; calls visit(word, the field's bits in it, their value).
constexpr void for_each_word(int offset, int width, std::uint64_t bits, auto visit) {
    while (width > 0) {
        const int skipped = offset % word_size;
        const int taken = width < word_size - skipped ? width : word_size - skipped;
        // A shift out of range would stop the constant evaluation; the analyser cannot see that 0 < taken <= 4.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        const u32 mask = ~u32{0} >> (8 * (word_size - taken)) << (8 * skipped);
        visit(offset / word_size, mask, static_cast<u32>(bits << (8 * skipped)) & mask);
        offset += taken;
        width -= taken;
        bits >>= 8 * taken;
    }
}

// What has been said about one block so far. It is kept in words, not bytes, which quarters the compiler's work.
struct sheet {
    static constexpr int max_copies = 64;

    u32* values = nullptr;
    // False while a default is painted: that is laid over nothing, and the next two are null.
    bool is_image = false;
    const u32* defaults = nullptr;
    u32* written = nullptr;  // the bits of each word that the image stores

    std::array<table_copy, max_copies> copies{};  // with offsets from the start of the block
    int copy_count = 0;

    // Sets one field of up to eight bytes. An image stores it, whole, if any of it differs from the default.
    constexpr void put(int offset, int width, std::uint64_t bits) const {
        bool differs = false;
        for_each_word(offset, width, bits, [&](int word, u32 mask, u32 part) {
            values[word] = (values[word] & ~mask) | part;
            differs = differs || (is_image && (defaults[word] & mask) != part);
        });
        if (is_image) {
            for_each_word(offset, width, bits, [&](int word, u32 mask, u32 /*part*/) {
                written[word] = differs ? written[word] | mask : written[word] & ~mask;
            });
        }
    }
};

// A block, or some of its slots, to be written to.
class canvas {
    // Keeps the field type from being deduced: it is i32 unless the statement names another.
    template <class Field>
    using value = std::type_identity_t<Field>;
    template <class Field>
    using list = std::initializer_list<value<Field>>;

    sheet* sheet_;
    int origin_ = 0;  // of slot 0, in bytes; a whole block counts as its own single slot
    int size_;        // of a slot, in bytes
    int slot_count_ = 1;
    std::uint64_t selection_ = 1;  // bit n: slot n
    series series_;                // what the selectors count

    // These come first because clang evaluates only the templates that it has already seen.

    constexpr std::uint64_t bit(int index) const {
        require(index >= 0 && index < series_.count && index < 64, "no such slot");
        return std::uint64_t{1} << index;
    }

    constexpr canvas select(std::uint64_t selection) const {
        require(std::has_single_bit(selection_), "a series lies within one slot");
        canvas result = *this;
        result.origin_ = origin_ + std::countr_zero(selection_) * size_ +
                         checked(series_.first * word_size, series_.count * series_.stride * word_size);
        result.size_ = series_.stride * word_size;
        result.slot_count_ = series_.count;
        result.selection_ = selection;
        result.series_ = {};
        return result;
    }

    constexpr int checked(int offset, int length) const {
        require(offset >= 0 && offset + length <= size_, "outside the slot or block");
        return offset;
    }

    constexpr void require_one_per_slot(std::size_t count) const {
        require(static_cast<int>(count) == std::popcount(selection_), "not one entry for each selected slot");
    }

    static constexpr std::size_t width_of(const auto& table) {
        for (const auto& fields : table) {
            require(fields.size() == table.begin()->size(), "rows of different lengths");
        }
        return table.begin()->size();
    }

    // Calls visit(the slot's offset in the block, its position among the selected ones).
    constexpr void for_each_slot(auto visit) const {
        int nth = 0;
        for (std::uint64_t rest = selection_; rest != 0; rest &= rest - 1) {
            visit(origin_ + std::countr_zero(rest) * size_, nth++);
        }
    }

    // Calls visit(offset in the block) for each place in each selected slot.
    constexpr void for_each_field(places at, int length, auto visit) const {
        for_each_slot([&](int start, int /*nth*/) {
            for (int place = 0; place < at.count(); ++place) {
                visit(start + checked(at.byte_offset(place), length));
            }
        });
    }

    // Writes `count` fields at each place of the slot at `start`, after leaving out `skipped` fields.
    template <class Field>
    constexpr void put(int start, places at, const Field* fields, std::size_t count, std::size_t skipped = 0) const {
        constexpr int width = sizeof(Field);
        const int length = static_cast<int>(count) * width;
        for (int place = 0; place < at.count(); ++place) {
            const int offset = start + checked(at.byte_offset(place) + static_cast<int>(skipped) * width, length);
            for (int done = 0; done < length; done += width) {
                sheet_->put(offset + done, width, bits_of(fields[done / width]));
            }
        }
    }

public:
    constexpr canvas(sheet& target, const block_layout& layout)
        : sheet_(&target), size_(layout.size), series_(layout.slots) {}

    // Makes the selectors below count the slots of another series, within the block or within one slot.
    constexpr canvas in(series other) const {
        canvas result = *this;
        result.series_ = other;
        return result;
    }

    constexpr canvas slot(int index) const { return slots(index, index); }
    constexpr canvas slots() const { return slots(0, series_.count - 1); }
    constexpr canvas slots(int first, int last) const {
        require(first <= last, "no slot selected");
        return select(bit(last) - bit(first) + bit(last));
    }
    constexpr canvas pick(std::initializer_list<int> indices) const {
        std::uint64_t selection = 0;
        for (const int index : indices) {
            require(bit(index) > selection, "slots must be picked in rising order");
            selection |= bit(index);
        }
        return select(selection);
    }

    // The same value in every selected slot.
    template <class Field = i32>
    constexpr void set(places at, value<Field> field) const {
        row<Field>(at, {field});
    }

    // The same run of values in every selected slot.
    template <class Field = i32>
    constexpr void row(places at, list<Field> fields) const {
        for_each_slot([&](int start, int /*nth*/) { put(start, at, fields.begin(), fields.size()); });
    }
    template <class Field, std::size_t Count>
    constexpr void row(places at, const std::array<Field, Count>& fields) const {
        for_each_slot([&](int start, int /*nth*/) { put(start, at, fields.data(), Count); });
    }

    // One value for each selected slot.
    template <class Field = i32>
    constexpr void column(places at, list<Field> fields) const {
        require_one_per_slot(fields.size());
        for_each_slot([&](int start, int nth) { put(start, at, fields.begin() + nth, 1); });
    }

    // One run of values for each selected slot.
    template <class Field = i32>
    constexpr void rows(places at, list<list<Field>> table) const {
        require_one_per_slot(table.size());
        const std::size_t width = width_of(table);
        for_each_slot([&](int start, int nth) { put(start, at, table.begin()[nth].begin(), width); });
    }

    // The same rows, back to back, in every selected slot.
    template <class Field = i32>
    constexpr void grid(places at, list<list<Field>> table) const {
        const std::size_t width = width_of(table);
        std::size_t skipped = 0;
        for (const auto& fields : table) {
            for_each_slot([&](int start, int /*nth*/) { put(start, at, fields.begin(), width, skipped); });
            skipped += width;
        }
    }

    // For defaults: the selected slots become copies of slot `source`.
    constexpr void repeat(int source) const {
        require(!sheet_->is_image, "only a default can repeat a slot");
        require(source >= 0 && source < slot_count_, "no such slot");
        const u32* const from = sheet_->values + (origin_ + source * size_) / word_size;
        for_each_slot(
            [&](int start, int /*nth*/) { std::copy_n(from, size_ / word_size, sheet_->values + start / word_size); });
    }

    // For images: a constant table that is written whole, by a bounded copy into a field of `capacity` bytes.
    template <class Table>
    constexpr void copy(places at, const Table& table, int capacity = sizeof(Table)) const {
        require(sheet_->is_image, "only an image can copy a table");
        require(static_cast<int>(sizeof(Table)) <= capacity, "the table exceeds the capacity of its field");
        for_each_field(at, capacity, [&](int offset) {
            require(sheet_->copy_count < sheet::max_copies, "too many copies");
            sheet_->copies[sheet_->copy_count++] = {static_cast<u32>(offset), static_cast<u32>(capacity), sizeof(Table),
                                                    &table};
        });
    }

    // For images: stores a word although it keeps its default value.
    constexpr void restate(int word) const {
        require(sheet_->is_image, "only an image can restate a word");
        for_each_field(word, word_size, [&](int offset) {
            sheet_->values[offset / word_size] = sheet_->defaults[offset / word_size];
            sheet_->written[offset / word_size] = ~u32{0};
        });
    }
};

}  // namespace pq
