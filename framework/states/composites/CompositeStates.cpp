/*
 * Runs other states as the children of one composite: several together, chosen by bools, gathered
 * from an object, one after another, or a single forwarded target. Initialize gathers or prepares
 * the children, OnAnyEnter enters them with the parent's main, and their finish events come back
 * to a handler that decides when the composite finishes. A child's entry may leave the composite
 * while the walk over its children is still on the stack, so those walks compare _leaves before
 * and after each child's entry and stop once it changed. Exits leave the children still running
 * and remove the finish listeners.
 */
#include "framework/states/composites/CompositeStates.h"

#include <algorithm>
#include <utility>

#include "framework/states/StateInstances.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

// Every state component on the transform's object except `self`, in component order.
void AppendStatesOn(const platform::Transform* transform, const IActorState* self, StateList& out) {
    // An unset transform adds nothing, so the optional sources of extra states can stay empty.
    if (!transform) return;
    for (IActorState* state : transform->GetSceneObject()->GetComponents<IActorState>()) {
        if (state != self) out.emplace_back(state);
    }
}

void InitializeAll(const StateList& states, IScriptableObjectPool* pool) {
    for (const auto& state : states) VStateExtensions::TryInitializeIfInitializedSubState(state.Get(), pool);
}

// The delegate is built from the handler and the owner alone, so StopListening can build a
// matching one later without a stored handle. Both calls need the same Handler and the same owner.
template <auto Handler, class Owner>
void Listen(IActorState* child, Owner& owner) {
    child->onStateFinish().Add(IActorState::StateEvent::DelegateType::Bind<Handler>(owner));
}

template <auto Handler, class Owner>
void StopListening(IActorState* child, Owner& owner) {
    child->onStateFinish().Remove(IActorState::StateEvent::DelegateType::Bind<Handler>(owner));
}

// Listens to the finish of a counted child just entered; 1 when it finished during its entry.
template <auto Handler, class Owner>
int ListenCounted(IActorState* child, Owner& owner) {
    // Listening starts after the entry, so a finish raised during the entry reaches no handler
    // here; IsFinished picks it up instead, and it is counted once.
    Listen<Handler>(child, owner);
    return child->IsFinished() ? 1 : 0;
}

// Enters every state of the list with the parent's main; false once an entry left the parent.
template <class Owner>
bool EnterWhileStanding(const StateList& states, Owner& owner, const LeaveCount& leaves) {
    // A counter is compared rather than IsRunning, because a child's entry could leave the
    // composite and enter it again; it would then be running, but this walk would belong to the
    // older entry.
    const uint32_t entry = leaves.Now();
    for (size_t i = 0; i < states.size(); ++i) {
        IActorState* child = states[i].Get();
        if (!child) continue;
        child->CheckoutEnter(owner.Main());
        if (leaves.Now() != entry) return false;
    }
    return true;
}

// Children that an interrupted entry never reached, or that were already left, fail the IsRunning
// test and only have their listener removed.
template <auto Handler, class Owner>
void LeaveCounted(IActorState* child, Owner& owner) {
    if (child->IsRunning()) child->CheckoutExit();
    StopListening<Handler>(child, owner);
}

// After entry: finished when a counted child finished and that is enough, or with no children.
bool FinishesAtEntry(int finishCount, size_t count, bool any) {
    // With 3 children and 2 finished during entry, the "any" mode finishes now, while the "all"
    // mode waits because 2 is not 3. With no children no finish event could ever come, so the
    // composite finishes here.
    return (finishCount > 0 && (any || finishCount == static_cast<int>(count))) || count == 0;
}

// A child's finish: true when the composite finishes now.
bool CountFinish(int& finishCount, size_t count, bool any) {
    // Goes on from the count made at entry: with 2 of 3 already counted, the next finish makes it
    // 3 and returns true. In the "any" mode the count is not touched.
    return any || ++finishCount == static_cast<int>(count);
}

void Recurse(const StateList& states, IMainBehaviour* main) {
    for (const auto& state : states) {
        if (IActorState* child = state.Get()) child->UpdateDataRecursively(main);
    }
}

}  // namespace

