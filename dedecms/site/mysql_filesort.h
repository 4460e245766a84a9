// The order MySQL's filesort gives rows whose sort keys are equal. MySQL
// (MyISAM, MariaDB 10.x) reads the rows in scan order, then sorts them with
// its own quicksort (median of three, insertion sort below ten rows), or,
// for a LIMIT well below the table's size, keeps the first rows in a bounded
// priority queue and sorts those; a large set of short keys goes through a
// stable radix sort instead. None of them is stable in general, and DedeCMS's
// pages show the result: channels of equal sortrank, articles of equal
// clicks. This reproduces those steps on keys SQLite computed, so that ties
// come out as the site's server puts them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace zentaro::dedecms::site {

// -1, 0 or 1 for two rows (by their index in scan order), all ORDER BY terms
// taken into account.
using RowCompare = std::function<int(std::size_t, std::size_t)>;

struct FilesortPlan {
    std::size_t rows = 0;                 // rows in scan order
    std::optional<std::size_t> limit;     // offset + count of the LIMIT; none without one
    std::size_t tableRows = 0;            // the sorted table's rows, for the choice of a priority queue
    bool shortKeys = false;               // every key a number: the radix sort may be used
};

// MySQL's choice: a priority queue when the LIMIT is under a third of the
// table's estimated rows (MyISAM estimates its row count plus ten) and the
// table fits its sort buffer.
bool UsesPriorityQueue(std::optional<std::size_t> limit, std::size_t tableRows);

// The rows' indexes in the order MySQL returns them, cut to `limit` rows.
std::vector<std::size_t> MysqlFilesort(const FilesortPlan& plan, const RowCompare& compare);

// MySQL's bounded priority queue for ORDER BY … LIMIT n, fed one row at a
// time so that only n + 1 rows are ever kept: each row goes into a slot
// (NextSlot), the caller puts the row there, then Placed() sorts it in. A
// full queue hands the slot of its largest row, which is dropped. Compare
// takes slots.
class MysqlPriorityQueue {
public:
    MysqlPriorityQueue(std::size_t limit, RowCompare compareSlots);
    std::size_t NextSlot() const;
    void Placed();
    // Whether the row just put into NextSlot() will stay on top when
    // Placed(): no better than every row the queue keeps, it moves nowhere
    // and the next row takes its slot, so its values are never needed
    // unless it is the last row.
    bool StaysOnTop() const;
    // The slots in MySQL's final order, cut to the limit.
    std::vector<std::size_t> Sorted() const;

private:
    std::size_t capacity_;
    RowCompare compare_;
    std::size_t slots_ = 0;
    std::vector<std::size_t> heap_{0};  // heap_[1..n]: slots, largest on top
};

}  // namespace zentaro::dedecms::site
