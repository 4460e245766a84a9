#include "dedecms/site/mysql_filesort.h"

#include <algorithm>
#include <utility>

namespace zentaro::dedecms::site {
namespace {

// MySQL's quicksort over an array of row indexes: the same choices of
// pivot, the same partition steps and the same order of the parts, so that
// equal rows end where they end there.
void MysqlQuicksort(std::vector<std::size_t>& a, const RowCompare& compare) {
    if (a.size() <= 1) return;
    auto cmp = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        return compare(a[static_cast<std::size_t>(x)], a[static_cast<std::size_t>(y)]);
    };
    auto swap = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        std::swap(a[static_cast<std::size_t>(x)], a[static_cast<std::size_t>(y)]);
    };
    // Orders three places so that the median is in the middle one.
    auto median = [&](std::ptrdiff_t low, std::ptrdiff_t mid, std::ptrdiff_t high) {
        if (cmp(high, low) < 0) swap(high, low);
        if (cmp(mid, low) < 0) swap(mid, low);
        else if (cmp(high, mid) < 0) swap(mid, high);
    };
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending;
    std::ptrdiff_t low = 0, high = static_cast<std::ptrdiff_t>(a.size()) - 1;
    for (;;) {
        const std::ptrdiff_t count = high - low + 1;
        if (count < 10) {
            for (std::ptrdiff_t next = low + 1; next <= high; ++next)
                for (std::ptrdiff_t at = next; at > low && cmp(at - 1, at) > 0; --at) swap(at, at - 1);
            if (pending.empty()) return;
            std::tie(low, high) = pending.back();
            pending.pop_back();
            continue;
        }
        const std::ptrdiff_t mid = low + (count >> 1);
        std::ptrdiff_t left, right;
        if (count > 40) {
            const std::ptrdiff_t step = count / 8;
            median(low, low + step, low + 2 * step);
            median(mid - step, mid, mid + step);
            median(high - 2 * step, high - step, high);
            median(low + step, mid, high - step);
            left = low;
            right = high;
        } else {
            median(low, mid, high);
            left = low + 1;
            right = high - 1;
        }
        const std::size_t pivot = a[static_cast<std::size_t>(mid)];
        auto toPivot = [&](std::ptrdiff_t x) { return compare(a[static_cast<std::size_t>(x)], pivot); };
        for (;;) {
            while (toPivot(left) < 0) ++left;
            while (toPivot(right) > 0) --right;
            if (left < right) {
                swap(left, right);
                ++left;
                --right;
            } else {
                if (left == right) {
                    ++left;
                    --right;
                }
                break;
            }
            if (left > right) break;
        }
        // The smaller part first, the larger one kept for later.
        if (right - low <= 0) {
            if (high - left <= 0) {
                if (pending.empty()) return;
                std::tie(low, high) = pending.back();
                pending.pop_back();
            } else {
                low = left;
            }
        } else if (high - left <= 0) {
            high = right;
        } else if (right - low > high - left) {
            pending.emplace_back(low, right);
            low = left;
        } else {
            pending.emplace_back(left, high);
            high = right;
        }
    }
}

}  // namespace

bool UsesPriorityQueue(std::optional<std::size_t> limit, std::size_t tableRows) {
    // A table whose rows may not all fit the sort buffer (2 MB: some 64K
    // keys) is weighed by costs in which the queue's row lookups all but
    // always lose to sorting.
    constexpr double kSortBufferKeys = 65536;
    const double estimate = static_cast<double>(tableRows) + 10;
    return limit && estimate < kSortBufferKeys && static_cast<double>(*limit) < estimate / 3;
}

std::vector<std::size_t> MysqlFilesort(const FilesortPlan& plan, const RowCompare& compare) {
    std::vector<std::size_t> order;
    if (plan.limit && *plan.limit == 0) return order;
    if (UsesPriorityQueue(plan.limit, plan.tableRows)) {
        // Slots hold rows; the queue compares slots.
        std::vector<std::size_t> slotRows;
        MysqlPriorityQueue queue(*plan.limit, [&](std::size_t a, std::size_t b) { return compare(slotRows[a], slotRows[b]); });
        for (std::size_t row = 0; row < plan.rows; ++row) {
            const std::size_t slot = queue.NextSlot();
            if (slot == slotRows.size()) slotRows.push_back(row);
            else slotRows[slot] = row;
            queue.Placed();
        }
        for (std::size_t slot : queue.Sorted()) order.push_back(slotRows[slot]);
        return order;
    }
    order.resize(plan.rows);
    for (std::size_t i = 0; i < plan.rows; ++i) order[i] = i;
    if (plan.shortKeys && plan.rows >= 1000 && plan.rows < 100000)
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return compare(x, y) < 0; });
    else
        MysqlQuicksort(order, compare);
    if (plan.limit && order.size() > *plan.limit) order.resize(*plan.limit);
    return order;
}

// n + 1 slots in a heap with the largest on top; once full, each new row
// takes the top's slot and sinks. The sort then sees the slots in slot order.
MysqlPriorityQueue::MysqlPriorityQueue(std::size_t limit, RowCompare compareSlots)
    : capacity_(limit + 1), compare_(std::move(compareSlots)) {}

std::size_t MysqlPriorityQueue::NextSlot() const { return heap_.size() - 1 == capacity_ ? heap_[1] : slots_; }

void MysqlPriorityQueue::Placed() {
    const std::size_t count = heap_.size() - 1;
    if (count == capacity_) {
        const std::size_t top = heap_[1];
        std::size_t at = 1;
        const std::size_t half = count >> 1;
        while (at <= half) {
            std::size_t child = at + at;
            if (child < count && compare_(heap_[child], heap_[child + 1]) < 0) ++child;
            if (compare_(heap_[child], top) <= 0) break;
            heap_[at] = heap_[child];
            at = child;
        }
        heap_[at] = top;
        return;
    }
    const std::size_t slot = slots_++;
    heap_.push_back(slot);
    std::size_t at = heap_.size() - 1;
    while (at >> 1 > 0 && compare_(slot, heap_[at >> 1]) > 0) {
        heap_[at] = heap_[at >> 1];
        at >>= 1;
    }
    heap_[at] = slot;
}

bool MysqlPriorityQueue::StaysOnTop() const {
    // Placed()'s first step for a full queue, without the move.
    const std::size_t count = heap_.size() - 1;
    if (count != capacity_) return false;
    if (count < 2) return true;
    std::size_t child = 2;
    if (child < count && compare_(heap_[child], heap_[child + 1]) < 0) ++child;
    return compare_(heap_[child], heap_[1]) <= 0;
}

std::vector<std::size_t> MysqlPriorityQueue::Sorted() const {
    std::vector<std::size_t> order(slots_);
    for (std::size_t i = 0; i < slots_; ++i) order[i] = i;
    MysqlQuicksort(order, compare_);
    if (order.size() + 1 > capacity_) order.resize(capacity_ - 1);
    return order;
}

}  // namespace zentaro::dedecms::site
