#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/fields/FloatOperation.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/OrderedMap.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class SceneObject;
}

namespace varnel {

class FloatOperationEffect;

struct FloatVariableOperatorComponentAuthored {
    // Listeners authored with the component run before the operations.
    platform::EngineEvent<> _onUpdateEvent;
};

// Belongs to the actor whose float variables timed operations change; it keeps the running
// operations by applier and effect and advances them each frame while it runs. An operation that
// finishes by itself leaves the table at once and is released (unsubscribed, no longer a listener,
// back in its pool) after the frame's dispatch, so instant effects leave nothing behind.
class FloatVariableOperatorComponent : public platform::Cloneable<FloatVariableOperatorComponent>,
                                       private FloatVariableOperatorComponentAuthored {
  public:
    FloatVariableOperatorComponent() = default;
    // A copy starts with an empty table and carries the authored listeners only.
    FloatVariableOperatorComponent(const FloatVariableOperatorComponent& other)
        : Cloneable(other), FloatVariableOperatorComponentAuthored(other) {}

    // Enters a configured operation and starts it; a pair already present is reported and the
    // operation goes back to its pool unstarted.
    void AddOperation(platform::SceneObject* applier, FloatOperationEffect* effect,
                      std::unique_ptr<IFloatOperation> operation);
    // Withdraws one operation, undoing it as it says; quiet when the pair is absent.
    void RemoveOperation(platform::SceneObject* applier, FloatOperationEffect* effect);
    void ClearAllEffects();
    // The pair must be present (KeyNotFoundError otherwise); test with HasFloatOperation.
    IFloatOperation& GetOperation(platform::SceneObject* applier, FloatOperationEffect* effect);
    bool HasFloatOperation(platform::SceneObject* applier, FloatOperationEffect* effect) const;

    void InitializeIfNot() { _isInitialized = true; }
    void StartIfNot();
    void StopIfNot();
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }

    // Every running operation's update listens here, in the order they were added.
    platform::EngineEvent<>& onUpdateEvent() { return _onUpdateEvent; }

    void OnDestroy() override;

  private:
    using Operations = platform::OrderedMap<int64_t, std::unique_ptr<IFloatOperation>>;

    void ProcessAddition(IFloatOperation& floatOperation);
    void ProcessRemoval(std::unique_ptr<IFloatOperation> floatOperation);
    void OnEffectFinish(platform::SceneObject* applier, GeneralFloatOperationEffect* effect);
    void OnUpdate();
    // Unsubscribes the finished operations, drops their listeners and pools them; no undo runs.
    void ReleaseFinished();
    Operations* Find(platform::SceneObject* applier);
    const Operations* Find(platform::SceneObject* applier) const;

    bool _isInitialized = false;
    bool _isRunning = false;
    bool _dispatching = false;
    // Applier -> effect -> operation, each by object identity, in the order of entry.
    platform::OrderedMap<int64_t, Operations> _operationDictionary;
    std::vector<std::unique_ptr<IFloatOperation>> _finished;
};

}  // namespace varnel
