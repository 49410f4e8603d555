#pragma once

namespace varnel {

// Lets authored data override one incoming value or leave it alone: callers pass a property's
// current value and assign the result back, so only the properties marked changeable change.
template <class T>
struct ChangeableArgument {
    T Get(const T& inValue) const { return CanChange ? Value : inValue; }

    // Authored.
    bool CanChange = false;
    T Value{};
};

}  // namespace varnel
