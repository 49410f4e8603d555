/*
 * Runs detection while a state is entered: hit workers and shapes driven by state entry or
 * animation event windows, a ground check, a tag-filtered ray, and two states that start or stop a
 * trigger detector list. Entering resolves blackboard variables and subscribes to updates or event
 * windows; leaving removes those subscriptions with the same bound callbacks. Hits from workers
 * and shapes go out through Forward, while the ground and ray states write their results to
 * blackboard variables. The ray state also raises enter and exit events once its root filter has
 * agreed. An enter method and its exit method work on the same cached pointers, so they must
 * change together.
 */
#include "framework/combat/HitDetectionStates.h"

#include <string>

#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

// A window without a key gives an empty string, so the debug messages can be built for it too.
std::string KeyID(const AnimationEventWindow& window) {
    const GenericKey* key = window.AnimationEventKey();
    return key ? key->ID() : std::string();
}

// Used on entry, where a missing source must stop the state with an error. The exit methods ask
// UpdateBehaviour() directly and skip a null one, so leaving does not throw for that reason.
IUpdateBehaviour& UpdateSource(const MonoStateComponent& state) {
    IUpdateBehaviour* source = state.UpdateBehaviour();
    if (!source) throw platform::NullReferenceError("No update source for " + state.Name());
    return *source;
}

}  // namespace

// Runs the HitDetectionState first-enable step itself before the workers' own, so a caller passing
// its workers here does not need to call that step again.
void WorkerHitDetectionState::FirstEnableWorkers(std::vector<FrameDetectionWorker>& workers) {
    HitDetectionState::OnFirstEnable();
    for (FrameDetectionWorker& worker : workers) worker.OnFirstEnable();
}

void WorkerHitDetectionState::EnterWorkers(std::vector<FrameDetectionWorker>& workers) {
    for (FrameDetectionWorker& worker : workers) {
        // Subscribed before the worker is entered, so a hit raised during EnterIfNot already
        // reaches Forward.
        worker.onHit().Add<&WorkerHitDetectionState::Forward>(*this);
        worker.EnterIfNot(UpdateBehaviour(), VariableBlackboard(), Actor());
    }
}

// Reverses EnterWorkers. The worker exits first and is unsubscribed second, so a hit raised while
// it exits would still be forwarded.
void WorkerHitDetectionState::ExitWorkers(std::vector<FrameDetectionWorker>& workers) {
    for (FrameDetectionWorker& worker : workers) {
        worker.ExitIfNot();
        worker.onHit().Remove<&WorkerHitDetectionState::Forward>(*this);
    }
}

void ActivationContinuousHitDetectionState::OnActorEnter() {
    WorkerHitDetectionState::OnActorEnter();
    EnterWorkers(_workers);
    // With a single hit per entry the workers are exited straight after entering, which leaves
    // only the detection done by EnterIfNot itself. This loop does not remove the Forward
    // subscription; that is the job of ExitWorkers.
    if (_singleHitPerEnter)
        for (FrameDetectionWorker& worker : _workers) worker.ExitIfNot();
}

void AnimationContinuousHitDetectionState::OnActorEnter() {
    WorkerHitDetectionState::OnActorEnter();
    _playData.Get(VariableBlackboard());
    auto* variable = _playData.Variable();
    // The play data is kept in a field so that exit unregisters from the object registered with
    // here, even if the blackboard variable holds another one by then. Without play data the state
    // is entered but no window will start its workers.
    _registeredPlayData = variable ? variable->Value() : nullptr;
    if (!_registeredPlayData) return;
    _registeredPlayData->RegisterToAllEventWindows(
        _eventKey.Get(),
        EventWindowCallback::Bind<&AnimationContinuousHitDetectionState::OnWindowStart>(*this),
        EventWindowCallback::Bind<&AnimationContinuousHitDetectionState::OnWindowEnd>(*this));
}