bool CountedMultiState::EnterMainChildren() {
    const uint32_t entry = _leaves.Now();
    for (size_t i = 0; i < _states.size(); ++i) {
        // The instance returned here is what gets entered, listened to and later given back, which
        // is why _instanceStates is kept apart from _states.
        IActorState* child = VStateExtensions::TakeInstance(_states[i].Get(), _scriptableObjectPool.Get());
        if (!child) continue;
        // Kept before its entry, so an exit during that entry leaves it and gives it back too.
        _instanceStates.emplace_back(child);
        child->CheckoutEnter(Main());
        if (_leaves.Now() != entry) return false;
        _finishCount += ListenCounted<&CountedMultiState::OnChildFinished>(child, *this);
    }
    return true;
}

// Called once the whole entry is through, so a child that finishes during its own entry does not
// end the composite before the later children are entered.
void CountedMultiState::FinishIfDoneAtEntry() {
    if (FinishesAtEntry(_finishCount, _states.size(), FinishIfAnyFinish())) FinishIfNot();
}

// In the "any" mode this asks for the finish at each child's event, so FinishIfNot can be called
// several times in one entry.
void CountedMultiState::OnChildFinished(IActorState*) {
    if (CountFinish(_finishCount, _states.size(), FinishIfAnyFinish())) FinishIfNot();
}

void CountedMultiState::LeaveMainChildren() {
    _leaves.Left();
    // Taken out first: a child's exit may enter the composite again, which fills a new list.
    const StateList leaving = std::move(_instanceStates);
    _instanceStates.clear();
    for (const auto& state : leaving) {
        IActorState* child = state.Get();
        if (!child) continue;
        LeaveCounted<&CountedMultiState::OnChildFinished>(child, *this);
        // Given back only after it was left and its listener removed, so a later use of the
        // instance does not report finishes to this composite.
        VStateExtensions::GiveBackInstance(child, _scriptableObjectPool.Get());
    }
}

// Passes the update to the instances taken for this entry, not to the entries of _states they came
// from.
void CountedMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning()) Recurse(_instanceStates, main);
}

// Each of the three lists gets its configured states first and the transform's components after
// them, and that is also their order of entry. The early return matters: _parallel and
// _afterParallel are appended to without being cleared, so a second run would double their
// children.
void MultiStateComponent::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    _scriptableObjectPool = pool;
    _states.clear();
    for (StateField& field : _configuredStates) _states.emplace_back(field.State());
    AppendStatesOn(_getExtraStatesTransform.Get(), this, _states);
    for (const auto& state : _parallelStates) _parallel.emplace_back(state.Get());
    AppendStatesOn(_getExtraParallelStatesTransform.Get(), this, _parallel);
    for (const auto& state : _afterParallelStates) _afterParallel.emplace_back(state.Get());
    AppendStatesOn(_getExtraAfterParallelStatesTransform.Get(), this, _afterParallel);
    InitializeAll(_states, pool);
    _isInitialized = true;
}

void MultiStateComponent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Reset before any child is entered, because a main child can already report its finish while
    // a later one is entering.
    _finishCount = 0;
    // A child whose entry leaves the composite ends the entry: the exit left what was entered.
    if (!EnterWhileStanding(_parallel, *this, _leaves)) return;
    if (!EnterMainChildren()) return;
    if (!EnterWhileStanding(_afterParallel, *this, _leaves)) return;
    // Tested last, so the after-parallel children are entered even when the main children all
    // finished during their entry.
    FinishIfDoneAtEntry();
}

void MultiStateComponent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Goes first because it also marks the exit in _leaves, which stops an entry walk still on the
    // stack before the parallel children are left. Those were never listened to, so leaving the
    // running ones is enough.
    LeaveMainChildren();
    for (const StateList* list : {&_parallel, &_afterParallel}) {
        for (const auto& state : *list) {
            if (IActorState* child = state.Get(); child && child->IsRunning()) child->CheckoutExit();
        }
    }
}

void BoolDependentMultiState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    _scriptableObjectPool = pool;
    // Prepares every field whatever its bool says now, since a later entry may choose any of them.
    for (BooleanStateField& field : _boolStateFields) field.StateField.InitializeIfNeedsInitialize(pool);
    _isInitialized = true;
}

