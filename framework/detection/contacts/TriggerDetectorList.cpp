/*
 * Records which objects are inside a trigger zone, and with which colliders, and announces
 * entries, exits and changes of focus. Detector events arrive in OnTriggerEnter and OnTriggerExit,
 * LetGoOfEndedContacts finds contacts that ended without an exit, and switched-off objects and
 * handlers report through their own events. _detectionDictionary and _gameObjects run in parallel:
 * one index, a place, means the same object in both, and _entryPlaces maps an object's identity to
 * it. Listeners may change, stop or destroy the list, so the record is updated before the events
 * about it are raised, and state is checked again between them.
 */
#include "framework/detection/contacts/TriggerDetectorList.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "framework/detection/DetectionFocus.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/IColliderHandler.h"
#include "platform/core/Log.h"
#include "platform/physics/ContactsEnded.h"

namespace varnel {

namespace {
constexpr const char* kNoGameObjectEvents = "Tag check passed but object doesn't have gameobject events";

template <class T>
bool Holds(const std::vector<platform::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const platform::Ref<T>& r) { return r.Get() == item; });
}
}  // namespace

void TriggerDetectorList::RemapRefs(const platform::RefMap& map) {
    Component::RemapRefs(map);
    map.RemapInPlace(_triggerDetector);
}

// Must run before BeginIfNot: until the tag set is filled it is empty, and an empty set lets every
// tag through. A handled collider stays off from here until the list begins.
void TriggerDetectorList::InitializeIfNot() {
    if (_isInitialized) return;
    BaseTriggerDetector::StartFor(_triggerDetector, *this);
    if (_handlesCollider) SwitchCollider(false);
    _allowedTagSet.insert(_allowedTagList.begin(), _allowedTagList.end());
    _isInitialized = true;
}

// The ignored objects are replaced at each start, and null means none. A call while running
// changes nothing, not even the ignored objects.
void TriggerDetectorList::BeginIfNot(const std::vector<platform::SceneObject*>* ignoredGameObjects) {
    if (_isRunning) return;
    _ignoredGameObjects.clear();
    if (ignoredGameObjects)
        for (platform::SceneObject* object : *ignoredGameObjects) _ignoredGameObjects.emplace_back(object);
    Listen(true);
    if (_handlesCollider) SwitchCollider(true);
    _isRunning = true;
}

void TriggerDetectorList::StopIfNot() {
    if (!_isRunning) return;
    if (_handlesCollider) SwitchCollider(false);
    _focusedObject = nullptr;
    _hasFocusedObject = false;
    // Needs the entries to find the objects it listens to, so it comes before ClearRecord. The
    // lists are recycled in between, which keeps their buffers for the next run.
    ReleaseAll();
    for (Entry& entry : _detectionDictionary) Recycle(entry.colliders);
    ClearRecord();
    Listen(false);
    // Cleared before the event, so a listener of _onStop can begin the list again.
    _isRunning = false;
    _onStop.Raise();
}

void TriggerDetectorList::OnDestroy() {
    // A list destroyed, by one of its own listeners too, holds nothing and announces nothing more.
    ReleaseAll();
    Listen(false);
    _isRunning = false;
    _focusedObject = nullptr;
    _hasFocusedObject = false;
    ClearRecord();
}

void TriggerDetectorList::ClearRecord() {
    _gameObjects.clear();
    _detectionDictionary.clear();
    _entryPlaces.Clear();
    _present = 0;
    _vacant = 0;
    _front = 0;
    // Tells a pass of LetGoOfEndedContacts that is still under way that its place no longer means
    // anything.
    ++_closings;
}

// Drops the vacant places and keeps the others in order. Unless told to close always, it waits
// until more than half are vacant: with 5 places, 2 vacant ones stay (4 <= 5) and the third closes
// them up (6 > 5). Entry pointers and places held from before are invalid afterwards.
void TriggerDetectorList::Close(bool always) const {
    if (_vacant == 0 || (!always && _vacant * 2 <= _detectionDictionary.size())) return;
    size_t to = 0;
    for (size_t at = 0; at < _detectionDictionary.size(); ++at) {
        if (!_detectionDictionary[at].object.Identity()) continue;
        // While no vacant place has been passed both indexes are equal, and an entry must not be
        // moved onto itself.
        if (to != at) {
            _detectionDictionary[to] = std::move(_detectionDictionary[at]);
            _gameObjects[to] = std::move(_gameObjects[at]);
        }
        _entryPlaces.Set(_detectionDictionary[to].object.Identity(), to);
        ++to;
    }
    // The lists of the places dropped are empty and were recycled already.
    _detectionDictionary.resize(to);
    _gameObjects.resize(to);
    _vacant = 0;
    _front = 0;
    ++_closings;
}

