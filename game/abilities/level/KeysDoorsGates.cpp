/*
 * Runs the keys, locked gates and doors of a level. A collected key is stored in the collected
 * data and shown as an icon; a gate compares that data with its required keys each frame while
 * someone is near, and raises its key-used signal when it opens. An icon goes when the key
 * handling's own signal is raised, so both components need the same signal assigned. Doors turn
 * signals or direct calls into animator triggers. Whatever is registered on entering or starting
 * is taken off again on leaving.
 */
#include "game/abilities/level/KeysDoorsGates.h"

#include <algorithm>

#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/CollectedDataSet.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/Screen.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {

using KeyAction = platform::Delegate<void(platform::SceneObject*)>;

// A missing main or data set gives null, which callers treat as nothing collected.
CollectedDataSet* CollectedOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<CollectedDataSet>() : nullptr;
}

void Trigger(const platform::Ref<platform::Animator>& animator, const char* trigger) {
    if (platform::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

// An unset signal is skipped, so a component may leave some of its events unassigned. Taking a
// listener off works only with the same method bound to the same object as when it was added.
void Listen(const platform::Ref<varnel::EventSignalContainer>& signal, const varnel::EventAction& action,
            bool on) {
    varnel::EventSignalContainer* event = signal.Get();
    if (!event) return;
    if (on)
        event->Register(action);
    else
        event->Unregister(action);
}

}  // namespace

void QVLevelFlowKeyCollectHandling::OnBBMainEnter() {
    if (CollectedDataSet* collected = CollectedOf(Main()))
        if (varnel::GameObjectEventSignalContainer* event = collected->KeyCollectedEvent.Get())
            event->Register(KeyAction::Bind<&QVLevelFlowKeyCollectHandling::OnKeyCollected>(*this));
    Listen(_keyUsedEvent, varnel::EventAction::Bind<&QVLevelFlowKeyCollectHandling::OnKeyUsed>(*this), true);
}

void QVLevelFlowKeyCollectHandling::OnBBMainExit() {
    if (CollectedDataSet* collected = CollectedOf(Main()))
        if (varnel::GameObjectEventSignalContainer* event = collected->KeyCollectedEvent.Get())
            event->Unregister(KeyAction::Bind<&QVLevelFlowKeyCollectHandling::OnKeyCollected>(*this));
    Listen(_keyUsedEvent, varnel::EventAction::Bind<&QVLevelFlowKeyCollectHandling::OnKeyUsed>(*this), false);
}

// Gates search this list for their keys. The icon is made even when there is no data set to record
// the key in.
void QVLevelFlowKeyCollectHandling::OnKeyCollected(platform::SceneObject* key) {
    if (CollectedDataSet* collected = CollectedOf(Main())) collected->CollectedGateKeys().emplace_back(key);
    CreateUiKey();
}

void QVLevelFlowKeyCollectHandling::CreateUiKey() {
    const platform::Template* prefab = _keyUiPrefab.Get();
    if (!prefab) return;
    const platform::Vector3 centre{static_cast<float>(platform::Screen::Width() / 2),
                                   static_cast<float>(platform::Screen::Height() / 2), 0.0f};
    platform::SceneObject* icon = platform::Instantiate(prefab, centre, platform::Quaternion::identity);
    // Passing true keeps the world position, so the icon stays at the screen's centre under its
    // new parent until the tween moves it.
    if (platform::SceneObject* parent = _keyUiParent.Get())
        icon->GetTransform().SetParent(&parent->GetTransform(), true);
    platform::Transform& transform = icon->GetTransform();
    // Read once, when the icon is made, so a target that moves later isn't followed. Without a
    // target the icon flies to its own position, that is, it stays.
    const platform::Vector3 destination =
        _keyMoveTarget ? _keyMoveTarget->GetTransform()->Position() : transform.Position();
    // Both run at once: it grows, then flies; it shrinks back while flying.
    platform::Tweens::Sequence()
        .Append(platform::Tweens::Scale(transform, 3.0f, 0.7f))
        .Append(platform::Tweens::Move(transform, destination, 1.0f));
    // The interval equals the 0.7 s of growth in the first sequence. The icon shrinks from 0.7 to
    // 1.4 s and flies from 0.7 to 1.7 s; with a shorter interval two tweens would set the scale at
    // once.
    platform::Tweens::Sequence().AppendInterval(0.7f).Append(platform::Tweens::Scale(transform, 1.0f, 0.7f));
}

void QVLevelFlowKeyCollectHandling::OnKeyUsed() {
    platform::SceneObject* parent = _keyUiParent.Get();
    if (!parent || parent->GetTransform().ChildCount() == 0) {
        platform::Log::Warning(kNoIconLeft, this);
        return;
    }
    // Taken out of the row at once, so that gates opening in the same frame take one icon each.
    platform::Transform* oldest = parent->GetTransform().GetChild(0);
    oldest->SetParent(nullptr, true);
    // The object lives on until the end of the frame, so without the detaching above a second call
    // in this frame would get the same child again.
    platform::Destroy(oldest->GetSceneObject());
}

void LockedGateCollisionAndRequirementCheck::OnBBMainEnter() {
    if (AgentProximityHostileDetectionData* proximity =
            Main()->TryGetDataSet<AgentProximityHostileDetectionData>())
        if (varnel::TriggerDetector* detector = proximity->TriggerDetector())
            detector->GetSceneObject()->SetActive(true);
    varnel::StaticUpdater::onUpdate.Add<&LockedGateCollisionAndRequirementCheck::OnUpdate>(*this);
}

void LockedGateCollisionAndRequirementCheck::OnBBMainExit() {
    varnel::StaticUpdater::onUpdate.Remove<&LockedGateCollisionAndRequirementCheck::OnUpdate>(*this);
}

// Does nothing until someone is detected near the gate, then decides between opening it and
// showing the missing-key panel.
void LockedGateCollisionAndRequirementCheck::OnUpdate() {
    varnel::IMainBehaviour* main = Main();
    auto* proximity = main ? main->TryGetDataSet<AgentProximityHostileDetectionData>() : nullptr;
    auto* gate = main ? main->TryGetDataSet<LockedGateDataSet>() : nullptr;
    if (!proximity || !gate || proximity->DetectedMainList().empty()) return;
    CollectedDataSet* collected = CollectedOf(QVMainGroups::LevelFlow());
    const std::vector<platform::Ref<platform::SceneObject>> none;
    const auto& keys = collected ? collected->CollectedGateKeys() : none;
    // With A and B required and only A collected this is false; once B is added it turns true on
    // the next check. A gate that requires no keys counts as complete, because all_of is true for
    // an empty range.
    const bool allKeys = std::all_of(gate->RequiredKeysToOpen().begin(), gate->RequiredKeysToOpen().end(),
                                     [&](const platform::Ref<platform::SceneObject>& required) {
                                         return std::find(keys.begin(), keys.end(), required) != keys.end();
                                     });
    if (allKeys) {
        if (_doorOpened) return;
        // The check runs each frame while someone is near, so without this flag the trigger and
        // the signal would repeat, and each signal would cost another icon.
        _doorOpened = true;
        if (platform::Animator* animator = gate->Animator()) animator->SetTrigger("Open");
        if (varnel::EventSignalContainer* used = _keyUsedEvent.Get()) used->Raise();
    } else if (!_doorOpened && !_popUpAppeared) {
        // The panel is brought up once for this gate, however often someone comes back without the
        // keys.
        _popUpAppeared = true;
        if (platform::SceneObject* panel = _needKeyPanel.Get()) panel->SetActive(true);
    }
}

void LevelDoor::Awake() {
    VizizozGameModeBehaviour::Awake();
    _animator = GetSceneObject()->GetComponent<platform::Animator>();
}

void LevelDoor::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    Listen(_openEvent, varnel::EventAction::Bind<&LevelDoor::OpenDoor>(*this), true);
    Listen(_closeEvent, varnel::EventAction::Bind<&LevelDoor::CloseDoor>(*this), true);
    Listen(_allEnemiesKilledEvent, varnel::EventAction::Bind<&LevelDoor::OnAllEnemiesKilled>(*this), true);
    _isRegistered = true;
}

