#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace Hexhold {

// The open list of the path search. Dequeue returns the item of smallest priority and, among equal
// priorities, the one enqueued earliest: exactly the item a front-to-back scan of a list of
// (item, priority) pairs would pick. It is a binary heap ordered by (priority, insertion number),
// both packed into one integer key, with the items kept beside it by insertion number, so a
// dequeue costs O(log n) comparisons of plain integers. The same item may be stored several times.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(heap.size()); }

    void Enqueue(const T& item, float priority) {
        const uint64_t key = Key(priority, static_cast<uint32_t>(items.size()));
        items.push_back(item);
        size_t hole = heap.size();
        heap.push_back(key);
        while (hole > 0) {
            const size_t up = (hole - 1) / 2;
            if (!(key < heap[up])) break;
            heap[hole] = heap[up];
            hole = up;
        }
        heap[hole] = key;
    }

    // The queue must not be empty (callers test Count first).
    T Dequeue() {
        const T top = items[static_cast<size_t>(heap.front() & 0xFFFFFFFFu)];
        RemoveRoot();
        return top;
    }

    // Empties the queue and keeps its storage for the next search.
    void Clear() {
        heap.clear();
        items.clear();
    }

private:
    // The float's bits, turned so that unsigned order is the float order, above the insertion
    // number. Zero is taken as +0, since -0 and +0 compare equal as floats.
    static uint64_t Key(float priority, uint32_t order) {
        if (priority == 0.0f) priority = 0.0f;
        uint32_t bits;
        std::memcpy(&bits, &priority, sizeof bits);
        bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        return (static_cast<uint64_t>(bits) << 32) | order;
    }

    // Drops the root: the hole goes down to a leaf through the smaller child at every level (a
    // choice made without a branch), and the last key then rises from there to its place.
    void RemoveRoot() {
        const uint64_t last = heap.back();
        heap.pop_back();
        const size_t count = heap.size();
        if (count == 0) return;
        size_t hole = 0;
        size_t child = 2;
        for (; child < count; child = 2 * hole + 2) {
            child -= static_cast<size_t>(heap[child - 1] < heap[child]);
            heap[hole] = heap[child];
            hole = child;
        }
        if (child == count) {
            heap[hole] = heap[child - 1];
            hole = child - 1;
        }
        while (hole > 0) {
            const size_t up = (hole - 1) / 2;
            if (!(last < heap[up])) break;
            heap[hole] = heap[up];
            hole = up;
        }
        heap[hole] = last;
    }

    std::vector<uint64_t> heap;
    std::vector<T> items;  // by insertion number; a search queues far fewer than 2^32 entries
};

}  // namespace Hexhold
