#pragma once

#include "platform/math/Vector3.h"

namespace varnel {

// A tracked 3-vector and its value at the last sync point; drag input and detection runs read the
// difference once per update.
struct Vector3Delta {
    platform::Vector3 current;
    platform::Vector3 past;

    platform::Vector3 Current() const { return current; }
    platform::Vector3 Past() const { return past; }
    platform::Vector3 Difference() const { return current - past; }
    void Reset(platform::Vector3 value) {
        current = value;
        past = value;
    }
    void SetCurrent(platform::Vector3 value) { current = value; }
    void UpdatePast() { past = current; }
};

}  // namespace varnel
