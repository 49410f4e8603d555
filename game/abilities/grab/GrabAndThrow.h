/*
 * Declares both sides of a grab, the object's data, machine and states and the character's data
 * and states, together with the throw ability and the manifests that install the data. Object and
 * character each refer to the other, and events rather than a shared record keep the two
 * references in step. Values set up in advance sit in separate base structs, which the written
 * copy constructors pass on, while holders, listeners and cached pointers start empty in such a
 * copy. States fetch their data sets on entry, so the manifests must have installed them by then.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/character/data/ManifestFields.h"
#include "framework/character/data/ProximityDetectionData.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace qv {

// The part of the object's data that is carried over to a copy. A field added to the class itself
// instead would start at its default in each copy.
struct GrabObjectDataSetAuthored {
    // Replaced by the object's actual position when its initial state is entered, provided it has
    // a movement transform.
    platform::Vector3 _defaultPosition;
    platform::Ref<platform::Material> _grabbedMaterial;
    platform::Ref<platform::Material> _notGrabbedMaterial;
    std::vector<platform::Ref<platform::Renderer>> _renderers;
    // Switched off during a hold and on again when free. Empty entries are skipped.
    std::vector<platform::Ref<platform::Collider>> _physicalColliders;
    // Serves as the parent for an object that starts out free; each grab overwrites it with the
    // parent the object has at that time.
    platform::Ref<platform::Transform> _defaultParent;
    // Its local pose says how the object sits in the hand.
    platform::Ref<platform::Transform> _grabOffsetDefiner;
    // Looked up on the grabber's blackboard, not on the object's own.
    platform::Ref<varnel::TransformCVK> _grabPivotCVK;
    platform::Ref<varnel::GenericKey> _canBeGrabbedTag;
    bool _canBeGrabbed = true;
    platform::Ref<varnel::GenericKey> _gotGrabbedTag;
    // Reset whenever the free state is entered, with its length left as set up here.
    varnel::Timer _internalGrabCooldown;
    // Started through SetGrabCooldown, which also replaces its length; a throw uses 2.
    varnel::Timer _grabCooldown;
};

// A loose object a character can pick up: who holds it, whether it may be held, and the two
// cooldowns after it became free.
class GrabObjectDataSet : public varnel::MBDataSet<GrabObjectDataSet>, public GrabObjectDataSetAuthored {
  public:
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;
    using GrabberEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*>;

    GrabObjectDataSet() = default;
    // The copy takes the set-up values but not the hold: it has no grabber, its grabbed flag is
    // false and its events have no listeners.
    GrabObjectDataSet(const GrabObjectDataSet& o) : MBDataSet(o), GrabObjectDataSetAuthored(o) {}

    platform::Vector3 DefaultPosition() const { return _defaultPosition; }
    void SetDefaultPosition(platform::Vector3 value) { _defaultPosition = value; }
    platform::Material* GrabbedMaterial() const { return _grabbedMaterial.Get(); }
    platform::Material* NotGrabbedMaterial() const { return _notGrabbedMaterial.Get(); }
    const std::vector<platform::Ref<platform::Renderer>>& Renderers() const { return _renderers; }
    const std::vector<platform::Ref<platform::Collider>>& PhysicalColliders() const {
        return _physicalColliders;
    }
    platform::Transform* DefaultParent() const { return _defaultParent.Get(); }
    void SetDefaultParent(platform::Transform* value) { _defaultParent = value; }
    platform::Transform* GrabOffsetDefiner() const { return _grabOffsetDefiner.Get(); }
    varnel::TransformCVK* GrabPivotCVK() const { return _grabPivotCVK.Get(); }
    // Gives the stored permission alone; DelegateCooldown answers for the timers.
    bool CanBeGrabbed() const { return _canBeGrabbed; }
    void SetCanBeGrabbed(bool value) { EvaluateAndSetCanBeGrabbed(value); }
    void EvaluateAndSetCanBeGrabbed(bool value);
    // A flag kept by SetGrabber, so it already has its new value when the grabber event is raised.
    bool IsGotGrabbed() const { return _isGotGrabbed; }
    varnel::IMainBehaviour* Grabber() const { return _grabber.Get(); }
    // Changes the object's side only. The character's GrabbedObject() must be changed along with
    // it, or the two will disagree about the hold.
    void SetGrabber(varnel::IMainBehaviour* value);
    varnel::Timer& InternalGrabCooldown() { return _internalGrabCooldown; }
    varnel::Timer& GrabCooldown() { return _grabCooldown; }
    // Both cooldowns have run out.
    bool DelegateCooldown() const { return _internalGrabCooldown.IsFinished() && _grabCooldown.IsFinished(); }
    // Sets the length and restarts the timer in one step.
    void SetGrabCooldown(float duration);

    // The arguments are the object's main, the old flag and the value asked for. Listeners that
    // need the state as it now stands should read CanBeGrabbed(), since an earlier listener may
    // have changed it.
    FlagEvent& onCanBeGrabbedChanged() { return _onCanBeGrabbedChanged; }
    // The arguments are the object's main, the old grabber and the new one, with null meaning
    // nobody.
    GrabberEvent& onGrabberChanged() { return _onGrabberChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    // Passes the stored permission back in, so a timer running out never changes the permission
    // itself.
    void OnFinishCooldown(varnel::Timer&) { EvaluateAndSetCanBeGrabbed(_canBeGrabbed); }
    // An unset key becomes an empty id, which SetMainTag ignores.
    static std::string IdOf(const platform::Ref<varnel::GenericKey>& key) {
        return key ? key->ID() : std::string();
    }

    bool _isGotGrabbed = false;
    // Stays out of the copied struct because a hold belongs to one living object, not to its
    // template.
    platform::InterfaceRef<varnel::IMainBehaviour> _grabber;
    FlagEvent _onCanBeGrabbedChanged;
    GrabberEvent _onGrabberChanged;
};

// Holds the data sets by value, so copying the manifest copies their set-up values through their
// own copy constructors.
struct QVGrabObjectManifestAuthored {
    GrabObjectDataSet _grabObjectData;
    varnel::RodiMovementDataSet _movementData;
};

// Installs a grabbable object's data and its movement data.
class QVGrabObjectManifest : public platform::Cloneable<QVGrabObjectManifest, varnel::MBDataSetManifest>,
                             public QVGrabObjectManifestAuthored {
  public:
    QVGrabObjectManifest() = default;
    QVGrabObjectManifest(const QVGrabObjectManifest& o) : Cloneable(o), QVGrabObjectManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

// References to the three states. RemapRefs has to cover each of them so that a cloned machine
// drives its own states.
struct GrabObjectSMCAuthored {
    varnel::StateField _initial;
    varnel::StateField _grabbed;
    varnel::StateField _notGrabbed;
};

// The object's machine: parked in a hand while held, a physics body while free; a grab or a
// release switches it in the same call.
class GrabObjectSMC : public platform::Cloneable<GrabObjectSMC, varnel::MoldedStateMachineComponent>,
                      public GrabObjectSMCAuthored {
  public:
    GrabObjectSMC() = default;
    GrabObjectSMC(const GrabObjectSMC& o) : Cloneable(o), GrabObjectSMCAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    // The machine starts here even when the object is already held; the transitions then pick the
    // held or the free state.
    varnel::StateField& InitialState() override { return _initial; }
    void OnRequireAddTransitions() override;

  private:
    // Reads the grabbed flag rather than the grabber reference. Before the first entry there is no
    // data yet and the answer is false.
    bool Held() const { return _grabObjectData && _grabObjectData->IsGotGrabbed(); }
    // The arguments are ignored because the conditions read the current flag. If an earlier
    // listener has changed the grabber again, the machine still follows the latest value.
    void OnGrabberChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*) {
        Evaluate();
    }

    // Borrowed from the main and fetched again at each entry; the machine does not own it.
    GrabObjectDataSet* _grabObjectData = nullptr;
};

// Remembers where the object stands, to put it back there when it falls out of the level.
class GrabObjectInitialState
    : public platform::Cloneable<GrabObjectInitialState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

// Held: kinematic, colliders off, its pose in the hand forced every frame.
class GrabObjectGrabbedState
    : public platform::Cloneable<GrabObjectGrabbedState, varnel::MonoStateComponent> {
  public:
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    varnel::RodiMovementDataSet* _movementData = nullptr;
    GrabObjectDataSet* _grabObjectData = nullptr;
    platform::Ref<platform::Collider> _ignoredCollider;
    // The pose is worked out once on entry and then repeated each frame, so moving the offset
    // definer during a hold has no effect until the next grab.
    platform::Vector3 _localPosition;
    platform::Quaternion _localRotation;
};

// The detector may be left empty; the object then works as usual but is not put back after leaving
// the level.
struct GrabObjectNotGrabbedStateAuthored {
    platform::Ref<varnel::CollisionDetector> _detector;
};

// Free: a physics body with its colliders on and its cooldowns running.
class GrabObjectNotGrabbedState
    : public platform::Cloneable<GrabObjectNotGrabbedState, varnel::MonoStateComponent>,
      public GrabObjectNotGrabbedStateAuthored {
  public:
    GrabObjectNotGrabbedState() = default;
    GrabObjectNotGrabbedState(const GrabObjectNotGrabbedState& o)
        : Cloneable(o), GrabObjectNotGrabbedStateAuthored(o) {}
    // Points the detector at the cloned one, so that a copy reacts to its own collisions and not
    // to those of its source.
    void RemapRefs(const platform::RefMap& map) override;

    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCollisionEnter(const varnel::CollisionEventArgs& args);
    // Called on entry with the free material and on exit with the held one, so the look changes
    // with the state.
    void Paint(platform::Material* material);

    varnel::RodiMovementDataSet* _movementData = nullptr;
    GrabObjectDataSet* _grabObjectData = nullptr;
};

struct ObjectGrabberDataSetAuthored {
    platform::Ref<varnel::GenericKey> _canGrabTag;
    // Grabbing is off unless it is set up otherwise or SetCanGrab(true) is called.
    bool _canGrab = false;
    platform::Ref<varnel::GenericKey> _grabbingObjectTag;
};

// A character that can pick objects up, and what it holds.
class ObjectGrabberDataSet : public varnel::MBDataSet<ObjectGrabberDataSet>,
                             public ObjectGrabberDataSetAuthored {
  public:
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;
    using ObjectEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*>;

    ObjectGrabberDataSet() = default;
    // A copied grabber keeps its permission and its tags but starts with empty hands and no
    // listeners.
    ObjectGrabberDataSet(const ObjectGrabberDataSet& o) : MBDataSet(o), ObjectGrabberDataSetAuthored(o) {}

    bool CanGrab() const { return _canGrab; }
    // Raises the event only on a real change. Turning the permission off makes a listening
    // GrabbingAssignState release what is held.
    void SetCanGrab(bool value);
    varnel::IMainBehaviour* GrabbedObject() const { return _grabbedObject.Get(); }
    // Null means empty hands. The object's own grabber is not touched here, so a plain call relies
    // on GrabHandlingState to release the old object.
    void SetGrabbedObject(varnel::IMainBehaviour* value);

    FlagEvent& onCanGrabChanged() { return _onCanGrabChanged; }
    // The arguments are the character's main, the old object and the new one. Nested changes can
    // make them outdated, so GrabHandlingState checks them against GrabbedObject().
    ObjectEvent& onGrabbedObjectChanged() { return _onGrabbedObjectChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    static std::string IdOf(const platform::Ref<varnel::GenericKey>& key) {
        return key ? key->ID() : std::string();
    }

    platform::InterfaceRef<varnel::IMainBehaviour> _grabbedObject;
    FlagEvent _onCanGrabChanged;
    ObjectEvent _onGrabbedObjectChanged;
};

// The detection field installed here has to carry the id that GrabbingAssignState looks up through
// its key.
struct ObjectGrabberAndThrowerManifestAuthored {
    varnel::DictionaryDataSetField _grabObjectDetectionData;
    ObjectGrabberDataSet _grabberData;
};

// Installs a grabber's keyed proximity detection and its grabber data.
class ObjectGrabberAndThrowerManifest
    : public platform::Cloneable<ObjectGrabberAndThrowerManifest, varnel::MBDataSetManifest>,
      public ObjectGrabberAndThrowerManifestAuthored {
  public:
    ObjectGrabberAndThrowerManifest() = default;
    ObjectGrabberAndThrowerManifest(const ObjectGrabberAndThrowerManifest& o)
        : Cloneable(o), ObjectGrabberAndThrowerManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

struct GrabbingAssignStateAuthored {
    // Selects which of the main's proximity detections is listened to, as one main can carry
    // several under different ids.
    platform::Ref<varnel::GenericKey> _proximityDataKey;
    // With true, leaving the state empties the hands; with false, the object stays held when the
    // character moves on to another state.
    bool _dropOnExit = true;
};

// Takes a free object that comes near while the grabber may grab.
class GrabbingAssignState : public platform::Cloneable<GrabbingAssignState, varnel::MonoStateComponent>,
                            public GrabbingAssignStateAuthored {
  public:
    GrabbingAssignState() = default;
    GrabbingAssignState(const GrabbingAssignState& o) : Cloneable(o), GrabbingAssignStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Runs when an object is newly detected, so one that was passed over is not tried again until
    // it is reported anew.
    void OnDetectedAdded(varnel::IMainBehaviour* main, varnel::IMainBehaviour* detected);
    // Acts only on a withdrawn permission. When grabbing is allowed again, objects already nearby
    // are not searched for here.
    void OnCanGrabChanged(varnel::IMainBehaviour* main, bool old, bool value);

    varnel::RodiProximityDetectionDataSet* _proximityDataSet = nullptr;
    ObjectGrabberDataSet* _objectGrabberData = nullptr;
};

// Observes changes in the grabbed object, and drops it when it may no longer be held.
class GrabHandlingState : public platform::Cloneable<GrabHandlingState, varnel::MonoStateComponent> {
  public:
    static constexpr const char* DescriptionNote =
        "Observes changes in the grabbed object, and if requirements don't met drops it.";

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Does two jobs: it releases the object that is no longer held and moves the refusal listener
    // from the old object to the new one.
    void OnGrabbedObjectChanged(varnel::IMainBehaviour* main, varnel::IMainBehaviour* old,
                                varnel::IMainBehaviour* value);
    // The first argument is the object that changed, not the character, because the event belongs
    // to the object's data.
    void OnCanBeGrabbedChanged(varnel::IMainBehaviour* main, bool old, bool value);

    ObjectGrabberDataSet* _objectGrabberData = nullptr;
    // The object whose refusal is listened to: the one held when the last change was heard.
    platform::InterfaceRef<varnel::IMainBehaviour> _followedObject;
};

struct ObjectThrowAbilityDataSetAuthored {
    // The size of the impulse, since the direction has length one. A force of 10 along (0.6, 0,
    // 0.8) gives (6, 0, 8), which adds 5 units of speed to a body of mass 2. At the default of 0
    // the object is simply let go.
    float _throwForce = 0.0f;
};

class ObjectThrowAbilityDataSet : public varnel::MBDataSet<ObjectThrowAbilityDataSet>,
                                  public ObjectThrowAbilityDataSetAuthored {
  public:
    ObjectThrowAbilityDataSet() = default;
    ObjectThrowAbilityDataSet(const ObjectThrowAbilityDataSet& o)
        : MBDataSet(o), ObjectThrowAbilityDataSetAuthored(o) {}
    float ThrowForce() const { return _throwForce; }
};

// The throw state needs the general data to find its user and the throw data for the force, so
// both are installed with the ability.
struct QVThrowGrabbedObjectAbilityManifestAuthored {
    varnel::RodiGeneralAbilityDataSet _generalAbilityData;
    varnel::DictionaryDataSetField _mainAnimationData;
    ObjectThrowAbilityDataSet _objectThrowAbilityData;
};

// Installs a throw ability's general data, its keyed animation and its throw data.
class QVThrowGrabbedObjectAbilityManifest
    : public platform::Cloneable<QVThrowGrabbedObjectAbilityManifest, varnel::MBDataSetManifest>,
      public QVThrowGrabbedObjectAbilityManifestAuthored {
  public:
    QVThrowGrabbedObjectAbilityManifest() = default;
    QVThrowGrabbedObjectAbilityManifest(const QVThrowGrabbedObjectAbilityManifest& o)
        : Cloneable(o), QVThrowGrabbedObjectAbilityManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

struct ThrowMomentHandlerStateAuthored {
    // Has to match a moment of the animation state on the same scene object; otherwise no throw is
    // triggered.
    std::string _throwMomentID;
};

// At its animation moment, lets go of the held object and throws it at the user's target.
class ThrowMomentHandlerState
    : public platform::Cloneable<ThrowMomentHandlerState, varnel::InitializedMonoStateComponent>,
      public ThrowMomentHandlerStateAuthored {
  public:
    ThrowMomentHandlerState() = default;
    // The cached moment and data pointers are left null in a copy, so it must be initialized and
    // entered before it can throw.
    ThrowMomentHandlerState(const ThrowMomentHandlerState& o)
        : Cloneable(o), ThrowMomentHandlerStateAuthored(o) {}

    // The character using the ability, which is not the main this state runs on. Null before the
    // first entry or when the ability has no user.
    varnel::IMainBehaviour* User() const { return _abilityData ? _abilityData->AbilityUser() : nullptr; }
    void OnMomentPassed(varnel::AnimPlayMoment& moment);

  protected:
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Ref<varnel::RodiAnimationMomentState> _momentState;
    // Set only between entry and exit, and null there too when the moment was not found. Exit
    // clears it after unsubscribing.
    varnel::AnimPlayMoment* _moment = nullptr;
    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    ObjectThrowAbilityDataSet* _throwAbilityDataSet = nullptr;
};

}  // namespace qv
