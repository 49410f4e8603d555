/*
 * Runs two sight filters that each read a list of mains and maintain an output list of those that
 * pass. The first keeps mains within a horizontal angle of the look direction and records their
 * geometry; the second casts a ray towards each main and keeps those whose own collider is reached
 * first. They can be chained by giving the second the output of the first as input. Both test on
 * their main's update, paced by a timer, and also listen for removals from the input list, so a
 * lost main leaves the output without waiting for the next test.
 */
#include "framework/detection/perception/SightDetectionStates.h"

#include <limits>

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

using platform::Vector3;

namespace {

// Gives a value-initialised result when the field has no variable. For the shared lists and
// dictionaries that is a null pointer, so callers cover a missing variable and an empty pointer
// with one check.
template <class TField>
auto SightValueOf(TField& field) -> decltype(field.Value()) {
    return field.Variable() ? field.Value() : decltype(field.Value()){};
}

// The first update after entry tests at once; later ones once per interval of scaled time.
void PrepareTimer(Timer& timer, float interval) {
    // The duration is taken on entry only. A later change of the authored interval does not alter
    // the running timer, except that zero or less bypasses it in TestDue.
    timer.SetDuration(interval);
    timer.SetFinishedForward();
}
bool TestDue(Timer& timer, float interval) {
    if (interval <= 0.0f) return true;
    // Finished is checked again after the tick, so the update in which the time runs out also
    // tests. With an interval of 0.2 and updates of 0.05 seconds, roughly every fourth update
    // tests.
    if (!timer.IsFinished()) timer.Tick();
    if (!timer.IsFinished()) return false;
    timer.Reset();
    return true;
}

Vector3 PositionOf(IMainBehaviour& main) {
    const platform::Transform* t = main.MovementTransform();
    return t ? t->Position() : Vector3();
}

}  // namespace

// ---- FieldOfViewMainDetectionState

void FieldOfViewMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _usedDetectedList.Get(board);
    _fieldOfViewDataDictionary.Get(board);
    _fieldOfViewDetectedOutput.Get(board);
    _lookDirectionTransform.Get(board);
    PrepareTimer(_waitTimer, _fieldOfViewTestWaitInterval);
    // The list itself is kept, not just the field, so that exit unsubscribes from the same list
    // even if the variable holds another by then. The fields must be resolved before this line.
    _listened = SightValueOf(_usedDetectedList);
    if (_listened) _listened->onRemove().Add<&FieldOfViewMainDetectionState::OnDetectionLost>(*this);
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&FieldOfViewMainDetectionState::OnUpdate>(*this));
}

void FieldOfViewMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_listened) _listened->onRemove().Remove<&FieldOfViewMainDetectionState::OnDetectionLost>(*this);
    _listened.reset();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&FieldOfViewMainDetectionState::OnUpdate>(*this));
}

void FieldOfViewMainDetectionState::OnUpdate() {
    if (TestDue(_waitTimer, _fieldOfViewTestWaitInterval)) UpdateFieldOfView();
}