// The tag is read from the collider's own object, not from the root that is recorded as owner.
bool TriggerDetectorList::EvaluateTags(const platform::Collider& other) const {
    return _allowedTagSet.empty() || _allowedTagSet.contains(other.GetSceneObject()->Tag());
}

void TriggerDetectorList::SwitchCollider(bool enabled) {
    if (BaseTriggerDetector* detector = _triggerDetector.Get()) detector->SwitchCollider(enabled);
}

void TriggerDetectorList::Listen(bool listen) {
    if (BaseTriggerDetector* detector = _triggerDetector.Get())
        detector->Listen<&TriggerDetectorList::OnTriggerEnter, &TriggerDetectorList::OnTriggerExit>(*this,
                                                                                                    listen);
}

platform::SceneObject* TriggerDetectorList::Accept(platform::Collider& other) const {
    if (!EvaluateTags(other)) return nullptr;
    platform::Transform* root = KColliderExtension::GetPointedRootTransform(other);
    if (!root) return nullptr;
    platform::SceneObject* owner = root->GetSceneObject();
    auto* events = owner->GetComponent<GameObjectEvents>();
    for (const platform::Ref<TriggerDetectorListFilter>& filter : _extraFilters)
        if (TriggerDetectorListFilter* live = filter.Get(); live && !live->Evaluate(other, root))
            return nullptr;
    if (Holds(_ignoredGameObjects, static_cast<const platform::SceneObject*>(owner))) return nullptr;
    // Tested last, so the error is logged only for an object that passed the tags, the filters and
    // the ignored list.
    if (!events) {
        platform::Log::Error(kNoGameObjectEvents, root);
        return nullptr;
    }
    return owner;
}

// The result points into a vector, so it must not be used after AddEntry or Close. The final
// comparison rejects an entry whose ref no longer gives this live object.
TriggerDetectorList::Entry* TriggerDetectorList::Find(const platform::SceneObject& object) {
    const size_t* place = _entryPlaces.Find(object.ExistingRefControl());
    if (!place) return nullptr;
    Entry& entry = _detectionDictionary[*place];
    return entry.object.Get() == &object ? &entry : nullptr;
}

bool TriggerDetectorList::Lists(const platform::SceneObject& object, const platform::Collider& collider) {
    const Entry* entry = Find(object);
    return entry && std::any_of(entry->colliders.begin(), entry->colliders.end(),
                                [&](const Listed& c) { return c.collider.Get() == &collider; });
}

// Disabling and destroying lead to the same handler. Forget takes both subscriptions back, so an
// object disabled and then destroyed is handled once.
void TriggerDetectorList::Watch(platform::SceneObject& object, bool watch) {
    auto* events = object.GetComponent<GameObjectEvents>();
    if (!events) return;
    if (watch) {
        events->onDestroy().Add<&TriggerDetectorList::OnObjectRemoved>(*this);
        events->onDisable().Add<&TriggerDetectorList::OnObjectRemoved>(*this);
    } else {
        events->onDestroy().Remove<&TriggerDetectorList::OnObjectRemoved>(*this);
        events->onDisable().Remove<&TriggerDetectorList::OnObjectRemoved>(*this);
    }
}

// Subscribes once per handler and counts the listed colliders that rely on it: three colliders of
// one handler make one subscription with a count of 3. Returns the key to store with the listing,
// or null when the collider has no handler that is a component.
const void* TriggerDetectorList::WatchHandlerOf(const platform::Collider& collider) {
    auto* handler = collider.GetComponent<IColliderHandler>();
    auto* component = dynamic_cast<platform::Component*>(handler);
    if (!component) return nullptr;
    const platform::Ref<platform::Component> ref(component);
    const void* key = ref.Identity();
    if (const size_t* place = _handlerPlaces.Find(key)) {
        ++_handlers[*place].listed;
        return key;
    }
    handler->onDisableColliders().Add<&TriggerDetectorList::OnCollidersDisabled>(*this);
    _handlerPlaces.Set(key, _handlers.size());
    _handlers.push_back(HeardHandler{ref, handler, 1});
    return key;
}

