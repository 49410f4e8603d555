/*
 * Turns detections into a list of known mains by letting a progress value per main rise and decay
 * over time. KnowTargetsByListAndDistanceState builds progress toward 1 for detected mains not yet
 * known, and ForgetTargetsByListAndDistanceState drains it from 1 toward 0 for known mains out of
 * perception. The knower and forgetter states read such dictionaries and change the known list
 * once a threshold is met. The list's add and remove events lead back to the first two states,
 * which then drop the matching progress.
 */
#include "framework/detection/perception/PerceptionStates.h"

#include <algorithm>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

using platform::Mathf::Clamp01;

namespace {

// An unbound field reads as a default value, so callers can test a list or dictionary for null
// without testing the field first.
template <class TField>
auto ValueOf(TField& field) -> decltype(field.Value()) {
    return field.Variable() ? field.Value() : decltype(field.Value()){};
}
float FloatOf(FloatVarField& field) { return field.Variable() ? field.Value() : 0.0f; }

void Line(const char* text, const platform::Object* context) { platform::Log::Message(text, context); }
void Line(const std::string& text, const platform::Object* context) { platform::Log::Message(text, context); }

std::string NameOf(const MainRef& main) {
    const auto* component = platform::InterfaceCast<const platform::Component>(main.Get());
    return component ? component->GetSceneObject()->Name() : std::string();
}

// Adds or removes Method on the main's destroy event. A main that is not a MainBehaviour is left
// unwatched.
template <auto Method, class State>
void WatchDestroy(State& state, IMainBehaviour& main, bool watch) {
    auto* behaviour = platform::InterfaceCast<MainBehaviour>(&main);
    if (!behaviour) return;
    if (watch) {
        behaviour->onDestroyMain().template Add<Method>(state);
    } else {
        behaviour->onDestroyMain().template Remove<Method>(state);
    }
}

// The caller decides what a missing entry means: the knowers pass 0, no progress yet, while the
// states that only forget pass 1, nothing lost yet.
float ValueIn(const std::shared_ptr<MainToFloatDictionary>& dictionary, const MainRef& main, float absent) {
    if (!dictionary) return absent;
    auto it = dictionary->find(main);
    return it == dictionary->end() ? absent : it->second;
}

bool Holds(const SignalingListIMainBehaviourCVK::TList& list, const MainRef& main) {
    return list && list->Contains(main);
}

// The keys of the process dictionary, copied: knowing a main ends its know progresses, which
// changes the dictionary.
void CopyKeys(const std::shared_ptr<MainToIntDictionary>& processes, std::vector<MainRef>& into) {
    into.clear();
    if (!processes) return;
    for (const auto& [main, count] : *processes) into.push_back(main);
}
// Copied because Forget removes from the very list the caller would otherwise be walking.
void CopyList(const SignalingListIMainBehaviourCVK::TList& list, std::vector<MainRef>& into) {
    into.clear();
    if (list) into.assign(list->Items().begin(), list->Items().end());
}

void Know(const SignalingListIMainBehaviourCVK::TList& known, const MainRef& main,
          const platform::Object* context) {
    if (!known) return;
    known->Add(main);
    Line("Knowing about " + NameOf(main), context);
}
void Forget(const SignalingListIMainBehaviourCVK::TList& known, const MainRef& main,
            const platform::Object* context) {
    if (!known) return;
    known->Remove(main);
    Line("Forgetting about " + NameOf(main), context);
}

}  // namespace

// ---- PerFrameActorState

void PerFrameActorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Fields are resolved before OnEntered because overrides subscribe to lists read from them.
    // The update is hooked last, so OnUpdate finds the state fully prepared.
    ResolveFields(VariableBlackboard());
    OnEntered();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&PerFrameActorState::OnUpdate>(*this));
}

void PerFrameActorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    OnLeaving();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&PerFrameActorState::OnUpdate>(*this));
}

float PerFrameActorState::GroundDistance(TransformVarField& self, IMainBehaviour& main) {
    const platform::Transform* own = ValueOf(self).Get();
    // A missing transform is replaced by a default Vector3. Height is ignored: (0, 5, 0) and (3,
    // 0, 4) are 5 apart.
    const platform::Transform* other = main.MovementTransform();
    platform::Vector3 a = own ? own->Position() : platform::Vector3();
    platform::Vector3 b = other ? other->Position() : platform::Vector3();
    a.y = 0.0f;
    b.y = 0.0f;
    return platform::Vector3::Distance(a, b);
}

