#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Hexhold {

// The open list of the path search. Dequeue returns the item of smallest priority and, among equal
// priorities, the one enqueued earliest: exactly the order of a list scanned from its front, kept
// in a binary heap ordered by (priority, insertion number) so a dequeue costs O(log n).
// The same item may be stored several times.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(elements.size()); }

    void Enqueue(const T& item, float priority) {
        elements.push_back(Element{item, priority, nextOrder++});
        std::push_heap(elements.begin(), elements.end(), After);
    }

    // The queue must not be empty (callers test Count first).
    T Dequeue() {
        std::pop_heap(elements.begin(), elements.end(), After);
        T item = elements.back().item;
        elements.pop_back();
        return item;
    }

    // Empties the queue and keeps its storage for the next search.
    void Clear() {
        elements.clear();
        nextOrder = 0;
    }

private:
    struct Element {
        T item;
        float priority;
        uint32_t order;  // a search queues far fewer than 2^32 entries
    };
    // The heap keeps at its front the element that no other element comes before.
    static bool After(const Element& a, const Element& b) {
        return a.priority > b.priority || (a.priority == b.priority && a.order > b.order);
    }

    std::vector<Element> elements;
    uint32_t nextOrder = 0;
};

}  // namespace Hexhold
