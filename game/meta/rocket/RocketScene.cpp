/*
 * Runs the moving parts of the rocket scene: the model's pieces, the launch button and its
 * material, two camera shakes, the flight to the target and the hiding of scene objects and
 * buttons. The launch button refreshes the pieces before it sets off the animators; the other
 * components work on their own, from Update, from events or from calls made to them. Callbacks
 * added when a component starts are removed with the same method when it ends, so the two sides
 * have to be changed together.
 */
#include "game/meta/rocket/RocketScene.h"

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/WinView.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"
#include "platform/rendering/MaterialPropertyBlock.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
// Scales how much of the remaining turn one frame covers. At a frame time of 0.02 s the factor is
// 4 * 0.02 = 0.08, and as each step starts from the current rotation, the turn is fast at first
// and slows near the target.
constexpr float kTurnRate = 4.0f;
}  // namespace

void RocketPiecesParent::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    UpdatePieces();
}

void RocketPiecesParent::UpdatePieces() {
    // An entry without a prefab is skipped before its item count is looked up.
    for (const Piece& piece : AllPieces)
        if (piece._prefab && varnel::DefaultPlayerInventory::GetItemCount(piece._itemKey.Get()) >= 1)
            piece._prefab->SetActive(true);
}

// The result is dropped; the call readies the field, because LaunchRocket reads Value() without a
// Get of its own.
void RocketLaunchButton::OnEnable() { _completedAllpieces.Get(nullptr); }

void RocketLaunchButton::LaunchRocket() {
    if (!_completedAllpieces.Value()) return;
    // Refreshed before the launch trigger is set, so a piece gained since the scene was prepared
    // is visible when the rocket starts.
    if (RocketPiecesParent) RocketPiecesParent->UpdatePieces();
    if (RocketAnimator) RocketAnimator->SetTrigger("LaunchRocket");
    if (RocketLaunchButtonAnimator) RocketLaunchButtonAnimator->SetTrigger("ButtonPressed");
}

void RocketLaunchButtonMatCtrl::Awake() {
    _allPiecesCompleted.Get(nullptr);
    _renderer = GetComponent<platform::MeshRenderer>();
}

void RocketLaunchButtonMatCtrl::Update() {
    if (!_allPiecesCompleted.Value()) return;
    const float step = platform::Time::DeltaTime() * FlickSpeed;
    // The direction flips at the bounds and is kept in between. The test comes before the step, so
    // the value can pass a bound: at 0.02 s and speed 25 the step is 0.5, which takes it from 0 to
    // -0.5, back to 0, on to 0.5 and then down again.
    if (LerpedExtraAmount <= -0.5f) {
        _increase = true;
    } else if (LerpedExtraAmount >= 0.4f) {
        _increase = false;
    }
    LerpedExtraAmount += _increase ? step : -step;
    if (!_renderer) return;
    platform::MaterialPropertyBlock block;
    // Read first, so that values already in the block are written back together with the new
    // amount.
    _renderer->GetPropertyBlock(block);
    block.SetFloat("_ExtraAmount", LerpedExtraAmount);
    _renderer->SetPropertyBlock(block);
}

platform::Quaternion RocketCameraShake::LaunchRotation() {
    return platform::Quaternion::Euler(-21.0f, 0.0f, 0.0f);
}

void RocketCameraShake::StartShake() { start = true; }

void RocketCameraShake::RotateCamera() { StartRoutine(Turning()); }

void RocketCameraShake::Update() {
    if (!start) return;
    // Cleared before the routine starts, so one request gives one shake. Left set, it would start
    // another routine on every frame.
    start = false;
    StartRoutine(Shaking());
}

platform::Routine RocketCameraShake::Shaking() {
    if (!_camera) co_return;
    // Read once as the resting place. Every offset is added to this point and not to the last
    // shaken position, so the camera does not drift and can be put back at the end.
    const platform::Vector3 origin = _camera->Position();
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, so the division below never has a zero divisor.
    while (elapsed < duration) {
        elapsed += platform::Time::DeltaTime();
        // The camera may go away between frames, so it is tested again on each pass before use.
        if (!_camera) co_return;
        _camera->SetPosition(origin +
                             platform::Random::InsideUnitSphere() * curve.Evaluate(elapsed / duration));
        co_await platform::NextFrame();
    }
    if (_camera) _camera->SetPosition(origin);
}

// Ends once the camera looks along the launch view (and with the object, as every routine).
platform::Routine RocketCameraShake::Turning() {
    const platform::Quaternion target = LaunchRotation();
    while (_camera && _camera->Rotation() != target) {
        _camera->SetRotation(
            platform::Quaternion::Lerp(_camera->Rotation(), target, kTurnRate * platform::Time::DeltaTime()));
        co_await platform::NextFrame();
    }
}

