#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct QVLevelFlowKeyCollectHandlingAuthored {
    // Where a new key icon flies to.
    platform::Ref<platform::RectTransform> _keyMoveTarget;
    platform::Ref<platform::Template> _keyUiPrefab;
    // Parent of the key icons; its first child is the oldest.
    platform::Ref<platform::SceneObject> _keyUiParent;
    // A gate used a key.
    platform::Ref<varnel::EventSignalContainer> _keyUsedEvent;
};

// Records the keys the player picks up and shows each as an icon until a gate uses one.
class QVLevelFlowKeyCollectHandling final
    : public platform::Cloneable<QVLevelFlowKeyCollectHandling, varnel::MonoStateComponent>,
      public QVLevelFlowKeyCollectHandlingAuthored {
  public:
    static constexpr const char* kNoIconLeft =
        "QVLevelFlow: A key was used but no key icon is left to remove.";

    QVLevelFlowKeyCollectHandling() = default;
    QVLevelFlowKeyCollectHandling(const QVLevelFlowKeyCollectHandling& o)
        : Cloneable(o), QVLevelFlowKeyCollectHandlingAuthored(o) {}

    void OnKeyCollected(platform::SceneObject* key);
    void CreateUiKey();
    void OnKeyUsed();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

struct LockedGateDataSetAuthored {
    platform::Ref<platform::Animator> _animator;
    std::vector<platform::Ref<platform::SceneObject>> _requiredKeysToOpen;
};

class LockedGateDataSet : public varnel::MBDataSet<LockedGateDataSet>, public LockedGateDataSetAuthored {
  public:
    LockedGateDataSet() = default;
    LockedGateDataSet(const LockedGateDataSet& o) : MBDataSet(o), LockedGateDataSetAuthored(o) {}

    platform::Animator* Animator() const { return _animator.Get(); }
    const std::vector<platform::Ref<platform::SceneObject>>& RequiredKeysToOpen() const {
        return _requiredKeysToOpen;
    }
};

struct LockedGateManifestAuthored {
    LockedGateDataSet _lockedGateData;
    AgentProximityHostileDetectionData _hostileDetectionData;
};

class LockedGateManifest : public platform::Cloneable<LockedGateManifest, varnel::MBDataSetManifest>,
                           public LockedGateManifestAuthored {
  public:
    LockedGateManifest() = default;
    LockedGateManifest(const LockedGateManifest& o) : Cloneable(o), LockedGateManifestAuthored(o) {}

    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _lockedGateData);
        InstallData(main, _hostileDetectionData);
    }
};

struct LockedGateCollisionAndRequirementCheckAuthored {
    platform::Ref<varnel::EventSignalContainer> _keyUsedEvent;
    // The pop-up telling the player that a key is needed.
    platform::Ref<platform::SceneObject> _needKeyPanel;
};

// A gate that opens for good once something is detected near it while all its keys are collected;
// without them it asks for a key once per entry.
class LockedGateCollisionAndRequirementCheck final
    : public platform::Cloneable<LockedGateCollisionAndRequirementCheck, varnel::MonoStateComponent>,
      public LockedGateCollisionAndRequirementCheckAuthored {
  public:
    LockedGateCollisionAndRequirementCheck() = default;
    LockedGateCollisionAndRequirementCheck(const LockedGateCollisionAndRequirementCheck& o)
        : Cloneable(o), LockedGateCollisionAndRequirementCheckAuthored(o) {}

    void OnUpdate();
    bool DoorOpened() const { return _doorOpened; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    bool _doorOpened = false;
    bool _popUpAppeared = false;
};

struct EnemyWaitingGateDataSetAuthored {
    platform::Ref<platform::Animator> _animator;
    std::vector<platform::InterfaceRef<varnel::IMainBehaviour>> _enemyMains;
};

// A prop gate that waits for given enemies; the props read it.
class EnemyWaitingGateDataSet : public varnel::MBDataSet<EnemyWaitingGateDataSet>,
                                public EnemyWaitingGateDataSetAuthored {
  public:
    EnemyWaitingGateDataSet() = default;
    EnemyWaitingGateDataSet(const EnemyWaitingGateDataSet& o)
        : MBDataSet(o), EnemyWaitingGateDataSetAuthored(o) {}

    platform::Animator* Animator() const { return _animator.Get(); }
    const std::vector<platform::InterfaceRef<varnel::IMainBehaviour>>& EnemyMains() const {
        return _enemyMains;
    }
};

struct LevelDoorAuthored {
    platform::Ref<varnel::EventSignalContainer> _openEvent;
    platform::Ref<varnel::EventSignalContainer> _closeEvent;
    platform::Ref<varnel::EventSignalContainer> _allEnemiesKilledEvent;
    // Optional arrows pointing to the exit.
    platform::Ref<platform::SceneObject> _levelEndArrows;
};

// The level's exit door: opens and closes on the level flow's events while the game mode runs and
// shows its arrows once every target is cleared.
class LevelDoor final : public platform::Cloneable<LevelDoor, varnel::VizizozGameModeBehaviour>,
                        public LevelDoorAuthored {
  public:
    LevelDoor() = default;
    LevelDoor(const LevelDoor& o) : Cloneable(o), LevelDoorAuthored(o) {}

    void Awake() override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    void OpenDoor();
    void CloseDoor();
    void OnAllEnemiesKilled();

  protected:
    void OnValidDestroy() override;

  private:
    void Unregister();

    bool _isRegistered = false;
    platform::Ref<platform::Animator> _animator;
};

struct LevelEntryDoorAuthored {
    platform::Ref<platform::Animator> DoorAnim;
};

// The door the player comes in by; opened and closed by authored content.
class LevelEntryDoor final : public platform::Cloneable<LevelEntryDoor>, public LevelEntryDoorAuthored {
  public:
    LevelEntryDoor() = default;
    LevelEntryDoor(const LevelEntryDoor& o) : Cloneable(o), LevelEntryDoorAuthored(o) {}

    // The first entry door awakened that is still alive.
    static LevelEntryDoor* instance();

    void Awake() override;
    void OpenEntryDoor();
    void CloseEntryDoor();
};

struct InteriorDoorAuthored {
    platform::Ref<platform::Animator> anim;
};

class InteriorDoor final : public platform::Cloneable<InteriorDoor>, public InteriorDoorAuthored {
  public:
    InteriorDoor() = default;
    InteriorDoor(const InteriorDoor& o) : Cloneable(o), InteriorDoorAuthored(o) {}

    void OpenDoor();
};

}  // namespace qv
