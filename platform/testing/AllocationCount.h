#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

// A counting global operator new for a test program, so allocation-free paths can be shown to stay
// that way. It replaces the program's allocator: include it in exactly one source of a test program
// (a library would pull it into every program that links it).

namespace platform::testing {

inline size_t& AllocationCounter() {
    static size_t count = 0;
    return count;
}

// Heap allocations made by this program so far.
inline size_t AllocationCount() { return AllocationCounter(); }

}  // namespace platform::testing

// Kept out of line: inlined, the compiler pairs malloc and free across new and delete and warns.
[[gnu::noinline]] void* operator new(size_t size) {
    ++platform::testing::AllocationCounter();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The non-throwing form too (temporary buffers take it), so every allocation pairs with the free below.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++platform::testing::AllocationCounter();
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }
