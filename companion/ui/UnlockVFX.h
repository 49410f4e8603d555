#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace tavik::UI {

// One shader property run from a start value towards an end value.
struct UIShaderAnimation {
    // The shader property's name.
    std::string Keyword;
    float Value = 0.0f;
    float EndValue = 0.0f;
    // Written when the run ends.
    float ResetValue = 0.0f;
    float Time = 0.0f;
};

struct UnlockVFXAuthored {
    std::vector<UIShaderAnimation> Animations;
    // Seconds of real time before the first property runs.
    float Delay = 2.0f;
};

// Runs shader properties of its image's own material one after another, as an unlock effect.
class UnlockVFX final : public platform::Cloneable<UnlockVFX>, public UnlockVFXAuthored {
  public:
    UnlockVFX() = default;
    UnlockVFX(const UnlockVFX& o) : Cloneable(o), UnlockVFXAuthored(o) {}

    // Restarts the effect from its first property; the image gets its own material copy once.
    void Play();
    void OnDisable() override;

    platform::Material* OwnMaterial() const { return material.Get(); }

  private:
    platform::Routine ShaderRoutine();

    platform::Ref<platform::Material> material;
    platform::RoutineHandle routine;
};

}  // namespace tavik::UI
