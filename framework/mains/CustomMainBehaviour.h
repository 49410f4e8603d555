#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/IVariableOwner.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Transform.h"

namespace varnel {

class BaseVariableBlackboard;
class GOPoolMember;

// What a stop does to the main's object.
enum class CustomMainStopActions : int32_t { Nothing = 0, ReturnPool = 1, SetActiveFalse = 2 };

// What an author sets on a custom main; a copy carries all of it and none of the run-time state.
struct CustomMainBehaviourAuthored {
    platform::Ref<BaseVariableBlackboard> _blackboard;
    bool _useCustomMovementTransform = false;
    platform::Ref<platform::Transform> _customMovementTransform;
    bool _canDebug = false;
    CustomMainStopActions _stopActions = CustomMainStopActions::Nothing;
    platform::Ref<GOPoolMember> _poolMember;
};

// The main whose behaviour is written by overriding its hooks: it installs its data sets from
// manifests, may own a blackboard, joins "Existing" when its object is created and ends every
// stop with its stop action.
class CustomMainBehaviour : public MainBehaviour,
                            public CustomMainBehaviourAuthored,
                            public virtual IVariableBlackboardOwner,
                            public virtual IVariableOwner {
  public:
    using StopActions = CustomMainStopActions;

    bool OwnsBlackboard() const override { return true; }
    MainTypes MainType() const override { return MainTypes::Custom; }
    bool CanDebug() const override { return _canDebug; }
    bool IsBeingDestroyed() const override { return _isBeingDestroyed; }
    bool IsDataPrepared() const override { return _isDataPrepared; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsRunning() const override { return _isRunning; }
    bool IsReturnToPoolOnStop() const { return _stopActions == StopActions::ReturnPool; }
    GOPoolMember* PoolMember() const { return _poolMember.Get(); }

    // The set exists from data preparation on; asking before is a usage error.
    std::unordered_set<std::string>& Tags() override;
    // The authored blackboard; a main without one is a usage error.
    IVariableBlackboard& VariableBlackboard() override;
    IVariableBlackboard* VariableBlackboardOrNone() override;
    MainTypes OwnerType() const override { return MainTypes::Custom; }
    VariableSetEvent& onVariableSetValue() override { return _onVariableSetValue; }
    IScriptableObjectPool* SOPool() override;
    IGameObjectPoolKeeper* GOPool() override;
    // The custom transform only when it is in use, else the main's own.
    platform::Transform* MovementTransform() const override;
    // Takes effect only while the custom transform is in use.
    void SetMovementTransform(platform::Transform* transform) override {
        _customMovementTransform = transform;
    }

    void PreparePrefabData() override;
    void PrepareDataIfNot() override;
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;

    void Awake() override;
    void OnDestroy() override;
    // A copy's blackboard, custom transform and pool member point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    CustomMainBehaviour() = default;
    CustomMainBehaviour(const CustomMainBehaviour& other)
        : MainBehaviour(other), CustomMainBehaviourAuthored(other) {}

    // Subclasses call the base hook first.
    virtual void OnAwake() {}
    virtual std::unordered_set<std::string> OnCreateTagSet() { return {}; }
    // Runs while IsInitialized is still false.
    virtual void OnInitialize() {}
    // Runs with IsRunning already true.
    virtual void OnBegin() {}
    // Runs with IsRunning already false.
    virtual void OnStop() {}
    virtual void OnBeingDestroyed() {}
    // A main destroyed while running is not stopped: no OnStop, no onMainStop, no stop action.
    virtual void OnDestroyWhileRunning() { _isRunning = false; }
    virtual void OnDestroyWhileNotRunning() {}

    bool _isRunning = false;

  private:
    // The tag set, blackboard, data sets and the call for more data, shared by both preparations.
    void PrepareData();

    bool _isBeingDestroyed = false;
    bool _isDataPrepared = false;
    bool _isInitialized = false;
    std::optional<std::unordered_set<std::string>> _tags;
    VariableSetEvent _onVariableSetValue;
};

}  // namespace varnel