void BoolDependentMultiState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Without a blackboard the bool fields stay as they are.
    if (!blackboard) return;
    for (BooleanStateField& field : _boolStateFields) field.BoolVariable.Get(blackboard);
}

void BoolDependentMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _finishCount = 0;
    // The choice is made anew at each entry and holds until the exit; a bool that changes in
    // between has no effect. With the bools true, false, true the list has 2 states, so the "all"
    // mode needs 2 finishes. With none true it is empty and the composite finishes at once.
    _states.clear();
    for (BooleanStateField& field : _boolStateFields) {
        if (field.ShouldBeInState()) _states.emplace_back(field.StateField.State());
    }
    if (EnterMainChildren()) FinishIfDoneAtEntry();
}

void BoolDependentMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    LeaveMainChildren();
}

// The components found are themselves the children, so no instances are taken or given back, and
// _instanceStates stays filled from one entry to the next.
void GameObjectMultiState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    AppendStatesOn(GetTransform(), this, _instanceStates);
    InitializeAll(_instanceStates, pool);
    _isInitialized = true;
}

void GameObjectMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _finishCount = 0;
    const uint32_t entry = _leaves.Now();
    for (size_t i = 0; i < _instanceStates.size(); ++i) {
        IActorState* child = _instanceStates[i].Get();
        if (!child) continue;
        child->CheckoutEnter(Main());
        // Left during that entry: the exit left every child that runs.
        if (_leaves.Now() != entry) return;
        _finishCount += ListenCounted<&GameObjectMultiState::OnChildFinished>(child, *this);
    }
    if (FinishesAtEntry(_finishCount, _instanceStates.size(), false)) FinishIfNot();
}

void GameObjectMultiState::OnChildFinished(IActorState*) {
    if (CountFinish(_finishCount, _instanceStates.size(), false)) FinishIfNot();
}

void GameObjectMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Marked before any child is left, so an entry walk that led to this exit stops when control
    // returns to it.
    _leaves.Left();
    for (const auto& state : _instanceStates) {
        IActorState* child = state.Get();
        if (!child) continue;
        LeaveCounted<&GameObjectMultiState::OnChildFinished>(child, *this);
    }
}

void GameObjectMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning()) Recurse(_instanceStates, main);
}

void SequencedMultiState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    // Falls back to the composite's own object; AppendStatesOn keeps the composite itself out of
    // the sequence.
    if (!_transformToGetStates) _transformToGetStates = GetTransform();
    AppendStatesOn(_transformToGetStates.Get(), this, _instanceStates);
    InitializeAll(_instanceStates, pool);
    // Keeps the cooldown at least as long as the frame time read here: with a frame of 0.02 s, a
    // cooldown of 0 becomes 0.02 and one of 0.5 stays.
    _loopCooldown = std::max(_loopCooldown, platform::Time::DeltaTime());
    _isInitialized = true;
}

void SequencedMultiState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _currentStateIndex = 0;
    _loopCountInFrame = 0;
    _lastUpdatedFrame = platform::Time::FrameCount();
    if (_instanceStates.empty()) {
        FinishIfNot();
        return;
    }
    _isRunningStates = true;
    EnterCurrent();
}

