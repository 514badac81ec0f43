#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Hexhold {

// The open list of the path search. Dequeue returns the item of smallest priority and, among equal
// priorities, the one enqueued earliest: exactly the item a front-to-back scan of a list of
// (item, priority) pairs would pick. The same item may be stored several times.
//
// It is a bucket queue: bucket b holds the priorities p with trunc(p / width) = b. The bucket
// number never decreases as p grows, so every entry of a lower bucket comes before every entry of
// a higher one, and only the lowest bucket needs an order of its own, by (priority, insertion
// number) packed into one integer key: a short array kept sorted, largest first, so that taking
// the smallest out is taking the last; past SortedLimit keys (buckets that large come only from
// priorities crowded far closer than the width) the array turns into a four-way heap, which keeps
// the work per entry logarithmic. A bucket of one entry skips both.
// The buckets above it are lists in a ring, only ever added to, so an enqueue and a dequeue cost
// a constant amount of work while the priorities queued at once stay within the ring's reach of
// the lowest, as an A* search's do (a step raises the priority by at most twice its length). An
// entry beyond the ring waits in a list of its own, looked through only when a bucket runs out;
// one below the lowest bucket (rounding can make a priority a hair lower than the one just taken
// out) joins the lowest bucket's keys, which order it.
template <class T>
class PriorityQueue {
public:
    int Count() const { return count; }

    // Empties the queue, keeps its storage for the next search and sets the width of a bucket. Any
    // positive width gives the same order; the work is least when a bucket holds a few entries
    // and the ring spans the priorities queued at once.
    void Clear(float bucketWidth) {
        inverseWidth = bucketWidth > 0.0f && std::isfinite(1.0f / bucketWidth) ? 1.0f / bucketWidth : 1.0f;
        for (size_t word = 0; word < Words; ++word)
            for (uint64_t bits = occupied[word]; bits != 0; bits &= bits - 1)
                heads[word * 64 + static_cast<size_t>(__builtin_ctzll(bits))] = NoEntry;
        occupied.fill(0);
        used = 0;
        low.clear();
        lowIsHeap = false;
        beyond.clear();
        single = NoEntry;
        count = 0;
    }

    // Inlined into the search's loop, where a call's saving of registers cost more than the work.
    [[gnu::always_inline]] void Enqueue(const T& item, float priority) {
        if (used == entries.size()) entries.resize(entries.empty() ? 256 : 2 * entries.size());
        const uint32_t order = used++;
        const uint64_t key = Key(priority, order);
        entries[order] = {key, item, NoEntry};
        const int64_t bucket = BucketOf(priority);
        if (count++ == 0) lowest = bucket;
        if (bucket <= lowest)
            PushLow(key);
        else if (bucket - lowest < static_cast<int64_t>(RingSize))
            PutInRing(bucket, order);
        else
            beyond.push_back({bucket, order});
    }

    // The queue must not be empty (callers test Count first).
    T Dequeue() {
        --count;
        if (low.empty()) {
            Advance();
            if (single != NoEntry) return entries[single].item;
        }
        if (!lowIsHeap) {
            const T top = entries[static_cast<size_t>(low.back() & 0xFFFFFFFFu)].item;
            low.pop_back();
            return top;
        }
        const T top = entries[static_cast<size_t>(low.front() & 0xFFFFFFFFu)].item;
        HeapPop();
        return top;
    }

private:
    static constexpr size_t RingSize = 256;  // a power of two
    static constexpr size_t Words = RingSize / 64;
    static constexpr uint32_t NoEntry = 0xFFFFFFFFu;
    static constexpr size_t SortedLimit = 32;

    struct Entry {
        uint64_t key;
        T item;
        uint32_t next;  // the next entry of its ring bucket
    };
    struct FarEntry {
        int64_t bucket;
        uint32_t order;
    };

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

    // Never decreasing in the priority (a rounded product and truncation both keep order; buckets
    // need no more), and clamped so that no priority, not even an infinite one or NaN, leaves the
    // integer's range.
    int64_t BucketOf(float priority) const {
        const float scaled = priority * inverseWidth;
        constexpr float limit = 4.0e18f;
        if (scaled < limit && scaled > -limit) return static_cast<int64_t>(scaled);
        return scaled < 0.0f ? -static_cast<int64_t>(limit) : static_cast<int64_t>(limit);
    }

    void PutInRing(int64_t bucket, uint32_t order) {
        const size_t slot = static_cast<size_t>(bucket) & (RingSize - 1);
        entries[order].next = heads[slot];
        heads[slot] = order;
        occupied[slot / 64] |= uint64_t{1} << (slot % 64);
    }

