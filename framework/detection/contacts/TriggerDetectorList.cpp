#include "framework/detection/contacts/TriggerDetectorList.h"

#include <algorithm>
#include <cstddef>

#include "framework/detection/DetectionFocus.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/IColliderHandler.h"
#include "platform/core/Log.h"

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

void TriggerDetectorList::InitializeIfNot() {
    if (_isInitialized) return;
    BaseTriggerDetector::StartFor(_triggerDetector, *this);
    if (_handlesCollider) SwitchCollider(false);
    _allowedTagSet.insert(_allowedTagList.begin(), _allowedTagList.end());
    _isInitialized = true;
}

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
    ReleaseAll();
    _gameObjects.clear();
    for (Entry& entry : _detectionDictionary) Recycle(entry.colliders);
    _detectionDictionary.clear();
    Listen(false);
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
    _gameObjects.clear();
    _detectionDictionary.clear();
}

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
    if (!events) {
        platform::Log::Error(kNoGameObjectEvents, root);
        return nullptr;
    }
    return owner;
}

TriggerDetectorList::Entry* TriggerDetectorList::Find(const platform::SceneObject& object) {
    for (Entry& entry : _detectionDictionary)
        if (entry.object.Get() == &object) return &entry;
    return nullptr;
}

bool TriggerDetectorList::Lists(const platform::SceneObject& object, const platform::Collider& collider) {
    const Entry* entry = Find(object);
    return entry && std::any_of(entry->colliders.begin(), entry->colliders.end(),
                                [&](const Listed& c) { return c.collider.Get() == &collider; });
}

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

void TriggerDetectorList::WatchHandlerOf(const platform::Collider& collider) {
    auto* handler = collider.GetComponent<IColliderHandler>();
    if (!handler) return;
    for (const auto& [component, known] : _handlers)
        if (known == handler && component) return;
    handler->onDisableColliders().Add<&TriggerDetectorList::OnCollidersDisabled>(*this);
    _handlers.emplace_back(dynamic_cast<platform::Component*>(handler), handler);
}

void TriggerDetectorList::ReleaseUnlistedHandlers() {
    std::erase_if(_handlers,
                  [this](const std::pair<platform::Ref<platform::Component>, IColliderHandler*>& h) {
                      const platform::Component* component = h.first.Get();
                      if (!component) return true;
                      for (const Entry& entry : _detectionDictionary)
                          for (const Listed& listed : entry.colliders)
                              if (const platform::Collider* collider = listed.collider.Get();
                                  collider && collider->GetSceneObject() == component->GetSceneObject())
                                  return false;
                      h.second->onDisableColliders().Remove<&TriggerDetectorList::OnCollidersDisabled>(*this);
                      return true;
                  });
}

void TriggerDetectorList::ReleaseAll() {
    for (const Entry& entry : _detectionDictionary)
        if (platform::SceneObject* object = entry.object.Get()) Watch(*object, false);
    for (const auto& [component, handler] : _handlers)
        if (component) handler->onDisableColliders().Remove<&TriggerDetectorList::OnCollidersDisabled>(*this);
    _handlers.clear();
}

void TriggerDetectorList::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* owner = Accept(other);
    if (!owner) return;
    // What left unannounced goes first: the entrant may be one of them, back inside.
    const platform::Ref<platform::SceneObject> owning = owner;
    const platform::Ref<platform::Collider> entering = &other;
    LetGoOfEndedContacts();
    if (!_isRunning || !owning || !entering) return;
    WatchHandlerOf(other);
    // Recorded before anything is raised: a listener that switches the entrant off or stops the
    // list finds it there and takes it out, and what it took out is announced no further.
    Entry* entry = Find(*owner);
    const bool unique = !entry;
    if (unique) {
        Watch(*owner, true);
        _gameObjects.emplace_back(owner);
        entry = &AddEntry(*owner);
    }
    entry->colliders.push_back(Listed{&other, other.ContactsEnded(), ZoneContactsEnded()});
    if (unique) {
        if (_gameObjects.size() == 1) {
            _focusedObject = owner;
            _hasFocusedObject = true;
            _onFocusedObjectChanged.Raise(owner, false);
            if (!Lists(*owner, other)) return;
        }
        _onUniqueEnter.Raise(*owner);
        if (!Lists(*owner, other)) return;
    }
    if (_detectionDictionary.size() == 1) {
        _onFirstEnter.Raise();
        if (!Lists(*owner, other)) return;
    }
    _onColliderEnterAccepted.Raise(*owner, other);
}

void TriggerDetectorList::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject* owner = Accept(other);
    if (!owner) return;
    const Entry* entry = Find(*owner);
    // A collider that is not listed never entered: its leaving says nothing.
    if (!entry) return;
    for (size_t i = 0; i < entry->colliders.size(); ++i)
        if (entry->colliders[i].collider.Get() == &other) return Unlist(*owner, i);
}

