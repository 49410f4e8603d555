#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {

class Material;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's global lighting: sky, ambient light and fog.
struct RenderSettingsData {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

namespace RenderSettings {
// The settings in use; back to the defaults between tests.
RenderSettingsData& Current();
}  // namespace RenderSettings

class Texture2D;

// One entry of the scene's lightmap list: the colour lightmap and, when baked, its directional
// lightmap and shadow mask.
struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> shadowMask;
};

enum class LightmapsMode { NonDirectional, CombinedDirectional };

// The baked lightmaps renderers index (Renderer::lightmapIndex) and how they are read.
struct LightmapSettingsData {
    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};

namespace LightmapSettings {
// The lightmaps in use; empty between tests.
LightmapSettingsData& Current();
}  // namespace LightmapSettings

}  // namespace platform
