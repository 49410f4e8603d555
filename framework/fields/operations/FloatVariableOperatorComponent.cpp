/*
 * Owns the running operations in a table by applier, then by effect and target, and advances them
 * from the frame update between StartIfNot and StopIfNot. An operation leaves the table in one of
 * two ways. A withdrawal runs its CheckoutExit and hands it back to its pool at once, whereas an
 * operation that finishes by itself moves to _finished without an undo. That list is emptied when
 * no dispatch is under way, because the operation may still be running its own update when it
 * reports its finish.
 */
#include "framework/fields/operations/FloatVariableOperatorComponent.h"

#include <string>
#include <utility>

#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// A null object counts as identity 0, so a null target gives the key of the entry made without a
// target.
int64_t Identity(const platform::Object* object) { return object ? object->GetInstanceID() : 0; }
std::string TextOf(const platform::Object* object) {
    return object ? object->ToString() : std::string("null");
}

// Built afresh for adding and for removing, so removal relies on two delegates bound to the same
// operation comparing equal.
platform::EngineEvent<>::DelegateType UpdateOf(IFloatOperation& operation) {
    return platform::EngineEvent<>::DelegateType::Bind<&IFloatOperation::Update>(operation);
}
}  // namespace

void FloatVariableOperatorComponent::AddOperation(platform::SceneObject* applier,
                                                  FloatOperationEffect* effect,
                                                  const platform::Object* target,
                                                  std::unique_ptr<IFloatOperation> operation) {
    if (!operation) return;
    if (HasFloatOperation(applier, effect, target)) {
        platform::Log::Message("The effect " + TextOf(effect) + " applied by " + TextOf(applier) +
                               " already exists!");
        // The reference is taken first because the operation receives its own owning pointer as
        // the argument.
        IFloatOperation& unstarted = *operation;
        unstarted.Return(std::move(operation));
        return;
    }
    IFloatOperation& entered = *operation;
    // Entered before it is started: an instant operation finishes inside CheckoutStart, and
    // OnEffectFinish can move it to _finished just when it finds it in the table. The reference
    // above stays good, since ownership moves and the object does not.
    _operationDictionary[Identity(applier)].Set({Identity(effect), Identity(target)}, std::move(operation));
    ProcessAddition(entered);
    // An instant operation has finished by now; outside a dispatch nothing else will release it.
    if (!_dispatching) ReleaseFinished();
}

void FloatVariableOperatorComponent::RemoveOperation(platform::SceneObject* applier,
                                                     FloatOperationEffect* effect,
                                                     const platform::Object* target) {
    Operations* operations = Find(applier);
    if (!operations) return;
    const OperationKey key{Identity(effect), Identity(target)};
    std::unique_ptr<IFloatOperation>* found = operations->Find(key);
    if (!found) return;
    // Taken out before the undo runs, so code reached from that undo no longer finds the entry.
    std::unique_ptr<IFloatOperation> operation = std::move(*found);
    operations->Remove(key);
    ProcessRemoval(std::move(operation));
}

void FloatVariableOperatorComponent::ClearAllEffects() {
    // Taken out of the table first, so an undo that reaches the table sees it empty.
    std::vector<std::unique_ptr<IFloatOperation>> withdrawn;
    for (size_t i = 0; i < _operationDictionary.Count(); ++i) {
        Operations& operations = _operationDictionary[_operationDictionary.At(i).first];
        for (size_t j = 0; j < operations.Count(); ++j)
            withdrawn.push_back(std::move(operations[operations.At(j).first]));
    }
    _operationDictionary.Clear();
    // The undo goes applier by applier, not by overall age: if X adds e1, Y adds e2 and X adds e3,
    // the order is e1, e3, e2. Operations that had already finished are not in this list, so their
    // changes stand.
    for (std::unique_ptr<IFloatOperation>& operation : withdrawn) ProcessRemoval(std::move(operation));
    if (!_dispatching) ReleaseFinished();
}

IFloatOperation& FloatVariableOperatorComponent::GetOperation(platform::SceneObject* applier,
                                                              FloatOperationEffect* effect,
                                                              const platform::Object* target) {
    Operations* operations = Find(applier);
    std::unique_ptr<IFloatOperation>* found =
        operations ? operations->Find({Identity(effect), Identity(target)}) : nullptr;
    if (!found) {
        throw platform::KeyNotFoundError("No operation of " + TextOf(effect) + " applied by " +
                                         TextOf(applier));
    }
    // The table keeps ownership; the reference must not be held past the operation's finish or
    // withdrawal, after which the pool may hand the object out again.
    return **found;
}

