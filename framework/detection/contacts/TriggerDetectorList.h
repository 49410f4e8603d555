#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/detection/contacts/TriggerDetectorListFilter.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/collections/IdentityPlaces.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace varnel {

class IColliderHandler;

struct TriggerDetectorListAuthored {
    std::string _identifier;
    // The list switches the detector's collider off at initialisation and at stop, on at begin.
    bool _handlesCollider = true;
    // Found on the list's own object when not set.
    platform::Ref<BaseTriggerDetector> _triggerDetector;
    // Engine tags of colliders that may enter; empty lets every tag in.
    std::vector<std::string> _allowedTagList;
    // All must accept.
    std::vector<platform::Ref<TriggerDetectorListFilter>> _extraFilters;
};

// What is inside a trigger right now, per owning object: the colliders of each object that entered
// (by their pointed root), with events for the first object in, the last out, each object's first
// and last collider, every accepted collider and the focus, the longest-present object. An object
// that is destroyed or disabled, or whose collider handler switches its colliders off, leaves. A
// collider whose contact the physics ended without an exit (destroyed or switched off inside, or the
// zone's own collider switched off) leaves by the next physics step, or before the next enter is
// taken in, its owner with it when it had no other collider inside; one back inside enters afresh.
// A collider entering again while listed (through a second zone collider of the detector's object)
// is listed once more and leaves with its second exit. A list destroyed, by one of its own
// listeners too, holds nothing and announces nothing more.
class TriggerDetectorList : public platform::Cloneable<TriggerDetectorList>,
                            public TriggerDetectorListAuthored {
  public:
    using ObjectEvent = platform::Event<platform::SceneObject&>;
    using ColliderEvent = platform::Event<platform::SceneObject&, platform::Collider&>;
    using FocusEvent = platform::Event<platform::SceneObject*, bool>;
    // A collider inside, with how often the physics had ended its contacts, and the zone's, without
    // exits when it entered (Collider::ContactsEnded): once either has risen, it has left unannounced.
    struct Listed {
        platform::Ref<platform::Collider> collider;
        uint32_t contactsEnded = 0;
        uint32_t zoneContactsEnded = 0;
        // The collider handler heard for it, if any (its place in the handlers the list hears).
        const void* handler = nullptr;
    };
    using ColliderList = std::vector<Listed>;
    struct Entry {
        platform::Ref<platform::SceneObject> object;
        ColliderList colliders;
    };

    TriggerDetectorList() = default;
    TriggerDetectorList(const TriggerDetectorList& o) : Cloneable(o), TriggerDetectorListAuthored(o) {}

    // A copy listens to the detector of its own copied hierarchy.
    void RemapRefs(const platform::RefMap& map) override;
    void InitializeIfNot();
    // Starts listening with a fresh record; the given owning objects are never accepted.
    void BeginIfNot(const std::vector<platform::SceneObject*>* ignoredGameObjects = nullptr);
    // Forgets everything without exit events, then raises onStop.
    void StopIfNot();
    bool EvaluateTags(const platform::Collider& other) const;

    platform::Event<>& onFirstEnter() { return _onFirstEnter; }
    platform::Event<>& onLastExit() { return _onLastExit; }
    ObjectEvent& onUniqueEnter() { return _onUniqueEnter; }
    ObjectEvent& onUniqueExit() { return _onUniqueExit; }
    platform::Event<>& onStop() { return _onStop; }
    ColliderEvent& onColliderEnterAccepted() { return _onColliderEnterAccepted; }
    ColliderEvent& onColliderExitAccepted() { return _onColliderExitAccepted; }
    // The new focus, or none with true when nothing is focused any more.
    FocusEvent& onFocusedObjectChanged() { return _onFocusedObjectChanged; }

    const std::string& Identifier() const { return _identifier; }
    // Per owning object inside, in order of first entry, its colliders inside in entry order.
    const std::vector<Entry>& DetectionDictionary() const {
        Close(true);
        return _detectionDictionary;
    }
    const std::vector<platform::Ref<platform::SceneObject>>& DetectedObjects() const {
        Close(true);
        return _gameObjects;
    }
    BaseTriggerDetector* TriggerDetector() const { return _triggerDetector.Get(); }
    platform::SceneObject* FocusedObject() const { return _focusedObject.Get(); }
    bool HasFocusedObject() const { return _hasFocusedObject; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    const std::vector<platform::Ref<platform::SceneObject>>& IgnoredGameObjects() const {
        return _ignoredGameObjects;
    }

    // Lets go of the colliders whose contacts ended unannounced since the last step, before the
    // physics reports again.
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void OnTriggerEnter(platform::Collider& other);
    void OnTriggerExit(platform::Collider& other);
    void OnObjectRemoved(platform::SceneObject& object);
    void OnCollidersDisabled(IColliderHandler& handler);
    // The owning object of an accepted collider, else none.
    platform::SceneObject* Accept(platform::Collider& other) const;
    Entry* Find(const platform::SceneObject& object);
    // Whether the object is inside with that collider still listed.
    bool Lists(const platform::SceneObject& object, const platform::Collider& collider);
    void Forget(platform::SceneObject& object);
    // Announces that `owner`, forgotten already, has left: the focus moves off it, its unique exit
    // and, when nothing is inside, the last exit; nothing more of it once a listener destroyed it.
    void AnnounceLeft(platform::SceneObject& owner);
    // Whether the physics has ended that collider's contact with the zone since it entered, given
    // the zone's count as ZoneContactsEnded reads it now.
    static bool Ended(const Listed& listed, uint32_t zoneContactsEnded);
    void LetGoOfEndedContacts();
    // Takes the listed collider out and announces what that changed: the owner leaving, when it was
    // its last, and the collider's exit, unless it is gone.
    void Unlist(platform::SceneObject& owner, size_t index);
    uint32_t ZoneContactsEnded() const;
    void MoveFocus();
    void SwitchCollider(bool enabled);
    void Listen(bool listen);
    void Watch(platform::SceneObject& object, bool watch);
    // Hears the collider's handler switch it off while it is listed; the handler's key, if any.
    const void* WatchHandlerOf(const platform::Collider& collider);
    // A listed collider of the handler has gone from the record: the last one lets the handler go.
    void UnwatchHandler(const Listed& listed);
    void ReleaseAll();
    // Drops everything the record holds, without a word.
    void ClearRecord();
    // Closes up the places of objects that left: when asked for the record, or once half are empty.
    void Close(bool always) const;
    Entry& AddEntry(platform::SceneObject& object);
    void Recycle(ColliderList& colliders);

    std::unordered_set<std::string> _allowedTagSet;
    std::vector<platform::Ref<platform::SceneObject>> _ignoredGameObjects;
    // An object that leaves leaves an empty place here and in _gameObjects (no object, no
    // colliders), so leaving takes constant time; the places close up before the record is read.
    mutable std::vector<Entry> _detectionDictionary;
    // Emptied collider lists of entries that left, reused by the next entries, so objects that
    // come and go (pooled projectiles stopping and flying again) allocate nothing once warm.
    std::vector<ColliderList> _spareColliderLists;
    mutable std::vector<platform::Ref<platform::SceneObject>> _gameObjects;
    // The place of each object inside, by its identity.
    mutable IdentityPlaces _entryPlaces;
    // Objects inside (dead ones included), and empty places.
    size_t _present = 0;
    mutable size_t _vacant = 0;
    // No object is inside before this place.
    mutable size_t _front = 0;
    // Counts closings up, so a pass by place knows when the places moved.
    mutable uint64_t _closings = 0;
    // What the physics had ended anywhere, and the zone's count, when the last pass began: a pass
    // before an enter finds nothing ended unannounced while both read the same.
    uint64_t _endedAtPass = UINT64_MAX;
    uint32_t _zoneEndedAtPass = 0;
    // The collider handlers whose switch-off is heard, while a collider of theirs is listed, with
    // how many are listed; found by the handler component's identity.
    struct HeardHandler {
        platform::Ref<platform::Component> component;
        IColliderHandler* handler;
        int listed;
    };
    std::vector<HeardHandler> _handlers;
    IdentityPlaces _handlerPlaces;
    platform::Ref<platform::SceneObject> _focusedObject;
    bool _hasFocusedObject = false;
    bool _isInitialized = false;
    bool _isRunning = false;

    platform::Event<> _onFirstEnter;
    platform::Event<> _onLastExit;
    ObjectEvent _onUniqueEnter;
    ObjectEvent _onUniqueExit;
    platform::Event<> _onStop;
    ColliderEvent _onColliderEnterAccepted;
    ColliderEvent _onColliderExitAccepted;
    FocusEvent _onFocusedObjectChanged;
};

}  // namespace varnel