// ---- KnowTargetsByListAndDistanceState

void KnowTargetsByListAndDistanceState::ResolveFields(IVariableBlackboard* board) {
    _forgetFactor.Get(board);
    _knowFactor.Get(board);
    _knowProcessDictionary.Get(board);
    _usedDetectionList.Get(board);
    _knownList.Get(board);
    _selfMoveTransform.Get(board);
    _processMains.Get(board);
}

void KnowTargetsByListAndDistanceState::OnEntered() {
    // Remembered so that OnLeaving unsubscribes from this same list, even if the variable holds
    // another one by then.
    _listenedKnown = ValueOf(_knownList);
    if (_listenedKnown)
        _listenedKnown->onAdd().Add<&KnowTargetsByListAndDistanceState::OnAddedToKnownList>(*this);
}

void KnowTargetsByListAndDistanceState::OnLeaving() {
    if (const auto progress = ValueOf(_knowProcessDictionary)) {
        // Keys are copied first because each removal erases from the dictionary being read. Going
        // through HandleKnowProcessRemoval instead of a plain clear also lowers the process counts
        // and takes off the destroy handlers. Removals still queued need no separate care: their
        // mains are either in the dictionary, and so copied, or already gone.
        _removedList.clear();
        for (const auto& [main, value] : *progress) _removedList.push_back(main);
        for (const MainRef& main : _removedList) HandleKnowProcessRemoval(main);
        _removedList.clear();
    }
    if (_listenedKnown)
        _listenedKnown->onAdd().Remove<&KnowTargetsByListAndDistanceState::OnAddedToKnownList>(*this);
    _listenedKnown.reset();
}

