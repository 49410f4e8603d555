/*
 * Implements the filters a detector asks when objects enter or leave. The AND and OR filters pass
 * each call on to their members and combine the answers by counting. ActorEEE turns the detected
 * object into an actor record, runs its actor filters on it and keeps a blackboard dictionary of
 * accepted records. PrepareBlackboardUsage has to run before that dictionary is available; without
 * it ActorEEE still judges but records nothing.
 */
#include "framework/detection/EnterExitEvaluators.h"

#include <algorithm>

#include "framework/detection/VActorExtension.h"

namespace varnel {

namespace {

// Every member is asked, in order, whatever the earlier ones answered.
template <class Op>
int CountAccepting(const EnterExitEvaluatorList& members, Op&& op) {
    int accepting = 0;
    for (const auto& member : members) {
        // Empty slots are skipped and count as neither accepting nor rejecting.
        if (member && op(*member)) ++accepting;
    }
    return accepting;
}

void PrepareAll(const EnterExitEvaluatorList& members, IVariableBlackboard* board) {
    for (const auto& member : members) {
        if (member) member->PrepareBlackboardUsage(board);
    }
}

void ClearEvery(const EnterExitEvaluatorList& members) {
    for (const auto& member : members) {
        if (member) member->ClearAll();
    }
}

// Counts the filled slots, the number an AND filter has to reach. With three slots, one of them
// empty, two acceptances give 2 == 2 and accept; an empty list gives 0 == 0 and accepts too.
int Present(const EnterExitEvaluatorList& members) {
    return static_cast<int>(
        std::ranges::count_if(members, [](const auto& m) { return static_cast<bool>(m); }));
}

}  // namespace

void ANDFilterEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    PrepareAll(_detectorFilters, detectorBB);
}

bool ANDFilterEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    return CountAccepting(_detectorFilters, [&](EnterExitEvaluator& m) { return m.EvaluateEnter(info); }) ==
           Present(_detectorFilters);
}

bool ANDFilterEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    return CountAccepting(_detectorFilters, [&](EnterExitEvaluator& m) { return m.EvaluateExit(info); }) ==
           Present(_detectorFilters);
}

void ANDFilterEEE::ClearAll() { ClearEvery(_detectorFilters); }

void ORFilterEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    PrepareAll(_evaluators, detectorBB);
}

bool ORFilterEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    return CountAccepting(_evaluators, [&](EnterExitEvaluator& m) { return m.EvaluateEnter(info); }) > 0;
}

bool ORFilterEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    return CountAccepting(_evaluators, [&](EnterExitEvaluator& m) { return m.EvaluateExit(info); }) > 0;
}

void ORFilterEEE::ClearAll() { ClearEvery(_evaluators); }

bool MainTagContainerAnyTagEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    TagContainer* container = info.DetectedTagContainer.Get();
    if (!container) return false;
    const auto& tags = container->Tags();
    return std::ranges::any_of(_allowedTags.List(),
                               [&](const std::string& tag) { return tags.contains(tag); });
}

void ActorEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    // Cleared first, so preparing again without a key or blackboard leaves no use of an earlier
    // variable.
    _hasDetectedActors = false;
    if (!_detectedActorsCVK || !detectorBB) return;
    IVariable<std::shared_ptr<DetectedActorDictionary>>* variable = nullptr;
    _hasDetectedActors = _detectedActorsCVK->TryGet(*detectorBB, variable) && variable;
    _detectedActors.Set(variable);
}

// Null when nothing was bound, when the variable is gone or when it holds no dictionary; callers
// then skip the recording.
DetectedActorDictionary* ActorEEE::Map() const {
    if (!_hasDetectedActors || !_detectedActors.Get()) return nullptr;
    return _detectedActors.Get()->Value().get();
}

namespace {

// Fills the record from the detected object, or returns false when the object is gone or belongs
// to no actor. Both evaluations reject in that case.
bool RecordOf(const EnterExitDetectedInfo& info, EnterExitDetectedActorInfo& record) {
    platform::SceneObject* detected = info.Detected.Get();
    IActor* actor = detected ? VActorExtension::GetActor(*detected) : nullptr;
    if (!actor) return false;
    record.SetActor(actor);
    record.DetectionContainer = info.DetectedTagContainer;
    record.DetectionObject = info.Detected;
    return true;
}

}  // namespace

bool ActorEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    EnterExitDetectedActorInfo record;
    if (!RecordOf(info, record)) return false;
    for (const auto& filter : _actorFilters) {
        // The first rejection ends the enter check, so later filters are not asked; EvaluateExit
        // below asks them all.
        if (filter && !filter->EvaluateEnter(record)) return false;
    }
    if (DetectedActorDictionary* map = Map())
        (*map)[platform::InterfaceRef<IActor>(record.Actor())].push_back(record);
    return true;
}

// Asks every actor filter even after a rejection, and removes the record only when all accept.
bool ActorEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    EnterExitDetectedActorInfo record;
    if (!RecordOf(info, record)) return false;
    bool accepted = true;
    for (const auto& filter : _actorFilters) {
        if (filter && !filter->EvaluateExit(record)) accepted = false;
    }
    if (!accepted) return false;
    if (DetectedActorDictionary* map = Map()) {
        auto entry = map->find(platform::InterfaceRef<IActor>(record.Actor()));
        if (entry != map->end()) {
            auto& records = entry->second;
            // Erases one equal record, not all. If an actor was recorded through two objects, the
            // first exit leaves one record and the second empties the list.
            if (auto found = std::ranges::find(records, record); found != records.end()) records.erase(found);
            // An emptied list is dropped with its key, so an actor's presence in the map means it
            // is still detected through something.
            if (records.empty()) map->erase(entry);
        }
    }
    return true;
}

void ActorEEE::ClearAll() {
    if (DetectedActorDictionary* map = Map()) map->clear();
}

}  // namespace varnel
