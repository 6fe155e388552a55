// The slot tables of block 54: their format, their shape, and which scene receives which.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blocks/block54.h"
#include "blocks/block54_luts.h"
#include "blocks/block54_mapping.h"
#include "support.h"

namespace pq::test {
namespace {

constexpr std::size_t block_offset = 656'696;
// The slots start 64 bytes into the block. The first three integers of those 64 bytes are read
// separately, from block_offset, and differ between the default and the resolved scenes.
constexpr std::size_t slots_offset = 656'760;

using triple = std::array<int, 3>;
using plane = std::vector<std::uint32_t>;

// The key is the identifier as spelled, so renaming a table also changes its key. Several tests
// depend on that spelling: they look for "module", "slot3" or "T20", and the digests are filed
// under it.
#define NAMED(table) \
    { #table, &table }

// clang-format off
const std::map<std::string, const block54_lut*> tables = {
    NAMED(block54_lut_slot0), NAMED(block54_lut_slot3), NAMED(block54_lut_slot4), NAMED(block54_lut_slot7),
    NAMED(block54_lut_slot8), NAMED(block54_lut_slot9), NAMED(block54_lut_identity),
    NAMED(block54_lut_module_slot1), NAMED(block54_lut_module_slot2),
    NAMED(block54_lut_module_slot5), NAMED(block54_lut_module_slot6),
    NAMED(T12), NAMED(T13), NAMED(T14), NAMED(T15), NAMED(T16), NAMED(T17), NAMED(T18), NAMED(T19), NAMED(T20),
    NAMED(T21), NAMED(T22), NAMED(T23), NAMED(T24), NAMED(T25), NAMED(T26), NAMED(T27), NAMED(T28), NAMED(T29),
    NAMED(T30), NAMED(T31)};
// clang-format on

block54_lut slot_of(const record& params, int slot) {
    // Slots follow one another without gaps. The number is not checked, so callers keep it between
    // 0 and 9.
    return params.read<block54_lut>(slots_offset + slot * sizeof(block54_lut));
}

// The two planes alternate word by word: index 0 collects words 0, 2, 4 and index 1 collects words
// 1, 3, 5. The parameter itself serves as the cursor.
plane plane_of(const block54_lut& table, std::size_t index) {
    plane words;
    for (; index < table.size(); index += 2) {
        words.push_back(table[index]);
    }
    return words;
}

// The first coordinate runs fastest, so node {12, 0, 2} is word 12 + 578 = 590. The word
// 0x00100445 unpacks to {69, 1, 1}, ten bits to a field from the bottom up. Coordinates must stay
// within 0 to 16: {17, 0, 0} would quietly read node {0, 1, 0}, as only the end of the plane is
// checked.
triple at(const plane& words, triple node) {
    const auto word = static_cast<int>(words.at(node[0] + 17 * node[1] + 289 * node[2]));
    return {word & 1023, word >> 10 & 1023, word >> 20};  // stray top bits would show in field 2
}

// Undoes the index arithmetic of at(): entry 590 gives 590 % 17 = 12, 34 % 17 = 0 and 590 / 289 =
// 2, which is node {12, 0, 2}.
void for_each_node(auto visit) {
    for (int entry = 0; entry < 17 * 17 * 17; ++entry) {
        visit(triple{entry % 17, entry / 17 % 17, entry / 289});
    }
}

// Every plane of every table and of the default, by a name for failure messages.
std::map<std::string, plane> all_planes() {
    std::map<std::string, plane> planes;
    for (const int index : {0, 1}) {
        // The comma is relied on later: the test of rising fields cuts a name at its first comma
        // to get the table's name back.
        const std::string suffix = ", plane " + std::to_string(index);
        for (const auto& [name, table] : tables) {
            planes[name + suffix] = plane_of(*table, index);
        }
        for (int slot = 0; slot < 10; ++slot) {
            planes["default slot " + std::to_string(slot) + suffix] = plane_of(slot_of(default_record(), slot), index);
        }
    }
    return planes;
}

TEST(Block54, PacksThreeFieldsIntoEachOfTwoInterleavedPlanes) {
    // Words 2 and 3 are node {1, 0, 0} in plane 0 and plane 1. In this table both hold {69, 1, 1};
    // in slot 7 below they hold {74, 1, 0} and {75, 6, 0}, which shows that the planes are
    // separate.
    EXPECT_EQ(block54_lut_module_slot1[2], 0x00100445U);
    EXPECT_EQ(block54_lut_module_slot1[3], 0x00100445U);
    EXPECT_EQ(block54_lut_slot7[2], 74U + (1U << 10));
    EXPECT_EQ(block54_lut_slot7[3], 75U + (6U << 10));

    const plane identity = plane_of(block54_lut_identity, 0);
    // Node 16 would give 1024, which does not fit into ten bits, so the last step is one shorter:
    // 960 to 1023.
    const auto input = [](int index) { return std::min(64 * index, 1023); };
    for_each_node([&](triple node) {
        // The ASSERT returns from the lambda, not from the test, so the remaining nodes are still
        // visited after a failure.
        ASSERT_EQ(at(identity, node), (triple{input(node[0]), input(node[1]), input(node[2])}));
    });
}

TEST(Block54, AMappingMeetsItsControlValues) {
    // Entry n is the value on the grey axis at node {n, n, n}. Entry 8 gives its three fields
    // different numbers, so a mix-up of fields would show in the check of {8, 8, 8}.
    const block54::mapping straight{
        {0, 60, 120, 180, 240, 300, 360, 420, {480, 481, 479}, 540, 600, 660, 720, 780, 840, 900, 960}};
    // Six of the cube's eight corners are given here. The other two, {0, 0, 0} and {16, 16, 16},
    // are grey and come from the ramp.
    const std::initializer_list<block54::control_point> points = {
        {{3, 0, 0}, {210, 9, 30}},     {{7, 0, 0}, {490, 1, 10}},      {{16, 0, 0}, {940, 70, 180}},
        {{0, 16, 0}, {220, 930, 30}},  {{16, 16, 0}, {950, 945, 260}}, {{0, 0, 16}, {110, 190, 900}},
        {{16, 0, 16}, {910, 20, 970}}, {{0, 16, 16}, {250, 955, 935}},
    };
    const plane words = plane_of(block54::make_lut(straight.through(points)), 0);

    for (const auto& point : points) {
        // to_array turns the built-in arrays of the point into std::array, whose comparison goes
        // by content.
        EXPECT_EQ(at(words, std::to_array(point.node)), std::to_array(point.value.field));
    }
    // Node 5 lies midway between the points at 3 and 7, so each field is a mean: (210 + 490) / 2 =
    // 350, (9 + 1) / 2 = 5 and (30 + 10) / 2 = 20.
    EXPECT_EQ(at(words, {5, 0, 0}), (triple{350, 5, 20})) << "halfway between two control values";
    EXPECT_EQ(at(words, {8, 8, 8}), (triple{480, 481, 479}));
    EXPECT_THROW(straight.through({{{16, 8, 0}, 0}}), std::logic_error);
    EXPECT_THROW(straight.through({{{8, 0, 0}, 0}, {{2, 0, 0}, 0}}), std::logic_error);
}

TEST(Block54, AnAdjustmentChangesTheNodesOfItsBoxButTheGreyOnes) {
    using block54::box, block54::peak, block54::change;
    // The box reaches across the grey axis, for instance at {5, 5, 5}, so the loop below meets
    // grey nodes inside it as well as nodes outside it. The peak {12, 0, 2} sits on a corner of
    // the box, so the bounds belong to it.
    const box region{{4, 0, 2}, {12, 6, 9}};
    block54::ramp straight{};
    for (int node = 0; node < 17; ++node) {
        straight[node] = std::min(64 * node, 1023);
    }
    const block54::mapping base{straight};
    const plane before = plane_of(block54::make_lut(base), 0);
    const plane after = plane_of(block54::make_lut(base.adjusted(region, peak{12, 0, 2}, change{-30, 9, 0})), 0);
    for_each_node([&](triple node) {
        const triple was = at(before, node);
        const triple is = at(after, node);
        const bool grey = node[0] == node[1] && node[1] == node[2];
        // Within the box the change may fade with distance from the peak but must not vanish:
        // field 0 drops by 1 to 30 and field 1 rises by 1 to 9. Field 2 has a change of 0 and must
        // stay exactly as it was.
        if (region.contains(node[0], node[1], node[2]) && !grey) {
            EXPECT_LE(is[0], was[0] - 1);
            EXPECT_GE(is[0], was[0] - 30);
            EXPECT_GE(is[1], was[1] + 1);
            EXPECT_LE(is[1], was[1] + 9);
            EXPECT_EQ(is[2], was[2]);
        } else {
            EXPECT_EQ(is, was);
        }
    });
    EXPECT_EQ(at(after, {12, 0, 2}), (triple{768 - 30, 9, 128})) << "the peak takes the whole change";

    // A new first row, and a box through the grey axis, which then moves with it.
    block54::ramp row{};
    for (int node = 0; node < 17; ++node) {
        // The bump of 5 covers nodes 3 to 15, the same span as the box on the first axis, and the
        // ends keep their old values. Node 9 thus becomes 576 + 5 = 581. Fields 1 and 2 are 0
        // because the other two coordinates are 0 along this row.
        row[node] = {std::min(64 * node, 1023) + (node >= 3 && node <= 15 ? 5 : 0), 0, 0};
    }
    const plane with_row = plane_of(block54::make_lut(base.adjusted(box{{3, 0, 0}, {15, 4, 4}}, row)), 0);
    EXPECT_EQ(at(with_row, {9, 0, 0}), (triple{581, 0, 0}));
    // The box is a slab one node thick, and its peak is itself a grey node, unlike the first case,
    // where the grey nodes had to stay. A change of 1 still reaches the far corner {9, 16, 0} as a
    // full 1.
    const plane moved =
        plane_of(block54::make_lut(base.adjusted(box{{9, 0, 0}, {9, 16, 16}}, peak{9, 9, 9}, change{1, 0, 0})), 0);
    EXPECT_EQ(at(moved, {9, 9, 9}), (triple{577, 576, 576}));
    EXPECT_EQ(at(moved, {9, 16, 0}), (triple{577, 1023, 0}));

    EXPECT_THROW(base.adjusted(region, peak{13, 0, 2}, change{1, 0, 0}), std::logic_error) << "the peak lies outside";
    EXPECT_THROW(base.adjusted(region, peak{12, 0, 2}, change{0, 0, 0}), std::logic_error) << "nothing changes";
    EXPECT_THROW(block54::make_plane(base.adjusted(region, peak{12, 0, 2}, change{0, -1, 0})), std::logic_error)
        << "field 1 falls below zero where j is 0";
}

TEST(Block54, GreyStaysNeutral) {
    for (const auto& [name, words] : all_planes()) {
        for (int node = 0; node < 17; ++node) {
            // Compares the three fields of one grey node with each other, not with the input.
            // {480, 481, 480} would pass, while {480, 481, 479} has a spread of 2 and would fail.
            const auto [least, most] = std::ranges::minmax(at(words, {node, node, node}));
            EXPECT_LE(most - least, 1) << name << ", node " << node;
        }
    }
}

TEST(Block54, EachFieldRisesAlongItsAxisAndNoNodeStandsOut) {
    for (const auto& [name, words] : all_planes()) {
        SCOPED_TRACE(name);
        const plane& grid = words;
        // Starts at the largest value a field can hold, so the first step measured replaces it or
        // equals it.
        int least_rise = 1023;
        int falls = 0;
        int largest_bend = 0;
        for_each_node([&](triple node) {
            for (int axis = 0; axis < 3; ++axis) {
                triple previous = node;
                triple next = node;
                // Nodes at 0 or 16 on this axis lack a neighbour and are skipped. They still take
                // part as neighbours of nodes 1 and 15, so the 16 steps of a line are covered.
                if (--previous[axis] < 0 || ++next[axis] > 16) {
                    continue;
                }
                const triple before = at(grid, previous);
                const triple here = at(grid, node);
                const triple after = at(grid, next);
                least_rise = std::min({least_rise, here[axis] - before[axis], after[axis] - here[axis]});
                // Counts a step once, though two nodes see it. The step from 0 to 1 is taken here,
                // and the later ones by the next line as the step after each node. A step with no
                // change counts as a fall too.
                falls += previous[axis] == 0 && here[axis] <= before[axis] ? 1 : 0;
                falls += after[axis] <= here[axis] ? 1 : 0;
                for (int field = 0; field < 3; ++field) {
                    // The second difference is twice the distance from the mean of the two
                    // neighbours: 64, 140, 192 gives 24, and 140 lies 12 above 128. The three
                    // fields are measured along each axis, not just the one that should rise.
                    largest_bend = std::max(largest_bend, std::abs(before[field] - 2 * here[field] + after[field]));
                }
            }
        });
        // The tables of video/hdrvivid rise with a few local falls; the others rise everywhere.
        const std::string table = name.substr(0, name.find(','));
        // Compared as whole names, so the default's slots and the remaining tables fall under the
        // strict rule.
        const bool hdrvivid = table == "T20" || table == "T21" || table == "T22" || table == "T23";
        if (hdrvivid) {
            EXPECT_GE(least_rise, -2);
            // The exception holds in both directions: a plane of these four tables that rose
            // everywhere would fail as well. The count is per plane.
            EXPECT_GE(falls, 1);
            EXPECT_LE(falls, 3);
        } else {
            EXPECT_GT(least_rise, 0);
        }
        EXPECT_LE(largest_bend, 64) << "a node lies more than half a grid step from the mean of its neighbours";
    }
}

TEST(Block54, Slot9StaysBelowFullScale) {
    // One plane is enough, because the next test requires the two planes of this table to be
    // equal.
    const plane words = plane_of(block54_lut_slot9, 0);
    for_each_node([&](triple node) { ASSERT_LE(std::ranges::max(at(words, node)), 1019); });
}

TEST(Block54, PlanesDifferOnlyInSlots7And8) {
    for (const auto& [name, table] : tables) {
        const plane first = plane_of(*table, 0);
        const plane second = plane_of(*table, 1);
        int differing = 0;
        int largest = 0;
        for_each_node([&](triple node) {
            const triple one = at(first, node);
            const triple other = at(second, node);
            // Counts nodes, not fields: the second node of slot 7, {74, 1, 0} against {75, 6, 0},
            // adds one entry here and a difference of 5 below.
            differing += one != other ? 1 : 0;
            for (int field = 0; field < 3; ++field) {
                largest = std::max(largest, std::abs(one[field] - other[field]));
            }
        });
        // Entries in which the planes differ, and the largest difference in one field.
        const auto [entries, bound] = table == &block54_lut_slot7   ? std::pair{3'221, 84}
                                      : table == &block54_lut_slot8 ? std::pair{3'193, 66}
                                                                    : std::pair{0, 0};
        // The expected pair was chosen by the table's address, not by its name; tables other than
        // slots 7 and 8 must show no difference at all.
        EXPECT_EQ(differing, entries) << name;
        EXPECT_EQ(largest, bound) << name;
    }
}

// Counts of entries in which two tables differ, both planes compared.
int differing_entries(const block54_lut& one, const block54_lut& other) {
    int count = 0;
    for (std::size_t entry = 0; entry < one.size(); entry += 2) {
        // An entry that differs in both planes still counts once.
        count += one[entry] != other[entry] || one[entry + 1] != other[entry + 1] ? 1 : 0;
    }
    return count;
}

// Tables that differ only locally, and in how many whole entries (both planes compared).
TEST(Block54, NeighbouringTablesDifferInTheirStatedNumberOfEntries) {
    struct pair_case {
        const char* name;
        const block54_lut& one;
        const block54_lut& other;
        int entries;
    };
    const pair_case cases[] = {
        {"slot 3, slot 4", block54_lut_slot3, block54_lut_slot4, 2'916},
        {"T20, T21", T20, T21, 2'826},
        {"T20, T22", T20, T22, 4'213},
        {"T21, T23", T21, T23, 3'148},
        {"T18, T30", T18, T30, 900},
        {"T19, T31", T19, T31, 916},
    };
    for (const auto& [name, one, other, entries] : cases) {
        // The counts are exact, so an edit that moves one table of a pair at a few nodes can
        // already fail here. An edit that changes both alike may leave the count as it is, and the
        // digests further down catch that.
        EXPECT_EQ(differing_entries(one, other), entries) << name;
    }
}

// The pairs of a group of tables differ in `least` to `most` entries, and `first` and `second` the least.
struct group_case {
    std::vector<const block54_lut*> tables;
    // `first` must stand before `second` in `tables`. The loop recognises the pair in that order
    // alone; swapped, it would be asked to exceed its own count and would fail.
    const block54_lut* first;
    const block54_lut* second;
    int least;
    int most;
};

TEST(Block54, TheTablesOfAGroupDifferWithinTheirStatedRange) {
    const group_case cases[] = {
        {{&block54_lut_module_slot1, &block54_lut_module_slot2, &block54_lut_module_slot5, &block54_lut_module_slot6},
         &block54_lut_module_slot1,
         &block54_lut_module_slot2,
         2'834,
         4'359},
        {{&T24, &T25, &T26, &T27}, &T24, &T25, 2'834, 4'353},
    };
    for (const auto& [group, first, second, least, most] : cases) {
        std::vector<int> counts;
        // Takes each unordered pair once, which makes six pairs for a group of four.
        for (std::size_t one = 0; one < group.size(); ++one) {
            for (std::size_t other = one + 1; other < group.size(); ++other) {
                counts.push_back(differing_entries(*group[one], *group[other]));
                if (group[one] != first || group[other] != second) {
                    // Strictly greater, so no other pair may tie with the closest one.
                    EXPECT_GT(counts.back(), least);
                }
            }
        }
        EXPECT_EQ(differing_entries(*first, *second), least);
        // The upper limit must be reached, not merely respected, so both ends of the range are
        // pinned.
        EXPECT_EQ(std::ranges::max(counts), most);
    }
}

TEST(Block54, TheStandardvideoTablesDifferFromAllOthersInMostEntries) {
    for (const block54_lut* own : {&T24, &T25, &T26, &T27}) {
        for (const auto& [name, table] : tables) {
            // The four tables are not held against each other: they differ in 2,834 to 4,353
            // entries, below the bound used here. That bound leaves at most 440 of the 4,913 nodes
            // alike.
            if (table != &T24 && table != &T25 && table != &T26 && table != &T27) {
                EXPECT_GE(differing_entries(*own, *table), 4'473) << name;
            }
        }
    }
}

// The eleven tables of m060 stay far apart, but for slots 3 and 4 and the module node's four, which are neighbours.
TEST(Block54, TheTablesOfM060StayFarApart) {
    const std::vector<std::pair<std::string, const block54_lut*>> m060 = {
        NAMED(block54_lut_slot0),        NAMED(block54_lut_slot3),        NAMED(block54_lut_slot4),
        NAMED(block54_lut_slot7),        NAMED(block54_lut_slot8),        NAMED(block54_lut_slot9),
        NAMED(block54_lut_identity),     NAMED(block54_lut_module_slot1), NAMED(block54_lut_module_slot2),
        NAMED(block54_lut_module_slot5), NAMED(block54_lut_module_slot6)};
    // Looks for slot 3 first and slot 4 second, which is the order of the list above and of the
    // loops below. Reordering the list would put that pair, with its 2,916 differing entries,
    // under the bound of 4,774.
    const auto neighbours = [](const std::string& one, const std::string& other) {
        return (one.find("module") != std::string::npos && other.find("module") != std::string::npos) ||
               (one.ends_with("slot3") && other.ends_with("slot4"));
    };
    for (std::size_t one = 0; one < m060.size(); ++one) {
        for (std::size_t other = one + 1; other < m060.size(); ++other) {
            if (!neighbours(m060[one].first, m060[other].first)) {
                EXPECT_GE(differing_entries(*m060[one].second, *m060[other].second), 4'774)
                    << m060[one].first << ", " << m060[other].first;
            }
        }
    }
}

TEST(Block54, NoTwoTablesAreAlike) {
    std::map<block54_lut, std::string> seen;
    for (const auto& [name, table] : tables) {
        // When the contents are already in the map, emplace inserts nothing and returns the entry
        // that is there, so the message can name both tables.
        const auto [earlier, is_new] = seen.emplace(*table, name);
        EXPECT_TRUE(is_new) << name << " equals " << earlier->second;
    }
}

TEST(Block54, EachSceneReceivesItsTables) {
    struct bank {
        const char* module_name;
        std::vector<std::string> scenes;
        std::array<const block54_lut*, 4> own;  // slots 1, 2, 5 and 6
    };
    // The order is that of `own`: slots 1, 2, 5 and 6. The identity table fills the same four
    // places for six scenes of m060.
    const std::array module_tables = {&block54_lut_module_slot1, &block54_lut_module_slot2, &block54_lut_module_slot5,
                                      &block54_lut_module_slot6};
    const block54_lut* const identity = &block54_lut_identity;
    const bank banks[] = {
        {"m060", {"", "video"}, module_tables},
        {"m090", {"", "video"}, module_tables},
        {"m060",
         {"capture", "preview", "preview_thirdparty", "video_hdrvivid", "video_standardvideo",
          "video_standardvideo_thirdparty"},
         {identity, identity, identity, identity}},
        {"m090", {"capture", "capture_thirdparty", "preview"}, {&T12, &T13, &T14, &T15}},
        {"m090", {"preview_thirdparty", "preview_thirdparty_greaterthan2k"}, {&T16, &T17, &T18, &T19}},
        {"m090", {"video_hdrvivid"}, {&T20, &T21, &T22, &T23}},
        {"m090", {"video_standardvideo"}, {&T24, &T25, &T26, &T27}},
        {"m090", {"video_standardvideo_thirdparty"}, {&T28, &T29, &T30, &T31}},
    };
    for (const auto& [module_name, scenes, own] : banks) {
        // Six slots are the same for every bank, and `own` fills the others. For video_hdrvivid of
        // m090, own[2] is T22 and belongs in slot 5.
        const std::array expected = {&block54_lut_slot0,
                                     own[0],
                                     own[1],
                                     &block54_lut_slot3,
                                     &block54_lut_slot4,
                                     own[2],
                                     own[3],
                                     &block54_lut_slot7,
                                     &block54_lut_slot8,
                                     &block54_lut_slot9};
        for (const std::string& scene : scenes) {
            SCOPED_TRACE(std::string(module_name) + " " + scene);
            const record params = resolve(module_name, scene);
            // The resolved scenes hold three ones here, where the default holds three zeros.
            EXPECT_EQ(params.read<triple>(block_offset), (triple{1, 1, 1}));
            for (int slot = 0; slot < 10; ++slot) {
                // Compared inside EXPECT_TRUE, so a failure reports the slot number without
                // printing the contents of two tables.
                EXPECT_TRUE(slot_of(params, slot) == *expected[slot]) << "slot " << slot;
            }
        }
    }
}

TEST(Block54, TheDefaultSharesSomePlanesWithTheTablesAndHasSevenOfItsOwn) {
    // Each distinct plane gets a letter: those of the tables first, then a, b, c and so on as they appear.
    std::map<plane, char> letters = {{plane_of(block54_lut_identity, 0), 'I'},
                                     {plane_of(block54_lut_slot0, 0), '0'},
                                     {plane_of(block54_lut_slot9, 0), '9'}};
    for (const auto& [name, table] : tables) {
        // emplace leaves known planes alone, so 'I', '0' and '9' survive this loop, which is why
        // they are entered first. A '?' in the final string would mean that the default shares a
        // plane with some other table.
        letters.emplace(plane_of(*table, 0), '?');
        letters.emplace(plane_of(*table, 1), '?');
    }
    std::string slots;
    char next = 'a';
    for (int slot = 0; slot < 10; ++slot) {
        for (const int index : {0, 1}) {
            const auto [entry, is_new] = letters.emplace(plane_of(slot_of(default_record(), slot), index), next);
            slots += entry->second;
            // The letter moves on only when it was used, so the seven planes of the default's own
            // are a to g without gaps.
            next += is_new ? 1 : 0;
        }
        slots += ' ';
    }
    // Two characters a slot, plane 0 and then plane 1. "cI" says that slot 2 has a plane of its
    // own followed by the identity; "0d" says that slot 3 starts with the plane of
    // block54_lut_slot0.
    EXPECT_EQ(slots, "00 ab cI 0d 0I e0 ff II gg 99 ");
    EXPECT_EQ(default_record().read<triple>(block_offset), (triple{0, 0, 0}));
}

// A digest of each table and of each slot of the default. An edit to a shape changes the digests of all the tables that
// it reaches, which block54_shapes.h lists, and this test names them; after an edit that is meant, take the new digests
// from its failure.
TEST(Block54, EachTableKeepsItsDigest) {
    // clang-format off
    const std::map<std::string, std::uint64_t> digests = {
        {"T12", 0xd7542aacba8c1e8d},
        {"T13", 0xb2e0e2eb345d10fb},
        {"T14", 0x8a56bd45a3ff2747},
        {"T15", 0xc958d752d521e211},
        {"T16", 0x20205d89df1e9a4d},
        {"T17", 0xe474b35277912133},
        {"T18", 0x3392ffb864de5587},
        {"T19", 0x79762a4cf7267081},
        {"T20", 0x4c336f91d9e9f42b},
        {"T21", 0x60951c2d200d2545},
        {"T22", 0xc26b2bab62195bf5},
        {"T23", 0x73d3d008bcf9ec37},
        {"T24", 0x901c832e49746aeb},
        {"T25", 0x59c68cbaafc79d13},
        {"T26", 0x4e7cebc856491937},
        {"T27", 0xd82865673152c923},
        {"T28", 0x959965c54963d6a5},
        {"T29", 0xfb74541738b140f7},
        {"T30", 0x81e213b928d1450f},
        {"T31", 0x86e05018b6f04c01},
        {"block54_lut_identity", 0xf76e83c37e3d6da3},
        {"block54_lut_module_slot1", 0xebc4673a93065fc1},
        {"block54_lut_module_slot2", 0x145f69927243478f},
        {"block54_lut_module_slot5", 0x3273c80ce36a435f},
        {"block54_lut_module_slot6", 0x0eb6716d36883c05},
        {"block54_lut_slot0", 0xf48fd6f8c75ac8a3},
        {"block54_lut_slot3", 0xf58862691fc4d64b},
        {"block54_lut_slot4", 0x454d5a2bad47d4ad},
        {"block54_lut_slot7", 0xa9474353df6adf01},
        {"block54_lut_slot8", 0x547f56f02261b7c7},
        {"block54_lut_slot9", 0x94c903b107d2cef3},
        {"default slot 0", 0xf48fd6f8c75ac8a3},
        {"default slot 1", 0x3123341dc3aa0aa8},
        {"default slot 2", 0x36884ddd2335b079},
        {"default slot 3", 0xee0ceba78d21a7c1},
        {"default slot 4", 0x5cf2ca9989c13459},
        {"default slot 5", 0x3919d670d7b14245},
        {"default slot 6", 0x9cff64204fc8838b},
        {"default slot 7", 0xf76e83c37e3d6da3},
        {"default slot 8", 0x846d3da8f26f0343},
        {"default slot 9", 0x94c903b107d2cef3},
    };
    // clang-format on
    std::map<std::string, block54_lut> current;
    for (const auto& [name, table] : tables) {
        // Tables and default slots go into one map under the same names as the digests, so one
        // loop can check both.
        current[name] = *table;
    }
    for (int slot = 0; slot < 10; ++slot) {
        current["default slot " + std::to_string(slot)] = slot_of(default_record(), slot);
    }
    std::string changed;
    std::ostringstream listing;
    for (const auto& [name, table] : current) {
        std::uint64_t digest = 0xcbf2'9ce4'8422'2325;  // FNV-1a over the words
        for (const std::uint32_t word : table) {
            // Takes in a whole 32-bit word at a time, so the result is not the one a bytewise
            // FNV-1a gives for the same data. The product wraps at 64 bits, as unsigned arithmetic
            // does.
            digest = (digest ^ word) * 0x100'0000'01b3;
        }
        // Prints in the form of the entries above, ready to be copied. The zero fill keeps 16
        // digits where a digest starts with a zero, and setw is repeated because it applies to one
        // output only.
        listing << "        {\"" << name << "\", 0x" << std::hex << std::setw(16) << std::setfill('0') << digest
                << "},\n";
        const auto expected = digests.find(name);
        // A table without an entry among the digests counts as changed.
        if (expected == digests.end() || expected->second != digest) {
            changed += (changed.empty() ? "" : ", ") + name;
        }
    }
    // Catches a digest left behind for a table that is gone, which the loop over `current` would
    // not meet.
    EXPECT_EQ(digests.size(), current.size());
    EXPECT_EQ(changed, "") << "the digests are now:\n" << listing.str();
}

TEST(Block54, TheSecondCopyKeepsTheDefault) {
    constexpr std::size_t size = 393'416;
    const auto original = default_record().bytes(block_offset, size);
    EXPECT_TRUE(same_bytes(default_record().bytes(block54::second_copy_offset, size), original));
    // Compared with the default again, not with the scene's own block: resolving m090 capture
    // replaces slots at block_offset, yet the copy at second_copy_offset must still hold the
    // default's bytes.
    EXPECT_TRUE(same_bytes(resolve("m090", "capture").bytes(block54::second_copy_offset, size), original));
}

}  // namespace
}  // namespace pq::test
