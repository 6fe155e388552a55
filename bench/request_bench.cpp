// Times requests against a plain copy of the record. Each iteration does both, one after the other, so that they meet
// the same machine; the counter "x_memcpy" is the ratio of their times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "PqSettingPlatform.h"
#include "platform_log.h"

// Discards the log.
int HiLogPrintDictNew(int, int, unsigned, const char*, unsigned, unsigned, const char*, ...) {
    return 0;
}

namespace {

// On m090 this scene writes the most: 1.18 times the record, the default included.
constexpr const char* heaviest_scene = "video_standardvideo_thirdparty";

// Runs `work` a few times and returns the seconds of the last run, which finds the caches as its own kind left them.
double warm_seconds(auto work) {
    work();
    work();
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void compare_with_memcpy(benchmark::State& state, auto request) {
    const auto source = std::make_unique<chromatix_params>();
    const auto record = std::make_unique<chromatix_params>();
    char name[pqsetting_size];
    getPqSetting("", name, "", source.get(), chromatix_params_size);

    double copying = 0;
    double requesting = 0;
    for ([[maybe_unused]] auto iteration : state) {
        copying +=
            warm_seconds([&] { benchmark::DoNotOptimize(std::memcpy(record.get(), source.get(), sizeof *record)); });
        const double seconds = warm_seconds([&] {
            if (request(name, record.get()) != 0) {
                state.SkipWithError("the request failed");
            }
        });
        state.SetIterationTime(seconds);
        requesting += seconds;
    }
    state.counters["x_memcpy"] = requesting / copying;
}

void record_request(benchmark::State& state, const char* module_name, const char* scene) {
    compare_with_memcpy(state, [&](char* name, chromatix_params* record) {
        return getPqSetting(scene, name, module_name, record, chromatix_params_size);
    });
}

void awb_request(benchmark::State& state) {
    std::vector<unsigned char> block(awb_block_size);
    compare_with_memcpy(state, [&](char* name, chromatix_params* /*record*/) {
        return getAlgoPqSetting(heaviest_scene, name, "m090", block.data(), awb_block_size, "awbAlgo");
    });
}

BENCHMARK_CAPTURE(record_request, no_module, "none", "capture")->UseManualTime();
BENCHMARK_CAPTURE(record_request, heaviest_scene, "m090", heaviest_scene)->UseManualTime();
BENCHMARK(awb_request)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