void AnimationContinuousHitDetectionState::OnActorExit() {
    WorkerHitDetectionState::OnActorExit();
    // Moving the pointer out empties the field, so a repeated exit finds nothing to unregister,
    // while the local copy keeps the play data alive during the calls.
    if (std::shared_ptr<ClipdeckPlayData> playData = std::move(_registeredPlayData)) {
        playData->UnregisterFromAllEventWindows(
            _eventKey.Get(),
            EventWindowCallback::Bind<&AnimationContinuousHitDetectionState::OnWindowStart>(*this),
            EventWindowCallback::Bind<&AnimationContinuousHitDetectionState::OnWindowEnd>(*this));
    }
    // A window still open at this point can no longer deliver its end callback, so the workers are
    // exited here as well.
    ExitWorkers(_workers);
}

// Builds one detection per factory in list order. That order matters: a window's assigned index
// picks the detection and the runner at the same position.
void AnimationPointBasedAttackDetectionState::OnFirstEnable() {
    HitDetectionState::OnFirstEnable();
    for (const platform::Ref<FrameDetectionFactory>& factory : _frameDetectionFactories) {
        if (!factory) throw platform::NullReferenceError("A missing hit shape maker on " + Name());
        std::unique_ptr<IFrameHitDetection> detection = factory->Create();
        detection->Initialize();
        _frameHitDetections.push_back(std::move(detection));
    }
}

void AnimationPointBasedAttackDetectionState::OnActorEnter() {
    HitDetectionState::OnActorEnter();
    _detectionPoint.Get(VariableBlackboard());
    _playData.Get(VariableBlackboard());
    // Parameters are refreshed on each entry, because the detections are created once and then
    // reused with whatever the blackboard and actor hold now.
    for (const auto& detection : _frameHitDetections)
        detection->UpdateParameters(VariableBlackboard(), Actor());
    auto* variable = _playData.Variable();
    _registeredPlayData = variable ? variable->Value() : nullptr;
    if (_registeredPlayData) {
        _registeredPlayData->RegisterToAllEventWindows(
            _attackKey.Get(),
            EventWindowCallback::Bind<&AnimationPointBasedAttackDetectionState::OnAttackStart>(*this),
            EventWindowCallback::Bind<&AnimationPointBasedAttackDetectionState::OnAttackEnd>(*this));
    }
    // Subscribed even when there is no play data; in that case no attack window starts a runner
    // through this state.
    UpdateSource(*this).AddOnUpdate(
        UpdateAction::Bind<&AnimationPointBasedAttackDetectionState::OnUpdate>(*this));
}

void AnimationPointBasedAttackDetectionState::OnActorExit() {
    HitDetectionState::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&AnimationPointBasedAttackDetectionState::OnUpdate>(*this));
    if (std::shared_ptr<ClipdeckPlayData> playData = std::move(_registeredPlayData)) {
        playData->UnregisterFromAllEventWindows(
            _attackKey.Get(),
            EventWindowCallback::Bind<&AnimationPointBasedAttackDetectionState::OnAttackStart>(*this),
            EventWindowCallback::Bind<&AnimationPointBasedAttackDetectionState::OnAttackEnd>(*this));
    }
    // Closes attacks whose window end will not arrive any more. The loop ends at the shorter list:
    // with 3 runners and 2 detections it stops indexes 0 and 1.
    for (size_t i = 0; i < _detectionRunners.size() && i < _frameHitDetections.size(); ++i) Stop(i);
}

// A missing detection point skips the update quietly, whereas OnAttackStart throws for it, since
// an attack cannot begin without a position.
void AnimationPointBasedAttackDetectionState::OnUpdate() {
    auto* variable = _detectionPoint.Variable();
    platform::Transform* point = variable ? variable->Value().Get() : nullptr;
    if (!point) return;
    for (DetectionRunner& runner : _detectionRunners) runner.TryUpdate(point->Position(), point->Rotation());
}

// Gives an index valid for both lists, or -1. With 2 runners and 3 detections, index 2 fails the
// runner test and yields -1. The sign is tested first because a negative index cast to size_t
// would become a huge number. Only the window start asks for a report, so the end of the same
// window does not log the error twice.
int AnimationPointBasedAttackDetectionState::IndexOf(const AnimationEventWindow& window, bool report) const {
    const int index = window.AssignedIndex();
    if (index >= 0 && static_cast<size_t>(index) < _detectionRunners.size() &&
        static_cast<size_t>(index) < _frameHitDetections.size())
        return index;
    if (report)
        platform::Log::Error(
            "No detection runner for the attack window " + std::to_string(index) + " of " + Name(), this);
    return -1;
}

