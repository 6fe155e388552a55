// Names a word of a parameter block as the block's tables write it: by slot and word, by another series of the block
// and word, or by the block's own word; in the slot tables of blocks 43 and 54 by node.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "blocks/canvas.h"

namespace pq::test {

// A word of a block, within a part of it: a slot, an element of a series that the block's header names, an area that
// it names, or the block itself, for which `part` is empty and `index` is -1.
struct place {
    std::string part;  // "slot 3", "low_curves 1", "matrix" or ""
    int index;         // of the slot or element
    int word;          // within it
    bool in_slot;      // of the block's main series
};

// Of a block that has a header in setting/blocks/, or of the curve record of unknown block,
// unwritten_curve_record::unknown_block_number.
const block_layout& layout_of(int block);

// `word` counts the words of the block.
place place_of(int block, int word);

// "slot 3, word 7", "low_curves 1, word 12", "matrix, word 2", "word 8"; "slot 12, row 4, column 40" in block 43 and
// "slot 3, plane 1, node (4, 16, 0)" in block 54.
std::string name_of(int block, const place& where);

// The first word of the block in each part, by the part's name, which is empty for the block's own words.
std::map<std::string, int> part_starts(int block);

// A word's number or a count in a line of a record; throws std::invalid_argument unless `text` is one.
int whole_number(const std::string& text);

// The first `shown` of the changes that a record's failure names, a line each, then a count of the rest.
std::string listed(const std::vector<std::string>& changes, std::size_t shown);

// Whether the block's slots are tables of nodes, one word each.
bool has_node_tables(int block);

// "" if `actual` holds the bytes of `expected`, both block `block` of a record. Otherwise the first byte where they
// differ, as "block 6 differs first at block offset 224593, record offset 2787881 (entries 0, word 1): 0x00 for 0x01",
// or if one is the start of the other, "block 6 has 419772 bytes for 419776".
std::string first_difference(int block, std::span<const unsigned char> actual, std::span<const unsigned char> expected);

}  // namespace pq::test
