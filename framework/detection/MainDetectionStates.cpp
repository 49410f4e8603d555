/*
 * Turns the reports of trigger and collision detectors into events for mains and scene objects
 * entering and leaving. Four of the five states work alike: entry resolves the fields, empties the
 * contact table and subscribes through Listen, then each report passes the tag filter and goes to
 * the table, whose answer decides whether an event is raised. The singular collision state keeps
 * no table and forwards one detector's reports, thinned per main if asked. Leaving a state
 * unsubscribes without raising exits; rows still in a table are cleared by the next entry.
 */
#include "framework/detection/MainDetectionStates.h"

#include <algorithm>

#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"

namespace varnel {

namespace {

// No allowed tags lets everything in; otherwise the tags must share one.
bool SharesTag(const std::unordered_set<std::string>* tags, const ListHashSetstringCVK::TList& allowed) {
    if (!allowed || allowed->Count() == 0) return true;
    return tags && allowed->ContainsAny(*tags);
}

// Tags are read through MainBehaviour, so another kind of IMainBehaviour yields null. SharesTag
// rejects null as soon as a tag is required, but lets it in when nothing is.
const std::unordered_set<std::string>* TagsOf(IMainBehaviour* main) {
    auto* behaviour = platform::InterfaceCast<MainBehaviour>(main);
    return behaviour ? &behaviour->Tags() : nullptr;
}

// Reads a field that may not have resolved. Without a variable the result is a value-initialised
// one, such as an empty list handle, so callers test it before use.
template <class TField>
auto ValueOf(const TField& field) -> decltype(field.Variable()->Value()) {
    return field.Variable() ? field.Variable()->Value() : decltype(field.Variable()->Value()){};
}

// Subscribes the member pair to the argument events of every listed detector, or undoes it for the
// detectors it was made on.
template <auto Enter, auto Exit, class State>
void ListenTriggers(State& state, std::vector<platform::Ref<BaseTriggerDetector>>& listened,
                    const ListBaseTriggerDetectorCVK::TList& detectors, bool listen, bool switchCollider) {
    // The field may resolve to another list by now, so undoing goes by the recorded detectors and
    // not by the detectors argument.
    if (!listen) {
        for (const platform::Ref<BaseTriggerDetector>& detector : listened) {
            if (BaseTriggerDetector* live = detector.Get()) {
                if constexpr (Enter != nullptr) live->onArgTriggerEnter().template Remove<Enter>(state);
                live->onArgTriggerExit().template Remove<Exit>(state);
            }
        }
        // An empty record makes a second Listen(false) harmless and lets the next Listen(true)
        // start afresh.
        listened.clear();
        return;
    }
    if (!detectors) return;
    for (const platform::Ref<BaseTriggerDetector>& detector : *detectors) {
        BaseTriggerDetector* live = detector.Get();
        if (!live) continue;
        // The constexpr test keeps Add from being instantiated with a null member when a state
        // wants exits alone, as the zone state does.
        if constexpr (Enter != nullptr) live->onArgTriggerEnter().template Add<Enter>(state);
        live->onArgTriggerExit().template Add<Exit>(state);
        listened.push_back(detector);
        // Off and on again: the physics reports once more what is inside already.
        if (platform::Collider* collider = switchCollider ? live->Collider() : nullptr) {
            // Has to follow the subscription above, or the repeated reports would find no handler
            // of this state.
            collider->SetEnabled(false);
            collider->SetEnabled(true);
        }
    }
}

}  // namespace

// ---- TriggerMainDetectionState

void TriggerMainDetectionState::Resolve() {
    IVariableBlackboard* board = VariableBlackboard();
    _allowedKeys.Get(board);
    _triggerDetectors.Get(board);
    _detectedList.Get(board);
}

SignalingListIMainBehaviourCVK::TList TriggerMainDetectionState::DetectedList() const {
    return ValueOf(_detectedList);
}

// The only state here that asks for the collider switch, so mains standing inside before entry are
// counted too.
void TriggerMainDetectionState::Listen(bool listen) {
    ListenTriggers<&TriggerMainDetectionState::OnEnter, &TriggerMainDetectionState::OnExit>(
        *this, _listened, ValueOf(_triggerDetectors), listen, true);
}

void TriggerMainDetectionState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    // Must come before the loop: both the list purged below and the detectors listened to come
    // from the fields filled here.
    Resolve();
    // The mains of an earlier stay leave the list with the table, so the detectors' new report
    // adds each of them once.
    const SignalingListIMainBehaviourCVK::TList list = DetectedList();
    // Leaving the state keeps the rows, and each row's main may still carry a destruction handler.
    // It is removed here, since the next first contact adds it again.
    for (const TriggerContactTable::Row& row : _detectionDictionary.Rows()) {
        if (IMainBehaviour* main = row.owner.Get()) {
            WatchDestruction(*main, false);
            if (list) list->Remove(row.owner);
        }
    }
    _detectionDictionary.Clear();
    Listen(true);
}

