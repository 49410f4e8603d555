/*
 * Carries out small reactions to game-mode phases, state entry and raised events: switching scene
 * objects on or off, writing variables, scanning navigation graphs and blinking an image. The
 * phase handlers pass the call to their base class first and then do their own work. Event
 * listeners are added and removed in paired callbacks, and the blink begun in the ending phase is
 * killed in the end phase.
 */
#include "game/shell/gamemode/GamePhaseEnablers.h"

#include "game/common/Yielders.h"
#include "platform/pathfinding/PathfindingGraphs.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
// An unset reference is skipped, so the callers can pass authored slots that were left empty.
void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const ObjectRefs& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}
}  // namespace

void EnableOnGameStart::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Any non-zero value takes the routine. With Delay at 2 the single object waits, while the
    // list below is still shown during this call.
    if (Delay != 0.0f) {
        StartRoutine(EnableLater());
    } else {
        SetActive(enableObject, true);
    }
    SetActive(EnableObjects, true);
}

platform::Routine EnableOnGameStart::EnableLater() {
    co_await Yielders::Get(Delay);
    // The reference is tested after the wait, so an object destroyed in the meantime is skipped.
    SetActive(enableObject, true);
}

void EnableOnGameEnd::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    SetActive(enableObject, true);
}

void EnableOnGameContinue::OnGameModeContinue() {
    VizizozGameModeBehaviour::OnGameModeContinue();
    SetActive(EnableObjects, true);
}

void DisableOnGameStart::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    GetSceneObject()->SetActive(false);
}

void DisableOnGameEnd::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    GetSceneObject()->SetActive(false);
}

void DisableOnGameStop::OnGameModeStopped(bool wasStopped) {
    VizizozGameModeBehaviour::OnGameModeStopped(wasStopped);
    GetSceneObject()->SetActive(false);
}

void EnableOnEventRaised::OnEnable() {
    if (_event) _event->Register<&EnableOnEventRaised::OnEventRaised>(*this);
}

void EnableOnEventRaised::OnDisable() {
    // Names the same method and object as the registration in OnEnable, so the two calls pair up.
    if (_event) _event->Unregister<&EnableOnEventRaised::OnEventRaised>(*this);
}

void EnableOnEventRaised::OnEventRaised() { SetActive(_gameObject, true); }

void detail::ObjectsOnEventRaised::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (_event) _event->Register<&ObjectsOnEventRaised::OnEventRaised>(*this);
}

void detail::ObjectsOnEventRaised::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (_event) _event->Unregister<&ObjectsOnEventRaised::OnEventRaised>(*this);
}

// Sets a fixed state rather than toggling, so a second raise leaves the objects as the first one
// did.
void detail::ObjectsOnEventRaised::OnEventRaised() { SetActive(_disableObjects, _active); }

void detail::ObjectOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    SetActive(_object, _active);
}

void SetCVKBoolOnGameStart::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Resolves the field before the write; the returned value is not needed.
    _bool.Get(nullptr);
    _bool.SetValue(_set);
}

void SetCVKGameObjectOnStart::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _gameobject.Get(nullptr);
    _gameobject.SetValue(GetSceneObject());
}

void SetGameObjectCVKOnStart::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _object.Get(nullptr);
    _object.SetValue(SetGameObjectCVKOnStartAuthored::Object);
}

void ScanPathfindingOnGreet::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    // The graphs must sit on this same object; without them nothing is scanned.
    if (auto* graphs = GetComponent<platform::PathfindingGraphs>()) graphs->Scan();
}

void ImageEndingBlinkAnimation::OnGameModeEnding(bool wasEnding) {
    VizizozGameModeBehaviour::OnGameModeEnding(wasEnding);
    if (!_image) return;
    // A loop count of -1 repeats without end, so the tween has to be kept for OnGameModeEnd to
    // kill.
    _tweener =
        platform::Tweens::ColorTo(*_image, _toColor, _blinkDuration).SetLoops(-1, platform::LoopType::Yoyo);
}

void ImageEndingBlinkAnimation::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    _tweener.Kill();
}

}  // namespace qv