void AnimationPointBasedAttackDetectionState::OnAttackStart(AnimationEventWindow& window) {
    IMainBehaviour* main = Main();
    if (main && main->CanDebug()) platform::Log::Message("Point Based Attack START " + KeyID(window), this);
    const int index = IndexOf(window, true);
    if (index < 0) return;
    auto* variable = _detectionPoint.Variable();
    platform::Transform* point = variable ? variable->Value().Get() : nullptr;
    // Checked before subscribing, so a throw here leaves no Forward handler behind on the
    // detection.
    if (!point) throw platform::NullReferenceError("No detection point for " + Name());
    IFrameHitDetection& detection = *_frameHitDetections[static_cast<size_t>(index)];
    detection.onUniqueMainHit().Add<&AnimationPointBasedAttackDetectionState::Forward>(*this);
    _detectionRunners[static_cast<size_t>(index)].TryStart(detection, point->Position());
}

void AnimationPointBasedAttackDetectionState::OnAttackEnd(AnimationEventWindow& window) {
    IMainBehaviour* main = Main();
    if (main && main->CanDebug()) platform::Log::Message("Point Based Attack END " + KeyID(window), this);
    const int index = IndexOf(window, false);
    if (index >= 0) Stop(static_cast<size_t>(index));
}

// The index must already be valid for both lists, as nothing is checked here. Forward is removed
// before the runner stops, so hits raised by stopping are not passed on.
void AnimationPointBasedAttackDetectionState::Stop(size_t index) {
    _frameHitDetections[index]->onUniqueMainHit().Remove<&AnimationPointBasedAttackDetectionState::Forward>(
        *this);
    _detectionRunners[index].TryStop();
}

void GroundDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _moveTransform.Get(board);
    _isOnGround.Get(board);
    _groundNormal.Get(board);
    _radius.Get(board);
    _detectionArg.Get(board);
    _groundCheckHandler.Reset();
    _groundCheckHandler.Initialize(_moveTransform.Variable() ? _moveTransform.Variable()->Value().Get()
                                                             : nullptr);
    // The first check runs during entry with the radius from the blackboard, so the ground flag
    // and argument are current before the first update. Later checks use kUpdateRadius instead,
    // and the ground normal is written only by those.
    _latestArg = _groundCheckHandler.CheckGround(_groundMask, _radius.Value());
    _detectionArg.SetValue(_latestArg);
    if (auto* onGround = _isOnGround.Variable()) onGround->SetValue(_groundCheckHandler.IsGrounded());
    UpdateSource(*this).AddOnUpdate(UpdateAction::Bind<&GroundDetectionState::OnUpdate>(*this));
}

void GroundDetectionState::OnUpdate() {
    _latestArg = _groundCheckHandler.CheckGround(_groundMask, kUpdateRadius);
    if (auto* onGround = _isOnGround.Variable()) onGround->SetValue(_groundCheckHandler.IsGrounded());
    if (auto* normal = _groundNormal.Variable()) normal->SetValue(_groundCheckHandler.GroundHitInfo().normal);
    _detectionArg.SetValue(_latestArg);
}

void GroundDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Without this option the ground flag keeps its last value after the state is left.
    if (_exitMeansNotOnGround)
        if (auto* onGround = _isOnGround.Variable()) onGround->SetValue(false);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&GroundDetectionState::OnUpdate>(*this));
}

