// Loading and unloading, in a program that is not linked with the library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "PqSettingPlatform.h"

namespace {

bool library_is_mapped() {
    std::ostringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.str().find("pq.veltrane.osk.t415nqe.so") != std::string::npos;
}

TEST(Library, IsUnmappedByDlcloseAndLoadsAgain) {
    const auto record = std::make_unique<chromatix_params>();
    for (int round = 0; round < 2; ++round) {
        void* const library = dlopen(PQ_LIBRARY, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        EXPECT_TRUE(library_is_mapped());

        const auto* const sizes = static_cast<decltype(&g_mapGetAlgoPQSize)>(dlsym(library, "g_mapGetAlgoPQSize"));
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(sizes->at("awbAlgo"), awb_block_size);

        const auto get_setting = reinterpret_cast<decltype(&getPqSetting)>(dlsym(library, "getPqSetting"));
        ASSERT_NE(get_setting, nullptr);
        char name[pqsetting_size];
        EXPECT_EQ(get_setting("video_hdrvivid", name, "m090", record.get(), sizeof *record), 0);
        EXPECT_STREQ(name, "_pq_m090_video_hdrvivid");

        EXPECT_EQ(dlclose(library), 0);
        EXPECT_FALSE(library_is_mapped());
    }
}

}  // namespace
