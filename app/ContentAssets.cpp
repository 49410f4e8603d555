/*
 * Keeps one slot per id in a static map; unordered_map references survive rehashing, so callers
 * may hold on to one.
 */
#include "app/ContentAssets.h"

#include <unordered_map>

#include "platform/core/StaticReset.h"

namespace qvplay::detail {

platform::Ref<platform::DataAsset>& MadeOnce(const std::string& id) {
    static std::unordered_map<std::string, platform::Ref<platform::DataAsset>> made;
    static platform::StaticReset::Registration reset([] { made.clear(); });
    return made[id];
}

}  // namespace qvplay::detail