void LevelDoor::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    Unregister();
}

// The end of the game mode and the destruction of the door both lead to Unregister; the flag makes
// whichever comes second do nothing.
void LevelDoor::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    Unregister();
}

void LevelDoor::Unregister() {
    if (!_isRegistered) return;
    Listen(_openEvent, varnel::EventAction::Bind<&LevelDoor::OpenDoor>(*this), false);
    Listen(_closeEvent, varnel::EventAction::Bind<&LevelDoor::CloseDoor>(*this), false);
    Listen(_allEnemiesKilledEvent, varnel::EventAction::Bind<&LevelDoor::OnAllEnemiesKilled>(*this), false);
    _isRegistered = false;
}

void LevelDoor::OpenDoor() { Trigger(_animator, "OpenDoor"); }
void LevelDoor::CloseDoor() { Trigger(_animator, "CloseDoor"); }

void LevelDoor::OnAllEnemiesKilled() {
    if (platform::SceneObject* arrows = _levelEndArrows.Get()) arrows->SetActive(true);
}

namespace {
// Created on first use, along with a reset that clears it. The lambda needs no capture because
// instance is static. Being a Ref, it reads as empty once its door is destroyed.
platform::Ref<LevelEntryDoor>& EntryDoor() {
    static platform::Ref<LevelEntryDoor> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

LevelEntryDoor* LevelEntryDoor::instance() { return EntryDoor().Get(); }

void LevelEntryDoor::Awake() {
    // The first door to wake keeps the place for as long as it lives; a later one gets it only
    // when the reference is empty.
    if (!EntryDoor()) EntryDoor() = this;
}

// The entry door's animator is sent "Open" and "Close", while the other doors use "OpenDoor" and
// "CloseDoor". The names must match the parameters of each door's animator controller.
void LevelEntryDoor::OpenEntryDoor() { Trigger(DoorAnim, "Open"); }
void LevelEntryDoor::CloseEntryDoor() { Trigger(DoorAnim, "Close"); }

void InteriorDoor::OpenDoor() { Trigger(anim, "OpenDoor"); }

}  // namespace qv
