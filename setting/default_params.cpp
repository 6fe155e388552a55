// The default record, put together at compile time from the defaults of the blocks. Bytes of unknown layout are zero.
#include "default_params.h"

#include <array>
#include <bit>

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
#include "blocks/curve_record.h"

namespace pq {
namespace {

// Gathers the blocks as words, because std::bit_cast can turn one whole array into the record at
// compile time. Between calls, end_ is the byte just past the last block laid down.
class record_builder {
public:
    // The offset is in bytes and must be a multiple of word_size, as the division below drops a
    // remainder. A write past words_ does not compile, since default_params needs a constant
    // evaluation.
    constexpr void lay_down(const auto& block, int offset) {
        // Rising order proves that no two blocks overlap, and g++ takes several times as long over any other.
        require(offset >= end_, "blocks overlap or are out of order");
        // The layout's size counts here, not the number of words copied: 8 bytes at offset 16 move
        // end_ to 24, so the next block may start at 24 but not at 20.
        end_ = offset + block.layout.size;
        u32* next = words_.data() + offset / word_size;
        for (const u32 word : block.values) {
            *next++ = word;
        }
    }
    constexpr void lay_down(const auto& block) { lay_down(block, block.layout.offset); }

    constexpr chromatix_params finish() const { return std::bit_cast<chromatix_params>(words_); }

private:
    // The braces matter: std::bit_cast in a constant evaluation must not read a word that was
    // never set, and the blocks may leave gaps.
    std::array<u32, chromatix_params_size / word_size> words_{};
    int end_ = 0;
};

// The calls follow the blocks' offsets, not their numbers, so a new block goes in where its offset
// falls.
constexpr chromatix_params assemble() {
    record_builder record;
    record.lay_down(block13::defaults);
    record.lay_down(block23::defaults);
    record.lay_down(block4::defaults);
    record.lay_down(block37::defaults);
    record.lay_down(block65::defaults);
    record.lay_down(block51::defaults);
    record.lay_down(block14::defaults);
    record.lay_down(block57::defaults);
    record.lay_down(block26::defaults);
    record.lay_down(block27::defaults);
    record.lay_down(block47::defaults);
    record.lay_down(block30::defaults);
    record.lay_down(unwritten_curve_record::defaults);
    record.lay_down(block31::defaults);
    record.lay_down(block46::defaults);
    record.lay_down(block28::defaults);
    record.lay_down(block29::defaults);
    record.lay_down(block54::defaults);
    record.lay_down(block19::defaults);
    record.lay_down(block43::defaults);
    record.lay_down(block6::defaults);
    record.lay_down(block62::defaults);
    record.lay_down(block0::defaults);
    record.lay_down(block38::defaults);
    record.lay_down(block40::defaults);
    record.lay_down(block16::defaults);
    record.lay_down(block15::defaults);
    record.lay_down(block52::defaults);
    record.lay_down(block44::defaults);
    record.lay_down(block67::defaults);
    // Block 54 stands in the record twice. This copy comes last because its offset may not lie
    // below the end of block 67.
    record.lay_down(block54::defaults, block54::second_copy_offset);
    return record.finish();
}

}  // namespace

// constinit stops the build if the record cannot be computed at compile time, so the record is
// complete before any dynamic initializer runs.
constinit const chromatix_params default_params = assemble();

}  // namespace pq
