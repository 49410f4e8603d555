/*
 * Connects listeners to their ending conditions and carries out the reaction once enough
 * completions have arrived. Start registers the listener with its conditions, OnCompleted counts
 * their reports, and OnTotalCompleted performs the subclass's effect. The colour listener also
 * prepares material copies at start, which its routine later fades frame by frame.
 */
#include "companion/conditions/ECListeners.h"

#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace tavik {

void ECListener::Start() {
    for (const auto& condition : EndingCondition) {
        // Conditions before the empty slot have already been given this listener when the error is
        // thrown.
        if (!condition) throw platform::NullReferenceError("An ending-condition listener has an empty slot");
        condition->AssignListener(*this);
    }
}

void ECListener::OnCompleted(bool completed) {
    const std::string line = "Condition completed : " + GetSceneObject()->Name();
    platform::Log::Message(line);
    // A report of false is logged but does not count towards the total.
    if (!completed) return;
    ++totalCompleted;
    if (totalCompleted >= static_cast<int>(EndingCondition.size())) {
        platform::Log::Message(line);
        OnTotalCompleted();
    }
}

void ECListener_Animator::OnTotalCompleted() {
    if (!Animator) throw platform::NullReferenceError("ECListener_Animator has no animator");
    Animator->SetTrigger(TriggerName);
}

void ECListener_ChangeMatColor::Start() {
    ECListener::Start();
    // One instance per shared material, in the order the materials first appear.
    std::vector<std::pair<platform::Material*, platform::Material*>> copies;
    for (const auto& renderer : Renderers) {
        if (!renderer || renderer->materials.empty()) continue;
        platform::Material* shared = renderer->materials[0].Get();
        if (!shared) continue;
        // Renderers that share a material also share its copy: three renderers on two materials
        // produce two copies.
        platform::Material* copy = nullptr;
        for (const auto& [original, instance] : copies) {
            if (original == shared) copy = instance;
        }
        if (!copy) {
            std::unique_ptr<platform::DataAsset> cloned = shared->Clone();
            cloned->SetName(shared->Name() + "_Instance");
            // The asset store takes ownership here, so the name is set before the move and only a
            // plain pointer is kept.
            copy =
                static_cast<platform::Material*>(platform::AssetStore::Instance().Adopt(std::move(cloned)));
            copies.emplace_back(shared, copy);
            materials.emplace_back(copy);
        }
        // Only the first material slot is replaced; further slots keep the shared material.
        renderer->materials[0] = copy;
    }
}

void ECListener_ChangeMatColor::OnTotalCompleted() { StartRoutine(ChangeColor()); }

platform::Routine ECListener_ChangeMatColor::ChangeColor() {
    float timer = LerpTime;
    const platform::Color target = TargetColor;
    std::vector<platform::Color> baseColors;
    // A missing material still gets an entry, which keeps baseColors at the same indices as
    // materials.
    for (const auto& material : materials)
        baseColors.push_back(material ? material->GetColor(NameParameter) : target);
    while (timer > 0.0f) {
        const float step = platform::Time::DeltaTime();
        timer -= step;
        for (size_t i = 0; i < materials.size(); ++i) {
            // With a LerpSpeed of 10 and a 0.02 second frame, the colour covers 0.2 of the
            // remaining distance, so the fade slows as it nears the target.
            baseColors[i] = platform::Color::Lerp(baseColors[i], target, step * LerpSpeed);
            if (platform::Material* material = materials[i].Get())
                material->SetColor(NameParameter, baseColors[i]);
        }
        co_await platform::NextFrame();
    }
}

}  // namespace tavik
