/*
 * Turns the position of a word in a parameter block into a readable place, and the first unequal
 * byte of two blocks into a message. A table built on first use maps a block number to the block's
 * layout and further series. place_of searches that entry, name_of writes the result as text, and
 * first_difference chains the two after reducing a byte offset to a word. A block number that the
 * table lacks throws std::out_of_range from the lookups.
 */
#include "block_places.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "blocks/block0.h"
#include "blocks/block13.h"
#include "blocks/block14.h"
#include "blocks/block15.h"
#include "blocks/block16.h"
#include "blocks/block19.h"
#include "blocks/block23.h"
#include "blocks/block26.h"
#include "blocks/block27.h"
#include "blocks/block28.h"
#include "blocks/block29.h"
#include "blocks/block30.h"
#include "blocks/block31.h"
#include "blocks/block37.h"
#include "blocks/block38.h"
#include "blocks/block4.h"
#include "blocks/block40.h"
#include "blocks/block43.h"
#include "blocks/block44.h"
#include "blocks/block46.h"
#include "blocks/block47.h"
#include "blocks/block51.h"
#include "blocks/block52.h"
#include "blocks/block54.h"
#include "blocks/block57.h"
#include "blocks/block6.h"
#include "blocks/block62.h"
#include "blocks/block65.h"
#include "blocks/block67.h"