// Rows, list entries and destruction handlers outlive the stay, so a main destroyed while the
// state is not entered still leaves the list through OnOwnerDestroyed.
void TriggerMainDetectionState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    Listen(false);
}

void TriggerMainDetectionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    // Outside a stay nothing is subscribed, and the next entry resolves the fields anyway.
    if (!IsRunning()) return;
    // Unsubscribing comes first, while the record still names the old detectors; subscribing on
    // top of it would add the handlers twice. The table is not cleared, so contacts counted so far
    // stay.
    Listen(false);
    Resolve();
    Listen(true);
}

// The destruction event belongs to MainBehaviour. Other mains are counted without it, so
// OnOwnerDestroyed does not run for them.
void TriggerMainDetectionState::WatchDestruction(IMainBehaviour& main, bool watch) {
    auto* behaviour = platform::InterfaceCast<MainBehaviour>(&main);
    if (!behaviour) return;
    if (watch) {
        behaviour->onDestroyMain().Add<&TriggerMainDetectionState::OnOwnerDestroyed>(*this);
    } else {
        behaviour->onDestroyMain().Remove<&TriggerMainDetectionState::OnOwnerDestroyed>(*this);
    }
}

void TriggerMainDetectionState::OnEnter(const TriggerEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain.Get();
    // A main that is not running is not let in. OnExit has no such test, so one that stops running
    // while inside can still be taken out.
    if (!args.HasCollidedMain || !main || !main->IsRunning()) return;
    // Follows the relation from the detected main to its relative and drops the report when that
    // relative belongs to this state's own main. A main without relations, or without this key,
    // goes on to the tag test.
    if (const RelationKey* key = _ownerRelation.Get()) {
        auto* relations = platform::InterfaceCast<IRelationObject>(main);
        if (relations && relations->ContainsKey(*key)) {
            IRelationObject* relative = relations->GetRelation(*key);
            if (relative && relative->OwnerMain() == Main()) return;
        }
    }
    if (!SharesTag(TagsOf(main), ValueOf(_allowedKeys))) return;
    // True for a main's first contact only. A main touching two detectors gets true, then false:
    // two contacts in the table, but one list entry and one event.
    if (!_detectionDictionary.Add(main, args.Detector, args.ColliderOwnerPointer)) return;
    // Watched before the list announces it, so a listener that destroys it takes it out again.
    WatchDestruction(*main, true);
    if (const auto list = DetectedList()) list->Add(platform::InterfaceRef<IMainBehaviour>(main));
    // Listeners of the list have run by now and may have destroyed the main or had it removed, so
    // reference and row are both checked again before the enter is raised.
    if (!args.CollidedMain || !_detectionDictionary.Contains(main)) return;
    _onEnter.Raise(args);
}

void TriggerMainDetectionState::OnExit(const TriggerEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain.Get();
    if (!args.HasCollidedMain || !main) return;
    if (!SharesTag(TagsOf(main), ValueOf(_allowedKeys))) return;
    // Left means the last contact has ended. For a main inside two detectors the first exit stops
    // here and the second goes on.
    if (_detectionDictionary.Remove(main, args.Detector, args.ColliderOwnerPointer) !=
        TriggerContactTable::Removal::Left)
        return;
    // The list changes before the event, as in OnEnter, so a listener of the exit no longer finds
    // the main in it.
    if (const auto list = DetectedList()) list->Remove(platform::InterfaceRef<IMainBehaviour>(main));
    WatchDestruction(*main, false);
    _onExit.Raise(args);
}

// Drops the main whatever its number of contacts. No exit event is raised; only the list shows the
// change.
void TriggerMainDetectionState::OnOwnerDestroyed(IMainBehaviour& main) {
    WatchDestruction(main, false);
    if (!_detectionDictionary.Erase(&main)) return;
    if (const auto list = DetectedList()) list->Remove(platform::InterfaceRef<IMainBehaviour>(&main));
}

// ---- TriggerGameObjectDetectionState

void TriggerGameObjectDetectionState::Listen(bool listen) {
    ListenTriggers<&TriggerGameObjectDetectionState::OnEnter, &TriggerGameObjectDetectionState::OnExit>(
        *this, _listened, ValueOf(_triggerDetectors), listen, false);
}

void TriggerGameObjectDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _allowedKeys.Get(VariableBlackboard());
    _triggerDetectors.Get(VariableBlackboard());
    _detectionDictionary.Clear();
    Listen(true);
}

void TriggerGameObjectDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Listen(false);
}

// Needs a live CollidedGameObject, which both callers test first. The empty filter is settled
// before the component lookup, so an object without a tag container passes when no tag is required
// and fails when one is.
bool TriggerGameObjectDetectionState::Allowed(const TriggerEventArgs& args) const {
    const ListHashSetstringCVK::TList allowed = ValueOf(_allowedKeys);
    if (!allowed || allowed->Count() == 0) return true;
    auto* container = args.CollidedGameObject->GetComponent<ITagContainer>();
    return container && SharesTag(&container->Tags(), allowed);
}

void TriggerGameObjectDetectionState::OnEnter(const TriggerEventArgs& args) {
    platform::SceneObject* owner = args.CollidedGameObject.Get();
    if (!owner || !Allowed(args)) return;
    if (_detectionDictionary.Add(owner, args.Detector, args.ColliderOwnerPointer)) _onEnter.Raise(args);
}

void TriggerGameObjectDetectionState::OnExit(const TriggerEventArgs& args) {
    platform::SceneObject* owner = args.CollidedGameObject.Get();
    if (!owner || !Allowed(args)) return;
    if (_detectionDictionary.Remove(owner, args.Detector, args.ColliderOwnerPointer) == Table::Removal::Left)
        _onExit.Raise(args);
}

// ---- ZoneTriggerMainDetectionState

void ZoneTriggerMainDetectionState::Listen(bool listen) {
    // No enter handler: touching a gate decides nothing yet, as the direction is judged when the
    // main leaves it.
    ListenTriggers<nullptr, &ZoneTriggerMainDetectionState::OnGateExit>(*this, _listened, ValueOf(_zoneGates),
                                                                        listen, false);
}

void ZoneTriggerMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _allowedKeys.Get(VariableBlackboard());
    _zoneGates.Get(VariableBlackboard());
    _inZoneMains.Get(VariableBlackboard());
    _detectionDictionary.Clear();
    Listen(true);
}

void ZoneTriggerMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Listen(false);
}

void ZoneTriggerMainDetectionState::OnGateExit(const TriggerEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain.Get();
    BaseTriggerDetector* gate = args.Detector.Get();
    if (!args.HasCollidedMain || !main || !gate) return;
    if (!SharesTag(TagsOf(main), ValueOf(_allowedKeys))) return;
    auto* behaviour = platform::InterfaceCast<MainBehaviour>(main);
    // A main that offers no move direction gets zero, which the test below takes as crossing out.
    const platform::Vector3 moving = behaviour ? behaviour->MoveDirection() : platform::Vector3::zero;
    const SignalingListIMainBehaviourCVK::TList list = ValueOf(_inZoneMains);
    // Strictly positive counts as in. With a forward of (0, 0, 1), moving along (0.5, 0, 0.5)
    // gives 0.5 and is in, while moving sideways along (1, 0, 0) or standing still gives 0 and is
    // out.
    if (platform::Vector3::Dot(moving, gate->GetTransform()->Forward()) > 0.0f) {
        if (!_detectionDictionary.Add(main, args.Detector, args.ColliderOwnerPointer)) return;
        if (list) list->Add(platform::InterfaceRef<IMainBehaviour>(main));
        _onEnter.Raise(args);
        return;
    }
    // A main may leave through another gate than the one it came in by.
    if (_detectionDictionary.RemoveFromAny(main, args.Detector, args.ColliderOwnerPointer) !=
        TriggerContactTable::Removal::Left)
        return;
    if (list) list->Remove(platform::InterfaceRef<IMainBehaviour>(main));
    _onExit.Raise(args);
}

// ---- CollisionMainDetectionState

void CollisionMainDetectionState::Listen(bool listen) {
    // The same bookkeeping as ListenTriggers, for the events of collision detectors: _listened
    // records where handlers were added, so removing them does not depend on the field's present
    // list.
    if (!listen) {
        for (const platform::Ref<CollisionDetector>& detector : _listened) {
            if (CollisionDetector* live = detector.Get()) {
                live->onCollisionEnter().Remove<&CollisionMainDetectionState::OnEnter>(*this);
                live->onCollisionExit().Remove<&CollisionMainDetectionState::OnExit>(*this);
            }
        }
        _listened.clear();
        return;
    }
    const ListCollisionDetectorCVK::TList detectors = ValueOf(_collisionDetectors);
    if (!detectors) return;
    for (const platform::Ref<CollisionDetector>& detector : *detectors) {
        if (CollisionDetector* live = detector.Get()) {
            live->onCollisionEnter().Add<&CollisionMainDetectionState::OnEnter>(*this);
            live->onCollisionExit().Add<&CollisionMainDetectionState::OnExit>(*this);
            _listened.push_back(detector);
        }
    }
}

