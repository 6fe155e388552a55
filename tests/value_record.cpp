#include "value_record.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "block_places.h"

namespace pq::test {
namespace {

constexpr int words_per_line = 16;
constexpr std::int64_t decimal_bound = 1 << 24;

// The words of a block that its lines give by value, and the digests of the slots that they give by digest.
struct block_values {
    block_words words;
    std::map<int, std::pair<std::string, std::uint64_t>> digests;  // by the first word of the part
};

bool by_digest(int block, const place& where) {
    return where.in_slot && has_node_tables(block);
}

block_values values_of(int block, const block_words& words) {
    block_values values;
    for (const auto& [word, value] : words) {
        const place where = place_of(block, word);
        if (!by_digest(block, where)) {
            values.words.emplace(word, value);
            continue;
        }
        // FNV-1a over each word's place in its slot and its value.
        auto& [part, digest] =
            values.digests.try_emplace(word - where.word, where.part, 0xcbf2'9ce4'8422'2325).first->second;
        for (const std::uint32_t item : {static_cast<std::uint32_t>(where.word), value}) {
            digest = (digest ^ item) * 0x100'0000'01b3;
        }
    }
    return values;
}

std::string text_of(std::uint32_t value) {
    const auto as_signed = static_cast<std::int32_t>(value);
    if (as_signed > -decimal_bound && as_signed < decimal_bound) {
        return std::to_string(as_signed);
    }
    char hex[11];
    std::snprintf(hex, sizeof hex, "0x%08x", value);
    return hex;
}

std::uint32_t value_of(const std::string& text) {
    std::size_t used = 0;
    const bool hex = text.starts_with("0x");
    const long long value = hex ? std::stoll(text.substr(2), &used, 16) : std::stoll(text, &used);
    if (used != text.size() - (hex ? 2 : 0) || value < INT32_MIN || value > UINT32_MAX) {
        throw std::invalid_argument(text);
    }
    return static_cast<std::uint32_t>(value);
}

std::string digest_text(std::uint64_t digest) {
    char hex[19];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(digest));
    return hex;
}

std::string prefix_of(const std::string& part) {
    return part.empty() ? "" : part + ", ";
}

block_values parse(int block, const std::vector<std::string>& lines) {
    const std::map<std::string, int> starts = part_starts(block);
    block_values values;
    for (const std::string& line : lines) {
        const std::size_t place_from = line.find(' ') + 1;
        const std::size_t place_end = line.find(": ", place_from);
        const std::string where = line.substr(place_from, place_end - place_from);
        const std::string tokens = place_end == std::string::npos ? "" : line.substr(place_end + 2);
        const std::size_t word_at = where.rfind("word ");
        const std::size_t comma = where.rfind(", ");
        const std::string part = comma == std::string::npos ? "" : where.substr(0, comma);
        const bool digest = where.ends_with("digest");
        const auto start = starts.find(part);
        if (place_from == 0 || place_end == std::string::npos || start == starts.end() ||
            (!digest && word_at != (comma == std::string::npos ? 0 : comma + 2))) {
            throw std::invalid_argument("a recorded line names no place of block " + std::to_string(block) + ": " +
                                        line);
        }
        if (digest) {
            values.digests[start->second] = {part, std::stoull(tokens, nullptr, 16)};
            continue;
        }
        int word = start->second + whole_number(where.substr(word_at + 5));
        std::istringstream stream(tokens);
        for (std::string token; stream >> token;) {
            if (token == ".") {
                ++word;
                continue;
            }
            const std::size_t star = token.find('*');
            const int count = star == std::string::npos ? 1 : whole_number(token.substr(star + 1));
            const std::uint32_t value = value_of(token.substr(0, star));
            for (int repeat = 0; repeat < count; ++repeat) {
                values.words[word++] = value;
            }
        }
    }
    return values;
}

std::string described(const std::optional<std::uint32_t>& value, const std::string& unlisted) {
    return value ? text_of(*value) : unlisted;
}

}  // namespace

std::vector<std::string> value_lines(int block, const std::string& name, const block_words& words) {
    const block_values values = values_of(block, words);
    // The listed words of each line: by the block's word at which the line starts.
    std::map<int, std::vector<std::pair<int, std::uint32_t>>> by_line;
    for (const auto& [word, value] : values.words) {
        const place where = place_of(block, word);
        by_line[word - where.word % words_per_line].emplace_back(where.word % words_per_line, value);
    }
    std::vector<std::string> lines;
    for (auto at = by_line.begin(); at != by_line.end();) {
        const place where = place_of(block, at->first);
        std::string line = name + " " + prefix_of(where.part) + "word " + std::to_string(where.word) + ":";
        const auto full_of = [&](const auto& entry, std::uint32_t value) {
            return entry.second.size() == words_per_line &&
                   std::ranges::all_of(entry.second, [&](const auto& word) { return word.second == value; });
        };
        const std::uint32_t first_value = at->second.front().second;
        if (full_of(*at, first_value)) {
            // Lines of one value, each of them whole, in one part: one token.
            int count = 0;
            for (auto next = at; next != by_line.end() && next->first == at->first + count &&
                                 full_of(*next, first_value) && place_of(block, next->first).part == where.part;
                 ++next) {
                count += words_per_line;
            }
            line += ' ';
            line += text_of(first_value);
            line += '*';
            line += std::to_string(count);
            lines.push_back(line);
            std::advance(at, count / words_per_line);
            continue;
        }
        int next_word = 0;
        for (const auto& [word, value] : at->second) {
            for (; next_word < word; ++next_word) {
                line += " .";
            }
            line += ' ';
            line += text_of(value);
            ++next_word;
        }
        lines.push_back(line);
        ++at;
    }
    for (const auto& [first, digest_of_part] : values.digests) {
        const auto& [part, digest] = digest_of_part;
        lines.push_back(name + " " + prefix_of(part) + "digest: " + digest_text(digest));
    }
    return lines;
}

std::string changed_values(int block, const std::vector<std::string>& recorded, const block_words& words,
                           const std::string& unlisted, std::size_t shown) {
    const block_values before = parse(block, recorded);
    const block_values after = values_of(block, words);
    std::vector<std::string> changes;
    std::map<int, std::pair<std::optional<std::uint32_t>, std::optional<std::uint32_t>>> pairs;
    for (const auto& [word, value] : before.words) {
        pairs[word].first = value;
    }
    for (const auto& [word, value] : after.words) {
        pairs[word].second = value;
    }
    for (const auto& [word, pair] : pairs) {
        if (pair.first != pair.second) {
            changes.push_back(name_of(block, place_of(block, word)) + ": " + described(pair.second, unlisted) +
                              "; recorded: " + described(pair.first, unlisted));
        }
    }
    // By the first word of the part: its name, and the digests recorded and found.
    std::map<int, std::tuple<std::string, std::optional<std::uint64_t>, std::optional<std::uint64_t>>> digests;
    for (const auto& [first, digest] : before.digests) {
        std::get<0>(digests[first]) = digest.first;
        std::get<1>(digests[first]) = digest.second;
    }
    for (const auto& [first, digest] : after.digests) {
        std::get<0>(digests[first]) = digest.first;
        std::get<2>(digests[first]) = digest.second;
    }
    for (const auto& [first, digest] : digests) {
        const auto& [part, was, is] = digest;
        if (was != is) {
            changes.push_back(part + ": the digest of its nodes is " + (is ? digest_text(*is) : "none") +
                              "; recorded: " + (was ? digest_text(*was) : "none"));
        }
    }
    if (changes.empty()) {
        return "";
    }
    std::string text = std::to_string(changes.size()) + (changes.size() == 1 ? " place" : " places");
    return text + listed(changes, shown);
}

}  // namespace pq::test
