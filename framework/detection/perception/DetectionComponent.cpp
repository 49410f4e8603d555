/*
 * Runs a sensor's cycle and announces what it finds. Once begun, the shared updater calls the
 * pacing step, which lets the concrete sensor refresh the table of potential records and then
 * tests each of them against the ignore set and the filters. Passing records enter a confirmed
 * table, keyed by object or grouped by master, and losing them raises exits. Listeners may stop
 * the component from inside an event, so records are added or taken out before their events are
 * raised.
 */
#include "framework/detection/perception/DetectionComponent.h"

#include <utility>

#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

DetectionArgs DetectionArgs::Of(platform::Collider& collider) {
    DetectionArgs args;
    args.OtherCollider = &collider;
    args.HasCollider = true;
    args.OtherGameObject = collider.GetSceneObject();
    args.DetectionPoint = collider.GetTransform()->Position();
    if (auto* pointer = collider.GetSceneObject()->GetComponent<IColliderOwnerPointer>()) {
        args.HasColliderOwnerPointer = true;
        args.ColliderOwnerPointer = pointer;
        args.HasMain = pointer->OwnerIsMainBehaviour();
        args.OtherMain = pointer->Owner();
    }
    return args;
}

void DetectionComponent::Start() {
    if (_beginOnStart) BeginIfNot();
}

void DetectionComponent::OnDestroy() { StopIfNot(); }

void DetectionComponent::BeginIfNot() {
    if (_isRunning) return;
    // Waiting counts from here: with _waitPerUpdate at 0.5 the first pass comes half a second
    // after the begin. OnBegin runs before the subscription, so the sensor is prepared before its
    // first pass.
    _lastUpdateTime = platform::Time::Time();
    if (_useMultiple) _exitedMultiMaster.clear();
    OnBegin();
    StaticUpdater::onUpdate.Add<&DetectionComponent::Pace>(*this);
    _isRunning = true;
}

void DetectionComponent::StopIfNot() {
    if (!_isRunning) return;
    // Stopped, and the tables taken out, before any exit is raised: a listener that stops again
    // does nothing, and one that begins again starts from the empty tables this stop leaves.
    _isRunning = false;
    StaticUpdater::onUpdate.Remove<&DetectionComponent::Pace>(*this);
    OnStop();
    // With the reset off, confirmed and potential records survive the stop and no exits are
    // raised; a later begin carries on with them, so a detection still confirmed is not announced
    // again.
    if (!_resetSetOnStop) return;
    ArgsTable singular;
    MasterTable masters;
    if (_useMultiple) {
        masters = std::exchange(_confirmedMultipleDetected, {});
    } else {
        singular = std::exchange(_confirmedSingularDetected, {});
    }
    _potentialDetectedDictionary.Clear();
    if (!_resetByExitingEachItem) return;
    if (_useMultiple) {
        // A master exits with its last collider's record while that collider stands.
        for (const auto& [master, detection] : masters) {
            const DetectionArgs* last = nullptr;
            for (const auto& [collider, args] : detection.DetectionArgMap) {
                Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", args);
                last = &args;
            }
            if (last && last->OtherCollider) Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", *last);
        }
    } else {
        for (const auto& [key, args] : singular) {
            Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", args);
            Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", args);
        }
    }
}

void DetectionComponent::Pace() {
    const float now = platform::Time::Time();
    if (_waitPerUpdate > 0.0f && now - _lastUpdateTime < _waitPerUpdate) return;
    // The clock is set to now rather than moved on by the wait, so late frames are not caught up.
    // With a wait of 0.1 and frames 0.04 apart, passes fall at 0.12 and 0.24.
    _lastUpdateTime = now;
    OnRequirePotentialDetected();
    // A listener of the sensing step's exits may have stopped it.
    if (_isRunning) ConfirmationPass();
}

void DetectionComponent::TryLocalEnter(const DetectionArgs& args) {
    _potentialDetectedDictionary.TryAdd(args.OtherGameObject, args);
}

void DetectionComponent::TryLocalExit(const DetectionArgs& args) {
    if (!_potentialDetectedDictionary.Remove(args.OtherGameObject)) return;
    ExitVanished();
}