void TriggerDetectorList::UnwatchHandler(const Listed& listed) {
    const size_t* found = listed.handler ? _handlerPlaces.Find(listed.handler) : nullptr;
    if (!found) return;
    // Copied, because the erase below may invalidate the pointer into the map.
    const size_t place = *found;
    if (--_handlers[place].listed > 0) return;
    HeardHandler gone = std::move(_handlers[place]);
    _handlerPlaces.Erase(listed.handler);
    // The last handler fills the gap and its place is updated, so no other place changes. When the
    // removed one is itself the last, nothing needs to move.
    if (place + 1 != _handlers.size()) {
        _handlers[place] = std::move(_handlers.back());
        _handlerPlaces.Set(_handlers[place].component.Identity(), place);
    }
    _handlers.pop_back();
    // The raw handler pointer may be used only while the component ref is alive; a destroyed
    // handler is just dropped.
    if (gone.component)
        gone.handler->onDisableColliders().Remove<&TriggerDetectorList::OnCollidersDisabled>(*this);
}

// Takes back the subscriptions on objects and handlers but leaves the entries, which the callers
// clear afterwards.
void TriggerDetectorList::ReleaseAll() {
    for (const Entry& entry : _detectionDictionary)
        if (platform::SceneObject* object = entry.object.Get()) Watch(*object, false);
    for (const HeardHandler& heard : _handlers)
        if (heard.component)
            heard.handler->onDisableColliders().Remove<&TriggerDetectorList::OnCollidersDisabled>(*this);
    _handlers.clear();
    _handlerPlaces.Clear();
}

// The first collider of a first object raises focus changed, unique enter, first enter and
// collider enter, in that order. An object entering while another is present raises unique enter
// and collider enter. After each event but the last, Lists checks that the contact is still
// recorded.
void TriggerDetectorList::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* owner = Accept(other);
    if (!owner) return;
    // What left unannounced goes first: the entrant may be one of them, back inside.
    const platform::Ref<platform::SceneObject> owning = owner;
    const platform::Ref<platform::Collider> entering = &other;
    LetGoOfEndedContacts();
    if (!_isRunning || !owning || !entering) return;
    const void* handler = WatchHandlerOf(other);
    // Recorded before anything is raised: a listener that switches the entrant off or stops the
    // list finds it there and takes it out, and what it took out is announced no further.
    Entry* entry = Find(*owner);
    const bool unique = !entry;
    if (unique) {
        Watch(*owner, true);
        _gameObjects.emplace_back(owner);
        entry = &AddEntry(*owner);
    }
    // Both end counts are stored as they stand now; Ended later takes a difference from them as
    // the end of this contact.
    entry->colliders.push_back(Listed{&other, other.ContactsEnded(), ZoneContactsEnded(), handler});
    if (unique) {
        if (_present == 1) {
            _focusedObject = owner;
            _hasFocusedObject = true;
            _onFocusedObjectChanged.Raise(owner, false);
            if (!Lists(*owner, other)) return;
        }
        _onUniqueEnter.Raise(*owner);
        if (!Lists(*owner, other)) return;
    }
    if (_present == 1) {
        _onFirstEnter.Raise();
        if (!Lists(*owner, other)) return;
    }
    _onColliderEnterAccepted.Raise(*owner, other);
}

// An exit passes the same checks as an entry, so the filters are asked again.
void TriggerDetectorList::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject* owner = Accept(other);
    if (!owner) return;
    const Entry* entry = Find(*owner);
    // A collider that is not listed never entered: its leaving says nothing.
    if (!entry) return;
    for (size_t i = 0; i < entry->colliders.size(); ++i)
        if (entry->colliders[i].collider.Get() == &other) return Unlist(*owner, i);
}

