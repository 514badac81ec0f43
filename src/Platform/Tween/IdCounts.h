#pragma once
#include <cstdint>
#include <vector>

namespace Platform {

// A count per object id (ids other than 0) in one open-addressed array: adding an id costs no
// allocation until the array has to grow, so the first link of a pooled object's tween in the
// middle of a battle allocates nothing.
class IdCounts {
public:
    explicit IdCounts(size_t expected = 1024) { Rehash(Capacity(expected)); }

    // Null when the id has no entry.
    int* Find(int id) {
        for (size_t at = Home(id);; at = (at + 1) & mask) {
            if (slots[at].id == id) return &slots[at].count;
            if (slots[at].id == 0) return nullptr;
        }
    }

    // The id's count, made 0 when it had none.
    int& operator[](int id) {
        if (int* found = Find(id)) return *found;
        if ((size + 1) * 4 > slots.size() * 3) Rehash(slots.size() * 2);
        size_t at = Home(id);
        while (slots[at].id != 0) at = (at + 1) & mask;
        slots[at] = {id, 0};
        ++size;
        return slots[at].count;
    }

    void Erase(int id) {
        size_t hole = Home(id);
        while (slots[hole].id != id) {
            if (slots[hole].id == 0) return;
            hole = (hole + 1) & mask;
        }
        // Later entries of the same run move back into the hole when their home is not between
        // the hole and them, so that every entry stays reachable from its home.
        for (size_t next = (hole + 1) & mask; slots[next].id != 0; next = (next + 1) & mask) {
            const size_t home = Home(slots[next].id);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                slots[hole] = slots[next];
                hole = next;
            }
        }
        slots[hole] = {};
        --size;
    }

private:
    struct Slot {
        int id = 0;
        int count = 0;
    };

    static size_t Capacity(size_t expected) {
        size_t capacity = 16;
        while (capacity * 3 < expected * 4) capacity *= 2;
        return capacity;
    }
    size_t Home(int id) const { return (static_cast<uint32_t>(id) * 2654435761u) & mask; }

    void Rehash(size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots);
        mask = capacity - 1;
        size = 0;
        for (const Slot& slot : old)
            if (slot.id != 0) (*this)[slot.id] = slot.count;
    }

    std::vector<Slot> slots;
    size_t mask = 0;
    size_t size = 0;
};

}  // namespace Platform
