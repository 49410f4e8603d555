#pragma once

namespace varnel {

// One shared cell several listeners read and overwrite in turn, so the last one's word stands
// (the veto flag of a start request).
template <class T>
struct RodiDelegateObject {
    T DelegateObject{};
};

}  // namespace varnel