// The owner must be listed and the index valid, as Find's result is used unchecked. The listing is
// copied because the erase destroys the original, and the entry must not be touched after Forget,
// which may close up the places.
void TriggerDetectorList::Unlist(platform::SceneObject& owner, size_t index) {
    Entry& entry = *Find(owner);
    const Listed listed = entry.colliders[index];
    const platform::Ref<platform::Collider>& collider = listed.collider;
    entry.colliders.erase(entry.colliders.begin() + static_cast<std::ptrdiff_t>(index));
    const bool left = entry.colliders.empty();
    if (left) Forget(owner);
    // Forget found the entry's list empty here, so this is the single release of the handler for
    // this collider.
    UnwatchHandler(listed);
    const platform::Ref<platform::SceneObject> leaving = &owner;
    if (left) AnnounceLeft(owner);
    // A collider that is already gone still lets its owner leave, but gets no exit of its own.
    if (leaving && collider && !IsDestroyed()) _onColliderExitAccepted.Raise(owner, *collider);
}

void TriggerDetectorList::AnnounceLeft(platform::SceneObject& owner) {
    const platform::Ref<platform::SceneObject> leaving = &owner;
    // Taken before anything is raised: a listener that empties the list meanwhile raises its own
    // last exit.
    const bool emptied = _present == 0;
    if (_focusedObject.Get() == &owner) MoveFocus();
    if (leaving && !IsDestroyed()) _onUniqueExit.Raise(owner);
    // The count is read again because a listener of the events above may have let an object in,
    // and then the list is not empty.
    if (emptied && _present == 0 && !IsDestroyed()) _onLastExit.Raise();
}

void TriggerDetectorList::FixedUpdate() {
    _endedAtPass = UINT64_MAX;  // a pass each step, whatever was heard
    LetGoOfEndedContacts();
}

// With a zone count of 4 this gives 5; once the zone is gone it gives 0, which differs from the
// stored 5 and ends the contact.
uint32_t TriggerDetectorList::ZoneContactsEnded() const {
    const BaseTriggerDetector* detector = _triggerDetector.Get();
    const platform::Collider* zone = detector ? detector->Collider() : nullptr;
    // One more than the zone's count, so a zone destroyed since (none now) reads as changed.
    return zone ? zone->ContactsEnded() + 1 : 0;
}

// A contact has ended when its collider is gone, or when the collider's or the zone's count has
// moved since it was listed. A change of the zone's count therefore ends all contacts listed under
// the old one.
bool TriggerDetectorList::Ended(const Listed& listed, uint32_t zoneContactsEnded) {
    const platform::Collider* collider = listed.collider.Get();
    return !collider || collider->ContactsEnded() != listed.contactsEnded ||
           zoneContactsEnded != listed.zoneContactsEnded;
}

void TriggerDetectorList::LetGoOfEndedContacts() {
    if (!_isRunning) return;
    // Nothing can have ended unannounced since the last pass while the physics ended nothing.
    const uint64_t endedAnywhere = platform::ContactsEndedAnywhere();
    // The zone is compared as well, since losing it changes its own reading even when the physics
    // count stands still.
    if (endedAnywhere == _endedAtPass && ZoneContactsEnded() == _zoneEndedAtPass) return;
    _endedAtPass = endedAnywhere;
    _zoneEndedAtPass = ZoneContactsEnded();
    // One pass by place. The zone's count is read again after each one that leaves: its listeners
    // may change the record, or destroy the zone; when they close up the places, the pass looks
    // again from the front.
    for (size_t at = 0; _isRunning && at < _detectionDictionary.size();) {
        const Entry& entry = _detectionDictionary[at];
        platform::SceneObject* owner = entry.object.Get();
        const uint32_t zoneEnded = ZoneContactsEnded();
        const auto ended = owner ? std::find_if(entry.colliders.begin(), entry.colliders.end(),
                                                [zoneEnded](const Listed& c) { return Ended(c, zoneEnded); })
                                 : entry.colliders.end();
        if (ended == entry.colliders.end()) {
            ++at;
            continue;
        }
        const uint64_t closings = _closings;
        // The place is not advanced, so further ended colliders of the same owner are found next.
        // If the owner was forgotten, its vacant place has no owner and the loop moves on.
        Unlist(*owner, static_cast<size_t>(ended - entry.colliders.begin()));
        if (_closings != closings) at = 0;
    }
}