void CollisionMainDetectionState::OnActorEnter() {
    BaseCollisionMainDetectionState::OnActorEnter();
    _allowedKeys.Get(VariableBlackboard());
    _collisionDetectors.Get(VariableBlackboard());
    // Counts left from an earlier stay are dropped silently, with no exit event for them.
    _detectionDictionary.Clear();
    Listen(true);
}

void CollisionMainDetectionState::OnActorExit() {
    BaseCollisionMainDetectionState::OnActorExit();
    Listen(false);
}

void CollisionMainDetectionState::OnEnter(const CollisionEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain();
    if (!main || !SharesTag(TagsOf(main), ValueOf(_allowedKeys))) return;
    if (_detectionDictionary.Add(main, args.Detector, args.Detectable)) _onEnter.Raise(args);
}

void CollisionMainDetectionState::OnExit(const CollisionEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain();
    if (!main || !SharesTag(TagsOf(main), ValueOf(_allowedKeys))) return;
    if (_detectionDictionary.Remove(main, args.Detector, args.Detectable) == Table::Removal::Left)
        _onExit.Raise(args);
}

// ---- SingularCollisionMainDetectionState

void SingularCollisionMainDetectionState::OnActorEnter() {
    BaseCollisionMainDetectionState::OnActorEnter();
    _collisionDetector.Get(VariableBlackboard());
    _allowedKeys.Get(VariableBlackboard());
    _currentFrameCount = 0;
    // Kept apart from the field, so that leaving removes the handlers from this very detector even
    // if the field has come to hold another.
    _listened = ValueOf(_collisionDetector);
    if (CollisionDetector* detector = _listened.Get()) {
        detector->onCollisionEnter().Add<&SingularCollisionMainDetectionState::OnEnter>(*this);
        detector->onCollisionExit().Add<&SingularCollisionMainDetectionState::OnExit>(*this);
    }
    // Registered whether or not the window is in use; OnAfterFrame returns at once when it is not.
    if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
        source->AddOnLateUpdate(
            UpdateAction::Bind<&SingularCollisionMainDetectionState::OnAfterFrame>(*this));
}

void SingularCollisionMainDetectionState::OnActorExit() {
    BaseCollisionMainDetectionState::OnActorExit();
    // Binds the same method and object as on entry; the two must stay alike for the registration
    // to be found.
    if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
        source->RemoveOnLateUpdate(
            UpdateAction::Bind<&SingularCollisionMainDetectionState::OnAfterFrame>(*this));
    if (CollisionDetector* detector = _listened.Get()) {
        detector->onCollisionEnter().Remove<&SingularCollisionMainDetectionState::OnEnter>(*this);
        detector->onCollisionExit().Remove<&SingularCollisionMainDetectionState::OnExit>(*this);
    }
    _listened = nullptr;
}

namespace {
// False when the window has passed the main on already; otherwise notes it.
bool PassOnce(std::vector<platform::InterfaceRef<IMainBehaviour>>& passed, IMainBehaviour* main) {
    if (std::find(passed.begin(), passed.end(), main) != passed.end()) return false;
    passed.emplace_back(main);
    return true;
}
}  // namespace

void SingularCollisionMainDetectionState::OnEnter(const CollisionEventArgs& args) {
    // With the option off the short circuit skips PassOnce, so every report goes through and
    // nothing is noted.
    if (_allowSingleMainByFrame && !PassOnce(_enterDetectedMains, args.CollidedMain())) return;
    _onUniqueEnter.Raise(args);
}

void SingularCollisionMainDetectionState::OnExit(const CollisionEventArgs& args) {
    // Exits have a set of their own, so a main can pass one enter and one exit in the same window.
    if (_allowSingleMainByFrame && !PassOnce(_exitDetectedMains, args.CollidedMain())) return;
    _onUniqueExit.Raise(args);
}

void SingularCollisionMainDetectionState::OnAfterFrame() {
    if (!_allowSingleMainByFrame) return;
    // With a _frameCount of 3 the count runs 1, 2, 3 and the sets stay; the fourth after-frame
    // makes it 4 and empties both. The window runs by itself and does not start at a main's first
    // hit, so a main noted just before the clearing may pass again right after it.
    if (++_currentFrameCount > _frameCount) {
        _enterDetectedMains.clear();
        _exitDetectedMains.clear();
        _currentFrameCount = 0;
    }
}

}  // namespace varnel
