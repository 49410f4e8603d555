#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/detection/contacts/ContactTable.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

using TriggerDetectorsField =
    RelationVariableField<ListBaseTriggerDetectorCVK, ListBaseTriggerDetectorCVK::TList>;
using AllowedKeysField = RelationVariableField<ListHashSetstringCVK, ListHashSetstringCVK::TList>;
using MainListField =
    RelationVariableField<SignalingListIMainBehaviourCVK, SignalingListIMainBehaviourCVK::TList>;
using TriggerContactTable =
    ContactTable<platform::InterfaceRef<IMainBehaviour>, platform::Ref<BaseTriggerDetector>,
                 platform::InterfaceRef<IColliderOwnerPointer>>;

// A state that counts collision contacts per main and reports a main's first and last one.
class BaseCollisionMainDetectionState : public MonoStateComponent {
  public:
    using CollisionArgEvent = platform::Event<const CollisionEventArgs&>;
    virtual CollisionArgEvent& onUniqueEnter() = 0;
    virtual CollisionArgEvent& onUniqueExit() = 0;

  protected:
    BaseCollisionMainDetectionState() = default;
    BaseCollisionMainDetectionState(const BaseCollisionMainDetectionState& o) : MonoStateComponent(o) {}
};

// What the states that count contacts per owner share: the contact table, the detectors listened
// to now and the pair of events they raise, over the state base they present.
template <class TTable, class TDetector, class TArgs, class TBase = MonoStateComponent>
class ContactCountingState : public TBase {
  public:
    using ArgEvent = platform::Event<const TArgs&>;
    using Table = TTable;

    const TTable& DetectionDictionary() const { return _detectionDictionary; }

  protected:
    ContactCountingState() = default;
    ContactCountingState(const ContactCountingState& o) : TBase(o) {}

    TTable _detectionDictionary;
    std::vector<platform::Ref<TDetector>> _listened;
    ArgEvent _onEnter;
    ArgEvent _onExit;
};

template <class TTable>
using TriggerContactState = ContactCountingState<TTable, BaseTriggerDetector, TriggerEventArgs>;

struct TriggerMainDetectionStateAuthored {
    TriggerDetectorsField _triggerDetectors;
    // Tags of which a main must carry one; empty lets every main in.
    AllowedKeysField _allowedKeys;
    // The mains detected now; the list updates are skipped when it does not resolve.
    MainListField _detectedList;
    // Mains related to this state's main under this key are not counted.
    platform::Ref<RelationKey> _ownerRelation;
};

// While entered, counts the trigger contacts of each main across its detectors: the first contact
// of a main is its unique enter, its last leaving its unique exit, and the detected list holds the
// mains in between. Entering makes the detectors report again what is inside them already.
class TriggerMainDetectionState
    : public platform::Cloneable<TriggerMainDetectionState, TriggerContactState<TriggerContactTable>>,
      public TriggerMainDetectionStateAuthored {
  public:
    TriggerMainDetectionState() = default;
    TriggerMainDetectionState(const TriggerMainDetectionState& o)
        : Cloneable(o), TriggerMainDetectionStateAuthored(o) {}

    ArgEvent& onUniqueEnter() { return _onEnter; }
    ArgEvent& onUniqueExit() { return _onExit; }

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    void Resolve();
    void Listen(bool listen);
    void OnEnter(const TriggerEventArgs& args);
    void OnExit(const TriggerEventArgs& args);
    void OnOwnerDestroyed(IMainBehaviour& main);
    void WatchDestruction(IMainBehaviour& main, bool watch);
    SignalingListIMainBehaviourCVK::TList DetectedList() const;
};

struct TriggerGameObjectDetectionStateAuthored {
    TriggerDetectorsField _triggerDetectors;
    AllowedKeysField _allowedKeys;
};

using TriggerGameObjectContactTable =
    ContactTable<platform::Ref<platform::SceneObject>, platform::Ref<BaseTriggerDetector>,
                 platform::InterfaceRef<IColliderOwnerPointer>>;