// Entries are appended and never fill a vacant place, which keeps the order of entry. The caller
// must append the object to _gameObjects as well, or the two lists no longer match.
TriggerDetectorList::Entry& TriggerDetectorList::AddEntry(platform::SceneObject& object) {
    Entry& entry = _detectionDictionary.emplace_back(Entry{&object, {}});
    _entryPlaces.Set(entry.object.Identity(), _detectionDictionary.size() - 1);
    ++_present;
    // Takes over the buffer of a recycled list, if there is one, instead of allocating a new one.
    if (!_spareColliderLists.empty()) {
        entry.colliders = std::move(_spareColliderLists.back());
        _spareColliderLists.pop_back();
    }
    return entry;
}

void TriggerDetectorList::Recycle(ColliderList& colliders) {
    // A list that was moved away or never filled has no buffer worth keeping.
    if (colliders.capacity() == 0) return;
    colliders.clear();
    _spareColliderLists.push_back(std::move(colliders));
}

// Removes the object from the record without announcing anything; that is left to the callers,
// after the record is right.
void TriggerDetectorList::Forget(platform::SceneObject& object) {
    Watch(object, false);
    Entry* entry = Find(object);
    if (!entry) return;
    for (const Listed& listed : entry->colliders) UnwatchHandler(listed);
    Recycle(entry->colliders);
    const size_t place = static_cast<size_t>(entry - _detectionDictionary.data());
    // Must come before the ref is set to null, which would lose the key.
    _entryPlaces.Erase(entry->object.Identity());
    entry->object = nullptr;
    // The place stays, vacant in both lists, so the places of the other objects remain valid until
    // Close runs.
    _gameObjects[place] = nullptr;
    --_present;
    ++_vacant;
    Close(false);
}

// An object that was disabled or destroyed leaves with all its colliders at once. The order here
// is focus, last exit, the exit of each live collider, then unique exit, whereas Unlist raises the
// collider's exit at the end.
void TriggerDetectorList::OnObjectRemoved(platform::SceneObject& object) {
    Entry* entry = Find(object);
    if (!entry) return;
    // Moved out because Forget would otherwise recycle the list, and the colliders are still
    // needed for their exits. Forget then finds no listings, so the handlers are released once, by
    // the loop after it.
    ColliderList colliders = std::move(entry->colliders);
    Forget(object);
    for (const Listed& listed : colliders) UnwatchHandler(listed);
    // A listener may destroy the object on the way: nothing more is announced of it then.
    const platform::Ref<platform::SceneObject> removed = &object;
    const bool emptied = _present == 0;
    if (_focusedObject.Get() == &object) MoveFocus();
    if (emptied && _present == 0 && !IsDestroyed()) _onLastExit.Raise();
    if (_onColliderExitAccepted.HasSubscribers())
        for (const Listed& listed : colliders)
            if (platform::Collider* live = listed.collider.Get(); live && removed && !IsDestroyed())
                _onColliderExitAccepted.Raise(object, *live);
    Recycle(colliders);
    if (removed && !IsDestroyed()) _onUniqueExit.Raise(object);
}

// Goes through the normal exit for each collider of the handler; those not listed here are passed
// over in silence.
void TriggerDetectorList::OnCollidersDisabled(IColliderHandler& handler) {
    // A copy: the exits may release this handler.
    const IColliderHandler::ColliderList colliders = handler.Colliders();
    for (const platform::Ref<platform::Collider>& collider : colliders)
        if (platform::Collider* live = collider.Get()) OnTriggerExit(*live);
}

void TriggerDetectorList::MoveFocus() {
    while (_front < _gameObjects.size() && !_gameObjects[_front].Identity()) ++_front;
    // Skips the vacant places at the front: with places 0 and 1 vacant out of 6, the search starts
    // at 2. _front need not go back, as vacant places are not refilled, and closing or clearing
    // resets it to 0.
    detail::MoveFocus(std::span<const platform::Ref<platform::SceneObject>>(_gameObjects).subspan(_front),
                      _focusedObject, _hasFocusedObject, _onFocusedObjectChanged);
}

}  // namespace varnel
