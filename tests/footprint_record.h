// A readable record of where each image writes, in its block's own coordinates, kept in tests/footprints/ and
// compared with what the images write now, so that a change is named by the places that it moves.
//
// A line holds one image's words in one part of its block (a slot, an element of a series that the block's header
// names, or the block's own words) as runs of words, each with the number of bytes in each word that differ from the
// default:
//
//     block19::dualvideo slot 0: 0-1:22 3-8:111111 17-27*1 30:1
//
// `3-8:111111` writes words 3 to 8 whole, and one byte of each differs; `17-27*1` is the same for eleven words; a word
// written in part lists its bytes, as `12.01:1`. In the slot tables of blocks 43 and 54 a word is a node, and its digit
// is 1 if it differs at all.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pq::test {

// The bytes that an image writes into a block, by record offset, with their values.
using written_bytes_map = std::map<std::size_t, unsigned char>;

// The lines of one image.
std::vector<std::string> record_lines(int block, const std::string& image_name, const written_bytes_map& written);

// The places in which what an image writes differs from its recorded lines, named as the tables write them: the first
// `shown`, then a count of the rest. Empty if they agree.
std::string changed_places(int block, const std::vector<std::string>& recorded, const written_bytes_map& written,
                           std::size_t shown = 6);

// The recorded lines of each image of a block, or nothing if the file cannot be read. Lines that begin with # are
// comments.
std::optional<std::map<std::string, std::vector<std::string>>> read_record(const std::string& path);

}  // namespace pq::test
