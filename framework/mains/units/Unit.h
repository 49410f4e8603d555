#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/states/IEffectState.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Transform.h"

namespace varnel {

class GOPoolMember;

// What an author sets on a unit; a copy carries all of it and none of the run-time state.
struct UnitAuthored {
    // Tags added at initialisation (and for templates).
    std::vector<std::string> _tagSetup;
    platform::Ref<GOPoolMember> _poolMember;
    bool _canDebug = false;
    // Always read from a global blackboard named by their authored key.
    VariableField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool{true};
    VariableField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _goPool{true};
    platform::Ref<platform::Transform> _mainTransform;
};

// The light main: string tags, the two global pools, overridable initialise, begin and stop hooks,
// and update events that go straight to the static updater, so its subscribers are called every
// frame whatever the unit's state. It has no blackboard, no relations and no finish.
class Unit : public MainBehaviour,
             public UnitAuthored,
             public virtual IUnit,
             public IUpdateBehaviour,
             public IFixedUpdateBehaviour,
             public ILateUpdateBehaviour {
  public:
    bool OwnsBlackboard() const override { return false; }
    MainTypes MainType() const override { return MainTypes::Unit; }
    bool CanDebug() const override { return _canDebug; }
    bool IsBeingDestroyed() const override { return _isBeingDestroyed; }
    bool IsDataPrepared() const override { return _isDataPrepared; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsRunning() const override { return _isRunning; }
    GOPoolMember* PoolMember() const override { return _poolMember.Get(); }
    std::unordered_set<std::string>& Tags() override { return _tags; }
    // The authored transform exactly; a unit does not fall back to its own.
    platform::Transform* MovementTransform() const override { return _mainTransform.Get(); }
    void SetMovementTransform(platform::Transform* transform) override { _mainTransform = transform; }
    IScriptableObjectPool* SOPool() override { return _soPool.Value().Get(); }
    IGameObjectPoolKeeper* GOPool() override { return _goPool.Value().Get(); }

    // Nothing in the framework reads the list; a repeated effect is kept twice.
    void AddEffect(IEffectState* effect) override;
    // Removes one entry.
    void RemoveEffect(IEffectState* effect) override;
    const std::vector<platform::InterfaceRef<IEffectState>>& Effects() const { return _effects; }

    void AddOnUpdate(const UpdateAction& callback) override;
    void RemoveOnUpdate(const UpdateAction& callback) override;
    void AddOnFixedUpdate(const UpdateAction& callback) override;
    void RemoveOnFixedUpdate(const UpdateAction& callback) override;
    void AddOnLateUpdate(const UpdateAction& callback) override;
    void RemoveOnLateUpdate(const UpdateAction& callback) override;

    void PreparePrefabData() override;
    // Prepares the data and initialises in one step.
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;

    void OnDestroy() override;
    // A copy's pool member and transform point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    Unit() = default;
    Unit(const Unit& other) : MainBehaviour(other), UnitAuthored(other) {}

    // Runs while IsInitialized is still false.
    virtual void OnInitialize() {}
    // Runs while IsRunning is still false.
    virtual void OnBegin() {}
    // Runs while IsRunning is still true.
    virtual void OnStop() {}
    virtual void OnUnitDestroy() {}

  private:
    void AddTagSetup();

    std::unordered_set<std::string> _tags;
    std::vector<platform::InterfaceRef<IEffectState>> _effects;
    bool _isDataPrepared = false;
    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isBeingDestroyed = false;
};

// A unit with the base behaviour alone.
class EmptyUnit : public platform::Cloneable<EmptyUnit, Unit> {};

}  // namespace varnel
