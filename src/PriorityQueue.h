#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace Hexhold {

// The open list of the path search. Dequeue returns the item of smallest priority and, among equal
// priorities, the one enqueued earliest: exactly the item a front-to-back scan of a list of
// (item, priority) pairs would pick. It is kept in a binary heap ordered by (priority, insertion
// number), both packed into one integer key, so a dequeue costs O(log n) integer comparisons.
// The same item may be stored several times.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(heap.size()); }

    void Enqueue(const T& item, float priority) {
        const Element element{Key(priority, nextOrder++), item};
        size_t hole = heap.size();
        heap.push_back(element);
        while (hole > 0) {
            const size_t up = (hole - 1) / 2;
            if (!(element.key < heap[up].key)) break;
            heap[hole] = heap[up];
            hole = up;
        }
        heap[hole] = element;
    }

    // The queue must not be empty (callers test Count first).
    T Dequeue() {
        const T top = heap.front().item;
        const Element last = heap.back();
        heap.pop_back();
        const size_t count = heap.size();
        if (count == 0) return top;
        size_t hole = 0;
        for (;;) {
            size_t child = 2 * hole + 1;
            if (child >= count) break;
            if (child + 1 < count && heap[child + 1].key < heap[child].key) ++child;
            if (!(heap[child].key < last.key)) break;
            heap[hole] = heap[child];
            hole = child;
        }
        heap[hole] = last;
        return top;
    }

    // Empties the queue and keeps its storage for the next search.
    void Clear() {
        heap.clear();
        nextOrder = 0;
    }

private:
    struct Element {
        uint64_t key;
        T item;
    };

    // The float's bits, turned so that unsigned order is the float order, above the insertion
    // number. Zero is taken as +0, since -0 and +0 compare equal as floats.
    static uint64_t Key(float priority, uint32_t order) {
        if (priority == 0.0f) priority = 0.0f;
        uint32_t bits;
        std::memcpy(&bits, &priority, sizeof bits);
        bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        return (static_cast<uint64_t>(bits) << 32) | order;
    }

    std::vector<Element> heap;
    uint32_t nextOrder = 0;  // a search queues far fewer than 2^32 entries
};

}  // namespace Hexhold
