#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/fields/operations/FloatOperation.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/OrderedMap.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Object;
class SceneObject;
}  // namespace platform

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
                      std::unique_ptr<IFloatOperation> operation) {
        AddOperation(applier, effect, nullptr, std::move(operation));
    }
    // Withdraws one operation, undoing it as it says; quiet when the pair is absent.
    void RemoveOperation(platform::SceneObject* applier, FloatOperationEffect* effect) {
        RemoveOperation(applier, effect, nullptr);
    }
    void ClearAllEffects();
    // The pair must be present (KeyNotFoundError otherwise); test with HasFloatOperation.
    IFloatOperation& GetOperation(platform::SceneObject* applier, FloatOperationEffect* effect) {
        return GetOperation(applier, effect, nullptr);
    }
    bool HasFloatOperation(platform::SceneObject* applier, FloatOperationEffect* effect) const {
        return HasFloatOperation(applier, effect, nullptr);
    }
    // The same, with operations kept apart per target as well: one applier's effect runs once on
    // each target. A null target is the pair's own entry above.
    void AddOperation(platform::SceneObject* applier, FloatOperationEffect* effect,
                      const platform::Object* target, std::unique_ptr<IFloatOperation> operation);
    void RemoveOperation(platform::SceneObject* applier, FloatOperationEffect* effect,
                         const platform::Object* target);
    IFloatOperation& GetOperation(platform::SceneObject* applier, FloatOperationEffect* effect,
                                  const platform::Object* target);
    bool HasFloatOperation(platform::SceneObject* applier, FloatOperationEffect* effect,
                           const platform::Object* target) const;
    void InitializeIfNot() { _isInitialized = true; }
    void StartIfNot();
    void StopIfNot();
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }

    // Every running operation's update listens here, in the order they were added.
    platform::EngineEvent<>& onUpdateEvent() { return _onUpdateEvent; }

    void OnDestroy() override;

  private:
    // Effect and target identities.
    struct OperationKey {
        int64_t effect = 0;
        int64_t target = 0;
        bool operator==(const OperationKey&) const = default;
    };
    struct OperationKeyHash {
        size_t operator()(const OperationKey& key) const noexcept {
            return std::hash<int64_t>()(key.effect) * 31 + std::hash<int64_t>()(key.target);
        }
    };
    using Operations = platform::OrderedMap<OperationKey, std::unique_ptr<IFloatOperation>, OperationKeyHash>;

    void ProcessAddition(IFloatOperation& floatOperation);
    void ProcessRemoval(std::unique_ptr<IFloatOperation> floatOperation);
    void OnEffectFinish(platform::SceneObject* applier, GeneralFloatOperationEffect* effect, int64_t target);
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