void KnowTargetsByListAndDistanceState::OnUpdate() {
    const auto detected = ValueOf(_usedDetectionList);
    const auto known = ValueOf(_knownList);
    const auto progress = ValueOf(_knowProcessDictionary);
    if (!progress) return;
    const float dt = platform::Time::DeltaTime();
    if (detected) {
        for (const MainRef& main : detected->Items()) {
            IMainBehaviour* live = main.Get();
            if (!live || Holds(known, main)) continue;
            // The curve is sampled at the ground distance as a share of _maxDistance, capped at 1.
            // With a curve value of 0.5, 0.4 points per second, a step of 0.1 s and both factors
            // at 1, the gain is 0.5 * 0.4 * 0.1 = 0.02.
            const float c = _distanceKnowCurve.Evaluate(
                Clamp01(GroundDistance(_selfMoveTransform, *live) / _maxDistance));
            const float gain =
                c * _pointPerSeconds * dt * FloatOf(_knowFactor) * CalculateAdditionalFactor(*live);
            if (auto it = progress->find(main); it != progress->end()) {
                it->second = std::min(it->second + gain, 1.0f);
            } else {
                Line("Added new", this);
                HandleKnowProcessAddition(*live, gain);
            }
        }
    }
    // The second pass lowers only mains that are not detected now, so no main gains and decays in
    // the same update. A main that is detected and already known does neither.
    _loopedList.clear();
    for (const auto& [main, value] : *progress) _loopedList.push_back(main);
    for (const MainRef& main : _loopedList) {
        if (Holds(detected, main)) continue;
        float& value = (*progress)[main];
        value -= FloatOf(_forgetFactor) * _decreaseAmountPerSecond * dt;
        if (value <= 0.0f) {
            value = 0.0f;
            _removedList.push_back(main);
            Line("Progress based removed", this);
        }
    }
    // Removals wait until both passes are over. The queue holds the mains that decayed to 0 above
    // and those OnAddedToKnownList has noted since the last drain.
    while (!_removedList.empty()) {
        HandleKnowProcessRemoval(_removedList.front());
        _removedList.erase(_removedList.begin());
    }
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessAddition(IMainBehaviour& main, float initial) {
    WatchDestroy<&KnowTargetsByListAndDistanceState::OnDestroyMain>(*this, main, true);
    const MainRef key(&main);
    if (const auto progress = ValueOf(_knowProcessDictionary)) (*progress)[key] = initial;
    // Counts trackers, not progress: a main followed by two processes stands at 2, and its entry
    // goes only when the second one ends. The knowers take their candidates from such a
    // dictionary, so a main without an entry is not considered.
    if (const auto processes = ValueOf(_processMains)) ++(*processes)[key];
    OnAddedToKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::HandleKnowProcessRemoval(const MainRef& main) {
    // A main noted twice in one update (known and decayed) is counted down once.
    const auto progress = ValueOf(_knowProcessDictionary);
    if (!progress || !progress->erase(main)) return;
    if (IMainBehaviour* live = main.Get())
        WatchDestroy<&KnowTargetsByListAndDistanceState::OnDestroyMain>(*this, *live, false);
    if (const auto processes = ValueOf(_processMains)) {
        if (auto it = processes->find(main); it != processes->end() && --it->second < 1) processes->erase(it);
    }
    OnRemovedFromKnowProcess(main);
}

void KnowTargetsByListAndDistanceState::OnAddedToKnownList(MainSignalingList& list, const MainRef& main) {
    (void)list;
    const auto progress = ValueOf(_knowProcessDictionary);
    if (!progress || !progress->contains(main)) return;
    // Only queued here; the progress stays in place until the next drain in OnUpdate, or until
    // OnLeaving.
    _removedList.push_back(main);
    Line("Removed because added to known list.", this);
}

void KnowTargetsByListAndDistanceState::OnDestroyMain(IMainBehaviour& main) {
    HandleKnowProcessRemoval(MainRef(&main));
}

// ---- ForgetTargetsByListAndDistanceState

void ForgetTargetsByListAndDistanceState::ResolveFields(IVariableBlackboard* board) {
    _forgetFactor.Get(board);
    _knowFactor.Get(board);
    _forgetProcessDictionary.Get(board);
    _usedDetectionList.Get(board);
    _knownList.Get(board);
    _selfMoveTransform.Get(board);
}

void ForgetTargetsByListAndDistanceState::OnEntered() {
    _listenedKnown = ValueOf(_knownList);
    if (_listenedKnown)
        _listenedKnown->onRemove().Add<&ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList>(*this);
}

void ForgetTargetsByListAndDistanceState::OnLeaving() {
    if (const auto progress = ValueOf(_forgetProcessDictionary)) {
        // Each entry is removed through the handler so that its destroy subscription comes off as
        // well.
        _removedList.clear();
        for (const auto& [main, value] : *progress) _removedList.push_back(main);
        for (const MainRef& main : _removedList) HandleForgetProcessRemoval(main);
        _removedList.clear();
    }
    if (_listenedKnown)
        _listenedKnown->onRemove().Remove<&ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList>(
            *this);
    _listenedKnown.reset();
}

void ForgetTargetsByListAndDistanceState::OnUpdate() {
    const auto detected = ValueOf(_usedDetectionList);
    const auto known = ValueOf(_knownList);
    const auto progress = ValueOf(_forgetProcessDictionary);
    if (!known || !progress) return;
    const float dt = platform::Time::DeltaTime();
    for (const MainRef& main : known->Items()) {
        IMainBehaviour* live = main.Get();
        if (!live) continue;
        const float d = GroundDistance(_selfMoveTransform, *live);
        const float c = _distanceKnowCurve.Evaluate(Clamp01(d / _maxDistance));
        // Being on the detection list is not enough: beyond _maxDistance a main counts as
        // unperceived and drains.
        const bool perceived = Holds(detected, main) && d <= _maxDistance;
        auto it = progress->find(main);
        if (!perceived) {
            if (it == progress->end()) {
                // Draining starts from a full 1, and the first loss comes with the next update.
                HandleForgetProcessAddition(*live, 1.0f);
                continue;
            }
            it->second -=
                c * _pointPerSeconds * dt * FloatOf(_forgetFactor) * CalculateAdditionalFactor(*live);
            // An entry at 0 is kept on purpose: a forgetter reads the 0 and takes the main off the
            // known list, and OnRemovedFromKnownList then clears the entry. Were it erased here,
            // the next update would start it again at 1.
            if (it->second < 0.0f) it->second = 0.0f;
        } else if (it != progress->end()) {
            // Recovery runs at a flat rate, whatever the distance. At 0.25 per second and a factor
            // of 1, an entry at 0.5 takes about two seconds to pass 1 and be dropped. The
            // forgetters read the missing entry as 1, so dropping it does not change their
            // verdict.
            it->second += _reknowAmountPerSecond * dt * FloatOf(_knowFactor);
            if (it->second > 1.0f) {
                it->second = 1.0f;
                _removedList.push_back(main);
            }
        }
    }
    while (!_removedList.empty()) {
        HandleForgetProcessRemoval(_removedList.front());
        _removedList.erase(_removedList.begin());
    }
}

void ForgetTargetsByListAndDistanceState::HandleForgetProcessAddition(IMainBehaviour& main, float initial) {
    WatchDestroy<&ForgetTargetsByListAndDistanceState::OnDestroyMain>(*this, main, true);
    if (const auto progress = ValueOf(_forgetProcessDictionary)) (*progress)[MainRef(&main)] = initial;
    OnAddedToKnowProcess(main);
}

void ForgetTargetsByListAndDistanceState::HandleForgetProcessRemoval(const MainRef& main) {
    const auto progress = ValueOf(_forgetProcessDictionary);
    // The erase result makes a repeated call harmless: the destroy handler and the hook are
    // handled once per entry.
    if (!progress || !progress->erase(main)) return;
    if (IMainBehaviour* live = main.Get())
        WatchDestroy<&ForgetTargetsByListAndDistanceState::OnDestroyMain>(*this, *live, false);
    OnRemovedFromKnowProcess(main);
}

void ForgetTargetsByListAndDistanceState::OnRemovedFromKnownList(MainSignalingList& list,
                                                                 const MainRef& main) {
    (void)list;
    // Without this a main that becomes known again would resume at its old value, and a leftover 0
    // could get it forgotten at once.
    HandleForgetProcessRemoval(main);
}

void ForgetTargetsByListAndDistanceState::OnDestroyMain(IMainBehaviour& main) {
    HandleForgetProcessRemoval(MainRef(&main));
}

// ---- VelocityFactors

void VelocityFactors::Track(IMainBehaviour& main, const VectorMagnitudeAuthored& settings) {
    auto* owner = platform::InterfaceCast<IVariableBlackboardOwner>(&main);
    const Vector3CVK* key = settings._calculatedPhysicalVelocity.Get();
    if (!owner || !key || !owner->VariableBlackboard().HasKey(*key)) return;
    // The variable is held rather than its value, so Factor sees the velocity of the moment. A
    // main lacking a blackboard or the key is not recorded.
    HeldVariable<platform::Vector3> velocity;
    velocity.Set(owner->VariableBlackboard().Get<platform::Vector3>(*key));
    if (velocity.Get()) _mainToVelocityDictionary[MainRef(&main)] = velocity;
}

float VelocityFactors::Factor(IMainBehaviour& main, const VectorMagnitudeAuthored& settings) const {
    auto it = _mainToVelocityDictionary.find(MainRef(&main));
    // An untracked main gets 1, which as a multiplier changes nothing. For a tracked one, a speed
    // of 3 against a maximum of 6 samples the curve at 0.5.
    if (it == _mainToVelocityDictionary.end()) return 1.0f;
    const float speed = it->second.Get()->Value().Magnitude();
    return settings._velocityFactorCurve.Evaluate(Clamp01(speed / settings._maxVelocityMagnitude));
}

// ---- Knowers and forgetters

void HearOnlyKnowState::ResolveFields(IVariableBlackboard* board) {
    _hearingKnowProcessDictionary.Get(board);
    _processDictionary.Get(board);
    _knownList.Get(board);
}

void HearOnlyKnowState::OnUpdate() {
    const auto hearing = ValueOf(_hearingKnowProcessDictionary);
    const auto known = ValueOf(_knownList);
    CopyKeys(ValueOf(_processDictionary), _loopedMains);
    for (const MainRef& main : _loopedMains) {
        // A main tracked by some other process but missing from the hearing dictionary counts as 0
        // and is passed over.
        if (Clamp01(ValueIn(hearing, main, 0.0f)) >= 1.0f) Know(known, main, this);
    }
}

void SeeingAndHearingKnowState::ResolveFields(IVariableBlackboard* board) {
    _seeingKnowProcessDictionary.Get(board);
    _hearingKnowProcessDictionary.Get(board);
    _processDictionary.Get(board);
    _knownList.Get(board);
}

void SeeingAndHearingKnowState::OnUpdate() {
    const auto seeing = ValueOf(_seeingKnowProcessDictionary);
    const auto hearing = ValueOf(_hearingKnowProcessDictionary);
    const auto known = ValueOf(_knownList);
    CopyKeys(ValueOf(_processDictionary), _loopedMains);
    for (const MainRef& main : _loopedMains) {
        // The senses add up: 0.6 seen and 0.5 heard make 1.1, clamped to 1, which is enough
        // although neither is full.
        if (Clamp01(ValueIn(seeing, main, 0.0f) + ValueIn(hearing, main, 0.0f)) >= 1.0f)
            Know(known, main, this);
    }
}

void HearingForgetState::ResolveFields(IVariableBlackboard* board) {
    _hearingForgetProcessDictionary.Get(board);
    _knownList.Get(board);
}

void HearingForgetState::OnUpdate() {
    const auto hearing = ValueOf(_hearingForgetProcessDictionary);
    const auto known = ValueOf(_knownList);
    CopyList(known, _loopedMains);
    for (const MainRef& main : _loopedMains) {
        // A known main without an entry counts as 1 and is kept; it takes an entry drained to 0 to
        // forget it.
        if (Clamp01(ValueIn(hearing, main, 1.0f)) <= 0.0f) Forget(known, main, this);
    }
}

void SeeingAndHearingForgetState::ResolveFields(IVariableBlackboard* board) {
    _seeingForgetProcessDictionary.Get(board);
    _hearingForgetProcessDictionary.Get(board);
    _knownList.Get(board);
}

void SeeingAndHearingForgetState::OnUpdate() {
    const auto seeing = ValueOf(_seeingForgetProcessDictionary);
    const auto hearing = ValueOf(_hearingForgetProcessDictionary);
    const auto known = ValueOf(_knownList);
    CopyList(known, _loopedMains);
    for (const MainRef& main : _loopedMains) {
        // Both senses must be drained. Seeing at 0 with hearing at 0.3 keeps the main, and so does
        // an entry missing from either dictionary, since it counts as 1.
        if (Clamp01(ValueIn(seeing, main, 1.0f) + ValueIn(hearing, main, 1.0f)) <= 0.0f)
            Forget(known, main, this);
    }
}

void SeeingAndHearingForgetAndKnowState::ResolveFields(IVariableBlackboard* board) {
    _seeingProcessDictionary.Get(board);
    _hearingProcessDictionary.Get(board);
    _knownList.Get(board);
    _processDictionary.Get(board);
}

void SeeingAndHearingForgetAndKnowState::OnUpdate() {
    const auto seeing = ValueOf(_seeingProcessDictionary);
    const auto hearing = ValueOf(_hearingProcessDictionary);
    const auto known = ValueOf(_knownList);
    auto sum = [&](const MainRef& main) {
        // One pair of dictionaries serves both directions here, so a missing entry means 0: a
        // known main absent from both is forgotten, unlike in SeeingAndHearingForgetState.
        return Clamp01(ValueIn(seeing, main, 0.0f) + ValueIn(hearing, main, 0.0f));
    };
    CopyList(known, _loopedMains);
    for (const MainRef& main : _loopedMains) {
        if (Holds(known, main) && sum(main) <= 0.0f) Forget(known, main, this);
    }
    CopyKeys(ValueOf(_processDictionary), _loopedMains);
    for (const MainRef& main : _loopedMains) {
        // Sums strictly between 0 and 1 change nothing in either loop: at 0.4 a known main stays
        // known and an unknown one stays unknown. This keeps a main from flickering on and off the
        // list around a single threshold.
        if (!Holds(known, main) && sum(main) >= 1.0f) Know(known, main, this);
    }
}

// ---- GenerateMovementNoiseDataState

void GenerateMovementNoiseDataState::OnGetVariablesFromActor() {
    PerFrameActorState::OnGetVariablesFromActor();
    _physicalVelocity.Get(VariableBlackboard());
    _generatedNoise.Get(VariableBlackboard());
}

void GenerateMovementNoiseDataState::OnUpdate() {
    IVariable<float>* noise = _generatedNoise.Variable();
    if (!noise || !_physicalVelocity.Variable()) return;
    // Written as a named contribution instead of overwriting the whole noise value. A speed of 3
    // against a reference of 6 contributes 0.5, and speeds at or above the reference contribute 1.
    noise->SetContribution("MovementNoise",
                           Clamp01(_physicalVelocity.Value().Magnitude() / _referenceMaxMagnitude));
}

}  // namespace varnel
