// The walk: its order, the names it gives, and where it ends.
#include "walker.h"

#include <gtest/gtest.h>

#include "support.h"

namespace pq::test {
namespace {

TEST(InnerUpdate, EntersTheChildBeforeItRunsItsOwnDiff) {
    std::vector<std::string> events;
    const child_map children = {
        {"child", [&](chromatix_params*, scene_path& path, std::string& name,
                      block_flags&) { events.push_back(name + " " + path.front() + " " + path.back()); }},
    };
    record target;
    scene_path path = {"parent", "child", "rest"};
    std::string name = "_pq";
    block_flags flags = {};
    inner_update(target.params(), path, name, flags, children,
                 [&](chromatix_params*, block_flags&) { events.emplace_back("diff"); });
    EXPECT_EQ(events, (std::vector<std::string>{"_pq_parent child rest", "diff"}));
}

std::string name_of(const std::string& module_name, const std::string& scene) {
    std::string name;
    resolve(module_name, scene, &name);
    return name;
}

TEST(Walk, EndsAtTheFirstKeyThatTheNodeLacks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"_", ""},
        {"_capture", ""},
        {"Capture_standard", ""},
        {"unknown_capture", ""},
        {"capture_", "_capture"},
        {"capture__standard", "_capture"},
        {"capture_standar", "_capture"},
        {"capture_realityothers", "_capture"},
        {"capture_flash_standard", "_capture_flash"},
        {"capture_standard_landscape", "_capture_standard"},
        {"capture_thirdparty_portrait3rd", "_capture_thirdparty"},
        {"preview_standard_realityportrait_landscape", "_preview_standard_realityportrait"},
        {"preview_standard_realityothers_moon_yuv", "_preview_standard_realityothers_moon"},
        {"preview_supernight_realityothers_landscape_airawhdrp", "_preview_supernight_realityothers_landscape"},
        {"preview_thirdparty_portrait3rd_portrait3rd", "_preview_thirdparty_portrait3rd"},
        {"video_hdrvivid_standard_portrait", "_video_hdrvivid_standard"},
        {"video_standardvideo_remosaic", "_video_standardvideo"},
        {"video_standardvideo_stagger2exp_tripod", "_video_standardvideo_stagger2exp"},
    };
    for (const std::string module_name : {"m060", "m090"}) {
        for (const auto& [scene, walked] : cases) {
            EXPECT_EQ(name_of(module_name, scene), "_pq_" + module_name + walked);
        }
    }
}

}  // namespace
}  // namespace pq::test
