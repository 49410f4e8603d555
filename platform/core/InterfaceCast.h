#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The cast keys on the address of a subobject's virtual table, which sits at the start of every
// polymorphic subobject under the Itanium C++ ABI that g++ and clang use.
#if !defined(__GXX_ABI_VERSION)
#error "InterfaceCast needs the Itanium C++ ABI"
#endif

namespace platform {

namespace detail {

// The answers of one (source, target) type pair, keyed by the virtual table of the source
// subobject. That table names the object's type as it stands (its most derived type, or the base
// being built or taken down), and where the subobject sits in it, so what dynamic_cast answers for
// it never changes: the offset from the source to the target, or none. Types never change, so the
// table cannot go stale and stays for the whole process, past every reset between tests.
// The world is single-threaded: the tables are read and filled on its one thread only.
class CastTable {
  public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    constexpr CastTable() = default;
    CastTable(const CastTable&) = delete;
    CastTable& operator=(const CastTable&) = delete;

    // The offset known for `vtable`, else the one `compute` answers, kept from then on.
    template <class Compute>
    std::ptrdiff_t Find(const void* vtable, Compute&& compute) {
        for (size_t i = Slot(vtable);; i = (i + 1) & _mask) {
            const Entry& entry = _entries[i];
            if (entry.vtable == vtable) return entry.offset;
            if (!entry.vtable) break;
        }
        const std::ptrdiff_t offset = compute();
        Insert(vtable, offset);
        return offset;
    }

  private:
    struct Entry {
        const void* vtable;
        std::ptrdiff_t offset;
    };
    static constinit const Entry kEmpty[1];

    size_t Slot(const void* vtable) const {
        // Fibonacci hashing: the high bits of the product spread tables that sit side by side.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(vtable) * 0x9E3779B97F4A7C15ull) >> _shift) &
               _mask;
    }
    void Insert(const void* vtable, std::ptrdiff_t offset);

    // Starts as one empty slot shared by every table, so a lookup never checks for a table.
    // Filled tables live as long as the process: a cast may run while statics are torn down.
    const Entry* _entries = kEmpty;
    size_t _mask = 0;
    size_t _count = 0;
    unsigned _shift = 63;
};

template <class Target, class Source>
constinit inline CastTable castTable;

}  // namespace detail

// What dynamic_cast<T*>(object) answers, worked out once per type of object and then read from a
// table: single, multiple and virtual inheritance, interfaces reached through two paths (none, as
// dynamic_cast answers) and an object whose construction or destruction is under way (its type is
// then the class being built or taken down, as for dynamic_cast). Like dynamic_cast it reads the
// object's type, so the object must not yet have been freed.
template <class T, class U>
T* InterfaceCast(U* object) {
    static_assert(std::is_polymorphic_v<U>, "InterfaceCast reads the type of a polymorphic object");
    if constexpr (std::is_convertible_v<U*, T*>) {
        return object;
    } else {
        if (!object) return nullptr;
        const void* vtable;
        std::memcpy(&vtable, static_cast<const void*>(object), sizeof vtable);
        const std::ptrdiff_t offset =
            detail::castTable<std::remove_cv_t<T>, std::remove_cv_t<U>>.Find(vtable, [object] {
                T* found = dynamic_cast<T*>(object);
                return found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(object)
                             : detail::CastTable::kNone;
            });
        if (offset == detail::CastTable::kNone) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(object)) + offset);
    }
}

}  // namespace platform
