// Results, buffers and log lines of the exported functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <regex>
#include <utility>

#include "algorithms.h"
#include "block_places.h"
#include "support.h"

namespace pq::test {
namespace {

using lines = std::vector<std::string>;
using buffer = std::vector<unsigned char>;

// The exact size that getPqSettingSize must report. As an argument it is a lower limit: one byte
// less is refused, more is accepted.
constexpr std::int32_t record_size = 3'744'760;
constexpr int awb_block = 6;
constexpr std::uint32_t awb_size = 419'776;
// A byte offset into the record. The block ends at 2,563,288 + 419,776 = 2,983,064, well inside
// the record.
constexpr std::size_t awb_offset = 2'563'288;
// Differs from 0, so that a buffer which a call left alone can be told from one which it cleared.
constexpr unsigned char untouched = 0xAA;

// A caller's `pqsetting`, exactly as large as it must be.
class name_buffer {
public:
    char* data() { return bytes_.data(); }
    // Without a terminator the search ends at the end of the buffer, so the text is then all 255
    // characters and nothing beyond is read.
    std::string text() const { return {bytes_.begin(), std::ranges::find(bytes_, '\0')}; }
    // Compares with a newly made buffer, so any byte changed from '?' shows, also behind a
    // terminator.
    bool is_untouched() const { return bytes_ == name_buffer().bytes_; }

private:
    // The parentheses select the constructor that takes a count and a value; braces would list two
    // elements.
    std::vector<char> bytes_ = std::vector<char>(255, '?');
};

// The line of one walk: pass 0 has the whole module name, pass 1 its suffix. `name` is the setting
// name as it stands when the line is logged, so it can still be short in the first line.
std::string walk_line(int pass, const std::string& module_name, const std::string& name) {
    return "4 [getPqSetting]: getPqSetting: moduleName" + std::to_string(pass) + ":" + module_name + ", pqsetting " +
           name;
}

// Several cases break more than one rule, which fixes the order of the checks: null arguments
// first, then the length of uc, then that of moduleName, and the size last. With both names
// overlong and a size of 0, the complaint is about uc.
TEST(GetPqSetting, RefusesBadArgumentsWithOneLineAndTouchesNothing) {
    // The shortest length that is refused; 255 characters still pass.
    const std::string overlong(256, 'x');
    const struct {
        const char* uc;
        bool has_name_buffer;
        const char* module_name;
        std::int32_t size;
        std::string complaint;
    } cases[] = {
        {nullptr, true, "m060", record_size, "invalid param"},
        {"capture", false, "m060", record_size, "invalid param"},
        {"capture", true, nullptr, record_size, "invalid param"},
        {nullptr, false, nullptr, 0, "invalid param"},
        {overlong.c_str(), true, overlong.c_str(), 0, "uc is too long"},
        {"capture", true, overlong.c_str(), 0, "moduleName is too long"},
        {"capture", true, "m060", record_size - 1, "size is error"},
        {"capture", true, "m060", -1, "size is error"},
    };
    // "null", "\"m060\"" or "256 characters"
    const auto text = [](const char* argument) -> std::string {
        // A std::string must not be made from a null pointer, so null is answered first.
        if (argument == nullptr) {
            return "null";
        }
        const std::string given = argument;
        return given.size() > 8 ? std::to_string(given.size()) + " characters" : '"' + given + '"';
    };
    for (const auto& request : cases) {
        SCOPED_TRACE("uc " + text(request.uc) + ", pqsetting " + (request.has_name_buffer ? "a buffer" : "null") +
                     ", moduleName " + text(request.module_name) + ", size " + std::to_string(request.size));
        // Made anew for each case, so that the comparison below sees the lines of this call alone.
        const log_capture log;
        record target(untouched);
        name_buffer name;
        char* const pqsetting = request.has_name_buffer ? name.data() : nullptr;
        EXPECT_EQ(getPqSetting(request.uc, pqsetting, request.module_name, target.params(), request.size), -1);
        EXPECT_EQ(log.lines, lines{"6 [checkParam]: checkParam:" + request.complaint});
        EXPECT_TRUE(name.is_untouched());
        EXPECT_TRUE(target == record(untouched));
    }
}

TEST(CheckParam, PassesTheLimitsSilently) {
    const std::string longest(255, 'x');
    const log_capture log;
    EXPECT_EQ(getPqSettingSize(), record_size);
    // Each argument is at its limit here. An empty pqsetting passes because only null is refused,
    // and INT_MAX in the next call shows that the size has no upper limit.
    EXPECT_EQ(checkParam(longest.c_str(), "", longest.c_str(), record_size), 0);
    EXPECT_EQ(checkParam("", "", "", INT_MAX), 0);
    EXPECT_EQ(log.lines, lines{});
}

// The second walk uses what follows the last underscore, so "m060_x__m090" enters m090. A suffix
// that names no module is walked without effect, and a name without an underscore, or with nothing
// behind it, is walked once. "%s%n" must reach the log as plain text.
TEST(GetPqSetting, WalksASecondTimeWithTheModuleSuffix) {
    const struct {
        std::string module_name;
        std::string suffix;  // empty: no second walk
        // The module whose node one of the walks enters; if empty, the record stays at the
        // default.
        std::string entered;
    } cases[] = {
        {"m060", "", "m060"},
        {"rear_m060", "m060", "m060"},
        {"_m090", "m090", "m090"},
        {"m060_x__m090", "m090", "m090"},
        {"m060_x", "x", ""},
        {"m060_", "", ""},
        {"M060", "", ""},
        {"m060 ", "", ""},
        {"", "", ""},
        {"%s%n", "", ""},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.module_name);
        // Resolved before the log capture starts, so that the lines of this walk do not mix with
        // those under test.
        const record expected =
            request.entered.empty() ? default_record() : resolve(request.entered, "capture_standard");
        const std::string walked = request.entered.empty() ? "_pq" : "_pq_" + request.entered + "_capture_standard";

        const log_capture log;
        std::string name;
        EXPECT_TRUE(resolve(request.module_name, "capture_standard", &name) == expected);
        EXPECT_EQ(name, walked);
        if (request.suffix.empty()) {
            EXPECT_EQ(log.lines, lines{walk_line(0, request.module_name, walked)});
        } else {
            // The first walk finds no module and its line still shows the bare "_pq"; only the
            // second completes the name.
            EXPECT_EQ(log.lines,
                      (lines{walk_line(0, request.module_name, "_pq"), walk_line(1, request.suffix, walked)}));
        }
    }
}

// A null record is no error: both walks are logged and 0 is returned. The buffer starts without a
// terminator, so an empty text proves that one was written at its front.
TEST(GetPqSetting, AnswersANullRecordWithAnEmptyName) {
    const log_capture log;
    name_buffer name;
    EXPECT_EQ(getPqSetting("capture", name.data(), "rear_m060", nullptr, record_size), 0);
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(log.lines, (lines{walk_line(0, "rear_m060", ""), walk_line(1, "m060", "")}));
}

TEST(GetPqSetting, FillsExactlyTheRecordAtAnyAddress) {
    buffer memory(record_size + 2, untouched);
    name_buffer name;
    // One byte into the buffer, so at an address that need not suit an int, and with a guard byte
    // on either side. The size passed is one more than the record, yet the last guard must
    // survive: the size is a limit, not the amount to write.
    auto* const params = reinterpret_cast<chromatix_params*>(memory.data() + 1);
    EXPECT_EQ(getPqSetting("preview", name.data(), "m090", params, record_size + 1), 0);
    EXPECT_TRUE(same_bytes(params->bytes, resolve("m090", "preview").bytes()));
    EXPECT_EQ(memory.front(), untouched);
    EXPECT_EQ(memory.back(), untouched);
}

TEST(CutSettingString, AppendsTheTokensOfTheRegularExpression) {
    const std::regex separator("_");
    // Every string of up to seven "a" and "_": the bits of `code` below its leading one.
    for (unsigned code = 1; code < 256; ++code) {
        std::string text;
        // Reads the bits from the lowest up and stops at the leading 1, which only marks the
        // length. Code 6, binary 110, gives 'a' and then '_', so "a_"; code 1 gives the empty
        // string.
        for (unsigned rest = code; rest > 1; rest /= 2) {
            text += rest % 2 != 0 ? '_' : 'a';
        }
        lines expected = {"pq"};
        // The index -1 selects the text between separators: "a__a" gives "a", "" and "a", while
        // "a_" gives just "a", without an empty token at the end.
        expected.insert(expected.end(), std::sregex_token_iterator(text.begin(), text.end(), separator, -1), {});
        lines path = {"pq"};
        CutSettingString(text.c_str(), path);
        EXPECT_EQ(path, expected) << '"' << text << '"';
    }
}

TEST(CutSettingString, AppendsNothingForNull) {
    lines path = {"pq"};
    CutSettingString(nullptr, path);
    EXPECT_EQ(path, lines{"pq"});
}

TEST(GetPqSettingString, CopiesWhatFitsAndRefusesTheRestSilently) {
    const log_capture log;
    name_buffer name;
    EXPECT_EQ(getPqSettingString(nullptr, name.data()), -1);
    EXPECT_EQ(getPqSettingString("capture", nullptr), -1);
    // 255 characters need 256 bytes with the terminator, one more than the buffer has. The 254
    // below are the most that fit.
    EXPECT_EQ(getPqSettingString(std::string(255, 'x').c_str(), name.data()), -1);
    EXPECT_TRUE(name.is_untouched());

    const std::string longest(254, 'x');
    EXPECT_EQ(getPqSettingString(longest.c_str(), name.data()), 0);
    EXPECT_EQ(name.text(), longest);
    EXPECT_EQ(log.lines, lines{});
}

TEST(GetPqSettingString, ReportsAFailedCopy) {
    const log_capture log;
    // The source starts one byte into the destination, so the two overlap and the copy fails.
    // Unlike a refused argument, this empties the destination and logs a line.
    char overlapping[255] = "_capture";
    EXPECT_EQ(getPqSettingString(overlapping + 1, overlapping), -1);
    EXPECT_STREQ(overlapping, "");
    EXPECT_EQ(log.lines, lines{"6 [getPqSettingString]: getPqSettingString:pqscene copy error!"});
}

// A name that no algorithm of the table has, being longer than all of theirs together: "not awbAlgo".
std::string unknown_algorithm() {
    std::string name = "not";
    for (const pq::algorithm& algo : pq::algorithms) {
        name += ' ';
        name += algo.name;
    }
    return name;
}

TEST(GetAlgoPqSize, KnowsTheAlgorithmsOfTheTable) {
    std::map<std::string, std::uint64_t> sizes;
    for (const pq::algorithm& algo : pq::algorithms) {
        // emplace drops a repeated name, which leaves `sizes` smaller than the table; the
        // assertion after the loop relies on that.
        sizes.emplace(algo.name, algo.part.size);
        EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, std::string(algo.name)),
                  static_cast<std::int32_t>(algo.part.size))
            << algo.name;
    }
    ASSERT_EQ(sizes.size(), std::size(pq::algorithms)) << "the table holds a name twice";
    EXPECT_EQ(g_mapGetAlgoPQSize, sizes);
    // An unknown or empty name has size 0, not an error code.
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, unknown_algorithm()), 0);
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, ""), 0);

    lines names;
    for (const auto& [name, extractor] : g_mapGetAlgoPQSetting) {
        EXPECT_TRUE(extractor) << name;
        names.push_back(name);
    }
    lines table_names;
    for (const auto& [name, size] : sizes) {
        table_names.push_back(name);
    }
    // `sizes` is sorted by name, so the extractors must come in that order too, one for each
    // algorithm.
    EXPECT_EQ(names, table_names);
    // target returns null unless the std::function holds exactly this type of function pointer, so
    // it is checked before it is dereferenced.
    const auto* const extractor = g_mapGetAlgoPQSetting.at("awbAlgo").target<decltype(&GetAlgoPQSettingAwb)>();
    ASSERT_NE(extractor, nullptr);
    EXPECT_EQ(*extractor, &GetAlgoPQSettingAwb);
}

TEST(GetAlgoPqSetting, HandsOutTheAwbBlockOfEachKindOfScene) {
    // The first word that any scene writes in the block, and the count of the block's entry list.
    const struct {
        const char* module_name;
        const char* scene;
        std::int32_t word_at_68;
        std::int32_t entries;
    } cases[] = {
        {"none", "capture", 282'075'234, 0},
        {"m060", "video", 261'693'371, 0},
        {"m090", "", 261'693'371, 0},
        {"m060", "capture_flash", 196'547'826, 2},
        {"m060", "preview", 196'547'826, 2},
        {"m090", "capture", 261'693'371, 2},
        {"m090", "preview_faceauth", 261'693'371, 2},
        {"m060", "video_standardvideo", 261'693'371, 1},
        {"m090", "video_standardvideo_dualvideo", 261'693'371, 1},
        {"m060", "video_hdrvivid", 282'075'234, 0},
        {"m090", "video_standardvideo_thirdparty_portrait3rd", 282'075'234, 0},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(std::string(request.module_name) + " " + request.scene);
        std::string walked;
        // The same request for the whole record gives the expected name and bytes: the block
        // handed out must equal its slice of this record.
        const record whole = resolve(request.module_name, request.scene, &walked);
        EXPECT_EQ(whole.read(awb_offset + 68), request.word_at_68);
        EXPECT_EQ(whole.read(awb_offset + 224'584), request.entries);

        const log_capture log;
        name_buffer name;
        buffer block(awb_size, untouched);
        EXPECT_EQ(getAlgoPqSetting(request.scene, name.data(), request.module_name, block.data(), awb_size, "awbAlgo"),
                  0);
        EXPECT_EQ(first_difference(awb_block, block, whole.bytes(awb_offset, awb_size)), "");
        EXPECT_EQ(name.text(), walked);
        EXPECT_EQ(log.lines, lines{walk_line(0, request.module_name, walked)});
        const std::string from_default =
            first_difference(awb_block, block, default_record().bytes(awb_offset, awb_size));
        // 282,075,234 is the default's value of that word. Rows that expect it must get a block
        // equal to the default in every byte, and the other rows one that differs.
        EXPECT_EQ(from_default.empty(), request.word_at_68 == 282'075'234) << from_default;
    }
}

// A refused request stops before the walk, so the name stays untouched and no walk line appears.
// An unknown algorithm is noticed only after it: the name is written and 0 returned, but the block
// keeps its bytes.
TEST(GetAlgoPqSetting, CopiesNothingForARefusedRequestOrAnUnknownAlgorithm) {
    const log_capture log;
    name_buffer name;
    buffer block(awb_size, untouched);
    EXPECT_EQ(getAlgoPqSetting(nullptr, name.data(), "m060", block.data(), awb_size, "awbAlgo"), -1);
    EXPECT_TRUE(name.is_untouched());
    EXPECT_EQ(getAlgoPqSetting("video", name.data(), "m060", block.data(), awb_size, unknown_algorithm()), 0);
    EXPECT_EQ(name.text(), "_pq_m060_video");
    EXPECT_TRUE(block == buffer(awb_size, untouched));
    EXPECT_EQ(log.lines, (lines{"6 [checkParam]: checkParam:invalid param", walk_line(0, "m060", "_pq_m060_video")}));
}

TEST(GetAlgoPqSetting, FailsWithoutAnErrorLineOnANullOrShortBuffer) {
    for (const pq::algorithm& algo : pq::algorithms) {
        SCOPED_TRACE(algo.name);
        const std::string algorithm(algo.name);
        const auto size = static_cast<std::uint32_t>(algo.part.size);
        const log_capture log;
        name_buffer name;
        // Really one byte short, not just declared so. The failed copy must clear these size - 1
        // bytes, which tells it from a request that never reached the copy.
        buffer block(size - 1, untouched);
        EXPECT_EQ(getAlgoPqSetting("", name.data(), "m060", nullptr, size, algorithm), -1);
        EXPECT_EQ(getAlgoPqSetting("", name.data(), "m060", block.data(), size - 1, algorithm), -1);
        EXPECT_TRUE(block == buffer(size - 1, 0));
        EXPECT_EQ(log.lines, lines(2, walk_line(0, "m060", "_pq_m060")));
    }
}

TEST(GetAlgoPqSetting, ReportsAnEmptyExtractor) {
    // The table is constant, but its entries are ordinary objects on the heap.
    auto& extractor = const_cast<algo_setting_fn&>(g_mapGetAlgoPQSetting.at("awbAlgo"));
    // The table is shared by the whole process, so the extractor must be put back before the test
    // ends. An ASSERT between here and the restoring line could return early and leave it empty
    // for later tests.
    const algo_setting_fn original = std::exchange(extractor, nullptr);
    const log_capture log;
    name_buffer name;
    buffer block(awb_size, untouched);
    EXPECT_EQ(getAlgoPqSetting("", name.data(), "m060", block.data(), awb_size, "awbAlgo"), -1);
    extractor = original;
    EXPECT_EQ(log.lines,
              (lines{walk_line(0, "m060", "_pq_m060"), "6 [getAlgoPqSetting]: getAlgoPqSetting: function is nullptr"}));
}

TEST(GetAlgoPQSettingAwb, FailsOnANullRecord) {
    buffer block(awb_size, untouched);
    // Called directly, without getAlgoPqSetting around it, the extractor need only return
    // something other than 0. The destination is cleared even though there is no source.
    EXPECT_NE(GetAlgoPQSettingAwb(block.data(), awb_size, nullptr), 0);
    EXPECT_TRUE(block == buffer(awb_size, 0));
}

}  // namespace
}  // namespace pq::test
