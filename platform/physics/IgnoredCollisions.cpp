#include "platform/physics/IgnoredCollisions.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace {
using Pair = std::pair<int64_t, int64_t>;

Pair Key(const Collider& a, const Collider& b) { return std::minmax(a.GetInstanceID(), b.GetInstanceID()); }

std::set<Pair>& Pairs() {
    static std::set<Pair> pairs;
    static StaticReset::Registration reset([] { pairs.clear(); });
    return pairs;
}
}  // namespace

void IgnoredCollisions::Set(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        Pairs().insert(Key(a, b));
    } else {
        Pairs().erase(Key(a, b));
    }
}

bool IgnoredCollisions::IsIgnored(const Collider& a, const Collider& b) {
    return Pairs().contains(Key(a, b));
}

int IgnoredCollisions::Count() { return static_cast<int>(Pairs().size()); }

}  // namespace platform
