/*
 * Keeps a map of accepted actors in step with a trigger detector list. Enabling prepares the
 * filters, replays the objects already inside, and then subscribes, so replayed and later objects
 * both pass through OnUniqueEnter. Enter and exit resolve the object to its actor, ask Evaluate,
 * and change the map before raising their event. Disabling, or a stop of the list, empties the map
 * without raising exits.
 */
#include "framework/detection/ActorDetector.h"

#include "framework/detection/TagContainer.h"
#include "framework/detection/VActorExtension.h"

namespace varnel {

void ActorDetector::OnEnable() {
    // Filters are handed a null blackboard when no actor is set.
    IVariableBlackboard* board = _actor ? &_actor->VariableBlackboard() : nullptr;
    for (const platform::Ref<ActorEnterExitEvaluator>& filter : _filters)
        if (ActorEnterExitEvaluator* live = filter.Get()) live->PrepareBlackboardUsage(board);
    TriggerDetectorList* list = _triggerDetector.Get();
    if (!list) return;
    // A copy: an enter's listeners may change the list.
    const std::vector<platform::Ref<platform::SceneObject>> inside = list->DetectedObjects();
    for (const platform::Ref<platform::SceneObject>& object : inside)
        if (platform::SceneObject* live = object.Get()) OnUniqueEnter(*live);
    list->onUniqueEnter().Add<&ActorDetector::OnUniqueEnter>(*this);
    list->onUniqueExit().Add<&ActorDetector::OnUniqueExit>(*this);
    list->onStop().Add<&ActorDetector::OnStop>(*this);
}

void ActorDetector::OnDisable() {
    // Done before the list is looked up, so the map is emptied even when the list is gone.
    _detectedActors.clear();
    TriggerDetectorList* list = _triggerDetector.Get();
    if (!list) return;
    list->onUniqueEnter().Remove<&ActorDetector::OnUniqueEnter>(*this);
    list->onUniqueExit().Remove<&ActorDetector::OnUniqueExit>(*this);
    list->onStop().Remove<&ActorDetector::OnStop>(*this);
}

// The first refusal decides. Filters that no longer exist are skipped, so with none left every
// actor is accepted.
bool ActorDetector::Evaluate(IActor& actor, platform::SceneObject& object, bool enter) const {
    EnterExitDetectedActorInfo info;
    info.SetActor(&actor);
    info.DetectionContainer = object.GetComponent<TagContainer>();
    info.DetectionObject = &object;
    for (const platform::Ref<ActorEnterExitEvaluator>& filter : _filters) {
        ActorEnterExitEvaluator* live = filter.Get();
        if (live && !(enter ? live->EvaluateEnter(info) : live->EvaluateExit(info))) return false;
    }
    return true;
}

void ActorDetector::OnUniqueEnter(platform::SceneObject& object) {
    IActor* actor = VActorExtension::GetActor(object);
    // An actor already recorded through another object is not announced again and keeps its first
    // object.
    if (!actor || _detectedActors.contains(actor)) return;
    if (!Evaluate(*actor, object, true)) return;
    _detectedActors.emplace(actor, &object);
    _onActorEnter.Raise(*actor);
}

void ActorDetector::OnUniqueExit(platform::SceneObject& object) {
    IActor* actor = VActorExtension::GetActor(object);
    if (!actor || !_detectedActors.contains(actor)) return;
    // Leaving is the filters' exit judgement; a rejected exit keeps the actor recorded.
    if (!Evaluate(*actor, object, false)) return;
    _detectedActors.erase(actor);
    _onActorExit.Raise(*actor);
}

}  // namespace varnel
