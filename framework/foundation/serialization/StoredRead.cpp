/*
 * Tracks nested reads as a stack linked through `_outer`, with one static pointer to the
 * innermost: construction pushes and destruction pops, so reads must end in the reverse order of
 * their start.
 */
#include "framework/foundation/serialization/StoredRead.h"

#include <utility>

namespace varnel {

StoredRead*& StoredRead::Current() {
    static StoredRead* current = nullptr;
    return current;
}

StoredRead::StoredRead(std::string holder) : _holder(std::move(holder)), _outer(Current()) {
    Current() = this;
}

StoredRead::~StoredRead() { Current() = _outer; }

// The view points into the innermost read's own string, so it must not outlast that read.
std::string_view StoredRead::Holder() {
    const StoredRead* current = Current();
    return current ? std::string_view(current->_holder) : std::string_view();
}

void StoredRead::NoteSkipped() {
    if (StoredRead* current = Current()) current->_skipped = true;
}

}  // namespace varnel
