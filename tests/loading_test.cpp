// Loading and unloading, in a program that is not linked with the library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "PqSettingPlatform.h"

namespace {

// Whether a file of the name of the one at `path` is mapped into the process.
bool is_mapped(const char* path) {
    std::ostringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.str().find(std::filesystem::path(path).filename()) != std::string::npos;
}

TEST(Library, IsUnmappedByDlcloseAndLoadsAgain) {
    const auto record = std::make_unique<chromatix_params>();
    for (int round = 0; round < 2; ++round) {
        void* const library = dlopen(PQ_LIBRARY, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        EXPECT_TRUE(is_mapped(PQ_LIBRARY));

        const auto* const sizes = static_cast<decltype(&g_mapGetAlgoPQSize)>(dlsym(library, "g_mapGetAlgoPQSize"));
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(sizes->at("awbAlgo"), awb_block_size);

        const auto get_setting = reinterpret_cast<decltype(&getPqSetting)>(dlsym(library, "getPqSetting"));
        ASSERT_NE(get_setting, nullptr);
        char name[pqsetting_size];
        EXPECT_EQ(get_setting("video_hdrvivid", name, "m090", record.get(), sizeof *record), 0);
        EXPECT_STREQ(name, "_pq_m090_video_hdrvivid");

        EXPECT_EQ(dlclose(library), 0);
        EXPECT_FALSE(is_mapped(PQ_LIBRARY));
    }
}

// A host may load another camera's copy of the library into the global scope first. The library must still build, use
// and free maps of its own: were its references to them bound to the copy's, its own would stay empty, and both would
// free the copy's, which crashes in dlclose (or at exit, which fails the test as well).
TEST(Library, KeepsItsOwnMapsBesideACopyInTheGlobalScope) {
    void* const copy = dlopen(PQ_LIBRARY_COPY, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(copy, nullptr) << dlerror();
    void* const library = dlopen(PQ_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();

    std::vector<std::vector<unsigned char>> blocks;
    for (const auto& [which, handle] : {std::pair{"the copy", copy}, std::pair{"the library", library}}) {
        SCOPED_TRACE(which);
        const auto* const sizes = static_cast<decltype(&g_mapGetAlgoPQSize)>(dlsym(handle, "g_mapGetAlgoPQSize"));
        const auto* const extractors =
            static_cast<decltype(&g_mapGetAlgoPQSetting)>(dlsym(handle, "g_mapGetAlgoPQSetting"));
        const auto get_block = reinterpret_cast<decltype(&getAlgoPqSetting)>(dlsym(handle, "getAlgoPqSetting"));
        ASSERT_TRUE(sizes != nullptr && extractors != nullptr && get_block != nullptr);
        EXPECT_TRUE(sizes->contains("awbAlgo"));
        EXPECT_TRUE(extractors->contains("awbAlgo"));

        char name[pqsetting_size];
        auto& block = blocks.emplace_back(awb_block_size, 0xAA);
        EXPECT_EQ(get_block("video_standardvideo", name, "m060", block.data(), awb_block_size, "awbAlgo"), 0);
        EXPECT_STREQ(name, "_pq_m060_video_standardvideo");
        EXPECT_TRUE(block != std::vector<unsigned char>(awb_block_size, 0xAA));
    }
    EXPECT_TRUE(blocks[0] == blocks[1]);

    EXPECT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlclose(copy), 0);
    EXPECT_FALSE(is_mapped(PQ_LIBRARY));
    EXPECT_FALSE(is_mapped(PQ_LIBRARY_COPY));
}

}  // namespace
