#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace tavik {

enum class AmbientLightType { Color = 0, Gradient = 1 };

struct SetLightingAssetAuthored {
    platform::Color SkyColor;
    platform::Color EquatorColor;
    platform::Color GroundColor;
    AmbientLightType Mode = AmbientLightType::Color;
    std::string SkyboxMaterialPath;
    std::string LightAssetPath = "Assets/_Project/Scenes/Lighting Settings.lighting";
    bool UseDirectReference = false;
};

// Ambient lighting as data: editor tooling applies it to a scene; the game only carries it.
class SetLightingAsset final : public platform::Cloneable<SetLightingAsset, platform::DataAsset>,
                               public SetLightingAssetAuthored {
  public:
    // For the asset's editor: the gradient colours are hidden in the single-colour mode.
    bool ShouldHideColor() const { return Mode == AmbientLightType::Color; }
};

}  // namespace tavik
