/*
 * Keeps two bounded histories: a ring of income and stake records, and a short strip of sides.
 * Pushing moves the ring's two indices, from which the count and the walk are worked out; the
 * record list and the ratio build on that walk. A ring takes records only after ringBufferInit has
 * given it slots.
 */
#include "core/History.h"

#include <algorithm>

#include "core/Random.h"

namespace {

int capacityOf(const LuckHistory& ring) {
    return static_cast<int>(ring.slots.size());
}

}  // namespace

void ringBufferInit(LuckHistory& ring, int capacity) {
    ring = LuckHistory{.slots = std::vector<LuckRecord>(std::max(capacity, 0))};
}

void ringBufferPush(LuckHistory& ring, LuckRecord record) {
    if (ring.slots.empty()) return;
    ring.slots[ring.write] = record;
    ring.write = (ring.write + 1) % capacityOf(ring);
    // Equal indices mean an empty ring, so when `write` catches up, `read` moves on by one slot.
    if (ring.write == ring.read) ring.read = (ring.read + 1) % capacityOf(ring);
}

int ringBufferCount(const LuckHistory& ring) {
    if (ring.write >= ring.read) return ring.write - ring.read;
    // With 50 slots, write 0 and read 1 give 50 - 1 + 1 = 50 records; write 49 and read 0 give 49
    // above.
    return capacityOf(ring) - (ring.read - ring.write) + 1;
}

const LuckRecord* ringBufferFirst(const LuckHistory& ring, int& remaining) {
    remaining = ringBufferCount(ring) - 1;
    // This need not be null for an empty ring, so callers must test `remaining`, not the pointer.
    return ring.slots.data() + ring.read;
}

const LuckRecord* ringBufferNext(const LuckHistory& ring, int& remaining, const LuckRecord* current) {
    if (remaining <= 0) return nullptr;
    --remaining;
    return current == &ring.slots.back() ? ring.slots.data() : current + 1;
}

std::vector<LuckRecord> ringBufferRecords(const LuckHistory& ring) {
    std::vector<LuckRecord> records;
    int remaining = 0;
    const LuckRecord* record = ringBufferFirst(ring, remaining);
    if (remaining < 0) return records;
    records.reserve(remaining + 1);
    for (; record; record = ringBufferNext(ring, remaining, record)) records.push_back(*record);
    return records;
}

double ringRatio(const LuckHistory& ring) {
    LuckRecord sum;
    for (const LuckRecord& record : ringBufferRecords(ring)) {
        sum.income += record.income;
        sum.spent += record.spent;
    }
    // Records of 10 for 5 and 0 for 15 give 10 / 20 = 0.5, not the mean of 2 and 0.
    return sum.spent > 0 ? sum.income / sum.spent : 0;
}

lrHistoryType& pushHistoryBit(lrHistoryType& history, int side) {
    if (history.num < lrHistoryType::kLength) {
        history.data[history.num++] = side;
    } else {
        // A full 0,1,1,0,0,1 followed by a new 1 becomes 1,1,0,0,1,1.
        std::shift_left(history.data.begin(), history.data.end(), 1);
        history.data.back() = side;
    }
    return history;
}

lrHistoryType randomSideHistory() {
    lrHistoryType history;
    while (history.num < lrHistoryType::kLength) {
        pushHistoryBit(history, randomUnit() > 0.5 ? lrHistoryType::kRight : lrHistoryType::kLeft);
    }
    return history;
}
