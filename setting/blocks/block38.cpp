#include "block38.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "images.h"

namespace pq::block38 {
namespace {

// A whole table from its first rows: the last of them fills the rest.
template <std::size_t Columns>
constexpr auto filled_table(std::initializer_list<std::array<float, Columns>> rows) {
    std::array<std::array<float, Columns>, table_rows> table{};
    table.fill(*std::rbegin(rows));
    std::copy(rows.begin(), rows.end(), table.begin());
    return table;
}

// clang-format off
constexpr auto stagger2exp_wide = filled_table<wide_table.stride>({
    {  50, 175, 68,   5,   5, 2, 2, 2, 2, 1, 1700, 2000, 50},  // 0
    { 100, 180, 60,   5,   5, 3, 3, 2, 2, 1, 1000, 1800, 20},  // 1
    { 600, 195, 40, 6.8, 6.8, 3, 3, 2, 2, 1, 1200, 1900, 40},  // 2
    {1000, 195, 35, 6.8, 6.8, 3, 3, 2, 2, 1, 1300, 1900, 50},  // 3
    {1300, 195, 35, 6.9, 6.9, 3, 3, 2, 2, 1, 1500, 1950, 50},  // 4
    {2000, 195, 30, 8.9, 8.9, 5, 5, 1, 1, 1, 1600, 2000, 50},  // 5
    {3250, 190, 32, 8.5, 8.5, 4, 4, 1, 1, 1, 1700, 2000, 50},  // 6
    {4800, 185, 30,   8,   8, 4, 4, 1, 1, 1, 1900, 2100, 50},  // 7
    {6400, 185, 40,   9,   9, 4, 4, 1, 1, 1, 1900, 2100, 50},  // 8 to 31
});

constexpr auto stagger2exp_narrow = filled_table<narrow_table.stride>({
    { 100, 1,  600, 1200,  5},  // 0
    { 300, 1, 1000, 1800, 20},  // 1
    { 600, 1, 1200, 2000, 20},  // 2
    {1000, 1, 1300, 2000, 20},  // 3
    {2000, 0, 1300, 2000, 24},  // 4
    {3200, 0, 1400, 2000, 28},  // 5
    {4800, 0, 1500, 2000, 32},  // 6
    {6400, 0, 1500, 2000, 35},  // 7 to 31
});
// clang-format on

constexpr void tune_stagger2exp(canvas block) {
    block.set<u8>(flag_word, 0);
    block.copy(wide_table.first, stagger2exp_wide);
    block.set(narrow_count_word, 8);
    block.copy(narrow_table.first, stagger2exp_narrow);
    block.row<u16>(first_list, {0, 10, 20, 40, 50, 60, 80, 120});
    block.row<u16>(second_list, {120, 140, 190, 200, 210, 215, 220, 220});
}

}  // namespace

constinit const image stagger2exp = pack<defaults, tune_stagger2exp>;

}  // namespace pq::block38
