// A readable record of the values of each block, its default and each of its images, kept in tests/footprints/ beside
// the records of where the images write, so that a change of any value fails a test that names its place, and a meant
// change shows as a diff of the block's file.
//
// A line holds up to 16 words of one part of the block (a slot, an element of a series that the block's header names,
// or the block's own words), from the word that it names, which is a multiple of 16:
//
//     default slot 0, word 16: 10 100 8 -25 128 128 128 128 34 12 100 256 . 64 64 64
//     block19::dualvideo slot 0, word 0: . 100 . . . . . . . 600 600 450 450 300 300 200
//
// The default's lines hold its words that are not zero, and an image's the words in which it differs from the default,
// its own bytes over the default's; a dot stands for any other word, and a line of dots alone is left out. A word
// is written in decimal, or in hex if it lies outside ±2^24, as floats and packed bytes mostly do. Lines of one value
// that follow each other whole are one, as `default table_a 0, word 16: 1024*464`. The slot tables of blocks 43 and 54
// are too large to read by value, so a line of theirs holds a digest of a slot's listed words and their places instead:
//
//     default slot 0, digest: 0x493c3c69142da482
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pq::test {

// Words of a block by their index in it.
using block_words = std::map<int, std::uint32_t>;

// The lines of one image, or of the default under the name "default".
std::vector<std::string> value_lines(int block, const std::string& name, const block_words& words);

// The places whose values differ from the recorded lines, named as the tables write them: the first `shown`, then a
// count of the rest. `unlisted` describes a word that is not listed. Empty if they agree.
std::string changed_values(int block, const std::vector<std::string>& recorded, const block_words& words,
                           const std::string& unlisted, std::size_t shown = 6);

}  // namespace pq::test
