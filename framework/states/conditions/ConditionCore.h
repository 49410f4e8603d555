#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/conditions/IContinuousCondition.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// What every condition does with the main it is begun with: it sorts the main by kind once and
// calls the hooks of that kind. References of an earlier run stay; the flags say which are valid.
class ConditionCore : public IContinuousCondition {
  public:
    void Begin(IMainBehaviour* main) override;
    void End() override;

    // Each reads as none once its object is gone.
    IMainBehaviour* Main() const { return _main.Get(); }
    IUnit* Unit() const { return _unit.Get(); }
    IActor* Actor() const { return _actor.Get(); }
    IVariableBlackboard* VariableBlackboard() const { return _variableBlackboard.Get(); }
    bool WasEverEvaluated() const { return _wasEverEvaluated; }
    bool LatestEvaluation() const { return _latestEvaluation; }

  protected:
    // OnEvaluate exclusive-or `invert`, remembered as the latest evaluation.
    bool EvaluateInverted(bool invert) {
        _wasEverEvaluated = true;
        _latestEvaluation = OnEvaluate() != invert;
        return _latestEvaluation;
    }

    virtual bool OnEvaluate() { return true; }
    virtual void EndForUnit() {}
    virtual void EndForActor() {}
    virtual void EndForAny() {}
    virtual void EndForAnyMain() {}
    virtual void BeginForAnyMain() {}
    virtual void BeginForUnit() {}
    virtual void BeginForActor() {}
    virtual void BeginForAny() {}

  private:
    // By handle: a condition component or asset outlives the mains it is begun with.
    platform::InterfaceRef<IMainBehaviour> _main;
    platform::InterfaceRef<IUnit> _unit;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IVariableBlackboard> _variableBlackboard;
    bool _isUnit = false;
    bool _isActor = false;
    bool _hasMain = false;
    bool _wasEverEvaluated = false;
    bool _latestEvaluation = false;
};

}  // namespace varnel