namespace {

// An optional flag: kept when its key is set and present in the blackboard.
bool UseFlag(const platform::Ref<boolCVK>& key, IVariableBlackboard& board, IVariable<bool>*& variable) {
    // Cleared first so that a pointer from an earlier entry cannot survive. A true result means
    // the variable is non-null, which lets callers use it without another test.
    variable = nullptr;
    return key && key->TryGet(board, variable) && variable;
}

// Names the state in the error when the key is unset. A key that is set but has no variable is
// left to Get.
template <class K>
auto* Required(const platform::Ref<K>& key, IVariableBlackboard& board, const std::string& name) {
    if (!key) throw platform::NullReferenceError("A required key is not set on " + name);
    return key->Get(board);
}

EnterExitDetectedInfo InfoOf(platform::Transform* target) {
    EnterExitDetectedInfo info;
    if (!target) return info;
    info.Detected = target->GetSceneObject();
    info.DetectedTagContainer = target->GetComponent<TagContainer>();
    return info;
}

// Goes through the transform so that an object taken from the detected list gives the same kind of
// info as a ray target, which the filter needs to match an exit to its enter.
EnterExitDetectedInfo InfoOf(platform::SceneObject* object) {
    return InfoOf(object ? &object->GetTransform() : nullptr);
}

}  // namespace

// A set key overrides the default completely. With a default of 8, an unset key gives 8, but a set
// key without a variable gives 0, not 8.
float RaycastDetectorState::MaxRayLength() const {
    if (_maxRayLengthCVK) return _maxRayLength ? _maxRayLength->Value() : 0.0f;
    return _defaultMaxRayLength;
}

EnterExitEvaluator& RaycastDetectorState::RootFilter() const {
    EnterExitEvaluator* filter = _rootFilter.Get();
    if (!filter) throw platform::NullReferenceError("No root filter on " + Name());
    return *filter;
}

// The member copy is kept even when no blackboard flag is in use, because OnUpdate branches on it.
// It is written before SetValue, so a listener that leaves the state and resets it to false is not
// overwritten afterwards.
void RaycastDetectorState::SetIsFilteredHit(bool value) {
    _isFilteredHitBool = value;
    if (_useIsFilteredHit) _isFilteredHit->SetValue(value);
}

void RaycastDetectorState::OnActorEnter() {
    EnterExitDetectorState::OnActorEnter();
    // Counts entries so that a running OnUpdate can notice that the state was left and entered
    // again beneath it.
    ++_entries;
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) throw platform::NullReferenceError("No blackboard for " + Name());
    _useIsHittingTarget = UseFlag(_isHittingTargetCVK, *board, _isHittingTarget);
    _useIsHittingAny = UseFlag(_isHittingAnyCVK, *board, _isHittingAny);
    _useIsFilteredHit = UseFlag(_isFilteredHitCVK, *board, _isFilteredHit);
    _maxRayLength = _maxRayLengthCVK ? _maxRayLengthCVK->Get(*board) : nullptr;
    _detectedList = Required(_detectedListCVK, *board, Name());
    _currentTarget = Required(_currentTargetCVK, *board, Name());
    _raycastHitOutput = Required(_raycastHitOutputCVK, *board, Name());
    _tagSet.clear();
    for (const std::string& tag : _detectableTags.List()) _tagSet.insert(tag);
    RootFilter().PrepareBlackboardUsage(board);
    // Subscribing comes last, so an error from a missing key or filter above leaves no update
    // callback registered.
    UpdateSource(*this).AddOnUpdate(UpdateAction::Bind<&RaycastDetectorState::OnUpdate>(*this));
}

