#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector4.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneManager.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

// One baked renderer below the template: its lightmap among the component's own textures and its
// place in that lightmap.
struct RendererInfo {
    platform::Ref<platform::Renderer> renderer;
    int lightmapIndex = 0;
    platform::Vector4 lightmapOffsetScale;
};

// One baked light: its bake kind and mixed-lighting mode as the baked data numbers them.
struct LightInfo {
    platform::Ref<platform::Light> light;
    int lightmapBaketype = 0;
    int mixedLightingMode = 0;
};

struct PrefabLightmapDataAuthored {
    std::vector<RendererInfo> m_RendererInfo;
    std::vector<platform::Ref<platform::Texture2D>> m_Lightmaps;
    // One per colour lightmap when baked directional.
    std::vector<platform::Ref<platform::Texture2D>> m_LightmapsDir;
    // One per colour lightmap when baked with shadow masks.
    std::vector<platform::Ref<platform::Texture2D>> m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;
};

// Carries a template's baked lighting into any scene: on creation, and after every scene load while
// enabled, it merges its lightmaps into the scene's list (textures already there are found again,
// not added twice) and points its renderers and lights at them.
class PrefabLightmapData final : public platform::Cloneable<PrefabLightmapData>,
                                 public PrefabLightmapDataAuthored {
  public:
    static constexpr const char* kIndexOutOfRangeError = "PrefabLightmapData: lightmap index out of range: ";

    PrefabLightmapData() = default;
    PrefabLightmapData(const PrefabLightmapData& o) : Cloneable(o), PrefabLightmapDataAuthored(o) {}

    void Awake() override { Init(); }
    // Renderers and lights inside a copied template are the copy's.
    void RemapRefs(const platform::RefMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Init();
    void OnSceneLoaded(platform::Scene&, platform::LoadSceneMode) { Init(); }
    // lightmapOffsetIndex maps the component's own lightmap indices to the scene list's; a record
    // whose index lies outside it is skipped with an error.
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                  const std::vector<int>& lightmapOffsetIndex,
                                  const std::vector<LightInfo>& lightsInfo);
};

}  // namespace tavik
