#pragma once

#include <typeinfo>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// One effect of a post-processing profile; the headless device keeps its settings only.
class VolumeEffect : public DataAsset {
  public:
    bool active = true;

  protected:
    VolumeEffect() = default;
    VolumeEffect(const VolumeEffect&) = default;
};

// Darkens the edges of the picture.
class Vignette final : public Cloneable<Vignette, VolumeEffect> {
  public:
    float intensity = 0.0f;
    float smoothness = 0.2f;
    Color color = Color::black;
    Vector2 center{0.5f, 0.5f};
};

// The effects a volume applies, at most one of each type.
class VolumeProfile final : public Cloneable<VolumeProfile, DataAsset> {
  public:
    // The profile's effect of this type, or nullptr.
    template <class T>
    T* TryGet() const {
        for (const Ref<VolumeEffect>& effect : effects)
            if (T* found = dynamic_cast<T*>(effect.Get())) return found;
        return nullptr;
    }
    // The effect of this type, created in the asset store when the profile has none.
    template <class T>
    T* Add() {
        if (T* found = TryGet<T>()) return found;
        T* effect = DataAsset::Create<T>(ShortTypeName(typeid(T)));
        effects.push_back(effect);
        return effect;
    }

    std::vector<Ref<VolumeEffect>> effects;
};

// A post-processing volume: its profile's effects apply to the cameras inside it, or everywhere
// when global.
class PostProcessVolume final : public Cloneable<PostProcessVolume> {
  public:
    Ref<VolumeProfile> profile;
    bool isGlobal = true;
    float weight = 1.0f;
};

}  // namespace platform