void DetectionComponent::SyncPotentialWith(ColliderSet& sensed, ColliderSet& exited) {
    // If A and B are potential and B and C are sensed, B is taken out of sensed, A goes to exited,
    // and only C is left to enter. Lost colliders are collected first because removing records
    // here would disturb the table being walked.
    for (const auto& [key, args] : _potentialDetectedDictionary) {
        if (!sensed.Remove(args.OtherCollider)) exited.Add(args.OtherCollider);
    }
    for (const platform::Ref<platform::Collider>& collider : exited) {
        for (const auto& [key, args] : _potentialDetectedDictionary) {
            if (args.OtherCollider != collider) continue;
            // TryLocalExit erases the entry that args refers to, so the record is copied before
            // the call and the walk ends straight after it.
            const DetectionArgs record = args;
            TryLocalExit(record);
            break;
        }
    }
    exited.Clear();
    // Entering comes after the exits: when an object's recorded collider is lost but another of
    // its colliders is sensed, the object is exited and then entered anew with the other one.
    for (const platform::Ref<platform::Collider>& collider : sensed) {
        platform::Collider* live = collider.Get();
        if (live && !_potentialDetectedDictionary.ContainsKey(live->GetSceneObject()))
            TryLocalEnter(DetectionArgs::Of(*live));
    }
}

bool DetectionComponent::Passes(const platform::Ref<platform::SceneObject>& key, const DetectionArgs& args) {
    if (_ignoredGameObjects.contains(key)) return false;
    // All filters must agree and the first refusal ends the test; empty slots are skipped, so a
    // list without live filters passes whatever is not ignored.
    for (const platform::Ref<ContinuousDetectionFilter>& filter : _continuousDetectionFilters) {
        ContinuousDetectionFilter* live = filter.Get();
        if (live && !live->Filter(*this, args)) return false;
    }
    return true;
}

void DetectionComponent::ConfirmationPass() {
    // Listeners may change the tables; each entry is taken by value and the bound read anew.
    for (size_t i = 0; i < _potentialDetectedDictionary.Count(); ++i) {
        const auto [key, args] = _potentialDetectedDictionary.At(i);
        const bool passed = Passes(key, args);
        if (_useMultiple) {
            passed ? MasterEnter(args) : MasterExit(args);
        } else if (passed) {
            if (_confirmedSingularDetected.TryAdd(key, args)) {
                Raise(_onSingleEnter, "ON SINGLE ENTER DETECTION - ", args);
                // Announced only while still confirmed: a stop meanwhile has raised its exits.
                if (_confirmedSingularDetected.ContainsKey(key))
                    Raise(_onMasterEnter, "ON MASTER ENTER DETECTION - ", args);
            }
        } else if (const DetectionArgs* stored = _confirmedSingularDetected.Find(key)) {
            // Copied because the removal on the next line destroys the stored entry; the events
            // carry the record as it was when confirmed.
            const DetectionArgs record = *stored;
            _confirmedSingularDetected.Remove(key);
            Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", record);
            Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", record);
        }
    }
}

platform::Ref<platform::SceneObject> DetectionComponent::MasterOf(const DetectionArgs& args) {
    if (args.HasColliderOwnerPointer) {
        if (IColliderOwnerPointer* pointer = args.ColliderOwnerPointer.Get())
            return pointer->OwnerGameObject();
    }
    return args.OtherGameObject;
}

void DetectionComponent::MasterEnter(const DetectionArgs& args) {
    if (_detectMain && _detectOnlyMain && !args.HasMain) return;
    const platform::Ref<platform::SceneObject> master = MasterOf(args);
    if (MultipleDetection* detection = _confirmedMultipleDetected.Find(master)) {
        // TryAdd fails for a collider already held, so repeated passes raise nothing. For an owner
        // with two colliders, the first raises single and master enter, the second only single
        // enter.
        if (detection->DetectionArgMap.TryAdd(args.OtherCollider, args))
            Raise(_onSingleEnter, "ON SINGLE ENTER DETECTION - ", args);
        return;
    }
    _confirmedMultipleDetected.Add(master, MultipleDetection(args.OtherCollider, args));
    Raise(_onSingleEnter, "ON SINGLE ENTER DETECTION - ", args);
    // The listener just called may have removed the master, so it is looked up afresh, and the
    // master enter is left out if the collider is no longer held.
    const MultipleDetection* detection = _confirmedMultipleDetected.Find(master);
    if (detection && detection->DetectionArgMap.ContainsKey(args.OtherCollider))
        Raise(_onMasterEnter, "ON MASTER ENTER DETECTION - ", args);
}

