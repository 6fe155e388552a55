// Turns the tables of canvas.h into constant data, at compile time.
//
//     inline constexpr auto defaults = paint<layout>(paint_default);       in a block's header
//     constinit const image preview = pack<defaults, tune_preview>;        in its source file
#pragma once

#include <array>
#include <cstddef>

#include "canvas.h"
#include "chromatix_params.h"
#include "image.h"

namespace pq {

// The default content of a block.
template <std::size_t Words>
struct block_default {
    block_layout layout;
    std::array<u32, Words> values{};
};

// What `painter` leaves unsaid is zero.
template <const block_layout& Layout>
constexpr auto paint(void (*painter)(canvas)) {
    static_assert(Layout.offset % word_size == 0 && Layout.size % word_size == 0);
    static_assert(Layout.offset >= 0 && Layout.offset + Layout.size <= static_cast<int>(chromatix_params_size));
    block_default<Layout.size / word_size> result{Layout};
    sheet target{.values = result.values.data()};
    painter(canvas(target, Layout));
    return result;
}

// An image before it is packed: its stores still lie in a block of full size.
template <std::size_t Words>
struct draft {
    block_layout layout;
    std::array<u32, Words> values{};
    std::array<u32, Words> written{};
    std::array<table_copy, sheet::max_copies> copies{};
    std::size_t copy_count = 0;
    std::size_t store_count = 0;
    std::size_t stored_size = 0;

    // Calls visit(record offset, value, whether the byte before it is not stored), in rising order.
    constexpr void for_each_stored_byte(auto visit) const {
        const u32* const masks = written.data();
        std::size_t end_of_run = chromatix_params_size;
        for (std::size_t word = 0; word < Words; ++word) {
            if (masks[word] == 0) {
                continue;
            }
            for (std::size_t byte = 0; byte < word_size; ++byte) {
                if (static_cast<u8>(masks[word] >> (8 * byte)) != 0) {
                    const auto offset = static_cast<u32>(layout.offset + word * word_size + byte);
                    visit(offset, static_cast<u8>(values[word] >> (8 * byte)), offset != end_of_run);
                    end_of_run = offset + 1;
                }
            }
        }
    }

    constexpr draft(const block_default<Words>& base, void (*tune)(canvas)) : layout(base.layout) {
        require(layout.number >= 0 && layout.number < param_block_count, "no such block");
        sheet target{
            .values = values.data(), .is_image = true, .defaults = base.values.data(), .written = written.data()};
        tune(canvas(target, layout));
        for (int index = 0; index < target.copy_count; ++index) {
            table_copy next = target.copies[index];
            next.offset += layout.offset;
            require_not_copied(next.offset, next.count);
            copies[copy_count++] = next;
        }
        for_each_stored_byte([&](u32 offset, u8 /*value*/, bool starts_run) {
            require_not_copied(offset, 1);
            store_count += starts_run ? 1 : 0;
            ++stored_size;
        });
    }

private:
    constexpr void require_not_copied(u32 offset, u32 length) const {
        for (std::size_t index = 0; index < copy_count; ++index) {
            const table_copy& other = copies[index];
            require(offset + length <= other.offset || other.offset + other.count <= offset, "a copy is overwritten");
        }
    }
};

// The arrays that an image points into, each just as long as it must be.
template <const auto& Defaults, void (*Tune)(canvas)>
class packed {
    static constexpr draft source{Defaults, Tune};

    struct arrays {
        std::array<store, source.store_count> stores{};
        std::array<u8, source.stored_size> bytes{};
    };

    // A store is a run of stored bytes, so none is empty: decide() writes short ones with fixed-size copies that would
    // reach before an empty one.
    static constexpr arrays stored = [] {
        arrays result;
        std::size_t stores = 0;
        std::size_t bytes = 0;
        source.for_each_stored_byte([&](u32 offset, u8 value, bool starts_run) {
            if (starts_run) {
                result.stores[stores++].offset = offset;
            }
            ++result.stores[stores - 1].length;
            result.bytes[bytes++] = value;
        });
        for (const store& run : result.stores) {
            require(run.length > 0, "an empty store");
        }
        return result;
    }();

    // Apart from the stores, which thus need no relocation and stay in read-only pages shared between processes.
    static constexpr auto copies = [] {
        std::array<table_copy, source.copy_count> result{};
        std::copy_n(source.copies.begin(), result.size(), result.begin());
        return result;
    }();

public:
    static constexpr image value{Defaults.layout.number, stored.stores, stored.bytes.data(), copies};
};

// The image that `Tune` describes, over the default `Defaults`.
template <const auto& Defaults, void (*Tune)(canvas)>
inline constexpr image pack = packed<Defaults, Tune>::value;

}  // namespace pq
