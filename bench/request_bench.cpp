// Times requests against a plain copy of the record. Each iteration does both, one after the other, so that they meet
// the same machine; the counter "x_memcpy" is the ratio of their times.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>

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

// `timed_request(name, record)` makes a request and returns its seconds.
void compare_with_memcpy(benchmark::State& state, auto timed_request) {
    const auto source = std::make_unique<chromatix_params>();
    const auto record = std::make_unique<chromatix_params>();
    char name[pqsetting_size];
    getPqSetting("", name, "", source.get(), chromatix_params_size);

    double copying = 0;
    double requesting = 0;
    for ([[maybe_unused]] auto iteration : state) {
        copying +=
            warm_seconds([&] { benchmark::DoNotOptimize(std::memcpy(record.get(), source.get(), sizeof *record)); });
        const double seconds = timed_request(name, record.get());
        state.SetIterationTime(seconds);
        requesting += seconds;
    }
    state.counters["x_memcpy"] = requesting / copying;
}

void check(benchmark::State& state, std::int32_t result) {
    if (result != 0) {
        state.SkipWithError("the request failed");
    }
}

void record_request(benchmark::State& state, const char* module_name, const char* scene) {
    compare_with_memcpy(state, [&](char* name, chromatix_params* record) {
        return warm_seconds(
            [&] { check(state, getPqSetting(scene, name, module_name, record, chromatix_params_size)); });
    });
}

std::int32_t heaviest_awb_request(char* name, void* block) {
    return getAlgoPqSetting(heaviest_scene, name, "m090", block, awb_block_size, "awbAlgo");
}

void awb_request(benchmark::State& state) {
    std::vector<unsigned char> block(awb_block_size);
    compare_with_memcpy(state, [&](char* name, chromatix_params* /*record*/) {
        return warm_seconds([&] { check(state, heaviest_awb_request(name, block.data())); });
    });
}

// As a host's first request finds its memory: the output buffer and the library's temporary record on pages that
// nothing has touched yet. Runs last, because it keeps the allocator from reusing the memory of large blocks.
void awb_request_into_fresh_pages(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    compare_with_memcpy(state, [&](char* name, chromatix_params* /*record*/) {
        void* const block = mmap(nullptr, awb_block_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            state.SkipWithError("no memory");
            return 0.0;
        }
        const auto start = std::chrono::steady_clock::now();
        check(state, heaviest_awb_request(name, block));
        benchmark::ClobberMemory();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        munmap(block, awb_block_size);
        return seconds;
    });
}

BENCHMARK_CAPTURE(record_request, no_module, "none", "capture")->UseManualTime();
BENCHMARK_CAPTURE(record_request, heaviest_scene, "m090", heaviest_scene)->UseManualTime();
BENCHMARK(awb_request)->UseManualTime();
BENCHMARK(awb_request_into_fresh_pages)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
