/*
 * Follows trigger enters and exits while the state is entered and groups the colliders inside by
 * actor. OnTriggerEnter files each collider under its actor, and OnTriggerExit takes it out again;
 * AnnounceLeft runs once an actor has none left. Destruction arrives by two other paths:
 * OnDestroyed for the root object, DropDestroyedContacts for single colliders.
 * _detectionDictionary and _actors change together, with focus following _actors. Listeners may
 * change all of this during a raise, so the code records first, raises afterwards, and checks
 * again after each raise.
 */
#include "framework/detection/ActorDetectorState.h"

#include <algorithm>

#include "framework/detection/DetectionFocus.h"
#include "framework/detection/VActorExtension.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
constexpr const char* kNoGameObjectEvents = "Tag check passed but object doesn't have gameobject events";
}  // namespace

void ActorDetectorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    InitializeIfNot();
    BeginIfNot();
}

void ActorDetectorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopIfNot();
}

void ActorDetectorState::OnDestroy() {
    // A state destroyed, by one of its own listeners too, holds nothing and announces nothing more.
    ReleaseAll();
    // This subscription exists only while detecting, unlike the detector's, which is taken off
    // unconditionally below.
    if (_isDetecting) StaticUpdater::onFixedUpdate.Remove<&ActorDetectorState::DropDestroyedContacts>(*this);
    Listen(false);
    _isDetecting = false;
    _focusedActor = nullptr;
    _hasFocusedActor = false;
    _actors.clear();
    _detectionDictionary.clear();
}

// Runs its body once. StartFor comes first because SwitchCollider works through _triggerDetector
// and does nothing while that is empty. Tags added to _allowedTagList after this have no effect,
// since enters and exits consult the set.
void ActorDetectorState::InitializeIfNot() {
    if (_isInitialized) return;
    BaseTriggerDetector::StartFor(_triggerDetector, *this);
    if (_handlesCollider) SwitchCollider(false);
    _allowedTagSet.insert(_allowedTagList.begin(), _allowedTagList.end());
    _isInitialized = true;
}

void ActorDetectorState::BeginIfNot() {
    if (_isDetecting) return;
    // Listening starts before the collider is switched on, so that enters caused by the switch are
    // heard.
    Listen(true);
    StaticUpdater::onFixedUpdate.Add<&ActorDetectorState::DropDestroyedContacts>(*this);
    if (_handlesCollider) SwitchCollider(true);
    _isDetecting = true;
}

void ActorDetectorState::StopIfNot() {
    if (!_isDetecting) return;
    if (_handlesCollider) SwitchCollider(false);
    _focusedActor = nullptr;
    _hasFocusedActor = false;
    // Has to come before the record is cleared, as the subscriptions are found through its
    // contacts.
    ReleaseAll();
    _actors.clear();
    _detectionDictionary.clear();
    Listen(false);
    StaticUpdater::onFixedUpdate.Remove<&ActorDetectorState::DropDestroyedContacts>(*this);
    _isDetecting = false;
}

void ActorDetectorState::SwitchCollider(bool enabled) {
    if (BaseTriggerDetector* detector = _triggerDetector.Get()) detector->SwitchCollider(enabled);
}

void ActorDetectorState::Listen(bool listen) {
    if (BaseTriggerDetector* detector = _triggerDetector.Get())
        detector->Listen<&ActorDetectorState::OnTriggerEnter, &ActorDetectorState::OnTriggerExit>(*this,
                                                                                                  listen);
}

// Removes one subscription per contact, matching the one that each listed enter added.
void ActorDetectorState::Release(const Entry& entry) {
    for (const Contact& contact : entry.contacts)
        if (GameObjectEvents* events = contact.events.Get())
            events->onDestroy().Remove<&ActorDetectorState::OnDestroyed>(*this);
}

void ActorDetectorState::ReleaseAll() {
    for (const Entry& entry : _detectionDictionary) Release(entry);
}

// The pointer goes into the vector and is good only until the record next changes; don't keep it
// across a raise. An entry whose actor is gone matches nothing.
ActorDetectorState::Entry* ActorDetectorState::Find(const IActor& actor) {
    for (Entry& entry : _detectionDictionary)
        if (entry.actor.Get() == &actor) return &entry;
    return nullptr;
}

void ActorDetectorState::OnTriggerEnter(platform::Collider& other) {
    // The tag is read from the collider's own object, not from the root that carries the actor.
    if (!_allowedTagSet.contains(other.GetSceneObject()->Tag())) return;
    platform::Transform* root = KColliderExtension::GetPointedRootTransform(other);
    if (!root) return;
    auto* events = root->GetSceneObject()->GetComponent<GameObjectEvents>();
    if (!events) {
        platform::Log::Message(kNoGameObjectEvents, root);
        return;
    }
    IActor* actor = VActorExtension::GetActor(*root->GetSceneObject());
    if (!actor) return;
    // A collider listed already adds nothing.
    if (Lists(*actor, other)) return;
    // Added only after the duplicate check, so that each listed contact stands for exactly one
    // subscription.
    events->onDestroy().Add<&ActorDetectorState::OnDestroyed>(*this);
    // Recorded before anything is raised: a listener that destroys the entrant or leaves the state
    // finds it there and takes it out, and what it took out is announced no further.
    Entry* entry = Find(*actor);
    const bool unique = !entry;
    if (unique) {
        _actors.emplace_back(actor);
        entry = &_detectionDictionary.emplace_back(Entry{actor, {}});
    }
    // The last use of entry: the raises below may change the vector it points into.
    entry->contacts.push_back({&other, events});
    if (unique) {
        // Only an actor entering an empty list takes the focus; later ones leave it where it is.
        if (_actors.size() == 1) {
            _focusedActor = actor;
            _hasFocusedActor = true;
            _onFocusedActorChanged.Raise(actor, false);
            // False as well when a listener destroyed the state, because OnDestroy empties the
            // record.
            if (!Lists(*actor, other)) return;
        }
        _onUniqueEnter.Raise(*actor);
        if (!Lists(*actor, other)) return;
    }
    if (_detectionDictionary.size() == 1 && !IsDestroyed()) _onFirstEnter.Raise();
}