void RaycastDetectorState::OnUpdate() {
    IActor* actor = Actor();
    platform::Transform* from = actor ? actor->MovementTransform() : nullptr;
    if (!from) throw platform::NullReferenceError("No movement transform for " + Name());
    platform::RaycastHit hit;
    RaycastExtraArgs extra;
    const bool any =
        _raycastDetector.Raycast(hit, extra, from->Position(), from->Forward(), MaxRayLength(), _tagSet);
    // A listener of what follows may leave the state, or leave and enter it again: the rest of this
    // update is then stale and is dropped.
    const uint32_t entry = _entries;
    // IsRunning alone would miss a quick re-entry: if the update began at entry 3 and a listener
    // leaves and re-enters, the state is running again but _entries is 4, so the update stops.
    const auto left = [&] { return !IsRunning() || _entries != entry; };
    if (_useIsHittingAny) _isHittingAny->SetValue(any);
    if (left()) return;
    if (_useIsHittingTarget) _isHittingTarget->SetValue(_raycastDetector.IsHittingTarget());
    if (left()) return;

    // Holds its own reference, so the list stays alive through this update even if a listener puts
    // another list into the variable.
    const std::shared_ptr<IList<platform::Ref<platform::SceneObject>>> detected = _detectedList->Value();
    bool exitPending = false;
    // Exit is handled before enter. When the ray moves from A to B in one update, A must be
    // released by the filter first; if the filter refuses, exitPending also skips B's enter in
    // this update.
    if (extra.IsExitTarget) {
        const EnterExitDetectedInfo info = InfoOf(extra.ExitedTarget.Get());
        if (RootFilter().EvaluateExit(info)) {
            if (detected) detected->Remove(info.Detected);
            if (left()) return;
            _onExit.Raise(info);
            if (left()) return;
        } else {
            exitPending = true;
        }
    }
    if (_raycastDetector.IsHittingTarget() && !exitPending && extra.IsEnterTarget) {
        const EnterExitDetectedInfo info = InfoOf(extra.EnteredTarget.Get());
        SetIsFilteredHit(RootFilter().EvaluateEnter(info));
        if (left()) return;
        if (_isFilteredHitBool) {
            // The target and the list are updated before the event is raised, so listeners of
            // _onEnter already see both. A rejected target changes only the filtered-hit flag.
            _currentTarget->SetValue(extra.EnteredTarget);
            if (left()) return;
            if (detected) detected->Add(info.Detected);
            if (left()) return;
            _onEnter.Raise(info);
            if (left()) return;
        }
    }
    // Reached on a miss too, so the output follows the latest cast and not just the latest
    // accepted target.
    _raycastHitOutput->SetValue(_raycastDetector.RaycastHit());
}

void RaycastDetectorState::OnActorExit() {
    EnterExitDetectorState::OnActorExit();
    // The pointer is set back to null at the end of this method, so a second exit without a new
    // entry stops here.
    if (!_detectedList) return;
    const std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>& detected = _detectedList->Value();
    if (_onExitResetInsteadOfBatchExit) {
        RootFilter().ClearAll();
    } else if (detected) {
        // The filter forgets each one; nobody hears of these exits.
        for (int i = 0; i < detected->Count(); ++i) RootFilter().EvaluateExit(InfoOf(detected->At(i).Get()));
    }
    // Cleared only now because the loop above reads the list by index.
    if (detected) detected->Clear();
    _currentTarget->SetValue(nullptr);
    _raycastDetector.Reset();
    if (_useIsHittingAny) _isHittingAny->SetValue(false);
    SetIsFilteredHit(false);
    if (_useIsHittingTarget) _isHittingTarget->SetValue(false);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&RaycastDetectorState::OnUpdate>(*this));
    _detectedList = nullptr;
}

namespace {
// An unset key or missing blackboard is an error, but a variable that holds no list gives null,
// which both callers treat as nothing to do.
TriggerDetectorList* HeldList(const platform::Ref<TriggerDetectorListCVK>& key, IVariableBlackboard* board,
                              const std::string& name) {
    if (!key) throw platform::NullReferenceError("No trigger detector list key on " + name);
    if (!board) throw platform::NullReferenceError("No blackboard for " + name);
    return key->Get(*board)->Value().Get();
}
}  // namespace

void StartTriggerDetectorListOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    TriggerDetectorList* list = HeldList(_detectorListCVK, VariableBlackboard(), Name());
    if (!list) return;
    // Initialization comes before the start, and a list that is already running is not begun
    // again.
    list->InitializeIfNot();
    if (!list->IsRunning()) list->BeginIfNot();
}

void StopTriggerDetectorListOnExitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Stops the list without asking who started it, so other users of the same list are stopped
    // with it.
    if (TriggerDetectorList* list = HeldList(_detectorListCVK, VariableBlackboard(), Name()))
        list->StopIfNot();
}

}  // namespace varnel
