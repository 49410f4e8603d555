/*
 * Each Current() returns a reference to one static object that callers edit in place; its reset,
 * registered on first use, assigns the defaults into that same object, so references already held
 * stay valid.
 */
#include "platform/rendering/RenderSettings.h"

#include "platform/core/StaticReset.h"
#include "platform/rendering/Renderer.h"

namespace platform::RenderSettings {

RenderSettingsData& Current() {
    static RenderSettingsData settings;
    static StaticReset::Registration reset([] { settings = RenderSettingsData(); });
    return settings;
}

}  // namespace platform::RenderSettings

namespace platform::LightmapSettings {

LightmapSettingsData& Current() {
    static LightmapSettingsData settings;
    static StaticReset::Registration reset([] { settings = LightmapSettingsData(); });
    return settings;
}

}  // namespace platform::LightmapSettings
