/*
 * Holds the one settings object in use and turns a key into an ad unit id through it.
 */
#include "game/services/ads/AdSettings.h"

#include "framework/variables/GenericKey.h"
#include "platform/core/StaticReset.h"

namespace qv {

AdSettings& AdSettings::Current() {
    static AdSettings settings;
    // The reset assigns in place, so references handed out earlier stay valid.
    static platform::StaticReset::Registration reset([] { settings = AdSettings{}; });
    return settings;
}

std::string AdSettings::AdUnitId(const varnel::GenericKey* unit) {
    if (!unit) return {};
    const std::string name = unit->ID();
    const auto& ids = Current().adUnitIds;
    auto it = ids.find(name);
    return it == ids.end() ? name : it->second;
}

}  // namespace qv
