// Every image of the library, with the nodes that write it and the totals of where it writes. footprints.cpp holds the
// rows; footprint_test.cpp checks them against the nodes and scenes, and block_rules_test.cpp runs its rules over their
// images.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "blocks/images.h"
#include "support.h"
#include "walker.h"
#include "written_blocks.h"

namespace pq::test {

// An image and its name in the source.
struct named_image {
    const image* content;
    const char* name;
};

// IMAGE(block19::dualvideo) is the image that setting/blocks/images.h declares under that name.
#define IMAGE(name)           \
    ::pq::test::named_image { \
        &::pq::name, #name    \
    }

using nodes = std::vector<node_update*>;

struct footprint {
    named_image image;
    std::size_t first;  // the hull, as record offsets
    std::size_t end;
    std::size_t bytes;
    std::optional<std::size_t> runs;
    std::optional<std::size_t> differing;  // bytes that differ from the default
    std::vector<nodes> writers;

    int block() const { return image.content->block; }
};

// One row for each image, in the order of the blocks' numbers.
std::span<const footprint> footprints();

// The default record with `content` laid over it.
record laid_over_default(const image& content);

// The part of a record that the images of `block` can reach.
std::span<const unsigned char> hull_of(const record& target, const written_block& block);

// Each distinct content of a block's hull in the scenes of both modules, with the setting name of the shallowest scene
// that holds it. A scene holds in a block the image of its deepest node that decides the block, so these are all the
// images that nodes write there, and the default.
struct hull_content {
    std::vector<unsigned char> bytes;
    std::string scene;
};

std::vector<hull_content> contents_in_scenes(const written_block& block);

// The content of `in_scenes` that `image` holds in the block's hull, or null.
const hull_content* holding(const std::vector<hull_content>& in_scenes, const record& image,
                            const written_block& block);

// The setting name of the shallowest scene of either module whose record holds `content` in its block, or "no scene".
std::string scene_holding(const image& content);

}  // namespace pq::test
