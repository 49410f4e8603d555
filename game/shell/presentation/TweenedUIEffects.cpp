/*
 * Drives small visual effects: a stencil cutout, fades, scale and move tweens, a spin and a
 * loading bar. The tween effects start from Start or OnEnable and then leave the motion to the
 * tween library. DoScaleExpandIntro also keeps its sequence, so that OnDisable can stop it. The
 * loading bar uses no tween: it joins the static per-frame update once injected and must leave it
 * again on destruction.
 */
#include "game/shell/presentation/TweenedUIEffects.h"

#include <cmath>
#include <string>

#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Random.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

// --- CutoutUI

platform::Material* CutoutUI::MaterialForRendering() {
    // Building once matters because Awake puts the result into the image: a second build would
    // take the cutout itself for the normal material.
    if (!_cutout) {
        auto* image = GetComponent<platform::Image>();
        platform::Material* normal = image ? image->material.Get() : nullptr;
        // Works on a copy, since setting the stencil on the original would change everything else
        // that shares it.
        _cutout = normal ? platform::Instantiate(normal)
                         : platform::DataAsset::Create<platform::Material>("Cutout");
        _cutout->SetInt(kStencilProperty, kNotEqual);
    }
    return _cutout.Get();
}

void CutoutUI::Awake() {
    if (auto* image = GetComponent<platform::Image>()) image->material = MaterialForRendering();
}

// --- AlphaFade

void AlphaFade::Start() {
    if (!FadeObject) return;
    // The image flag wins when both flags are set.
    if (isImage) {
        if (auto* image = FadeObject->GetComponent<platform::Image>())
            platform::Tweens::Fade(*image, 0.0f, 1.0f);
    } else if (isTMPro) {
        if (auto* text = FadeObject->GetComponent<platform::Text>()) myColor = text->color;
    }
}

// --- DoScaleExpandIntro

void DoScaleExpandIntro::OnEnable() {
    varnel::VDebug::Log(GetSceneObject()->Name() + " Enabled");
    platform::Transform& transform = *GetTransform();
    // Must be read before the collapse below, as it is the scale to grow back to. From (2, 3, 1),
    // x alone gives (0, 3, 1), and x with y gives (0, 0, 1).
    initScale = transform.LocalScale();
    if (x)
        transform.SetLocalScale(y ? platform::Vector3(0, 0, initScale.z)
                                  : platform::Vector3(0, initScale.y, initScale.z));
    StartRoutine(Intro());
}

platform::Routine DoScaleExpandIntro::Intro() {
    co_await platform::NextFrame();
    co_await platform::Seconds(WithDelay);
    if (!x) co_return;
    platform::Transform& transform = *GetTransform();
    platform::Tween grow;
    if (y) {
        platform::Log::Message("scale up");
        grow = platform::Tweens::Scale(transform, initScale, CompleteDuration);
    } else {
        grow = platform::Tweens::ScaleX(transform, initScale.x, CompleteDuration);
    }
    grow.SetEase(_easeType);
    sequence = platform::Tweens::Sequence();
    sequence.Append(grow).SetUpdate(true);
}

void DoScaleExpandIntro::OnDisable() {
    // Restores the full scale even in mid-growth. Otherwise an object of scale 2 disabled at 1
    // would save 1 as its own scale at the next enable.
    GetTransform()->SetLocalScale(initScale);
    sequence.Kill();
}

// --- DoMoveTargetOnEnable

void DoMoveTargetOnEnable::OnEnable() {
    if (!_target) return;
    // The destination is worked out once, at enable, so a target that moves afterwards is not
    // followed.
    platform::Tweens::Move(*GetTransform(), _target->Position() + _offset, _duration)
        .SetEase(_ease)
        .SetUpdate(true)
        .OnComplete(platform::Delegate<void()>::Bind<&DoMoveTargetOnEnable::Arrived>(*this));
}

void DoMoveTargetOnEnable::Arrived() {
    // The empty check has to precede the pick, as an empty list has no valid index. With three
    // clips the pick must be 0, 1 or 2.
    if (!_playSoundOnComplete || _audio.empty()) return;
    const auto pick = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_audio.size())));
    if (SoundManager* sounds = SoundManager::i()) sounds->PlaySFX(_audio[pick].Get(), 0.5f);
}

// --- Motions

void DoMoveUpDown::Start() {
    platform::Transform& transform = *GetTransform();
    // CompleteDuration covers one direction, because Yoyo plays every other loop backwards: at 2
    // seconds, there and back takes 4.
    platform::Tweens::MoveY(transform, transform.LocalPosition().y + DistanceAmount, CompleteDuration)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void DoConstantRotate::Start() {
    platform::Vector3 turn;
    switch (_axis) {
        case Axis::x:
            turn = {180, 0, 0};
            break;
        case Axis::y:
            turn = {0, 180, 0};
            break;
        case Axis::z:
            turn = {0, 0, 180};
            break;
    }
    // Each loop adds its half turn to where the last one ended, and linear easing hides the seam.
    // At 2 seconds a full turn takes 4.
    platform::Tweens::LocalRotateBy(*GetTransform(), turn, CompleteDuration)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental);
}

void Scale2d::OnEnable() {
    platform::Transform& transform = *GetTransform();
    // The endless tween of an earlier enable would compete with the new one. The reset to one then
    // keeps the new tween from starting at a mid-breath scale.
    platform::Tweens::Kill(transform);
    transform.SetLocalScale(platform::Vector3::one);
    platform::Tweens::Scale(transform, 1.5f, platform::Random::Range(0.5f, 0.8f))
        .SetLoops(-1, platform::LoopType::Yoyo);
}

// --- QVFirstLoadingBarEffect

void QVFirstLoadingBarEffect::Awake() {
    VizizozApplicationBehaviour::Awake();
    if (_slider) _slider->SetValue(0.0f);
    if (_text) _text->SetText("% 0");
}

void QVFirstLoadingBarEffect::OnApplicationInjected(bool wasInjected) {
    VizizozApplicationBehaviour::OnApplicationInjected(wasInjected);
    _loadPercentage.Get(nullptr);
    // Keeps a single registration even if injection runs again.
    if (_registeredToUpdate) return;
    varnel::StaticUpdater::onUpdate.Add<&QVFirstLoadingBarEffect::OnFrame>(*this);
    _registeredToUpdate = true;
}

void QVFirstLoadingBarEffect::OnFrame() {
    const float fraction = _loadPercentage.Value();
    if (_slider) _slider->SetValue(fraction);
    // Rounds to the nearest whole percent: 0.426 becomes 42.6 and shows as 43.
    if (_text) _text->SetText(std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "% ");
}

void QVFirstLoadingBarEffect::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    // The static updater outlives this object, so a registration left behind would call into a
    // destroyed bar.
    if (_registeredToUpdate) varnel::StaticUpdater::onUpdate.Remove<&QVFirstLoadingBarEffect::OnFrame>(*this);
    _registeredToUpdate = false;
}

void QVFirstLoadingBarEffect::RemapRefs(const platform::RefMap& map) {
    // The copied refs still name the source's text and slider. Without remapping, a clone would
    // drive the source's bar.
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_text);
    map.RemapInPlace(_slider);
}

}  // namespace qv
