#include "companion/core/utilities/PrefabLightmapData.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Shader.h"

namespace tavik {

void PrefabLightmapData::OnEnable() {
    platform::SceneManager::Current().sceneLoaded().Add<&PrefabLightmapData::OnSceneLoaded>(*this);
}

void PrefabLightmapData::OnDisable() {
    platform::SceneManager::Current().sceneLoaded().Remove<&PrefabLightmapData::OnSceneLoaded>(*this);
}

void PrefabLightmapData::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (RendererInfo& info : m_RendererInfo) map.RemapInPlace(info.renderer);
    for (LightInfo& info : m_LightInfo) map.RemapInPlace(info.light);
}

void PrefabLightmapData::Init() {
    if (m_RendererInfo.empty()) return;
    platform::LightmapSettingsData& settings = platform::LightmapSettings::Current();
    const std::vector<platform::LightmapData>& current = settings.lightmaps;
    std::vector<int> offsets(m_Lightmaps.size());
    int total = static_cast<int>(current.size());
    std::vector<platform::LightmapData> added;
    const bool dirPerLightmap = m_LightmapsDir.size() == m_Lightmaps.size();
    const bool maskPerLightmap = m_ShadowMasks.size() == m_Lightmaps.size();
    for (size_t i = 0; i < m_Lightmaps.size(); ++i) {
        bool found = false;
        for (size_t j = 0; j < current.size(); ++j) {
            if (m_Lightmaps[i] == current[j].lightmapColor) {
                found = true;
                offsets[i] = static_cast<int>(j);
            }
        }
        if (found) continue;
        offsets[i] = total++;
        added.push_back({m_Lightmaps[i], dirPerLightmap ? m_LightmapsDir[i] : nullptr,
                         maskPerLightmap ? m_ShadowMasks[i] : nullptr});
    }
    std::vector<platform::LightmapData> merged = current;
    merged.insert(merged.end(), added.begin(), added.end());

    bool directional = true;
    for (const auto& dir : m_LightmapsDir) {
        if (!dir) directional = false;
    }
    settings.lightmapsMode = directional && dirPerLightmap ? platform::LightmapsMode::CombinedDirectional
                                                           : platform::LightmapsMode::NonDirectional;
    ApplyRendererInfo(m_RendererInfo, offsets, m_LightInfo);
    settings.lightmaps = std::move(merged);
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                           const std::vector<int>& lightmapOffsetIndex,
                                           const std::vector<LightInfo>& lightsInfo) {
    for (const RendererInfo& info : infos) {
        platform::Renderer* renderer = info.renderer.Get();
        if (!renderer) continue;
        if (info.lightmapIndex < 0 || info.lightmapIndex >= static_cast<int>(lightmapOffsetIndex.size())) {
            platform::Log::Error(kIndexOutOfRangeError + std::to_string(info.lightmapIndex), renderer);
            continue;
        }
        renderer->lightmapIndex = lightmapOffsetIndex[static_cast<size_t>(info.lightmapIndex)];
        renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        for (const auto& material : renderer->materials) {
            if (!material || !material->shader) continue;
            if (platform::Shader* shader = platform::Shader::Find(material->shader->Name()))
                material->shader = shader;
        }
    }
    for (const LightInfo& info : lightsInfo) {
        if (platform::Light* light = info.light.Get()) {
            light->bakingOutput = {.probeOcclusionLightIndex = 0,
                                   .occlusionMaskChannel = 0,
                                   .lightmapBakeType = info.lightmapBaketype,
                                   .mixedLightingMode = info.mixedLightingMode,
                                   .isBaked = true};
        }
    }
}

}  // namespace tavik