void DetectionComponent::MasterExit(const DetectionArgs& args) {
    const platform::Ref<platform::SceneObject> master = MasterOf(args);
    MultipleDetection* detection = _confirmedMultipleDetected.Find(master);
    if (!detection) return;
    const DetectionArgs* stored = detection->DetectionArgMap.Find(args.OtherCollider);
    if (!stored) return;
    const DetectionArgs record = *stored;
    detection->DetectionArgMap.Remove(args.OtherCollider);
    // A master leaves with its last collider; the emptied group is removed before either event, so
    // listeners do not find a master without colliders.
    const bool last = detection->DetectionArgMap.IsEmpty();
    if (last) _confirmedMultipleDetected.Remove(master);
    Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", args);
    if (last) Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", record);
}

void DetectionComponent::ExitVanished() {
    // Each lost detection leaves its table before its exits are raised, so a listener that stops
    // the component does not exit it again.
    if (!_useMultiple) {
        for (size_t i = 0; i < _confirmedSingularDetected.Count();) {
            const auto [key, args] = _confirmedSingularDetected.At(i);
            if (_potentialDetectedDictionary.ContainsKey(key)) {
                ++i;
                continue;
            }
            // The index stays put after a removal, since the next entry moves into this place.
            _confirmedSingularDetected.Remove(key);
            Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", args);
            Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", args);
        }
        return;
    }
    for (size_t m = 0; m < _confirmedMultipleDetected.Count(); ++m) {
        const platform::Ref<platform::SceneObject> master = _confirmedMultipleDetected.At(m).first;
        _exitedSet.clear();
        for (const auto& [collider, args] : _confirmedMultipleDetected.At(m).second.DetectionArgMap) {
            if (!_potentialDetectedDictionary.ContainsKey(args.OtherGameObject))
                _exitedSet.push_back(collider);
        }
        for (const platform::Ref<platform::Collider>& collider : _exitedSet) {
            // Looked up again for each collider, because a listener of the previous exit may have
            // changed the table: a missing master ends the walk, a missing collider is passed
            // over.
            MultipleDetection* detection = _confirmedMultipleDetected.Find(master);
            if (!detection) break;
            const DetectionArgs* stored = detection->DetectionArgMap.Find(collider);
            if (!stored) continue;
            const DetectionArgs record = *stored;
            detection->DetectionArgMap.Remove(collider);
            const bool last = detection->DetectionArgMap.IsEmpty();
            if (last) _exitedMultiMaster.push_back(master);
            Raise(_onSingleExit, "ON SINGLE EXIT DETECTION - ", record);
            if (last) Raise(_onMasterExit, "ON MASTER EXIT DETECTION - ", record);
        }
    }
    // Emptied masters stay in the table until here, so that the index of the outer loop keeps its
    // meaning.
    for (const platform::Ref<platform::SceneObject>& master : _exitedMultiMaster) {
        _confirmedMultipleDetected.Remove(master);
    }
    _exitedMultiMaster.clear();
    _exitedSet.clear();
}

void DetectionComponent::Raise(ArgsEvent& event, const char* line, const DetectionArgs& args) {
    // The text is built only when logging is on, and is written before the listeners run; an
    // object already gone contributes an empty string.
    if (_debugLogEnterExit) {
        const platform::SceneObject* other = args.OtherGameObject.Get();
        platform::Log::Message(std::string(line) + GetSceneObject()->Name() + " - " + DetectionClassType() +
                                   " - " + (other ? other->ToString() : std::string()),
                               this);
    }
    event.Raise(args);
}

}  // namespace varnel
