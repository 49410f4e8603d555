#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/IActor.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Says which actors are inside a detector now, and when one first enters and finally leaves.
class IActorDetector {
  public:
    using ActorEvent = platform::Event<IActor&>;

    virtual ~IActorDetector() = default;
    virtual const std::vector<platform::InterfaceRef<IActor>>& DetectedActors() const = 0;
    virtual ActorEvent& onUniqueEnter() = 0;
    virtual ActorEvent& onUniqueExit() = 0;
};

struct ActorDetectorStateAuthored {
    std::string _identifier;
    // The state switches the detector's collider off at initialisation and at stop, on at begin.
    bool _handlesCollider = true;
    // Found on the state's own object when not set.
    platform::Ref<BaseTriggerDetector> _triggerDetector;
    // Engine tags of colliders that may enter; empty lets none in.
    std::vector<std::string> _allowedTagList;
};

// While entered, keeps per actor the colliders of it inside a trigger detector, each once, with
// first, last, unique and focus events. An actor whose object is destroyed leaves, and so does one
// whose last collider inside is destroyed, by the next physics step; one that is disabled stays. A
// state destroyed, by one of its own listeners too, announces nothing more.
class ActorDetectorState : public platform::Cloneable<ActorDetectorState, MonoStateComponent>,
                           public ActorDetectorStateAuthored,
                           public IActorDetector {
  public:
    using FocusEvent = platform::Event<IActor*, bool>;
    // A collider inside and the vanishing-object events its enter subscribed to.
    struct Contact {
        platform::Ref<platform::Collider> collider;
        platform::Ref<GameObjectEvents> events;
    };
    struct Entry {
        platform::InterfaceRef<IActor> actor;
        std::vector<Contact> contacts;
    };

    ActorDetectorState() = default;
    ActorDetectorState(const ActorDetectorState& o) : Cloneable(o), ActorDetectorStateAuthored(o) {}

    void InitializeIfNot();
    void BeginIfNot();
    // Forgets everything without exit events.
    void StopIfNot();

    const std::vector<platform::InterfaceRef<IActor>>& DetectedActors() const override { return _actors; }
    ActorEvent& onUniqueEnter() override { return _onUniqueEnter; }
    ActorEvent& onUniqueExit() override { return _onUniqueExit; }
    platform::Event<>& onFirstEnter() { return _onFirstEnter; }
    platform::Event<>& onLastExit() { return _onLastExit; }
    // The new focus, or none with true when nothing is focused any more.
    FocusEvent& onFocusedActorChanged() { return _onFocusedActorChanged; }

    const std::string& Identifier() const { return _identifier; }
    const std::vector<Entry>& DetectionDictionary() const { return _detectionDictionary; }
    IActor* FocusedActor() const { return _focusedActor.Get(); }
    bool HasFocusedActor() const { return _hasFocusedActor; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDetecting() const { return _isDetecting; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnDestroy() override;

  private:
    void OnTriggerEnter(platform::Collider& other);
    void OnTriggerExit(platform::Collider& other);
    void OnDestroyed(platform::SceneObject& object);
    Entry* Find(const IActor& actor);
    // Whether the actor is inside with that collider still listed.
    bool Lists(const IActor& actor, const platform::Collider& collider);
    // Forgets the actor without a word; true when it was focused.
    bool Drop(const IActor& actor);
    // Forgets the actor whose last collider left and announces it.
    void AnnounceLeft(IActor& actor);
    // Lets an actor go whose last collider inside was destroyed, which the physics ends without an
    // exit; run before each physics step.
    void DropDestroyedContacts();
    void MoveFocus();
    void SwitchCollider(bool enabled);
    void Listen(bool listen);
    void Release(const Entry& entry);
    void ReleaseAll();

    std::unordered_set<std::string> _allowedTagSet;
    std::vector<Entry> _detectionDictionary;
    std::vector<platform::InterfaceRef<IActor>> _actors;
    platform::InterfaceRef<IActor> _focusedActor;
    bool _hasFocusedActor = false;
    bool _isInitialized = false;
    bool _isDetecting = false;

    platform::Event<> _onFirstEnter;
    platform::Event<> _onLastExit;
    ActorEvent _onUniqueEnter;
    ActorEvent _onUniqueExit;
    FocusEvent _onFocusedActorChanged;
};

}  // namespace varnel