void FieldOfViewMainDetectionState::UpdateFieldOfView() {
    const auto input = SightValueOf(_usedDetectedList);
    const auto records = SightValueOf(_fieldOfViewDataDictionary);
    const platform::Transform* eye = SightValueOf(_lookDirectionTransform).Get();
    // Without an input list or an eye the test is skipped, and records and output stay as they
    // were.
    if (!input || !eye) return;
    const Vector3 origin = eye->Position();
    Vector3 fwd = eye->Forward();
    // Height is dropped from both directions, so looking up or down, or a main on higher ground,
    // does not count against the cone.
    fwd.y = 0.0f;
    for (int i = 0; i < input->Count(); ++i) {
        const MainRef main = input->At(i);
        IMainBehaviour* live = main.Get();
        if (!live) continue;
        const Vector3 offset = PositionOf(*live) - origin;
        Vector3 flat = offset.Normalized();
        flat.y = 0.0f;
        const float angle = Vector3::Angle(flat, fwd);
        const bool recorded = records && records->contains(main);
        // The angle is measured from the forward direction, so _fovAngle is half the width of the
        // cone: 60 covers 120 degrees in all. A main at exactly 60 is outside.
        if (angle >= _fovAngle) {
            // Removal waits until the loop is over, so the input is not being walked by index
            // while the output announces removals.
            if (recorded) _removedList.push_back(main);
            continue;
        }
        // Direction and distance keep the height, while the angle and the dot product use the
        // flattened vectors. Those are not normalised again: with the gaze pitched up 60 degrees,
        // a main level with the eye and straight ahead has an angle of 0 but a dot product of
        // about 0.5.
        const FieldOfViewData data{main,
                                   offset.Normalized(),
                                   angle,
                                   Vector3::Dot(flat, fwd),
                                   offset.Magnitude(),
                                   live->MovementTransform()};
        // A main that stays inside only has its data refreshed; the output is left alone, so its
        // listeners hear of entries and exits, not of each test.
        if (recorded) {
            (*records)[main] = data;
        } else {
            HandleAddition(live, data);
        }
    }
    for (const MainRef& main : _removedList) HandleRemoval(main.Get());
    _removedList.clear();
}

void FieldOfViewMainDetectionState::HandleAddition(IMainBehaviour* main, const FieldOfViewData& data) {
    // Recorded first, because OnMainStop and OnDetectionLost act only on recorded mains, and so
    // that listeners of the output can already read the data.
    if (const auto records = SightValueOf(_fieldOfViewDataDictionary)) (*records)[MainRef(main)] = data;
    // Watched before the output announces it, so a listener that stops it takes it out again.
    WatchStop(main, true);
    if (const auto output = SightValueOf(_fieldOfViewDetectedOutput)) output->Add(MainRef(main));
}

void FieldOfViewMainDetectionState::HandleRemoval(IMainBehaviour* main) {
    if (!main) return;
    // Erased before the output announces the removal, so a nested loss or stop signal for the same
    // main finds no record and ends there.
    if (const auto records = SightValueOf(_fieldOfViewDataDictionary)) records->erase(MainRef(main));
    if (const auto output = SightValueOf(_fieldOfViewDetectedOutput)) output->Remove(MainRef(main));
    WatchStop(main, false);
}

void FieldOfViewMainDetectionState::WatchStop(IMainBehaviour* main, bool watch) {
    auto* behaviour = platform::InterfaceCast<MainBehaviour>(main);
    // A main that is not a MainBehaviour has no stop signal to watch; it leaves through the angle
    // test or its removal from the input.
    if (!behaviour) return;
    if (watch) {
        behaviour->onMainStop().Add<&FieldOfViewMainDetectionState::OnMainStop>(*this);
    } else {
        behaviour->onMainStop().Remove<&FieldOfViewMainDetectionState::OnMainStop>(*this);
    }
}

void FieldOfViewMainDetectionState::OnDetectionLost(MainSignalingList& list, const MainRef& removed) {
    (void)list;
    const auto records = SightValueOf(_fieldOfViewDataDictionary);
    // The input also holds mains outside the cone. Those have no record and were not put in the
    // output by this state, so nothing is done for them.
    if (records && records->contains(removed)) HandleRemoval(removed.Get());
}

void FieldOfViewMainDetectionState::OnMainStop(IMainBehaviour& stopped) {
    const auto records = SightValueOf(_fieldOfViewDataDictionary);
    // HandleRemoval takes this handler off the signal that is just being raised, so onMainStop
    // must tolerate removal during a call.
    if (records && records->contains(MainRef(&stopped))) HandleRemoval(&stopped);
}

// ---- ViewBlockedMainDetectionState

void ViewBlockedMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _viewBlockDetectedOutput.Get(board);
    _usedDetectionList.Get(board);
    _sightTransform.Get(board);
    PrepareTimer(_waitTimer, _viewBlockTestInterval);
    _listened = SightValueOf(_usedDetectionList);
    if (_listened)
        _listened->onRemove().Add<&ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection>(*this);
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&ViewBlockedMainDetectionState::OnUpdate>(*this));
}

void ViewBlockedMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_listened)
        _listened->onRemove().Remove<&ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection>(
            *this);
    _listened.reset();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&ViewBlockedMainDetectionState::OnUpdate>(*this));
}

void ViewBlockedMainDetectionState::OnUpdate() {
    if (TestDue(_waitTimer, _viewBlockTestInterval)) UpdateViewBlockedDetection();
}

void ViewBlockedMainDetectionState::OnRemovedFromFieldOfViewDetection(MainSignalingList& list,
                                                                      const MainRef& removed) {
    (void)list;
    const auto output = SightValueOf(_viewBlockDetectedOutput);
    // The output list is this state's only memory of who is seen; there is no separate record to
    // keep in step.
    if (output && output->Contains(removed)) output->Remove(removed);
}

void ViewBlockedMainDetectionState::UpdateViewBlockedDetection() {
    // Cleared before the early return, so the ray records describe the latest test and are empty
    // if it could not run.
    _raycastInfos.clear();
    const auto input = SightValueOf(_usedDetectionList);
    const auto output = SightValueOf(_viewBlockDetectedOutput);
    const platform::Transform* eye = SightValueOf(_sightTransform).Get();
    if (!input || !eye) return;
    // Touches the output only when the result changes, so a main that stays visible is not added
    // twice. Without an output the rays are still cast and recorded.
    auto setSeen = [&](const MainRef& main, bool seen) {
        if (!output) return;
        const bool held = output->Contains(main);
        if (seen && !held) output->Add(main);
        if (!seen && held) output->Remove(main);
    };
    // The offset is added in world axes and does not turn with the eye.
    const Vector3 origin = eye->Position() + _sightOffset;
    for (int i = 0; i < input->Count(); ++i) {
        const MainRef main = input->At(i);
        IMainBehaviour* live = main.Get();
        if (!live) continue;
        const Vector3 direction = (PositionOf(*live) + Vector3::up * 0.6f - origin).Normalized();
        // The ray runs for _maxDistance rather than stopping at the main, so it can also hit
        // things behind it. That is why the nearest hits are picked out below.
        const int n =
            platform::Physics::RaycastNonAlloc(origin, direction, _hits, _maxDistance, _hitLayer.Value());
        if (n <= 0) {
            // No hit can mean a clear view or a main that is out of range or on a layer outside
            // the mask; the authored flag decides which reading applies.
            setSeen(main, _hitCountZeroMeansSeen);
            _raycastInfos.push_back({origin, direction, _maxDistance, false, Vector3()});
            continue;
        }
        // The nearest character collider and the nearest other collider, by hit distance.
        const platform::RaycastHit* character = nullptr;
        const platform::RaycastHit* obstacle = nullptr;
        for (int h = 0; h < n; ++h) {
            const platform::RaycastHit& hit = _hits[static_cast<size_t>(h)];
            const platform::Collider* collider = hit.collider.Get();
            if (!collider) continue;
            // The slot is a reference to one of the two pointers, so the comparison below updates
            // the nearest hit of the matching kind.
            const platform::RaycastHit*& slot =
                collider->GetSceneObject()->CompareTag(_colliderActorTag) ? character : obstacle;
            if (!slot || hit.distance < slot->distance) slot = &hit;
        }
        // If no hit has a live collider, the main keeps its previous seen state and no ray is
        // recorded.
        if (!character && !obstacle) continue;
        // The nearer kind wins and a tie goes to the character. With a character at 6 and a wall
        // at 4, the wall wins; with both at 4, the character does.
        const platform::RaycastHit* winner =
            !obstacle || (character && character->distance <= obstacle->distance) ? character : obstacle;
        auto* pointer = winner->collider->GetSceneObject()->GetComponent<IColliderOwnerPointer>();
        // Being a character is not enough: another main standing in front wins the ray but has a
        // different owner, so it blocks the view like a wall.
        setSeen(main, pointer && pointer->Owner() == live);
        _raycastInfos.push_back({origin, direction, _maxDistance, true, winner->point});
    }
}

}  // namespace varnel