    // The first occupied ring bucket above the lowest, or none (INT64_MAX).
    int64_t NextInRing() const {
        const size_t from = static_cast<size_t>(lowest + 1) & (RingSize - 1);
        for (size_t step = 0; step <= Words; ++step) {
            const size_t word = (from / 64 + step) % Words;
            uint64_t bits = occupied[word];
            if (step == 0) bits &= ~uint64_t{0} << (from % 64);
            if (bits == 0) continue;
            const size_t slot = word * 64 + static_cast<size_t>(__builtin_ctzll(bits));
            return lowest + 1 + static_cast<int64_t>((slot - from) & (RingSize - 1));
        }
        return INT64_MAX;
    }

    // Makes the next bucket, in the ring or beyond it, the lowest and moves its entries into the
    // lowest bucket's keys, or, when it holds one entry only, names that one in `single` instead.
    // The lowest bucket is empty and the queue is not.
    void Advance() {
        single = NoEntry;
        lowIsHeap = false;
        const int64_t inRing = NextInRing();
        int64_t next = inRing;
        for (const FarEntry& far : beyond)
            if (far.bucket < next) next = far.bucket;
        lowest = next;
        if (inRing == lowest) {
            // A slot holds one bucket at a time: the lowest bucket passes a slot's bucket only
            // once it is empty, and the ring reaches less than one turn above the lowest.
            const size_t slot = static_cast<size_t>(lowest) & (RingSize - 1);
            const uint32_t head = heads[slot];
            heads[slot] = NoEntry;
            occupied[slot / 64] &= ~(uint64_t{1} << (slot % 64));
            if (entries[head].next == NoEntry && beyond.empty()) {
                single = head;
                return;
            }
            for (uint32_t order = head; order != NoEntry; order = entries[order].next) PushLow(entries[order].key);
        }
        if (beyond.empty()) return;
        size_t kept = 0;
        for (const FarEntry& far : beyond) {
            if (far.bucket == lowest)
                PushLow(entries[far.order].key);
            else if (far.bucket - lowest < static_cast<int64_t>(RingSize))
                PutInRing(far.bucket, far.order);
            else
                beyond[kept++] = far;
        }
        beyond.resize(kept);
    }

    // Four children per node: half the levels of a binary heap, and the four keys of a level sit
    // side by side.
    static constexpr size_t Arity = 4;

    void PushLow(uint64_t key) {
        if (!lowIsHeap) {
            if (low.size() < SortedLimit) {
                // Insertion from the end: a few moves for the few keys a bucket holds.
                size_t hole = low.size();
                low.push_back(key);
                uint64_t* keys = low.data();
                for (; hole > 0 && keys[hole - 1] < key; --hole) keys[hole] = keys[hole - 1];
                keys[hole] = key;
                return;
            }
            // Sorted smallest first, the keys already form a heap.
            std::reverse(low.begin(), low.end());
            lowIsHeap = true;
        }
        low.push_back(key);
        RiseFrom(low.size() - 1, key);
    }

    // Puts the key into the hole, or above it as far as it is smaller than the parents.
    void RiseFrom(size_t hole, uint64_t key) {
        uint64_t* keys = low.data();
        while (hole > 0) {
            const size_t up = (hole - 1) / Arity;
            if (!(key < keys[up])) break;
            keys[hole] = keys[up];
            hole = up;
        }
        keys[hole] = key;
    }

    // Drops the root: the hole goes down to a leaf through the smallest child at every level (chosen
    // by arithmetic, without a branch), and the last key then rises from there to its place.
    void HeapPop() {
        const uint64_t last = low.back();
        low.pop_back();
        const size_t size = low.size();
        if (size == 0) return;
        uint64_t* keys = low.data();
        size_t hole = 0;
        size_t child = 1;
        for (; child + Arity <= size; child = Arity * hole + 1) {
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
        if (child < size) {
            size_t best = child;
            for (size_t other = child + 1; other < size; ++other)
                if (keys[other] < keys[best]) best = other;
            keys[hole] = keys[best];
            hole = best;
        }
        RiseFrom(hole, last);
    }

    // By insertion number, the first `used` of them; a search queues far fewer than 2^32 entries.
    std::vector<Entry> entries;
    uint32_t used = 0;
    std::vector<uint64_t> low;  // the lowest bucket's keys, and anything queued below it
    bool lowIsHeap = false;     // a four-way heap of them rather than an array sorted largest first
    uint32_t single = NoEntry;  // the lowest bucket's one entry, taken out without the array
    std::array<uint32_t, RingSize> heads = EmptyHeads();
    std::array<uint64_t, Words> occupied{};
    std::vector<FarEntry> beyond;
    int64_t lowest = 0;
    float inverseWidth = 1.0f;
    int count = 0;

    static std::array<uint32_t, RingSize> EmptyHeads() {
        std::array<uint32_t, RingSize> empty;
        empty.fill(NoEntry);
        return empty;
    }
};

}  // namespace Hexhold