// Counts trigger contacts per owning scene object; no list, no destruction handling.
class TriggerGameObjectDetectionState
    : public platform::Cloneable<TriggerGameObjectDetectionState,
                                 TriggerContactState<TriggerGameObjectContactTable>>,
      public TriggerGameObjectDetectionStateAuthored {
  public:
    TriggerGameObjectDetectionState() = default;
    TriggerGameObjectDetectionState(const TriggerGameObjectDetectionState& o)
        : Cloneable(o), TriggerGameObjectDetectionStateAuthored(o) {}

    ArgEvent& onUniqueEnter() { return _onEnter; }
    ArgEvent& onUniqueExit() { return _onExit; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Listen(bool listen);
    void OnEnter(const TriggerEventArgs& args);
    void OnExit(const TriggerEventArgs& args);
    bool Allowed(const TriggerEventArgs& args) const;
};

struct ZoneTriggerMainDetectionStateAuthored {
    // Gate triggers at the zone's borders, their forward directions pointing into the zone.
    TriggerDetectorsField _zoneGates;
    AllowedKeysField _allowedKeys;
    MainListField _inZoneMains;
};

// A zone bounded by gates: a main leaving a gate while moving along the gate's forward direction
// has crossed in, otherwise out. Each crossing in counts once more, each crossing out once less.
class ZoneTriggerMainDetectionState
    : public platform::Cloneable<ZoneTriggerMainDetectionState, TriggerContactState<TriggerContactTable>>,
      public ZoneTriggerMainDetectionStateAuthored {
  public:
    ZoneTriggerMainDetectionState() = default;
    ZoneTriggerMainDetectionState(const ZoneTriggerMainDetectionState& o)
        : Cloneable(o), ZoneTriggerMainDetectionStateAuthored(o) {}

    ArgEvent& onZoneEnter() { return _onEnter; }
    ArgEvent& onZoneExit() { return _onExit; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Listen(bool listen);
    void OnGateExit(const TriggerEventArgs& args);
};

struct CollisionMainDetectionStateAuthored {
    RelationVariableField<ListCollisionDetectorCVK, ListCollisionDetectorCVK::TList> _collisionDetectors;
    AllowedKeysField _allowedKeys;
};

using CollisionContactTable =
    ContactTable<platform::InterfaceRef<IMainBehaviour>, platform::Ref<CollisionDetector>,
                 platform::Ref<CollisionDetectable>>;

// Counts collision contacts per main (by the detectable) across its detectors.
class CollisionMainDetectionState
    : public platform::Cloneable<CollisionMainDetectionState,
                                 ContactCountingState<CollisionContactTable, CollisionDetector,
                                                      CollisionEventArgs, BaseCollisionMainDetectionState>>,
      public CollisionMainDetectionStateAuthored {
  public:
    CollisionMainDetectionState() = default;
    CollisionMainDetectionState(const CollisionMainDetectionState& o)
        : Cloneable(o), CollisionMainDetectionStateAuthored(o) {}

    CollisionArgEvent& onUniqueEnter() override { return _onEnter; }
    CollisionArgEvent& onUniqueExit() override { return _onExit; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Listen(bool listen);
    void OnEnter(const CollisionEventArgs& args);
    void OnExit(const CollisionEventArgs& args);
};

struct SingularCollisionMainDetectionStateAuthored {
    RelationVariableField<CollisionDetectorCVK, platform::Ref<CollisionDetector>> _collisionDetector;
    // Resolved on entry and not consulted.
    AllowedKeysField _allowedKeys;
    // Pass at most one enter and one exit per main within a window of after-frames.
    bool _allowSingleMainByFrame = false;
    // The window: the sets empty on the after-frame that takes the count above it.
    int _frameCount = 3;
};

// Passes on the collisions of one detector, at most once per main and window when asked to.
class SingularCollisionMainDetectionState
    : public platform::Cloneable<SingularCollisionMainDetectionState, BaseCollisionMainDetectionState>,
      public SingularCollisionMainDetectionStateAuthored {
  public:
    SingularCollisionMainDetectionState() = default;
    SingularCollisionMainDetectionState(const SingularCollisionMainDetectionState& o)
        : Cloneable(o), SingularCollisionMainDetectionStateAuthored(o) {}

    CollisionArgEvent& onUniqueEnter() override { return _onUniqueEnter; }
    CollisionArgEvent& onUniqueExit() override { return _onUniqueExit; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnEnter(const CollisionEventArgs& args);
    void OnExit(const CollisionEventArgs& args);
    void OnAfterFrame();

    platform::Ref<CollisionDetector> _listened;
    int _currentFrameCount = 0;
    std::vector<platform::InterfaceRef<IMainBehaviour>> _enterDetectedMains;
    std::vector<platform::InterfaceRef<IMainBehaviour>> _exitDetectedMains;
    CollisionArgEvent _onUniqueEnter;
    CollisionArgEvent _onUniqueExit;
};

}  // namespace varnel
