#include "platform/physics/IgnoredCollisions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace {
using Pair = std::pair<int64_t, int64_t>;

Pair Key(const Collider& a, const Collider& b) { return std::minmax(a.GetInstanceID(), b.GetInstanceID()); }

// The ignored pairs, each with handles to its two colliders. A pair one of whose colliders is gone
// is never asked about again (instance IDs are never reused): such pairs are let go whenever the
// table has doubled since the last look, so a long play keeps only the pairs of live colliders.
struct Table {
    struct Held {
        Ref<Collider> a, b;
    };
    static constexpr size_t kFirstLook = 64;
    std::map<Pair, Held> pairs;
    size_t lookAt = kFirstLook;
};

Table& Pairs() {
    static Table table;
    static StaticReset::Registration reset([] { table = Table{}; });
    return table;
}
}  // namespace

void IgnoredCollisions::Set(const Collider& a, const Collider& b, bool ignore) {
    Table& table = Pairs();
    if (!ignore) {
        table.pairs.erase(Key(a, b));
        return;
    }
    table.pairs.try_emplace(Key(a, b), Table::Held{const_cast<Collider*>(&a), const_cast<Collider*>(&b)});
    if (table.pairs.size() < table.lookAt) return;
    std::erase_if(table.pairs, [](const auto& entry) { return !entry.second.a || !entry.second.b; });
    table.lookAt = std::max(Table::kFirstLook, 2 * table.pairs.size());
}

bool IgnoredCollisions::IsIgnored(const Collider& a, const Collider& b) {
    return Pairs().pairs.contains(Key(a, b));
}

int IgnoredCollisions::Count() { return static_cast<int>(Pairs().pairs.size()); }

}  // namespace platform
