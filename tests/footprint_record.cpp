#include "footprint_record.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "block_places.h"
#include "support.h"

namespace pq::test {
namespace {

constexpr unsigned whole_word = (1U << word_size) - 1;
constexpr std::size_t long_run = 8;  // of equal digits, written as first-last*digit

struct word_state {
    unsigned written = 0;  // bit n: byte n
    int differing = 0;     // bytes; in node tables 0 or 1

    bool operator==(const word_state&) const = default;
};

// By word of the block.
using word_states = std::map<int, word_state>;

word_states states_of(int block, const written_bytes_map& written) {
    const block_layout& layout = layout_of(block);
    word_states states;
    for (const auto& [offset, value] : written) {
        const auto from_block = static_cast<int>(offset) - layout.offset;
        word_state& state = states[from_block / word_size];
        state.written |= 1U << (from_block % word_size);
        state.differing += value != default_record().bytes()[offset] ? 1 : 0;
    }
    if (has_node_tables(block)) {
        for (auto& [word, state] : states) {
            if (place_of(block, word).in_slot) {
                state.differing = state.differing > 0 ? 1 : 0;
            }
        }
    }
    return states;
}

std::string label_of(const place& where) {
    return where.part.empty() ? "block" : where.part;
}

std::string range(int first, int last) {
    std::string text = std::to_string(first);
    if (last != first) {
        text += '-';
        text += std::to_string(last);
    }
    return text;
}

std::string listed_bytes(unsigned mask) {
    std::string bytes;
    for (int byte = 0; byte < word_size; ++byte) {
        if ((mask >> byte & 1U) != 0) {
            bytes += static_cast<char>('0' + byte);
        }
    }
    return bytes;
}

// The tokens of words of one part, in rising order.
std::string tokens_of(const std::vector<std::pair<int, word_state>>& words) {
    std::string line;
    const auto add = [&](const std::string& token) { line += " " + token; };
    for (std::size_t at = 0; at < words.size();) {
        if (words[at].second.written != whole_word) {
            add(std::to_string(words[at].first) + "." + listed_bytes(words[at].second.written) + ":" +
                std::to_string(words[at].second.differing));
            ++at;
            continue;
        }
        std::size_t end = at + 1;  // of the run of whole words
        while (end < words.size() && words[end].second.written == whole_word &&
               words[end].first == words[end - 1].first + 1) {
            ++end;
        }
        std::string digits;
        int digits_from = 0;
        const auto flush = [&](int last) {
            if (!digits.empty()) {
                add(range(digits_from, last) + ":" + digits);
                digits.clear();
            }
        };
        for (std::size_t from = at; from < end;) {
            std::size_t same = from + 1;
            while (same < end && words[same].second.differing == words[from].second.differing) {
                ++same;
            }
            const char digit = static_cast<char>('0' + words[from].second.differing);
            if (same - from >= long_run) {
                flush(words[from].first - 1);
                add(range(words[from].first, words[same - 1].first) + "*" + digit);
            } else {
                if (digits.empty()) {
                    digits_from = words[from].first;
                }
                digits.append(same - from, digit);
            }
            from = same;
        }
        flush(words[end - 1].first);
        at = end;
    }
    return line;
}

word_states parse(int block, const std::vector<std::string>& lines) {
    const std::map<std::string, int> starts = part_starts(block);
    word_states states;
    for (const std::string& line : lines) {
        const std::size_t part_from = line.find(' ') + 1;
        const std::size_t part_end = line.find(": ", part_from);
        const std::string label = line.substr(part_from, part_end - part_from);
        const auto start = starts.find(label == "block" ? "" : label);
        if (part_from == 0 || part_end == std::string::npos || start == starts.end()) {
            throw std::invalid_argument("a recorded line names no part of block " + std::to_string(block) + ": " +
                                        line);
        }
        std::istringstream tokens(line.substr(part_end + 2));
        for (std::string token; tokens >> token;) {
            const std::size_t mark = token.find_first_of(":*");
            const std::string words = token.substr(0, mark);
            const std::string states_text = mark == std::string::npos ? "" : token.substr(mark + 1);
            const std::size_t dash = words.find('-');
            const std::size_t dot = words.find('.');
            const int first = whole_number(words.substr(0, std::min(dash, dot)));
            const int last = dash == std::string::npos ? first : whole_number(words.substr(dash + 1));
            const bool repeated = mark != std::string::npos && token[mark] == '*';
            if (states_text.empty() || last < first ||
                states_text.size() != (repeated ? 1 : static_cast<std::size_t>(last - first + 1))) {
                throw std::invalid_argument("a recorded token does not parse: " + token);
            }
            unsigned written = whole_word;
            if (dot != std::string::npos) {
                written = 0;
                for (const char byte : words.substr(dot + 1)) {
                    written |= 1U << (byte - '0');
                }
            }
            for (int word = first; word <= last; ++word) {
                const char digit = states_text[repeated ? 0 : word - first];
                states[start->second + word] = {written, digit - '0'};
            }
        }
    }
    return states;
}

std::string described(int block, int word, const word_state& state) {
    std::string text;
    if (state.written != whole_word) {
        text = "bytes " + listed_bytes(state.written) + " written, ";
    }
    if (has_node_tables(block) && place_of(block, word).in_slot) {
        return text + (state.differing != 0 ? "differs" : "as the default");
    }
    return text + std::to_string(state.differing) + (state.differing == 1 ? " byte differs" : " bytes differ");
}

}  // namespace

std::vector<std::string> record_lines(int block, const std::string& image_name, const written_bytes_map& written) {
    std::vector<std::string> lines;
    std::vector<std::pair<int, word_state>> words;
    std::string part;
    const auto flush = [&] {
        if (!words.empty()) {
            lines.push_back(image_name + " " + part + ":" + tokens_of(words));
            words.clear();
        }
    };
    for (const auto& [word, state] : states_of(block, written)) {
        const place where = place_of(block, word);
        if (label_of(where) != part) {
            flush();
            part = label_of(where);
        }
        words.emplace_back(where.word, state);
    }
    flush();
    return lines;
}

std::string changed_places(int block, const std::vector<std::string>& recorded, const written_bytes_map& written,
                           std::size_t shown) {
    const word_states before = parse(block, recorded);
    const word_states after = states_of(block, written);
    std::vector<std::string> changes;
    std::size_t entered = 0;
    std::size_t left = 0;
    const auto note = [&](int word, const std::optional<word_state>& was, const std::optional<word_state>& is) {
        const std::string where = name_of(block, place_of(block, word));
        if (!was) {
            ++entered;
            changes.push_back(where + " entered: " + described(block, word, *is));
        } else if (!is) {
            ++left;
            changes.push_back(where + " left; recorded: " + described(block, word, *was));
        } else {
            changes.push_back(where + ": " + described(block, word, *is) +
                              "; recorded: " + described(block, word, *was));
        }
    };
    auto was = before.begin();
    auto is = after.begin();
    while (was != before.end() || is != after.end()) {
        if (is == after.end() || (was != before.end() && was->first < is->first)) {
            note(was->first, was->second, std::nullopt);
            ++was;
        } else if (was == before.end() || is->first < was->first) {
            note(is->first, std::nullopt, is->second);
            ++is;
        } else {
            if (was->second != is->second) {
                note(is->first, was->second, is->second);
            }
            ++was;
            ++is;
        }
    }
    if (changes.empty()) {
        return "";
    }
    std::string text = std::to_string(changes.size()) + (changes.size() == 1 ? " place" : " places") + ": " +
                       std::to_string(entered) + " entered, " + std::to_string(left) + " left, " +
                       std::to_string(changes.size() - entered - left) + " written otherwise";
    return text + listed(changes, shown);
}

std::optional<std::map<std::string, std::vector<std::string>>> read_record(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::string>> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            lines[line.substr(0, line.find(' '))].push_back(line);
        }
    }
    return lines;
}

}  // namespace pq::test