void RocketCameraShake1::SetGain(float gain) {
    if (!_virtualCamera) return;
    if (platform::CameraNoise* noise = _virtualCamera->Noise()) noise->amplitudeGain = gain;
}

void RocketCameraShake1::ShakeCamera() {
    // Full gain applies at once and Update then fades it. A call during a running shake starts the
    // timer over.
    SetGain(intensity);
    shakeTimerTotal = ShakeTime;
    shakeTimer = ShakeTime;
    startingIntensity = intensity;
}

void RocketCameraShake1::Update() {
    if (shakeTimer <= 0.0f) return;
    shakeTimer -= platform::Time::DeltaTime();
    // The share of the shake that has passed. With a total of 2 s and 0.5 s left it is 1 - 0.5 / 2
    // = 0.75, which leaves a quarter of the starting gain.
    const float progress = shakeTimerTotal > 0.0f ? 1.0f - shakeTimer / shakeTimerTotal : 1.0f;
    SetGain(platform::Mathf::Lerp(startingIntensity, 0.0f, progress));
}

void DoMoveToTarget::MoveRocket() {
    if (!_target) return;
    platform::Tweens::Move(*GetTransform(), _target->Position(), static_cast<float>(_duration))
        .SetEase(_ease)
        .SetUpdate(true);
}

void RocketShopSceneAction::Awake() {
    // The names cross over here: showing the win view hides this scene, and hiding the win view
    // shows it.
    WinView::OnShow().Add<&RocketShopSceneAction::Hide>(*this);
    WinView::OnHide().Add<&RocketShopSceneAction::Show>(*this);
}

// The win view's events are static and can outlive this object, so handlers left on them would be
// called on a destroyed component.
void RocketShopSceneAction::OnDestroy() {
    WinView::OnShow().Remove<&RocketShopSceneAction::Hide>(*this);
    WinView::OnHide().Remove<&RocketShopSceneAction::Show>(*this);
}

// Scaling to zero leaves the object active, so its components keep running while it cannot be
// seen. Show sets the scale to exactly one, whatever it was before.
void RocketShopSceneAction::Hide() { GetTransform()->SetLocalScale(platform::Vector3::zero); }
void RocketShopSceneAction::Show() { GetTransform()->SetLocalScale(platform::Vector3::one); }

void QVTogglePlayButtonOnRocketShopEvent::OnBBMainEnter() {
    if (_openedEvent) _openedEvent->Register<&QVTogglePlayButtonOnRocketShopEvent::OnOpened>(*this);
    if (_closedEvent) _closedEvent->Register<&QVTogglePlayButtonOnRocketShopEvent::OnClosed>(*this);
}

// Mirrors OnBBMainEnter pair by pair. A registration left behind would let the signals change the
// button after the state has ended.
void QVTogglePlayButtonOnRocketShopEvent::OnBBMainExit() {
    if (_openedEvent) _openedEvent->Unregister<&QVTogglePlayButtonOnRocketShopEvent::OnOpened>(*this);
    if (_closedEvent) _closedEvent->Unregister<&QVTogglePlayButtonOnRocketShopEvent::OnClosed>(*this);
}

void QVTogglePlayButtonOnRocketShopEvent::OnOpened() {
    if (_playButtonGO) _playButtonGO->SetActive(false);
}

void QVTogglePlayButtonOnRocketShopEvent::OnClosed() {
    if (_playButtonGO) _playButtonGO->SetActive(false);
}

void DisableSettingsButtonOnCave::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    CaveSceneOpened.Get(nullptr);
    CaveSceneOpened.AddOnVariableValueChanged(
        decltype(CaveSceneOpened)::ValueCallback::Bind<&DisableSettingsButtonOnCave::OnOpenedChanged>(*this));
    // Lets OnValidDestroy skip the removal for an object that is destroyed before it was ever
    // initialised.
    _isEventRegistered = true;
}

void DisableSettingsButtonOnCave::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    if (!_isEventRegistered) return;
    CaveSceneOpened.RemoveOnVariableValueChanged(
        decltype(CaveSceneOpened)::ValueCallback::Bind<&DisableSettingsButtonOnCave::OnOpenedChanged>(*this));
}

void DisableSettingsButtonOnCave::OnOpenedChanged(const bool& opened) {
    if (opened && SettingsButton) SettingsButton->SetActive(false);
}

}  // namespace qv
