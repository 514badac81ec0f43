#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace Hexhold {

// The open list of the path search. Dequeue returns the item of smallest priority and, among equal
// priorities, the one enqueued earliest: exactly the item a front-to-back scan of a list of
// (item, priority) pairs would pick. It is a four-way heap ordered by (priority, insertion number),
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
            const size_t up = (hole - 1) / Arity;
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
    // number. Adding +0 turns -0 into +0 (they compare equal as floats) and changes no other value.
    static uint64_t Key(float priority, uint32_t order) {
        priority += 0.0f;
        uint32_t bits;
        std::memcpy(&bits, &priority, sizeof bits);
        const uint32_t sign = static_cast<uint32_t>(static_cast<int32_t>(bits) >> 31);
        bits ^= sign | 0x80000000u;
        return (static_cast<uint64_t>(bits) << 32) | order;
    }

    // Four children per node: half the levels of a binary heap, and the four keys of a level sit
    // side by side, so a dequeue waits on half as many dependent loads.
    static constexpr size_t Arity = 4;

    // Drops the root: the hole goes down to a leaf through the smallest child at every level (chosen
    // by arithmetic, without a branch), and the last key then rises from there to its place.
    void RemoveRoot() {
        const uint64_t last = heap.back();
        heap.pop_back();
        const size_t count = heap.size();
        if (count == 0) return;
        uint64_t* keys = heap.data();
        size_t hole = 0;
        size_t child = 1;
        for (; child + Arity <= count; child = Arity * hole + 1) {
            const uint64_t a = keys[child], b = keys[child + 1], c = keys[child + 2], d = keys[child + 3];
            const size_t firstPair = child + static_cast<size_t>(b < a);
            const size_t secondPair = child + 2 + static_cast<size_t>(d < c);
            const uint64_t firstKey = b < a ? b : a;
            const uint64_t secondKey = d < c ? d : c;
            const size_t takeSecond = static_cast<size_t>(secondKey < firstKey);
            const size_t best = firstPair + (secondPair - firstPair) * takeSecond;
            keys[hole] = keys[best];
            hole = best;
        }
        if (child < count) {
            size_t best = child;
            for (size_t other = child + 1; other < count; ++other)
                if (keys[other] < keys[best]) best = other;
            keys[hole] = keys[best];
            hole = best;
        }
        while (hole > 0) {
            const size_t up = (hole - 1) / Arity;
            if (!(last < keys[up])) break;
            keys[hole] = keys[up];
            hole = up;
        }
        keys[hole] = last;
    }

    std::vector<uint64_t> heap;
    std::vector<T> items;  // by insertion number; a search queues far fewer than 2^32 entries
};

}  // namespace Hexhold
