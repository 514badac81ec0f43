/*
 * The replaced forms of new go through two helpers that raise one shared counter and take memory
 * from the C heap; a caller reads the counter before and after a stretch of code and subtracts.
 * The deletes count nothing and end in free, which accepts memory from both malloc and
 * aligned_alloc. Any form added here must keep that pairing.
 */
#pragma once
// Counts heap allocations through the global allocation functions, replaced here: include this
// in exactly one source file of an executable. One thread runs the game; the count need not be
// atomic.
#include <cstdlib>
#include <new>

namespace HeapCount {
inline unsigned long long allocations = 0;

inline void* Allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at
    // alignment 32 become 71 / 32 * 32 = 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace HeapCount

void* operator new(std::size_t size) { return HeapCount::Allocate(size); }
void* operator new[](std::size_t size) { return HeapCount::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null.
    try {
        return HeapCount::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return HeapCount::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return HeapCount::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return HeapCount::AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
