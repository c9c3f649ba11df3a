#pragma once

#include <array>
#include <vector>

/// One entry of the luck meter: what came back, and what was staked for it.
struct LuckRecord {
    double income = 0;
    double spent = 0;

    bool operator==(const LuckRecord&) const = default;
};

/// The luck meter's memory: a ring of the latest records, in which a new one replaces the oldest.
struct LuckHistory {
    std::vector<LuckRecord> slots;
    int write = 0;  ///< The slot that the next push fills.
    int read = 0;   ///< The slot at which a walk through the ring starts.
};

inline constexpr int kLuckHistoryCapacity = 50;

/// Empties the ring and gives it room for `capacity` records.
void ringBufferInit(LuckHistory& ring, int capacity);
void ringBufferPush(LuckHistory& ring, LuckRecord record);
/// How many records a walk visits. Once a lap, a full ring counts one record fewer than it has room for.
int ringBufferCount(const LuckHistory& ring);
/// Starts a walk; `remaining` becomes the number of records after the first (-1 for an empty ring).
const LuckRecord* ringBufferFirst(const LuckHistory& ring, int& remaining);
/// The record after `current`, or null at the end of the walk.
const LuckRecord* ringBufferNext(const LuckHistory& ring, int& remaining, const LuckRecord* current);
/// The records of one whole walk.
std::vector<LuckRecord> ringBufferRecords(const LuckHistory& ring);
/// Summed income over summed stakes; 0 while nothing has been staked.
double ringRatio(const LuckHistory& ring);

/// The sides on which the double-up's prize lay lately, oldest first.
struct lrHistoryType {
    static constexpr int kLength = 6;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    std::array<int, kLength> data{};
    int num = 0;  ///< Entries in use.
};

/// Appends a side, dropping the oldest from a full history.
lrHistoryType& pushHistoryBit(lrHistoryType& history, int side);
/// A full history of sides drawn from the global generator, so that a new player's strip is not blank.
lrHistoryType randomSideHistory();