void ActorDetectorState::OnTriggerExit(platform::Collider& other) {
    if (!_allowedTagSet.contains(other.GetSceneObject()->Tag())) return;
    platform::Transform* root = KColliderExtension::GetPointedRootTransform(other);
    IActor* actor = root ? VActorExtension::GetActor(*root->GetSceneObject()) : nullptr;
    if (!actor) return;
    Entry* entry = Find(*actor);
    // A collider that is not listed never entered: its leaving says nothing.
    auto listed = entry ? std::find_if(entry->contacts.begin(), entry->contacts.end(),
                                       [&](const Contact& c) { return c.collider.Get() == &other; })
                        : std::vector<Contact>::iterator{};
    // The null check must stay first: without an entry, listed is a default iterator that may not
    // be compared.
    if (!entry || listed == entry->contacts.end()) return;
    // The subscription goes from the root its enter made it on.
    if (GameObjectEvents* events = listed->events.Get())
        events->onDestroy().Remove<&ActorDetectorState::OnDestroyed>(*this);
    entry->contacts.erase(listed);
    // With two colliders inside, the first exit only shortens the list and the second announces
    // the actor.
    if (entry->contacts.empty()) AnnounceLeft(*actor);
}

void ActorDetectorState::AnnounceLeft(IActor& actor) {
    // Tells after the focus listeners have run whether the actor still exists, which the plain
    // reference cannot.
    const platform::InterfaceRef<IActor> leaving = &actor;
    const bool focused = Drop(actor);
    // Taken before anything is raised: a listener that empties the record meanwhile raises its own
    // last exit.
    const bool emptied = _detectionDictionary.empty();
    if (focused) MoveFocus();
    // Nothing more of an actor that a focus listener destroyed.
    if (leaving && !IsDestroyed()) _onUniqueExit.Raise(actor);
    // The second look at the record holds the last exit back when a listener has let another actor
    // in meanwhile.
    if (emptied && _detectionDictionary.empty() && !IsDestroyed()) _onLastExit.Raise();
}

// If one of an actor's two colliders is destroyed, only that contact goes and the actor stays. The
// loop ends because AnnounceLeft removes the entry it was called for.
void ActorDetectorState::DropDestroyedContacts() {
    // Looked for again after each actor that leaves: its listeners may change the record.
    for (;;) {
        IActor* left = nullptr;
        for (Entry& entry : _detectionDictionary) {
            if (!entry.actor) continue;
            std::erase_if(entry.contacts, [this](const Contact& c) {
                if (c.collider) return false;
                if (GameObjectEvents* events = c.events.Get())
                    events->onDestroy().Remove<&ActorDetectorState::OnDestroyed>(*this);
                return true;
            });
            if (entry.contacts.empty()) {
                left = entry.actor.Get();
                break;
            }
        }
        if (!left) return;
        AnnounceLeft(*left);
    }
}

bool ActorDetectorState::Lists(const IActor& actor, const platform::Collider& collider) {
    const Entry* entry = Find(actor);
    return entry && std::any_of(entry->contacts.begin(), entry->contacts.end(),
                                [&](const Contact& c) { return c.collider.Get() == &collider; });
}

// Leaves _focusedActor as it is, so a caller that gets true has to call MoveFocus. The
// subscriptions are released first, while the entry still exists.
bool ActorDetectorState::Drop(const IActor& actor) {
    if (const Entry* entry = Find(actor)) Release(*entry);
    std::erase_if(_detectionDictionary, [&](const Entry& e) { return e.actor.Get() == &actor; });
    std::erase_if(_actors, [&](const platform::InterfaceRef<IActor>& a) { return a.Get() == &actor; });
    return _focusedActor.Get() == &actor;
}

void ActorDetectorState::OnDestroyed(platform::SceneObject& object) {
    // The actor entered through that object: the one whose contacts subscribed there. Found by the
    // subscription, as the actor component may be gone before the object's events are.
    IActor* actor = nullptr;
    for (const Entry& entry : _detectionDictionary)
        for (const Contact& contact : entry.contacts)
            if (contact.events && contact.events->GetSceneObject() == &object) actor = entry.actor.Get();
    // With no living actor to name, entries whose actor is gone are removed and nothing is raised.
    if (!actor) {
        std::erase_if(_detectionDictionary, [](const Entry& e) { return !e.actor; });
        return;
    }
    const platform::InterfaceRef<IActor> leaving = actor;
    const bool focused = Drop(*actor);
    const bool emptied = _detectionDictionary.empty();
    if (focused) MoveFocus();
    if (emptied && _detectionDictionary.empty() && !IsDestroyed()) _onLastExit.Raise();
    if (leaving && !IsDestroyed()) _onUniqueExit.Raise(*actor);
}

// Relies on Drop having run, so that the leaver is no longer among the actors handed over.
void ActorDetectorState::MoveFocus() {
    detail::MoveFocus(_actors, _focusedActor, _hasFocusedActor, _onFocusedActorChanged);
}

}  // namespace varnel