bool FloatVariableOperatorComponent::HasFloatOperation(platform::SceneObject* applier,
                                                       FloatOperationEffect* effect,
                                                       const platform::Object* target) const {
    const Operations* operations = Find(applier);
    return operations && operations->Contains({Identity(effect), Identity(target)});
}

void FloatVariableOperatorComponent::StartIfNot() {
    // The flag keeps repeated starts down to one subscription, so an operation is not advanced
    // twice in a frame.
    if (_isRunning) return;
    StaticUpdater::onUpdate.Add<&FloatVariableOperatorComponent::OnUpdate>(*this);
    _isRunning = true;
}

// Stopping only pauses: the operations stay in the table with their elapsed time, and go on from
// there after the next start.
void FloatVariableOperatorComponent::StopIfNot() {
    if (!_isRunning) return;
    StaticUpdater::onUpdate.Remove<&FloatVariableOperatorComponent::OnUpdate>(*this);
    _isRunning = false;
}

void FloatVariableOperatorComponent::OnDestroy() {
    // The frame update is cut off first so that nothing advances during the undo. The explicit
    // release afterwards matters when destruction happens inside a dispatch, where ClearAllEffects
    // leaves _finished alone.
    StopIfNot();
    ClearAllEffects();
    ReleaseFinished();
    _onUpdateEvent.RemoveAllListeners();
}

void FloatVariableOperatorComponent::ProcessAddition(IFloatOperation& floatOperation) {
    // Subscription and listener come before the start, since an instant operation raises its
    // finish event within CheckoutStart and would otherwise stay in the table.
    floatOperation.onFinish().Add<&FloatVariableOperatorComponent::OnEffectFinish>(*this);
    _onUpdateEvent.AddListener(UpdateOf(floatOperation));
    floatOperation.CheckoutStart();
}

void FloatVariableOperatorComponent::ProcessRemoval(std::unique_ptr<IFloatOperation> floatOperation) {
    IFloatOperation& operation = *floatOperation;
    // Unsubscribed before the undo, so nothing raised meanwhile comes back here. Return must come
    // last: it gives the object away, and a pooled operation still listening here would be
    // advanced for its next user.
    operation.onFinish().Remove<&FloatVariableOperatorComponent::OnEffectFinish>(*this);
    operation.CheckoutExit();
    _onUpdateEvent.RemoveListener(UpdateOf(operation));
    operation.Return(std::move(floatOperation));
}

// Out of the table, not undone; kept alive until the release, since it may be the listener
// running now.
void FloatVariableOperatorComponent::OnEffectFinish(platform::SceneObject* applier,
                                                    GeneralFloatOperationEffect* effect, int64_t target) {
    Operations* operations = Find(applier);
    if (!operations) return;
    // The target arrives as an identity already. It must equal the one AddOperation was keyed
    // with, or the finished operation is not found and stays in the table.
    const OperationKey key{Identity(effect), target};
    std::unique_ptr<IFloatOperation>* found = operations->Find(key);
    if (!found) return;
    _finished.push_back(std::move(*found));
    operations->Remove(key);
}

void FloatVariableOperatorComponent::OnUpdate() {
    // While this is set, additions and clearing leave _finished alone, because a listener still on
    // the call stack may be in it.
    _dispatching = true;
    try {
        _onUpdateEvent.Invoke();
    } catch (...) {
        // The flag is reset and the list emptied before the exception goes on, so a failing
        // listener does not hold back later releases.
        _dispatching = false;
        ReleaseFinished();
        throw;
    }
    _dispatching = false;
    ReleaseFinished();
}

void FloatVariableOperatorComponent::ReleaseFinished() {
    // Moved to a local list, so an operation that finishes during the release goes into the empty
    // _finished and does not disturb this loop.
    std::vector<std::unique_ptr<IFloatOperation>> finished = std::move(_finished);
    _finished.clear();
    for (std::unique_ptr<IFloatOperation>& operation : finished) {
        operation->onFinish().Remove<&FloatVariableOperatorComponent::OnEffectFinish>(*this);
        _onUpdateEvent.RemoveListener(UpdateOf(*operation));
        IFloatOperation& released = *operation;
        released.Return(std::move(operation));
    }
}

FloatVariableOperatorComponent::Operations* FloatVariableOperatorComponent::Find(
    platform::SceneObject* applier) {
    return _operationDictionary.Find(Identity(applier));
}

const FloatVariableOperatorComponent::Operations* FloatVariableOperatorComponent::Find(
    platform::SceneObject* applier) const {
    return _operationDictionary.Find(Identity(applier));
}

}  // namespace varnel
