/*
 * Builds the set of valid scene chains from nested key lists and keeps it for the whole run. Each
 * call of branch puts its keys in front of the chains that the calls inside it returned, so a tree
 * grows from its leaves up, and some subtrees that recur are made once and passed in by name. The
 * trees for capture, preview and video are then merged into one set, together with the empty
 * chain. The set is built on the first request for it and does not change afterwards.
 */
#include "scene_chains.h"

#include <initializer_list>
#include <sstream>

namespace pq::test {
namespace {

using chains = std::set<std::string>;

// Each of the blank-separated `keys`, alone and followed by each of the chains in `below`.
chains branch(const std::string& keys, std::initializer_list<chains> below = {}) {
    // For example, branch("a b", {branch("c")}) gives _a, _a_c, _b and _b_c.
    chains result;
    std::istringstream stream(keys);
    for (std::string key; stream >> key;) {
        const std::string head = '_' + key;
        result.insert(head);
        for (const chains& tails : below) {
            for (const std::string& tail : tails) {
                result.insert(head + tail);
            }
        }
    }
    return result;
}

chains all_chains() {
    // The literals join into one, so the blank that ends a piece keeps its last key apart from the
    // next.
    const chains leaves = branch(
        "airawhdrp airawhdrpface airawhdrplite airawhdrpliteface airawhdrplitequard airawhdrplitequardface "
        "airawhdrpquard airawhdrpquardface airawpsf airawpsfface yuv");
    const chains others = branch("realityothers", {branch("colorcheck landscape moon", {leaves})});
    const chains portrait = branch("realityportrait", {branch("groupportrait landscape portrait", {leaves})});
    const chains large = branch("greaterthan2k", {branch("portrait3rd")});

    // clang-format off
    chains result = branch("capture", {
        branch("flash panorama timelapse"),
        branch("lcdflash portraitmode standard supernight", {others, portrait}),
        branch("thirdparty", {large}),
    });
    // The trees share no chain, as each has its own first key, so merge moves all of them.
    result.merge(branch("preview", {
        branch("faceauth flash panorama scanmode timelapse"),
        branch("lcdflash", {others, portrait}),
        branch("portraitmode standard supernight", {
            branch("realityothers", {branch("colorcheck moon"), branch("landscape", {branch("yuv")})}),
            branch("realityportrait", {branch("groupportrait portrait")}),
        }),
        branch("thirdparty", {large, branch("portrait3rd")}),
    }));
    result.merge(branch("video", {
        branch("hdrvivid", {
            branch("stagger2exp", {branch("portrait tripod tripodportrait video4k videoportrait4k")}),
            branch("standard", {branch("tripod tripodportrait video4k videoportrait4k")}),
        }),
        branch("standardvideo", {
            branch("colorcheck dualvideo remosiac slowmotion smartcamera superslowmotion"),
            branch("stagger2exp", {branch("portrait video4k videoportrait4k")}),
            branch("standard", {branch("portrait tripod tripodportrait video4k videoportrait4k")}),
            branch("thirdparty", {branch("portrait3rd")}),
        }),
    }));
    // clang-format on
    result.insert("");
    return result;
}

}  // namespace

const std::set<std::string>& scene_chains() {
    static const chains all = all_chains();
    return all;
}

}  // namespace pq::test
