/*
 * Play gives the image a private material, then a routine waits and animates that material's
 * properties frame by frame, with the routine handle letting a later Play or a disable end the
 * run.
 */
#include "companion/ui/UnlockVFX.h"

#include "companion/extensions/BehaviourExtensions.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

void UnlockVFX::Play() {
    if (!material) {
        // Writing to the image's first material would change it for everything else that draws
        // with it.
        platform::Image& image = *GetComponent<platform::Image>();
        // An image without a material of its own draws with a plain one.
        platform::Material* copy = image.material ? platform::Instantiate(image.material.Get())
                                                  : platform::DataAsset::Create<platform::Material>();
        material = copy;
        image.material = copy;
    }
    BehaviourExtensions::StartCleanCoroutine(
        *this, [this] { return ShaderRoutine(); }, routine);
}

void UnlockVFX::OnDisable() { BehaviourExtensions::StopIfNotNull(*this, routine); }

platform::Routine UnlockVFX::ShaderRoutine() {
    co_await platform::RealSeconds(Delay);
    for (size_t i = 0; i < Animations.size(); ++i) {
        const UIShaderAnimation animation = Animations[i];
        float value = animation.Value;
        float remaining = animation.Time;
        // From 0 to 1 in 0.5 s, a frame of 0.1 s adds 0.2. A Time of 0 skips the loop, and with it
        // the division, and goes straight to the reset value.
        while (remaining > 0.0f) {
            const float dt = platform::Time::DeltaTime();
            value += (animation.EndValue - animation.Value) * dt / animation.Time;
            material->SetFloat(animation.Keyword, value);
            remaining -= dt;
            co_await platform::NextFrame();
        }
        material->SetFloat(animation.Keyword, animation.ResetValue);
    }
}

}  // namespace tavik::UI