void TriggerDetectorList::Unlist(platform::SceneObject& owner, size_t index) {
    Entry& entry = *Find(owner);
    const platform::Ref<platform::Collider> collider = entry.colliders[index].collider;
    entry.colliders.erase(entry.colliders.begin() + static_cast<std::ptrdiff_t>(index));
    const bool left = entry.colliders.empty();
    if (left) Forget(owner);
    ReleaseUnlistedHandlers();
    const platform::Ref<platform::SceneObject> leaving = &owner;
    if (left) AnnounceLeft(owner);
    if (leaving && collider && !IsDestroyed()) _onColliderExitAccepted.Raise(owner, *collider);
}

void TriggerDetectorList::AnnounceLeft(platform::SceneObject& owner) {
    const platform::Ref<platform::SceneObject> leaving = &owner;
    // Taken before anything is raised: a listener that empties the list meanwhile raises its own
    // last exit.
    const bool emptied = _detectionDictionary.empty();
    if (_focusedObject.Get() == &owner) MoveFocus();
    if (leaving && !IsDestroyed()) _onUniqueExit.Raise(owner);
    if (emptied && _detectionDictionary.empty() && !IsDestroyed()) _onLastExit.Raise();
}

void TriggerDetectorList::FixedUpdate() { LetGoOfEndedContacts(); }

uint32_t TriggerDetectorList::ZoneContactsEnded() const {
    const BaseTriggerDetector* detector = _triggerDetector.Get();
    const platform::Collider* zone = detector ? detector->Collider() : nullptr;
    // One more than the zone's count, so a zone destroyed since (none now) reads as changed.
    return zone ? zone->ContactsEnded() + 1 : 0;
}

bool TriggerDetectorList::Ended(const Listed& listed, uint32_t zoneContactsEnded) {
    const platform::Collider* collider = listed.collider.Get();
    return !collider || collider->ContactsEnded() != listed.contactsEnded ||
           zoneContactsEnded != listed.zoneContactsEnded;
}

void TriggerDetectorList::LetGoOfEndedContacts() {
    // Looked for again after each one that leaves: its listeners may change the record, or destroy
    // the zone.
    while (_isRunning) {
        const uint32_t zoneEnded = ZoneContactsEnded();
        platform::SceneObject* owner = nullptr;
        size_t index = 0;
        for (const Entry& entry : _detectionDictionary) {
            if (!entry.object) continue;
            const auto ended = std::find_if(entry.colliders.begin(), entry.colliders.end(),
                                            [zoneEnded](const Listed& c) { return Ended(c, zoneEnded); });
            if (ended == entry.colliders.end()) continue;
            owner = entry.object.Get();
            index = static_cast<size_t>(ended - entry.colliders.begin());
            break;
        }
        if (!owner) return;
        Unlist(*owner, index);
    }
}

TriggerDetectorList::Entry& TriggerDetectorList::AddEntry(platform::SceneObject& object) {
    Entry& entry = _detectionDictionary.emplace_back(Entry{&object, {}});
    if (!_spareColliderLists.empty()) {
        entry.colliders = std::move(_spareColliderLists.back());
        _spareColliderLists.pop_back();
    }
    return entry;
}

void TriggerDetectorList::Recycle(ColliderList& colliders) {
    if (colliders.capacity() == 0) return;
    colliders.clear();
    _spareColliderLists.push_back(std::move(colliders));
}

void TriggerDetectorList::Forget(platform::SceneObject& object) {
    Watch(object, false);
    if (Entry* entry = Find(object)) Recycle(entry->colliders);
    std::erase_if(_detectionDictionary, [&](const Entry& e) { return e.object.Get() == &object; });
    std::erase_if(_gameObjects,
                  [&](const platform::Ref<platform::SceneObject>& o) { return o.Get() == &object; });
}

void TriggerDetectorList::OnObjectRemoved(platform::SceneObject& object) {
    Entry* entry = Find(object);
    if (!entry) return;
    ColliderList colliders = std::move(entry->colliders);
    Forget(object);
    ReleaseUnlistedHandlers();
    // A listener may destroy the object on the way: nothing more is announced of it then.
    const platform::Ref<platform::SceneObject> removed = &object;
    const bool emptied = _detectionDictionary.empty();
    if (_focusedObject.Get() == &object) MoveFocus();
    if (emptied && _detectionDictionary.empty() && !IsDestroyed()) _onLastExit.Raise();
    if (_onColliderExitAccepted.HasSubscribers())
        for (const Listed& listed : colliders)
            if (platform::Collider* live = listed.collider.Get(); live && removed && !IsDestroyed())
                _onColliderExitAccepted.Raise(object, *live);
    Recycle(colliders);
    if (removed && !IsDestroyed()) _onUniqueExit.Raise(object);
}

void TriggerDetectorList::OnCollidersDisabled(IColliderHandler& handler) {
    // A copy: the exits may release this handler.
    const IColliderHandler::ColliderList colliders = handler.Colliders();
    for (const platform::Ref<platform::Collider>& collider : colliders)
        if (platform::Collider* live = collider.Get()) OnTriggerExit(*live);
}

void TriggerDetectorList::MoveFocus() {
    detail::MoveFocus(_gameObjects, _focusedObject, _hasFocusedObject, _onFocusedObjectChanged);
}

}  // namespace varnel
