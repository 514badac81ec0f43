#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

namespace Platform {

// Many short lists (the physics grid's buckets, the units on each map cell) kept as chains of
// records in one shared table: an item moving from one list to another relinks its record, so
// crowds may gather anywhere without allocating; the table grows only when more items are listed
// at once than ever before. A chain is walked newest first. The records are numbered; Take and
// Give hand out and take back numbers, or the owner numbers them itself (Ensure, then Link).
template <class T>
class LinkedChains {
    struct Record {
        T value{};
        int previous = -1;
        int next = -1;
    };

public:
    class Chain {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using pointer = const T*;
            using reference = const T&;
            iterator() = default;
            iterator(const Record* records, int at) : records(records), at(at) {}
            reference operator*() const { return records[at].value; }
            pointer operator->() const { return &records[at].value; }
            iterator& operator++() {
                at = records[at].next;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator& other) const { return at == other.at; }
            // The record's number, for Unlink.
            int Number() const { return at; }

        private:
            const Record* records = nullptr;
            int at = -1;
        };
        Chain(const Record* records, int first) : records(records), first(first) {}
        iterator begin() const { return {records, first}; }
        iterator end() const { return {records, -1}; }
        bool empty() const { return first < 0; }

    private:
        const Record* records;
        int first;
    };

    // There are `chains` chains (more are made, empty, never fewer).
    void SetChainCount(size_t chains) {
        if (firsts.size() < chains) firsts.resize(chains, -1);
    }
    size_t ChainCount() const { return firsts.size(); }
    // Records numbered up to `count` exist.
    void Ensure(size_t count) {
        if (records.size() < count) records.resize(count);
    }
    void Reserve(size_t count) { records.reserve(count); }

    Chain At(size_t chain) const { return {records.data(), chain < firsts.size() ? firsts[chain] : -1}; }
    T& Value(int number) { return records[static_cast<size_t>(number)].value; }

    // A free record's number (a new one when none is free).
    int Take() {
        if (freeFirst >= 0) {
            const int number = freeFirst;
            freeFirst = records[static_cast<size_t>(number)].next;
            return number;
        }
        records.emplace_back();
        return static_cast<int>(records.size() - 1);
    }
    // The record, unlinked, is free again.
    void Give(int number) {
        records[static_cast<size_t>(number)].next = freeFirst;
        freeFirst = number;
    }

    // Puts the record first in the chain.
    void Link(size_t chain, int number) {
        Record& r = records[static_cast<size_t>(number)];
        r.previous = -1;
        r.next = firsts[chain];
        if (r.next >= 0) records[static_cast<size_t>(r.next)].previous = number;
        firsts[chain] = number;
    }
    // Takes the record out of the chain; false when it is not linked there.
    bool Unlink(size_t chain, int number) {
        Record& r = records[static_cast<size_t>(number)];
        if (r.previous >= 0)
            records[static_cast<size_t>(r.previous)].next = r.next;
        else if (chain < firsts.size() && firsts[chain] == number)
            firsts[chain] = r.next;
        else
            return false;
        if (r.next >= 0) records[static_cast<size_t>(r.next)].previous = r.previous;
        r.previous = r.next = -1;
        return true;
    }
    // Empties the chain; its records are neither freed nor changed (for owner-numbered records).
    void Drop(size_t chain) { firsts[chain] = -1; }
    // Empties every chain and frees every record.
    void Clear() {
        for (int& first : firsts) first = -1;
        freeFirst = -1;
        for (size_t i = records.size(); i-- > 0;) Give(static_cast<int>(i));
    }

private:
    std::vector<Record> records;
    std::vector<int> firsts;  // by chain: its first record, -1 for none
    int freeFirst = -1;
};

}  // namespace Platform