namespace pq::test {
namespace {

// A series, or with a count of 1 an area.
struct named_series {
    // Goes into place::part as it stands, followed by the element's index unless the series has a
    // count of 1.
    std::string name;
    series words;
};

// What place_of searches for one block. The layout is pointed to, not owned, so it must outlive
// the table. The order of the series is the search order.
struct block_parts {
    const block_layout* layout;
    std::vector<named_series> series;  // besides the slots
};

const std::map<int, block_parts>& parts() {
    // The lambda runs once, on the first call. The map is never freed, so references into it stay
    // valid until the process ends.
    static const auto* const all = [] {
        const auto curves = std::vector<named_series>{{"curves", curve_record::curves}};
        // clang-format off
        const block_parts list[] = {
            {&block0::layout, {{"leading_curves", block0::leading_curves}, {"low_curves", block0::low_curves},
                               {"triple_curves", block0::triple_curves}, {"pair_tables", block0::pair_tables},
                               {"twin_groups", block0::twin_groups}, {"trailing_curves", block0::trailing_curves}}},
            {&block4::layout, {}},
            {&block6::layout, {{"short_pairs", {block6::short_pairs, 2, 1}}, {"triples", {block6::triples, 6, 1}},
                               {"single_words", {block6::single_words, 125, 1}}, {"matrix", {block6::matrix, 9, 1}},
                               {"inverse", {block6::inverse, 9, 1}}, {"narrow_rows", block6::narrow_rows},
                               {"wide_rows", block6::wide_rows}, {"entry_count", {block6::entry_count, 1, 1}},
                               {"entries", block6::entries}}},
            {&block13::layout, {{"table_a", block13::table_a}, {"table_b", block13::table_b}}},
            {&block14::layout, {{"triples", block14::triples}, {"sections", block14::sections}}},
            {&block15::layout, {}},
            {&block16::layout, {}},
            {&block19::layout, {}},
            {&block23::layout, {}},
            {&block26::layout, {}},
            {&block27::layout, {}},
            {&block28::layout, {}},
            {&block29::layout, {}},
            {&block30::layout, curves},
            {&block31::layout, curves},
            {&block37::layout, {}},
            {&block38::layout, {{"wide_table", block38::wide_table}, {"narrow_table", block38::narrow_table}}},
            {&block40::layout, {}},
            {&block43::layout, {{"row_table", block43::row_table}}},
            {&block44::layout, {}},
            {&block46::layout, curves},
            {&block47::layout, curves},
            {&block51::layout, {}},
            {&block52::layout, {}},
            {&block54::layout, {}},
            {&block57::layout, {}},
            {&block62::layout, {}},
            {&block65::layout, {}},
            {&block67::layout, {}},
            {&unwritten_curve_record::layout, curves},
        };
        // clang-format on
        auto* result = new std::map<int, block_parts>;
        for (const block_parts& block : list) {
            // The key comes from the layout itself. emplace keeps the first entry of a number, so
            // a second one with the same number would be dropped silently.
            result->emplace(block.layout->number, block);
        }
        return result;
    }();
    return *all;
}

// Every lookup of a layout or a series passes through here, so an unknown number ends in an
// exception that names it and not in a null layout.
const block_parts& parts_of(int block) {
    const auto found = parts().find(block);
    if (found == parts().end()) {
        throw std::out_of_range("no layout for block " + std::to_string(block));
    }
    return found->second;
}

// The element of `words` that holds `word`, and the word within it.
std::optional<std::pair<int, int>> within(const series& words, int word) {
    // With first 10, stride 4 and count 3 the series covers words 10 to 21. Word 17 is 7 from the
    // first, which gives element 1, word 3; word 22 is 12 from it and lies outside. A stride of 0
    // holds no word at all.
    const int from_first = word - words.first;
    if (words.stride == 0 || from_first < 0 || from_first >= words.count * words.stride) {
        return std::nullopt;
    }
    return std::pair(from_first / words.stride, from_first % words.stride);
}

}  // namespace

const block_layout& layout_of(int block) {
    return *parts_of(block).layout;
}

place place_of(int block, int word) {
    const block_parts& block_parts = parts_of(block);
    // Slots are tried before the named series, and those in their listed order, so where two
    // overlap the earlier one gives the name.
    if (const auto slot = within(block_parts.layout->slots, word)) {
        return {"slot " + std::to_string(slot->first), slot->first, slot->second, true};
    }
    for (const auto& [name, words] : block_parts.series) {
        if (const auto element = within(words, word)) {
            // An area of its own is named without an index.
            const std::string part = words.count == 1 ? name : name + " " + std::to_string(element->first);
            return {part, element->first, element->second, false};
        }
    }
    // A word in no slot or series keeps its number within the block. The word is not checked
    // against the block's size.
    return {"", -1, word, false};
}

std::string name_of(int block, const place& where) {
    const std::string part = where.part.empty() ? "" : where.part + ", ";
    // Only slot words of the node tables get coordinates; words of other parts, even in blocks 43
    // and 54, are plain numbers. A block added to has_node_tables needs a branch of its own below,
    // or it is written in the form of block 54.
    if (!where.in_slot || !has_node_tables(block)) {
        return part + "word " + std::to_string(where.word);
    }
    if (block == block43::layout.number) {
        return part + "row " + std::to_string(where.word / block43::grid_columns) + ", column " +
               std::to_string(where.word % block43::grid_columns);
    }
    // An entry is a word of plane 0, then one of plane 1.
    const int entry = where.word / block54::plane_count;
    const int side = block54::axis_nodes;
    return part + "plane " + std::to_string(where.word % block54::plane_count) + ", node (" +
           std::to_string(entry % side) + ", " + std::to_string(entry / side % side) + ", " +
           std::to_string(entry / (side * side)) + ")";
}

std::map<std::string, int> part_starts(int block) {
    std::map<std::string, int> starts;
    for (int word = 0; word < layout_of(block).size / word_size; ++word) {
        const place where = place_of(block, word);
        // Going back by the word's index within its part gives the start of the part; emplace
        // ignores the later words, which would give the same start. For the block's own words the
        // difference is 0, wherever the first of them lies.
        starts.emplace(where.part, word - where.word);
    }
    return starts;
}

int whole_number(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    // stoi stops at the first character that it cannot use, so "12x" gives 12 with 2 characters
    // used and is refused here. Text without any leading number already throws inside stoi.
    if (used != text.size() || value < 0) {
        throw std::invalid_argument(text);
    }
    return value;
}

std::string listed(const std::vector<std::string>& changes, std::size_t shown) {
    // Each line begins with its line break, so the result can be appended directly to a headline.
    // Five changes with three shown give three lines and "and 2 more"; no changes give an empty
    // string.
    std::string text;
    for (std::size_t index = 0; index < changes.size() && index < shown; ++index) {
        text += "\n    " + changes[index];
    }
    if (changes.size() > shown) {
        text += "\n    and " + std::to_string(changes.size() - shown) + " more";
    }
    return text;
}

bool has_node_tables(int block) {
    return block == block43::layout.number || block == block54::layout.number;
}

std::string first_difference(int block, std::span<const unsigned char> actual,
                             std::span<const unsigned char> expected) {
    const std::string name = "block " + std::to_string(block);
    // mismatch stops at the end of the shorter span, so both iterators must be compared with their
    // ends before either is dereferenced.
    const auto [own, other] = std::ranges::mismatch(actual, expected);
    if (own == actual.end() && other == expected.end()) {
        return "";
    }
    if (own == actual.end() || other == expected.end()) {
        return name + " has " + std::to_string(actual.size()) + " bytes for " + std::to_string(expected.size());
    }
    const auto offset = static_cast<int>(own - actual.begin());
    // The literal is as long as the longest result, since a byte never needs more than two hex
    // digits, and its sizeof includes the terminator.
    char bytes[sizeof ": 0xff for 0xff"];
    std::snprintf(bytes, sizeof bytes, ": 0x%02x for 0x%02x", *own, *other);
    return name + " differs first at block offset " + std::to_string(offset) + ", record offset " +
           std::to_string(layout_of(block).offset + offset) + " (" +
           name_of(block, place_of(block, offset / word_size)) + ")" + bytes;
}

}  // namespace pq::test
