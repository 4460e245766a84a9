// The order of rows with equal sort keys, against MariaDB 10.11 (MyISAM) on
// two tables: t30 (id 1..30, k = id*7 % 4) and t1200 (id 1..1200,
// k = id*37 % 10), rows inserted in id order.
#include <gtest/gtest.h>

#include <sstream>

#include "dedecms/site/mysql_filesort.h"

namespace zentaro::dedecms::site {
namespace {

struct Case {
    int rows, multiplier, modulus;
    bool descending;
    std::size_t offset;
    std::optional<std::size_t> count;
    const char* ids;  // what MariaDB returned
};

const Case kCases[] = {
    {30, 7, 4, false, 0, {}, "16,20,12,24,8,4,28,3,7,27,23,11,19,15,22,26,18,30,14,2,10,6,17,29,5,25,9,13,21,1"},
    {30, 7, 4, true, 0, {}, "1,17,9,21,5,25,29,13,22,18,26,30,14,6,10,2,23,27,7,19,11,15,3,28,4,24,12,20,8,16"},
    {30, 7, 4, false, 0, 5, "16,20,4,8,12"},                                             // priority queue
    {30, 7, 4, true, 3, 4, "5,25,17,21"},                                                 // priority queue
    {30, 7, 4, false, 0, 20, "16,20,12,24,8,4,28,3,7,27,23,11,19,15,22,26,18,30,14,2"},  // whole sort
    {1200, 37, 10, true, 0, 15, "67,57,127,87,137,17,107,147,7,27,37,97,47,117,77"},      // priority queue
    {1200, 37, 10, true, 600, 15, "2,12,22,32,42,52,62,72,82,92,102,112,122,132,142"},    // radix sort: stable
};

TEST(MysqlFilesort, EqualKeysComeOutAsMariaDbPutsThem) {
    for (const Case& c : kCases) {
        std::vector<int> keys;
        for (int id = 1; id <= c.rows; ++id) keys.push_back(id * c.multiplier % c.modulus);
        FilesortPlan plan;
        plan.rows = keys.size();
        if (c.count) plan.limit = c.offset + *c.count;
        plan.tableRows = keys.size();
        plan.shortKeys = true;
        const auto order = MysqlFilesort(plan, [&](std::size_t a, std::size_t b) {
            const int x = c.descending ? keys[b] : keys[a], y = c.descending ? keys[a] : keys[b];
            return x < y ? -1 : x > y ? 1 : 0;
        });
        std::ostringstream ids;
        for (std::size_t i = c.offset; i < order.size(); ++i) ids << (i > c.offset ? "," : "") << order[i] + 1;
        EXPECT_EQ(ids.str(), c.ids) << c.rows << " rows, LIMIT " << c.offset << "," << c.count.value_or(0);
    }
}

TEST(MysqlFilesort, NoRowsForLimitZeroAndFewerRowsThanTheLimit) {
    FilesortPlan plan;
    plan.rows = 3;
    plan.tableRows = 100;
    const RowCompare equal = [](std::size_t, std::size_t) { return 0; };
    plan.limit = 0;
    EXPECT_TRUE(MysqlFilesort(plan, equal).empty());
    plan.limit = 10;
    EXPECT_EQ(MysqlFilesort(plan, equal).size(), 3u);
    plan.rows = 0;
    EXPECT_TRUE(MysqlFilesort(plan, equal).empty());
}

// A row StaysOnTop() calls droppable must be the very slot the next row
// goes into, whatever the keys: otherwise its values, never copied out,
// would be needed. Many equal keys, as DedeCMS's clicks and dates have.
TEST(MysqlPriorityQueue, ARowThatStaysOnTopIsTheNextRowsSlot) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::vector<int> keys;  // by slot
        unsigned state = seed;
        const std::size_t limit = 1 + seed % 6;
        MysqlPriorityQueue queue(limit, [&](std::size_t a, std::size_t b) {
            return keys[a] < keys[b] ? -1 : keys[a] > keys[b] ? 1 : 0;
        });
        for (int row = 0; row < 60; ++row) {
            state = state * 1103515245u + 12345u;
            const std::size_t slot = queue.NextSlot();
            if (slot == keys.size()) keys.push_back(0);
            keys[slot] = static_cast<int>((state >> 16) % 4);
            const bool staysOnTop = queue.StaysOnTop();
            queue.Placed();
            if (staysOnTop) ASSERT_EQ(queue.NextSlot(), slot) << "seed " << seed << ", row " << row;
        }
    }
}

}  // namespace
}  // namespace zentaro::dedecms::site
