// What the tests share: records, requests, and the library's log lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "PqSettingPlatform.h"

namespace pq::test {

// A record on the heap.
class record {
public:
    record() : record(0) {}
    explicit record(unsigned char fill) : bytes_(chromatix_params_size, fill) {}

    chromatix_params* params() { return reinterpret_cast<chromatix_params*>(bytes_.data()); }

    std::span<const unsigned char> bytes(std::size_t offset = 0, std::size_t count = std::dynamic_extent) const {
        return std::span(bytes_).subspan(offset, count);
    }

    // The value that lies at a record offset.
    template <class Value = std::int32_t>
    Value read(std::size_t offset) const {
        Value value;
        std::memcpy(&value, bytes(offset, sizeof value).data(), sizeof value);
        return value;
    }

    // Compare with EXPECT_TRUE: EXPECT_EQ would print megabytes.
    bool operator==(const record&) const = default;

private:
    std::vector<unsigned char> bytes_;
};

bool same_bytes(std::span<const unsigned char> left, std::span<const unsigned char> right);

// The record that getPqSetting returns, and through `name` the setting name. The request must succeed.
record resolve(const std::string& module_name, const std::string& scene, std::string* name = nullptr);

// The record of a request that enters no module.
const record& default_record();

// Collects what the library logs on this thread while it lives, as "<level> <text>". Other lines are dropped.
struct log_capture {
    log_capture();
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace pq::test