// Enters the child at the index, or ends or restarts the sequence when the index is past the last
// one. A child that finishes during its entry leads back here through OnChildFinished, so a run of
// such children is walked by recursion.
void SequencedMultiState::EnterCurrent() {
    if (!IsRunning()) return;
    if (_currentStateIndex >= _instanceStates.size()) {
        if (!_looping) {
            _isRunningStates = false;
            FinishIfNot();
            return;
        }
        // Reset before either wait starts, since both routines resume by calling EnterCurrent.
        _currentStateIndex = 0;
        if (!_loopEveryFrame) {
            _coroutine = StartRoutine(Cooldown());
            return;
        }
        const int frame = platform::Time::FrameCount();
        if (frame == _lastUpdatedFrame) {
            // Bounds the restarts when whole passes finish within one frame. With a limit of 3,
            // the first two restarts counted in a frame go on at once and the third waits for the
            // next frame. The wait also ends the recursion.
            if (++_loopCountInFrame >= _loopLimitPerFrame) {
                _coroutine = StartRoutine(RestartNextFrame());
                return;
            }
        } else {
            _loopCountInFrame = 0;
            _lastUpdatedFrame = frame;
        }
        // Children kept entered are left before the next pass enters them again.
        if (!_checkoutExitStateOnStateFinished) LeaveRunningChildren();
    }
    IActorState* child = _instanceStates[_currentStateIndex].Get();
    // A null entry is skipped like a finished child; the new call also handles the case where it
    // was the last.
    if (!child) {
        ++_currentStateIndex;
        EnterCurrent();
        return;
    }
    const uint32_t entry = _leaves.Now();
    child->CheckoutEnter(Main());
    // Left during that entry: the exit left the child, which is not followed any further.
    if (_leaves.Now() != entry) return;
    if (child->IsFinished()) {
        OnChildFinished(child);
    } else {
        Listen<&SequencedMultiState::OnChildFinished>(child, *this);
    }
}

void SequencedMultiState::OnChildFinished(IActorState* child) {
    // Removed at each finish because a looping sequence listens to the same child again on its
    // next pass.
    StopListening<&SequencedMultiState::OnChildFinished>(child, *this);
    if (!IsRunning()) return;
    ++_currentStateIndex;
    // Without looping, finished children stay entered until the composite's own exit leaves them.
    if (_looping && _checkoutExitStateOnStateFinished && child->IsRunning()) child->CheckoutExit();
    EnterCurrent();
}

void SequencedMultiState::LeaveRunningChildren() {
    for (const auto& state : _instanceStates) {
        if (IActorState* child = state.Get(); child && child->IsRunning()) {
            // Removed before the exit, so a finish raised while leaving cannot move the sequence
            // on.
            StopListening<&SequencedMultiState::OnChildFinished>(child, *this);
            child->CheckoutExit();
        }
    }
}

platform::Routine SequencedMultiState::Cooldown() {
    if (!_checkoutExitStateOnStateFinished) LeaveRunningChildren();
    co_await platform::Seconds(_loopCooldown);
    // Cleared before going on, because EnterCurrent may store the handle of a new wait, or lead to
    // an exit that would stop the routine now running.
    _coroutine = {};
    EnterCurrent();
}

platform::Routine SequencedMultiState::RestartNextFrame() {
    if (!_checkoutExitStateOnStateFinished) LeaveRunningChildren();
    co_await platform::NextFrame();
    _coroutine = {};
    // The new pass starts with a full allowance of restarts for this frame.
    _loopCountInFrame = 0;
    _lastUpdatedFrame = platform::Time::FrameCount();
    EnterCurrent();
}

void SequencedMultiState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    _leaves.Left();
    // A wait that outlived the exit could resume during a later entry and drive a second pass
    // beside the new one.
    if (_coroutine) StopRoutine(_coroutine);
    _coroutine = {};
    LeaveRunningChildren();
    _isRunningStates = false;
}

void SequencedMultiState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    for (const auto& state : _instanceStates) {
        if (IActorState* child = state.Get(); child && child->IsRunning()) child->UpdateDataRecursively(main);
    }
}

void RedirectedState::Initialize(IScriptableObjectPool* pool) {
    // Has no early return, so each call is passed on to the target.
    VStateExtensions::TryInitializeIfInitializedSubState(_monoState.Get(), pool);
    _isInitialized = true;
}

void RedirectedState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (!_monoState) {
        FinishIfNot();
        return;
    }
    _entered = _monoState;
    // Listening starts before the entry, so a target that finishes while entering finishes this
    // state through the handler. _entered is set earlier still, so an exit during that entry finds
    // the target to leave.
    Listen<&RedirectedState::OnTargetFinished>(_entered.Get(), *this);
    _entered->CheckoutEnter(Main());
}

void RedirectedState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (!_entered) return;
    _entered->CheckoutExit();
    StopListening<&RedirectedState::OnTargetFinished>(_entered.Get(), *this);
    _entered = nullptr;
}

}  // namespace varnel
