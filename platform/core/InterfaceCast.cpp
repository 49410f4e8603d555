/*
 * Adds the answers that CastTable::Find computes on a miss to its open-addressed table, growing it
 * as needed.
 */
#include "platform/core/InterfaceCast.h"

#include <bit>

namespace platform::detail {

constinit const CastTable::Entry CastTable::kEmpty[1] = {{nullptr, 0}};

void CastTable::Insert(const void* vtable, std::ptrdiff_t offset) {
    // Kept at most half full, so every probe ends at an empty slot.
    if (_entries == kEmpty || (_count + 1) * 2 > _mask + 1) {
        const Entry* old = _entries;
        const size_t oldSize = old == kEmpty ? 0 : _mask + 1;
        const size_t size = oldSize ? oldSize * 2 : 8;
        auto* grown = new Entry[size]();
        _entries = grown;
        _mask = size - 1;
        // Slot keeps the top log2(size) bits: 8 slots give a shift of 61, so indices 0 to 7.
        _shift = 64u - static_cast<unsigned>(std::countr_zero(size));
        // The reinsertion below counts every entry again.
        _count = 0;
        for (size_t i = 0; i < oldSize; ++i)
            if (old[i].vtable) Insert(old[i].vtable, old[i].offset);
        if (oldSize) delete[] old;
    }
    size_t i = Slot(vtable);
    // Growth has replaced the shared const kEmpty by now, so this writes to a heap array.
    auto* entries = const_cast<Entry*>(_entries);
    while (entries[i].vtable) i = (i + 1) & _mask;
    entries[i] = {vtable, offset};
    ++_count;
}

}  // namespace platform::detail
